/*
 * Provides the behaviour every screen shares: three eased values stepped by frameDelta, a black
 * fade overlay, the screen's opacity pushed into each widget, and the frame loop. A file-wide
 * chain of RunningScope objects records which screens' loops are running, innermost first. Each
 * scope links to the one it runs inside and restores it when destroyed, so nested loops, such as a
 * dialog over a screen, unwind in order.
 */
#include "app/ekran.h"

#include "app/common_tick.h"
#include "app/easing.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "menus/pop_up.h"
#include "platform/render.h"
#include "platform/system.h"

TEkran::TEkran() = default;
TEkran::~TEkran() = default;

void TEkran::setup() {}

// Only records this screen as lastScreen.
void TEkran::sendPixMap() { lastScreen = this; }

void TEkran::_drawGui() {
    if (Gui) Gui->draw();
}

// Covers the whole virtual area in black at opacity fade, then restores white and full alpha so
// that later drawing is not tinted.
void TEkran::_drawFade() {
    platform::setBlend(platform::Blend::ALPHA);
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setAlpha(fade);
    platform::setColor(0, 0, 0);
    platform::drawRect(0.0f, 0.0f, platform::virtualWidth(), platform::virtualHeight());
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}

void TEkran::_drawMouse() {
    if (currentMouse) currentMouse->draw();
}

void TEkran::draw() {}

// The step is speed times frameDelta; at 30 fps frameDelta is about 2, so pSpeed 0.005 gives a
// step of 0.01 per tick.
void TEkran::_updatePer() { easeToward(p, dp, pSpeed * frameDelta); }

void TEkran::_updateFade() { easeToward(fade, dFade, fSpeed * frameDelta); }

void TEkran::_updateAlpha() { easeToward(alpha, dAlpha, aSpeed * frameDelta); }

void TEkran::_updateGui() {
    if (!Gui) return;
    // Value and target both get the screen's alpha, so every widget shows exactly the screen's
    // opacity on this frame.
    for (auto& obj : Gui->_listaObiektow) {
        obj->_alpha = alpha;
        obj->_dAlpha = alpha;
    }
    Gui->update();
}

void TEkran::update() {}

// Clears and draws the screen, then captures the whole virtual area as an image; nothing is
// presented.
platform::ImageRef TEkran::_getMyScreen() {
    platform::cls();
    draw();
    return platform::captureImage(0, 0, static_cast<int>(platform::virtualWidth()),
                                  static_cast<int>(platform::virtualHeight()));
}

void TEkran::STANDARD_DATA() {
    alpha = 1.0f;
    dAlpha = 1.0f;
    fade = 0.0f;
    dFade = 0.0f;
}

void TEkran::_prepareDelta() {
    // Ticks the shared frame timer 25 times in a row before the screen's loop starts.
    for (int i = 0; i < 25; ++i) tickFrameTimer();
}

namespace {

// The innermost running loop; each scope links to the one it runs inside.
const TEkran::RunningScope* innermostScope = nullptr;

}  // namespace

TEkran* TEkran::running() { return innermostScope ? innermostScope->screen_ : nullptr; }

bool TEkran::runsInsideAnother(const TEkran* screen) {
    for (const RunningScope* s = innermostScope; s; s = s->outer_)
        if (s->screen_ == screen) return s->outer_ && s->outer_->screen_;
    return false;
}

// The new scope becomes the innermost one; scopes must end in reverse order of creation, which
// holding them as locals ensures.
TEkran::RunningScope::RunningScope(TEkran* screen) : screen_(screen), outer_(innermostScope) { innermostScope = this; }

TEkran::RunningScope::~RunningScope() { innermostScope = outer_; }

void TEkran::runFrames(const std::function<void()>& control, const std::function<bool()>& finished) {
    const RunningScope scope(this);
    // Every visit runs its frames: a screen left once is not left again
    // before its first frame.
    _exit = 0;
    // Frames run without a window (the balance tools) draw nothing.
    const bool drawn = !platform::framesWithoutWindow();
    while (_exit == 0) {
        platform::cls();
        update();
        if (drawn) draw();
        platform::flip();
        // control runs after the present, so it reacts to the frame just shown; setting _exit in
        // control or through finished ends the loop after this frame.
        if (control) control();
        // Between two frames, where no step of the screen is half done.
        showPlayerNotices(this);
        if (finished && finished()) _exit = 1;
    }
}
