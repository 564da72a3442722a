// The country choice: before a new tournament the player picks a national
// side from a grid of flags on a panel over the main menu. A click on a flag
// picks it (its name shows under the grid, and stays shown while the mouse
// is over other flags); the accept button can be clicked only once a side is
// picked. When there are more sides than one page holds, "next" turns to
// the second page (the 33rd side on) and back, the old page fading out while
// the new one fades in; otherwise "next" is not shown. Escape ends the
// program at once.
//
// mainLoop() answers the side picked; the team list is left as it is (the
// caller makes the side the profile's own).
#pragma once

#include <string>

#include "app/ekran.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tournament/team.h"

class TWyborKraju : public TEkran {
public:
    static constexpr int kPageSize = 32;
    static constexpr int kColumns = 6;

    platform::ImageRef back;     // the panel, handle at its centre
    platform::ImageRef obwodka;  // frame behind the picked flag, handle at its centre
    TeamRef pickedTeam;          // the side picked, or null
    TeamRef overT;               // the side under the mouse this frame, or null
    float oldA = 0.0f;           // opacity factor of the page fading out
    float newA = 0.0f;           // opacity factor of the current page
    TeamList listaDruzyn;        // the current page
    TeamList oldList;            // the page fading out
    platform::FontRef font;
    std::string txtPick;  // the prompt over the grid
    int startI = 0;       // index in teamsList of the page's first side: 0 or 32

    // Centre of grid entry k (list order, six to a row), and the box the
    // mouse picks it in.
    static TDim cellCentre(int k);
    static TDim hoverCell(int k);

    void setup() override;
    void update() override;
    void draw() override;

    virtual void _drawBack();
    virtual void _drawPanel();
    virtual void _drawOldList();
    virtual void _drawTeam();
    virtual void _drawTeamInfo();
    virtual void _updateTeams();
    // The page of teamsList starting at startI.
    virtual void createTeamsList();
    virtual void prepare();
    virtual TeamRef mainLoop();
    // Turns to the other page.
    virtual void nextSite();
    // Whether teamsList holds more sides than one page.
    static bool hasSecondPage();
    // The clicks and keys of one frame.
    virtual void _controlInput();
    // The side whose name is shown: the picked one, else the one under the
    // mouse (null when neither).
    TeamRef shownTeam() const;
};
