// The card's states: what each does per frame and how it ends. Speeds are per
// 60 Hz frame, multiplied by the frame delta; progress values stop exactly at
// their end so endings can test for equality.
#include <cmath>

#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/singletons.h"
#include "cardgame/card.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "platform/system.h"
#include "profiles/profile.h"

// Adds speed times the frame delta, then clamps the result to 0..1 so endings can test for exactly
// 1 or 0; a negative speed runs the value backward. Example: 0.98 at speed 0.05 and delta 1 gives
// 1.03, stored as 1.0.
void TCard::advance(float& progress, float speed) {
    progress += speed * frameDelta;
    if (progress > 1.0f) progress = 1.0f;
    if (progress < 0.0f) progress = 0.0f;
}

// Quadratic Bezier through startDim, bent toward mDim and ending at endDim, written out as S +
// 2t(M−S) + t²(S−2M+E). Example: start 0, middle 100, end 0 at t 0.5 gives 0 + 100 − 50 = 50; t 0
// is the start.
void TCard::curvedMove(float t) {
    dim.x = startDim.x + 2.0f * t * (mDim.x - startDim.x) + t * t * (startDim.x - 2.0f * mDim.x + endDim.x);
    dim.y = startDim.y + 2.0f * t * (mDim.y - startDim.y) + t * t * (startDim.y - 2.0f * mDim.y + endDim.y);
}

// Shared spin of the erase and destroy states: the angle blends from dRot to 720 while the path is
// followed. It returns true on the frame moveP reaches 1 and on every later call, so moveP must be
// below 1 when the state starts or it ends at once.
bool TCard::spinAway(float speed) {
    advance(moveP, speed);
    rot = dRot * (1.0f - moveP) + 720.0f * moveP;
    sx = countXSCaleBYRot(720.0f * moveP);
    curvedMove(moveP);
    return moveP == 1.0f;
}

// Narrows or widens sx toward dsx. When sx arrives at dsx after falling (before > dsx, so at 0),
// the card turns over while it is edge-on. The target then swaps between 0 and 1, so calls repeat
// narrow, turn, widen.
void TCard::flipWhileShuffling() {
    const float before = sx;
    easeToward(sx, dsx, 0.1f * frameDelta);
    if (sx == dsx) {
        if (before > dsx) side = 1 - side;
        dsx = dsx == 0.0f ? 1.0f : 0.0f;
    }
}

// Delayed states do nothing until the clock reaches the card's start time, so a group of cards can
// start one after another.
bool TCard::waiting() const { return platform::millisecs() < time; }

// A state with no entry here (the empty state, "NORMAL", "LIE") has no per-frame work and matches
// nothing.
void TCard::_updateState() {
    // One handler per state; a state's end may start another, which runs
    // from the next frame.
    static const struct {
        const char* name;
        void (TCard::*handler)();
        // When set, the handler is skipped while waiting() holds.
        bool delayed;
    } table[] = {
        {"MOVE-SHOW", &TCard::_update_STATE_MOVE_SHOW, true},
        {"SHOW", &TCard::_update_STATE_SHOW, false},
        {"MOVE", &TCard::_update_STATE_MOVE, false},
        {"REZERWA", &TCard::_update_STATE_REZERWA, false},
        {"MOVE-BACK", &TCard::_update_STATE_MOVE_BACK, false},
        {"MOVE-BACK-TO-DECK", &TCard::_update_STATE_MOVE_BACK_TO_DECK, true},
        {"MOVE-TO-DECK", &TCard::_update_STATE_MOVE_TO_DECK, true},
        {"ERASE", &TCard::_update_STATE_ERASE, true},
        {"ERASE-3", &TCard::_update_STATE_ERASE3, true},
        {"ERASE-2", &TCard::_update_STATE_ERASE2, false},
        {"ERASE-4", &TCard::_update_STATE_ERASE4, true},
        {"ERASE-SPEC", &TCard::_update_STATE_ERASE_SPEC, true},
        {"DESTROY", &TCard::_update_STATE_DESTROY, true},
        {"FLY-OUT", &TCard::_update_STATE_FLY_OUT, true},
        {"SHUFFLE1", &TCard::_update_STATE_SHUFFLE1, true},
        {"SHUFFLE3", &TCard::_update_STATE_SHUFFLE3, true},
        {"FLY-OFF", &TCard::_update_STATE_FLYOFF, false},
        {"FLY-PREPARE", &TCard::_update_STATE_FLY_PREPARE, false},
        {"FLY-TO-SPEC-CARDS", &TCard::_update_STATE_FLY_TO_SPEC, false},
        {"HIDE-DOWN", &TCard::_update_STATE_HIDE_DOWN, false},
        {"PULL-UP", &TCard::_update_STATE_PULL_UP, false},
        {"PULL-DOWN", &TCard::_update_STATE_PULL_DOWN, false},
    };
    // Linear search by name; the names are distinct, so at most one handler runs per frame.
    for (const auto& entry : table) {
        if (state != entry.name) continue;
        if (entry.delayed && waiting()) return;
        (this->*entry.handler)();
        return;
    }
}

