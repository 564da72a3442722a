// The lottery panels: the bounce that drops a panel in, when its cards may be
// stopped, which cards an opening offers, the attack's answer and what each
// event does to the card game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/delta_time.h"
#include "cardgame/cardgame_test_support.h"
#include "events/auto_hand.h"
#include "events/enemy_goal.h"
#include "events/event_panel.h"
#include "platform/input.h"

namespace {

using cardtest::CardGameTest;

std::vector<EventCardRef> deckOf(std::initializer_list<int> ids) {
    std::vector<EventCardRef> deck;
    for (int id : ids) {
        auto c = std::make_shared<TEventCard>();
        c->id = id;
        deck.push_back(c);
    }
    return deck;
}

std::multiset<int> idsOf(const std::vector<EventCardRef>& cards) {
    std::multiset<int> ids;
    for (const EventCardRef& c : cards) ids.insert(c->id);
    return ids;
}

class EventPanelTest : public CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // The panels run their own loops here as the balance tools run them:
        // without a window, a frame of clock for each frame.
        if (!frameTimer) frameTimer = new TDeltaTime();
        frameTimer->SetFPS(60.0f);
        platform::setFramesWithoutWindow(true);
        frameTimer->Update();
        // The panels' pictures, fonts and buttons as shipped; the decks are
        // the test's own.
        cardtest::inGameFolder([this] {
            panel.setup();
            attack.setup();
        });
        panel.listaEventow = deckOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        attack.listaEventow = deckOf({1, 2, 3});
    }
    void TearDown() override {
        setAutoHandOn(false);
        platform::setFramesWithoutWindow(false);
        platform::flushKeys();
        CardGameTest::TearDown();
    }

    TEventPanel panel;
    TEnemyGoal attack;
};

TEST_F(EventPanelTest, AnOpeningDropsThePanelAndBouncesItToRestBeforeTheCardsFadeIn) {
    panel.prepare();
    EXPECT_FLOAT_EQ(panel.jump, 400.0f);
    EXPECT_FLOAT_EQ(panel.jSpeed, 0.06f);
    // The height of every bounce, read as the panel lands.
    std::vector<float> heights{panel.jump};
    for (int frame = 0; frame < 400 && panel.jump != 0.0f; ++frame) {
        const float before = panel.jump;
        panel._updateJump();
        panel._updateState();
        if (panel.jump != before) heights.push_back(panel.jump);
        if (panel.jump != 0.0f) {
            EXPECT_EQ(panel.gAlpha, 0.0f) << "cards show while the panel still bounces";
            // Stopping before the cards show does nothing.
            panel.stopEvent();
            EXPECT_EQ(panel.pickedEvent, nullptr);
        }
    }
    const std::vector<float> expected{400.0f, 160.0f, 64.0f, 25.6f, 10.24f, 4.096f, 1.6384f, 0.0f};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-3f) << "bounce " << i;
    // Resting, the cards fade in and the cycling starts.
    for (int frame = 0; frame < 40 && panel.state == "BEGIN"; ++frame) panel._updateState();
    EXPECT_EQ(panel.state, "RANDOM");
    EXPECT_EQ(panel.gAlpha, 1.0f);
    panel.stopEvent();
    ASSERT_NE(panel.pickedEvent, nullptr);
    EXPECT_EQ(panel.state, "PICKED");
}

TEST_F(EventPanelTest, EveryOpeningOffersEachCandidateOnceAndTheFirstLayoutsSpareTheNewcomer) {
    struct Case {
        int match, layout;
        bool spared;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, 3, true}, Case{1, 4, false}, Case{2, 1, false}}) {
        profile->meczID = c.match;
        profile->levelId = c.layout;
        panel.prepare();
        std::multiset<int> expected = idsOf(panel.listaEventow);
        if (c.spared)
            for (int id : {2, 3, 12, 13}) expected.erase(id);
        EXPECT_EQ(idsOf(panel.events), expected) << "match " << c.match << " layout " << c.layout;
    }
    // The attack deck is never filtered.
    attack.prepare();
    EXPECT_EQ(idsOf(attack.events), idsOf(attack.listaEventow));
}

TEST_F(EventPanelTest, EscapeInTheAttackLeavesWithoutAGoal) {
    platform::inputKeyEvent(platform::KEY_ESCAPE, true);
    platform::inputKeyEvent(platform::KEY_ESCAPE, false);
    EXPECT_EQ(attack.mainLoop(nullptr), 0);
    EXPECT_EQ(attack.pickedEvent, nullptr);
    EXPECT_EQ(attack.state, "END");
}

