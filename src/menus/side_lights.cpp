/*
 * Two additive light cones that brighten and dim in turn. flare sets a light's target to full and
 * schedules its next rise; update starts each due rise, eases every light toward its target and
 * turns it back to zero on arrival; draw maps the strength to opacity.
 */
#include "menus/side_lights.h"

#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

constexpr float kLightStep = 0.01f;  // strength per frame, both ways
constexpr float kMostOpacity = 0.5f;

}  // namespace

void TSideLights::setup() {
    light[0] = loadImageChecked(contentpath::kMainMenuLightLeft);
    platform::setImageHandle(light[0], 0.0f, 0.0f);
    light[1] = loadImageChecked(contentpath::kMainMenuLightRight);
    platform::setImageHandle(light[1], 253.0f, 0.0f);
}

void TSideLights::flare(int i) {
    // The next rise is 6000 to 9000 ms from now, added with saturation so a large clock value does
    // not wrap.
    lightTime[i] = addSaturated(platform::millisecs(), randomInt(minLightInterwal, maxLightInterwal));
    dla[i] = 1.0f;
}

void TSideLights::update() {
    for (int i = 0; i < 2; ++i) {
        // lightTime starts at 0, so the first update flares both lights.
        if (lightTime[i] < platform::millisecs()) flare(i);
        // Up to full strength, then back down to nothing: each landing sets
        // the next target.
        if (easeToward(la[i], dla[i], kLightStep * frameDelta)) dla[i] = 0.0f;
    }
}

void TSideLights::draw() const {
    platform::setColor(255, 255, 255);
    platform::setScale(1.0f, 1.0f);
    platform::setBlend(platform::Blend::LIGHT);
    // sinDeg eases strength into opacity, rising fast and flattening near full: strength 0.5 gives
    // sin 45° ≈ 0.71, times 0.5 is about 0.35.
    platform::setAlpha(kMostOpacity * sinDeg(90.0 * la[0]));
    platform::drawImage(light[0], 0.0f, 0.0f);
    platform::setAlpha(kMostOpacity * sinDeg(90.0 * la[1]));
    // The right cone's handle (253, 0) is placed at x 1024.
    platform::drawImage(light[1], 1024.0f, 0.0f);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setAlpha(1.0f);
}
