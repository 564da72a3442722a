// The game screen's life cycle: preparing a layout for play, the per-frame
// order of work, the states from the cards spinning in to the fade-out, the
// pass meter's kick, the scoreboard's slide, the assist buttons and the keys.
#include <algorithm>

#include "app/common_tick.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/auto_input.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"

#include "effects/captions.h"
#include "effects/emitter.h"
#include "menus/win_screen.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/options.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "sound/global_snd.h"
#include "tournament/match_start_info.h"
#include "tournament/mecz.h"
#include "tutorial/tutorial_obj.h"

namespace {

void playSound(const std::string& id) {
    if (globalSnd) globalSnd->playMySound(id);
}

// Runs update() of every card of a list; a card may leave the list while
// its frame runs, so the walk goes over a copy.
void updateCardList(const CardList& list) {
    const CardList snapshot = list;
    for (const CardRef& c : snapshot) c->update();
}

}  // namespace

bool TMainGame::cheatsOn() { return platform::pathKind("cheats.txt") == platform::PathKind::FILE; }

// --- the loop ----------------------------------------------------------------------------------

std::string TMainGame::mainLoop(int mode) {
    prepare(mode);
    _exit = 0;
    runFrames(
        [this] {
            if (fade == 0.0f) {
                _controlGUI();
                _controlKEYBOARD();
            }
            _autosaveWhenSettled();
            if (TAutoInput* driver = autoInputFromEnvironment()) driver->step(*this);
        },
        [this] {
            if (fadeOutComplete()) toExit = 1;
            return toExit == 1;
        });
    platform::printLine("WYNIK : " + wynik);
    if (wynik == "RESTART-LEVEL") clearLastLevel();
    if (wynik == "MAIN-MENU") finalizeLevel();
    if (profileManager) profileManager->save();
    return wynik;
}

namespace {

bool allSettled(const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(), [](const CardRef& c) { return !c || c->atRest(); });
}

}  // namespace

void TMainGame::_autosaveWhenSettled() {
    if (movesMade == movesSaved || state != "GAME" || !level || !profileManager) return;
    if (!bowsList.empty() || !emitterList.empty()) return;
    if (!allSettled(level->cards) || !allSettled(erasedCards) || !allSettled(backCards)) return;
    movesSaved = movesMade;
    profileManager->saveInBackground();
    printSavedTable();
}

void TMainGame::countMove() {
    ++movesMade;
    platform::printLine("MOVE : " + std::to_string(movesMade));
}

void TMainGame::printSavedTable() const {
    // What the save holds, for tools and tests that check a save against
    // the moves made (a kill loses at most the move still in motion).
    if (!level) return;
    platform::printLine("TABLE SAVED : " + std::to_string(movesSaved) + " " + std::to_string(level->cards.size()) +
                        " " + std::to_string(level->deck.size()));
}

void TMainGame::prepare(int mode) {
    _prepareSelf(mode);
    _prepareSound();
    _prepareCards();
    _preparePass();
    _prepareDelta();
    _prepareHint();
    _prepareSounds();
    // The layout as it comes in was saved on the way to this screen.
    printSavedTable();
}

void TMainGame::_prepareSelf(int mode) {
    testing = mode;
    wynik.clear();
    dFade = 0.0f;
    fade = 1.0f;
    toExit = 0;
    // Nothing chosen on an earlier visit (a table card, a card of the hand)
    // stays chosen.
    picked = nullptr;
    specClicked = nullptr;
    over = nullptr;
    specOver = lastOver = lastSpecOver = nullptr;
    hintPair = nullptr;
    deckCount = 0;
    wP = dWP = 0.0f;
    maskA = 0.0f;
    dMaskA = 1.0f;
    matchesCounter = 0;
    allreadyWin = 0;
    eventsCards.clear();
    additionalCards.clear();
}

void TMainGame::_prepareSound() {
    playSound("start-" + std::to_string(randomInt(1, 2)));
    setState("BEGIN");
}

void TMainGame::_prepareCards() {
    if (level) {
        // The cards spin onto the table one after another, 30 ms apart.
        int i = 1;
        for (const CardRef& c : level->cards) c->showOnBegining(30 * i++);
        // The clock's base: the cards there are to play when the layout starts.
        progressCount();
    }
    matchSequenceReset(nullptr);
    _shuffle = 0;
    draw();
    platform::cls();
}

void TMainGame::_preparePass() {
    erasedCards.clear();
    kickFrame = dKickFrame = 0.0f;
    bestPass = 0;
    bestMultiplier = 0.0f;
}

void TMainGame::_prepareSounds() {
    TProfile* profile = currentProfile();
    const int match = profile ? profile->meczID : 1;
    // The two commentary voices take turns from match to match.
    pickedCommentator = match % 2 != 0 ? "" : "veko-";
    if (!globalSnd) return;
    if (options && options->mute == 1) globalSnd->stopAllMusic();
    else globalSnd->playLevelMusic();
    if (getMatchLevelNumber() == 1) {
        globalSnd->playIntroComment(pickedCommentator, 1);
        createImgCaption(captionEffectImage(8), 512.0f, 384.0f - 200.0f, 2000);
    }
    globalSnd->playBeginComment(pickedCommentator, 0);
}

// --- per frame ---------------------------------------------------------------------------------

void TMainGame::update() {
    standardUpdate();
    _updateMask();
    _updateState();
    _updateFade();
    _updateCardsShuffle();
    updateEmitters();
    _updateErasedCards();
    _updateSpecCards();
    updateEmitters();
    updateParticles();
    _updateWyniki();
    _updateBows();
    _updatePass();
    _updateBackCards();
    updateCaptions();
    _updateCounterLabels();
    _updateHint();
    _updateGUI();
    _updatePaires();
    updateTutorial(this);
}

