// The main menu: the bars cascading in before the buttons show, a hovered
// bar sliding fully in and lighting red, the logo's resting place and the
// fade-in, where every button leads, and the developer's keys.
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "cardgame/level_manager.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "menus/menus_test_support.h"
#include "menus/quest_continue.h"
#include "platform/font.h"
#include "profiles/profile_manager.h"
#include "support/scratch_folder.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/win_cup.h"
#include "tournament/world_cup.h"
#include "tournament/wybor_kraju.h"

namespace {

using menutest::DialogTest;

// Replaces the resume question's loop: each call counts itself in asked and returns the answer the
// case set, so a case can check that the menu asked exactly once or not at all.
class AnsweredQuestion : public TQuestContinue {
public:
    std::string answer;
    int asked = 0;
    std::string mainLoop(TEkran*) override {
        ++asked;
        return answer;
    }
};

// Returns the same team object on every call, so a new cup can be checked to have put exactly this
// team into the profile.
class PickingChoice : public TWyborKraju {
public:
    TeamRef pick = std::make_shared<TTeam>();
    TeamRef mainLoop() override { return pick; }
};

// Counts each showing of the cup screen and goes straight back to the menu; the developer-key test
// reads shown to tell whether the keys opened it.
class CountingCup : public TWinCup {
public:
    int shown = 0;
    std::string mainLoop() override {
        ++shown;
        return "MAIN-MENU";
    }
};

// Counts saves and reports success without calling the base save, so EXIT can be checked to save
// exactly once.
class SavingManager : public TProfileManager {
public:
    int saves = 0;
    bool save() override {
        ++saves;
        return true;
    }
};

class MainMenuTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        setUpInGameFolder(menu);
        // PLAY looks for the sides and matches a tournament needs.
        savedTeams = teamsList;
        savedTemplates = levelManager->mecze;
        // Loading the teams and the match templates prints to stdout; the captured text is fetched
        // and dropped to keep the test output quiet.
        testing::internal::CaptureStdout();
        cardtest::inGameFolder([] {
            loadTeams();
            levelManager->setup();
        });
        testing::internal::GetCapturedStdout();
        // Stops before any case runs if the loaded tournament content reports a fault; an empty
        // string is the only passing value.
        ASSERT_EQ(tournamentContentFault(), "");
        // The game's own dialogs are kept before the test's objects are put in the globals, and
        // TearDown puts them back, so later tests see the real dialogs.
        realQuestion = questContinue;
        realChoice = wyborKraju;
        realCup = winCup;
        questContinue = &question;
        wyborKraju = &choice;
        winCup = &cup;
        // The counting manager takes over the live profile, so the menu reads the same player
        // through it.
        manager.profile = profileManager->profile;
        realManager = profileManager;
        profileManager = &manager;
    }
    void TearDown() override {
        questContinue = realQuestion;
        wyborKraju = realChoice;
        winCup = realCup;
        profileManager = realManager;
        // Puts back the teams and templates saved before SetUp reloaded them from the game folder.
        teamsList = savedTeams;
        levelManager->mecze = savedTemplates;
        DialogTest::TearDown();
    }
    // One frame of the menu's animation at frames of one unit.
    void frame() {
        // 17 ms of clock with frameDelta fixed at 1 is one 60 Hz frame, and every test runs the
        // menu's updates in this same order.
        platform::advanceManualClock(17);
        frameDelta = 1.0f;
        // The application's mouse may be absent; when present it must be updated so a move from
        // pointAt reaches the GUI this frame.
        if (mouse) mouse->update();
        menu._updateGui();
        menu._updateAlpha();
        menu._updateOverAlpha();
        menu._updatePaski();
        menu._updatePer();
        menu._updateFade();
    }
    void pointAt(const std::string& id) {
        TGuiObject* o = menu.Gui->getItem(id);
        ASSERT_TRUE(o) << id;
        // Points at the item's centre: an item at x 100 and 200 wide is pointed at x 200.
        platform::inputMouseMove(o->dim.x + o->dim.w / 2.0f, o->dim.y + o->dim.h / 2.0f);
    }
    void restAllBars() {
        menu.prepare();
        // 400 frames is the cap the cascade test allows, so every bar has settled when this
        // returns.
        for (int i = 0; i < 400; ++i) frame();
    }

    TMainMenu menu;
    AnsweredQuestion question;
    PickingChoice choice;
    CountingCup cup;
    SavingManager manager;
    TQuestContinue* realQuestion = nullptr;
    TWyborKraju* realChoice = nullptr;
    TWinCup* realCup = nullptr;
    TProfileManager* realManager = nullptr;
    TeamList savedTeams;
    std::vector<std::shared_ptr<TMecz>> savedTemplates;
};

