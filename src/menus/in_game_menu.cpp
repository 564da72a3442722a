#include "menus/in_game_menu.h"

#include <algorithm>
#include <cmath>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "menus/pop_up.h"
#include "menus/tutorial_screen.h"
#include "platform/input.h"
#include "platform/render.h"
#include "profiles/options.h"
#include "profiles/profile.h"

namespace {

// Opening drop: prepare() starts from a lift of 1000 at speed 0.04 and cuts it
// once, so the panel falls from 400 pixels above the centre at speed 0.06.
constexpr float kOpeningLift = 1000.0f;
constexpr float kOpeningSpeed = 0.04f;
// Each landing takes this much off the next bounce and speeds it up.
constexpr float kBounceDamping = 2.5f;
constexpr float kBounceSpeedUp = 1.5f;
// Flying out: a rise of 1000 pixels in 20 frames, off the top of the picture.
constexpr float kFlyOutLift = 1000.0f;
constexpr float kFlyOutSpeed = 0.05f;
// The black veil over the game while the menu is open.
constexpr float kVeil = 0.7f;
constexpr float kButtonFadeIn = 0.05f;
constexpr float kHelpFadeStep = 0.05f;

}  // namespace

void TInGameMenu::setup() {
    const TTxtFile texts = loadTxtFile(contentpath::kInGameMenuTexts);
    txtRetry = txtLine(texts, 1);
    txtRetry1 = txtLine(texts, 2);
    txtRetry2 = txtLine(texts, 3);
    txtNoRetry = txtLine(texts, 4);
    img = loadImageCentred(contentpath::kInGameMenuPanel);
    Gui = loadGui(contentpath::kInGameMenuGui);
    keepGuiPlaces();
}

void TInGameMenu::keepGuiPlaces() {
    tab.clear();
    txtBut.clear();
    if (!Gui) return;
    for (const auto& obj : Gui->_listaObiektow) tab.push_back(newDimAt(std::trunc(obj->dim.x), std::trunc(obj->dim.y)));
    if (TButton* restart = Gui->find<TButton>("restart")) txtBut = restart->_txt;
}

void TInGameMenu::prepare() {
    toExit = 0;
    wynik = "RESUME";
    dAlpha = 1.0f;
    alpha = 0.0f;
    dFade = kVeil;
    fade = 0.0f;
    jSpeed = kOpeningSpeed;
    jump = kOpeningLift;
    jumpPer = 1.0f;
    dJumpPer = 0.0f;
    _exit = 0;
    gAlpha = 0.0f;
    if (Gui) {
        if (TButton* restart = Gui->find<TButton>("restart")) {
            const TProfile* profile = currentProfile();
            restart->_txt = txtBut + "(" + std::to_string(profile ? profile->CRetry : 0) + ")";
        }
    }
    cutJump();
    state = "BEGIN";
}

std::string TInGameMenu::mainLoop() {
    prepare();
    if (mainGame) mainGame->releaseStill();
    runFrames(
        [this] {
            _controlGUI();
            _controlKEYBOARD();
        },
        [this] { return alphaOutComplete(); });
    if (mainGame) mainGame->releaseStill();
    return wynik;
}

void TInGameMenu::update() {
    standardUpdate();
    _updateBack();
    _updateAlpha();
    _updateFade();
    // The state step moves the panel first, so the buttons placed after it
    // ride with the panel drawn this frame rather than a frame behind it.
    _updateState();
    _updateGui();
}

void TInGameMenu::_updateBack() {
    if (mainGame) mainGame->_updateFromOtherScreen();
}

void TInGameMenu::_updateState() {
    if (state == "BEGIN") {
        _updateJump();
        if (jump == 0.0f) {
            easeToward(gAlpha, 1.0f, kButtonFadeIn * frameDelta);
            if (gAlpha == 1.0f) state = "";
        }
    } else if (state == "END") {
        _updateJump();
    }
}

void TInGameMenu::_updateJump() {
    const float step = jSpeed * frameDelta;
    if (jumpPer < dJumpPer) {
        if (easeToward(jumpPer, dJumpPer, step)) dJumpPer = 0.0f;  // the top of the bounce
    } else if (jumpPer > dJumpPer) {
        if (easeToward(jumpPer, dJumpPer, step)) {  // the panel lands and bounces again, lower
            dJumpPer = 1.0f;
            cutJump();
        }
    }
    jumpH = std::sin(jumpPer * static_cast<float>(M_PI) / 2.0f) * jump;
}

