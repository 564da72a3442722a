// The player's settings for the whole machine user: full screen or window,
// the three volumes and the switch that silences music during matches. Reads
// and writes the settings file, opens the graphics mode the settings ask for,
// and is the options dialog opened over the main menu and the in-game menu:
// two toggles, three volume sliders and plus/minus buttons for the music and
// the effects (the dialog's frames are in options_dialog.cpp).
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/image.h"
#include "platform/window.h"

// One attempt at a graphics mode: a size, a depth (32 full screen, 0 a
// window) and whether the 1024 x 768 picture must be fitted into it.
struct TModeAttempt {
    int width = 0;
    int height = 0;
    int depth = 0;
    bool virtualScreen = false;
};

// The modes to try, in order, for a setting and a desktop height.
std::vector<TModeAttempt> chooseModeAttempts(int fullScreen, int desktopHeight);

class TOptions : public TEkran {
public:
    platform::ImageRef pasek;  // slider track
    platform::ImageRef rect;   // slider knob, handle at its centre
    int fullScreen = 1;
    int mute = 0;  // 1: no music while a match is played
    float soundVol = 0.4f;
    float musicVol = 0.3f;
    float commentVol = 1.0f;
    int last = 0;  // slider being dragged (0 none, 1 music, 2 effects, 3 commentary)

    // The platform's graphics calls behind the mode choice; a test puts a
    // display of its own here.
    int (*desktopHeightOf)() = platform::desktopHeight;
    bool (*openMode)(int width, int height, int depth) = platform::openGraphics;

    // myDocsFolder + "/Data/settings.dat".
    static std::string settingsPath();

    // The sliders' tracks: left edge, and the top edge of each (1 music,
    // 2 effects, 3 commentary).
    static constexpr float kTrackX = 380.0f;
    static constexpr float kTrackTop[4] = {0.0f, 290.0f, 360.0f, 430.0f};
    // The volume a track of the given width shows for the mouse at x: 0 at
    // the track's left edge and before it, 1 at its right edge and beyond.
    // A track without width has no volume to give (0).
    static float trackVolume(int mouseX, float trackWidth);

    void setup() override;
    void draw() override;
    void update() override;

    // Writes the settings file; false (and a report) when it could not be
    // written.
    virtual bool saveOptions();
    virtual void loadOptions();
    virtual void openWindowed();
    // Opens the mode the settings ask for, a window of the last size tried
    // when none of them opens. False when nothing could be opened.
    virtual bool openScreen();
    virtual void _drawBack();
    virtual void _drawBars();
    // The toggles show the settings; the sliders follow the mouse.
    virtual void _updateGUIOperations();
    // The dialog over `background` until "ok" or Escape; the settings are
    // written when it closes. Returns 0.
    virtual int mainLoop(TEkran* background);
    virtual void switchMute();
    // The current profile's tutorial tips on or off; turned on again, every
    // tip is shown again from the first.
    virtual void switchTips();
    bool tipsSwitched = false;  // the tips were switched during this visit
    virtual void checkSoundStuff();
    // Full screen to window or back. When no mode of the new setting opens,
    // the window stays as it was and so does the setting.
    virtual void switchScreen();

    // The dialog's answer to this frame's clicks and keys.
    void _controlGUI();

private:
    // Tries the modes of a setting in order; with `windowAsLastResort` a
    // window of the size that failed last is tried after them.
    bool openModeOf(int setting, bool windowAsLastResort);
    // The volume a slider sets, and hands it to the sound manager.
    float& sliderVolume(int slider);
    void applySlider(int slider);
};
