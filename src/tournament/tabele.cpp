/*
 * Draws the tournament tables screen and handles its input. prepare resets the visit and sorts the
 * groups. mainLoop then runs frames until fadeOutComplete reports true and returns the next
 * screen's id. update handles hover and clicks on the group tabs, and draw shows either the group
 * tabs, table and fixtures or the knock-out tree. Every drawn list is rebuilt each frame from the
 * current profile's tournament by the tab, row, fixture and tree helpers, so the screen itself
 * holds only the shown group, the hovered group and the exit state.
 */
#include "tournament/tabele.h"

#include "tutorial/tutorial_obj.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "cardgame/main_game.h"
#include "effects/particle.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/world_cup.h"

namespace {

// The tabs: drawn from x 83 at y 56, 5 apart; hover-tested from x 79, 6
// apart, the picked tab at y 47 and the others at y 60.
constexpr float kTabsDrawX = 83.0f, kTabsDrawY = 56.0f, kTabsDrawGap = 5.0f;
constexpr float kTabsHoverX = 79.0f, kTabsHoverGap = 6.0f;
constexpr float kPickedTabHoverY = 47.0f, kTabHoverY = 60.0f;
constexpr float kTabLabelY = 71.0f;
// Alpha of the tabs, table rows, column headers and fixtures title; the knock-out names are drawn
// fully opaque.
constexpr float kGroupPhaseAlpha = 0.8f;
constexpr float kLabelShadowAlpha = 0.3f;

constexpr float kTitleY = 8.0f;
// Row n of the table sits at 165 + 33n, so the fourth row (n 3) is at y 264.
constexpr float kFirstRowY = 165.0f, kRowStep = 33.0f;
// Each row's flag is drawn at x 170, 8 below the row's text line.
constexpr float kRowFlagX = 170.0f, kRowFlagDrop = 8.0f;

constexpr float kFixturesTitleY = 320.0f;
// Fixture c sits at 360 + 34c, so the sixth (c 5) is at y 530.
constexpr float kFirstFixtureY = 360.0f, kFixtureStep = 34.0f;
// Side A is right-aligned to end at x 480, the score is centred on 512 (also the titles' centre),
// and side B is left-aligned from 540.
constexpr float kSideAEnd = 480.0f, kSideBStart = 540.0f, kCentreX = 512.0f;

// Top-left corner of the knock-out tree picture.
constexpr float kTreeX = 79.0f, kTreeY = 50.0f;
constexpr float kNameShadowAlpha = 0.5f;

// Where the sides of match n of a knock-out stage are written: side A at
// (x, yA + step n), side B at (x, yB + step n).
struct StagePlaces {
    float x, yA, yB, step;
};
// One entry per stage, indexed by stage number minus one; treeNames never reads past the fourth.
// For stage 2, match 1: side A is at (365, 145 + 126 = 271) and side B at (365, 336).
constexpr StagePlaces kStagePlaces[4] = {
    {155.0f, 135.0f, 160.0f, 63.0f},
    {365.0f, 145.0f, 210.0f, 126.0f},
    {565.0f, 178.0f, 304.0f, 251.0f},
    {705.0f, 240.0f, 493.0f, 260.0f},
};

// Red ink for the player's side in the table and for the player's match in the fixtures and the
// tree.
const TRGB kPlayersInk = newRGB(200, 0, 0);
const TRGB kRowInk = newRGB(0, 0, 0);
const TRGB kFixtureInk = newRGB(100, 100, 100);
const TRGB kWhite = newRGB(255, 255, 255);

void setInk(const TRGB& c) { platform::setColor(c.r, c.g, c.b); }

// Integer half of the text's width in the current font, so the font set before the call decides
// the result.
int halfWidth(const std::string& text) { return platform::textWidth(text) / 2; }

// Text over a black copy of itself one unit to the right (and `drop` down).
void drawShadowed(const std::string& text, float x, float y, float drop, float shadowAlpha, const TRGB& ink,
                  float alpha) {
    // The shadow goes first so the text is drawn over it; afterwards colour and alpha are left as
    // the text's.
    platform::setColor(0, 0, 0);
    platform::setAlpha(shadowAlpha);
    platform::drawText(text, x + 1.0f, y + drop);
    setInk(ink);
    platform::setAlpha(alpha);
    platform::drawText(text, x, y);
}

void drawSmallFlag(const TTeam& t, float x, float y) {
    // Resets the colour to white, since callers come here straight from drawing coloured text.
    platform::setColor(255, 255, 255);
    platform::drawImage(t.flag, x, y);
}

}  // namespace

