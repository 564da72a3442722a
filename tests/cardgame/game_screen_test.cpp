// The game screen's own life: points travelling as bows and turning into
// goals, the pass meter's kick, the states from the cards spinning in to the
// fade-out, the end of a layout, the match clock, bonus trails, the cards
// events send off and the layout kept when the player leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "cardgame/cardgame_test_support.h"
#include "cardgame/decision.h"
#include "cardgame/game_screen_layout.h"
#include "cardgame/trial_match.h"
#include "datafile/rcm_file.h"
#include "gui/gui.h"
#include "menus/win_screen.h"

namespace {

using cardtest::CardGameTest;
using cardtest::cardIdOf;

// The layout-won summary waits for the player's OK; here it closes at once.
class ClosedSummary : public TWinScreen {
public:
    std::string mainLoop() override {
        ++shown;
        return "";
    }
    int shown = 0;
};

// The question of a stuck table, counted and answered "shuffle".
class CountingDecision : public TDecision {
public:
    std::string mainLoop() override {
        ++asked;
        return "SHUFFLE";
    }
    int asked = 0;
};

class GameScreenTest : public CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (!frameTimer) frameTimer = new TDeltaTime();
        realSummary = winScreen;
        winScreen = &summary;
    }
    void TearDown() override {
        winScreen = realSummary;
        CardGameTest::TearDown();
    }
    ClosedSummary summary;
    TWinScreen* realSummary = nullptr;
    // Two cards of one rank side by side, apart from the rest.
    std::pair<CardRef, CardRef> pairAt(int rank, float y) {
        return {lay(cardIdOf(rank, 2), 200.0f, y), lay(cardIdOf(rank, 3), 600.0f, y)};
    }
    // One frame of the screen's model work, without the common tick.
    void frame() {
        platform::advanceManualClock(17);
        frameDelta = 1.0f;
        mainGame->_updateMask();
        mainGame->_updateState();
        mainGame->_updateFade();
        mainGame->_updateErasedCards();
        updateParticles();
        mainGame->_updateWyniki();
        mainGame->_updateBows();
        mainGame->_updatePass();
        updateCaptions();
    }
    // Frames until the state is s (or most frames); true when it came.
    bool runUntilState(const std::string& s, int most = 2000) {
        for (int i = 0; i < most && mainGame->state != s; ++i) frame();
        return mainGame->state == s;
    }
};

TEST_F(GameScreenTest, PointsTravelAsTwoBowsAndEachArrivalMakesAtMostOneGoal) {
    startMatch(1000);
    mecz->punkty = 990;
    mainGame->addScore(75, lay(1, 200.0f, 200.0f), lay(14, 600.0f, 200.0f));
    ASSERT_EQ(mainGame->bowsList.size(), 2u);
    for (const auto& bow : mainGame->bowsList.items()) EXPECT_EQ(bow->score, 37);  // the odd point is lost
    EXPECT_EQ(mecz->punkty, 990);  // nothing counts before the bows arrive

    landBows();
    // 990 + 37 = 1027: a goal, 27 left; the second bow makes 64, no goal.
    EXPECT_EQ(mecz->wynik1, 1);
    EXPECT_EQ(level->wynik1, 1);
    EXPECT_EQ(mecz->punkty, 64);
    EXPECT_EQ(mecz->allScore, 74);
    EXPECT_EQ(level->score, 74);
    EXPECT_EQ(mainGame->dWP, 1.0f);  // the goal brings the scoreboard in
}

TEST_F(GameScreenTest, TakenPointsNeverLeaveTheGoalCounterNegative) {
    startMatch(1000);
    mecz->punkty = 30;
    mecz->allScore = 30;
    level->score = 30;
    mainGame->removeScore(100);
    EXPECT_EQ(mecz->punkty, 0);
    EXPECT_EQ(mecz->allScore, -70);
    EXPECT_EQ(level->score, -70);
    EXPECT_EQ(particleList.size(), 55u);  // the sparks falling from the counter

    // A restarted layout takes its points back from the match; the goal
    // counter may then go below zero.
    level->score = 200;
    mainGame->clearLastLevel();
    EXPECT_EQ(mecz->punkty, -200);
    EXPECT_EQ(level->score, 0);
}

