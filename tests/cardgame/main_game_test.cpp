// The rules of play on the game screen's model: picking, pairs and their
// points, runs and the pass meter, the reserve row, the deck and its restore,
// wild cards and the hand, the idle hint, undo and goals.
#include "cardgame/main_game.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "cardgame/cardgame_test_support.h"
#include "cardgame/zdarzenie.h"

namespace {

using cardtest::CardGameTest;
using cardtest::cardIdOf;

class RulesTest : public CardGameTest {
protected:
    // A face-up card lying alone, away from the others.
    CardRef alone(int id) {
        // Cards are laid in eight columns 110 apart and three rows 130 apart, so they never
        // overlap. For example, the ninth card (placed_ = 8) lands at column 0, row 1, at 100,230.
        // Rows wrap with % 3, so the 25th card (placed_ = 24) reuses the spot 100,100; tests lay
        // fewer cards than that at once.
        const float x = 100.0f + 110.0f * static_cast<float>(placed_ % 8);
        const float y = 100.0f + 130.0f * static_cast<float>((placed_ / 8) % 3);
        ++placed_;
        return lay(id, x, y);
    }
    // Picks two cards one after the other, as the player clicks them.
    void clickBoth(const CardRef& a, const CardRef& b) {
        mainGame->clickCard(a);
        mainGame->clickCard(b);
    }
    // Suits 1 and 2 of the same rank, each laid at its own fresh spot, so one call makes exactly
    // one pair.
    void pairOfRank(int rank) { clickBoth(alone(cardIdOf(rank, 1)), alone(cardIdOf(rank, 2))); }
    // Builds a face-up reserve-slot piece at a given spot and appends it to listaRezerwowych, the
    // row the reserve tests inspect.
    CardRef reserveSlot(float x, float y) {
        CardRef slot = level->newCard(findCardData(cardid::kReserveSlot));
        slot->dim = newDimAt(x, y);
        slot->side = 1;
        level->listaRezerwowych.push_back(slot);
        return slot;
    }
    // Membership is tested by raw pointer, so it means this very card object is still in
    // level->cards.
    bool onTable(const CardRef& c) const { return containsCard(level->cards, c.get()); }
    // Deck ids in container order, front to back; the last id is the card the next deal takes.
    std::vector<int> deckIds() const {
        std::vector<int> out;
        for (const CardDataRef& cd : level->deck) out.push_back(cd->id);
        return out;
    }
    // Counts the cards laid by alone(), so each call gets the next grid spot.
    int placed_ = 0;
};

TEST_F(RulesTest, PairPointsByColourAndSuit) {
    // Kings: id 2 suit 1, 15 suit 2, 28 suit 3, 41 suit 4; suits 1 and 4 are
    // one colour, 2 and 3 the other. Each card brings half the points, so an
    // odd total loses a point.
    struct Case {
        int a, b;
        float dPass;
        int points;
    };
    // Read across each row: at dPass 0 a pair of one colour (15+28, 2+41, or the same card id
    // twice) gives 74 and a mixed pair (15+2, 28+41) gives 50. At dPass 1 these become 150 and
    // 100. Id 41 paired with itself counts like the other same-colour pairs.
    const std::vector<Case> cases = {
        {15, 28, 0.0f, 74}, {2, 41, 0.0f, 74}, {15, 15, 0.0f, 74}, {15, 2, 0.0f, 50},  {28, 41, 0.0f, 50},
        {15, 28, 1.0f, 150}, {15, 15, 1.0f, 150}, {15, 2, 1.0f, 100}, {41, 41, 1.0f, 150},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.a) + " with " + std::to_string(k.b) + " at pass " + std::to_string(k.dPass));
        // Each case starts from score 0 with no run (lastSeqN 0, combo 1), so the points depend
        // only on the two cards and dPass.
        level->score = 0;
        mainGame->dPass = k.dPass;
        mainGame->lastSeqN = 0;
        mainGame->seqCombo = 1;
        // The counter carries over between cases, so each case checks that it grew by exactly one.
        const int pairs = mainGame->matchesCounter;
        CardRef a = alone(k.a), b = alone(k.b);
        clickBoth(a, b);
        EXPECT_EQ(level->score, 0);  // the points travel to the counter first
        landBows();
        EXPECT_EQ(level->score, k.points);
        EXPECT_EQ(mainGame->matchesCounter, pairs + 1);
        EXPECT_FALSE(mainGame->picked);
        EXPECT_FALSE(onTable(a));
        EXPECT_FALSE(onTable(b));
        // A matched card is both off the table and marked "ERASE".
        EXPECT_EQ(a->state, "ERASE");
    }
}

