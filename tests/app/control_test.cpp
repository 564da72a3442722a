#include "app/control.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "menus/more_games.h"
#include "profiles/profile_manager.h"
#include "tournament/match_end_info.h"
#include "tournament/mecz.h"

namespace {

// A profile that records what the dispatcher asked of it.
class RecordingProfile : public TProfile {
public:
    // One counter per profile hook the dispatcher may call; next is what setNextLevel hands back,
    // so a test decides where the quest goes after a layout.
    int started = 0, restarted = 0, nextAsked = 0;
    std::string next = "TABELE";
    void QUEST_startNew() override { ++started; }
    void QUEST_RestartLevel() override { ++restarted; }
    std::string setNextLevel() override {
        ++nextAsked;
        return next;
    }
};

// Counts showings and returns an empty id, so any id the dispatcher returns after it must come
// from elsewhere.
class CountingMatchEnd : public TMatchEndInfo {
public:
    int shown = 0;
    std::string mainLoop() override {
        ++shown;
        return "";
    }
};

class CountingMore : public TMoreGames {
public:
    // The screen id in force while the page ran, proving dispatch set it before calling mainLoop.
    std::string seenId;
    std::string mainLoop() override {
        seenId = currentScreenId;
        return "SOMETHING-ELSE";
    }
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStderr();  // missing start-up pictures are reported
        constructSingletons();
        // The captured text is thrown away so only failures of this test reach the log.
        testing::internal::GetCapturedStderr();
        profile = std::make_shared<RecordingProfile>();
        profileManager->profile = profile;
        // matchEnd and more die with the fixture, so the old pointers are saved here and restored
        // in TearDown; otherwise later code would call through dangling globals.
        savedEnd = matchEndInfo;
        matchEndInfo = &matchEnd;
        savedMore = moreGames;
        moreGames = &more;
    }
    void TearDown() override {
        profileManager->profile.reset();
        matchEndInfo = savedEnd;
        moreGames = savedMore;
    }
    std::shared_ptr<RecordingProfile> profile;
    CountingMatchEnd matchEnd;
    CountingMore more;
    TMatchEndInfo* savedEnd = nullptr;
    TMoreGames* savedMore = nullptr;
};

TEST_F(ControlTest, IdsAreComparedUpperCased) {
    // A lower-case id still matches: restarting calls QUEST_RestartLevel once and goes straight to
    // the game.
    EXPECT_EQ(Control::dispatch("restart-level"), "MAIN-GAME");
    EXPECT_EQ(profile->restarted, 1);
    // Starting a world cup calls QUEST_startNew, then asks setNextLevel once and returns its
    // answer.
    EXPECT_EQ(Control::dispatch("Start-New-World-Cup"), "TABELE");
    EXPECT_EQ(profile->started, 1);
    EXPECT_EQ(profile->nextAsked, 1);
}

TEST_F(ControlTest, UnknownIdGoesToTheMainMenu) { EXPECT_EQ(Control::dispatch("NOWHERE"), "MAIN-MENU"); }

TEST_F(ControlTest, MoreRunsItsPageAndReturnsToTheMainMenuWhateverItSays) {
    currentScreenId = "MORE";
    EXPECT_EQ(Control::dispatch("more"), "MAIN-MENU");
    // Whatever id the page returns, dispatch answers MAIN-MENU.
    EXPECT_EQ(more.seenId, "MAIN-MENU");
}

TEST_F(ControlTest, GetNextLevelShowsMatchEndOnlyAfterTheLastLayout) {
    profile->mecz = std::make_shared<TMecz>();
    profile->mecz->levels.resize(3);
    // Nonzero values so the resets below are visible.
    mainGame->pass = 2.0f;
    mainGame->dPass = 2.0f;
    mainGame->seqCombo = 4;

    // Layout 2 of 3 is not the last, so no summary is shown, yet the pass values and the combo are
    // still zeroed.
    profile->levelId = 2;
    EXPECT_EQ(Control::QUEST_getNextLevel(), "TABELE");
    EXPECT_EQ(matchEnd.shown, 0);
    EXPECT_EQ(mainGame->pass, 0.0f);
    EXPECT_EQ(mainGame->dPass, 0.0f);
    EXPECT_EQ(mainGame->seqCombo, 0);

    // levelId equal to the number of layouts (3) shows the summary once, and the return value is
    // still setNextLevel's.
    profile->levelId = 3;
    profile->next = "WIN-ALL";
    EXPECT_EQ(Control::QUEST_getNextLevel(), "WIN-ALL");
    EXPECT_EQ(matchEnd.shown, 1);
}

TEST_F(ControlTest, ResumeHandsTheSavedLayoutToTheGame) {
    auto level = std::make_shared<TLevel>();
    profile->questLevel = level;
    // Clearing the game's level first proves that RESUME_Quest is what set it.
    mainGame->setLevel(nullptr, nullptr);
    EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
    EXPECT_EQ(mainGame->level, level);
    EXPECT_EQ(gameType, "QUEST");
}

TEST_F(ControlTest, ALayoutKeptAfterItsEndResumesToWhatComesAfterIt) {
    // Saved while its summary was shown: its table is gone, its result stands.
    auto ended = std::make_shared<TLevel>();
    // A decided layout is not handed to the game or restarted: resuming skips straight to choosing
    // the next one.
    ended->decided = 1;
    profile->questLevel = ended;
    mainGame->setLevel(nullptr, nullptr);
    const auto before = mainGame->level;
    EXPECT_EQ(Control::RESUME_Quest(), "GET-NEXT-LEVEL");
    EXPECT_EQ(mainGame->level, before);  // the ended table is not played again
    EXPECT_EQ(profile->restarted, 0);
}

TEST_F(ControlTest, RestartWritesGameTypeDiagnostic) {
    testing::internal::CaptureStdout();
    Control::RESTART_Level();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GAME_TYPE : QUEST\n");
}

TEST_F(ControlTest, IsPlayerPlayingLevelOnlyInTheGame) {
    // The id check ignores case, so "main-game" counts as playing.
    currentScreenId = "main-game";
    EXPECT_EQ(Control::isPlayerPlayingLevel(), 1);
    currentScreenId = "TABELE";
    EXPECT_EQ(Control::isPlayerPlayingLevel(), 0);
}

}  // namespace
