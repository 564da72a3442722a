// The particle kinds the screens use, each a ready-made call of
// createParticle. Every one goes to particleList and is returned.
#pragma once

#include <memory>

#include "effects/particle.h"

// A random colour spark scattering a few pixels around (x, y), 100 ms (the
// pass bow's trail).
std::shared_ptr<TParticle> sparkleColour(float x, float y);
// The same in a random green, 500 ms (the score bow's trail).
std::shared_ptr<TParticle> sparkleGreen(float x, float y);
// A white-ish star growing and fading on the spot for a second (main menu).
std::shared_ptr<TParticle> starParticle(float x, float y);
// A red spark dropping in an arc to the left or right (points taken away).
std::shared_ptr<TParticle> fallingSpark(float x, float y);
// Image n flying straight out from (x, y) at an angle (degrees) for a
// distance, growing and fading (point bursts).
std::shared_ptr<TParticle> rayParticle(int n, float x, float y, float angle, float distance, TRGB rgb, int lifeTime);
// A white star spinning once on the spot while it fades, after a delay (the
// wild-card trail).
std::shared_ptr<TParticle> spinningStar(float x, float y, int delay, int lifeTime);