TEST_F(GameScreenTest, PassMeterKicksOnceThenTheBallMovesToTheNewValue) {
    mainGame->seqCombo = 4;
    mainGame->giveSequencePass();
    EXPECT_NEAR(mainGame->dPass, 0.3f, 1e-6);
    EXPECT_EQ(mainGame->dKickFrame, 8.0f);
    EXPECT_EQ(mainGame->bowsList.size(), 1u);  // the pass bow toward the kicker
    EXPECT_EQ(mainGame->getBestPassTxt(), "1.3");

    int kickFrames = 0;
    while (mainGame->dKickFrame != 0.0f && kickFrames < 100) {
        EXPECT_EQ(mainGame->pass, 0.0f) << "the ball waits for the kick";
        mainGame->_updatePass();
        ++kickFrames;
    }
    EXPECT_EQ(kickFrames, 27);  // 0.3 a frame up to the last picture
    EXPECT_EQ(mainGame->kickFrame, 0.0f);
    EXPECT_NEAR(mainGame->pass, 0.05f, 1e-6);  // the ball sets off as the kick ends
    int ballFrames = 1;
    while (mainGame->pass != mainGame->dPass && ballFrames < 100) {
        mainGame->_updatePass();
        ++ballFrames;
    }
    EXPECT_EQ(ballFrames, 6);
    EXPECT_EQ(mainGame->getPassTxt(), "1.3");

    // However long the run, the multiplier stops at 3.0.
    mainGame->seqCombo = 40;
    mainGame->giveSequencePass();
    EXPECT_EQ(mainGame->dPass, 2.0f);
    mainGame->removePass(5.0f);
    EXPECT_NEAR(mainGame->dPass, 1.7f, 1e-6);  // always 0.3
}

TEST_F(GameScreenTest, LayoutRunsFromSpinInToTheFadeOut) {
    auto [a, b] = pairAt(9, 300.0f);
    profile->levelId = 2;  // not the match's first layout: no match-start screen
    mainGame->prepare(0);
    EXPECT_EQ(mainGame->state, "BEGIN");
    EXPECT_EQ(mainGame->fade, 1.0f);
    EXPECT_EQ(level->cardsCounter, 2);  // counted for the clock
    EXPECT_EQ(a->state, "MOVE-SHOW");

    std::vector<std::string> seen;
    for (int i = 0; i < 500 && mainGame->state != "GAME"; ++i) {
        frame();
        if (seen.empty() || seen.back() != mainGame->state) seen.push_back(mainGame->state);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BEGIN", "CHECK-MATCH", "GAME"}));
    EXPECT_EQ(a->side, 1);

    mainGame->clickCard(a);
    mainGame->clickCard(b);
    frame();
    EXPECT_EQ(mainGame->state, "WIN");
    EXPECT_EQ(mainGame->allreadyWin, 1);
    EXPECT_EQ(mainGame->dMaskA, 0.0f);
    ASSERT_TRUE(runUntilState("END", 3000)) << mainGame->state;
    EXPECT_EQ(summary.shown, 1);
    EXPECT_TRUE(captionList.empty());
    EXPECT_EQ(mainGame->wynik, "GET-NEXT-LEVEL");
    EXPECT_EQ(mainGame->dFade, 1.0f);
    EXPECT_EQ(level->score, 574);  // the pair (75, less its odd point) and the cleared table
}

TEST_F(GameScreenTest, LeavingAndRestartingEndTheLoopAtOnce) {
    for (const auto& [state, result] : {std::pair{"MAIN-MENU", "MAIN-MENU"}, {"Restart", "RESTART-LEVEL"}}) {
        mainGame->toExit = 0;
        mainGame->setState(state);
        mainGame->_updateState();
        EXPECT_EQ(mainGame->toExit, 1);
        EXPECT_EQ(mainGame->wynik, result);
    }
    profile->CRetry = 0;
    mainGame->setState("GAME");
    mainGame->retry();
    EXPECT_EQ(mainGame->state, "GAME");  // no retry left
}

TEST_F(GameScreenTest, EndOfALayoutByCardsLeft) {
    struct Case {
        int cardsLeft;
        int counted;  // cards at the layout's start
        int points;   // the clearing bonus
        size_t captions;
    };
    const std::vector<Case> cases = {{0, 4, 500, 3}, {0, 0, 0, 3}, {2, 4, 0, 1}, {5, 9, 0, 1}, {8, 9, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cardsLeft) + " cards left");
        startMatch(1000);
        level->cards.clear();
        for (int i = 0; i < k.cardsLeft; ++i) lay(cardIdOf(2 + i, 1), 100.0f + 100.0f * static_cast<float>(i), 300.0f);
        level->cardsCounter = k.counted;
        level->score = 0;
        captionList.clear();
        mainGame->allreadyWin = 0;
        mainGame->WIN();
        EXPECT_EQ(level->score, k.points);
        EXPECT_EQ(captionList.size(), k.captions);
        EXPECT_EQ(mainGame->state, "WIN");
        for (const CardRef& c : level->cards) EXPECT_EQ(c->state, "FLY-OUT");
        mainGame->WIN();  // once per layout
        EXPECT_EQ(level->score, k.points);
    }

    // The level editor's test ends the screen at once.
    mainGame->allreadyWin = 0;
    mainGame->testing = 1;
    mainGame->toExit = 0;
    mainGame->setState("GAME");
    testing::internal::CaptureStderr();
    mainGame->WIN();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("KONIEC LEVELU"), std::string::npos);
    mainGame->testing = 0;
    EXPECT_EQ(mainGame->toExit, 1);
    EXPECT_EQ(mainGame->state, "GAME");
}