TEST_F(RulesTest, RunsGrowByNeighbouringRanksAndPayThePassWhenBroken) {
    struct Step {
        int rank;
        int seqCombo;
        float dPass;
    };
    // Trace: 5,6,7,6 grow one run to combo 4 while dPass stays 0. Rank 9 breaks that run of four,
    // adding 0.1 + 0.1×2 = 0.3. Rank 2 then breaks a run of one and adds nothing. 14,14,2 build a
    // new run of four by wrapping around the ace, and rank 13 breaks it, adding 0.3 again for 0.6.
    const std::vector<Step> steps = {
        {5, 1, 0.0f},  {6, 2, 0.0f},  {7, 3, 0.0f},  {6, 4, 0.0f},
        {9, 1, 0.3f},  // 0.1 + 0.1 for each pair past two
        {2, 1, 0.3f},  // a run of one pays nothing
        {14, 2, 0.3f}, // the ace follows the two
        {14, 3, 0.3f}, // so does the same rank
        {2, 4, 0.3f},  // and the two follows the ace
        {13, 1, 0.6f},
    };
    for (const Step& s : steps) {
        // Each step lays two new cards, so pairs from earlier steps never interfere.
        pairOfRank(s.rank);
        SCOPED_TRACE("rank " + std::to_string(s.rank));
        EXPECT_EQ(mainGame->seqCombo, s.seqCombo);
        EXPECT_NEAR(mainGame->dPass, s.dPass, 1e-5);
        // lastSeqN always follows the rank of the latest pair, whether that pair extended the run
        // or broke it.
        EXPECT_EQ(mainGame->lastSeqN, s.rank);
    }
    // Every step made exactly one pair.
    EXPECT_EQ(mainGame->matchesCounter, static_cast<int>(steps.size()));
}

TEST_F(RulesTest, ClicksPickUnpickAndMoveTheSelection) {
    CardRef king = alone(cardIdOf(13, 1)), queen = alone(cardIdOf(12, 1)), otherKing = alone(cardIdOf(13, 3));
    // A first click picks the card, and a second click on the same card drops the pick.
    mainGame->clickCard(king);
    EXPECT_EQ(mainGame->picked, king);
    mainGame->clickCard(king);
    EXPECT_FALSE(mainGame->picked);

    mainGame->clickCard(king);
    mainGame->clickCard(queen);  // no pair: the queen is picked instead
    EXPECT_EQ(mainGame->picked, queen);
    EXPECT_TRUE(onTable(king));
    EXPECT_TRUE(onTable(queen));
    EXPECT_EQ(level->score, 0);

    // otherKing replaces the queen as the pick because the two do not pair. The click on king then
    // pairs the two kings, which removes both and leaves nothing picked.
    mainGame->clickCard(otherKing);
    mainGame->clickCard(king);
    EXPECT_FALSE(mainGame->picked);
    EXPECT_FALSE(onTable(king));
    EXPECT_FALSE(onTable(otherKing));
    EXPECT_TRUE(onTable(queen));
}