// Scale, target scale and alpha all grow together along a sine ease while the card turns once.
// Example: moveP 0.5 gives s ≈ 0.707 and an angle of dRot + 254.6. At 0.05 per frame this takes
// about 20 frames at 60 Hz.
void TCard::_update_STATE_MOVE_SHOW() {
    advance(moveP, 0.05f);
    const float s = sinDeg(90.0 * moveP);
    sx = sy = dsx = ca = dca = s;
    rot = dRot + 360.0f * s;
    if (s == 1.0f) {
        // A whole turn ends where it began: the card keeps its own angle, so
        // a layout saved and resumed again and again does not gather turns.
        rot = dRot;
        state = "";
    }
}

// A face-down card narrows by 0.15 per frame to 0, turns face up there, then widens back to 1.
// From sx 1 that is about 7 frames each way; a card already face up only widens.
void TCard::_update_STATE_SHOW() {
    if (side == 0) {
        sx -= 0.15f * frameDelta;
        if (sx <= 0.0f) {
            sx = 0.0f;
            side = 1;
        }
    } else {
        sx += 0.15f * frameDelta;
        if (sx > 1.0f) sx = 1.0f;
    }
    if (side == 1 && sx == 1.0f) {
        state = "NORMAL";
        // A wild card is collected as soon as it shows; its flight to the
        // hand replaces the state.
        if (wild && mainGame) mainGame->clickSpecCard(selfRef());
    }
}

// The card flies the curve while flipping: sx falls from 1 at moveP 0 to 0 at 0.5 and rises back
// to 1 at 1. Example: moveP 0.25 and 0.75 both give sx 0.5. The state ends only when the card is
// face up.
void TCard::_update_STATE_MOVE() {
    const float before = moveP;
    advance(moveP, 0.05f);
    curvedMove(moveP);
    sx = moveP <= 0.5f ? 1.0f - moveP / 0.5f : (moveP - 0.5f) / 0.5f;
    // The side changes on the frame moveP crosses 0.5, where the card is thinnest, so the swap is
    // hidden.
    if (side == 0 && before <= 0.5f && moveP > 0.5f) side = 1;
    if (side == 1 && moveP == 1.0f) {
        state = "NORMAL";
        // Keeps the card alive through the level check and game hooks below, which may remove it
        // from lists.
        CardRef self = selfRef();
        if (std::shared_ptr<TLevel> l = level.lock()) l->checkCards(1);
        if (mainGame && cd) {
            if (cd->id == cardid::kEvent) mainGame->specialEvent(self);
            if (cd->id == cardid::kOpponentGoal) mainGame->enemyGoalHit(self);
        }
    }
}

// The flight to the reserve takes about 25 frames. The angle goes from dRot to 720, but the width
// comes from sPer, which this state does not advance.
void TCard::_update_STATE_REZERWA() {
    advance(moveP, 0.04f);
    rot = dRot * (1.0f - moveP) + 720.0f * moveP;
    curvedMove(moveP);
    sx = countXSCaleBYRot(720.0f * sPer);
    if (moveP == 1.0f && sx == 1.0f) {
        // A dealt card parked here stays in the reserve: its identity does
        // not go back into the deck as well.
        state = "";
    }
}