std::string fixtureScoreText(const TMecz& mecz) {
    // Only a roztrzygniety of exactly 1 counts as decided; a decided 2 to 1 gives "2:1".
    if (mecz.roztrzygniety != 1) return "-:-";
    return std::to_string(mecz.wynik1) + ":" + std::to_string(mecz.wynik2);
}

// --- set-up and a visit --------------------------------------------------------------------------

void TTabele::setup() {
    const TTxtFile t = loadTxtFile(contentpath::kTablesTexts);
    std::string* lines[] = {&txtData,       &txtGodzina,     &txtMiasto,        &txtDruzyna,   &txtWynik,  &txtGrupa,
                            &txtMecze,      &txtWin,         &txtRemis,         &txtLose,      &txtBramki, &txtPunkty,
                            &txtMeczeGrupy, &txtFazaGrupowa, &txtFazaPucharowa, &txtGroupTitle};
    for (size_t n = 0; n < std::size(lines); ++n) *lines[n] = txtLine(t, static_cast<int>(n) + 1);
    txtZwyciezca = txtLine(t, 17);
    // The seven headers follow the order of TableRow::cells and line up with the first seven
    // entries of odx.
    txtGroupTab = {txtDruzyna, txtMecze, txtWin, txtRemis, txtLose, txtBramki, txtPunkty};

    gfx = loadImageChecked(contentpath::kTablesBack);
    tab_picked = loadImageChecked(contentpath::kTablesTabPicked);
    tab_normal = loadImageChecked(contentpath::kTablesTabNormal);
    tab_back = loadImageChecked(contentpath::kTablesTabBack);
    tab_wc = loadImageChecked(contentpath::kTablesTree);
    font = loadFontChecked(contentpath::kDisplayFont, 24, platform::FONT_SMOOTH);
    font2 = loadFontChecked(contentpath::kDisplayFont, 20, platform::FONT_SMOOTH);
    opisFont = loadFontChecked(contentpath::kDisplayFont, 26, platform::FONT_SMOOTH);
    opisTabFont = loadFontChecked(contentpath::kDisplayFont, 30, platform::FONT_SMOOTH);
    Gui = loadGui(contentpath::kTablesGui);
}

TWorldCup* TTabele::worldCup() const {
    const TProfile* profile = currentProfile();
    return profile ? profile->worldCup.get() : nullptr;
}

void TTabele::prepare() {
    // Clears the previous visit's exit request and fade, so each call to mainLoop starts with the
    // screen visible.
    _exit = 0;
    wynik = "PLAY";
    fade = 0.0f;
    dFade = 0.0f;
    TWorldCup* cup = worldCup();
    // Opens on the player's own group; with no tournament no group is shown and the table stays
    // empty.
    grupa = cup ? cup->grupaGracza : nullptr;
    overGrupa = nullptr;
    if (globalSnd) globalSnd->playMyMusic("tabs");
    // Sorted before any row is built, so tableRows reads each group already in table order.
    if (cup) cup->sortujGrupy();
    // "PLAY" while there is a layout to play; the way back to the main menu
    // once the tournament has ended.
    const int play = exitTarget() == "MAIN-GAME" ? 1 : 0;
    if (Gui) {
        Gui->setItemState("PLAY", play, play);
        Gui->setItemState("MENU", 1 - play, 1 - play);
    }
}

