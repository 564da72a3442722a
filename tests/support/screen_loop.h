// Running a screen's own loop in a test: the singletons, a frame timer on a
// manual clock that moves one 60 Hz frame for every frame drawn, and a
// wrapper that calls back as each frame of the screen is drawn, where a test
// gives its input as a player would between two frames.
#pragma once

#include <gtest/gtest.h>

#include "app/player_notices.h"

#include <functional>
#include <string>

#include "app/delta_time.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/scratch_folder.h"

namespace screentest {

// A screen that calls `onFrame(n)` as it draws frame n (from 1); the clock
// moves one frame on each time.
template <class Screen>
class Watched : public Screen {
public:
    std::function<void(int)> onFrame;
    int frames = 0;

    void draw() override {
        Screen::draw();
        platform::advanceManualClock(17);
        ++frames;
        if (onFrame) onFrame(frames);
    }
};

inline void tap(int key) {
    platform::inputKeyEvent(key, true);
    platform::inputKeyEvent(key, false);
}

// A press and release of the left button at (x, y), seen in the next frame.
inline void click(float x, float y) {
    platform::inputMouseMove(x, y);
    platform::inputMouseButton(1, true);
    platform::inputMouseButton(1, false);
}

// Clicks the middle of a widget of the GUI.
inline void clickWidget(TGui& gui, const std::string& id) {
    TGuiObject* o = gui.getItem(id);
    ASSERT_NE(o, nullptr) << id;
    click((o->dim.x1 + o->dim.x2) / 2.0f, (o->dim.y1 + o->dim.y2) / 2.0f);
}

// A GUI file of text buttons, one per id, one under the other at the left
// edge (clear of the options' sliders).
inline std::unique_ptr<TGui> textButtons(const ScratchFolder& folder, const std::vector<std::string>& ids) {
    std::string file;
    int y = 100;
    for (const std::string& id : ids) {
        file += "BUTTON " + id + " { TYP = TEXT_BUTTON POSITION = \"150 " + std::to_string(y) + "\" TXT = " + id +
                " }\n";
        y += 40;
    }
    return loadGui(folder.write("screen.gui", file));
}

class ScreenLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStderr();  // start-up pictures the singletons miss are reported
        constructSingletons();
        testing::internal::GetCapturedStderr();
        if (!frameTimer) frameTimer = TDeltaTime::Create(60.0f);
        currentMouse = mouse;
        frameDelta = 1.0f;
        platform::setManualClock(1000);
        frameTimer->Update();  // a loop's first frame starts from now
        platform::flushKeys();
        platform::flushMouse();
        mouse->clear();
        // Messages earlier tests left for the player would open a pop-up
        // over the screen under test.
        while (!takePlayerNotice().empty()) {
        }
    }
    void TearDown() override {
        platform::flushKeys();
        platform::flushMouse();
        platform::inputMouseButton(1, false);
        mouse->clear();
        platform::clearManualClock();
    }
};

}  // namespace screentest
