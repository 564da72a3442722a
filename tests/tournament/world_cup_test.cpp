// A whole tournament driven through its next-step answers with the player's
// results set by hand: the group phase, the knock-out tree with the player
// meeting its own group's runner-up, a drawn knock-out match, the losses,
// the cup won, and the tournament kept in a profile file mid-way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "events/remis.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "tournament/tournament_test_support.h"
#include "tournament/world_cup.h"

namespace {

enum class Result { Win, Draw, Lose };

// The draw decider's answer, set by the test, in place of a shoot-out.
class AnsweringShootOut : public TRemis {
public:
    std::string answer = "WIN";
    int runs = 0;
    std::string mainLoop() override {
        ++runs;
        return answer;
    }
};

class WorldCupTest : public tournamenttest::TournamentTest {
protected:
    // Even sides, two layouts a match; the player plays side 7 from the
    // first layout of a new tournament.
    void SetUp() override {
        setUpTournament(5, 2, 7, [](int) { return 100; });
        maxGoalScore = 100;
        minGoalScore = 0;
        profile->levelId = 0;
        profile->meczID = 1;
        profile->worldCup = newWorldCup();
        cup = profile->worldCup.get();
        profile->meczLM = levelManager->getMecz(1);
        profile->mecz = cup->getMecz(1);
        platform::setDiagnosticsQuiet(true);  // the tournament's trace lines
        if (remis != &shootOut) realShootOut = remis;
        remis = &shootOut;
    }
    void TearDown() override {
        remis = realShootOut;
        platform::setDiagnosticsQuiet(false);
        TournamentTest::TearDown();
    }

    // Plays the two layouts of the player's current match to the result and
    // answers what comes after it. A new tournament starts before layout 1;
    // after a finished match the next one stands at its layout 1. With
    // byProfile the step after the last layout is the profile's, as the game
    // takes it (it would deal the next layout, so only for a tournament's
    // last step here).
    std::string playMatch(Result result, bool byProfile = false) {
        if (profile->levelId == 0) {
            EXPECT_EQ(cup->nextMecz(*profile), "MAIN-GAME");
        }
        EXPECT_EQ(profile->levelId, 1);
        EXPECT_EQ(cup->nextMecz(*profile), "MAIN-GAME");  // layout 1 played
        EXPECT_EQ(profile->levelId, 2);
        TMecz& m = *profile->mecz;
        const bool playerIsA = m.sideA == profile->team;
        int& mine = playerIsA ? m.wynik1 : m.wynik2;
        int& theirs = playerIsA ? m.wynik2 : m.wynik1;
        mine = result == Result::Lose ? 0 : 2;
        theirs = result == Result::Win ? 0 : 2;
        if (!byProfile) return cup->nextMecz(*profile);
        profile->questLevel = std::make_shared<TLevel>();  // the layout just played
        profile->questLevel->decided = 1;
        return profile->setNextLevel();
    }
    // The side the player met in the current match.
    TeamRef opponent() const {
        const TMecz& m = *profile->mecz;
        return m.sideA == profile->team ? m.sideB : m.sideA;
    }
    // The end of a tournament is not resumed: no layout is kept and nothing
    // of the tournament is left to play.
    void expectEnded() const {
        EXPECT_FALSE(profile->questLevel);
        EXPECT_FALSE(profile->tournamentGoesOn());
        EXPECT_EQ(profile->canResumeQuest(), 0);
    }