std::string TTabele::mainLoop() {
    prepare();
    // Each frame handles the buttons, then the keys; the loop stops as soon as fadeOutComplete
    // returns true.
    runFrames(
        [this] {
            _controlGUI();
            _controlKEYBOARD();
        },
        [this] { return fadeOutComplete(); });
    // Holds the id set by goExit, or "PLAY" from prepare if nothing changed it.
    return wynik;
}

void TTabele::_controlGUI() {
    if (!Gui) return;
    // Both buttons are asked each frame before either is tested, with no short-circuit between the
    // two calls.
    const bool play = Gui->clickedItem("PLAY");
    const bool menu = Gui->clickedItem("MENU");
    if (play || menu) goExit();
}

void TTabele::_controlKEYBOARD() {
    // Escape goes through the same goExit as the buttons, so its target also comes from
    // exitTarget.
    if (platform::keyHit(platform::KEY_ESCAPE) > 0) goExit();
    // The jump to the knock-out phase is a developer's key, like the card
    // game's: only with the cheats file in the game folder.
    if (platform::keyHit(platform::KEY_N) > 0 && TMainGame::cheatsOn()) goPucharowa();
}

std::string TTabele::exitTarget() const {
    const TProfile* profile = currentProfile();
    // MAIN-GAME needs a profile, a tournament and a nonzero questLevel; lacking any one of them
    // gives MAIN-MENU.
    return profile && profile->worldCup && profile->questLevel ? "MAIN-GAME" : "MAIN-MENU";
}

void TTabele::goExit() {
    // A tip about the tables closes with them.
    if (tutorialObj) tutorialObj->hideAll();
    // fade and its target both jump to 1 at once, and wynik is fixed from exitTarget as it stands
    // at this moment.
    fade = 1.0f;
    dFade = 1.0f;
    wynik = exitTarget();
}

void TTabele::goPucharowa() {
    TProfile* profile = currentProfile();
    // Without a profile or a tournament the key does nothing.
    if (profile && profile->worldCup) profile->worldCup->goToPucharowa(*profile);
}

// --- per frame -----------------------------------------------------------------------------------

void TTabele::update() {
    // Order per frame: common update, GUI, tab hover and click, particles, then tips only while
    // the screen leads to the card game.
    standardUpdate();
    _updateGui();
    _updatePhase();
    updateParticles(nullptr);
    // The tips lead into the next match; a tournament that has ended has
    // none.
    if (exitTarget() == "MAIN-GAME") updateTutorial(this);
}

bool TTabele::showsGroups() const {
    const TWorldCup* cup = worldCup();
    // For example, faza 1 with poziom 0 still shows the groups, while faza 1 with poziom 2 shows
    // the tree.
    return cup && (cup->faza == 0 || cup->poziom < 1);
}

void TTabele::_updatePhase() {
    // Tab hover and clicks are handled only while the tabs are drawn.
    if (showsGroups()) _updateGrupowa();
}

std::array<TDim, TTabele::kGroups> TTabele::tabAreas() const {
    std::array<TDim, kGroups> areas;
    const TWorldCup* cup = worldCup();
    float x = kTabsHoverX;
    // Each box starts 6 after the previous one's picture width: with 100-wide tab pictures, box 2
    // starts at 79 + 100 + 6 = 185.
    for (int i = 0; i < kGroups; ++i) {
        // Reads cup->grupa[0] to [7] directly, so the tournament must hold at least kGroups
        // groups. The picked box takes the picked picture's size and the raised y.
        const bool picked = cup && grupa && cup->grupa[static_cast<size_t>(i)] == grupa;
        const platform::ImageRef& img = picked ? tab_picked : tab_normal;
        const float w = static_cast<float>(platform::imageWidth(img));
        areas[static_cast<size_t>(i)] =
            newDim(x, picked ? kPickedTabHoverY : kTabHoverY, w, static_cast<float>(platform::imageHeight(img)));
        x += w + kTabsHoverGap;
    }
    return areas;
}

