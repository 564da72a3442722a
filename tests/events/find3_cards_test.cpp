// Find three cards: the grid it lays, and that only the ball with both
// players wins, in any order, at the moment the third of them settles.
#include "events/find3_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/events_test_support.h"

namespace {

using eventtest::frame;
using eventtest::runUntil;
using eventtest::Scripted;

// Short names for the card kinds the layouts below are built from.
constexpr int kBlank = findcard::kBlank, kBall = findcard::kBall;
constexpr int kPlayer1 = find3::kPlayer1, kPlayer2 = find3::kPlayer2;

class Find3CardsTest : public eventtest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // Every face is 90 by 120, which fixes the card size behind the grid numbers checked in
        // the first test.
        const platform::ImageRef face = eventtest::picture(90, 120);
        game.faces = {face, face, face, face};
        game.txtWin = "won";
        game.txtLose = "lost";
    }

    // A new game with kinds under the cards, row by row; the rest blanks.
    void start(const std::vector<int>& kinds) {
        game.prepare();
        game.messages.clear();
        for (int n = 0; n < game.cardCount(); ++n)
            game.cardAt(n)->t = n < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(n)] : kBlank;
        // Runs frames until the fade-in has reached full alpha, so that every later click lands on
        // a fully shown game.
        runUntil(game, [this] { return game.alpha == 1.0f; });
    }
    void clickCard(int n) {
        // The click is taken from the card's centre, and the frame that follows lets the game see
        // it, so each call costs one frame of clock.
        eventtest::clickAt(game.cardAt(n)->xC, game.cardAt(n)->yC);
        frame(game);
    }

    Scripted<TFind3Cards> game;
};

TEST_F(Find3CardsTest, HidesTheBallAndTwoDifferentPlayersAmongSevenBlanks) {
    std::set<int> playerPlaces;
    // Over 200 random deals, each must start with seven turns, nothing found and the same ten
    // kinds: seven blanks (zero), the ball and the two players.
    for (int round = 0; round < 200; ++round) {
        game.prepare();
        ASSERT_EQ(game.liczba, 7);
        ASSERT_EQ(game.foundPlayer, 0);
        ASSERT_EQ(game.foundBall, 0);
        std::vector<int> kinds;
        for (int n = 0; n < game.cardCount(); ++n) {
            kinds.push_back(game.cardAt(n)->t);
            if (game.cardAt(n)->t == kPlayer1) playerPlaces.insert(n);
        }
        std::sort(kinds.begin(), kinds.end());
        ASSERT_EQ(kinds, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, kBall, kPlayer1, kPlayer2}));
    }
    // Player one must have landed in each of the ten places at least once.
    EXPECT_EQ(playerPlaces.size(), 10u);
    // Five columns of 90 plus 50 of gaps make 500 wide, centred on 512, so 262; two rows of 120
    // plus 20 make 260 tall, centred on 424, so 294.
    EXPECT_EQ(game.posX, 512 - (5 * 90 + 50) / 2);
    EXPECT_EQ(game.posY, 424 - (2 * 120 + 20) / 2);
}

TEST_F(Find3CardsTest, TheThreeInAnyOrderWinWhenTheThirdSettles) {
    std::vector<int> order = {kBall, kPlayer1, kPlayer2};
    // Sorting first lets next_permutation walk all six orders of the three before it returns
    // false.
    std::sort(order.begin(), order.end());
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        // A blank first, then the three, each clicked while the one before turns.
        start({kBlank, order[0], order[1], order[2]});
        // The blank and the three cost four of the seven turns, leaving three.
        for (int n = 0; n < 4; ++n) clickCard(n);
        EXPECT_EQ(game.liczba, 3);
        TFlipCard& third = *game.cardAt(3);
        // Until the third card has settled, each frame must show neither a message nor a win.
        while (!third.idle()) {
            EXPECT_TRUE(game.messages.empty());
            EXPECT_EQ(game.udaloSie(), 0);
            frame(game);
        }
        EXPECT_EQ(game.messages, std::vector<std::string>{"won"});
        EXPECT_EQ(game.udaloSie(), 1);
        // The fade target drops to zero as soon as the game is won.
        EXPECT_EQ(game.dAlpha, 0.0f);
        // Won: no other card turns.
        clickCard(5);
        // An empty state is the face-down idle card, so the click after the win turned nothing and
        // spent no turn.
        EXPECT_EQ(game.cardAt(5)->state, "");
        EXPECT_EQ(game.liczba, 3);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Find3CardsTest, SevenTurnsWithoutAllThreeLose) {
    struct Case {
        const char* name;
        std::vector<int> kinds;
        int foundPlayer, foundBall;
    };
    // In each case the first seven cards are turned, so foundPlayer and foundBall count only the
    // kinds among them; index 7 stays unturned.
    const Case cases[] = {
        {"the ball and one player", {kBall, kPlayer1, 0, 0, 0, 0, 0, kPlayer2}, 1, 1},
        {"both players", {kPlayer2, 0, kPlayer1, 0, 0, 0, 0, kBall}, 2, 0},
        {"seven blanks", {0, 0, 0, 0, 0, 0, 0, kBall, kPlayer1, kPlayer2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kinds);
        for (int n = 0; n < 7; ++n) clickCard(n);
        EXPECT_EQ(game.liczba, 0);
        // The loss is reported only after every card has settled, never earlier.
        while (!game.allCardsIdle()) {
            EXPECT_TRUE(game.messages.empty());
            frame(game);
        }
        EXPECT_EQ(game.messages, std::vector<std::string>{"lost"});  // once the seventh has settled
        EXPECT_EQ(game.foundPlayer, c.foundPlayer);
        EXPECT_EQ(game.foundBall, c.foundBall);
        EXPECT_EQ(game.udaloSie(), 0);
        EXPECT_EQ(game.dAlpha, 0.0f);
        // The eighth card stays down.
        clickCard(7);
        EXPECT_EQ(game.cardAt(7)->state, "");
    }
}

TEST_F(Find3CardsTest, TheAutomaticPlayerPlaysGamesToTheirEnd) {
    setAutoHandOn(true);
    game.onFrame = [&](int n) {
        if (n > 8000) {
            ADD_FAILURE() << "the game did not end";
            game.alpha = game.dAlpha = 0.0f;
        }
    };
    for (int round = 0; round < 20; ++round) {
        game.frames = 0;
        game.messages.clear();
        const int result = game.mainLoop();
        // mainLoop returns the same value udaloSie reports, and each game ends with exactly one
        // message, either a win or the loss after all seven turns are spent.
        EXPECT_EQ(result, game.udaloSie());
        EXPECT_EQ(game.messages.size(), 1u);
        EXPECT_TRUE(result == 1 || game.liczba == 0);
    }
}

}  // namespace
