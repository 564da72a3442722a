// The in-game menu: the panel's drop and bounces before the buttons fade in,
// the buttons riding on the panel, the restart question and its answers,
// Escape, and a GUI file that does not hold what the menu looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/paths.h"
#include "app/test_home.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "menus/menus_test_support.h"
#include "menus/tutorial_screen.h"
#include "profiles/options.h"
#include "support/scratch_folder.h"

namespace {

using menutest::AnsweringMenu;
using menutest::DialogTest;

class InGameMenuTest : public DialogTest {
protected:
    // One frame of the menu's own work at frames of one unit, without the
    // common tick and the game behind it.
    static void frame(TInGameMenu& menu) {
        platform::advanceManualClock(17);
        frameDelta = 1.0f;
        menu._updateAlpha();
        menu._updateFade();
        menu._updateState();
        menu._updateGui();
    }
};

TEST_F(InGameMenuTest, PanelDropsFourHundredBouncesSixTimesAndOnlyThenShowsTheButtons) {
    TInGameMenu menu;
    setUpInGameFolder(menu);
    menu.prepare();
    EXPECT_FLOAT_EQ(menu.jump, 400.0f);
    EXPECT_EQ(menu.state, "BEGIN");

    // The height of each bounce as the panel lands, until it rests.
    std::vector<float> bounces;
    float lastJump = menu.jump;
    int frames = 0;
    for (; frames < 1000 && menu.state == "BEGIN"; ++frames) {
        frame(menu);
        if (frames == 0) {
            EXPECT_GT(menu.jumpH, 390.0f);  // it starts 400 above the centre
        }
        if (menu.jump != lastJump) bounces.push_back(menu.jump);
        lastJump = menu.jump;
        if (menu.jump > 0.0f) {
            EXPECT_EQ(menu.gAlpha, 0.0f) << "frame " << frames;
            for (const auto& obj : menu.Gui->_listaObiektow) EXPECT_EQ(obj->_alpha, 0.0f);
        }
    }
    const std::vector<float> expected = {160.0f, 64.0f, 25.6f, 10.24f, 4.096f, 1.6384f, 0.0f};
    ASSERT_EQ(bounces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(bounces[i], expected[i], 1e-3f) << "bounce " << i;

    // At rest: the buttons fully shown where the GUI file puts them.
    EXPECT_EQ(menu.state, "");
    EXPECT_EQ(menu.gAlpha, 1.0f);
    EXPECT_EQ(menu.jumpH, 0.0f);
    ASSERT_EQ(menu.tab.size(), menu.Gui->_listaObiektow.size());
    for (size_t i = 0; i < menu.tab.size(); ++i) {
        EXPECT_EQ(menu.Gui->_listaObiektow[i]->dim.y, menu.tab[i].y);
        EXPECT_EQ(menu.Gui->_listaObiektow[i]->_alpha, 1.0f);
    }
}

TEST_F(InGameMenuTest, ResumeFliesThePanelOutOfThePictureWhileTheVeilAndButtonsFade) {
    TInGameMenu menu;
    setUpInGameFolder(menu);
    menu.prepare();
    for (int i = 0; i < 1000 && menu.state == "BEGIN"; ++i) frame(menu);
    menu.wynik = "RESUME";
    menu.goOut();
    float highest = 0.0f;
    int frames = 0;
    for (; frames < 100 && !menu.alphaOutComplete(); ++frames) {
        frame(menu);
        highest = std::max(highest, menu.jumpH);
        // The buttons ride up with the panel.
        EXPECT_NEAR(menu.Gui->_listaObiektow[0]->dim.y, menu.tab[0].y - menu.jumpH, 1e-3f);
    }
    EXPECT_NEAR(frames, 20, 1);  // a third of a second
    EXPECT_GT(highest, 384.0f + 220.0f);  // the panel's bottom edge is above the picture
    EXPECT_EQ(menu.fade, 0.0f);
}

TEST_F(InGameMenuTest, EscapeResumesWithoutTheFlyOutAndKeepsTheVeil) {
    TInGameMenu menu;
    setUpInGameFolder(menu);
    menu.prepare();
    for (int i = 0; i < 1000 && menu.state == "BEGIN"; ++i) frame(menu);
    menutest::Answerer::tap(platform::KEY_ESCAPE);
    menu._controlKEYBOARD();
    EXPECT_EQ(menu.wynik, "RESUME");
    for (int i = 0; i < 100 && !menu.alphaOutComplete(); ++i) frame(menu);
    EXPECT_TRUE(menu.alphaOutComplete());
    EXPECT_NE(menu.state, "END");
    EXPECT_EQ(menu.jumpH, 0.0f);
    EXPECT_FLOAT_EQ(menu.fade, 0.7f);
}

// The help pages as the menu opens them, counted instead of shown.
class RecordingHelp : public TTutorialScreen {
public:
    int visits = 0;
    std::string mainLoop() override {
        ++visits;
        return "";
    }
};

// The menu behind a dialog, with the clock moving a frame for each frame.
class TickingMenu : public AnsweringMenu {
public:
    void draw() override {
        AnsweringMenu::draw();
        platform::advanceManualClock(17);
    }
};

TEST_F(InGameMenuTest, OptionsOpenOverTheMenuAndHelpBetweenFadesThroughBlack) {
    TempHome home;
    ASSERT_TRUE(setupUserFolders());
    TickingMenu menu;
    setUpInGameFolder(menu);
    menu.prepare();
    frameTimer->Update();
    menu.answerer.answer.key = platform::KEY_ESCAPE;  // closes the options
    menu.goOptions();
    EXPECT_EQ(options->ekran, &menu);
    EXPECT_GE(menu.answerer.frames, 1);
    EXPECT_TRUE(platform::pathKind(TOptions::settingsPath()) == platform::PathKind::FILE);

    RecordingHelp help;
    TTutorialScreen* const saved = helpScreen;
    helpScreen = &help;
    menu.answerer.frames = 0;
    menu.answerer.answer.key = 0;
    menu.goHelp();
    helpScreen = saved;
    platform::flushKeys();
    EXPECT_EQ(help.visits, 1);
    // Twenty frames into black and twenty out again, the menu drawn under both.
    EXPECT_NEAR(menu.answerer.frames, 40, 2);
}

struct RestartCase {
    int retries;
    int key;                    // the answer typed into the pop-up
    int questionLine;           // line of txt/inGameMenu.txt asked (0: lines 2 + n + 3)
    std::string wynik;
    bool fadesOut;
    bool noButtonShown;
};

TEST_F(InGameMenuTest, RestartAsksAccordingToTheRetriesLeftAndActsOnTheAnswer) {
    const RestartCase cases[] = {
        {0, platform::KEY_ENTER, 4, "RESUME", false, false},  // a message: nothing to restart with
        {1, platform::KEY_ESCAPE, 1, "RESUME", false, true},  // declined: the menu stays
        {1, platform::KEY_ENTER, 1, "RESTART", true, true},
        {3, platform::KEY_ENTER, 0, "RESTART", true, true},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE("retries " + std::to_string(c.retries) + ", key " + std::to_string(c.key));
        AnsweringMenu menu;
        setUpInGameFolder(menu);
        profile->CRetry = c.retries;
        menu.prepare();
        EXPECT_EQ(menu.Gui->find<TButton>("restart")->_txt, menu.txtBut + "(" + std::to_string(c.retries) + ")");
        menu.answerer.answer.key = c.key;

        menu.goRestart();

        const std::string asked = c.questionLine == 1   ? menu.txtRetry
                                  : c.questionLine == 4 ? menu.txtNoRetry
                                                        : menu.txtRetry1 + std::to_string(c.retries) + menu.txtRetry2;
        EXPECT_EQ(popUp->txt, asked);
        EXPECT_EQ(popUp->gui->getItem("no")->_v, c.noButtonShown ? 1 : 0);
        EXPECT_EQ(menu.answerer.frames, 1);  // answered on the pop-up's first frame
        EXPECT_EQ(menu.wynik, c.wynik);
        EXPECT_EQ(menu.dAlpha, c.fadesOut ? 0.0f : 1.0f);
        EXPECT_EQ(menu.state, "BEGIN");  // the panel stays where it is
        EXPECT_EQ(profile->CRetry, c.retries);  // the game spends the retry, not the menu
    }
}

TEST_F(InGameMenuTest, AGuiFileWithMoreObjectsAndMissingButtonsIsSkippedNotDereferenced) {
    TInGameMenu menu;
    setUpInGameFolder(menu);
    // Seven text buttons, neither "restart" nor "HELP" among them.
    ScratchFolder scratch;
    std::string file;
    const char* ids[] = {"RESUME", "OPTIONS", "MAINMENU", "extra1", "extra2", "extra3", "extra4"};
    for (int i = 0; i < 7; ++i)
        file += std::string("BUTTON ") + ids[i] + " { TYP = TEXT_BUTTON POSITION = \"512 " + std::to_string(250 + 40 * i) +
                "\" TXT = " + ids[i] + " }\n";
    menu.Gui = loadGui(scratch.write("seven.gui", file));
    testing::internal::CaptureStderr();
    menu.keepGuiPlaces();
    ASSERT_EQ(menu.tab.size(), 7u);
    EXPECT_EQ(menu.txtBut, "");
    for (int visit = 0; visit < 3; ++visit) {
        menu.prepare();
        for (int i = 0; i < 50; ++i) {
            frame(menu);
            menu._controlGUI();
        }
    }
    const std::string reports = testing::internal::GetCapturedStderr();
    // Every object rides on the panel, the sixth and seventh included.
    for (size_t i = 0; i < menu.tab.size(); ++i)
        EXPECT_NEAR(menu.Gui->_listaObiektow[i]->dim.y, menu.tab[i].y - menu.jumpH, 1e-3f) << i;
    // The missing restart button is reported once, however often it is looked up.
    size_t count = 0;
    for (size_t at = reports.find("not found : restart"); at != std::string::npos;
         at = reports.find("not found : restart", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << reports;
}

}  // namespace
