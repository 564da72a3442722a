/*
 * Plays queued clicks and key presses into the platform input queue one frame at a time, each
 * action passing through wait, move, press, hold and release phases over several step calls. One
 * function-local hand serves every caller, and autoHand hands it out only while the environment
 * variable reads "1" or the tools have switched it on.
 */
#include "events/auto_hand.h"

#include "platform/files.h"
#include "platform/input.h"

namespace {

bool toolAsked = false;

}  // namespace

void TAutoHand::click(float x, float y, int delayFrames, int holdFrames) {
    Action a;
    a.x = x;
    a.y = y;
    // A negative delay acts as none, and the hold is at least one frame so press and release never
    // land in the same frame.
    a.delay = delayFrames < 0 ? 0 : delayFrames;
    a.hold = holdFrames < 1 ? 1 : holdFrames;
    actions.push_back(a);
}

void TAutoHand::key(int keyCode, int delayFrames) {
    Action a;
    a.keyCode = keyCode;
    a.delay = delayFrames < 0 ? 0 : delayFrames;
    actions.push_back(a);
}

void TAutoHand::step() {
    if (actions.empty()) return;
    Action& a = actions.front();
    // Phase 0 counts down the delay; the pointer moves a frame before the press so the button goes
    // down at the target.
    if (a.phase == 0) {
        if (a.delay > 0) {
            --a.delay;
            return;
        }
        if (a.keyCode >= 0) {
            platform::inputKeyEvent(a.keyCode, true);
            a.phase = 3;
            return;
        }
        platform::inputMouseMove(a.x, a.y);
        a.phase = 1;
        return;
    }
    if (a.phase == 1) {
        platform::inputMouseMove(a.x, a.y);
        platform::inputMouseButton(1, true);
        buttonDown = true;
        a.phase = 2;
        return;
    }
    if (a.phase == 2) {
        // With hold 1 the first decrement reaches 0 and falls straight through to the release, so
        // press and release are one frame apart.
        if (--a.hold > 0) return;
        a.phase = 3;
    }
    // Key actions arrive here one frame after their press, straight from phase 0 via phase 3.
    if (a.keyCode >= 0) {
        platform::inputKeyEvent(a.keyCode, false);
    } else {
        platform::inputMouseButton(1, false);
        buttonDown = false;
    }
    actions.pop_front();
}

void TAutoHand::reset() {
    if (buttonDown) platform::inputMouseButton(1, false);
    buttonDown = false;
    actions.clear();
}

namespace {

TAutoHand& theHand() {
    static TAutoHand hand;
    return hand;
}

}  // namespace

TAutoHand* autoHand() {
    // The environment is read once, on the first call; setAutoHandOn can still turn the hand on
    // afterwards.
    static const bool fromEnvironment = platform::environment("FIELDSTACK_AUTOPLAY") == "1";
    return fromEnvironment || toolAsked ? &theHand() : nullptr;
}

void setAutoHandOn(bool on) {
    toolAsked = on;
    // Either way the hand starts or stops with no button held and an empty queue.
    theHand().reset();
}