    TWorldCup* cup = nullptr;
    AnsweringShootOut shootOut;
    TRemis* realShootOut = nullptr;
};

TEST_F(WorldCupTest, TheGroupsAreDrawnAroundThePlayerAndEverySideIsUsedOnce) {
    ASSERT_TRUE(cup->grupaGracza);
    EXPECT_EQ(cup->grupaGracza->team[0], profile->team);
    std::vector<int> seen(33, 0);
    for (const GrupaRef& g : cup->grupa)
        for (const TeamRef& t : g->team) seen[static_cast<size_t>(t->id)] += 1;
    for (int id = 1; id <= 32; ++id) EXPECT_EQ(seen[static_cast<size_t>(id)], 1) << id;
    EXPECT_EQ(cup->liczbaMeczyGrupowych(), 3);
    EXPECT_EQ(teamsList.size(), 32u);  // the team list stays whole
}

TEST_F(WorldCupTest, WinningEveryMatchWinsTheCupAgainstTheOwnGroupsRunnerUpFirst) {
    // The three group opponents are the sides of slots 1, 2 and 3, in order.
    const TeamRef opponents[3] = {cup->grupaGracza->team[1], cup->grupaGracza->team[2], cup->grupaGracza->team[3]};
    for (int match = 0; match < 3; ++match) {
        ASSERT_TRUE(profile->mecz);
        EXPECT_TRUE(profile->mecz->sideA == opponents[match] || profile->mecz->sideB == opponents[match]) << match;
        const std::string next = playMatch(Result::Win);
        EXPECT_EQ(next, match < 2 ? "TABELE" : "FAZA-PUCHAROWA-START") << match;
    }
    EXPECT_EQ(profile->team->punkty, 9.0f);
    EXPECT_EQ(cup->faza, 1);
    EXPECT_EQ(profile->meczID, 4);
    const TeamRef runnerUp = cup->getZwyciezca2Grupy(cup->getProfileGroupI());
    ASSERT_TRUE(profile->mecz);
    EXPECT_EQ(profile->mecz->sideB, runnerUp);
    EXPECT_NE(profile->mecz, levelManager->getMecz(4));  // a match of its own, not the template
    EXPECT_EQ(profile->mecz->levels, levelManager->getMecz(4)->levels);

    EXPECT_EQ(playMatch(Result::Win), "TABELE");
    EXPECT_EQ(playMatch(Result::Draw), "TABELE");  // the shoot-out goes the player's way
    EXPECT_EQ(shootOut.runs, 1);
    EXPECT_EQ(profile->meczID, 6);
    EXPECT_EQ(cup->poziom, 3);
    EXPECT_EQ(playMatch(Result::Win), "TABELE");
    EXPECT_EQ(profile->mecz->id, 7);
    EXPECT_FALSE(cup->zwyciezca);
    profile->cupsWon = 2;
    EXPECT_EQ(playMatch(Result::Win, true), "WIN-ALL");
    EXPECT_EQ(profile->cupsWon, 3);
    EXPECT_EQ(cup->zwyciezca, profile->team);
    expectEnded();
}

TEST_F(WorldCupTest, LosingEndsTheTournamentInTheGroupsOrInTheKnockOut) {
    playMatch(Result::Lose);
    playMatch(Result::Lose);
    EXPECT_EQ(playMatch(Result::Lose, true), "LOSE-THE-WHOLE-GAME");
    EXPECT_EQ(cup->graczWyszedlZgrupy(), 0);
    EXPECT_EQ(profile->team->punkty, 0.0f);
    expectEnded();
    // The tables show the last table in the order that decided the exit:
    // the two sides that went through on top, the player's side last.
    cup->sortujGrupy();
    const TeamList through = cup->getDruzynyWyszlyZGrupy2(*cup->grupaGracza);
    EXPECT_EQ(cup->grupaGracza->team[0], through[0]);
    EXPECT_EQ(cup->grupaGracza->team[1], through[1]);
    EXPECT_EQ(cup->grupaGracza->team[3], profile->team);

    SetUp();  // a new tournament
    for (int match = 0; match < 3; ++match) playMatch(Result::Win);
    EXPECT_EQ(playMatch(Result::Lose, true), "FAZA-PUCHAROWA-LOSE");
    expectEnded();
    EXPECT_FALSE(cup->zwyciezca);  // the final is not played

    SetUp();  // the final drawn and lost in the shoot-out: the opponent lifts the cup
    for (int match = 0; match < 6; ++match) playMatch(Result::Win);
    shootOut.answer = "LOSE";
    ASSERT_EQ(profile->meczID, 7);
    const TeamRef finalist = opponent();
    EXPECT_EQ(playMatch(Result::Draw, true), "FAZA-PUCHAROWA-LOSE");
    EXPECT_EQ(cup->zwyciezca, finalist);
    EXPECT_EQ(profile->cupsWon, 0);
    expectEnded();
}

TEST_F(WorldCupTest, ATournamentKeptInAProfileFileComesBackAsItWas) {
    for (int match = 0; match < 3; ++match) playMatch(Result::Win);
    playMatch(Result::Win);  // into the quarter-finals
    std::unique_ptr<TRCMFile> file = newRCMFile();
    cup->save(*file);
    TRCMFile again;
    again.loadFromBytes(file->saveText());

    TWorldCup back;
    back.loadWC(again);
    EXPECT_EQ(back.faza, 1);
    EXPECT_EQ(back.poziom, 2);
    EXPECT_EQ(back.getProfileGroupI(), cup->getProfileGroupI());
    ASSERT_EQ(back.poziomy.size(), 4u);
    for (int k = 1; k <= 2; ++k) {
        for (int n = 0; n < stageMatchCount(k); ++n) {
            const MeczRef a = cup->getMeczFromPoziom(k, n), b = back.getMeczFromPoziom(k, n);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->sideA, b->sideA) << k << "/" << n;
            EXPECT_EQ(a->sideB, b->sideB) << k << "/" << n;
            EXPECT_EQ(a->wynik1, b->wynik1);
            EXPECT_EQ(a->wynik2, b->wynik2);
        }
    }
    EXPECT_TRUE(back.getPlayerMecz2(5, *profile));
    // Written again, it is the same file.
    std::unique_ptr<TRCMFile> second = newRCMFile();
    back.save(*second);
    EXPECT_EQ(second->saveText(), file->saveText());
}

}  // namespace
