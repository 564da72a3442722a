// The tick every screen runs first in its update: frame timer, mouse, the
// quit keys and the window's close button, the pause picture while the window
// is in the background, and the sound manager.
#pragma once

// frameTimer.Update(), frameDelta := its delta, then window-system events.
void tickFrameTimer();
// The common tick (see above).
void standardUpdate();
// The common tick of a dialog that gives up when the window's close button is
// pressed rather than ending the run: false then, the request left standing
// for the screen under the dialog (the quit keys still end the run).
bool dialogUpdate();
// The blocking pause picture: the last picture dimmed with the pause text,
// until the window is active again.
void pauseScreen();
// Saves the profiles for closing the game, the layout in play put away first;
// false when the progress could not be saved.
bool saveForClosing();
// Left Alt held and F4 hit, or the window's close button: the player wants out.
bool quitRequested();
