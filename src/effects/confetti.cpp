#include "effects/confetti.h"

#include "app/content_paths.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "platform/render.h"
#include "platform/system.h"

std::array<platform::ImageRef, 10> confettiImages;
KonfettiList confettiList;
int nextConfettiTime = 0;

namespace {

constexpr int kConfettiImageFlags = platform::IMAGE_FILTERED | platform::IMAGE_MIPMAPPED;
constexpr int kConfettiKinds = 6;
constexpr int kConfettiInterval = 50;  // ms between new pieces
constexpr float kFlipSpeed = 0.05f;    // flip factor per frame
constexpr float kBottom = 800.0f;      // below this a piece is gone

}  // namespace

void TKonfetti::update() {
    x += ax * frameDelta;
    y += ay * frameDelta;
    r += ar * frameDelta;
    // Turning over: the width runs down through zero to its mirror image and
    // back. Reaching the end turns the flip around (landing exactly on it
    // included, or the piece would stop turning).
    if (sx == dsx || easeToward(sx, dsx, kFlipSpeed * frameDelta)) dsx = dsx > 0.0f ? -1.0f : 1.0f;
    if (y > kBottom) leaveList();
}

void TKonfetti::draw() {
    if (n < 0 || n >= static_cast<int>(confettiImages.size())) return;
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::setScale(s * sx, s);
    platform::setRotation(r);
    platform::setBlend(platform::Blend::ALPHA);
    platform::drawImage(confettiImages[n], x, y);
}

void TKonfetti::setup() {
    const char* paths[kConfettiKinds] = {contentpath::kConfetti1,     contentpath::kConfetti2,
                                         contentpath::kConfetti3,     contentpath::kConfettiBlur1,
                                         contentpath::kConfettiBlur2, contentpath::kConfetti4};
    for (int i = 0; i < kConfettiKinds; ++i) {
        confettiImages[i] = loadImageCentred(paths[i], kConfettiImageFlags);
    }
}

void TKonfetti::_drawAll() {
    confettiList.forEach([](TKonfetti& k) { k.draw(); });
}

void TKonfetti::_updateAll() {
    const int now = platform::millisecs();
    if (nextConfettiTime < now) {
        createNew();
        nextConfettiTime = addSaturated(now, kConfettiInterval);
    }
    confettiList.forEach([](TKonfetti& k) { k.update(); });
}

void TKonfetti::reset() { confettiList.clear(); }

std::shared_ptr<TKonfetti> TKonfetti::createNew() {
    auto k = std::make_shared<TKonfetti>();
    k->n = randomInt(0, kConfettiKinds - 1);
    k->x = static_cast<float>(randomInt(0, 1024));
    k->y = -static_cast<float>(platform::imageHeight(confettiImages[k->n]));
    k->ax = 0.0f;
    // The blurred pieces and the last picture fall slower.
    k->ay = k->n <= 2 ? randomFloat(3.0f, 5.0f) : randomFloat(1.0f, 3.0f);
    k->a = 1.0f;
    k->s = randomFloat(0.5f, 1.0f);
    k->sx = 1.0f;
    k->dsx = -1.0f;
    k->r = 0.0f;
    k->ar = static_cast<float>(randomInt(3, 5));
    confettiList.push_back(k);
    return k;
}
