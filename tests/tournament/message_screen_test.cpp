// The message screens between matches: the chain of stages of a visit and
// how a request to leave turns it back from wherever it is, what each screen
// does on entry and where it leads, the match-end texts and score line, and
// the cup screen's arrow keys.
#include "tournament/message_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/delta_time.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "effects/confetti.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "sound/global_snd.h"
#include "support/screen_loop.h"
#include "tournament/faza_pucharowa.h"
#include "tournament/lose_game.h"
#include "tournament/match_end_info.h"
#include "tournament/mecz.h"
#include "tournament/pucharowa_lose.h"
#include "tournament/team.h"
#include "tournament/win_cup.h"

namespace {

// Counts the lost-match music instead of playing it.
class RecordingSnd : public TGlobalSnd {
public:
    // Calls to the lost-match music.
    int lost = 0;
    void loseLevel() override { ++lost; }
};

using screentest::tap;
using screentest::Watched;

// Each test gets the singletons and manual clock from the base fixture, a recording sound object
// in place of `globalSnd`, and a profile whose team is "ABC". The base `SetUp` runs first so that
// `profileManager` exists.
class MessageScreenTest : public screentest::ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        savedSnd = globalSnd;
        globalSnd = &snd;
        profile = std::make_shared<TProfile>();
        profile->team = side("ABC");
        profileManager->profile = profile;
    }
    void TearDown() override {
        // Restores the real sound object and profile before the base `TearDown` clears input and
        // the clock.
        globalSnd = savedSnd;
        profileManager->profile.reset();
        TKonfetti::reset();
        ScreenLoopTest::TearDown();
    }

    // A team that has only a short name, which is all the score line reads.
    static TeamRef side(const std::string& shortName) {
        auto t = std::make_shared<TTeam>();
        t->nameShort = shortName;
        return t;
    }
    // The player's current match; the player on side A or B.
    void match(int goalsA, int goalsB, bool playerOnA = true) {
        // The player's team takes side A or B, and "DEF" takes the other. For example, `match(1,
        // 3, false)` is "DEF 1:3 ABC", a win for the player.
        profile->mecz = std::make_shared<TMecz>();
        profile->mecz->sideA = playerOnA ? profile->team : side("DEF");
        profile->mecz->sideB = playerOnA ? side("DEF") : profile->team;
        profile->mecz->wynik1 = goalsA;
        profile->mecz->wynik2 = goalsB;
    }
    // One 60 Hz frame of a message screen's stages.
    static void frame(TMessageScreen& s) {
        // Fade, panel (`per`), text alpha and effect are advanced in this order, once per frame.
        s._updateFade();
        s._updatePer();
        s._updateAlpha();
        s._updateEfekt();
    }
    // Runs the loop of a screen; `onFrame(n)` is called as frame n (from 1)
    // is drawn.
    template <class Screen>
    std::string runLoop(Watched<Screen>& s, const std::function<void(int)>& onFrame) {
        // `mainLoop` returns the name of the next screen.
        s.onFrame = onFrame;
        return s.mainLoop();
    }

    RecordingSnd snd;
    TGlobalSnd* savedSnd = nullptr;
    std::shared_ptr<TProfile> profile;
};

TEST_F(MessageScreenTest, AVisitClearsTheBlackGrowsThePanelThenShowsTheTexts) {
    TFazaPucharowa s;
    s.prepare();
    int cleared = -1, grown = -1, shown = -1;
    // Stops at the frame on which the texts are full, or after 200 frames.
    for (int n = 1; n <= 200 && shown < 0; ++n) {
        frame(s);
        if (s.fade > 0.0f) {
            EXPECT_EQ(s.per, 0.0f) << n;
        }
        if (s.per < 1.0f) {
            EXPECT_EQ(s.alpha, 0.0f) << n;
        }
        if (cleared < 0 && s.fade == 0.0f) cleared = n;
        if (grown < 0 && s.per == 1.0f) grown = n;
        if (shown < 0 && s.alpha == 1.0f) shown = n;
    }
    // About 20 frames out of black, 50 frames of panel growth and 20 frames of text fade-in. The
    // stages never overlap.
    EXPECT_NEAR(cleared, 20, 1);
    EXPECT_NEAR(grown - cleared, 50, 1);
    EXPECT_NEAR(shown - grown, 20, 1);
}

TEST_F(MessageScreenTest, ARequestToLeaveTurnsTheVisitBackFromWhereItIs) {
    // Frame of the request: while still in black, with the panel half grown,
    // with the texts shown.
    for (int at : {5, 45, 120}) {
        SCOPED_TRACE("request at frame " + std::to_string(at));
        TLoseGame s;
        s.prepare();
        for (int n = 1; n < at; ++n) frame(s);
        s.goOut();
        // The frame of the request still moves the panel as it was going;
        // from then on it only shrinks, and the texts only fade.
        frame(s);
        // The values after the request's frame are the baseline. After that, no frame may raise
        // either value.
        float perBefore = s.per, alphaBefore = s.alpha;
        int n = 0;
        for (; n < 300 && !s.fadeOutComplete(); ++n) {
            frame(s);
            EXPECT_LE(s.per, perBefore) << "the panel never grows again";
            EXPECT_LE(s.alpha, alphaBefore) << "the texts never come back";
            perBefore = s.per;
            alphaBefore = s.alpha;
        }
        EXPECT_TRUE(s.fadeOutComplete());
        EXPECT_EQ(s.per, 0.0f);
        EXPECT_EQ(s.dPer, 0.0f);
        EXPECT_EQ(s.alpha, 0.0f);
    }
}