// A straight line from start to end, snapped to whole pixels each frame.
void TCard::_update_STATE_MOVE_BACK() {
    advance(moveP, 0.04f);
    dim.x = static_cast<float>(floatToInt(startDim.x + (endDim.x - startDim.x) * moveP));
    dim.y = static_cast<float>(floatToInt(startDim.y + (endDim.y - startDim.y) * moveP));
    if (moveP == 1.0f) {
        CardRef self = selfRef();
        // The card is added to its target list only if it is not already there, so the landing
        // never duplicates it.
        if (whereTo && self && !containsCard(*whereTo, this)) whereTo->push_back(self);
        if (mainGame) removeCard(mainGame->backCards, this);
        // Landed before the covering is looked at: it covers what lies under
        // it from now on, and turns itself as it lies.
        state = "NORMAL";
        if (std::shared_ptr<TLevel> l = level.lock()) l->checkCards(0);
    }
}

// The width makes a half turn over the flight. When it lands, the identity joins the level's deck
// and the card leaves the table.
void TCard::_update_STATE_MOVE_BACK_TO_DECK() {
    advance(moveP, 0.05f);
    curvedMove(moveP);
    sx = countXSCaleBYRot(180.0f * moveP);
    if (moveP == 1.0f) {
        // The card is removed from the table below; this reference keeps it alive until the
        // handler returns.
        CardRef self = selfRef();
        // The identity goes back once: the card is idle afterwards.
        state = "";
        if (std::shared_ptr<TLevel> l = level.lock()) {
            l->deck.push_back(cd);
            removeCard(l->cards, this);
        }
    }
}

// A slow flight of about 100 frames with one full rotation. On landing the identity goes to the
// deck and the card leaves the additional cards.
void TCard::_update_STATE_MOVE_TO_DECK() {
    advance(moveP, 0.01f);
    curvedMove(moveP);
    rot = 360.0f * moveP;
    sx = countXSCaleBYRot(540.0f * moveP);
    if (moveP == 1.0f) {
        CardRef self = selfRef();
        state = "";
        if (std::shared_ptr<TLevel> l = level.lock()) l->deck.push_back(cd);
        if (mainGame) removeCard(mainGame->additionalCards, this);
    }
}

// The erased card spins to its resting place and ends in "LIE", which has no handler and is
// skipped by the hand update.
void TCard::_update_STATE_ERASE() {
    advance(moveP, 0.02f);
    rot = 360.0f * moveP;
    sx = countXSCaleBYRot(720.0f * moveP);
    curvedMove(moveP);
    if (moveP == 1.0f) state = "LIE";
}

// After the spin the card drops off the screen in ERASE-2.
void TCard::_update_STATE_ERASE3() {
    if (spinAway(0.02f)) state = "ERASE-2";
}

// Falls 3 px per frame and stops at y 850. All three path points are set to the stop point, so a
// later curve stays put; the state itself never ends.
void TCard::_update_STATE_ERASE2() {
    dim.y += 3.0f * frameDelta;
    if (dim.y > 850.0f) {
        dim.y = 850.0f;
        startDim = endDim = mDim = newDimAt(dim.x, 850.0f);
    }
}

void TCard::_update_STATE_ERASE4() {
    if (spinAway(0.02f)) {
        // The removals below may drop the last other holder of the card.
        CardRef self = selfRef();
        // A used reserve slot leaves the reserve row too, so it is not saved
        // back as a slot somewhere above the picture.
        if (std::shared_ptr<TLevel> l = level.lock()) {
            removeCard(l->cards, this);
            removeCard(l->listaRezerwowych, this);
        }
    }
}

// Half the spin speed of the other erases; afterwards the card leaves the pair pile and the table.
void TCard::_update_STATE_ERASE_SPEC() {
    if (spinAway(0.01f)) {
        CardRef self = selfRef();
        if (mainGame) removeCard(mainGame->erasedCards, this);
        if (std::shared_ptr<TLevel> l = level.lock()) removeCard(l->cards, this);
    }
}

