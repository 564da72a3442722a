/*
 * Animates one grid card as a string state machine stepped once per frame by update. SHOW narrows
 * sx to 0, SHOW-SIDE switches to the face and widens back to 1, CHECK runs the card's own
 * reaction, and LIE holds it face up. The reverse path WAIT, HIDE-SIDE, HIDE turns it back down to
 * the empty idle state. Steps scale with frameDelta, so a flip takes about the same time at any
 * frame rate.
 */
#include "events/flip_card.h"

#include "app/easing.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "gui/mouse.h"
#include "platform/render.h"
#include "platform/system.h"
#include "sound/global_snd.h"

namespace {

constexpr float kFlipSpeed = 0.08f;   // squeeze per frame, each half of the flip
constexpr float kAlphaSpeed = 0.04f;  // fade-in per frame
constexpr int kFaceUpPause = 500;     // ms a card just turned up shows its face before it may turn back

}  // namespace

void TFlipCard::playSound(const std::string& soundId) {
    if (globalSnd) globalSnd->playMySound(soundId);
}

void TFlipCard::draw(const platform::ImageRef& back, const platform::ImageRef& face, float alphaNow) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(alphaNow);
    platform::setScale(s * sx, s);
    platform::setRotation(0.0f);
    platform::drawImage(side == 0 ? back : face, xC, yC);
}

void TFlipCard::_updateAlpha() { easeToward(a, da, kAlphaSpeed * frameDelta); }

void TFlipCard::_update_show() {
    easeToward(sx, 0.0f, kFlipSpeed * frameDelta);
    // The state moves on only once sx equals exactly 0.
    if (sx == 0.0f) state = "SHOW-SIDE";
}

void TFlipCard::_update_show_side() {
    // The face is swapped in at the narrowest point, where the change cannot be seen.
    side = 1;
    easeToward(sx, 1.0f, kFlipSpeed * frameDelta);
    if (sx == 1.0f) {
        state = "CHECK";
        // The half-second pause starts when the face is fully open.
        waitTime = platform::millisecs() + kFaceUpPause;
    }
}

void TFlipCard::_update_hide_side() {
    easeToward(sx, 0.0f, kFlipSpeed * frameDelta);
    if (sx == 0.0f) state = "HIDE";
}

void TFlipCard::_update_hide() {
    side = 0;
    easeToward(sx, 1.0f, kFlipSpeed * frameDelta);
    // An empty state makes the card face down and idle again, so it can be hovered and clicked.
    if (sx == 1.0f) state.clear();
}

void TFlipCard::_update_wait() {
    if (platform::millisecs() > waitTime) state = "HIDE-SIDE";
}

void TFlipCard::_update_check() { state = "LIE"; }

void TFlipCard::_updateState() {
    if (state == "SHOW") _update_show();
    else if (state == "SHOW-SIDE") _update_show_side();
    else if (state == "CHECK") _update_check();
    else if (state == "WAIT") _update_wait();
    else if (state == "HIDE-SIDE") _update_hide_side();
    else if (state == "HIDE") _update_hide();
}

int TFlipCard::_updateOver() {
    if (!faceDownIdle() || !mouse) return 0;
    const float mx = static_cast<float>(mouse->x), my = static_cast<float>(mouse->y);
    return (mx >= x && mx <= x + w && my >= y && my <= y + h) ? 1 : 0;
}

int TFlipCard::update() {
    _updateAlpha();
    _updateState();
    return _updateOver();
}

void TFlipCard::countDims() {
    // Halves are taken in integers: a card 75 wide at x 100 has its centre at 137.
    xC = x + static_cast<float>(static_cast<int>(w) / 2);
    yC = y + static_cast<float>(static_cast<int>(h) / 2);
}
