// The player's assists: the shuffle deals every card to a slot of the layout
// and the deck back into the deck, the buttons follow their counters, and
// nothing is taken back while a shuffle runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "cardgame/cardgame_test_support.h"
#include "cardgame/zdarzenie.h"
#include "gui/gui.h"

namespace {

using cardtest::CardGameTest;
using cardtest::cardIdOf;

class AssistsTest : public CardGameTest {
protected:
    // A layout of n slots in rows of eight, with a card of the slot's number
    // on each (ranks 2..10 of suits 1..4 over and over).
    void layOut(int n) {
        level->allCards.clear();
        for (int i = 0; i < n; ++i) {
            const float x = 120.0f + 100.0f * static_cast<float>(i % 8);
            const float y = 120.0f + 140.0f * static_cast<float>(i / 8);
            level->allCards.push_back(newDim(x, y, 0.0f, static_cast<float>(i + 1)));
            CardRef c = lay(cardIdOf(2 + i % 9, 1 + (i / 9) % 4), x, y);
            c->numer = i + 1;
        }
    }
    // Frames on the clock until the shuffle is over and every card rests.
    int runShuffle(int most = 4000) {
        int n = 0;
        for (; n < most; ++n) {
            const bool resting = std::all_of(level->cards.begin(), level->cards.end(),
                                             [](const CardRef& c) { return cardtest::idle(*c); });
            if (!mainGame->_shuffle && resting) break;
            platform::advanceManualClock(17);
            level->updateCards_off();
            mainGame->_updateCardsShuffle();
        }
        return n;
    }
    std::set<std::pair<int, int>> slots() const {
        std::set<std::pair<int, int>> out;
        for (const TDim& d : level->allCards) out.insert({static_cast<int>(d.x), static_cast<int>(d.y)});
        return out;
    }
};

TEST_F(AssistsTest, ShuffleDealsEveryCardToASlotAndTheDeckBackIntoTheDeck) {
    layOut(20);
    for (int i = 0; i < 10; ++i) level->deck.push_back(findCardData(cardIdOf(2 + i % 9, 4)));
    profile->CReshuffle = 1;
    mainGame->shuffle();
    EXPECT_EQ(profile->CReshuffle, 0);
    EXPECT_EQ(mainGame->_shuffle, 1);
    EXPECT_TRUE(level->deck.empty());  // laid on the table to go back
    EXPECT_EQ(level->cards.size(), 30u);

    mainGame->cofnij();  // nothing is taken back meanwhile
    ASSERT_LT(runShuffle(), 4000);
    EXPECT_EQ(level->deck.size(), 10u);
    ASSERT_EQ(level->cards.size(), 20u);
    std::set<std::pair<int, int>> landed;
    for (const CardRef& c : level->cards) {
        EXPECT_EQ(c->helpDeck, 0);
        landed.insert({static_cast<int>(c->dim.x), static_cast<int>(c->dim.y)});
    }
    EXPECT_EQ(landed, slots());  // twenty distinct slots of the layout
    for (size_t i = 1; i < level->cards.size(); ++i)
        EXPECT_LT(level->cards[i - 1]->numer, level->cards[i]->numer);  // drawn in slot order

    mainGame->shuffle();  // none left
    EXPECT_EQ(mainGame->_shuffle, 0);
}

TEST_F(AssistsTest, TheDeckTakesNoClickWhileAShuffleRuns) {
    // The shuffle lays the deck on the table to send it back: a click on the
    // deck meanwhile found it empty and spent a restore, or with none left
    // ended the layout with every card counted as left.
    for (int restores : {1, 0}) {
        SCOPED_TRACE(restores);
        level->cards.clear();
        level->deck.clear();
        resetGame();
        layOut(10);
        for (int i = 0; i < 3; ++i) level->deck.push_back(findCardData(cardIdOf(2 + i, 4)));
        profile->CReshuffle = 1;
        profile->CRestore = restores;
        mainGame->shuffle();
        ASSERT_EQ(mainGame->_shuffle, 1);
        for (int frame = 0; frame < 4000 && (mainGame->shuffleUnderWay() || !mainGame->tableAtRest()); ++frame) {
            if (frame % 7 == 0) mainGame->giveDeckCard();
            platform::advanceManualClock(17);
            level->updateCards_off();
            mainGame->_updateCardsShuffle();
        }
        EXPECT_TRUE(mainGame->tableAtRest());
        EXPECT_EQ(profile->CRestore, restores);
        EXPECT_EQ(mainGame->allreadyWin, 0);
        EXPECT_EQ(level->deck.size(), 3u);
        EXPECT_EQ(level->cards.size(), 10u);
    }
}

TEST_F(AssistsTest, NoShuffleStartsWhileAnUndonePairFliesBack) {
    layOut(6);
    CardRef a = lay(cardIdOf(12, 1), 300.0f, 600.0f);
    CardRef b = lay(cardIdOf(12, 2), 500.0f, 600.0f);
    profile->CUndo = 1;
    profile->CReshuffle = 1;
    mainGame->clickCard(a);
    mainGame->clickCard(b);
    ASSERT_EQ(mainGame->matchesCounter, 1);
    landBows();
    settle();
    mainGame->cofnij();
    ASSERT_FALSE(mainGame->backCards.empty());
    // The pair lands idle on the table: a shuffle started now would wait for
    // ever for it to go out with the others.
    mainGame->shuffle();
    EXPECT_EQ(profile->CReshuffle, 1);
    EXPECT_EQ(mainGame->_shuffle, 0);
    settle();
    EXPECT_TRUE(containsCard(level->cards, a.get()));
    EXPECT_TRUE(containsCard(level->cards, b.get()));

    // Once they have landed the shuffle runs and ends with every card home.
    level->allCards.push_back(newDim(300.0f, 600.0f, 0.0f, 7.0f));
    level->allCards.push_back(newDim(500.0f, 600.0f, 0.0f, 8.0f));
    mainGame->shuffle();
    EXPECT_EQ(profile->CReshuffle, 0);
    ASSERT_LT(runShuffle(), 4000);
    EXPECT_EQ(level->cards.size(), 8u);
    EXPECT_TRUE(mainGame->tableAtRest());
}

TEST_F(AssistsTest, ADecidedLayoutTakesNoAssistAndKeepsItsLastPairAndBonus) {
    startMatch(100000);
    CardRef a = lay(cardIdOf(12, 1), 300.0f, 300.0f);
    CardRef b = lay(cardIdOf(12, 2), 500.0f, 300.0f);
    level->cardsCounter = 2;
    level->deck.push_back(findCardData(cardIdOf(5, 1)));
    profile->CUndo = profile->CReshuffle = profile->CRetry = profile->CRestore = 1;
    mainGame->clickCard(a);
    mainGame->clickCard(b);
    mainGame->_GAME_update_winOrLose();
    ASSERT_EQ(mainGame->state, "WIN");
    EXPECT_FALSE(mainGame->layoutInPlay());
    const int pointsAtTheEnd = level->score;
    EXPECT_EQ(pointsAtTheEnd, 500);

    mainGame->cofnij();
    mainGame->shuffle();
    mainGame->retry();
    mainGame->giveDeckCard();
    EXPECT_EQ(profile->CUndo, 1);
    EXPECT_EQ(profile->CReshuffle, 1);
    EXPECT_EQ(profile->CRetry, 1);
    EXPECT_EQ(profile->CRestore, 1);
    EXPECT_EQ(mainGame->matchesCounter, 1);
    EXPECT_EQ(mainGame->state, "WIN");
    EXPECT_TRUE(mainGame->backCards.empty());
    landBows();
    EXPECT_EQ(level->score, pointsAtTheEnd + 50);  // the pair's two bows land
}

TEST_F(AssistsTest, CardsBeyondTheSlotsComeBackToTheirPlaces) {
    layOut(6);
    level->allCards.resize(4);
    CardRef extra = level->cards[5];
    const float x = extra->dim.x, y = extra->dim.y;
    profile->CReshuffle = 2;
    mainGame->shuffle();
    ASSERT_LT(runShuffle(), 4000);
    EXPECT_EQ(level->cards.size(), 6u);
    EXPECT_TRUE(containsCard(level->cards, extra.get()));
    // Two cards had no slot: each came back to where it lay.
    int home = 0;
    for (const CardRef& c : level->cards) home += c->dim.x == x && c->dim.y == y;
    EXPECT_GE(home, 1);
}

TEST_F(AssistsTest, ButtonsFollowTheirCountersReadAsAtLeastZero) {
    cardtest::inGameFolder([] { mainGame->_setupGUI(); });
    ASSERT_TRUE(mainGame->Gui);
    struct Case {
        int shuffles, undos, retries;
        bool history, shuffling;
        bool shuffleShown, backActive, retryActive;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, true, false, true, true, true},   {0, 1, 1, true, false, false, true, true},
        {-2, -1, -5, true, false, false, false, false}, {1, 1, 0, false, false, true, false, false},
        {1, 3, 1, true, true, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.shuffles) + "/" + std::to_string(k.undos) + "/" + std::to_string(k.retries));
        profile->CReshuffle = k.shuffles;
        profile->CUndo = k.undos;
        profile->CRetry = k.retries;
        mainGame->zapis.clear();
        if (k.history) mainGame->zapis.push_back(std::make_shared<TZdarzenie>());
        mainGame->_shuffle = k.shuffling ? 1 : 0;
        mainGame->_updateGUI();
        EXPECT_EQ(mainGame->Gui->getItem("shuffle")->_v == 1, k.shuffleShown);
        EXPECT_EQ(mainGame->Gui->getItem("back")->_a == 1, k.backActive);
        EXPECT_EQ(mainGame->Gui->getItem("retry")->_a == 1, k.retryActive);
    }
    mainGame->_shuffle = 0;
    mainGame->zapis.clear();
    profile->CRetry = -1;
    mainGame->setState("GAME");
    mainGame->retry();
    EXPECT_EQ(mainGame->state, "GAME");
    EXPECT_EQ(profile->CRetry, -1);
}

}  // namespace