void TTabele::_updateGrupowa() {
    // Cleared every frame, so the hover lasts only while the mouse stays over a tab.
    overGrupa = nullptr;
    const TWorldCup* cup = worldCup();
    if (!cup || !mouse) return;
    const std::array<TDim, kGroups> areas = tabAreas();
    for (int i = 0; i < kGroups; ++i) {
        const GrupaRef& g = cup->grupa[static_cast<size_t>(i)];
        // Empty group slots are skipped, and the first tab whose box holds the mouse wins.
        if (g && mouse->inDim(areas[static_cast<size_t>(i)])) {
            overGrupa = g;
            break;
        }
    }
    // A left press while hovering shows that group, and it stays shown after the mouse moves away.
    if (overGrupa && mouse->leftPressed) grupa = overGrupa;
}

// --- what is drawn -------------------------------------------------------------------------------

std::vector<TTabele::TableRow> TTabele::tableRows() const {
    std::vector<TableRow> rows;
    if (!grupa) return rows;
    const TProfile* profile = currentProfile();
    // Rows keep the group's team order, which prepare sorted.
    for (size_t row = 0; row < grupa->team.size(); ++row) {
        const TeamRef& t = grupa->team[row];
        // A null team is left out, but its index still counts, leaving a gap in the table.
        if (!t) continue;
        TableRow r;
        r.team = t;
        // Goals are shown as scored:conceded, such as "5:2"; the float points are shown through
        // floatToInt.
        r.cells = {t->name,
                   std::to_string(t->mecze),
                   std::to_string(t->zwyciestwa),
                   std::to_string(t->remisy),
                   std::to_string(t->porazki),
                   std::to_string(t->bramki1) + ":" + std::to_string(t->bramki2),
                   std::to_string(floatToInt(t->punkty))};
        // Row y comes from the index: row 2 is at 165 + 33 × 2 = 231.
        r.y = kFirstRowY + kRowStep * static_cast<float>(row);
        r.players = profile && profile->team == t;
        rows.push_back(r);
    }
    return rows;
}

std::vector<TTabele::FixtureLine> TTabele::fixtureLines() const {
    std::vector<FixtureLine> lines;
    if (!grupa) return lines;
    const TProfile* profile = currentProfile();
    for (size_t c = 0; c < grupa->mecze.size(); ++c) {
        const MeczRef& m = grupa->mecze[c];
        if (!m) continue;
        FixtureLine line;
        // A null side is written as an empty name.
        line.sideA = m->sideA ? m->sideA->name : "";
        line.sideB = m->sideB ? m->sideB->name : "";
        line.score = fixtureScoreText(*m);
        line.y = kFirstFixtureY + kFixtureStep * static_cast<float>(c);
        // The player's fixture is the profile's current match, compared by pointer.
        line.players = profile && profile->mecz == m;
        lines.push_back(line);
    }
    return lines;
}

std::vector<TTabele::TreeName> TTabele::treeNames() const {
    std::vector<TreeName> names;
    const TWorldCup* cup = worldCup();
    if (!cup) return names;
    // Only the stages reached so far: the tree grows stage by stage.
    const int reached = std::min(cup->poziom, static_cast<int>(std::size(kStagePlaces)));
    for (int k = 1; k <= reached; ++k) {
        const std::shared_ptr<TPoziom> stage = cup->getPoziom(k);
        if (!stage) continue;
        const StagePlaces& at = kStagePlaces[k - 1];
        for (size_t n = 0; n < stage->mecze.size(); ++n) {
            const MeczRef& m = stage->mecze[n];
            if (!m) continue;
            // Here the player's match is the tournament's meczGracza, not the profile's mecz used
            // by the fixtures.
            const bool players = m == cup->meczGracza;
            // For stage 1, match 2 (n 1), down is 63: side A is at (155, 198) and side B at (155,
            // 223).
            const float down = at.step * static_cast<float>(n);
            if (m->sideA) names.push_back({m->sideA, at.x, at.yA + down, players});
            if (m->sideB) names.push_back({m->sideB, at.x, at.yB + down, players});
        }
    }
    return names;
}

