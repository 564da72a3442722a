// The automatic player at the real controls: with FIELDSTACK_AUTOPLAY=1 the
// game screen's pointer is moved and clicked by the automatic player, through
// the same input queue a player's mouse feeds, and the layout's summary is
// confirmed the same way. End-to-end runs use it to play whole layouts of a
// tournament; a player never meets it.
#pragma once

#include <deque>

#include "gui/dim.h"

class TMainGame;

class TAutoInput {
public:
    // One frame: the next step of the click under way (move, press, release,
    // then a pause), or, once the table has settled, the next move's clicks.
    void step(TMainGame& game);
    // One frame over a dialog of the game screen (the layout's summary): a
    // click on its button at `at`.
    void confirm(const TDim& at);
    // Lets go of anything under way (the dialog has closed).
    void finish();

private:
    // The next step of the click under way; false when none is.
    bool advance();

    std::deque<TDim> pending;
    int phase = 0;  // 0 move, 1 press, 2 release
    int wait = 0;   // frames to wait before the next step
};

// The driver when the environment asks for it, else null.
TAutoInput* autoInputFromEnvironment();