TEST_F(MainMenuTest, BarsCascadeInAndOnlyThenTheButtonsShow) {
    ASSERT_TRUE(menu.Gui);
    // The pointer is put over the bars before prepare, yet guiA must stay 0 on every frame of the
    // cascade.
    platform::inputMouseMove(900.0f, 400.0f);  // over the bars: still nothing shows
    menu.prepare();
    int started[4] = {-1, -1, -1, -1};
    int frames = 0;
    // Stops once the fourth bar reaches startP, or after 400 frames; started[i] keeps the first
    // frame on which bar i moved.
    for (; frames < 400 && menu.perP[3] < menu.startP; ++frames) {
        frame();
        for (int i = 0; i < 4; ++i)
            if (started[i] < 0 && menu.perP[static_cast<size_t>(i)] > 0.0f) started[i] = frames;
        EXPECT_EQ(menu.guiA, 0.0f) << "frame " << frames;
    }
    // Each bar starts once the one before is 30 % in.
    EXPECT_EQ(started[0], 0);
    // Strictly later start frames show the bars came in one after another, not together.
    for (int i = 1; i < 4; ++i) EXPECT_GT(started[i], started[i - 1]);
    // Sixty more frames are enough for the buttons to fade in fully.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(menu.guiA, 1.0f);
    for (const auto& o : menu.Gui->_listaObiektow) EXPECT_EQ(o->_alpha, 1.0f);
}

TEST_F(MainMenuTest, AHoveredBarSlidesFullyInAndLightsRedThenReturns) {
    restAllBars();
    // With the pointer in a corner and 30 frames passed, bar 1 is back at startP before the hover
    // begins.
    platform::inputMouseMove(10.0f, 10.0f);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_FLOAT_EQ(menu.perP[1], menu.startP);
    pointAt("SETTINGS");
    int toFull = 0, toRed = 0;
    // Frames count from 1, so a 0 left in toFull or toRed means that state was never reached.
    for (int i = 1; i <= 40; ++i) {
        frame();
        if (!toFull && menu.perP[1] == 1.0f) toFull = i;
        if (!toRed && menu.overA[1] == 1.0f) toRed = i;
    }
    EXPECT_GT(toFull, 0);
    EXPECT_LE(toFull, 7);  // the frame the pointer is taken, then six steps
    EXPECT_GT(toRed, 0);
    EXPECT_LE(toRed, 26);
    // Hovering one bar must leave the other bars at rest and unlit.
    EXPECT_FLOAT_EQ(menu.perP[0], menu.startP);
    EXPECT_EQ(menu.overA[0], 0.0f);
    // With the pointer gone, 40 frames bring the bar back to startP and put its light out.
    platform::inputMouseMove(10.0f, 10.0f);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FLOAT_EQ(menu.perP[1], menu.startP);
    EXPECT_EQ(menu.overA[1], 0.0f);
}

// The menu is at rest (drawn at half the frame rate) only once everything
// has come in and the pointer has stood still for half a second; a move ends
// the rest at once.
TEST_F(MainMenuTest, RestsOnlyWhenAllIsInPlaceAndThePointerStandsStill) {
    platform::inputMouseMove(10.0f, 10.0f);
    menu.prepare();
    bool restedEarly = false;
    for (int i = 0; i < 400 && menu.guiA < 1.0f; ++i) {
        frame();
        // Latches true if atRest was reported on any frame before guiA reached 1.
        restedEarly = restedEarly || menu.atRest();
    }
    EXPECT_FALSE(restedEarly);  // the bars and buttons were still coming in
    for (int i = 0; i < 120; ++i) frame();  // the fade and the logo are done too
    ASSERT_TRUE(menu.atRest());
    // A 2-pixel move is enough to end the rest.
    platform::inputMouseMove(12.0f, 10.0f);
    frame();
    EXPECT_FALSE(menu.atRest());
    for (int i = 0; i < 25; ++i) frame();  // 425 ms: not yet
    EXPECT_FALSE(menu.atRest());
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(menu.atRest());
}

