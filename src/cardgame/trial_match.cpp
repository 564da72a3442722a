/*
 * Builds a trial match and hands it to the game screen. A TTrialProfile is made the current
 * profile, and a TMecz puts the player's team on side A and the opponent on side B. The level is
 * prepared against side B, stored as the profile's questLevel and passed to mainGame with the
 * match. startTrialMatch fills everything from the settings and leaves the layout to
 * restartTrialLayout, which reads the file afresh on every retry. startTrialOf copies an existing
 * profile instead.
 */
#include "cardgame/trial_match.h"

#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "profiles/profile_manager.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

// Only the id and both names are set; every other team field keeps its default.
std::shared_ptr<TTeam> standInSide(int id, const std::string& name) {
    auto team = std::make_shared<TTeam>();
    team->id = id;
    team->name = name;
    team->nameShort = name;
    return team;
}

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
    // Must come after mecz and profile exist, since the layout is prepared against mecz->sideB and
    // stored in profile->questLevel.
    restartTrialLayout(trial, levelPath);
    return trial;
}

void restartTrialLayout(TrialMatch& trial, const std::string& levelPath) {
    trial.level = loadLevelFile(levelPath);
    trial.level->prepareAtStart(trial.mecz->sideB.get());
    trial.profile->questLevel = trial.level;
    mainGame->setLevel(trial.level, trial.mecz);
}

TrialMatch startTrialOf(const std::shared_ptr<TLevel>& level, const TProfile* like, std::shared_ptr<TTeam> home,
                        std::shared_ptr<TTeam> away) {
    TrialMatch trial;
    trial.profile = std::make_shared<TTrialProfile>();
    if (like) {
        // Copies only the TProfile part, so knockOut stays false; the pointers in specCards still
        // point to the player's cards until the loop below replaces them.
        static_cast<TProfile&>(*trial.profile) = *like;
        // The hand's cards are the player's: the trial plays with copies.
        for (CardRef& card : trial.profile->specCards)
            if (card) card = std::make_shared<TCard>(*card);
    }
    TTrialProfile& p = *trial.profile;
    // Clears the copied fields that tie the profile to a real tournament, so the trial starts at
    // layout 1 of match 1 with tips off.
    p.url.clear();
    p.onHold.clear();
    p.worldCup = nullptr;
    p.meczLM = nullptr;
    p.freePlayLevel = nullptr;
    p.levelId = 1;
    p.meczID = 1;
    p.tutorialOn = 0;
    p.team = home ? home : standInSide(1, "FST");
    trial.mecz = std::make_shared<TMecz>();
    trial.mecz->sideA = p.team;
    if (!away) {
        away = standInSide(2, "OPP");
        // Takes the default from TrialMatchSettings (1000 points per goal).
        away->goalScore = TrialMatchSettings{}.goalScore;
    }
    trial.mecz->sideB = away;
    p.mecz = trial.mecz;
    // With no level given, the trial plays an empty default TLevel.
    trial.level = level ? level : std::make_shared<TLevel>();
    trial.level->prepareAtStart(trial.mecz->sideB.get());
    p.questLevel = trial.level;
    profileManager->profile = trial.profile;
    mainGame->setLevel(trial.level, trial.mecz);
    return trial;
}