TEST_F(RulesTest, PiecesAndStandInsNeverPair) {
    // Two copies of the same special piece are refused by matchCards, and so are two cards built
    // from placeholder data with equal ids.
    for (int id : {cardid::kReserveSlot, cardid::kEvent, cardid::kOpponentGoal}) {
        CardRef a = level->newCard(findCardData(id)), b = level->newCard(findCardData(id));
        EXPECT_FALSE(mainGame->matchCards(a, b)) << id;
    }
    CardRef a = level->newCard(placeholderCardData(500)), b = level->newCard(placeholderCardData(500));
    EXPECT_FALSE(mainGame->matchCards(a, b));
    // Refused matches leave the pair counter untouched.
    EXPECT_EQ(mainGame->matchesCounter, 0);
}

TEST_F(RulesTest, ReserveSlotParksAFaceUpCard) {
    for (bool slotFirst : {true, false}) {
        SCOPED_TRACE(slotFirst ? "slot, then card" : "card, then slot");
        // Both lists are cleared so that, in the second round, the new slot and card are the only
        // ones the game sees.
        level->cards.clear();
        level->listaRezerwowych.clear();
        CardRef slot = reserveSlot(700.0f, 570.0f);
        CardRef card = alone(cardIdOf(10, 1));
        if (slotFirst) {
            mainGame->clickCard(slot);
            // A slot can be the pick itself; the following click on a face-up card then parks that
            // card.
            EXPECT_EQ(mainGame->picked, slot);
            mainGame->clickCard(card);
        } else {
            mainGame->clickCard(card);
            mainGame->clickCard(slot);
        }
        // Right after the park, the card has moved from level->cards into listaRezerwowych as
        // "REZERWA", and the slot is marked "ERASE-4".
        EXPECT_FALSE(mainGame->picked);
        EXPECT_FALSE(onTable(card));
        EXPECT_TRUE(containsCard(level->listaRezerwowych, card.get()));
        EXPECT_EQ(card->state, "REZERWA");
        EXPECT_EQ(slot->state, "ERASE-4");
        // Once the move has run out, the card sits face up on the slot's spot, 700,570, with its
        // state cleared.
        settle();
        EXPECT_EQ(card->state, "");
        EXPECT_EQ(card->dim.x, 700.0f);
        EXPECT_EQ(card->dim.y, 570.0f);
        EXPECT_EQ(card->side, 1);
    }
}

TEST_F(RulesTest, UsedReserveSlotLeavesTheReserveRow) {
    CardRef slot = reserveSlot(700.0f, 570.0f);
    CardRef card = alone(cardIdOf(10, 1));
    clickBoth(slot, card);
    settle();
    // 300 updates give the used slot time to leave the row, so only the parked card remains in
    // listaRezerwowych.
    for (int i = 0; i < 300; ++i) level->updateCards_off();
    EXPECT_EQ(level->listaRezerwowych, (CardList{card}));
}

TEST_F(RulesTest, FifthDrawInARowResetsTheDrawCount) {
    for (int id = 1; id <= 8; ++id) level->deck.push_back(findCardData(id));
    // The draw count climbs 1 to 4, the fifth draw in a row sets it back to 0, and the sixth
    // starts again at 1. Six draws from eight cards leave two in the deck.
    const std::vector<int> counts = {1, 2, 3, 4, 0, 1};
    for (int expected : counts) {
        mainGame->giveDeckCard();
        EXPECT_EQ(mainGame->deckCount, expected);
        settle();
    }
    EXPECT_EQ(level->deck.size(), 2u);

    // A pair starts the count again.
    clickBoth(alone(cardIdOf(9, 1)), alone(cardIdOf(9, 2)));
    EXPECT_EQ(mainGame->deckCount, 0);
}

