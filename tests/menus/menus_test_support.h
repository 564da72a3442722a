// Shared set-up of the dialog tests: the card-game singletons with a fresh
// profile and a manual clock (from the card-game tests), the frame timer the
// pop-up's loop ticks, the dialogs set up from the built game folder, and a
// screen that answers a pop-up by typing a key or clicking while the pop-up
// draws it as its backdrop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/delta_time.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "gui/mouse.h"
#include "cardgame/cardgame_test_support.h"
#include "menus/in_game_menu.h"
#include "menus/pop_up.h"
#include "menus/win_screen.h"
#include "platform/input.h"

namespace menutest {

// What a backdrop does to answer the pop-up in front of it.
struct Answer {
    int key = 0;                       // a key to type, or
    float clickX = -1, clickY = -1;    // a point to click
};

// Gives the answer while the pop-up draws its backdrop: the key at once, a
// click as a press on one frame and a release on the next. After a few
// frames without an answer it types Escape, so a pop-up that missed its
// answer still ends (and the test sees the wrong result).
class Answerer {
public:
    Answer answer;
    int frames = 0;

    void onBackdropDrawn() {
        ++frames;
        if (frames == 1 && answer.key) tap(answer.key);
        if (answer.clickX >= 0 && frames == 1) {
            platform::inputMouseMove(answer.clickX, answer.clickY);
        } else if (answer.clickX >= 0 && frames == 2) {
            platform::inputMouseButton(1, true);
        } else if (answer.clickX >= 0 && frames == 3) {
            platform::inputMouseButton(1, false);
        }
        if (frames == 10) tap(platform::KEY_ESCAPE);
    }

    static void tap(int key) {
        platform::inputKeyEvent(key, true);
        platform::inputKeyEvent(key, false);
    }
};

// A plain screen behind a pop-up.
class AnsweringScreen : public TEkran {
public:
    Answerer answerer;
    void draw() override { answerer.onBackdropDrawn(); }
};

// The in-game menu as the backdrop of its own restart question; it does not
// draw the game (the tests have no window to draw to).
class AnsweringMenu : public TInGameMenu {
public:
    Answerer answerer;
    void draw() override { answerer.onBackdropDrawn(); }
};

class DialogTest : public cardtest::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        if (!frameTimer) frameTimer = TDeltaTime::Create(60.0f);
        // The dialogs read the application's mouse; a test's own mouse that
        // went away earlier leaves none current.
        currentMouse = mouse;
        platform::flushKeys();
        platform::flushMouse();
        cardtest::inGameFolder([] { popUp->setup(); });
    }

    void TearDown() override {
        platform::flushKeys();
        platform::flushMouse();
        CardGameTest::TearDown();
    }

    // Sets a dialog up from the game folder.
    static void setUpInGameFolder(TEkran& screen) {
        cardtest::inGameFolder([&] { screen.setup(); });
    }
};

}  // namespace menutest
