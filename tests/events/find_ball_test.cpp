// Find the ball: the flip of its cards, the grid it lays, and how turning
// cards wins, loses or only throws sparks.
#include "events/find_ball.h"

#include <gtest/gtest.h>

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

// Short names for the card kinds, the bonus coming from the ball game itself.
constexpr int kBlank = findcard::kBlank, kBall = findcard::kBall, kBonus = findball::kBonus;

// --- the card ------------------------------------------------------------------------------------

class FindBallCardTest : public eventtest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // One whole frame per update, so the per-frame rates below give exact update counts.
        frameDelta = 1.0f;
    }
    // Updates until the state changes; the updates made.
    static int updatesWhile(TFlipCard& card, const std::string& state) {
        // The cap of 100 stops a state that never changes from looping forever.
        int n = 0;
        while (card.state == state && n < 100) {
            card.update();
            ++n;
        }
        return n;
    }
};

TEST_F(FindBallCardTest, AFlipNarrowsTheBackToNothingWidensTheFaceAndSettles) {
    TFindCard card(nullptr);  // a blank: coming face up touches no game
    card.state = "SHOW";
    // sx falls by 0.08 from 1: after 12 updates 0.04 remains, and the 13th lands on exactly 0, so
    // the value is clamped.
    EXPECT_EQ(updatesWhile(card, "SHOW"), 13);  // 0.08 a frame
    EXPECT_EQ(card.sx, 0.0f);
    EXPECT_EQ(card.side, 0);
    EXPECT_EQ(card.state, "SHOW-SIDE");

    card.update();
    EXPECT_EQ(card.side, 1);  // the face shows from the narrowest moment on
    // Widening takes the update above plus 12 more, 13 in all, the same as narrowing.
    EXPECT_EQ(updatesWhile(card, "SHOW-SIDE"), 12);
    EXPECT_EQ(card.sx, 1.0f);
    EXPECT_EQ(card.state, "CHECK");
    // No frame has run, so the clock still reads the moment CHECK was reached; the card then waits
    // 500 ms from it.
    EXPECT_EQ(card.waitTime, platform::millisecs() + 500);

    // A blank with no game moves from CHECK to LIE in one update and stays there for good.
    card.update();
    EXPECT_EQ(card.state, "LIE");
    for (int n = 0; n < 50; ++n) card.update();
    EXPECT_EQ(card.state, "LIE");
    EXPECT_EQ(card.side, 1);
}

TEST_F(FindBallCardTest, ACardWaitsThenTurnsBackFaceDown) {
    TFindCard card(nullptr);
    card.side = 1;
    card.state = "WAIT";
    card.waitTime = platform::millisecs() + 500;
    platform::advanceManualClock(500);
    card.update();
    // At exactly the wait time nothing happens; the clock must pass it by at least one.
    EXPECT_EQ(card.state, "WAIT");  // until the clock has passed the time
    platform::advanceManualClock(1);
    card.update();
    EXPECT_EQ(card.state, "HIDE-SIDE");
    EXPECT_GT(updatesWhile(card, "HIDE-SIDE"), 0);
    EXPECT_EQ(card.state, "HIDE");
    EXPECT_EQ(card.sx, 0.0f);
    // The face stays shown through the narrowing; the back only returns on the first update of
    // HIDE.
    EXPECT_EQ(card.side, 1);
    card.update();
    EXPECT_EQ(card.side, 0);
    updatesWhile(card, "HIDE");
    EXPECT_EQ(card.state, "");
    // It ends face down at full width with an empty state, ready to be turned again.
    EXPECT_EQ(card.sx, 1.0f);
}

