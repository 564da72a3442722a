#include "cardgame/auto_input.h"

#include "app/singletons.h"

#include "cardgame/auto_player.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "platform/files.h"
#include "platform/input.h"
#include "profiles/profile.h"
#include "tutorial/tutorial_obj.h"

namespace {

// Frames between two clicks, so every card's own reaction has begun.
constexpr int kPauseFrames = 8;

}  // namespace

bool TAutoInput::advance() {
    if (wait > 0) {
        --wait;
        return true;
    }
    if (pending.empty()) return false;
    const TDim& at = pending.front();
    switch (phase) {
        case 0:
            platform::inputMouseMove(at.x, at.y);
            phase = 1;
            break;
        case 1:
            platform::inputMouseButton(1, true);
            phase = 2;
            break;
        default:
            platform::inputMouseButton(1, false);
            pending.pop_front();
            phase = 0;
            wait = kPauseFrames;
            break;
    }
    return true;
}

void TAutoInput::step(TMainGame& game) {
    if (advance()) return;
    // A tip is read and closed as a person does: a click once it is fully
    // shown (on the panel, where a click closes it and picks nothing else
    // the player would miss).
    if (const TipRef tip = tipOnScreen()) {
        if (tip->a >= 1.0f) pending.push_back(tip->dim);
        return;
    }
    const TProfile* profile = currentProfile();
    if (!profile || game.state != "GAME" || !game.bowsList.empty() || autoPlayerBusy(game, *profile)) return;
    for (const TDim& at : autoPlayerClicks(game, *profile)) pending.push_back(at);
}

void TAutoInput::confirm(const TDim& at) {
    if (advance()) return;
    pending.push_back(at);
}

void TAutoInput::finish() {
    if (phase == 2) platform::inputMouseButton(1, false);
    pending.clear();
    phase = 0;
    wait = 0;
}

TAutoInput* autoInputFromEnvironment() {
    static TAutoInput* driver = platform::environment("FIELDSTACK_AUTOPLAY") == "1" ? new TAutoInput() : nullptr;
    return driver;
}
