// The shoot-out: five shots a side, then sudden death in pairs, with shots
// whose outcomes the test sets.
#include <gtest/gtest.h>

#include <deque>

#include "app/delta_time.h"
#include "app/globals.h"
#include "events/remis.h"
#include "platform/system.h"

namespace {

// A shoot-out whose shots go in or not as listed, player and opponent in turn.
class ScriptedShootOut : public TRemis {
public:
    std::deque<int> outcomes;
    int shots = 0;
    int takeShot() override {
        const int scored = outcomes.empty() ? 0 : outcomes.front();
        if (!outcomes.empty()) outcomes.pop_front();
        ++shots;
        (kto == 1 ? ile1 : ile2) -= 1;
        (kto == 1 ? wynik1 : wynik2) += scored;
        kto = kto == 1 ? 2 : 1;
        return scored;
    }
};

class RemisTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setManualClock(0);
        platform::setFramesWithoutWindow(true);
        if (!frameTimer) frameTimer = new TDeltaTime();
        frameTimer->SetFPS(60.0f);
        frameTimer->Update();
        frameDelta = 1.0f;
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        platform::setFramesWithoutWindow(false);
        platform::clearManualClock();
    }
};

TEST_F(RemisTest, FiveShotsEachDecideOrLeadToSuddenDeath) {
    struct Case {
        std::deque<int> shots;  // player, opponent, player, ...
        std::string result;
        int taken;
    };
    const Case cases[] = {
        // Every one of the ten shots is taken even when the outcome is sure.
        {{1, 0, 1, 0, 1, 0, 0, 0, 0, 0}, "WIN", 10},
        {{0, 1, 0, 1, 0, 1, 1, 1, 0, 0}, "LOSE", 10},
        // 3:3, then a pair where both score, a pair where both miss, then the
        // player misses and the opponent scores.
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1}, "LOSE", 16},
        // 0:0, then the player scores and the opponent misses.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, "WIN", 12},
    };
    for (const Case& c : cases) {
        ScriptedShootOut s;
        s.outcomes = c.shots;
        EXPECT_EQ(s.mainLoop(), c.result);
        EXPECT_EQ(s.shots, c.taken);
        EXPECT_TRUE(s.fadeOutComplete());
    }
}

TEST_F(RemisTest, SuddenDeathStartsFromOneShotEachAndNoGoals) {
    ScriptedShootOut s;
    s.prepare();
    s.outcomes = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    s.faza = 0;
    const int r = s._updateFirstPhase();
    EXPECT_EQ(r, 0);
    s._updateGame();  // level: the counts are reset for sudden death
    EXPECT_EQ(s.faza, 1);
    EXPECT_EQ(s.ile1, 1);
    EXPECT_EQ(s.ile2, 1);
    EXPECT_EQ(s.wynik1, 0);
    EXPECT_EQ(s.wynik2, 0);
    EXPECT_TRUE(s.wynik.empty());
    // A pair where both miss is replayed with the counts shown afresh.
    s.outcomes = {0, 0, 1, 0};
    EXPECT_EQ(s._updateSecondPhase(), 1);
    EXPECT_EQ(s.wynik1, 1);
    EXPECT_EQ(s.wynik2, 0);
}

TEST_F(RemisTest, ASecondShootOutStartsLikeTheFirst) {
    ScriptedShootOut s;
    s.outcomes = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    EXPECT_EQ(s.mainLoop(), "WIN");
    s.outcomes = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(s.mainLoop(), "LOSE");
    EXPECT_EQ(s.shots, 20);
    EXPECT_EQ(s.wynik1, 0);
    EXPECT_EQ(s.wynik2, 5);
}

}  // namespace
