// A card of the find games (find the ball, find three cards): it lies face
// down in the grid, and a click turns it over with a horizontal squeeze: it
// narrows to nothing, shows its face and widens again. Once face up it says
// what it hides ("CHECK", which each game's card does its own way) and lies
// there for the rest of the game. A card can also be turned back face down
// (wait, narrow, show the back, widen).
//
// States: "" face down and idle, "SHOW", "SHOW-SIDE", "CHECK", "LIE" (face up
// and settled), "WAIT", "HIDE-SIDE", "HIDE".
#pragma once

#include <string>

#include "platform/image.h"

class TFlipCard {
public:
    virtual ~TFlipCard() = default;

    float xC = 0.0f, yC = 0.0f;  // centre, where the card is drawn
    float s = 1.0f;              // scale
    float sx = 1.0f;             // horizontal squeeze of the flip, 0..1
    float w = 0.0f, h = 0.0f;    // size of the card pictures
    float x = 0.0f, y = 0.0f;    // top-left corner (the hover box)
    int side = 0;                // 0 face down, 1 face up
    float a = 0.0f;              // alpha
    float da = 1.0f;             // target alpha
    std::string state;
    int t = 0;         // what the card hides (each game names its kinds)
    int waitTime = 0;  // clock value that ends "WAIT"

    // The back while face down, else the face, at the centre with the given
    // alpha, squeezed by sx.
    virtual void draw(const platform::ImageRef& back, const platform::ImageRef& face, float alphaNow);
    virtual void _updateAlpha();
    virtual void _update_show();
    virtual void _update_show_side();
    virtual void _update_hide_side();
    virtual void _update_hide();
    virtual void _update_wait();
    // The card has just come face up: what it hides acts on its game. Here it
    // only settles.
    virtual void _update_check();
    virtual void _updateState();
    // 1 when the card is idle face down and the pointer is inside its box.
    virtual int _updateOver();
    // Alpha, the state's step, then the hover test (its answer).
    virtual int update();
    // The centre from the corner and the size.
    virtual void countDims();

    // Idle: face down and untouched, or face up and settled.
    bool idle() const { return state.empty() || state == "LIE"; }
    // Face down and untouched: the only card a click may turn.
    bool faceDownIdle() const { return state.empty(); }

protected:
    // A sound effect by its name in the sound catalogue.
    static void playSound(const std::string& soundId);
};