// Alpha fades as 1 − sin(90·moveP), from 1 at the start to 0 at the end. The finished card is
// removed from the table, the hand and the pair pile, whichever hold it.
void TCard::_update_STATE_DESTROY() {
    const bool ended = spinAway(0.02f);
    ca = 1.0f - sinDeg(90.0 * moveP);
    if (ended) {
        CardRef self = selfRef();
        if (std::shared_ptr<TLevel> l = level.lock()) removeCard(l->cards, this);
        if (TProfile* profile = currentProfile()) removeCard(profile->specCards, this);
        if (mainGame) removeCard(mainGame->erasedCards, this);
    }
}

// Four turns over about 100 frames, with the path eased by a sine. The flip angle is rounded to
// whole degrees before the width is computed.
void TCard::_update_STATE_FLY_OUT() {
    advance(moveP, 0.01f);
    rot = dRot + 1440.0f * moveP;
    const float u = sinDeg(90.0 * moveP);
    sx = countXSCaleBYRot(static_cast<float>(floatToInt(720.0f * u)));
    curvedMove(u);
    if (moveP == 1.0f && sx == 1.0f) state = "";
}

// The angle keeps growing by 5 per frame without a reset. Once the path is done and the card is at
// full width, shuffle2 takes over.
void TCard::_update_STATE_SHUFFLE1() {
    advance(moveP, 0.01f);
    rot += 5.0f * frameDelta;
    curvedMove(moveP);
    flipWhileShuffling();
    if (moveP == 1.0f && sx == 1.0f) shuffle2();
}

// The second half of the shuffle: four turns while flipping, landing on the stored side whatever
// the flips left.
void TCard::_update_STATE_SHUFFLE3() {
    advance(moveP, 0.01f);
    rot = dRot + 1440.0f * moveP;
    curvedMove(moveP);
    flipWhileShuffling();
    if (moveP == 1.0f && sx == 1.0f) {
        CardRef self = selfRef();
        side = shuffleLandingSide;
        state = "";
        if (helpDeck) {
            std::shared_ptr<TLevel> l = level.lock();
            if (!l && mainGame) l = mainGame->level;
            // The identity is pushed to the deck only when the card was really removed from the
            // table, so a repeat cannot add it twice. The game's level is used when the card's own
            // link has expired.
            if (l && removeCard(l->cards, this)) l->deck.push_back(cd);
        }
    }
}

// The card fades in, grows to 1.1 and turns from startK to upright. sPer is reset because the next
// state counts from 0.
void TCard::_update_STATE_FLYOFF() {
    ca = std::min(1.0f, ca + 0.05f * frameDelta);
    advance(sPer, 0.05f);
    const float f = sinDeg(90.0 * sPer);
    sx = sy = 1.0f + 0.1f * f;
    rot = startK * (1.0f - f);
    if (sPer == 1.0f) {
        state = "FLY-PREPARE";
        sPer = 0.0f;
    }
}

// Shrinks back from 1.1 to 1.0 along the same ease before the flight.
void TCard::_update_STATE_FLY_PREPARE() {
    advance(sPer, 0.05f);
    ca = std::min(1.0f, ca + 0.05f * frameDelta);
    const float e = sinDeg(90.0 * sPer);
    sx = sy = 1.0f + 0.1f * (1.0f - e);
    if (sPer == 1.0f) {
        state = "FLY-TO-SPEC-CARDS";
        sPer = 0.0f;
    }
}

// The flight to the hand takes about 50 frames, with the position snapped to whole pixels. It ends
// face up, opaque and full size.
void TCard::_update_STATE_FLY_TO_SPEC() {
    advance(sPer, 0.02f);
    ca = std::min(1.0f, ca + 0.05f * frameDelta);
    const float o = sinDeg(90.0 * sPer);
    rot = 360.0f * o;
    curvedMove(o);
    dim.x = static_cast<float>(floatToInt(dim.x));
    dim.y = static_cast<float>(floatToInt(dim.y));
    sx = countXSCaleBYRot(720.0f * sPer);
    sy = 1.0f;
    if (sPer == 1.0f) {
        state = "HIDE-DOWN";
        sPer = 0.0f;
        side = 1;
        sx = 1.0f;
        ca = 1.0f;
    }
}