namespace {

TEST_F(AssistsTest, UndoingAPairMadeWithAWildCardSendsItBackToTheHand) {
    CardRef wild = level->newCard(findCardData(cardIdOf(9, 1)));
    wild->wild = 1;
    wild->side = 1;
    profile->specCards.push_back(wild);
    profile->sortSpecCards();
    CardRef onTable = lay(cardIdOf(9, 3), 400.0f, 300.0f);
    profile->CUndo = 1;

    mainGame->clickSpecCardUse(wild);
    mainGame->clickCard(onTable);
    ASSERT_EQ(mainGame->matchesCounter, 1);
    landBows();
    settle();
    mainGame->cofnij();
    EXPECT_EQ(wild->state, "FLY-TO-SPEC-CARDS");
    EXPECT_FALSE(containsCard(mainGame->backCards, wild.get()));
    for (int i = 0; i < 400; ++i) {
        platform::advanceManualClock(17);
        level->updateCards_off();
        const CardList flying = mainGame->backCards;
        for (const CardRef& c : flying) c->update_off();
        const CardList hand = profile->specCards;
        for (const CardRef& c : hand) c->update_off();
    }
    EXPECT_TRUE(containsCard(profile->specCards, wild.get()));
    EXPECT_FALSE(containsCard(level->cards, wild.get()));
    EXPECT_TRUE(containsCard(level->cards, onTable.get()));
}

}  // namespace