// --- drawing -------------------------------------------------------------------------------------

void TTabele::draw() {
    // Drawn back to front: background, phase content, GUI, particles, tips, fade, and the cursor
    // last so it stays above the fade.
    _drawBack();
    _drawPhase();
    _drawGui();
    drawParticles(nullptr);
    drawTutorial(this);
    _drawFade();
    _drawMouse();
}

void TTabele::_drawBack() {
    platform::resetDrawState();
    platform::drawImage(gfx, 0.0f, 0.0f);
}

void TTabele::_drawPhase() {
    const TWorldCup* cup = worldCup();
    if (!cup) return;
    // Once poziom reaches 1, a faza other than 0 or 1 draws neither the groups nor the tree.
    if (showsGroups()) _drawGrupowa();
    else if (cup->faza == 1) _drawPucharowa();
    // Leaves the draw state reset for the GUI drawn next.
    platform::resetDrawState();
}

void TTabele::_drawTitle(const std::string& text) {
    platform::resetDrawState();
    platform::setFont(opisFont);
    const float x = kCentreX - static_cast<float>(halfWidth(text));
    // Soft shadows: faint black copies spreading down and to the right.
    platform::setColor(0, 0, 0);
    // Three copies at offsets 1, 2 and 3, with alpha 0.25, 0.125 and about 0.083.
    for (int d = 1; d <= 3; ++d) {
        platform::setAlpha(0.25f / static_cast<float>(d));
        platform::drawText(text, x + static_cast<float>(d), kTitleY + static_cast<float>(d));
    }
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::drawText(text, x, kTitleY);
}

// Flags are centred on their handles, so the flag's centre sits 25 left of the name's start and 10
// below its y.
void TTabele::_drawFlag(const TTeam& t, float x, float y) { drawSmallFlag(t, x - 25.0f, y + 10.0f); }

void TTabele::_drawGrupowa() {
    _drawTitle(txtFazaGrupowa);
    _draw_GRUPOWA_Tabs();
    _drawGroup();
    _draw_GRUPOWA_Opis();
    _drawGroupMetches();
}

std::vector<TTabele::Tab> TTabele::tabs() const {
    std::vector<Tab> out;
    const TWorldCup* cup = worldCup();
    if (!cup) return out;
    float x = kTabsDrawX;
    // One tab per entry of cup->grupa, including empty ones, which get the bare title and are
    // never picked.
    for (const GrupaRef& g : cup->grupa) {
        Tab tab;
        tab.group = g;
        tab.label = txtGroupTitle + (g ? g->nazwa : std::string());
        tab.x = x;
        tab.picked = g && g == grupa;
        out.push_back(tab);
        // The next tab starts 5 after this tab's picture; the picked and normal pictures may
        // differ in width.
        x += static_cast<float>(platform::imageWidth(tab.picked ? tab_picked : tab_normal)) + kTabsDrawGap;
    }
    return out;
}

