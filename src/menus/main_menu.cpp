#include "menus/main_menu.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "effects/emitter.h"
#include "effects/particle.h"
#include "effects/particle_makers.h"
#include "events/find3_cards.h"
#include "events/find_ball.h"
#include "events/penalty_kick.h"
#include "events/remis.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text_layout.h"
#include "menus/arrow_nudge.h"
#include "menus/credits.h"
#include "menus/flash_effect.h"
#include "menus/quest_continue.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/options.h"
#include "profiles/profile_manager.h"
#include "profiles/save_failures.h"
#include "sound/global_snd.h"
#include "tournament/team.h"
#include "tournament/win_cup.h"
#include "tournament/world_cup.h"
#include "tournament/wybor_kraju.h"

namespace {

// Bars and buttons are paired by index; "MORE" has no bar.
constexpr const char* kBarButtons[TMainMenu::kBars] = {"PLAYQUEST", "SETTINGS", "CREDITS", "EXIT", "MORE"};
constexpr float kGuiFadeIn = 0.02f, kGuiFadeOut = 0.05f;
constexpr float kBarSpeed = 0.05f, kRedSpeed = 0.04f;
constexpr int kStarEvery = 500;
// The greeting keeps this far from the picture's edges, even swollen under
// the mouse.
constexpr float kGreetingMargin = 12.0f;

// The developer's keys of the menu work only beside this file or folder.
bool developerKeysOn() { return platform::pathKind("Cheats.txt") != platform::PathKind::NONE; }

}  // namespace

int TMainMenu::barOf(const std::string& id) {
    const std::string upper = upperCase(id);
    for (int i = 0; i < kBars; ++i)
        if (upper == kBarButtons[i]) return i;
    return -1;
}

void TMainMenu::setup() {
    const TTxtFile texts = loadTxtFile(contentpath::kMainMenuTexts);
    for (int i = 0; i < 3; ++i) txtHello[static_cast<size_t>(i)] = txtLine(texts, i + 1);
    TFlashEffect::setup();
    back = loadImageChecked(contentpath::kMainMenuBack);
    logo = loadImageChecked(contentpath::kMainMenuLogo);
    platform::setImageHandle(logo, static_cast<float>(platform::imageWidth(logo) / 2), 0.0f);
    pasek = loadImageChecked(contentpath::kMainMenuBar);
    platform::setImageHandle(pasek, 250.0f, 0.0f);
    cardsImg = loadImageChecked(contentpath::kMainMenuCards);
    mask = loadImageCentred(contentpath::kTableMask);
    lights.setup();
    Gui = loadGui(contentpath::kMainMenuGui);
    d3 = newDim(512.0f, -200.0f, 512.0f, 60.0f);
    d3.x1 = d3.w;
    d3.y1 = d3.y;
    aSpeed = 0.02f;
    rectsList.clear();
    for (const auto& r : {std::array<float, 4>{560, 220, 57, 68},
                          {371, 500, 60, 48},
                          {70, 310, 26, 25},
                          {292, 277, 30, 35},
                          {583, 526, 42, 43},
                          {688, 228, 19, 22},
                          {459, 312, 76, 59}})
        rectsList.push_back(newDim(r[0], r[1], r[2], r[3]));
}

// --- a visit ---------------------------------------------------------------------------------------

void TMainMenu::prepare() {
    _prepareProfileManagerButton();
    _prepareSelf();
    _prepareMore();
}

void TMainMenu::_prepareProfileManagerButton() {
    TButton* manager = Gui ? Gui->find<TButton>("manager") : nullptr;
    if (!manager) return;
    const TProfile* profile = currentProfile();
    manager->_txt = profile ? greeting(profile->name, *manager) : txtHello[2];
    manager->CountDims();
}