TEST_F(RulesTest, EmptyDeckIsRestoredWhileRestoresLastThenTheLayoutEnds) {
    alone(cardIdOf(8, 1));
    // Two deals empty the deck before the restore is tried.
    level->deck = {findCardData(5), findCardData(6)};
    mainGame->giveDeckCard();
    settle();
    mainGame->giveDeckCard();
    settle();
    ASSERT_TRUE(level->deck.empty());

    profile->CRestore = 1;
    // With the deck empty and one restore left, this draw refills the deck from the dealt cards
    // and uses up the restore, without ending the layout.
    mainGame->giveDeckCard();
    EXPECT_EQ(deckIds(), (std::vector<int>{6, 5}));  // 6 was dealt first, 5 last
    EXPECT_EQ(profile->CRestore, 0);
    EXPECT_EQ(mainGame->allreadyWin, 0);

    mainGame->giveDeckCard();
    settle();
    mainGame->giveDeckCard();
    settle();
    // The refilled two cards are dealt again. This third draw finds the deck empty with CRestore
    // at 0, which sets allreadyWin and the "WIN" state.
    mainGame->giveDeckCard();  // empty again, no restore left
    EXPECT_EQ(mainGame->allreadyWin, 1);
    EXPECT_EQ(mainGame->state, "WIN");
}

TEST_F(RulesTest, WildCardJoinsTheHandUnlessItsRankIsHeld) {
    // A wild king already in the hand (profile->specCards), face up, so the king case below finds
    // its rank held.
    CardRef held = level->newCard(findCardData(cardIdOf(13, 1)));
    held->wild = 1;
    held->side = 1;
    profile->specCards.push_back(held);

    struct Case {
        int id;
        std::string state;
        size_t hand;
    };
    // The cases run in order. The king case leaves the hand at one card, so the queen case sees
    // only the held king and grows the hand to two.
    const std::vector<Case> cases = {
        {cardIdOf(13, 2), "ERASE-SPEC", 1},  // a king is in the hand already
        {cardIdOf(12, 2), "FLY-OFF", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        CardRef wild = alone(k.id);
        wild->wild = 1;
        mainGame->clickCard(wild);
        EXPECT_EQ(wild->state, k.state);
        EXPECT_EQ(profile->specCards.size(), k.hand);
        // Only the card that flew off joins the hand; the refused king is erased instead.
        EXPECT_EQ(containsCard(profile->specCards, wild.get()), k.hand == 2);
        EXPECT_FALSE(onTable(wild));
        EXPECT_FALSE(mainGame->picked);
    }
}

TEST_F(RulesTest, NewWildCardIsOfARankTheHandLacks) {
    // The hand holds three ranks (14, 13 and 5), so 13 − 3 = 10 ranks are left for
    // getRandomSpecCard to choose from.
    for (int rank : {14, 13, 5}) {
        CardRef c = level->newCard(findCardData(cardIdOf(rank, 1)));
        c->wild = 1;
        profile->specCards.push_back(c);
    }
    std::set<int> seen;
    // 200 seeds are expected to reach all ten free ranks and never one already held;
    // getSpecCard(seqN) is the check for a held rank.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        platform::seedRandom(seed);
        CardDataRef cd = mainGame->getRandomSpecCard();
        ASSERT_TRUE(cd);
        EXPECT_FALSE(profile->getSpecCard(cd->seqN)) << cd->seqN;
        seen.insert(cd->seqN);
    }
    EXPECT_EQ(seen.size(), 10u);

    profile->specCards.clear();
    // With all thirteen ranks from 2 to 14 held, no rank is left and the call returns nothing.
    for (int rank = 2; rank <= 14; ++rank) {
        CardRef c = level->newCard(findCardData(cardIdOf(rank, 3)));
        profile->specCards.push_back(c);
    }
    EXPECT_FALSE(mainGame->getRandomSpecCard());
}

