// The country choice: picking a flag (and what the accept button and the
// name line do about it), the second page (only when the sides need one) and
// its fade, and Escape.
#include "tournament/wybor_kraju.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "tournament/tournament_test_support.h"

namespace {

class WyborKrajuTest : public tournamenttest::TournamentTest {
protected:
    void SetUp() override {
        setUpTournament(1, 1, 1, [](int) { return 100; });
        frameDelta = 1.0f;
        currentMouse = mouse;
        choice.Gui = std::make_unique<TGui>();
        for (const char* id : {"exit", "next"}) {
            auto button = std::make_shared<TGuiObject>();
            button->_id = id;
            choice.Gui->addItem(button);
        }
        choice.Gui->getItem("exit")->dim = newDim(600, 600, 100, 40);  // beside the grid
        choice.prepare();
    }
    void TearDown() override {
        mouse->x = mouse->y = 0;
        mouse->leftPressed = 0;
        TournamentTest::TearDown();
    }

    // The mouse over grid entry k of the page (or far from the grid).
    void pointAt(int k, int pressed) {
        const TDim c = k < 0 ? newDimAt(0, 0) : TWyborKraju::cellCentre(k);
        mouse->x = static_cast<int>(c.x);
        mouse->y = static_cast<int>(c.y);
        mouse->leftPressed = pressed;
        choice._updateTeams();
    }
    // One frame's click on a button.
    void click(const std::string& id) {
        choice.Gui->_clicked = id;
        choice._controlInput();
    }
    // A frame with a click on the accept button, as the player makes it.
    void clickAccept() {
        mouse->x = 620;
        mouse->y = 620;
        mouse->leftPressed = 1;
        choice._updateTeams();
        choice.Gui->update();
        choice._controlInput();
    }
    // Frames until a page change has faded; the frames run.
    int settlePages() {
        int frames = 0;
        for (; frames < 100 && choice.oldA > 0.0f; ++frames) choice._updateTeams();
        return frames;
    }

    TWyborKraju choice;
};

TEST_F(WyborKrajuTest, AcceptWaitsForAPickAndThePickedNameStaysShown) {
    const TGuiObject* accept = choice.Gui->getItem("exit");
    pointAt(3, 0);
    EXPECT_EQ(choice.overT, teamsList[3]);
    EXPECT_EQ(choice.shownTeam(), teamsList[3]);
    EXPECT_EQ(accept->_v, 1);
    EXPECT_EQ(accept->_a, 0);
    choice.alpha = 1.0f;
    clickAccept();
    EXPECT_EQ(choice.dAlpha, 1.0f) << "nothing picked: the choice goes on";

    pointAt(3, 1);
    EXPECT_EQ(choice.pickedTeam, teamsList[3]);
    EXPECT_EQ(accept->_a, 1);

    pointAt(10, 0);  // over another flag, the picked name stays
    EXPECT_EQ(choice.overT, teamsList[10]);
    EXPECT_EQ(choice.shownTeam(), teamsList[3]);
    pointAt(-1, 1);  // a click beside the grid keeps the pick
    EXPECT_EQ(choice.overT, nullptr);
    EXPECT_EQ(choice.pickedTeam, teamsList[3]);

    clickAccept();
    EXPECT_EQ(choice.dAlpha, 0.0f);
    EXPECT_EQ(choice.pickedTeam, teamsList[3]);
    EXPECT_EQ(teamsList.size(), 32u) << "the team list stays whole";
}

TEST_F(WyborKrajuTest, TheGridHasSixColumnsOfCellsFiftyFiveByForty) {
    const TDim last = TWyborKraju::cellCentre(31);
    EXPECT_EQ(last.x, 380.0f + 55.0f * 1);
    EXPECT_EQ(last.y, 280.0f + 40.0f * 5);
    const TDim box = TWyborKraju::hoverCell(7);
    EXPECT_EQ(box.x, 353.0f + 55.0f);
    EXPECT_EQ(box.y, 260.0f + 40.0f);
    EXPECT_EQ(box.w, 55.0f);
    EXPECT_EQ(box.h, 40.0f);
}

TEST_F(WyborKrajuTest, ASecondPageOnlyWhenTheSidesDoNotFitOnOne) {
    // Sides up to a page: "next" is neither shown nor taken, so there is no
    // page of empty slots. More: it turns to the 33rd side on.
    struct Case {
        int sides;
        size_t onPageTwo;  // 0: no second page
    };
    for (const Case& c : {Case{32, 0}, Case{33, 1}, Case{40, 8}}) {
        SCOPED_TRACE(std::to_string(c.sides) + " sides");
        while (static_cast<int>(teamsList.size()) < c.sides) {
            auto t = std::make_shared<TTeam>();
            t->id = static_cast<int>(teamsList.size()) + 1;
            teamsList.push_back(t);
        }
        choice.prepare();
        choice.alpha = 1.0f;
        settlePages();  // a page change of the visit before
        pointAt(-1, 0);
        ASSERT_EQ(choice.listaDruzyn.size(), 32u);
        const TGuiObject* next = choice.Gui->getItem("next");
        EXPECT_EQ(next->_v, c.onPageTwo ? 1 : 0);
        EXPECT_EQ(next->_a, c.onPageTwo ? 1 : 0);

        click("next");
        if (!c.onPageTwo) {
            EXPECT_EQ(choice.startI, 0);
            EXPECT_EQ(choice.oldA, 0.0f);
            EXPECT_EQ(choice.listaDruzyn.size(), 32u);
            continue;
        }
        EXPECT_EQ(choice.startI, 32);
        ASSERT_EQ(choice.listaDruzyn.size(), c.onPageTwo);
        EXPECT_EQ(choice.listaDruzyn.front()->id, 33);
        EXPECT_EQ(choice.oldList.size(), 32u);

        int frames = 0;
        for (; frames < 40 && choice.oldA > 0.0f; ++frames) {
            click("next");
            EXPECT_EQ(choice.startI, 32) << "frame " << frames;
            choice._updateTeams();
        }
        EXPECT_NEAR(frames, 20, 1);
        EXPECT_EQ(choice.newA, 1.0f);

        click("next");
        EXPECT_EQ(choice.startI, 0);
        ASSERT_EQ(choice.listaDruzyn.size(), 32u);
        EXPECT_EQ(choice.listaDruzyn.front(), teamsList.front());
    }
}

TEST_F(WyborKrajuTest, NoButtonIsTakenWhileThePanelFades) {
    choice.alpha = 0.5f;
    pointAt(0, 1);
    click("EXIT");
    EXPECT_EQ(choice.dAlpha, 1.0f);
    click("next");
    EXPECT_EQ(choice.startI, 0);
}

TEST_F(WyborKrajuTest, EscapeEndsTheProgramAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::inputKeyEvent(platform::KEY_ESCAPE, true);
            choice._controlInput();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