std::string TMainMenu::greeting(const std::string& name, const TButton& button) const {
    // The greeting is centred on the button's place; a name too wide for the
    // room on either side is cut short with "...".
    const float half = std::min(button.dim.x, platform::virtualWidth() - button.dim.x) - kGreetingMargin;
    const float room = 2.0f * half / TButton::kHoverScale;
    const TextMeasure measure = [this, &button](const std::string& n) {
        return platform::fontWidth(button._font, txtHello[0] + n + txtHello[1]);
    };
    return txtHello[0] + textHeadThatFits(name, room, measure) + txtHello[1];
}

bool TMainMenu::readyToAskForAName() const { return fade == 0.0f && p == dp; }

void TMainMenu::_prepareSelf() {
    _exit = 0;
    wynik.clear();
    dAlpha = 1.0f;
    alpha = 0.0f;
    p = 0.0f;
    dFade = 0.0f;
    dp = startP;
    for (int i = 0; i <= 3; ++i) perP[static_cast<size_t>(i)] = 0.0f;
    guiA = 0.0f;
    dGuiA = 0.0f;
    fade = 1.0f;
    fSpeed = 0.01f;
    dPerP[0] = 1.0f;
    // Both lights flare once on entry.
    lights.flare(0);
    lights.flare(1);
}

void TMainMenu::_prepareMore() { maxPaski = 3; }

std::string TMainMenu::mainLoop() {
    prepare();
    if (globalSnd) globalSnd->playMyMusic("main-menu-1");
    _prepareDelta();
    runFrames(
        [this] {
            if (profileManager && profileManager->profile) {
                _controlGUI();
                _controlKEYBOARD();
            } else if (profileManager && readyToAskForAName()) {
                // Nobody plays without a profile: the name is asked for as
                // soon as the menu has faded in and the logo has come to
                // rest (the menu stands still behind the name entry).
                profileManager->createNewProfile();
            }
        },
        [this] { return fadeOutComplete() || alphaOutComplete() || progressOutComplete(); });
    return wynik;
}

// --- per frame -------------------------------------------------------------------------------------

void TMainMenu::update() {
    standardUpdate();
    _updateGui();
    _updateAlpha();
    _updateOverAlpha();
    _updateStars();
    _updateFlashes();
    _updateLights();
    updateEmitters(nullptr);
    _updatePaski();
    updateParticles(nullptr);
    _updatePer();
    _updateFade();
    if (atRest()) platform::presentAtHalfRate();
}

bool TMainMenu::atRest() {
    constexpr int kStillFor = 500;  // ms
    const int now = platform::millisecs();
    const bool pressed = mouse && (mouse->leftPressed || mouse->leftHolded || mouse->rightPressed);
    if (!mouse || mouse->x != pointerX || mouse->y != pointerY || pressed) {
        pointerX = mouse ? mouse->x : -1;
        pointerY = mouse ? mouse->y : -1;
        pointerStillSince = now;
        return false;
    }
    if (now - pointerStillSince < kStillFor) return false;
    if (guiA != 1.0f || dGuiA != 1.0f || fade != dFade || p != dp) return false;
    for (int i = 0; i <= maxPaski && i < kBars; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (perP[k] != dPerP[k] || overA[k] != doverA[k]) return false;
    }
    return true;
}

void TMainMenu::_updateFromOtherScreen() {
    updateEmitters(nullptr);
    updateParticles(nullptr);
}

void TMainMenu::_updateGui() {
    const float step = (guiA < dGuiA ? kGuiFadeIn : kGuiFadeOut) * frameDelta;
    easeToward(guiA, dGuiA, step);
    if (perP[static_cast<size_t>(maxPaski)] >= startP && dGuiA != 1.0f) {
        dGuiA = 1.0f;
        // The moment the buttons come and answer the pointer (start-up figures).
        platform::printLine("MENU : READY");
        // The player can act now: the sound effects are decoded on the
        // second core from here on.
        platform::decodeSoundsInBackground();
    }
    if (!Gui) return;
    for (auto& obj : Gui->_listaObiektow) {
        obj->_alpha = guiA;
        obj->_dAlpha = guiA;
    }
    Gui->update();
    const int hovered = barOf(Gui->_over);
    for (int i = 0; i < kBars; ++i) {
        float& target = dPerP[static_cast<size_t>(i)];
        // A bar still sliding to its resting place is left alone.
        if (target < startP) continue;
        target = i == hovered ? 1.0f : startP;
    }
}