TEST_F(EventPanelTest, TheAttackScoresExactlyWhenTheGoalCardIsStopped) {
    setAutoHandOn(true);
    int goals = 0, saves = 0;
    for (int run = 0; run < 12; ++run) {
        const int scored = attack.mainLoop(nullptr);
        ASSERT_NE(attack.pickedEvent, nullptr) << "the automatic player stops the cards";
        EXPECT_EQ(scored, attack.pickedEvent->id == 1 ? 1 : 0);
        (scored ? goals : saves) += 1;
    }
    EXPECT_GT(goals, 0);
    EXPECT_GT(saves, 0);
}

TEST_F(EventPanelTest, ADeckWithNothingToOfferOpensNoPanel) {
    startMatch(1000);
    attack.listaEventow.clear();
    // In the first layouts every card of this deck is left out.
    profile->meczID = 1;
    profile->levelId = 1;
    panel.listaEventow = deckOf({2, 3, 12, 13});
    testing::internal::CaptureStdout();
    EXPECT_EQ(attack.mainLoop(nullptr), 0);
    EXPECT_EQ(panel.mainLoop(), 0);
    EXPECT_EQ(attack.mainLoop(nullptr), 0);
    EXPECT_EQ(panel.mainLoop(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(attack.state, "");  // never opened
    EXPECT_EQ(panel.state, "");
    EXPECT_EQ(mecz->wynik1 + mecz->wynik2, 0);
    // Each deck is reported once.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST_F(EventPanelTest, EachEventActsOnTheGame) {
    startMatch(1000);
    for (int i = 0; i < 12; ++i) lay(cardtest::cardIdOf(2 + i % 9, 1 + i % 4), 200.0f + 50.0f * i, 300.0f);
    auto deckOfTen = [this] {
        level->deck.clear();
        for (int i = 0; i < 10; ++i) level->deck.push_back(findCardData(1 + i));
    };
    struct Before {
        int mine, theirs, deck, score, hand;
        float pass;
    };
    auto snapshot = [this] {
        return Before{mecz->wynik1, mecz->wynik2, static_cast<int>(level->deck.size()), level->score,
                      static_cast<int>(profile->specCards.size()), mainGame->dPass};
    };
    auto leaving = [this] {
        return static_cast<int>(std::count_if(level->cards.begin(), level->cards.end(), [](const CardRef& c) {
            return c->state.rfind("ERASE", 0) == 0 || c->state == "DESTROY";
        }));
    };
    for (int id : {1, 2, 3, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 0}) {
        deckOfTen();
        mainGame->dPass = 1.0f;
        const Before b = snapshot();
        const int leavingBefore = leaving();
        panel.applyEvent(id);
        const Before a = snapshot();
        SCOPED_TRACE("event " + std::to_string(id));
        EXPECT_EQ(a.mine - b.mine, id == 1 ? 1 : 0);
        EXPECT_EQ(a.theirs - b.theirs, id == 13 ? 1 : 0);
        EXPECT_EQ(b.deck - a.deck, id == 2 ? 4 : id == 3 ? 2 : 0);
        EXPECT_EQ(a.score - b.score, id == 11 ? 500 : 0);
        EXPECT_FLOAT_EQ(a.pass - b.pass, id == 6 ? 0.3f : id == 10 ? -0.3f : 0.0f);
        // Deck cards leave by way of the table.
        EXPECT_EQ(leaving() - leavingBefore, id == 7 || id == 2 ? 4 : id == 8 || id == 3 ? 2 : 0);
        EXPECT_EQ(static_cast<int>(mainGame->additionalCards.size()), id == 14 ? 5 : 0);
        EXPECT_EQ(a.hand - b.hand, id == 15 ? 1 : 0);
        settle();
        std::erase_if(level->cards, [](const CardRef& c) { return c->state.rfind("ERASE", 0) == 0; });
        mainGame->additionalCards.clear();
    }
    // A wild card of the hand is destroyed; with an empty hand nothing is.
    ASSERT_FALSE(profile->specCards.empty());
    const CardRef wild = profile->specCards.front();
    panel.applyEvent(12);
    EXPECT_EQ(wild->state, "DESTROY");
    profile->specCards.clear();
    panel.applyEvent(12);
    EXPECT_TRUE(profile->specCards.empty());
}

}  // namespace
