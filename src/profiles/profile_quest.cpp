// The tournament steps of a profile that the screen dispatcher calls: a new
// tournament, a layout restarted, and the step after a finished layout.
#include "app/reports.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/level_manager.h"
#include "cardgame/main_game.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/world_cup.h"
#include "tutorial/tutorial_obj.h"

void TProfile::QUEST_startNew() {
    levelId = 0;
    meczID = 1;
    CReshuffle = CRestore = CUndo = CRetry = 1;
    // Fresh sides for a fresh tournament. The list stays complete: the
    // profile's side is the list's own entry with its id, and the draw of the
    // groups leaves that id out of the pool.
    loadTeams();
    for (const TeamRef& t : teamsList)
        if (t) t->reset();
    team = team ? findTeamById(team->id) : nullptr;
    if (team) team->reset();
    worldCup = newWorldCup();
    meczLM = levelManager ? levelManager->getMecz(meczID) : nullptr;
    mecz = worldCup->getMecz(meczID);
    questLevel = nullptr;
    if (tutorialObj) tutorialObj->resetTips();
    lekcjeTutoriala.clear();
}

bool TProfile::startCurrentLayout() {
    if (!mecz || !mecz->getLevel(levelId)) return false;
    LevelRef level = mecz->loadActLevel(levelId);
    const TeamRef& opponent = mecz->sideA == team ? mecz->sideB : mecz->sideA;
    level->prepareAtStart(opponent.get());
    questLevel = level;
    if (mainGame) mainGame->setLevel(level, mecz);
    return true;
}

int TProfile::canResumeQuest() const {
    if (!onHold.empty()) return 0;
    if (questLevel) return 1;
    return tournamentGoesOn() ? 1 : 0;
}

bool TProfile::tournamentGoesOn() const { return worldCup && (questLevel || (mecz && mecz->getLevel(levelId))); }

void TProfile::QUEST_RestartLevel() {
    if (!startCurrentLayout())
        reportOnce("Napotkano problem : match " + std::to_string(meczID) + " has no layout " + std::to_string(levelId) +
                   " to restart");
}

std::string TProfile::setNextLevel() {
    if (!worldCup) return "MAIN-MENU";
    const std::string next = worldCup->nextMecz(*this);
    if (next == "WIN-ALL") ++cupsWon;
    // The tournament has ended: its last layout is not kept, so no later
    // start resumes it and plays the end (or counts the cup) a second time.
    if (next == "WIN-ALL" || next == "LOSE-THE-WHOLE-GAME" || next == "FAZA-PUCHAROWA-LOSE") {
        questLevel = nullptr;
        return next;
    }
    // After a draw the decider left open the match has no layout with this
    // number and nothing is loaded; its last layout stays to be resumed.
    startCurrentLayout();
    return next;
}