TEST_F(RulesTest, HintAppearsAfterTenIdleSecondsAndEveryClickPutsItOff) {
    CardRef k1 = alone(cardIdOf(13, 1)), q = alone(cardIdOf(12, 1)), k2 = alone(cardIdOf(13, 4));
    platform::setManualClock(1000);
    // The click at 1000 starts the idle wait. At 11000, exactly 10000 later, there is still no
    // hint; it first shows at 11001, so the wait must be strictly longer.
    mainGame->clickCard(q);
    for (int clock : {1000, 6000, 11000}) {
        platform::setManualClock(clock);
        mainGame->_updateHint();
        EXPECT_FALSE(mainGame->hintPair) << clock;
    }
    platform::setManualClock(11001);
    mainGame->_updateHint();
    ASSERT_TRUE(mainGame->hintPair);
    // The hint marks the one pair on the table, the two kings, and not the queen.
    EXPECT_TRUE(mainGame->isHintCard(k1.get()));
    EXPECT_TRUE(mainGame->isHintCard(k2.get()));
    EXPECT_FALSE(mainGame->isHintCard(q.get()));

    platform::setManualClock(15000);
    // The click at 15000 clears the hint and restarts the wait, so the hint returns only after
    // 25000, at 25001.
    mainGame->clickCard(q);
    EXPECT_FALSE(mainGame->hintPair);
    platform::setManualClock(25000);
    mainGame->_updateHint();
    EXPECT_FALSE(mainGame->hintPair);
    platform::setManualClock(25001);
    mainGame->_updateHint();
    EXPECT_TRUE(mainGame->hintPair);
}

TEST_F(RulesTest, UndoOfAPairRestoresTheScoreAndBringsTheCardsBack) {
    // The match is set up mid-run: a run of three ending at rank 6, pass and dPass at 0.5, and
    // score values the undo must put back. startMatch(50) gives a goal score low enough that this
    // pair's points make a goal.
    startMatch(50);
    mecz->punkty = 40;
    mecz->allScore = 140;
    level->score = 10;
    mainGame->lastSeqN = 6;
    mainGame->seqCombo = 3;
    mainGame->pass = mainGame->dPass = 0.5f;
    const CardDataRef runCard = findCardData(cardIdOf(6, 2));
    mainGame->sequenceCard = runCard;

    CardRef a = lay(cardIdOf(10, 1), 200.0f, 200.0f), b = lay(cardIdOf(10, 3), 500.0f, 220.0f);
    CardRef other = lay(cardIdOf(4, 1), 800.0f, 200.0f);
    clickBoth(a, b);  // breaks the run of three: pass paid, points, goals
    landBows();
    ASSERT_EQ(mainGame->zapis.size(), 1u);
    EXPECT_EQ(mainGame->seqCombo, 1);
    EXPECT_GT(mainGame->dPass, 0.5f);
    EXPECT_GT(mecz->wynik1, 0);
    settle();
    EXPECT_TRUE(a->isCardErased());

    // cofnij takes back everything the pair changed: the run state, the pass values, the scores in
    // level and mecz, the goals, and the erased list. The cards start moving back as "MOVE-BACK".
    mainGame->cofnij();
    EXPECT_TRUE(mainGame->zapis.empty());
    EXPECT_EQ(profile->CUndo, 0);
    EXPECT_EQ(mainGame->seqCombo, 3);
    EXPECT_EQ(mainGame->lastSeqN, 6);
    EXPECT_EQ(mainGame->sequenceCard, runCard);
    EXPECT_EQ(mainGame->dPass, 0.5f);
    EXPECT_EQ(mainGame->pass, 0.5f);
    EXPECT_EQ(level->score, 10);
    EXPECT_EQ(mecz->punkty, 40);
    EXPECT_EQ(mecz->allScore, 140);
    EXPECT_EQ(mecz->wynik1, 0);
    EXPECT_EQ(level->wynik1, 0);
    EXPECT_EQ(a->state, "MOVE-BACK");
    EXPECT_FALSE(containsCard(mainGame->erasedCards, a.get()));
    EXPECT_FALSE(containsCard(mainGame->erasedCards, b.get()));

    // After the move the cards are back as "NORMAL" on their former spots, face up. backCards is
    // empty, and the untouched card is still there, for three cards in all.
    settle();
    EXPECT_TRUE(mainGame->backCards.empty());
    for (const auto& [card, x, y] : {std::tuple{a, 200.0f, 200.0f}, std::tuple{b, 500.0f, 220.0f}}) {
        EXPECT_TRUE(onTable(card));
        EXPECT_EQ(card->state, "NORMAL");
        EXPECT_EQ(card->dim.x, x);
        EXPECT_EQ(card->dim.y, y);
        EXPECT_EQ(card->side, 1);
    }
    EXPECT_TRUE(onTable(other));
    EXPECT_EQ(level->cards.size(), 3u);

    // Without undos left nothing is taken back.
    clickBoth(a, b);
    mainGame->cofnij();
    EXPECT_EQ(mainGame->zapis.size(), 1u);
    EXPECT_FALSE(onTable(a));
}

