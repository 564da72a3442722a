// The automatic player's hand over the match's panels, mini-games and the
// shoot-out. When the automatic player is at the controls (end-to-end runs
// with FIELDSTACK_AUTOPLAY=1, or the balance tools playing without a window),
// each of those screens asks, once per frame, what an average person would do
// next and hands it to this hand, which works the pointer through the same
// input queue a real mouse feeds: move, press, keep the button down for a
// while, release. So the screens run their real rules on real input.
#pragma once

#include <deque>

class TAutoHand {
public:
    // Moves to (x, y) after `delayFrames` frames, presses the left button,
    // keeps it down for `holdFrames` frames and releases it. Actions queue.
    void click(float x, float y, int delayFrames = 0, int holdFrames = 1);
    // A key pressed and released after `delayFrames` frames.
    void key(int keyCode, int delayFrames = 0);
    // True while an action is queued or under way.
    bool busy() const { return !actions.empty(); }
    // One frame of the action under way. Every screen that asks the hand for
    // actions calls this once per frame, before deciding what to do next.
    void step();
    // Lets go of the button and forgets what was queued (the screen closed).
    void reset();

private:
    struct Action {
        float x = 0.0f, y = 0.0f;
        int keyCode = -1;  // a key instead of the pointer
        int delay = 0, hold = 1;
        int phase = 0;  // 0 wait and move, 1 press, 2 hold, 3 release
    };
    std::deque<Action> actions;
    bool buttonDown = false;
};

// The hand while the automatic player is at the controls, else null.
TAutoHand* autoHand();
// The balance tools put the automatic player at the controls for their runs.
void setAutoHandOn(bool on);
