// Shared set-up of the tournament tests: 32 stand-in sides in the team list,
// seven match templates of `layouts` layouts each, and a current profile
// playing one of the sides; the game's own lists come back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/singletons.h"
#include "cardgame/level_manager.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace tournamenttest {

class TournamentTest : public ::testing::Test {
protected:
    // Sides 1..32 with goal scores from goalScoreOf(id); the player plays
    // side playerId.
    void setUpTournament(uint32_t seed, int layouts, int playerId, int (*goalScoreOf)(int id)) {
        constructSingletons();
        platform::seedRandom(seed);
        if (!saved) {  // a test may start a second tournament
            savedTeams = teamsList;
            savedTemplates = levelManager->mecze;
            saved = true;
        }
        teamsList.clear();
        for (int id = 1; id <= 32; ++id) {
            auto t = std::make_shared<TTeam>();
            t->id = id;
            t->name = "Side " + std::to_string(id);
            t->goalScore = goalScoreOf(id);
            teamsList.push_back(t);
        }
        levelManager->mecze.clear();
        for (int id = 1; id <= 7; ++id) {
            auto templ = std::make_shared<TMecz>();
            templ->id = id;
            for (int n = 1; n <= layouts; ++n) {
                auto level = std::make_shared<TLevelData>();
                level->id = n;
                // Named as the shipped layouts, so a test in the game folder reads real ones.
                level->url = std::string("data/levels/") + (id <= 3 ? "g" : "ko") + std::to_string(id) + "-" +
                             std::to_string(n) + ".lvl";
                templ->levels.push_back(level);
            }
            levelManager->mecze.push_back(templ);
        }
        profile = std::make_shared<TProfile>();
        profile->team = teamsList[static_cast<size_t>(playerId - 1)];
        profileManager->profile = profile;
    }

    void TearDown() override {
        teamsList = savedTeams;
        levelManager->mecze = savedTemplates;
        profileManager->profile.reset();
    }

    bool saved = false;
    TeamList savedTeams;
    std::vector<MeczRef> savedTemplates;
    std::shared_ptr<TProfile> profile;
};

}  // namespace tournamenttest
