// Start-up and shut-down of the game.
#pragma once

// Fits a width x height picture into the window (scale and centring; the
// borders stay black).
void openVirtualScreen(int width, int height, int mode);

// Folders, settings, the window (a window rather than full screen when
// `windowed`, whatever the settings say), random seed, audio and the pause
// picture's resources.
void startApplication(bool windowed);
// The five loading steps: every screen's set-up and every content file.
void loadApplicationContent();
// The start of the game: startApplication, the promotional pages, then
// loadApplicationContent.
void initApplication();
// The dispatcher from the main menu on.
void runApplication();
// Saves profiles and settings on the normal way out; false when the
// profiles could not be saved.
bool shutdownApplication();
// Run at process exit, however it exits: saves the profiles again.
void onExitSaveProfiles();

// The whole program: construction, start-up, dispatch, shut-down. Returns the
// process status.
int runGame();
