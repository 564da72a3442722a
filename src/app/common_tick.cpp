#include "app/common_tick.h"

#include "app/ekran.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "gui/mouse.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/window.h"
#include "profiles/profile_manager.h"
#include "sound/global_snd.h"

void tickFrameTimer() {
    frameTimer->Update();
    frameDelta = frameTimer->CurrDelta();
    platform::processEvents();
}

bool quitRequested() {
    if (platform::closeRequested()) return true;
    return platform::quitChordHit() > 0;
}

bool saveForClosing() {
    // The layout in play is put away first: what is kept is the table as it
    // comes to rest, with the points and bonuses on their way credited.
    if (mainGame) mainGame->finalizeLevel();
    return !profileManager || profileManager->save();
}

namespace {

// The common tick up to the quit keys, which end the run; the close button
// too unless `closeEnds` is false, when it is left standing and reported.
bool tickUntilQuit(bool closeEnds) {
    tickFrameTimer();
    if (mouse) mouse->update();
    if (!closeEnds && platform::closeRequested()) return false;
    if (quitRequested()) {
        // A progress that could not be saved ends the run with a failure.
        platform::exitProcess(saveForClosing() ? 0 : 1);
    }
    if (platform::appSuspended()) pauseScreen();
    if (globalSnd) globalSnd->update();
    return true;
}

}  // namespace

void standardUpdate() { tickUntilQuit(true); }

bool dialogUpdate() { return tickUntilQuit(false); }

void pauseScreen() {
    if (globalSnd) globalSnd->pauseSounds();
    // The window keeps no presented picture: the screen that runs draws
    // itself once more for the paused picture.
    TEkran* screen = TEkran::running();
    platform::ImageRef picture = screen ? screen->_getMyScreen() : nullptr;
    do {
        platform::cls();
        tickFrameTimer();
        platform::resetDrawState();
        platform::drawImage(picture, 0.0f, 0.0f);
        platform::setAlpha(0.5f);
        platform::setColor(0, 0, 0);
        platform::drawRect(0.0f, 0.0f, 1024.0f, 768.0f);
        platform::setColor(255, 255, 255);
        platform::setAlpha(1.0f);
        platform::setFont(pauseFont);
        int w = platform::textWidth(pauseText);
        int h = platform::textHeight(pauseText);
        platform::drawText(pauseText, static_cast<float>(512 - w / 2), static_cast<float>(364 - h / 2));
        platform::flip();
        // Leaving from the pause picture ends at once; the exit hook still
        // saves the profiles.
        if (quitRequested()) platform::exitProcess(0);
    } while (platform::appSuspended());
    if (globalSnd) globalSnd->resumeSounds();
}