void TTabele::_draw_GRUPOWA_Tabs() {
    platform::resetDrawState();
    platform::setFont(font);
    for (const Tab& tab : tabs()) {
        const platform::ImageRef& img = tab.picked ? tab_picked : tab_normal;
        const int w = platform::imageWidth(img);
        platform::setColor(255, 255, 255);
        platform::setAlpha(kGroupPhaseAlpha);
        platform::drawImage(img, tab.x, kTabsDrawY);
        // The label is centred on the tab picture; both halves are integer-halved, so an odd width
        // can shift it by a unit.
        const float lx = tab.x + static_cast<float>(w / 2 - halfWidth(tab.label));
        // The picked tab's label is white and the others are grey, each over a 0.3 shadow.
        drawShadowed(tab.label, lx, kTabLabelY, 0.0f, kLabelShadowAlpha, tab.picked ? kWhite : kFixtureInk,
                     kGroupPhaseAlpha);
    }
}

void TTabele::_drawGroup() {
    platform::resetDrawState();
    platform::setFont(font2);
    for (const TableRow& row : tableRows()) {
        platform::setAlpha(kGroupPhaseAlpha);
        setInk(row.players ? kPlayersInk : kRowInk);
        // The name column is left-aligned at odx[0]; every other cell is centred on its odx entry.
        platform::drawText(row.cells[0], static_cast<float>(odx[0]), row.y);
        for (size_t col = 1; col < row.cells.size(); ++col)
            platform::drawText(row.cells[col], static_cast<float>(odx[col] - halfWidth(row.cells[col])), row.y);
        // The flag sits at x 170 whatever odx holds, 8 below the row line.
        drawSmallFlag(*row.team, kRowFlagX, row.y + kRowFlagDrop);
    }
}

void TTabele::_draw_GRUPOWA_Opis() {
    platform::resetDrawState();
    platform::setFont(opisFont);
    // Bounded by both the header list and odx, so a shorter header list draws fewer columns.
    for (size_t col = 0; col < txtGroupTab.size() && col < odx.size(); ++col) {
        const std::string& header = txtGroupTab[col];
        const float x = static_cast<float>(odx[col] - halfWidth(header));
        // Headers sit on the grY line (130 by default), above the first row at 165.
        drawShadowed(header, x, static_cast<float>(grY), 1.0f, kGroupPhaseAlpha, kWhite, kGroupPhaseAlpha);
    }
}

void TTabele::_drawGroupMetches() {
    platform::resetDrawState();
    platform::setFont(opisTabFont);
    const float titleX = kCentreX - static_cast<float>(halfWidth(txtMeczeGrupy));
    // The fixtures title is centred on x 512 at y 320 in the 30 size font; the lines under it use
    // the 20 size.
    drawShadowed(txtMeczeGrupy, titleX, kFixturesTitleY, 1.0f, kLabelShadowAlpha, kWhite, kGroupPhaseAlpha);
    platform::setFont(font2);
    for (const FixtureLine& line : fixtureLines()) {
        setInk(line.players ? kPlayersInk : kFixtureInk);
        // Side A's width in the 20 size font decides where it starts, so every side A ends at x
        // 480.
        platform::drawText(line.sideA, kSideAEnd - static_cast<float>(platform::textWidth(line.sideA)), line.y);
        platform::drawText(line.score, kCentreX - static_cast<float>(halfWidth(line.score)), line.y);
        platform::drawText(line.sideB, kSideBStart, line.y);
    }
}

std::string TTabele::treeTitle() const {
    const TWorldCup* cup = worldCup();
    // Until the final has a winner, the title is the knock-out stage text.
    if (!cup || !cup->zwyciezca) return txtFazaPucharowa;
    return txtZwyciezca + upperCase(cup->zwyciezca->name);
}

void TTabele::_drawPucharowa() {
    _drawTitle(treeTitle());
    platform::resetDrawState();
    // The tree picture is drawn before the names so they lie on top of it.
    platform::drawImage(tab_wc, kTreeX, kTreeY);
    platform::setFont(font);
    for (const TreeName& name : treeNames()) {
        drawShadowed(name.team->name, name.x, name.y, 1.0f, kNameShadowAlpha, name.players ? kPlayersInk : kFixtureInk,
                     1.0f);
        _drawFlag(*name.team, name.x, name.y);
    }
}