void TMainMenu::_updatePaski() {
    const int hovered = Gui ? barOf(Gui->_over) : -1;
    for (int i = 0; i < kBars; ++i) doverA[static_cast<size_t>(i)] = i == hovered ? 1.0f : 0.0f;
    for (int i = 0; i <= maxPaski; ++i) {
        const size_t k = static_cast<size_t>(i);
        easeToward(perP[k], dPerP[k], kBarSpeed * frameDelta);
        // The next bar starts once this one is 30 % in.
        if (i < maxPaski && perP[k] > 0.3f && dPerP[k + 1] < startP) dPerP[k + 1] = startP;
    }
}

void TMainMenu::_updateOverAlpha() {
    for (int i = 0; i <= maxPaski; ++i)
        easeToward(overA[static_cast<size_t>(i)], doverA[static_cast<size_t>(i)], kRedSpeed * frameDelta);
}

void TMainMenu::_updateStars() {
    const int now = platform::millisecs();
    if (nextStar >= now || rectsList.empty()) return;
    nextStar = now + kStarEvery;
    const TDim& area = rectsList[static_cast<size_t>(randomInt(1, static_cast<int>(rectsList.size())) - 1)];
    starParticle(static_cast<float>(randomInt(floatToInt(area.x1), floatToInt(area.x2))),
                 static_cast<float>(randomInt(floatToInt(area.y1), floatToInt(area.y2))));
}

void TMainMenu::_updateFlashes() { TFlashEffect::updateScheduled(nextFlash, flashInterwal); }

void TMainMenu::_updateLights() { lights.update(); }

// --- drawing ---------------------------------------------------------------------------------------

TDim TMainMenu::countBrDim(const TDim& dim, float t) const {
    const float x = dim.x + 2.0f * t * (dim.x1 - dim.x) + t * t * (dim.x - 2.0f * dim.x1 + dim.w);
    const float y = dim.y + 2.0f * t * (dim.y1 - dim.y) + t * t * (dim.y - 2.0f * dim.y1 + dim.h);
    return newDimAt(std::trunc(x), std::trunc(y));
}

void TMainMenu::draw() {
    _drawBack();
    _drawFlashes();
    _drawCards();
    _drawLights();
    drawParticles(nullptr);
    _drawPaski();
    _drawEkran();
    _drawGui();
    _drawMaskAndFade();
}

void TMainMenu::_drawBack() {
    platform::resetDrawState();
    platform::drawImage(back, 0.0f, 0.0f);
}

void TMainMenu::_drawFlashes() {
    TFlashEffect::drawAll();
    platform::resetDrawState();
}

void TMainMenu::_drawCards() { platform::drawImage(cardsImg, static_cast<float>(cx), static_cast<float>(cy)); }

void TMainMenu::_drawLights() { lights.draw(); }

void TMainMenu::_drawPaski() {
    platform::resetDrawState();
    for (int i = 0; i <= maxPaski; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float b = sinDeg(90.0f * perP[k]);
        const float x = 955.0f + (1.0f - b) * 230.0f;
        const float y = static_cast<float>(300 + 93 * i + paskiAdd);
        platform::setColor(255, 255, 255);
        platform::setAlpha(1.0f);
        platform::drawImage(pasek, x, y);
        platform::setColor(255, 0, 0);
        platform::setAlpha(overA[k]);
        platform::drawImage(pasek, x, y);
    }
    platform::resetDrawState();
}

void TMainMenu::_drawEkran() {
    const TDim at = countBrDim(d3, sinDeg(90.0f * p));
    platform::setScale(1.0f, 1.0f);
    platform::setAlpha(1.0f);
    platform::drawImage(logo, at.x, at.y);
}

