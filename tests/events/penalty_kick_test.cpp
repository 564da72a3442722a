// The penalty kick: aiming, charging, the kick's speed and direction, the
// goalkeeper, the ball's flight into the net or off the screen, and how the
// kick ends.
#include "events/penalty_kick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/singletons.h"
#include "events/events_test_support.h"
#include "gui/mouse.h"

namespace {

using eventtest::frame;
using eventtest::runUntil;
using eventtest::Scripted;

class PenaltyKickTest : public eventtest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        kick.paletka = eventtest::picture(60, 20);
        kick.txtLose = "missed";
        kick.prepare(nullptr);
    }

    // Aims at an angle that stays put, presses the button on the ball, keeps
    // it down for `held` frames after the pressing frame and releases it; the
    // frame after the release kicks.
    void kickAt(float angle, int held) {
        kick.k = angle;
        kick.kSpeed = 0.0f;
        platform::inputMouseMove(kick.ballX, kick.bally);
        platform::inputMouseButton(1, true);
        frame(kick);  // the pressing frame
        for (int n = 0; n < held; ++n) frame(kick);
        platform::inputMouseButton(1, false);
        frame(kick);
    }
    // The ball's flight alone, at one frame per step, until it stops or
    // leaves; the steps made.
    int fly(int most = 1000) {
        frameDelta = 1.0f;
        int n = 0;
        for (; n < most && kick.state == "MOVE"; ++n) {
            kick._update_move();
            kick._updateSpeed();
        }
        return n;
    }

    Scripted<TPenaltyKick> kick;
};

TEST_F(PenaltyKickTest, ReleasingAtOnceKicksAtTheLeastPowerAlongTheArrow) {
    const float angles[] = {0.0f, 30.0f, -45.0f};
    for (const float angle : angles) {
        SCOPED_TRACE(angle);
        kick.prepare(nullptr);
        kickAt(angle, 1);
        ASSERT_EQ(kick.state, "MOVE");
        EXPECT_FLOAT_EQ(std::hypot(kick.ax, kick.ay), 6.0f);  // 0.4 of 15 units a frame
        EXPECT_NEAR(kick.ax, 6.0f * std::sin(angle * 3.14159265f / 180.0f), 1e-4f);
        EXPECT_NEAR(kick.ay, -6.0f * std::cos(angle * 3.14159265f / 180.0f), 1e-4f);
        EXPECT_EQ(kick.holded, 0);
    }
}

TEST_F(PenaltyKickTest, HoldingChargesThePowerAndPastFullStartsAgainFromNothing) {
    kick.state = "POWER";
    mouse->leftHolded = 1;
    frameDelta = 1.0f;
    float highest = 0.0f;
    int wrappedAt = -1;
    for (int n = 1; n <= 150 && wrappedAt < 0; ++n) {
        const float before = kick.moc;
        kick._update_power();
        EXPECT_EQ(kick.sy, kick.moc);  // the arrow stretches with the power
        if (kick.moc < before) wrappedAt = n;
        highest = std::max(highest, before);
    }
    EXPECT_GE(wrappedAt, 100);
    EXPECT_LE(wrappedAt, 101);
    EXPECT_GE(highest, 0.99f);
    EXPECT_EQ(kick.moc, 0.0f);
    EXPECT_EQ(kick.state, "POWER");

    // Released now, the kick is as weak as an instant one.
    mouse->leftHolded = 0;
    kick.k = 0.0f;
    kick._update_power();
    EXPECT_EQ(kick.state, "MOVE");
    EXPECT_FLOAT_EQ(kick.ay, -6.0f);
}