TEST_F(GameScreenTest, MatchClockRunsWithTheClearedShareOfTheLayout) {
    auto trialProfile = std::make_shared<TTrialProfile>();
    profileManager->profile = trialProfile;
    struct Case {
        int match, layout;
        bool knockOut;
        int left;  // of 8 cards
        std::string clock;
    };
    const std::vector<Case> cases = {
        {1, 3, false, 4, "37:30"}, {4, 2, true, 6, "12:30"}, {2, 7, false, 4, ""},
        {1, 1, false, 8, "00:00"}, {5, 9, true, 0, "90:00"}, {5, 10, true, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("match " + std::to_string(k.match) + " layout " + std::to_string(k.layout));
        trialProfile->meczID = k.match;
        trialProfile->levelId = k.layout;
        trialProfile->knockOut = k.knockOut;
        level->cards.clear();
        for (int i = 0; i < k.left; ++i) lay(cardIdOf(2 + i, 1), 100.0f + 100.0f * static_cast<float>(i), 300.0f);
        level->cardsCounter = 8;
        EXPECT_EQ(mainGame->getLevelTime(), k.clock);
    }

    // A layout without cards to count stands at its end; more cards than at
    // the start (cards added by an event) keep the clock at its start.
    level->cards.clear();
    level->cardsCounter = 0;
    EXPECT_EQ(mainGame->progressCount(), 1.0f);
    for (int i = 0; i < 3; ++i) lay(cardIdOf(2 + i, 1), 100.0f + 100.0f * static_cast<float>(i), 300.0f);
    level->cardsCounter = 2;
    EXPECT_EQ(mainGame->progressCount(), 0.0f);
}

TEST_F(GameScreenTest, BonusTrailRaisesItsCounterOnceWhenItsLastStarEnds) {
    struct Case {
        int code;
        int TProfile::*counter;
    };
    const std::vector<Case> cases = {{bonus::kShuffle, &TProfile::CReshuffle},
                                     {bonus::kRetry, &TProfile::CRetry},
                                     {bonus::kUndo, &TProfile::CUndo},
                                     {bonus::kRestore, &TProfile::CRestore}};
    for (const Case& k : cases) {
        SCOPED_TRACE("bonus " + std::to_string(k.code));
        const int before = profile.get()->*k.counter;
        CardRef c = lay(cardIdOf(5, 1), 500.0f, 300.0f);
        c->bonusC = k.code;
        mainGame->checkIfBonus(c);
        EXPECT_EQ(c->bonusC, bonus::kNone);
        EXPECT_EQ(particleList.size(), 101u);
        EXPECT_EQ(profile.get()->*k.counter, before);  // not before the stars arrive
        for (int i = 0; i < 200 && !particleList.empty(); ++i) {
            platform::advanceManualClock(17);
            updateParticles();
        }
        EXPECT_TRUE(particleList.empty());
        EXPECT_EQ(profile.get()->*k.counter, before + 1);
    }
}

TEST_F(GameScreenTest, EventsSendOffOnlyCardsThatMayLeaveAndAlwaysStop) {
    CardRef wild = lay(cardIdOf(3, 1), 100.0f, 100.0f);
    wild->wild = 1;
    CardRef withBonus = lay(cardIdOf(4, 1), 300.0f, 100.0f);
    withBonus->bonusC = bonus::kUndo;
    CardRef dealt = lay(cardIdOf(5, 1), 500.0f, 100.0f);
    dealt->helpDeck = 1;
    mainGame->eraseCards(3);  // nothing may leave: it must still come back
    for (const CardRef& c : level->cards) EXPECT_NE(c->state.rfind("ERASE", 0), 0u) << c->cardId();

    CardRef plain = lay(cardIdOf(6, 1), 700.0f, 100.0f);
    mainGame->eraseCards(2);  // the one card that may leave is drawn twice
    EXPECT_EQ(plain->state.rfind("ERASE", 0), 0u);
    EXPECT_TRUE(wild->state.empty());

    // The top of the deck leaves face down, the top card first.
    level->deck = {findCardData(7), findCardData(8), findCardData(9)};
    const size_t table = level->cards.size();
    mainGame->eraseDeckCards(2);
    EXPECT_EQ(level->deck.size(), 1u);
    ASSERT_EQ(level->cards.size(), table + 2);
    EXPECT_LT(level->cards.back()->time, level->cards[table]->time);
}

TEST_F(GameScreenTest, CardsAddedByAnEventJoinTheDeck) {
    level->deck.clear();
    mainGame->addDeckCards(3);
    ASSERT_EQ(mainGame->additionalCards.size(), 3u);
    // They set off 250 ms apart.
    for (int i = 0; i < 600 && !mainGame->additionalCards.empty(); ++i) {
        platform::advanceManualClock(17);
        const CardList flying = mainGame->additionalCards;
        for (const CardRef& c : flying) c->update_off();
    }
    EXPECT_TRUE(mainGame->additionalCards.empty());
    EXPECT_EQ(level->deck.size(), 3u);
}

TEST_F(GameScreenTest, LeavingForTheMenuLandsEveryMoveEvenOneStillWaiting) {
    CardRef flying = lay(cardIdOf(7, 1), 300.0f, 300.0f);
    CardRef waiting = lay(cardIdOf(8, 1), 500.0f, 300.0f);
    CardRef staying = lay(cardIdOf(9, 1), 700.0f, 300.0f);
    const TDim away = newDimAt(500.0f, -200.0f);
    flying->eraseDefinitly2(&away, 0);
    waiting->eraseDefinitly2(&away, 60000);
    mainGame->finalizeLevel();
    EXPECT_FALSE(containsCard(level->cards, flying.get()));
    EXPECT_FALSE(containsCard(level->cards, waiting.get()));
    EXPECT_TRUE(containsCard(level->cards, staying.get()));
}

TEST_F(GameScreenTest, PuttingALayoutAwayEndsAShuffleAnUndoAndCreditsWhatIsOnItsWay) {
    startMatch(100000);
    for (int i = 0; i < 6; ++i) {
        const float x = 150.0f + 120.0f * static_cast<float>(i);
        level->allCards.push_back(newDim(x, 250.0f, 0.0f, static_cast<float>(i + 1)));
        lay(cardIdOf(2 + i, 1), x, 250.0f)->numer = i + 1;
    }
    level->deck = {findCardData(cardIdOf(9, 4)), findCardData(cardIdOf(10, 4))};
    CardRef a = lay(cardIdOf(12, 1), 300.0f, 500.0f);
    CardRef b = lay(cardIdOf(12, 2), 500.0f, 500.0f);
    level->allCards.push_back(newDim(300.0f, 500.0f, 0.0f, 7.0f));
    level->allCards.push_back(newDim(500.0f, 500.0f, 0.0f, 8.0f));
    profile->CReshuffle = 1;
    profile->CUndo = 1;

    // Left in the middle of a shuffle, with its cards off the picture.
    mainGame->shuffle();
    for (int i = 0; i < 40; ++i) {
        platform::advanceManualClock(17);
        level->updateCards_off();
        mainGame->_updateCardsShuffle();
    }
    ASSERT_TRUE(mainGame->shuffleUnderWay());
    mainGame->finalizeLevel();
    EXPECT_TRUE(mainGame->tableAtRest());
    EXPECT_EQ(level->deck.size(), 2u);
    ASSERT_EQ(level->cards.size(), 8u);
    for (const CardRef& c : level->cards) {
        EXPECT_EQ(c->helpDeck, 0);
        EXPECT_GT(c->dim.x, 100.0f);  // at a slot of the layout, on the picture
        EXPECT_GT(c->dim.y, 200.0f);
    }

    // Left while an undone pair flies back and its points fly to the counter.
    CardRef first, second;
    for (const CardRef& c : level->cards) {
        if (c->cd == a->cd) first = c;
        if (c->cd == b->cd) second = c;
    }
    first->side = second->side = 1;
    mainGame->clickCard(first);
    mainGame->clickCard(second);
    ASSERT_EQ(mainGame->bowsList.size(), 2u);
    mainGame->finalizeLevel();
    EXPECT_TRUE(mainGame->bowsList.empty());
    EXPECT_EQ(mecz->allScore, 50);
    mainGame->cofnij();
    ASSERT_FALSE(mainGame->backCards.empty());
    mainGame->finalizeLevel();
    EXPECT_TRUE(mainGame->backCards.empty());
    EXPECT_TRUE(containsCard(level->cards, first.get()));
    EXPECT_TRUE(containsCard(level->cards, second.get()));
    EXPECT_TRUE(mainGame->tableAtRest());
}

TEST_F(GameScreenTest, ALayoutPutAwayAtItsEndResumesStraightToItsEndWithoutAQuestion) {
    // Put away (as a closing window does) at three moments of a layout's end,
    // written and read back as a new start reads it, then resumed through
    // the screen's own frames: the cards come in, and the end follows at
    // once. Before, the frame the resumed layout turned to "GAME" ran the
    // stuck test first and asked what to do over an empty table.
    struct Case {
        const char* what;
        bool stuck;   // three single cards, ended by the question's "end"
        bool ended;   // WIN had run before the layout was put away
        int decided;  // as saved
        int bonus;    // the clearing bonus the resumed end adds
    };
    const Case cases[] = {
        {"ended with cards left, put away over its summary", true, true, 1, 0},
        {"cleared, put away over its end captions", false, true, 1, 0},
        {"cleared, put away before its end came", false, false, 0, 500},
    };
    TDecision* realDecision = decision;
    CountingDecision question;
    decision = &question;
    frameTimer->SetFPS(60.0f);  // the screen's own frames: one 60 Hz frame a tick
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startMatch(100000);
        level = std::make_shared<TLevel>();
        level->deckX = 170;
        level->deckY = 570;
        level->countSpots();
        resetGame();
        if (c.stuck) {
            for (int rank : {3, 7, 11}) lay(cardIdOf(rank, 1), 200.0f + 40.0f * static_cast<float>(rank), 300.0f);
        } else {
            CardRef a = lay(cardIdOf(12, 1), 300.0f, 300.0f);
            CardRef b = lay(cardIdOf(12, 2), 500.0f, 300.0f);
            mainGame->clickCard(a);
            mainGame->clickCard(b);
        }
        level->cardsCounter = c.stuck ? 3 : 2;
        if (c.ended) mainGame->WIN();
        mainGame->finalizeLevel();
        const int points = mecz->allScore;

        auto f = newRCMFile();
        level->writeTo(*f, true);
        level = loadLevelText(f->saveText(), "resumed");
        ASSERT_EQ(level->decided, c.decided);
        resetGame();
        profile->levelId = 2;  // no match-start screen
        summary.shown = 0;
        question.asked = 0;
        mainGame->prepare(0);
        for (int i = 0; i < 3000 && mainGame->state != "END"; ++i) {
            platform::advanceManualClock(17);
            mainGame->update();
        }
        EXPECT_EQ(question.asked, 0);
        EXPECT_EQ(mainGame->state, "END");
        EXPECT_EQ(summary.shown, 1);
        EXPECT_EQ(mainGame->wynik, "GET-NEXT-LEVEL");
        landBows();
        EXPECT_EQ(mecz->allScore, points + c.bonus);
    }
    decision = realDecision;
}