TEST_F(MainMenuTest, TheLogoRestsNearTheTopAndAVisitFadesInOverAHundredFrames) {
    // With progress sinDeg(63), that is sinDeg(90 × 0.7), the logo's box sits at x 512 and y 6; at
    // progress 1 its top is at 60.
    const TDim rest = menu.countBrDim(menu.d3, sinDeg(90.0f * 0.7f));
    EXPECT_EQ(rest.x, 512.0f);
    EXPECT_EQ(rest.y, 6.0f);
    const TDim end = menu.countBrDim(menu.d3, 1.0f);
    EXPECT_EQ(end.y, 60.0f);
    menu.prepare();
    int frames = 0;
    // fade counts down to 0 after prepare; from 99 to 101 frames allows one frame either side of a
    // hundred.
    while (menu.fade > 0.0f && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_GE(frames, 99);
    EXPECT_LE(frames, 101);
}

TEST_F(MainMenuTest, ANewPlayerIsAskedForANameOnlyOnceTheLogoIsWhole) {
    menu.prepare();
    // Works out the logo's top from the menu's current p, the same way the resting place is worked
    // out in the logo test.
    auto logoTop = [this] { return menu.countBrDim(menu.d3, sinDeg(90.0f * menu.p)).y; };
    int frames = 0;
    while (menu.fade > 0.0f && frames < 400) {
        // The question is never allowed while the picture is still fading in.
        EXPECT_FALSE(menu.readyToAskForAName()) << "frame " << frames;
        frame();
        ++frames;
    }
    ASSERT_EQ(menu.fade, 0.0f);
    EXPECT_LT(logoTop(), 0.0f) << "faded in, the logo still slides in from above the picture";
    EXPECT_FALSE(menu.readyToAskForAName());
    while (!menu.readyToAskForAName() && frames < 400) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(menu.readyToAskForAName());
    EXPECT_GE(logoTop(), 0.0f);
    // Within 150 frames of prepare the logo's top has reached 0 and the question becomes allowed.
    EXPECT_LE(frames, 150);
}

TEST_F(MainMenuTest, TheGreetingStaysOnThePictureEvenSwollenUnderTheMouse) {
    TButton* greeting = menu.Gui->find<TButton>("manager");
    ASSERT_TRUE(greeting);
    // The x the menu chose for the greeting; it is put back after the cases so the menu is left as
    // set up.
    const float placed = greeting->dim.x;
    struct Case {
        const char* name;
        float at;          // the greeting's centre
        bool nameIsWhole;  // else cut short with "..."
    } cases[] = {
        {"Ann", placed, true},
        {"WWWWWWWWWWWWWWW", placed, true},  // fifteen wide letters fit where the menu puts it
        {"WWWWWWWWWWWWWWW", 280.0f, false},
        {"Ann", 280.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.at));
        profileManager->profile->name = c.name;
        greeting->dim.x = c.at;
        // Rebuilds the greeting's text for the new name and may move dim.x, so the bounds below
        // are checked after the rebuild.
        menu._prepareProfileManagerButton();
        const float width = static_cast<float>(platform::fontWidth(greeting->_font, greeting->_txt));
        // Half the width as drawn when hovered, scaled by kHoverScale, so the edges must fit 0 to
        // 1024 even when swollen.
        const float half = TButton::kHoverScale * width / 2.0f;
        EXPECT_GE(greeting->dim.x - half, 0.0f);
        EXPECT_LE(greeting->dim.x + half, 1024.0f);
        EXPECT_EQ(greeting->_txt.find(c.name) != std::string::npos, c.nameIsWhole) << greeting->_txt;
        EXPECT_EQ(greeting->_txt.find("...") != std::string::npos, !c.nameIsWhole) << greeting->_txt;
        // rfind at position 0 checks that the text begins with the first greeting phrase.
        EXPECT_EQ(greeting->_txt.rfind(menu.txtHello[0], 0), 0u);
    }
    greeting->dim.x = placed;
}

