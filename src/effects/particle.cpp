/*
 * Particles are pictures flown along a quadratic curve from (x1, y1) to (x2, y2), pulled toward
 * (mx, my), while alpha, scale and rotation run linearly from their start to their end values.
 * createParticle fills one and appends it to a list. Each frame updateParticles turns the clock
 * into a life fraction and derives every value from it, and drawParticles draws each started
 * particle with its picture from particleImages, which setup loads from the particles data file. A
 * particle that ends may add one to a wild-card counter of the current profile.
 */
#include "effects/particle.h"

#include <algorithm>
#include <string>

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/reports.h"
#include "datafile/rcm_file.h"
#include "effects/curve.h"
#include "platform/system.h"
#include "profiles/profile.h"

std::vector<platform::ImageRef> particleImages;
ParticleList particleList;

namespace {

constexpr int kParticleImageFlags = platform::IMAGE_FILTERED | platform::IMAGE_MIPMAPPED;
// More particle images than any effect could use: a damaged count in the list
// file must not make the game reserve memory for millions of slots.
constexpr int kMostParticleImages = 1024;

ParticleList& listOr(ParticleList* list) { return list ? *list : particleList; }

// The image of a particle number, or null (reported once per number) when
// the number has no image.
const platform::ImageRef* particleImage(int n) {
    if (n >= 0 && n < static_cast<int>(particleImages.size()) && particleImages[n]) return &particleImages[n];
    reportOnce("Napotkano problem : no particle picture " + std::to_string(n));
    return nullptr;
}

platform::Blend blendOf(int mode) {
    return mode == kParticleLightBlend ? platform::Blend::LIGHT : platform::Blend::ALPHA;
}

// The wild-card counter of the profile a bonus kind fills, or null.
int* bonusCounter(TProfile& profile, int kind) {
    switch (kind) {
        case 1: return &profile.CReshuffle;
        case 2: return &profile.CRetry;
        case 3: return &profile.CUndo;
        case 4: return &profile.CRestore;
        default: return nullptr;
    }
}

}  // namespace

void TParticle::_updateTime() {
    const int now = platform::millisecs();
    // Before its start lifePer stays 0, so the particle waits at its start point, and draw skips
    // it.
    if (now < startTime) {
        lifePer = 0.0f;
        return;
    }
    // The life clock starts at the first update from startTime on, so a late first update does not
    // cut the life short.
    if (!born_) {
        born_ = true;
        bornTime = now;
    }
    // A lifeTime of 0 or below acts as 1 ms, so the division never divides by zero.
    const int life = std::max(lifeTime, 1);
    const long long elapsed = static_cast<long long>(now) - bornTime;
    lifePer = std::clamp(static_cast<float>(elapsed) / static_cast<float>(life), 0.0f, 1.0f);
    // Example: lifeTime 500, born at 1000: at 1250 lifePer is 0.5, at 1500 it is 1 and the
    // particle still shows, and the first update after 1500 ends it; update goes on with the other
    // steps, as the list keeps it alive until its walk ends.
    if (elapsed > life) destroy();
}

void TParticle::_updateAlpha() { a = startA + (da - startA) * lifePer; }

void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }

// Runs the rotation from startR to dr.
void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

void TParticle::_updateMove() {
    per = lifePer;
    x = curvePoint(x1, mx, x2, per);
    y = curvePoint(y1, my, y2, per);
}

void TParticle::update() {
    _updateTime();
    _updateAlpha();
    _updateScale();
    _updatePosition();
    _updateMove();
}

void TParticle::draw() {
    if (platform::millisecs() < startTime) return;
    const platform::ImageRef* img = particleImage(n);
    if (!img) return;
    platform::setBlend(blendOf(blend));
    platform::setRotation(r);
    platform::setColor(rgb.r, rgb.g, rgb.b);
    platform::setAlpha(a);
    platform::setScale(s, s);
    platform::drawImage(*img, x, y);
}

void TParticle::destroy() {
    // Only a particle that was still in a list credits a counter, so ending twice counts once.
    if (!leaveList()) return;
    TProfile* profile = currentProfile();
    if (!profile) return;
    // Bonus kinds 1 to 4 pick a counter; any other kind credits nothing.
    if (int* counter = bonusCounter(*profile, giveBonusC)) *counter += 1;
}

void TParticle::setup() {
    std::unique_ptr<TRCMFile> file = loadRCMFile(contentpath::kParticlesData);
    const int highest = floatToInt(file->getFloat("particles::i"));
    // The file gives the highest index: particles::i 7 gives 8 slots, p0 to p7; a negative index
    // gives none, and the count is capped at 1024.
    const int count = clampCount(highest < 0 ? 0 : addSaturated(highest, 1), kMostParticleImages, "particle images");
    particleImages.assign(count, nullptr);
    for (int i = 0; i < count; ++i) {
        const std::string path = file->getString("particles::p" + std::to_string(i));
        platform::ImageRef img = loadImageCentred(path, kParticleImageFlags);
        // A picture that fails leaves its slot null; particleImage reports it when a particle
        // needs it.
        if (!img) continue;
        particleImages[i] = img;
    }
}

void updateParticles(ParticleList* list) {
    listOr(list).forEach([](TParticle& p) { p.update(); });
}

void drawParticles(ParticleList* list) {
    listOr(list).forEach([](TParticle& p) { p.draw(); });
}

std::shared_ptr<TParticle> createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                                          float startA, float endA, float startS, float endS, float startR, float endR,
                                          int blend, int delay, int lifeTime, ParticleList* list) {
    auto p = std::make_shared<TParticle>();
    p->n = n;
    p->x1 = x1;
    p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
    p->mx = mx;
    p->my = my;
    p->rgb = rgb;
    p->startA = p->a = startA;
    p->da = endA;
    p->startS = p->s = startS;
    p->ds = endS;
    p->startR = p->r = startR;
    p->dr = endR;
    p->blend = blend;
    p->startTime = addSaturated(platform::millisecs(), delay);
    p->lifeTime = lifeTime;
    p->list = &listOr(list);
    p->lifePer = 0.0f;
    // With lifePer 0 this puts the particle at (x1, y1) before its first update.
    p->_updateMove();
    p->list->push_back(p);
    return p;
}
