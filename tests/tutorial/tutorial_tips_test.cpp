// The tutorial tips: when a tip starts, how its actions run one after another,
// when it closes, its arrows, the order of tips on one screen, the record of
// seen tips and the switch that freezes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "cardgame/cardgame_test_support.h"
#include "events/enemy_goal.h"
#include "events/event_panel.h"
#include "gui/mouse.h"
#include "support/scratch_folder.h"
#include "tutorial/tutorial_obj.h"

namespace {

using cardtest::CardGameTest;

// A tip of the test file: id, screen, conditions, actions, erase conditions.
struct TipSpec {
    std::string id, screen;
    std::vector<std::string> conds, actions, erase;
};

class TutorialTest : public CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        profile->meczID = 1;
        profile->levelId = 1;
        profile->tutorialOn = 1;
        mouse->clear();
    }
    void TearDown() override {
        tutorialObj->actTip = nullptr;
        useTips({});
        mouse->clear();
        CardGameTest::TearDown();
    }

    // Writes the tips (texts on lines 1 and 2) and reads them.
    void useTips(const std::vector<TipSpec>& tips) {
        folder.write("tips.txt", "Title\nSome words to read\n");
        std::string f = "tutorial {\n txtFile = \"" + folder.file("tips.txt") + "\"\n i = " +
                        std::to_string(tips.size()) + "\n";
        int n = 0;
        for (const TipSpec& t : tips) {
            f += " tut" + std::to_string(++n) + " {\n  id = \"" + t.id + "\"\n  title = 1\n  txt = 2\n  screen = \"" +
                 t.screen + "\"\n  pos = \"POSITION 500 300\"\n";
            auto list = [&](const char* count, const char* key, const std::vector<std::string>& lines) {
                f += std::string("  ") + count + " = " + std::to_string(lines.size()) + "\n";
                for (size_t j = 0; j < lines.size(); ++j)
                    f += std::string("  ") + key + std::to_string(j + 1) + " = \"" + lines[j] + "\"\n";
            };
            list("conds", "condition", t.conds);
            list("actions", "action", t.actions);
            list("eraseConds", "eraseCondition", t.erase);
            f += " }\n";
        }
        f += "}\n";
        folder.write("tips.dat", f);
        tutorialObj->readTips(folder.file("tips.dat"));
    }
    // One frame of the game screen's tips, the clock a 60 Hz frame on.
    void frame(bool click = false) {
        platform::advanceManualClock(17);
        mouse->leftPressed = click ? 1 : 0;
        updateTutorial(mainGame);
        mouse->leftPressed = 0;
    }
    std::string active() const { return tutorialObj->actTip ? tutorialObj->actTip->id : ""; }

    ScratchFolder folder;
};

TEST_F(TutorialTest, TheFirstTipStartsInTheFirstFrameOfTheFirstLayoutAndNeverAgain) {
    useTips({{"first-pair", "MAIN-GAME", {"MATCHID 1", "LEVELID 1"}, {"SHOW-ME"}, {"MOUSE LEFT"}}});
    ASSERT_EQ(tutorialObj->pending().size(), 1u);
    profile->lekcjeTutoriala.clear();
    frame();
    EXPECT_EQ(active(), "FIRST-PAIR");
    EXPECT_EQ(profile->lekcjeTutoriala, std::vector<std::string>{"FIRST-PAIR"});
    EXPECT_EQ(tutorialObj->bylTutorial("first-pair"), 1);

    // The profile read again: its record takes the tip out of the pending ones.
    tutorialObj->resetTips();
    for (const std::string& id : profile->lekcjeTutoriala) tutorialObj->takeSeenTip(id);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(active(), "");

    // Another screen, or another layout, does not start it either.
    tutorialObj->resetTips();
    profile->levelId = 2;
    frame();
    EXPECT_EQ(active(), "");
}

