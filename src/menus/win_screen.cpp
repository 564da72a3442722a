/*
 * Shows the end-of-layout summary over the still-running card game. setup loads the texts, font
 * and panel once and computes each line's y; prepare resets the animation flags and fills the
 * seven lines from the current profile's match and mainGame's level. Each frame, update advances
 * the panel fade, the text alpha and the line reveal, and draw paints the game, the spinning panel
 * and the lines revealed so far. "OK" sets ending, which fades the texts, then the panel, and
 * mainLoop returns once fade and dFade are both 0.
 */
#include "menus/win_screen.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "cardgame/auto_input.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "effects/particles.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace {

// The lines' tops: the first at 240, then each the given distance lower.
constexpr float kFirstLineY = 240.0f;
// With these gaps the tops come out at 240, 279, 323, 365, 407, 449 and 491.
constexpr float kLineGaps[TWinScreen::kLines - 1] = {39.0f, 44.0f, 42.0f, 42.0f, 42.0f, 42.0f};
// The lines sit between these x; a three-part line centres its middle on the
// picture's centre.
constexpr float kLeftX = 350.0f;
constexpr float kRightX = 650.0f;
constexpr float kCentreX = 512.0f;
// The first line also waits this long after the panel is in, because nextTxt is first called
// before aktN leaves -1.
constexpr int kLineInterval = 500;  // ms between two lines

// A null team gives an empty name, so a missing side leaves its slot blank.
std::string shortName(const std::shared_ptr<TTeam>& team) { return team ? team->nameShort : std::string(); }

// score(3, 1) gives "3:1".
std::string score(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }

}  // namespace

void TWinScreen::setup() {
    const TTxtFile texts = loadTxtFile(contentpath::kLevelSummaryTexts);
    // The global txtLine is named with :: because the member array txtLine hides it here; the
    // file's lines are read out of order, with 1 the cleared title and 9 never read.
    txtGoalsS = ::txtLine(texts, 2);
    txtGoalsL = ::txtLine(texts, 3);
    txtPoints = ::txtLine(texts, 4);
    txtCzas = ::txtLine(texts, 5);
    txtDrive = ::txtLine(texts, 6);
    txtTotal = ::txtLine(texts, 7);
    txtPass = ::txtLine(texts, 8);
    txtPnkt = ::txtLine(texts, 10);
    txtCleared = ::txtLine(texts, 1);
    txtOneCardLeft = ::txtLine(texts, 11);
    txtCardsLeft1 = ::txtLine(texts, 12);
    txtCardsLeft2 = ::txtLine(texts, 13);
    Gui = loadGui(contentpath::kWinScreenGui);
    font = loadFontChecked(contentpath::kWinScreenFont, 22, platform::FONT_SMOOTH);
    img = loadImageCentred(contentpath::kWinScreenPanel);
    yy[0] = kFirstLineY;
    for (int i = 1; i < kLines; ++i) yy[i] = yy[i - 1] + kLineGaps[i - 1];
}

// _prepareSelf runs first, so the lines are filled while showScore is 0 and nothing is drawn yet.
void TWinScreen::prepare() {
    _prepareSelf();
    _prepareScore();
    _prepareSounds();
}

void TWinScreen::_prepareSelf() {
    toExit = 0;
    fade = 0.0f;
    dFade = 1.0f;
    alpha = 0.0f;
    dAlpha = 0.0f;
    ending = 0;
    showScore = 0;
}

// Every source may be null; each missing one gives 0 or an empty string. The arrays are emptied
// first so no text from an earlier visit stays.
void TWinScreen::_prepareScore() {
    const TProfile* profile = currentProfile();
    const TMecz* mecz = profile ? profile->mecz.get() : nullptr;
    const TLevel* level = mainGame ? mainGame->level.get() : nullptr;
    const int punkty = mecz ? mecz->punkty : 0;
    txtLine.fill("");
    txtV.fill("");
    txtLeft.fill("");
    txtRight.fill("");

    // How the layout ended: the cards it ended with (they have flown off the
    // table by now) are still counted in it.
    const std::string title = endTitle(level ? level->countPlayableCards() : 0);
    if (TText* widget = Gui ? Gui->find<TText>("title") : nullptr) widget->_txt = title;
    platform::printLine("SUMMARY : " + title);
    // The match score between the two sides' short names.
    txtLine[0] = mecz ? score(mecz->wynik1, mecz->wynik2) : score(0, 0);
    txtLeft[0] = mecz ? shortName(mecz->sideA) : "";
    txtRight[0] = mecz ? shortName(mecz->sideB) : "";
    // The goals of this layout.
    txtLine[1] = level ? score(level->wynik1, level->wynik2) : score(0, 0);
    txtLeft[1] = txtGoalsS;
    txtRight[1] = txtGoalsL;
    // Then label and value: best multiplier, points still needed for the
    // next goal, longest run, points toward the next goal, match total.
    txtLine[2] = txtTotal;
    txtV[2] = mainGame ? mainGame->getBestPassTxt() : "";
    txtLine[3] = txtCzas;
    // Goal score minus points: a goal of 500 with 320 points gives "180" plus the unit, and a
    // negative number once the points pass the goal.
    txtV[3] = std::to_string((mainGame ? mainGame->getGoalScore() : 0) - punkty) + txtPnkt;
    txtLine[4] = txtDrive;
    txtV[4] = std::to_string(mainGame ? mainGame->bestPass : 0);
    txtLine[5] = txtPoints;
    txtV[5] = std::to_string(punkty);
    txtLine[6] = txtPass;
    txtV[6] = std::to_string(mecz ? mecz->allScore : 0);
    // At -1, _drawData draws nothing until _updateScore first raises it to 0.
    aktN = -1.0f;
}

