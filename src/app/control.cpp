/*
 * Runs the game as a chain of screens. Each screen's mainLoop returns the id of the next one, and
 * dispatch maps that id, in any letter case, either to a screen or to a quest step that changes
 * the profile and then names a screen. mainLoop repeats dispatch until the id is "END", and after
 * every screen it saves the profile and clears pending events, keys and mouse input. start() must
 * run before mainLoop, because it sets the main menu as the first screen.
 */
#include "app/control.h"

#include "app/globals.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "editor/editor.h"
#include "menus/main_menu.h"
#include "menus/more_games.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/window.h"
#include "profiles/profile_manager.h"
#include "tournament/faza_pucharowa.h"
#include "tournament/lose_game.h"
#include "tournament/match_end_info.h"
#include "tournament/mecz.h"
#include "tournament/pucharowa_lose.h"
#include "tournament/tabele.h"
#include "tournament/win_cup.h"

int Control::start() {
    currentScreenId = "MAIN-MENU";
    return 0;
}

// The id is compared in upper case, so "main-game" counts as well; only the game screen gives 1.
int Control::isPlayerPlayingLevel() { return upperCase(currentScreenId) == "MAIN-GAME" ? 1 : 0; }

std::string Control::dispatch(const std::string& screenId) {
    const std::string id = upperCase(screenId);
    if (id == "MAIN-MENU") return mainMenu->mainLoop();
    if (id == "MAIN-GAME") return mainGame->mainLoop(0);
    if (id == "TABELE") return tabele->mainLoop();
    if (id == "EDITOR") return editor->mainLoop();
    if (id == "FAZA-PUCHAROWA-START") return fazaPucharowa->mainLoop();
    if (id == "LOSE-THE-WHOLE-GAME") return loseGame->mainLoop();
    if (id == "FAZA-PUCHAROWA-LOSE") return pucharowaLose->mainLoop();
    if (id == "WIN-ALL") return winCup->mainLoop();
    // currentScreenId is set before the screen runs, so isPlayerPlayingLevel reads 0 during it,
    // and the main menu follows whatever its loop returns.
    if (id == "MORE") {
        currentScreenId = "MAIN-MENU";
        moreGames->mainLoop();
        return "MAIN-MENU";
    }
    if (id == "RESUME-QUEST") return RESUME_Quest();
    if (id == "GET-NEXT-LEVEL") return QUEST_getNextLevel();
    if (id == "RESTART-LEVEL") return RESTART_Level();
    if (id == "START-NEW-WORLD-CUP") return START_NEW_WORLD_CUP();
    if (id == "END") return "END";
    // Never produced by a screen; recover to the main menu.
    return "MAIN-MENU";
}

int Control::mainLoop() {
    for (;;) {
        platform::printLine("WHERE : " + upperCase(currentScreenId));
        if (upperCase(currentScreenId) == "END") return 0;
        currentScreenId = dispatch(currentScreenId);
        // Saving after every screen or quest step writes any profile change before the next one
        // runs.
        profileManager->save();
        platform::processEvents();
        platform::flushKeys();
        platform::flushMouse();
    }
}

std::string Control::START_NEW_WORLD_CUP() {
    // Without a profile nothing is started, but the tables screen is still shown.
    if (auto& profile = profileManager->profile) {
        profile->QUEST_startNew();
        profile->setNextLevel();
    }
    return "TABELE";
}

std::string Control::RESUME_Quest() {
    gameType = "QUEST";
    if (auto& profile = profileManager->profile) {
        // A layout kept after its end (the window closed over its end
        // captions or its summary) goes on to what comes after it: its table
        // is gone and its result stands.
        if (profile->questLevel && profile->questLevel->decided) return "GET-NEXT-LEVEL";
        // A tournament whose layout file was lost goes on at its current
        // layout, dealt anew.
        if (!profile->questLevel) profile->QUEST_RestartLevel();
        else if (mainGame->level != profile->questLevel) mainGame->setLevel(profile->questLevel, profile->mecz);
    }
    return "MAIN-GAME";
}

std::string Control::RESTART_Level() {
    platform::printLine("GAME_TYPE : " + gameType);
    if (auto& profile = profileManager->profile) profile->QUEST_RestartLevel();
    return "MAIN-GAME";
}

std::string Control::QUEST_getNextLevel() {
    // These three values of the game are cleared before anything else, even when there is no
    // profile.
    mainGame->pass = 0.0f;
    mainGame->dPass = 0.0f;
    mainGame->seqCombo = 0;
    auto& profile = profileManager->profile;
    if (!profile) return "MAIN-MENU";
    // The summary is shown only when levelId equals the number of levels in the match; for
    // example, with 3 levels it appears at levelId 3 but not at 2.
    if (profile->mecz && static_cast<int>(profile->mecz->levels.size()) == profile->levelId) {
        matchEndInfo->mainLoop();
    }
    // The screen id comes from setNextLevel.
    return profile->setNextLevel();
}