TEST_F(TutorialTest, AWaitingTipFadesInIgnoresEarlyClicksAndClosesOnTheFirstClickAfter) {
    useTips({{"wait", "MAIN-GAME", {}, {"SHOW-ME", "WAIT 2000"}, {"MOUSE LEFT"}}});
    frame();  // starts
    ASSERT_EQ(active(), "WAIT");
    frame();  // takes SHOW-ME
    frame();  // runs it: the panel fades in from here
    const TipRef tip = tutorialObj->actTip;
    int frames = 0;
    while (tip->a < 1.0f && frames < 100) {
        frame(true);  // clicks while it fades in count for nothing
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(active(), "WAIT");
    // The two seconds from the wait's start (as the fade began): clicks are
    // ignored until the clock passes them.
    for (int i = 0; i < 85; ++i) frame(true);
    EXPECT_EQ(tip->erase, 0);
    for (int i = 0; i < 30; ++i) frame();
    frame(true);
    EXPECT_EQ(tip->erase, 1);
    for (int i = 0; i < 30 && !active().empty(); ++i) frame();
    EXPECT_EQ(active(), "");
}

TEST_F(TutorialTest, ATipWithoutEraseConditionsClosesBeforeItShows) {
    useTips({{"quick", "MAIN-GAME", {}, {"SHOW-ME", "WAIT 2000"}, {}}});
    frame();
    const TipRef tip = tutorialObj->actTip;
    ASSERT_TRUE(tip);
    frame();
    EXPECT_EQ(tip->erase, 1);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(tip->a, 0.0f);
    EXPECT_EQ(active(), "");
}

TEST_F(TutorialTest, ArrowsPointAtTheKeyOnlyWhenOneLiesThereAndAtAPlaceAsWritten) {
    useTips({{"arrows", "MAIN-GAME", {}, {"ARROW KLUCZ", "ARROW 100 200 90", "ARROW 10", "HOLD"}, {"MOUSE"}}});
    for (int i = 0; i < 10; ++i) frame();
    const TipRef tip = tutorialObj->actTip;
    ASSERT_TRUE(tip);
    // No key on the table: no arrow for it; missing numbers read as 0.
    ASSERT_EQ(tip->arrows.size(), 2u);
    EXPECT_EQ(tip->arrows[0].x, 100.0f);
    EXPECT_EQ(tip->arrows[0].y, 200.0f);
    EXPECT_EQ(tip->arrows[0].rot, 90.0f);
    EXPECT_EQ(tip->arrows[1].x, 10.0f);
    EXPECT_EQ(tip->arrows[1].y, 0.0f);

    CardRef key = lay(cardid::kKey, 300.0f, 400.0f);
    tip->createArrow({"ARROW", "KLUCZ"});
    ASSERT_EQ(tip->arrows.size(), 3u);
    EXPECT_EQ(tip->arrows[2].x, 300.0f);
    EXPECT_EQ(tip->arrows[2].y, 360.0f);
    EXPECT_EQ(tip->arrows[2].rot, 180.0f);
    EXPECT_TRUE(tip->actionIs("HOLD"));  // an unknown action never completes
}

TEST_F(TutorialTest, TipsOfOneScreenComeInFileOrderEachAfterTheLastHasGone) {
    useTips({{"one", "MAIN-GAME", {}, {}, {}},
             {"elsewhere", "TABELE", {}, {}, {}},
             {"two", "MAIN-GAME", {"TIP-EXECUTED one"}, {}, {}},
             {"self", "MAIN-GAME", {"TIP-EXECUTED self"}, {}, {}},
             {"later", "MAIN-GAME", {"MATCHES 1", "MATCH", "NONSENSE"}, {}, {}}});
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        frame();
        if (!active().empty() && (seen.empty() || seen.back() != active())) seen.push_back(active());
    }
    // "self" waits for itself for ever; an unknown condition never holds.
    EXPECT_EQ(seen, (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_EQ(tutorialObj->bylTutorial("self"), 0);
    EXPECT_EQ(tutorialObj->bylTutorial("no-such-tip"), 1);
    tutorialObj->startTutorial(std::string("self"));
    EXPECT_EQ(active(), "SELF");
    EXPECT_EQ(tutorialObj->bylTutorial("self"), 1);
}

TEST_F(TutorialTest, TipsSwitchedOffStartNothingAndFreezeTheTipShowing) {
    useTips({{"frozen", "MAIN-GAME", {}, {"SHOW-ME"}, {"MOUSE"}}});
    profile->tutorialOn = 0;
    frame();
    EXPECT_EQ(active(), "");
    profile->tutorialOn = 1;
    frame();
    frame();
    frame();
    const TipRef tip = tutorialObj->actTip;
    ASSERT_TRUE(tip);
    const float shown = tip->a;
    profile->tutorialOn = 0;
    for (int i = 0; i < 10; ++i) frame(true);
    EXPECT_EQ(tip->a, shown);
    EXPECT_EQ(tip->erase, 0);
    EXPECT_EQ(active(), "FROZEN");
}

}  // namespace

TEST_F(TutorialTest, TheShippedPanelTipsStartOnThePanelsAsTheyRest) {
    // The event panel and the attack darken the table to 0.7 behind them; a
    // tip waiting for another fade would never show there.
    cardtest::inGameFolder([] { tutorialObj->readTips("data/tutorial.dat"); });
    struct Case {
        TLotteryPanel* panel;
        const char* tip;
    } cases[] = {{eventPanel, "AN-EVENT-CARD"}, {enemyGoal, "THE-OPPONENT-ATTACKS"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.panel);
        c.panel->_prepareStart();
        c.panel->fade = c.panel->dFade;
        c.panel->state = "RANDOM";
        platform::advanceManualClock(17);
        updateTutorial(c.panel);
        EXPECT_EQ(active(), c.tip);
        tutorialObj->actTip = nullptr;
    }
}