void TMainMenu::_drawMask() {
    platform::resetDrawState();
    platform::setAlpha(fade);
    platform::drawImage(mask, 512.0f, 384.0f);
    platform::resetDrawState();
}

// The vignette at the fade's alpha a, then black at a over the whole
// picture, leave (1 - a)(1 - a m) of what is below, m the vignette's alpha:
// that is the vignette lifted toward white by 1 / (2 - a) under a black pen
// of alpha 2a - a², in one pass instead of two whole-screen passes while
// the menu fades in.
void TMainMenu::_drawMaskAndFade() {
    if (fade <= 0.0f) return;
    if (!mask) {
        _drawFade();
        return;
    }
    const float a = std::min(fade, 1.0f);
    platform::resetDrawState();
    platform::setColor(0, 0, 0);
    platform::setAlpha(2.0f * a - a * a);
    platform::setLift(1.0f / (2.0f - a));
    platform::drawImage(mask, 512.0f, 384.0f);
    platform::resetDrawState();
}

// --- the player's choices --------------------------------------------------------------------------

void TMainMenu::_controlGUI() {
    if (!Gui) return;
    // Each id is asked once a frame: a positive answer plays the click.
    if (Gui->clickedItem("PLAYQUEST")) goQuest();
    if (Gui->clickedItem("SETTINGS")) goSettings();
    if (Gui->clickedItem("EDITOR")) goEditor();
    if (Gui->clickedItem("CREDITS")) goCredits();
    if (Gui->clickedItem("MORE")) goMore();
    if (Gui->clickedItem("EXIT")) goExit();
    if (Gui->clickedItem("manager")) goProfileManager();
}

void TMainMenu::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) goExit();
    if (!developerKeysOn()) return;
    if (platform::keyHit(platform::KEY_B) && findBall) findBall->mainLoop();
    if (platform::keyHit(platform::KEY_P) && penaltyKick) penaltyKick->mainLoop(nullptr);
    if (platform::keyHit(platform::KEY_C) && find3Cards) find3Cards->mainLoop();
    if (platform::keyHit(platform::KEY_R) && remis) remis->mainLoop();
    if (platform::keyHit(platform::KEY_M) && winCup) winCup->mainLoop();
    nudgeWithArrows(cx, cy);
}

void TMainMenu::goOut() { dFade = 1.0f; }

void TMainMenu::goExit() {
    goOut();
    if (profileManager) profileManager->save();
    wynik = "END";
}

void TMainMenu::goMore() {
    wynik = "MORE";
    dFade = 1.0f;
}

void TMainMenu::goEditor() {
    wynik = "EDITOR";
    dFade = 1.0f;
    lastScreen = nullptr;
    ekran = nullptr;
}

void TMainMenu::goSettings() {
    if (options) options->mainLoop(this);
}

void TMainMenu::goCredits() {
    if (credits) credits->mainLoop();
}

void TMainMenu::goProfileManager() {
    if (profileManager) profileManager->mainLoop();
}

void TMainMenu::goQuest() {
    TProfile* profile = currentProfile();
    if (!profile) return;
    // A damaged game file: no tournament can be played, and a saved one is
    // kept as it is for when the game is whole again.
    const std::string fault = !profile->onHold.empty() ? profile->onHold : tournamentContentFault();
    if (!fault.empty()) {
        tellTournamentOnHold(fault);
        return;
    }
    if (profile->canResumeQuest()) {
        const std::string answer = questContinue ? upperCase(questContinue->mainLoop(this)) : "";
        if (answer == "RESUME") {
            wynik = "RESUME-QUEST";
            goOut();
            return;
        }
        if (answer != "NEW") return;
    }
    wynik = "NEW-QUEST";
    goOut();
    dp = 0.0f;  // the logo slides back up
    lastScreen = this;
    // The nation is chosen at once, over the menu.
    if (wyborKraju) profile->team = wyborKraju->mainLoop();
    wynik = "START-NEW-WORLD-CUP";
}