TEST_F(RulesTest, UndoOfADealPutsTheCardBackOnTopOfTheDeck) {
    for (bool parked : {false, true}) {
        SCOPED_TRACE(parked ? "parked in the reserve first" : "on its spot");
        level->cards.clear();
        level->listaRezerwowych.clear();
        mainGame->zapis.clear();
        // Each round gets one undo and a fresh deck, and the deal takes the back card, 7.
        profile->CUndo = 1;
        level->deck = {findCardData(5), findCardData(6), findCardData(7)};
        mainGame->giveDeckCard();
        settle();
        ASSERT_EQ(level->cards.size(), 1u);
        CardRef dealt = level->cards.back();
        EXPECT_EQ(dealt->cardId(), 7);
        if (parked) {
            CardRef slot = reserveSlot(700.0f, 570.0f);
            // Parking does not return the card to the deck; the undo must bring it back from the
            // reserve row as well.
            clickBoth(slot, dealt);
            settle();
            EXPECT_TRUE(containsCard(level->listaRezerwowych, dealt.get()));
            EXPECT_EQ(deckIds(), (std::vector<int>{5, 6}));  // parking keeps the card out of the deck
        }
        mainGame->cofnij();
        settle();
        // The 100 updates let the card's move back to the deck finish before the checks.
        for (int i = 0; i < 100; ++i) level->updateCards_off();
        // Card 7 is back as the last id, so the next deal gives it again.
        EXPECT_EQ(deckIds(), (std::vector<int>{5, 6, 7}));
        EXPECT_FALSE(onTable(dealt));
        EXPECT_FALSE(containsCard(level->listaRezerwowych, dealt.get()));
        // No card left on the table keeps a nonzero helpDeck after the undo.
        for (const CardRef& c : level->cards) EXPECT_EQ(c->helpDeck, 0) << c->cardId();
    }
}

TEST_F(RulesTest, PointsPastTheOpponentsGoalScoreMakeAGoal) {
    struct Case {
        bool playerSideA;
        int punkty, points;
        int goals, left;
    };
    // With startMatch(1000): 990 + 37 = 1027 passes 1000, so one goal is scored and 27 carries
    // over. 963 + 37 = 1000 only reaches it, so there is no goal and punkty stays 1000. 999 + 2 =
    // 1001 makes a goal with 1 left. allScore and level->score always gain the full points.
    const std::vector<Case> cases = {
        {true, 990, 37, 1, 27},  {true, 963, 37, 0, 1000}, {true, 0, 37, 0, 37},
        {true, 999, 2, 1, 1},    {false, 990, 37, 1, 27},  {false, 963, 37, 0, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.punkty) + " + " + std::to_string(k.points));
        startMatch(1000);
        // Swapping the sides makes the player side B, so goals go to wynik2 and wynik1 must stay
        // 0.
        if (!k.playerSideA) std::swap(mecz->sideA, mecz->sideB);
        level->score = 0;
        level->wynik1 = level->wynik2 = 0;
        mecz->punkty = k.punkty;
        mainGame->addScore(k.points, nullptr, nullptr);
        EXPECT_EQ(mecz->punkty, k.left);
        EXPECT_EQ(mecz->allScore, k.points);
        EXPECT_EQ(level->score, k.points);
        EXPECT_EQ(k.playerSideA ? mecz->wynik1 : mecz->wynik2, k.goals);
        EXPECT_EQ(k.playerSideA ? mecz->wynik2 : mecz->wynik1, 0);
        EXPECT_EQ(k.playerSideA ? level->wynik1 : level->wynik2, k.goals);
    }
}

}  // namespace