void TInGameMenu::cutJump() {
    jump /= kBounceDamping;
    jSpeed = std::min(1.0f, jSpeed * kBounceSpeedUp);
    if (jump < 1.0f) jump = 0.0f;
}

void TInGameMenu::_updateGui() {
    if (!Gui) return;
    // The buttons fade in only once the panel rests, and ride on it. Index
    // walk: the list belongs to the GUI; tab has one place per object.
    const float a = gAlpha * alpha;
    const size_t n = std::min(tab.size(), Gui->_listaObiektow.size());
    for (size_t i = 0; i < n; ++i) {
        TGuiObject& obj = *Gui->_listaObiektow[i];
        obj._alpha = a;
        obj._dAlpha = a;
        obj.move(0.0f, (tab[i].y - jumpH) - obj.dim.y);
    }
    Gui->update();
}

void TInGameMenu::draw() {
    _drawBack();
    _drawFade();
    _drawPanel();
    _drawGui();
    _drawMouse();
}

void TInGameMenu::_drawBack() {
    // The game stands still behind the menu: its picture is kept.
    if (mainGame) mainGame->drawStill();
    platform::resetDrawState();
    platform::setAlpha(alpha);
}

void TInGameMenu::_drawPanel() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(img, 512.0f, 384.0f - jumpH);
    platform::setAlpha(1.0f);
}

void TInGameMenu::_controlGUI() {
    if (!Gui) return;
    // Each id is asked once a frame: the container plays the click sound
    // every time it answers yes.
    if (Gui->clickedItem("RESTART")) goRestart();
    if (Gui->clickedItem("RESUME")) {
        wynik = "RESUME";
        goOut();
    }
    if (Gui->clickedItem("OPTIONS")) goOptions();
    if (Gui->clickedItem("MAINMENU")) {
        wynik = "MAIN-MENU";
        goOut();
    }
    if (Gui->clickedItem("HELP")) goHelp();
}

std::string TInGameMenu::restartQuestion(int retriesLeft) const {
    if (retriesLeft == 1) return txtRetry;
    return txtRetry1 + std::to_string(retriesLeft) + txtRetry2;
}

void TInGameMenu::goRestart() {
    const TProfile* profile = currentProfile();
    const int n = profile ? profile->CRetry : 0;
    if (n == 0) {
        popUpMessage(txtNoRetry, this);
        return;
    }
    if (popUpQuestion(restartQuestion(n), this) == 1) {
        wynik = "RESTART";
        dAlpha = 0.0f;  // the buttons fade out where the panel is
    }
}

void TInGameMenu::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) {
        wynik = "RESUME";
        dAlpha = 0.0f;
    }
}

void TInGameMenu::goOut() {
    jump = kFlyOutLift;
    jumpPer = 0.0f;
    dJumpPer = 1.0f;
    jSpeed = kFlyOutSpeed;
    dFade = 0.0f;
    dAlpha = 0.0f;
    state = "END";
}

void TInGameMenu::goOptions() {
    if (options) options->mainLoop(this);
}

void TInGameMenu::goHelp() {
    if (!helpScreen) return;
    fadeMeDown();
    helpScreen->mainLoop();
    fadeMeUp();
}

void TInGameMenu::fadeMeDown() { fadeToBlack(0.0f, 1.0f); }

void TInGameMenu::fadeMeUp() { fadeToBlack(1.0f, 0.0f); }

void TInGameMenu::fadeToBlack(float from, float to) {
    // Frames of the menu under a black cover that eases from one opacity to
    // the other, for leaving to a full-screen page and coming back.
    float a = from;
    do {
        platform::cls();
        easeToward(a, to, kHelpFadeStep * frameDelta);
        standardUpdate();
        draw();
        platform::setBlend(platform::Blend::ALPHA);
        platform::setAlpha(a);
        platform::setColor(0, 0, 0);
        platform::drawRect(0.0f, 0.0f, 1024.0f, 768.0f);
        platform::resetDrawState();
        platform::flip();
    } while (a != to);
}