TEST_F(MainMenuTest, EveryButtonLeadsWhereItShould) {
    struct Case {
        const char* what;
        const char* button;
        bool resumable;
        const char* answer;  // of the resume question
        const char* wynik;
        int asked;
    } cases[] = {
        {"play without a tournament: the nation, then a new cup", "PLAYQUEST", false, "", "START-NEW-WORLD-CUP", 0},
        {"play and resume", "PLAYQUEST", true, "RESUME", "RESUME-QUEST", 1},
        {"play and start anew", "PLAYQUEST", true, "NEW", "START-NEW-WORLD-CUP", 1},
        {"play and go back", "PLAYQUEST", true, "", "", 1},
        {"more", "MORE", false, "", "MORE", 0},
        {"exit", "EXIT", false, "", "END", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu.prepare();
        question.asked = 0;
        question.answer = c.answer;
        manager.saves = 0;
        // A non-null questLevel makes the tournament resumable; the team is cleared so only a new
        // cup can set it from the choice.
        profileManager->profile->questLevel = c.resumable ? std::make_shared<TLevel>() : nullptr;
        profileManager->profile->team = nullptr;
        // Setting _clicked directly stands for a click, with no pointer needed.
        menu.Gui->_clicked = c.button;
        menu._controlGUI();
        EXPECT_EQ(menu.wynik, c.wynik);
        EXPECT_EQ(question.asked, c.asked);
        // A non-empty wynik starts the fade out (dFade 1); going back with no answer leaves dFade
        // at 0.
        EXPECT_EQ(menu.dFade, std::string(c.wynik).empty() ? 0.0f : 1.0f);
        if (std::string(c.wynik) == "START-NEW-WORLD-CUP") {
            EXPECT_EQ(profileManager->profile->team, choice.pick);
        }
        if (std::string(c.wynik) == "END") {
            EXPECT_EQ(manager.saves, 1);
        }
    }
}

TEST_F(MainMenuTest, DeveloperKeysNeedTheCheatsFile) {
    menu.prepare();
    // Types M and presses Right without releasing it; Right is released only after both attempts.
    auto pressAndHold = [] {
        platform::inputKeyEvent(platform::KEY_M, true);
        platform::inputKeyEvent(platform::KEY_M, false);
        platform::inputKeyEvent(platform::KEY_RIGHT, true);
    };
    testing::internal::CaptureStdout();
    pressAndHold();
    menu._controlKEYBOARD();
    EXPECT_EQ(cup.shown, 0);
    // Without the cheats file neither key acts: the cup is not shown and cx stays 33.
    EXPECT_EQ(menu.cx, 33);
    {
        // Cheats.txt exists only within this block, and with it the same keys show the cup once
        // and move cx from 33 to 34.
        ScratchFolder developer(true);
        developer.write("Cheats.txt", "");
        pressAndHold();
        menu._controlKEYBOARD();
    }
    // Releases Right so the held key does not carry into later tests.
    platform::inputKeyEvent(platform::KEY_RIGHT, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(cup.shown, 1);
    EXPECT_EQ(menu.cx, 34);
    // The line printed for the move carries the new value 34.
    EXPECT_NE(out.find("C : 34, 208"), std::string::npos);
}

}  // namespace

namespace {

TEST(SideLightsTest, ALightRisesAHundredFramesFallsAHundredAndFlaresAgainSixToNineSecondsLater) {
    // A manual clock starting at 1000 ms lets the light's scheduled time be compared with known
    // clock values.
    platform::setManualClock(1000);
    frameDelta = 1.0f;
    TSideLights lights;
    lights.flare(0);
    // flare sets the next flare time between 6 and 9 seconds after now.
    const int next = lights.lightTime[0];
    EXPECT_GE(next, 1000 + 6000);
    EXPECT_LE(next, 1000 + 9000);
    lights.lightTime[1] = 1 << 30;  // the other light stays out of this
    int top = -1, out = -1;
    // 400 frames of 17 ms; top is the first frame la[0] reaches 1, and out is the first frame
    // after that when it is back at 0.
    for (int f = 1; f <= 400; ++f) {
        platform::advanceManualClock(17);
        lights.update();
        if (top < 0 && lights.la[0] == 1.0f) top = f;
        if (top > 0 && out < 0 && lights.la[0] == 0.0f) out = f;
    }
    EXPECT_NEAR(top, 100, 1);
    EXPECT_NEAR(out - top, 100, 1);
    // Once its time has come it flares again.
    platform::setManualClock(next + 1);
    lights.update();
    EXPECT_EQ(lights.dla[0], 1.0f);
    EXPECT_GT(lights.lightTime[0], next);
    // Goes back to the real clock so later tests do not run on this manual one.
    platform::clearManualClock();
}

}  // namespace