TEST_F(MessageScreenTest, EnterWhileComingOutOfBlackEndsTheVisitWithoutThePanel) {
    Watched<TPucharowaLose> s;
    float largest = 0.0f;
    int frames = 0;
    // Enter is tapped on the first frame and seen on the next one.
    const std::string next = runLoop(s, [&](int n) {
        if (n == 1) tap(platform::KEY_ENTER);
        largest = std::max(largest, s.per);
        frames = n;
    });
    EXPECT_EQ(next, "TABELE");
    // The panel never opened, and the screen returned to black in under 10 frames.
    EXPECT_EQ(largest, 0.0f);
    EXPECT_LT(frames, 10);
    EXPECT_EQ(s.fade, 1.0f);
}

TEST_F(MessageScreenTest, EachScreenDoesItsEntryAndLeadsOn) {
    // All four screens take the same lost match.
    match(0, 1);  // lost, but only the match-end screen reads the result
    TLoseGame lose;
    TFazaPucharowa knockOut;
    TPucharowaLose knockOutLost;
    TWinCup cup;
    struct Case {
        const char* what;
        TMessageScreen* screen;
        int loseMusic;
        bool dropsLayout;
        const char* next;
    };
    const Case cases[] = {
        {"out in the groups", &lose, 1, true, "TABELE"},
        {"knock-out phase", &knockOut, 0, false, "TABELE"},
        {"knock-out match lost", &knockOutLost, 1, true, "TABELE"},
        {"cup won: the tables show the finished tree", &cup, 0, true, "TABELE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snd.lost = 0;
        // A fresh layout for each case, so that whether `prepare` drops it is visible.
        profile->questLevel = std::make_shared<TLevel>();
        c.screen->prepare();
        EXPECT_EQ(snd.lost, c.loseMusic);
        EXPECT_EQ(profile->questLevel == nullptr, c.dropsLayout);
        EXPECT_EQ(c.screen->wynik, c.next);
    }
}

TEST_F(MessageScreenTest, TheMatchEndTellsTheResultAndTheScore) {
    TMatchEndInfo s;
    s.txtGratulacje = "won";
    s.txtInfo = "won body";
    s.txtUpss = "lost";
    s.txtInfo2 = "lost body";
    s.txtDraw = "draw";
    s.txtInfo3 = "draw body";
    struct Case {
        int goalsA, goalsB;
        bool playerOnA;
        const char *title, *body, *score;
        int loseMusic;
    };
    // The score line always puts side A first. When the player is on B, 1:3 is a win and 4:0 is a
    // loss, with the music playing only on a loss.
    const Case cases[] = {
        {2, 2, true, "draw", "draw body", "ABC 2:2 DEF", 0},
        {1, 3, true, "lost", "lost body", "ABC 1:3 DEF", 1},
        {1, 3, false, "won", "won body", "DEF 1:3 ABC", 0},
        {4, 0, false, "lost", "lost body", "DEF 4:0 ABC", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.score) + (c.playerOnA ? ", player on A" : ", player on B"));
        match(c.goalsA, c.goalsB, c.playerOnA);
        snd.lost = 0;
        profile->questLevel = std::make_shared<TLevel>();
        s.prepare();
        const auto [title, body] = s.textsFor(*profile->mecz);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(TMatchEndInfo::scoreLine(*profile->mecz), c.score);
        EXPECT_EQ(snd.lost, c.loseMusic);
        // The match-end screen keeps the layout.
        EXPECT_NE(profile->questLevel, nullptr);
        EXPECT_EQ(s.wynik, "TABELE");
    }
}

TEST_F(MessageScreenTest, HoldingRightOnTheCupScreenMovesTheCardsPictureAUnitAFrame) {
    Watched<TWinCup> s;
    testing::internal::CaptureStdout();
    // Right is held from frame 1 to frame 11, then released, and Escape leaves.
    runLoop(s, [&](int n) {
        if (n == 1) platform::inputKeyEvent(platform::KEY_RIGHT, true);
        if (n == 11) {
            platform::inputKeyEvent(platform::KEY_RIGHT, false);
            tap(platform::KEY_ESCAPE);
        }
    });
    const std::string out = testing::internal::GetCapturedStdout();
    // Ten frames of the held key give ten one-unit steps from 35. Each step is printed as it
    // happens, from 36 to 45, with `cy` unchanged at 205.
    EXPECT_EQ(s.cx, 45);
    EXPECT_EQ(s.cy, 205);
    std::string expected;
    for (int x = 36; x <= 45; ++x) expected += "C : " + std::to_string(x) + ", 205\n";
    EXPECT_EQ(out, expected);
}

}  // namespace