TEST_F(FindBallCardTest, FadesInAndAnswersTheHoverOnlyWhileFaceDownAndUntouched) {
    TFindCard card(nullptr);
    card.x = 100.0f;
    card.y = 200.0f;
    card.w = 80.0f;
    card.h = 120.0f;
    card.countDims();
    // The centre is the corner plus half the size: 100 + 40 and 200 + 60.
    EXPECT_EQ(card.xC, 140.0f);
    EXPECT_EQ(card.yC, 260.0f);

    struct Case {
        int mx, my;
        const char* state;
        int over;
    };
    const Case cases[] = {
        {140, 260, "", 1},     {100, 200, "", 1},      {180, 320, "", 1},  // inside, both corners
        {99, 260, "", 0},      {140, 321, "", 0},                          // just outside
        {140, 260, "LIE", 0},  {140, 260, "SHOW", 0},                      // turned or turning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mx) + "," + std::to_string(c.my) + " " + c.state);
        // The mouse singleton is set directly, so no frame or input event is needed.
        mouse->x = c.mx;
        mouse->y = c.my;
        card.state = c.state;
        // Full width, so the hover box is the whole card.
        card.sx = 1.0f;
        // The bounds hold both edges, 100..180 by 200..320; any state other than empty answers 0
        // even inside.
        EXPECT_EQ(card._updateOver(), c.over);
    }

    card.state = "";
    card.a = 0.0f;
    for (int n = 0; n < 20; ++n) card.update();
    EXPECT_LT(card.a, 1.0f);  // 0.04 a frame: about 25 frames
    for (int n = 0; n < 10; ++n) card.update();
    // 30 updates of 0.04 overshoot 1, so alpha is capped at exactly 1.
    EXPECT_EQ(card.a, 1.0f);
}

// --- the game ------------------------------------------------------------------------------------

class FindBallTest : public eventtest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        const platform::ImageRef face = eventtest::picture(100, 140);
        // Each face is 100 by 140, the size behind the grid numbers of the next test.
        game.faces = {face, face, face};
        game.txtWin = "won";
        game.txtLose = "lost";
        // Every test starts on a freshly laid grid; layOut can then replace its random kinds.
        game.prepare();
    }

    // Puts kinds under the cards, row by row; the rest are blanks.
    void layOut(const std::vector<int>& kinds) {
        for (int n = 0; n < game.cardCount(); ++n)
            game.cardAt(n)->t = n < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(n)] : kBlank;
    }
    // No frame is run here, so callers follow each click with frame(game) for it to be seen.
    void clickCard(int n) { eventtest::clickAt(game.cardAt(n)->xC, game.cardAt(n)->yC); }
    int fadeIn() {
        return runUntil(game, [this] { return game.alpha == 1.0f; });
    }

    Scripted<TFindBall> game;
};

TEST_F(FindBallTest, LaysTwoRowsOfFiveAroundTheMiddleWithOneBallAndOneToThreeBonuses) {
    EXPECT_EQ(game.liczba, 5);
    // Five cards of 100 plus four gaps of 12.5 make 550; two rows of 140 plus 20 make 300. Centred
    // on 512 and 424 these give 237 and 274, with columns 110 and rows 150 apart.
    EXPECT_EQ(game.fW, 550);
    EXPECT_EQ(game.fH, 300);
    EXPECT_EQ(game.posX, 237);
    EXPECT_EQ(game.posY, 274);
    EXPECT_EQ(game.cardAt(0)->x, 237.0f);
    EXPECT_EQ(game.cardAt(9)->x, 237.0f + 4 * 110);
    EXPECT_EQ(game.cardAt(9)->y, 274.0f + 150);
    EXPECT_EQ(game.cardAt(9)->xC, 237.0f + 4 * 110 + 50);
    EXPECT_EQ(game.cardAt(9)->yC, 274.0f + 150 + 70);
    EXPECT_EQ(game.alpha, 0.0f);
    EXPECT_EQ(game.dAlpha, 1.0f);

    std::set<int> ballPlaces, bonusCounts;
    // Across 300 deals the ball must reach each of the ten places, and the bonus count must take
    // each of the values 1, 2 and 3.
    for (int round = 0; round < 300; ++round) {
        game.prepare();
        int balls = 0, bonuses = 0;
        for (int n = 0; n < game.cardCount(); ++n) {
            const TFlipCard& card = *game.cardAt(n);
            EXPECT_EQ(card.state, "");
            EXPECT_EQ(card.side, 0);
            EXPECT_EQ(card.a, 0.0f);
            if (card.t == kBall) {
                ++balls;
                ballPlaces.insert(n);
            }
            if (card.t == kBonus) ++bonuses;
        }
        ASSERT_EQ(balls, 1);
        ASSERT_GE(bonuses, 1);
        ASSERT_LE(bonuses, 3);
        bonusCounts.insert(bonuses);
    }
    EXPECT_EQ(ballPlaces.size(), 10u);
    EXPECT_EQ(bonusCounts, (std::set<int>{1, 2, 3}));
}