void TMainGame::_updateMask() { easeToward(maskA, dMaskA, 0.01f * frameDelta); }

void TMainGame::_updateWyniki() {
    if (platform::millisecs() > wynikiTime) dWP = 0.0f;
    easeToward(wP, dWP, 0.02f * frameDelta);
}

void TMainGame::_updateErasedCards() { updateCardList(erasedCards); }

void TMainGame::_updateBackCards() { updateCardList(backCards); }

void TMainGame::_updateBows() { updateBows(bowsList); }

void TMainGame::_updatePass() {
    if (kickFrame < dKickFrame) {
        kickFrame += 0.3f * frameDelta;
        // The kick has played once when it reaches its last frame.
        if (kickFrame >= dKickFrame) kickFrame = dKickFrame = 0.0f;
    } else if (kickFrame > dKickFrame) {
        kickFrame = std::max(kickFrame - 0.3f * frameDelta, dKickFrame);
    }
    // The ball on the meter moves after the kick.
    if (kickFrame == 0.0f) easeToward(pass, dPass, 0.05f * frameDelta);
}

// --- states ------------------------------------------------------------------------------------

void TMainGame::_updateState() {
    if (state == "BEGIN") {
        _STATE_Begin();
    } else if (state == "CHECK-MATCH") {
        _STATE_check_match();
    } else if (state == "GAME") {
        _GAME_update_over();
        _GAME_update_winOrLose();
    } else if (state == "EVENT") {
        _STATE_Event();
    } else if (state == "WIN") {
        _STATE_Win();
    } else if (state == "MAIN-MENU") {
        _STATE_Main_menu();
    } else if (state == "RESTART") {
        _STATE_Restart();
    } else if (state == "BEGIN1") {
        _STATE_Begin1();
    } else if (state == "LOSE") {
        _STATE_Lose();
    } else if (state != "END") {
        _STATE_normal();
    }
}

void TMainGame::_STATE_normal() { setState("GAME"); }

void TMainGame::_STATE_Begin() {
    if (!level) {
        setState("CHECK-MATCH");
        return;
    }
    level->updateCards();
    const bool allIn =
        std::all_of(level->cards.begin(), level->cards.end(), [](const CardRef& c) { return c->state.empty(); });
    if (allIn) setState("CHECK-MATCH");
}

void TMainGame::_STATE_check_match() {
    if (getMatchLevelNumber() == 1 && matchStartInfo) matchStartInfo->mainLoop();
    setState("GAME");
    _prepareHint();
}

void TMainGame::_GAME_update_winOrLose() {
    updateCardList(additionalCards);
    if (level && (level->playerWins() || level->decided)) {
        WIN();
        playSound("perfect");
    }
}

void TMainGame::_STATE_Win() {
    if (level) level->updateCards();
    if (captionList.empty() && fade == 0.0f) {
        wynik = "GET-NEXT-LEVEL";
        if (winScreen) winScreen->mainLoop();
        setState("END");
        dFade = 1.0f;
    }
}

void TMainGame::_STATE_Main_menu() {
    toExit = 1;
    wynik = "MAIN-MENU";
}

void TMainGame::_STATE_Restart() {
    toExit = 1;
    wynik = "RESTART-LEVEL";
}

// --- leaving a layout --------------------------------------------------------------------------

void TMainGame::clearLastLevel() {
    if (!level) return;
    if (mecz) mecz->punkty -= level->score;
    level->score = 0;
}

// --- keys ----------------------------------------------------------------------------------------

void TMainGame::_controlKEYBOARD() {
    using namespace platform;
    if (keyHit(KEY_ESCAPE) && layoutInPlay()) goMENU();
    if (!cheatsOn()) return;
    if (keyHit(KEY_W)) WIN();
    if (keyHit(KEY_G)) goal();
    if (keyHit(KEY_V)) goalOpponent();
    if (keyHit(KEY_SPACE)) {
        if (level) level->checkCards(0);
        showWyniki();
    }
    if (keyHit(KEY_E)) specialEvent(nullptr);
    if (keyDown(KEY_NUMPAD_ADD)) dPass += 0.01f;
    if (keyDown(KEY_NUMPAD_SUBTRACT)) dPass -= 0.01f;
    if (keyHit(KEY_K)) createPassBow(524, 688, 370, 724, &bowsList);
    if (keyDown(KEY_LEFT)) driveDim.x -= 1.0f;
    if (keyDown(KEY_RIGHT)) driveDim.x += 1.0f;
    if (keyDown(KEY_UP)) driveDim.y -= 1.0f;
    if (keyDown(KEY_DOWN)) driveDim.y += 1.0f;
    if (keyDown(KEY_Z)) driveDim.w -= 1.0f;
    if (keyDown(KEY_X)) driveDim.w += 1.0f;
    if (keyDown(KEY_Q)) driveDim.h -= 1.0f;
    if (keyDown(KEY_A)) driveDim.h += 1.0f;
    if (keyHit(KEY_D)) addDeckCards(5);
    if (keyHit(KEY_F)) destroyRandomHandCard();
    if (keyHit(KEY_H)) giveNewRandomSpecCard();
    if (keyHit(KEY_Q)) removeScore(100);
    if (keyHit(KEY_T) && testing) {
        platform::notify("TESTOWANIE ZAKONCZONE");
        toExit = 1;
    }
    if (keyHit(KEY_R)) cofnij();
}
