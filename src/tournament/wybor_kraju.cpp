/*
 * Runs the country choice as its own frame loop over the drawn main menu. prepare resets the page,
 * the pick and the input. mainLoop then runs frames with _controlInput until alphaOutComplete()
 * holds, and returns pickedTeam. Each frame, _updateTeams finds the flag under the mouse from the
 * fixed grid geometry and picks it on a left press. nextSite swaps between the two pages of
 * teamsList and starts a cross-fade, which _drawOldList and _drawTeam draw with oldA and newA.
 */
#include "tournament/wybor_kraju.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "menus/main_menu.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

constexpr float kPageStep = 0.05f;                 // page fade per frame: 20 frames a page change
constexpr float kGridX = 380.0f, kGridY = 280.0f;  // centre of the first cell
constexpr float kCellW = 55.0f, kCellH = 40.0f;
constexpr float kHoverLeft = 27.0f, kHoverTop = 20.0f;  // hover box corner from the cell centre
constexpr float kPromptY = 190.0f;
constexpr float kNameX = 400.0f, kNameY = 557.0f;
constexpr float kOverGlow = 0.3f;  // additive copy of the flag under the mouse
constexpr int kFontSize = 24;

}  // namespace

TDim TWyborKraju::cellCentre(int k) {
    // Row-major: k = 7 is column 1, row 1, which gives a centre of (435, 320).
    return newDimAt(kGridX + kCellW * static_cast<float>(k % kColumns),
                    kGridY + kCellH * static_cast<float>(k / kColumns));
}

TDim TWyborKraju::hoverCell(int k) {
    const TDim c = cellCentre(k);
    // For k = 7 the box starts at x 408, y 300 and is 55 wide and 40 high. Boxes are the cell
    // size, so neighbours touch.
    return newDim(c.x - kHoverLeft, c.y - kHoverTop, kCellW, kCellH);
}

void TWyborKraju::setup() {
    txtPick = txtLine(loadTxtFile(contentpath::kCountryTexts), 1);
    back = loadImageCentred(contentpath::kCountryPanel);
    obwodka = loadImageCentred(contentpath::kCountryFrame);
    Gui = loadGui(contentpath::kCountryGui);
    font = loadFontChecked(contentpath::kDisplayFont, kFontSize, platform::FONT_SMOOTH);
}

// --- a visit -------------------------------------------------------------------------------------

void TWyborKraju::createTeamsList() {
    listaDruzyn = TeamList();
    // Up to 32 sides from startI; the second page holds whatever is left, which may be fewer.
    for (size_t i = static_cast<size_t>(startI); i < teamsList.size() && i < static_cast<size_t>(startI + kPageSize);
         ++i)
        listaDruzyn.push_back(teamsList[i]);
}

void TWyborKraju::prepare() {
    _exit = 0;
    startI = 0;
    createTeamsList();
    // The panel starts fully transparent.
    dAlpha = 1.0f;
    alpha = 0.0f;
    // Keys and clicks from the screen before are flushed so they are not taken here.
    platform::flushKeys();
    platform::flushMouse();
    // Each visit starts with nothing picked, so mainLoop returns null if the player leaves without
    // a pick.
    pickedTeam = nullptr;
    overT = nullptr;
    if (mouse) mouse->clear();
}

TeamRef TWyborKraju::mainLoop() {
    prepare();
    runFrames([this] { _controlInput(); }, [this] { return alphaOutComplete(); });
    return pickedTeam;
}

void TWyborKraju::_controlInput() {
    // Leaving the choice leaves the game (the exit hook saves the profiles).
    if (platform::keyHit(platform::KEY_ESCAPE) > 0) platform::exitProcess(0);
    // No button is taken while the panel fades, nor "next" while a page does.
    if (alpha != 1.0f || !Gui) return;
    // Sets dAlpha to 0; mainLoop ends only once alphaOutComplete() holds.
    if (Gui->clickedItem("EXIT")) dAlpha = 0.0f;
    if (oldA != 0.0f) return;
    if (hasSecondPage() && Gui->clickedItem("next")) nextSite();
}

bool TWyborKraju::hasSecondPage() { return teamsList.size() > static_cast<size_t>(kPageSize); }