// 5 cards gives txtCardsLeft1 + "5" + txtCardsLeft2; 0 or fewer gives the cleared title.
std::string TWinScreen::endTitle(int cardsLeft) const {
    if (cardsLeft <= 0) return txtCleared;
    if (cardsLeft == 1) return txtOneCardLeft;
    return txtCardsLeft1 + std::to_string(cardsLeft) + txtCardsLeft2;
}

void TWinScreen::_prepareSounds() {}

// With an automatic input driver, "OK" is confirmed at its centre only once the texts are fully
// shown and the screen is not already ending.
std::string TWinScreen::mainLoop() {
    prepare();
    TAutoInput* driver = autoInputFromEnvironment();
    runFrames(
        [this, driver] {
            if (Gui && Gui->clickedItem("OK")) goOut();
            if (driver && ending == 0 && alpha == 1.0f)
                if (TGuiObject* ok = Gui ? Gui->getItem("OK") : nullptr)
                    driver->confirm(newDimAt(ok->dim.x + ok->dim.w / 2.0f, ok->dim.y + ok->dim.h / 2.0f));
        },
        [this] { return fade == 0.0f && dFade == 0.0f; });
    if (driver) driver->finish();
    return "";
}

void TWinScreen::update() {
    standardUpdate();
    _updateBack();
    _updateAlpha();
    _updateScore();
    _updateFade();
    _updateEfect();
    _updateGui();
}

void TWinScreen::_updateBack() {
    if (mainGame) mainGame->_updateFromOtherScreen();
}

// A small state machine: while not ending, the panel being fully in starts the text fade-in and,
// once only, schedules the first line; after goOut, the panel is sent out only when the texts have
// faded.
void TWinScreen::_updateEfect() {
    if (ending == 0) {
        if (fade == 1.0f && dFade == 1.0f) {  // the panel is in
            dAlpha = 1.0f;
            if (showScore == 0) {
                showScore = 1;
                nextTxt();
            }
        }
    } else if (alphaOutComplete()) {
        dFade = 0.0f;  // the texts are gone: the panel leaves
    }
}

void TWinScreen::_updateScore() {
    // aktN stops at 6; the timer keeps rescheduling, but nothing more is revealed.
    if (showScore == 1 && showTime < platform::millisecs()) {
        aktN = std::min(aktN + 1.0f, static_cast<float>(kLines - 1));
        nextTxt();
    }
}

void TWinScreen::nextTxt() { showTime = platform::millisecs() + kLineInterval; }

// The panel stays until _updateEfect sees the texts faded out.
void TWinScreen::goOut() {
    dAlpha = 0.0f;
    ending = 1;
}

void TWinScreen::draw() {
    _drawBack();
    _drawData();
    _drawGui();
    // The game's particles are drawn by mainGame.draw(); they keep moving here.
    updateEmitters(nullptr);
    updateParticles(nullptr);
    _drawMouse();
}

// The game is drawn first so the panel covers it; at fade 0.5 the panel is half size, half
// transparent and turned 180 degrees about the screen centre (512, 384).
void TWinScreen::_drawBack() {
    if (mainGame) mainGame->draw();
    platform::resetDrawState();
    platform::setAlpha(alpha);
    // The panel spins once while it grows to full size.
    platform::setScale(fade, fade);
    platform::setAlpha(fade);
    platform::setRotation(fade * 360.0f);
    platform::drawImage(img, 512.0f, 384.0f);
    platform::resetDrawState();
}

// An empty txtV marks a three-part line: middle centred on 512, left side starting at 350, right
// side ending at 650. Otherwise the label starts at 350 and the value ends at 650; a value 40 wide
// is drawn at x 610.
void TWinScreen::_drawData() {
    if (showScore != 1 || aktN < 0.0f) return;
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(font);
    const int last = static_cast<int>(aktN);
    for (int i = 0; i <= last && i < kLines; ++i) {
        const float y = yy[i];
        if (txtV[i].empty()) {
            platform::drawText(txtLine[i], kCentreX - static_cast<float>(platform::textWidth(txtLine[i]) / 2), y);
            platform::drawText(txtLeft[i], kLeftX, y);
            platform::drawText(txtRight[i], kRightX - static_cast<float>(platform::textWidth(txtRight[i])), y);
        } else {
            platform::drawText(txtLine[i], kLeftX, y);
            platform::drawText(txtV[i], kRightX - static_cast<float>(platform::textWidth(txtV[i])), y);
        }
    }
    platform::resetDrawState();
}
