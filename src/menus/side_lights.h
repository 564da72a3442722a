// The two light cones at the top corners of the main menu and of the cup
// screen. Each flares up at random intervals: it rises for 100 frames, falls
// for 100 frames, and rises again 6 to 9 seconds after its last rise began.
// Both flare on their first update and drift apart from there.
#pragma once

#include <array>

#include "platform/image.h"

class TSideLights {
public:
    std::array<platform::ImageRef, 2> light;  // [0] left, handle (0, 0); [1] right, handle (253, 0)
    std::array<float, 2> la{};                // current strength, 0..1
    std::array<float, 2> dla{};               // target strength
    std::array<int, 2> lightTime{};           // clock (ms) of each light's next rise
    int minLightInterwal = 6000;
    int maxLightInterwal = 9000;

    // Loads both cones and sets their handles.
    void setup();
    // Starts a rise of light i now and plans the next one.
    void flare(int i);
    void update();
    // Additive, at half strength at most; leaves alpha blending, white,
    // scale 1 and opacity 1 behind.
    void draw() const;
};
