// The tables screen ("TABELE"), shown before every match of the tournament.
//
// In the group phase, and after an exit in the groups: a tab per group (hover
// and click pick the group shown; the picked tab is the group shown), the
// group's table in its sorted order and its six fixtures. In the knock-out
// phase: the tree picture with the sides of every stage reached so far
// written onto it, each with its small flag, and once the final is played its
// winner in the title. The player's side and the player's current match are
// red. "PLAY" or Escape goes on to the card game; key N is the developer
// shortcut that settles the group phase and opens the knock-out phase.
//
// The screen only reads the current profile's tournament (apart from sorting
// its tables when it opens). A tournament that has ended (out in the groups,
// a knock-out match lost, the cup won) is shown as it ended, and "MAIN MENU"
// in place of "PLAY" (or Escape) leads back to the main menu; so does the
// screen without a profile or a tournament, drawing nothing of it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tournament/grupa.h"

class TWorldCup;

class TTabele : public TEkran {
public:
    static constexpr int kGroups = 8;

    TTabele() { id = "TABELE"; }

    platform::ImageRef gfx;  // background
    platform::ImageRef tab_picked, tab_normal, tab_back, tab_wc;
    platform::FontRef font;                                      // tab labels, knock-out names (24)
    platform::FontRef font2;                                     // table rows and fixtures (20)
    platform::FontRef opisFont;                                  // titles and headers (26)
    platform::FontRef opisTabFont;                               // fixtures title (30)
    GrupaRef grupa;                                              // the group shown
    GrupaRef overGrupa;                                          // the group whose tab is under the mouse
    int grX = 200, grY = 130;                                    // table origin: the headers' line
    std::array<int, 10> odx{200, 400, 500, 580, 670, 760, 850};  // table columns
    std::string txtData, txtGodzina, txtMiasto, txtDruzyna, txtWynik, txtGrupa, txtMecze, txtWin, txtRemis, txtLose,
        txtBramki, txtPunkty, txtMeczeGrupy, txtFazaGrupowa, txtFazaPucharowa, txtGroupTitle;
    std::string txtZwyciezca;              // the title's words before the winner of the final
    std::vector<std::string> txtGroupTab;  // the table's headers, one a column

    // One row of the selected group's table.
    struct TableRow {
        TeamRef team;
        std::array<std::string, 7> cells;  // name, played, won, drawn, lost, goals, points
        float y = 0.0f;
        bool players = false;  // the player's side
    };
    // One fixture line of the selected group.
    struct FixtureLine {
        std::string sideA, score, sideB;
        float y = 0.0f;
        bool players = false;  // the profile's current match
    };
    // One group tab as drawn: its group, its label, its left edge and whether
    // it is the picked tab (drawn raised, in navy: the group shown).
    struct Tab {
        GrupaRef group;
        std::string label;
        float x = 0.0f;
        bool picked = false;
    };
    // One side written on the knock-out tree.
    struct TreeName {
        TeamRef team;
        float x = 0.0f, y = 0.0f;
        bool players = false;  // a side of the player's match
    };

    void setup() override;
    void update() override;
    void draw() override;

    virtual void _drawBack();
    virtual void _draw_GRUPOWA_Tabs();
    virtual void _draw_GRUPOWA_Opis();
    virtual void _drawTitle(const std::string& text);
    // The small flag of t to the left of a name written at (x, y).
    virtual void _drawFlag(const TTeam& t, float x, float y);
    virtual void _drawGrupowa();
    virtual void _drawGroup();
    virtual void _drawGroupMetches();
    virtual void _drawPucharowa();
    virtual void _drawPhase();
    virtual void _updateGrupowa();
    virtual void _updatePhase();
    virtual void prepare();
    virtual std::string mainLoop();
    virtual void _controlGUI();
    virtual void _controlKEYBOARD();
    virtual void goPucharowa();
    virtual void goExit();

    // The tournament of the current profile, or null.
    TWorldCup* worldCup() const;
    // The hover boxes of the eight tabs: from x 79, the selected group's tab
    // at y 47, the others at y 60, each the size of its picture, 6 apart.
    std::array<TDim, kGroups> tabAreas() const;
    // The eight tabs as drawn, in group order.
    std::vector<Tab> tabs() const;
    // The selected group's table as drawn, in its sorted order.
    std::vector<TableRow> tableRows() const;
    // The fixtures of the selected group as drawn.
    std::vector<FixtureLine> fixtureLines() const;
    // The sides written on the tree: stages 1 to the stage reached.
    std::vector<TreeName> treeNames() const;
    // Where the screen leads: the card game while there is a layout to play,
    // otherwise the main menu.
    std::string exitTarget() const;
    // Whether the groups are shown (with their tabs) rather than the tree:
    // in the group phase, and after an exit in the groups, when the
    // knock-out phase has begun without the player and no stage is filled.
    bool showsGroups() const;
    // The title over the tree: the knock-out stage, or the winner of the
    // final once it is played.
    std::string treeTitle() const;
};

// A fixture's score as the tables show it: "-:-" until the match is decided.
std::string fixtureScoreText(const TMecz& mecz);
