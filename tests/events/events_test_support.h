// Shared set-up of the mini-game tests: the singletons, a manual clock and a
// frame timer (from the screen-loop tests), frames without a window,
// pictures of a known size standing in for the content, a mini-game that
// records its messages instead of showing them and calls back after each
// frame's update, and frames driven one at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/captions.h"
#include "effects/particles.h"
#include "events/auto_hand.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/screen_loop.h"

namespace eventtest {

// An opaque picture of w x h with its handle at the centre.
inline platform::ImageRef picture(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    platform::ImageRef img = platform::Image::fromRGBA(w, h, std::move(rgba), platform::IMAGE_NONE);
    platform::midHandleImage(img);
    return img;
}

// A mini-game that records its messages (or, with recordMessages false,
// shows them in the real pop-up) and calls onFrame(n) after the update of
// frame n of its own loop.
template <class Game>
class Scripted : public Game {
public:
    std::vector<std::string> messages;
    bool recordMessages = true;
    std::function<void(int)> onFrame;
    int frames = 0;

    void update() override {
        Game::update();
        ++frames;
        if (onFrame) onFrame(frames);
    }

protected:
    void showMessage(const std::string& text) override {
        if (recordMessages)
            messages.push_back(text);
        else
            Game::showMessage(text);
    }
};

// A press and release of the left button at (x, y), seen by the next frame.
inline void clickAt(float x, float y) { screentest::click(x, y); }

// One frame of a screen's own update, a 60 Hz frame of clock after the last.
inline void frame(TEkran& screen) {
    platform::advanceManualClock(17);
    screen.update();
}

// Frames until done() holds; the frames run, or -1 when it did not happen
// within `most`.
inline int runUntil(TEkran& screen, const std::function<bool()>& done, int most = 1000) {
    for (int n = 0; n < most; ++n) {
        if (done()) return n;
        frame(screen);
    }
    return done() ? most : -1;
}

class MiniGameTest : public screentest::ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        // The games' own loops run as the balance tools run them: nothing
        // drawn, each frame one 60 Hz frame of the hand-set clock.
        platform::setFramesWithoutWindow(true);
        platform::seedRandom(7);
        setAutoHandOn(false);
        particleList.clear();
        captionList.clear();
    }
    void TearDown() override {
        setAutoHandOn(false);
        particleList.clear();
        captionList.clear();
        platform::setFramesWithoutWindow(false);
        ScreenLoopTest::TearDown();
    }
};

}  // namespace eventtest
