// Particles: small images that fly along a curve while they fade, grow and
// turn, timed by the millisecond clock. A particle may wait before it starts;
// its life is counted from its first update after that, and when the life is
// over it leaves its list (crediting a wild-card bonus when it carries one).
#pragma once

#include <memory>
#include <vector>

#include "effects/effect_list.h"
#include "gui/dim.h"
#include "platform/image.h"
#include "platform/render.h"

class TParticle;
using ParticleList = EffectList<TParticle>;

// Blend modes of a particle (its `blend` field).
inline constexpr int kParticleAlphaBlend = static_cast<int>(platform::Blend::ALPHA);
inline constexpr int kParticleLightBlend = static_cast<int>(platform::Blend::LIGHT);

class TParticle : public EffectListItem<TParticle> {
public:
    virtual ~TParticle() = default;

    float startA = 1.0f, startS = 1.0f, startR = 0.0f;  // alpha, scale, rotation at the start of life
    float a = 1.0f, da = 0.0f;                          // alpha now and at the end of life
    float s = 1.0f, ds = 1.0f;                          // scale now and at the end of life
    float r = 0.0f, dr = 0.0f;                          // rotation (degrees) now and at the end of life
    int n = 0;                                          // index into particleImages
    TRGB rgb;
    float x = 0.0f, y = 0.0f;  // centre of the image now
    int blend = kParticleLightBlend;
    int startTime = 0;                                 // clock (ms) at which it starts to live; still and unseen before
    int bornTime = 0;                                  // clock of its first update at or after startTime
    int lifeTime = 1;                                  // ms; 0 or less lives as 1
    float lifePer = 0.0f;                              // part of the life gone, 0 to 1
    int giveBonusC = 0;                                // wild-card kind 1..4 credited when it ends, or 0
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // start and end of the path
    float per = 0.0f;                                  // path parameter of the last move
    float mx = 0.0f, my = 0.0f;                        // control point of the path
    ParticleList* list = nullptr;                      // the list it was made for

    virtual void _updateTime();
    virtual void _updateAlpha();
    virtual void _updateScale();
    // The rotation.
    virtual void _updatePosition();
    // The place on the path for the part of life gone.
    virtual void _updateMove();
    virtual void update();
    // Leaves the drawing state (blend, rotation, colour, alpha, scale) as set.
    virtual void draw();
    // Leaves its list and credits its wild-card bonus to the current profile;
    // a particle ends once, later calls do nothing.
    virtual void destroy();

    // Loads particleImages from the particle list file.
    static void setup();

private:
    bool born_ = false;  // bornTime is set (the clock may read 0 at that moment)
};

// The images by particle number (an empty slot is an image that failed).
extern std::vector<platform::ImageRef> particleImages;
// The default list of particles.
extern ParticleList particleList;

// Updates or draws every particle of a list (null: particleList) in order; a
// particle may end during the walk.
void updateParticles(ParticleList* list = nullptr);
void drawParticles(ParticleList* list = nullptr);

// A new particle on the curve from (x1, y1) to (x2, y2) pulled toward (mx, my),
// standing at its start, appended to the list (null: particleList).
std::shared_ptr<TParticle> createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                                          float startA, float endA, float startS, float endS, float startR, float endR,
                                          int blend, int delay, int lifeTime, ParticleList* list = nullptr);
