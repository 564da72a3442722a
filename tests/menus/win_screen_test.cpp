// The layout-won summary: the seven lines it makes from a match and a
// layout, when they appear, and how "OK" takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/texts.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "menus/menus_test_support.h"
#include "platform/system.h"

namespace {

using cardtest::cardIdOf;
using menutest::DialogTest;

class WinScreenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        setUpInGameFolder(summary);
    }
    // One frame of the summary's own work: a 60 Hz frame of clock.
    void frame() {
        platform::advanceManualClock(17);
        frameDelta = 1.0f;
        summary._updateAlpha();
        summary._updateScore();
        summary._updateFade();
        summary._updateEfect();
        summary._updateGui();
    }
    TWinScreen summary;
};

TEST_F(WinScreenTest, SevenLinesShowTheMatchTheLayoutAndItsFigures) {
    startMatch(1000);
    profile->mecz = mecz;
    profile->team->nameShort = "ARG";
    mecz->sideB->nameShort = "BRA";
    mecz->wynik1 = 2;
    mecz->wynik2 = 1;
    mecz->punkty = 340;
    mecz->allScore = 2280;
    level->wynik1 = 1;
    level->wynik2 = 0;
    mainGame->bestPass = 6;
    mainGame->bestMultiplier = 1.5f;

    summary.prepare();

    const TTxtFile texts = loadTxtFile(std::string(FIELDSTACK_GAME_DIR) + "/txt/level-summary.txt");
    auto line = [&](int n) { return txtLine(texts, n); };
    struct Row {
        std::string middleOrLabel, value, left, right;
    };
    const Row expected[] = {
        {"2:1", "", "ARG", "BRA"},                // the match score between the sides
        {"1:0", "", line(2), line(3)},            // this layout's goals
        {line(7), "2.5", "", ""},                 // best multiplier
        {line(5), "660" + line(10), "", ""},      // still needed for the next goal
        {line(6), "6", "", ""},                   // longest run
        {line(4), "340", "", ""},                 // points toward the next goal
        {line(8), "2280", "", ""},                // all points of the match
    };
    for (int i = 0; i < TWinScreen::kLines; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(summary.txtLine[i], expected[i].middleOrLabel);
        EXPECT_EQ(summary.txtV[i], expected[i].value);
        EXPECT_EQ(summary.txtLeft[i], expected[i].left);
        EXPECT_EQ(summary.txtRight[i], expected[i].right);
    }
    EXPECT_EQ(summary.aktN, -1.0f);
    const float tops[] = {240, 279, 323, 365, 407, 449, 491};
    for (int i = 0; i < TWinScreen::kLines; ++i) EXPECT_EQ(summary.yy[i], tops[i]);
}

TEST_F(WinScreenTest, TheTitleSaysHowTheLayoutEnded) {
    startMatch(1000);
    profile->mecz = mecz;
    const TTxtFile texts = loadTxtFile(std::string(FIELDSTACK_GAME_DIR) + "/txt/level-summary.txt");
    auto line = [&](int n) { return txtLine(texts, n); };
    // The cards a layout ended with are still counted in it (flown off the
    // table, or parked in the reserve); the rest of the deck dealt at the
    // end is not.
    struct Case {
        int table, reserve, dealt;
        std::string title;
    };
    const Case cases[] = {
        {0, 0, 0, line(1)},
        {0, 0, 4, line(1)},
        {1, 0, 2, line(11)},
        {0, 1, 0, line(11)},
        {5, 2, 0, line(12) + "7" + line(13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        level->cards.clear();
        level->listaRezerwowych.clear();
        for (int i = 0; i < c.table; ++i) lay(cardIdOf(2 + i, 1), -200.0f, -200.0f);
        for (int i = 0; i < c.dealt; ++i) lay(cardIdOf(2 + i, 2), -200.0f, -200.0f)->helpDeck = 1;
        for (int i = 0; i < c.reserve; ++i)
            level->listaRezerwowych.push_back(level->newCard(findCardData(cardIdOf(9 + i, 3))));
        summary.prepare();
        TText* title = summary.Gui->find<TText>("title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->_txt, c.title);
        EXPECT_EQ(title->_txt.find(kBeyondTextMarker), std::string::npos);
    }
}

TEST_F(WinScreenTest, LinesWaitHalfASecondAfterThePanelArrivesThenComeOneEveryHalfSecond) {
    startMatch(1000);
    profile->mecz = mecz;
    summary.prepare();

    int arrival = -1;
    std::vector<int> shownAt;  // clock of each line's first frame, from the arrival
    for (int i = 0; i < 600 && shownAt.size() < 7; ++i) {
        frame();
        const int now = platform::millisecs();
        if (arrival < 0 && summary.fade == 1.0f) arrival = now;
        if (arrival < 0) {
            EXPECT_EQ(summary.aktN, -1.0f);
            EXPECT_EQ(summary.showScore, 0);
        }
        if (summary.aktN >= static_cast<float>(shownAt.size())) shownAt.push_back(now - arrival);
    }
    ASSERT_GE(arrival, 0);
    ASSERT_EQ(shownAt.size(), 7u);
    // A line never comes sooner than 500 ms after the one before (or the
    // arrival), and no later than the first frame after that.
    int previous = 0;
    for (size_t k = 0; k < shownAt.size(); ++k) {
        EXPECT_GT(shownAt[k] - previous, 500) << "line " << k;
        EXPECT_LE(shownAt[k] - previous, 500 + 17) << "line " << k;
        previous = shownAt[k];
    }
    EXPECT_EQ(summary.alpha, 1.0f);
}

TEST_F(WinScreenTest, OkFadesTheTextsFirstThenThePanelSpinsOut) {
    startMatch(1000);
    profile->mecz = mecz;
    summary.prepare();
    for (int i = 0; i < 300; ++i) frame();
    ASSERT_EQ(summary.aktN, 6.0f);
    summary.goOut();
    int frames = 0;
    for (; frames < 200 && !(summary.fade == 0.0f && summary.dFade == 0.0f); ++frames) {
        frame();
        if (summary.alpha > 0.0f) {
            EXPECT_EQ(summary.fade, 1.0f) << "frame " << frames;
        }
    }
    EXPECT_EQ(summary.alpha, 0.0f);
    EXPECT_EQ(summary.fade, 0.0f);
    EXPECT_NEAR(frames, 40, 2);  // 20 frames of text fading, 20 of the panel leaving
}

}  // namespace
