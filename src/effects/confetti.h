// Confetti for the tournament screens: pieces of paper that fall from above
// the top edge, spinning and turning over, a new one every 50 ms while a
// screen runs them. They move by frames (scaled by frameDelta).
#pragma once

#include <array>
#include <memory>

#include "effects/effect_list.h"
#include "platform/image.h"

class TKonfetti;
using KonfettiList = EffectList<TKonfetti>;

class TKonfetti : public EffectListItem<TKonfetti> {
public:
    virtual ~TKonfetti() = default;

    int n = 0;                   // index into confettiImages, 0 to 5
    float x = 0.0f, y = 0.0f;    // centre
    float ax = 0.0f, ay = 0.0f;  // pixels per frame
    float a = 1.0f;              // alpha
    float s = 1.0f;              // scale
    float sx = 1.0f;             // horizontal flip factor, -1 to 1
    float dsx = -1.0f;           // the end the flip factor moves toward
    float r = 0.0f;              // rotation in degrees
    float ar = 0.0f;             // degrees per frame

    virtual void draw();
    // Falls, spins and turns over; leaves confettiList below y = 800.
    virtual void update();

    // Loads the six confetti pictures.
    static void setup();
    static void _drawAll();
    // Adds a piece when one is due (every 50 ms), then moves every piece.
    static void _updateAll();
    // Discards every piece; the time the next one is due stays.
    static void reset();
    // A new piece just above the top edge at a random place.
    static std::shared_ptr<TKonfetti> createNew();
};

// Picture slots; 0 to 5 are filled by TKonfetti::setup (an empty slot is a
// picture that failed: its pieces start at y = 0 and draw nothing).
extern std::array<platform::ImageRef, 10> confettiImages;
extern KonfettiList confettiList;
// Clock (ms) at which the next piece is due.
extern int nextConfettiTime;