void TWyborKraju::nextSite() {
    oldA = 1.0f;
    newA = 0.0f;
    // Toggles between 0 and 32, so "next" on the second page turns back to the first.
    startI = startI != 0 ? 0 : kPageSize;
    // The page being left is kept so it can be drawn while oldA fades it.
    oldList = listaDruzyn;
    createTeamsList();
}

TeamRef TWyborKraju::shownTeam() const { return pickedTeam ? pickedTeam : overT; }

// --- per frame -----------------------------------------------------------------------------------

void TWyborKraju::update() {
    _updateTeams();
    standardUpdate();
    _updateGui();
    _updateAlpha();
}

void TWyborKraju::_updateTeams() {
    // At frameDelta 1 each factor moves 0.05 a frame, so a full cross-fade takes 20 frames.
    easeToward(oldA, 0.0f, kPageStep * frameDelta);
    easeToward(newA, 1.0f, kPageStep * frameDelta);
    // Cleared every frame. If more than one box holds the mouse, the later cell in list order
    // wins.
    overT = nullptr;
    if (mouse) {
        for (size_t k = 0; k < listaDruzyn.size(); ++k)
            if (mouse->inDim(hoverCell(static_cast<int>(k)))) overT = listaDruzyn[k];
        // A pick stays after the mouse moves away, until another flag is pressed; nothing unpicks
        // it.
        if (overT && mouse->leftPressed) pickedTeam = overT;
    }
    if (Gui) {
        Gui->setItemState("exit", 1, pickedTeam ? 1 : 0);
        // A second page only when the sides do not fit on one: never a page
        // of empty slots.
        const int more = hasSecondPage() ? 1 : 0;
        Gui->setItemState("next", more, more);
    }
}

// --- drawing -------------------------------------------------------------------------------------

void TWyborKraju::draw() {
    _drawBack();
    _drawPanel();
    _drawTeam();
    _drawTeamInfo();
    _drawGui();
    _drawMouse();
}

void TWyborKraju::_drawBack() {
    // The menu stays in sight behind the choice.
    if (mainMenu) mainMenu->draw();
}

void TWyborKraju::_drawPanel() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(back, 512.0f, 384.0f);
    platform::setColor(0, 0, 0);
    platform::setFont(font);
    // Centred on x 512 by subtracting half the text width.
    platform::drawText(txtPick, 512.0f - static_cast<float>(platform::textWidth(txtPick) / 2), kPromptY);
}

void TWyborKraju::_drawOldList() {
    platform::resetDrawState();
    // The old page is drawn at the panel opacity times oldA.
    platform::setAlpha(alpha * oldA);
    for (size_t k = 0; k < oldList.size(); ++k) {
        const TDim c = cellCentre(static_cast<int>(k));
        if (oldList[k]) platform::drawImage(oldList[k]->flag, c.x, c.y);
    }
}

void TWyborKraju::_drawTeam() {
    _drawOldList();
    for (size_t k = 0; k < listaDruzyn.size(); ++k) {
        const TeamRef& team = listaDruzyn[k];
        if (!team) continue;
        const TDim c = cellCentre(static_cast<int>(k));
        platform::resetDrawState();
        platform::setAlpha(alpha * newA);
        // The frame is drawn first so it sits behind the flag.
        if (team == pickedTeam) platform::drawImage(obwodka, c.x, c.y);
        platform::drawImage(team->flag, c.x, c.y);
        if (team == overT) {
            // A second, additive draw at 0.3 of the page opacity brightens the flag under the
            // mouse.
            platform::setBlend(platform::Blend::LIGHT);
            platform::setAlpha(kOverGlow * alpha * newA);
            platform::drawImage(team->flag, c.x, c.y);
        }
    }
    // Reset so the LIGHT blend and the alpha do not carry into the later draws.
    platform::resetDrawState();
}

void TWyborKraju::_drawTeamInfo() {
    const TeamRef team = shownTeam();
    if (!team) return;
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setColor(0, 0, 0);
    platform::setFont(font);
    platform::drawText(team->name, kNameX - static_cast<float>(platform::textWidth(team->name) / 2), kNameY);
    platform::resetDrawState();
}