TEST_F(PenaltyKickTest, AStraightKickPastTheKeeperIsAGoal) {
    kick.py = 700.0f;  // the goalkeeper out of the way
    kickAt(0.0f, 30);
    ASSERT_EQ(kick.state, "MOVE");
    bool enteredTheMouth = false;
    runUntil(kick, [&] {
        if (kick.trafiono == 1 && !enteredTheMouth) {
            enteredTheMouth = true;
            EXPECT_GT(kick.ballX, 412.0f);
            EXPECT_LT(kick.ballX, 623.0f);
            EXPECT_LT(kick.bally, 206.0f + 15.0f);  // within one frame's travel of the line
        }
        return kick.state != "MOVE";
    });
    EXPECT_TRUE(enteredTheMouth);
    ASSERT_EQ(kick.state, "END-WAIT");
    ASSERT_GT(runUntil(kick, [&] { return kick.state == "END"; }), 0);
    EXPECT_EQ(kick.strzelono, 1);
    EXPECT_TRUE(kick.messages.empty());  // a goal shows no message
    EXPECT_EQ(kick.dAlpha, 0.0f);
}

TEST_F(PenaltyKickTest, AKickAtFortyFiveDegreesLeavesNearTheTopRightAndLosesASecondLater) {
    kickAt(45.0f, 1);
    runUntil(kick, [&] { return kick.state != "MOVE"; });
    ASSERT_EQ(kick.state, "END-WAIT");
    EXPECT_LT(kick.bally, 0.0f);
    EXPECT_GT(kick.ballX, 1000.0f);
    EXPECT_LE(kick.ballX, 1024.0f);
    EXPECT_EQ(kick.trafiono, 0);

    const int stopped = platform::millisecs();
    runUntil(kick, [&] { return kick.state == "END"; });
    EXPECT_GE(platform::millisecs() - stopped, 1000);
    EXPECT_LE(platform::millisecs() - stopped, 1000 + 17);
    EXPECT_EQ(kick.messages, std::vector<std::string>{"missed"});
    EXPECT_EQ(kick.strzelono, 0);
    EXPECT_EQ(kick.dAlpha, 0.0f);
}

TEST_F(PenaltyKickTest, AMissReturnsNothingOnceTheMessageIsClosedAndTheScreenHasFaded) {
    Scripted<TPenaltyKick> played;
    played.recordMessages = false;  // the real pop-up, confirmed by the automatic player
    played.txtLose = "missed";
    played.onFrame = [&](int n) {
        if (n == 1) {
            played.k = played.dk = 45.0f;
            played.kSpeed = 0.0f;
            platform::inputMouseMove(played.ballX, played.bally);
            platform::inputMouseButton(1, true);
        }
        if (n == 3) platform::inputMouseButton(1, false);
        if (played.state == "END-WAIT") setAutoHandOn(true);
        if (n > 3000) {
            ADD_FAILURE() << "the kick did not end";
            played.alpha = played.dAlpha = 0.0f;
        }
    };
    EXPECT_EQ(played.mainLoop(nullptr), 0);
    EXPECT_EQ(played.state, "END");
    EXPECT_TRUE(played.alphaOutComplete());
}

TEST_F(PenaltyKickTest, TheKeeperSlidesAtThreeWhileAimingAndAtThreeToFiveInAnyDirectionAfterTheKick) {
    std::set<float> aimingDirections, kickDirections;
    for (int round = 0; round < 60; ++round) {
        kick.prepare(nullptr);
        EXPECT_EQ(kick.gSpeed, 3.0f);
        EXPECT_EQ(kick.dk, 45.0f * kick.kier);  // the arrow and the keeper start the same way
        aimingDirections.insert(kick.kier);
        kick.shot();
        EXPECT_GE(kick.gSpeed, 3.0f);
        EXPECT_LT(kick.gSpeed, 5.0f);
        kickDirections.insert(kick.kier);
    }
    EXPECT_EQ(aimingDirections, (std::set<float>{-1.0f, 1.0f}));
    EXPECT_EQ(kickDirections, (std::set<float>{-1.0f, 1.0f}));

    // Along its zone, turning at the ends (half its 60 width from 419 and 607).
    struct Case {
        float px, kier, px2, kier2;
    };
    const Case cases[] = {{512, 1, 515, 1}, {512, -1, 509, -1}, {575, 1, 577, -1}, {450, -1, 449, 1}};
    frameDelta = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        kick.px = c.px;
        kick.kier = c.kier;
        kick.gSpeed = 3.0f;
        kick._updateGoalKeeper();
        EXPECT_EQ(kick.px, c.px2);
        EXPECT_EQ(kick.kier, c.kier2);
    }
}