TEST_F(FindBallTest, TheBallOnTheFirstClickWinsAtOnce) {
    layOut({kBall});
    fadeIn();
    clickCard(0);
    frame(game);
    EXPECT_EQ(game.cardAt(0)->state, "SHOW");
    // The turn is spent at the click, while the card has only begun to flip.
    EXPECT_EQ(game.liczba, 4);
    // More than zero frames proves the card was still turning when the check began.
    ASSERT_GT(runUntil(game, [this] { return game.cardAt(0)->idle(); }), 0);
    EXPECT_EQ(game.messages, std::vector<std::string>{"won"});
    EXPECT_EQ(game.foundBall, 1);
    EXPECT_EQ(game.dAlpha, 0.0f);

    // The game is over: the other turns are not used.
    clickCard(1);
    frame(game);
    EXPECT_EQ(game.cardAt(1)->state, "");
    EXPECT_EQ(game.liczba, 4);
    EXPECT_EQ(game.over, nullptr);
}

TEST_F(FindBallTest, FiveTurnsWithoutTheBallLoseOnlyOnceTheLastFlipHasSettled) {
    struct Case {
        const char* name;
        std::vector<int> kinds;
        int bonuses;  // among the five turned
    };
    // The ball sits at index 5, outside the five cards clicked.
    const Case cases[] = {
        {"five blanks", {kBlank, kBlank, kBlank, kBlank, kBlank, kBall}, 0},
        {"bonuses and blanks", {kBonus, kBlank, kBonus, kBonus, kBlank, kBall}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.prepare();
        game.messages.clear();
        particleList.clear();
        layOut(c.kinds);
        fadeIn();
        for (int n = 0; n < 5; ++n) {
            // Each click comes while the card before is still turning.
            clickCard(n);
            frame(game);
            EXPECT_EQ(game.cardAt(n)->state, "SHOW");
            // Each click spends one of the five turns at once: 4, 3, 2, 1, 0.
            EXPECT_EQ(game.liczba, 4 - n);
            if (n > 0) {
                EXPECT_FALSE(game.cardAt(n - 1)->idle());
            }
        }
        TFlipCard& last = *game.cardAt(4);
        while (!last.idle()) {
            EXPECT_TRUE(game.messages.empty());
            frame(game);
        }
        EXPECT_EQ(game.messages, std::vector<std::string>{"lost"});  // in the frame the last card settled
        EXPECT_EQ(game.foundBall, 0);
        EXPECT_EQ(game.liczba, 0);  // a bonus gives no turn back
        // Each bonus among the turned cards throws 120 sparks.
        EXPECT_EQ(particleList.size(), static_cast<size_t>(120 * c.bonuses));
        EXPECT_EQ(game.dAlpha, 0.0f);

        // Without turns an untouched card stays down.
        clickCard(7);
        frame(game);
        // With no turns left, a click leaves the card face down and adds no message.
        EXPECT_EQ(game.cardAt(7)->state, "");
        EXPECT_EQ(game.messages.size(), 1u);
    }
}

TEST_F(FindBallTest, ABonusThrowsSparksAndNothingElse) {
    layOut({kBonus, kBall});
    fadeIn();
    clickCard(0);
    frame(game);
    runUntil(game, [this] { return game.cardAt(0)->idle(); });
    EXPECT_EQ(particleList.size(), 120u);
    EXPECT_TRUE(game.messages.empty());
    EXPECT_EQ(game.foundBall, 0);
    EXPECT_EQ(game.liczba, 4);
    // A bonus uses up a turn and leaves the game running, with the fade target still at 1.
    EXPECT_EQ(game.dAlpha, 1.0f);
}

TEST_F(FindBallTest, ClicksOnFaceUpCardsDoNothing) {
    layOut({kBlank, kBall});
    fadeIn();
    clickCard(0);
    frame(game);
    runUntil(game, [this] { return game.cardAt(0)->idle(); });
    // The card has settled face up before it is clicked again.
    ASSERT_EQ(game.cardAt(0)->state, "LIE");
    for (int n = 0; n < 3; ++n) {
        clickCard(0);
        frame(game);
    }
    EXPECT_EQ(game.over, nullptr);
    EXPECT_EQ(game.cardAt(0)->state, "LIE");
    // Repeated clicks on a face-up card spend no turn and leave its state as it was.
    EXPECT_EQ(game.liczba, 4);
}

TEST_F(FindBallTest, ItsLoopReturnsWhetherTheBallWasFound) {
    for (const bool findIt : {true, false}) {
        SCOPED_TRACE(findIt ? "ball" : "blanks");
        // A separate game played through its own loop, reusing the fixture's faces.
        Scripted<TFindBall> played;
        played.faces = game.faces;
        played.txtWin = "won";
        played.txtLose = "lost";
        played.onFrame = [&](int n) {
            if (n > 5000) {  // a game that never ends fails instead of hanging
                ADD_FAILURE() << "the game did not end";
                played.alpha = played.dAlpha = 0.0f;
            }
            // Clicks only when every card has settled, turns remain and the game is not fading
            // out, so each click waits for the flip before it to end.
            if (!played.allCardsIdle() || played.liczba == 0 || played.dAlpha == 0.0f) return;
            // The ball, or else the first untouched card without it.
            for (int c = 0; c < played.cardCount(); ++c) {
                const TFlipCard& card = *played.cardAt(c);
                if (card.faceDownIdle() && (card.t == kBall) == findIt) {
                    eventtest::clickAt(card.xC, card.yC);
                    return;
                }
            }
        };
        EXPECT_EQ(played.mainLoop(), findIt ? 1 : 0);
        EXPECT_EQ(played.messages, std::vector<std::string>{findIt ? "won" : "lost"});
        // The ball is clicked at the first chance, so a win leaves four turns; a loss spends all
        // five.
        EXPECT_EQ(played.liczba, findIt ? 4 : 0);
        EXPECT_TRUE(played.alphaOutComplete());
    }
}

TEST_F(FindBallTest, TheAutomaticPlayerPlaysGamesToTheirEnd) {
    setAutoHandOn(true);
    Scripted<TFindBall> played;
    played.faces = game.faces;
    played.onFrame = [&](int n) {
        if (n > 5000) {
            ADD_FAILURE() << "the game did not end";
            played.alpha = played.dAlpha = 0.0f;
        }
    };
    for (int round = 0; round < 20; ++round) {
        played.frames = 0;
        played.messages.clear();
        const int result = played.mainLoop();
        // With the automatic player, the loop's result is the foundBall count, and each game shows
        // one message and ends with the ball found or all turns spent.
        EXPECT_EQ(result, played.foundBall);
        EXPECT_EQ(played.messages.size(), 1u);
        EXPECT_TRUE(result == 1 || played.liczba == 0);
    }
}

}  // namespace