// specOdl eases from sSpecOdl − dSpecOdl down to 0. The hand angle is then updated once.
void TCard::_update_STATE_HIDE_DOWN() {
    advance(sPer, 0.05f);
    specOdl = (sSpecOdl - dSpecOdl) * (1.0f - sinDeg(90.0 * sPer));
    if (sPer == 1.0f) {
        state = "";
        sPer = 0.0f;
        _update_spec_kat();
    }
}

// When neither hovered nor clicked, the card switches to PULL-DOWN, but this frame still pulls up.
// The state has no end of its own: sPer stays at 1.
void TCard::_update_STATE_PULL_UP() {
    if (!mainGame || (mainGame->specOver.get() != this && mainGame->specClicked.get() != this)) {
        state = "PULL-DOWN";
    }
    if (TProfile* profile = currentProfile()) profile->setSpecCardStartData2(*this);
    advance(sPer, 0.04f);
    specOdl = sinDeg(90.0 * sPer) * (dSpecOdl - sSpecOdl);
}

// Runs sPer back to 0 with the same curve as PULL-UP, then clears the state.
void TCard::_update_STATE_PULL_DOWN() {
    if (TProfile* profile = currentProfile()) profile->setSpecCardStartData2(*this);
    advance(sPer, -0.04f);
    specOdl = sinDeg(90.0 * sPer) * (dSpecOdl - sSpecOdl);
    if (sPer == 0.0f) state = "";
}

// Each arrival of pairP at its target counts once and swaps the target between 0 and 1. After six
// arrivals (three pulses), back at 0, the count resets and a new hint is prepared. Example: 0→1
// counts 1, 1→0 counts 2, and so on to 6.
void TCard::_updatePair() {
    easeToward(pairP, dPairp, 0.05f * frameDelta);
    if (pairP == dPairp) {
        pairCount += 1;
        dPairp = dPairp == 1.0f ? 0.0f : 1.0f;
    }
    if (pairCount >= 6 && pairP == 0.0f) {
        pairCount = 0;
        if (mainGame) mainGame->_prepareHint();
    }
}

// A flying card only has its landing point moved to the new hand place; a resting one jumps there
// and is set upright.
void TCard::_update_spec_position() {
    TProfile* profile = currentProfile();
    if (!profile) return;
    scDim = profile->countSpecCardPos(*this);
    if (isFlying()) {
        endDim = scDim;
    } else {
        dim.x = scDim.x;
        dim.y = scDim.y;
        rot = 0.0f;
    }
}

void TCard::_update_spec_kat() {
    // Nothing changes once both the angle and the pull distance are at their targets; otherwise
    // the hand is re-sorted every frame.
    if (scK == dscK && specOdl == dSpecOdl) return;
    easeToward(scK, dscK, 1.0f * frameDelta);
    _update_spec_position();
    if (TProfile* profile = currentProfile()) profile->sortSpecCards();
}

void TCard::_updateSpec() {
    // Cards being erased, or lying erased, keep their own motion and are not placed in the hand.
    if (state == "ERASE" || state == "ERASE-2" || state == "ERASE-3" || state == "ERASE-4" || state == "LIE") return;
    _update_spec_kat();
}

// Order matters: the state runs before the hover test, and _lastState records the state after this
// frame's handler.
int TCard::update() {
    CardRef self = selfRef();  // an end action may drop the last other holder
    _updateOverAlpha();
    _updateState();
    const int hovered = updateOVER(1);
    _lastState = state;
    if (wild) _updateSpec();
    return hovered;
}

// Like update, but the hover is cleared and not tested, so the card never reports being hovered.
int TCard::update_off() {
    CardRef self = selfRef();
    over = 0;
    _updateOverAlpha();
    _updateState();
    _lastState = state;
    if (wild) _updateSpec();
    return 0;
}
