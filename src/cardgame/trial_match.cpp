#include "cardgame/trial_match.h"

#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "profiles/profile_manager.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace {

std::shared_ptr<TTeam> standInSide(int id, const std::string& name) {
    auto team = std::make_shared<TTeam>();
    team->id = id;
    team->name = name;
    team->nameShort = name;
    return team;
}

}  // namespace

TrialMatch startTrialMatch(const std::string& levelPath, const TrialMatchSettings& settings) {
    TrialMatch trial;
    trial.profile = std::make_shared<TTrialProfile>();
    trial.profile->levelId = settings.layoutNumber;
    trial.profile->meczID = settings.matchNumber;
    trial.profile->knockOut = settings.knockOut;
    trial.profile->team = standInSide(1, settings.home);
    profileManager->profile = trial.profile;

    auto opponent = standInSide(2, settings.away);
    opponent->goalScore = settings.goalScore;
    opponent->procent = settings.procent;
    trial.mecz = std::make_shared<TMecz>();
    trial.mecz->sideA = trial.profile->team;
    trial.mecz->sideB = opponent;
    trial.profile->mecz = trial.mecz;
    restartTrialLayout(trial, levelPath);
    return trial;
}

void restartTrialLayout(TrialMatch& trial, const std::string& levelPath) {
    trial.level = loadLevelFile(levelPath);
    trial.level->prepareAtStart(trial.mecz->sideB.get());
    trial.profile->questLevel = trial.level;
    mainGame->setLevel(trial.level, trial.mecz);
}
