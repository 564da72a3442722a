/*
 * Runs the short light flashes shown at fixed spots. setup reads the spots and, when there are
 * some, loads the picture. CreateFlash picks a random spot and appends a flash with a start time
 * to flashList. updateScheduled paces those creations and, through updateAll, steps every flash; a
 * flash takes itself out of the list once its a has risen and fallen to zero. drawAll draws each
 * listed flash twice: a normal pass, then a faint, slightly larger additive one.
 */
#include "menus/flash_effect.h"

#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "datafile/rcm_file.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/system.h"

std::vector<TDim> flashSpots;
EffectList<TFlashEffect> flashList;
platform::ImageRef flashImage;

namespace {

constexpr float kBrighten = 0.1f;   // a per frame on the way up
constexpr float kFade = 0.05f;      // a per frame on the way down
constexpr float kGrow = 0.05f;      // s per frame toward a larger target
constexpr float kShrink = 0.1f;     // s per frame toward a smaller target
constexpr float kGlowShare = 0.1f;  // opacity of the additive glow over the flash
constexpr float kGlowScale = 1.1f;
constexpr int kMostSpots = 1000;

}  // namespace

void TFlashEffect::update() {
    if (platform::millisecs() < time) return;
    // Up to the peak, then down to nothing: each landing sets the next target.
    if (a == da) da = 0.0f;
    if (easeToward(a, da, (a < da ? kBrighten : kFade) * frameDelta)) da = 0.0f;
    easeToward(s, ds, (s < ds ? kGrow : kShrink) * frameDelta);
    // Removal needs both a and its target at zero, which happens only at the end of the fall.
    if (a == 0.0f && da == 0.0f) destroy();
}

void TFlashEffect::draw() {
    if (platform::millisecs() < time) return;
    // At a = 1.1 the angle is 99, just past the peak, so the flash is close to full opacity when
    // the fall begins.
    const float c = sinDeg(90.0 * a);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setScale(s, s);
    platform::setAlpha(c);
    platform::drawImage(flashImage, fx, fy);
    platform::setBlend(platform::Blend::LIGHT);
    platform::setAlpha(c * kGlowShare);
    platform::setScale(kGlowScale * s, kGlowScale * s);
    platform::drawImage(flashImage, fx, fy);
}

void TFlashEffect::destroy() { leaveList(); }

void TFlashEffect::setup() {
    loadSpots(contentpath::kFlashSpotsData);
    // The picture is only ever drawn at a spot.
    if (!flashSpots.empty() && !flashImage) {
        flashImage = loadImageChecked(contentpath::kMainMenuFlash);
        platform::setImageHandle(flashImage, 85.0f, 96.0f);
    }
}

void TFlashEffect::loadSpots(const std::string& path) {
    flashSpots.clear();
    if (platform::pathKind(path) != platform::PathKind::FILE) {
        reportOnce("Napotkano problem : no flash spots, " + path + " is missing");
        return;
    }
    const std::unique_ptr<TRCMFile> file = loadRCMFile(path);
    // The spots are stored under the keys "spots::spot1" to "spots::spotN", each holding x at
    // index 0 and y at index 1; the count passes through clampCount with the limit kMostSpots.
    const int n = clampCount(floatToInt(file->getFloat("spots::i")), kMostSpots, path + " spots::i");
    for (int i = 1; i <= n; ++i) {
        const std::string key = "spots::spot" + std::to_string(i);
        flashSpots.push_back(newDimAt(file->getFloat(key, 0), file->getFloat(key, 1)));
    }
}

void TFlashEffect::drawAll() {
    flashList.forEach([](TFlashEffect& f) { f.draw(); });
}

void TFlashEffect::updateAll() {
    flashList.forEach([](TFlashEffect& f) { f.update(); });
}

std::optional<TDim> TFlashEffect::getRandomSpot() {
    if (flashSpots.empty()) return std::nullopt;
    // k counts from 1, so the index is k - 1.
    const int k = randomInt(1, static_cast<int>(flashSpots.size()));
    return flashSpots[static_cast<size_t>(k - 1)];
}

void TFlashEffect::CreateFlash(int delay) {
    const std::optional<TDim> spot = getRandomSpot();
    if (!spot) return;
    auto f = std::make_shared<TFlashEffect>();
    f->x = floatToInt(spot->x);
    f->y = floatToInt(spot->y);
    f->a = 0.5f;
    f->da = 1.1f;
    f->s = randomFloat(0.0f, 0.5f);
    f->ds = randomFloat(0.6f, 1.0f);
    f->time = addSaturated(platform::millisecs(), delay);
    flashList.push_back(f);
}

void TFlashEffect::updateScheduled(int& nextFlash, int interval) {
    const int now = platform::millisecs();
    // Example with interval 2000: when now is 5000 and the due time has passed, the next flash is
    // due at 7000, and the one made now starts within 2000 ms.
    if (nextFlash < now) {
        nextFlash = addSaturated(now, interval);
        CreateFlash(randomInt(1, interval));
    }
    updateAll();
}