TEST_F(GameScreenTest, ScoreboardStaysSevenSecondsThenSlidesOut) {
    mainGame->showWyniki();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(mainGame->wP, 1.0f);
    platform::advanceManualClock(7000);
    frame();
    EXPECT_EQ(mainGame->dWP, 0.0f);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(mainGame->wP, 0.0f);
}

}  // namespace

namespace {

class CountingManager : public TProfileManager {
public:
    int saves = 0;
    void saveInBackground() override { ++saves; }
};

// Counts the game's saves in place of the real manager while it lives.
class CountedSaves {
public:
    CountedSaves() : real(profileManager) {
        counting.profile = real->profile;
        profileManager = &counting;
    }
    ~CountedSaves() { profileManager = real; }
    CountedSaves(const CountedSaves&) = delete;
    CountedSaves& operator=(const CountedSaves&) = delete;
    CountingManager counting;

private:
    TProfileManager* real;
};

TEST_F(GameScreenTest, AMoveIsSavedOnceWhenEverythingItSentHasLanded) {
    auto [a, b] = pairAt(9, 200.0f);
    pairAt(5, 450.0f);
    profile->levelId = 2;
    mainGame->prepare(0);
    ASSERT_TRUE(runUntilState("GAME"));
    CountedSaves saves;
    CountingManager& counting = saves.counting;

    mainGame->_autosaveWhenSettled();
    EXPECT_EQ(counting.saves, 0);  // nothing done yet
    mainGame->clickCard(a);
    mainGame->clickCard(b);
    int framesToSave = 0;
    for (int i = 0; i < 600 && counting.saves == 0; ++i, ++framesToSave) {
        frame();
        mainGame->_autosaveWhenSettled();
    }
    EXPECT_EQ(counting.saves, 1);
    EXPECT_GT(framesToSave, 10);  // not while the pair and its points were on their way
    EXPECT_TRUE(mainGame->bowsList.empty());
    for (int i = 0; i < 60; ++i) {
        frame();
        mainGame->_autosaveWhenSettled();
    }
    EXPECT_EQ(counting.saves, 1);
}

// The cards of earlier pairs fall off the pile and lie out of sight; they
// must not hold back the saves of the moves that follow.
TEST_F(GameScreenTest, EveryMoveOfALongRunOfPairsIsSaved) {
    std::vector<std::pair<CardRef, CardRef>> pairs;
    // Ranks far apart: every pair breaks the run and sends the pile off.
    const int ranks[] = {2, 9, 4, 11, 6, 13, 3, 10};
    for (int i = 0; i < 8; ++i) {
        const float x = 80.0f + 110.0f * static_cast<float>(i);
        pairs.emplace_back(lay(cardIdOf(ranks[i], 2), x, 200.0f), lay(cardIdOf(ranks[i], 3), x, 450.0f));
    }
    lay(cardIdOf(14, 1), 900.0f, 320.0f);  // a card without a partner: the table is never cleared
    profile->levelId = 2;
    mainGame->prepare(0);
    ASSERT_TRUE(runUntilState("GAME"));
    CountedSaves saves;
    CountingManager& counting = saves.counting;
    for (size_t n = 0; n < pairs.size(); ++n) {
        mainGame->clickCard(pairs[n].first);
        mainGame->clickCard(pairs[n].second);
        for (int i = 0; i < 900 && counting.saves == static_cast<int>(n); ++i) {
            frame();
            mainGame->_autosaveWhenSettled();
        }
        EXPECT_EQ(counting.saves, static_cast<int>(n) + 1) << "pair " << n + 1 << " was not saved";
    }
}

// The box of a card of `scale` at (x, y), upright.
TDim cardBox(float x, float y, float scale) {
    return newDim(x - 36.0f * scale, y - 50.0f * scale, 72.0f * scale, 100.0f * scale);
}

bool insidePicture(const TDim& b) { return b.x1 >= 0.0f && b.y1 >= 0.0f && b.x2 <= 1024.0f && b.y2 <= 768.0f; }

bool overlaps(const TDim& a, const TDim& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

TEST_F(GameScreenTest, TheHandAndThePairRowLieWholeInsideThePictureClearOfTheMenu) {
    cardtest::inGameFolder([] {
        mainGame->_setupGUI();
        mainGame->_setupTxt();
    });
    ASSERT_TRUE(mainGame->Gui);
    TGuiObject* menu = mainGame->Gui->find<TGuiObject>("MENU");
    ASSERT_TRUE(menu);
    const TDim menuBox = newDim(menu->dim.x1, menu->dim.y1, menu->dim.x2 - menu->dim.x1, menu->dim.y2 - menu->dim.y1);

    // Hands of one, a few and every rank, at rest and with a card pulled up.
    for (const size_t size : {1u, 5u, 13u}) {
        profile->specCards.clear();
        while (profile->specCards.size() < size) {
            mainGame->giveNewRandomSpecCard();
            for (const CardRef& c : profile->specCards)
                cardtest::runCard(*c, [](const TCard& card) { return cardtest::idle(card); });
        }
        const CardList hand = profile->specCards;
        float lastX = -1000.0f;
        for (const CardRef& c : hand) {
            for (int i = 0; i < 400 && c->scK != c->dscK; ++i) c->update_off();
            for (const float pulled : {0.0f, 0.2f}) {
                c->specOdl = pulled;
                const TDim at = profile->countSpecCardPos(*c);
                const TDim b = cardBox(at.x, at.y, 1.0f);
                EXPECT_TRUE(insidePicture(b)) << size << " cards: " << at.x << ", " << at.y;
                EXPECT_FALSE(overlaps(b, menuBox)) << size << " cards: " << at.x << ", " << at.y;
            }
            c->specOdl = 0.0f;
            // Each card's corner index shows beside the next card.
            EXPECT_GE(c->dim.x - lastX, 18.0f) << size << " cards";
            lastX = c->dim.x;
        }
    }

    // A pair lying on the pair row.
    auto [a, b] = pairAt(9, 300.0f);
    mainGame->clickCard(a);
    mainGame->clickCard(b);
    settle();
    ASSERT_EQ(mainGame->erasedCards.size(), 2u);
    for (const CardRef& c : mainGame->erasedCards) {
        EXPECT_EQ(c->state, "LIE");
        EXPECT_TRUE(insidePicture(cardBox(c->dim.x, c->dim.y, gamescreen::kPairRowScale)))
            << c->dim.x << ", " << c->dim.y;
    }

    // Every counter has a label, and it is asked for inside the picture.
    startMatch(1000);
    level->deck.push_back(findCardData(cardIdOf(5, 1)));
    const std::vector<TMainGame::CounterLabel> labels = mainGame->counterLabels();
    EXPECT_EQ(labels.size(), 7u);  // shuffles, retries, undos, pairs, restores, deck, goal meter
    for (const TMainGame::CounterLabel& l : labels) {
        EXPECT_FALSE(l.text.empty());
        EXPECT_TRUE(insidePicture(l.box)) << l.text;
    }
}

}  // namespace
