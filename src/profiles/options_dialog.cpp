// The options dialog: the full-screen and mute toggles (of each pair only the
// widget that shows the current setting is there to click), plus and minus
// for the music and the effects, and three sliders whose knobs follow the
// mouse while the left button is held. Changes take effect at once; the
// settings file is written when the dialog closes.
#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "gui/dialog_backdrop.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"
#include "profiles/options.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "sound/global_snd.h"
#include "tutorial/tutorial_obj.h"

namespace {

constexpr float kVolumeStep = 0.05f;
// The knob's centre sits this far into the track at volume 0, and this much
// of the track's width is left for its travel.
constexpr float kKnobInset = 5.0f;
constexpr float kKnobTravelLoss = 10.0f;
constexpr float kKnobBelowTrackTop = 7.0f;
constexpr int kSliders = 3;

}  // namespace

float TOptions::trackVolume(int mouseX, float trackWidth) {
    if (!(trackWidth > 0.0f)) return 0.0f;
    float d = mouseX > kTrackX - 1.0f ? static_cast<float>(mouseX) - kTrackX : 0.0f;
    if (static_cast<float>(mouseX) > kTrackX + trackWidth) d = trackWidth;
    return d / trackWidth;
}

void TOptions::setup() {
    Gui = loadGui(contentpath::kOptionsGui);
    pasek = loadImageChecked(contentpath::kOptionsTrack);
    rect = loadImageChecked(contentpath::kOptionsKnob);
    platform::midHandleImage(rect);
}

int TOptions::mainLoop(TEkran* background) {
    ekran = background;
    dAlpha = 1.0f;
    alpha = 0.0f;
    _exit = 0;
    last = 0;  // a drag never carries over from the last visit
    tipsSwitched = false;
    runFrames([this] { _controlGUI(); }, [this] { return alphaOutComplete(); });
    saveOptions();
    // The tips switch is kept in the profile.
    if (tipsSwitched && profileManager) profileManager->save();
    return 0;
}

void TOptions::_controlGUI() {
    // Each id is asked once a frame: the container clicks every time it
    // answers yes.
    const bool ok = Gui && Gui->clickedItem("ok");
    if (platform::keyHit(platform::KEY_ESCAPE) > 0 || ok) dAlpha = 0.0f;
    if (!Gui) return;
    const bool on = Gui->clickedItem("on");
    const bool off = Gui->clickedItem("off");
    if (on || off) switchScreen();
    const bool onMute = Gui->clickedItem("onMute");
    const bool offMute = Gui->clickedItem("offMute");
    if (onMute || offMute) switchMute();
    const bool onTips = Gui->clickedItem("onTips");
    const bool offTips = Gui->clickedItem("offTips");
    if (onTips || offTips) switchTips();
    const struct {
        const char* id;
        float* volume;
        float step;
    } steps[] = {
        {"plus1", &musicVol, kVolumeStep},
        {"plus2", &soundVol, kVolumeStep},
        {"minus1", &musicVol, -kVolumeStep},
        {"minus2", &soundVol, -kVolumeStep},
    };
    for (const auto& s : steps) {
        if (Gui->clickedItem(s.id)) {
            *s.volume += s.step;
            checkSoundStuff();
        }
    }
}

void TOptions::switchTips() {
    TProfile* profile = currentProfile();
    if (!profile) return;
    profile->tutorialOn = profile->tutorialOn ? 0 : 1;
    if (profile->tutorialOn) {
        // Tips turned on again are shown again from the first: the record
        // of seen tips is emptied.
        profile->lekcjeTutoriala.clear();
        if (tutorialObj) tutorialObj->resetTips();
    }
    tipsSwitched = true;
}

void TOptions::update() {
    standardUpdate();
    _updateGUIOperations();
    _updateAlpha();
    _updateGui();
}

void TOptions::_updateGUIOperations() {
    if (Gui) {
        Gui->setItemState("on", fullScreen == 1 ? 1 : 0, fullScreen == 1 ? 1 : 0);
        Gui->setItemState("off", fullScreen == 1 ? 0 : 1, fullScreen == 1 ? 0 : 1);
        Gui->setItemState("onMute", mute == 1 ? 1 : 0, mute == 1 ? 1 : 0);
        Gui->setItemState("offMute", mute == 1 ? 0 : 1, mute == 1 ? 0 : 1);
        // The tips belong to the current profile; without one there is no
        // switch to show.
        const TProfile* profile = currentProfile();
        const int tips = profile ? profile->tutorialOn : -1;
        Gui->setItemState("onTips", tips == 1, tips == 1);
        Gui->setItemState("offTips", tips == 0, tips == 0);
    }

    TMouse* m = mouse;  // the mouse the common tick reads
    const float w = static_cast<float>(platform::imageWidth(pasek));
    const float h = static_cast<float>(platform::imageHeight(pasek));
    // Without a track picture there is nothing to drag (and no width to
    // divide by).
    if (!m || !(w > 0.0f)) {
        last = 0;
        return;
    }
    // The button is down in a pressing frame too, so a short click on a
    // track sets its volume.
    const bool down = m->leftHolded || m->leftPressed;
    if (!down) {
        last = 0;
        return;
    }
    if (last == 0) {
        for (int slider = 1; slider <= kSliders; ++slider) {
            if (m->inRect(static_cast<int>(kTrackX), static_cast<int>(kTrackTop[slider]), static_cast<int>(w),
                          static_cast<int>(h))) {
                sliderVolume(slider) = trackVolume(m->x, w);
                applySlider(slider);
                last = slider;
            }
        }
    } else {
        sliderVolume(last) = trackVolume(m->x, w);
        applySlider(last);
    }
}

float& TOptions::sliderVolume(int slider) {
    switch (slider) {
        case 1: return musicVol;
        case 2: return soundVol;
        default: return commentVol;
    }
}

void TOptions::applySlider(int slider) {
    if (!globalSnd) return;
    switch (slider) {
        case 1: globalSnd->setMusicVol(musicVol); break;
        case 2: globalSnd->setSoundVol(soundVol); break;
        default: globalSnd->setCommentVol(commentVol); break;
    }
}

void TOptions::draw() {
    _drawBack();
    _drawGui();
    _drawBars();
    _drawMouse();
}

void TOptions::_drawBack() {
    // The screen behind is drawn as it stands; it does not run.
    drawDialogBackdrop(ekran, alpha);
}

void TOptions::_drawBars() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    const float w = static_cast<float>(platform::imageWidth(pasek));
    for (int slider = 1; slider <= kSliders; ++slider) {
        const float top = kTrackTop[slider];
        platform::drawImage(pasek, kTrackX, top);
        // A volume outside 0..1 (a hand-edited settings file) keeps its knob
        // on the track.
        const float shown = std::clamp(sliderVolume(slider), 0.0f, 1.0f);
        platform::drawImage(rect, kTrackX + kKnobInset + (w - kKnobTravelLoss) * shown, top + kKnobBelowTrackTop);
    }
    platform::resetDrawState();
}
