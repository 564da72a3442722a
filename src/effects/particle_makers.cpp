/*
 * Builds the ready-made particle kinds by filling in createParticle's path, colour, fade, scale,
 * spin, blend and timing, so callers pass only a position and a few choices. Two local helpers
 * cover the shared shapes: a light-blended spark scattered a few pixels away that fades while
 * turning once, and a particle whose start, end and control point are one spot. Every maker fades
 * alpha from 1 to 0 over its life and hands back the particle createParticle made.
 */
#include "effects/particle_makers.h"

#include "app/geometry.h"
#include "app/random.h"

namespace {

// A spark of image 0..3 scattering from (x, y) to a point up to 10 pixels
// away, bending one way or the other, spinning once while it fades.
std::shared_ptr<TParticle> scatterSpark(int image, float x, float y, TRGB rgb, int lifeTime) {
    const float ex = x + static_cast<float>(randomInt(-10, 10));
    const float ey = y + static_cast<float>(randomInt(-10, 10));
    // Putting the control point at (ex, y) or (x, ey) makes the spark leave along one axis and
    // bend onto the other, so about half curve sideways first and half vertically first.
    const bool pullAcross = randomInt(0, 1) == 1;
    const float mx = pullAcross ? ex : x;
    const float my = pullAcross ? y : ey;
    // Alpha 1 to 0, scale fixed at 1, rotation 0 to 360 degrees, starting at once.
    return createParticle(image, x, y, ex, ey, mx, my, rgb, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 360.0f, kParticleLightBlend,
                          0, lifeTime);
}

// A particle that stays at (x, y).
std::shared_ptr<TParticle> standingParticle(int n, float x, float y, TRGB rgb, float startS, float endS, float endR,
                                            int blend, int delay, int lifeTime) {
    // With start, end and control all at (x, y) the path has no length, so only alpha, scale and
    // rotation change over the life.
    return createParticle(n, x, y, x, y, x, y, rgb, 1.0f, 0.0f, startS, endS, 0.0f, endR, blend, delay, lifeTime);
}

}  // namespace

std::shared_ptr<TParticle> sparkleColour(float x, float y) {
    const int image = randomInt(0, 3);
    const int r = randomInt(0, 255);
    const int g = randomInt(0, 255);
    const int b = randomInt(0, 255);
    return scatterSpark(image, x, y, newRGB(r, g, b), 100);
}

std::shared_ptr<TParticle> sparkleGreen(float x, float y) {
    const int image = randomInt(0, 3);
    return scatterSpark(image, x, y, newRGB(0, randomInt(0, 255), 0), 500);
}

std::shared_ptr<TParticle> starParticle(float x, float y) {
    const int image = randomInt(0, 1);
    const int v = randomInt(200, 255);
    // Grows from 0.2 to 1.5 times its size over 1000 ms, with no spin; equal r, g and b give a
    // grey between light and white.
    return standingParticle(image, x, y, newRGB(v, v, v), 0.2f, 1.5f, 0.0f, kParticleLightBlend, 0, 1000);
}

std::shared_ptr<TParticle> fallingSpark(float x, float y) {
    const int d = randomInt(30, 80);
    // The spark drifts 30 to 80 pixels to one random side and 60 to 120 pixels toward larger y.
    const float side = randomInt(0, 1) == 1 ? static_cast<float>(d) : -static_cast<float>(d);
    const int h = randomInt(60, 120);
    const float ex = x + side;
    const float ey = y + static_cast<float>(h);
    // The control point at (ex, y) sends it sideways first and then bends it toward its end; from
    // (100, 100) with d = 50 to the left and h = 90 it ends at (50, 190) with control (50, 100).
    return createParticle(4, x, y, ex, ey, ex, y, newRGB(randomInt(200, 255), 0, 0), 1.0f, 0.0f, 0.2f, 1.5f, 0.0f, 0.0f,
                          kParticleLightBlend, 0, 1000);
}

std::shared_ptr<TParticle> rayParticle(int n, float x, float y, float angle, float distance, TRGB rgb, int lifeTime) {
    const float ex = x + distance * cosDeg(angle);
    const float ey = y + distance * sinDeg(angle);
    // A control point at the midpoint keeps the path straight; angle 0 and distance 40 from (10,
    // 10) end at (50, 10) with control (30, 10). The image doubles in size as it fades.
    return createParticle(n, x, y, ex, ey, (x + ex) / 2.0f, (y + ey) / 2.0f, rgb, 1.0f, 0.0f, 1.0f, 2.0f, 0.0f, 0.0f,
                          kParticleLightBlend, 0, lifeTime);
}

std::shared_ptr<TParticle> spinningStar(float x, float y, int delay, int lifeTime) {
    // Default colour, alpha blend and one full turn, waiting `delay` ms before it starts.
    return standingParticle(8, x, y, TRGB{}, 1.0f, 1.0f, 360.0f, kParticleAlphaBlend, delay, lifeTime);
}