TEST_F(PenaltyKickTest, TheKeeperSendsTheBallBackAndItComesToRestAsAMiss) {
    kick.px = 512.0f;
    kick.py = 200.0f;  // box 482..542 x 190..210
    kick.ballX = 512.0f;
    kick.bally = 215.0f;
    kick.ax = 0.0f;
    kick.ay = -6.0f;
    kick.state = "MOVE";
    kick._update_paletka_collision();
    EXPECT_EQ(kick.ay, 6.0f);
    EXPECT_EQ(kick.dSpeed, 0.0f);

    fly();
    EXPECT_EQ(kick.state, "END-WAIT");
    EXPECT_EQ(kick.speed, 0.0f);
    EXPECT_GT(kick.bally, 215.0f);
    EXPECT_EQ(kick.trafiono, 0);
}

TEST_F(PenaltyKickTest, ABallAtRestHasNoPathAndEndsTheFlight) {
    kick.state = "MOVE";
    kick.ax = 3.0f;
    kick.ay = -4.0f;
    EXPECT_EQ(kick.pathAhead().size(), 7u);  // 5 units in steps of two thirds
    kick.speed = kick.dSpeed = 0.0f;
    EXPECT_TRUE(kick.pathAhead().empty());
    fly();
    EXPECT_EQ(kick.state, "END-WAIT");
    EXPECT_EQ(kick.ballX, 512.0f);
    EXPECT_EQ(kick.bally, 504.0f);
    EXPECT_EQ(kick.ax, 3.0f);
    EXPECT_EQ(kick.trafiono, 0);
}

TEST_F(PenaltyKickTest, TheBallShrinksAsItRisesAndFadesBeyondTheField) {
    struct Case {
        float x, y, scale, fade;
    };
    const Case cases[] = {
        {512, 504, 1.0f, 1.0f},   // on the spot
        {512, 252, 0.65f, 1.0f},  // halfway up
        {512, 0, 0.3f, 0.0f},     // top of the screen, far above the field
        {105, 300, 0.0f, 0.5f},   // 10 left of the field
        {875, 300, 0.0f, 0.5f},   // 10 right of it
        {512, 610, 0.0f, 0.5f},   // 10 below it
        {105, 145, 0.0f, 0.75f},  // 10 left and 5 above: the top edge counts
        {80, 300, 0.0f, 0.0f},    // beyond the fading reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        kick.ballX = c.x;
        kick.bally = c.y;
        if (c.scale > 0.0f) {
            EXPECT_FLOAT_EQ(kick.ballScale(), c.scale);
        }
        EXPECT_FLOAT_EQ(kick.countAlpha(), c.fade);
    }
}

TEST_F(PenaltyKickTest, TheAutomaticPlayerAimsNearTheMiddleAndKicks) {
    setAutoHandOn(true);
    float kickedAt = 1000.0f;
    std::string last;
    kick.onFrame = [&](int n) {
        if (kick.state == "MOVE" && last != "MOVE") kickedAt = kick.k;
        last = kick.state;
        if (n > 5000) {
            ADD_FAILURE() << "the kick did not end";
            kick.alpha = kick.dAlpha = 0.0f;
        }
    };
    std::set<int> results;
    for (int round = 0; round < 20; ++round) {
        kick.frames = 0;
        kick.messages.clear();
        last.clear();
        const int result = kick.mainLoop(nullptr);
        results.insert(result);
        EXPECT_EQ(result, kick.strzelono);
        EXPECT_EQ(kick.messages.size(), result == 1 ? 0u : 1u);
        // Aimed within 15 degrees of the middle; the arrow swings on for the
        // few frames the hand takes to move and press.
        EXPECT_LE(std::fabs(kickedAt), 15.0f + 6 * 2.1f);
    }
    EXPECT_EQ(results, (std::set<int>{0, 1}));  // some go in, some do not
}

}  // namespace
