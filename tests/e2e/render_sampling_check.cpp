// Checks through the real renderer that its shortcuts never change the
// picture: a picture drawn one texel on each pixel (where the renderer takes
// the nearest texel), an opaque picture drawn without blending, a full turn
// of rotation, a picture half a pixel off (which must still be filtered), and
// a darkening picture lifted under a black pen standing for itself and a
// black veil over it (the main menu's fade in one pass).
//
//   render_sampling_check     prints "sampling check passed" or the first
//                             difference, exit status 0 or 1
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/render.h"
#include "platform/window.h"

namespace {

constexpr int kSize = 32;

// Vertical stripes of alternating colours (bright and dark columns), so
// filtering half a pixel off shows as the mean of two columns; alpha is 255
// for the opaque picture and varies for the other.
std::vector<uint8_t> stripes(bool opaque) {
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &rgba[(y * kSize + x) * 4];
            const bool bright = x % 2 == 0;
            p[0] = bright ? 240 : 20;
            p[1] = static_cast<uint8_t>(8 * y);
            p[2] = bright ? 30 : 200;
            p[3] = opaque ? 255 : static_cast<uint8_t>(128 + 4 * x);
        }
    }
    return rgba;
}

// The picture of those pixels (the renderer lets go of an image's pixels once
// it has drawn it, so the test keeps its own copy).
platform::ImageRef pictureOf(std::vector<uint8_t> rgba) {
    return platform::Image::fromRGBA(kSize, kSize, std::move(rgba), platform::IMAGE_DEFAULT);
}

// The picture's pixel (x, y) after drawing, read back from the drawing buffer.
struct Picture {
    platform::ImageRef shot;
    const uint8_t* at(int x, int y) const { return &shot->rgba()[(y * shot->pixelWidth() + x) * 4]; }
};

Picture drawn(const platform::ImageRef& img, float x, float y, float rotation) {
    platform::cls();
    platform::resetDrawState();
    platform::setColor(200, 0, 0);
    platform::drawRect(0.0f, 0.0f, 200.0f, 200.0f);
    platform::resetDrawState();
    platform::setRotation(rotation);
    platform::drawImage(img, x, y);
    return Picture{platform::captureImage(0, 0, 200, 200)};
}

int failures = 0;

void expectNear(const char* what, int got, int want, int tolerance, int x, int y) {
    if (std::abs(got - want) <= tolerance) return;
    if (failures++ < 5) std::printf("%s: pixel (%d, %d) is %d, expected %d\n", what, x, y, got, want);
}

// The straight alpha blend of a texel over the red ground.
int over(int channel, int alpha, int ground) { return (channel * alpha + ground * (255 - alpha) + 127) / 255; }

}  // namespace

int main() {
    platform::setWindowTitle("render sampling check");
    if (!platform::openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "render_sampling_check: no window\n");
        return 1;
    }
    platform::setVirtualScreen(1024, 768);
    const std::vector<uint8_t> opaquePixels = stripes(true), translucentPixels = stripes(false);
    const platform::ImageRef opaque = pictureOf(opaquePixels), translucent = pictureOf(translucentPixels);

    // One texel on each pixel: the picture itself (over the ground where it
    // is translucent), whatever the renderer samples with.
    for (const auto& [img, pixels] : {std::pair{opaque, &opaquePixels}, {translucent, &translucentPixels}}) {
        for (float turn : {0.0f, 360.0f, -720.0f}) {
            const Picture p = drawn(img, 40.0f, 50.0f, turn);
            if (!p.shot) return std::printf("no picture read back\n"), 1;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const uint8_t* px = p.at(40 + x, 50 + y);
                    const uint8_t* tx = &(*pixels)[(y * kSize + x) * 4];
                    expectNear("one texel a pixel (red)", px[0], over(tx[0], tx[3], 200), 1, x, y);
                    expectNear("one texel a pixel (green)", px[1], over(tx[1], tx[3], 0), 1, x, y);
                    expectNear("one texel a pixel (blue)", px[2], over(tx[2], tx[3], 0), 1, x, y);
                }
            }
        }
    }

    // Half a pixel to the right: every pixel inside is the mean of two
    // neighbouring columns, never one column alone.
    const Picture half = drawn(opaque, 40.5f, 50.0f, 0.0f);
    for (int y = 2; y < kSize - 2; ++y) {
        for (int x = 2; x < kSize - 2; ++x) {
            const uint8_t* px = half.at(40 + x, 50 + y);
            expectNear("half a pixel off (red)", px[0], (240 + 20) / 2, 3, x, y);
            expectNear("half a pixel off (blue)", px[2], (30 + 200) / 2, 3, x, y);
        }
    }

    // The translucent stripes as a darkening picture (black, their alpha) at
    // alpha a, then black at a: the ground keeps (1 - a)(1 - a alpha). The
    // same in one pass: lifted by 1 / (2 - a) under black at 2a - a².
    for (float a : {0.2f, 0.6f, 1.0f}) {
        std::vector<uint8_t> veilPixels = translucentPixels;
        for (size_t i = 0; i < veilPixels.size(); i += 4) veilPixels[i] = veilPixels[i + 1] = veilPixels[i + 2] = 0;
        const platform::ImageRef veil = pictureOf(veilPixels);
        platform::cls();
        platform::resetDrawState();
        platform::setColor(200, 0, 0);
        platform::drawRect(0.0f, 0.0f, 200.0f, 200.0f);
        platform::resetDrawState();
        platform::setColor(0, 0, 0);
        platform::setAlpha(2.0f * a - a * a);
        platform::setLift(1.0f / (2.0f - a));
        platform::drawImage(veil, 40.0f, 50.0f);
        platform::resetDrawState();
        const Picture p{platform::captureImage(0, 0, 200, 200)};
        if (!p.shot) return std::printf("no picture read back\n"), 1;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const double alpha = veilPixels[(y * kSize + x) * 4 + 3] / 255.0;
                const int want = static_cast<int>(std::lround(200.0 * (1.0 - a) * (1.0 - a * alpha)));
                expectNear("lifted veil (red)", p.at(40 + x, 50 + y)[0], want, 2, x, y);
                expectNear("lifted veil (green)", p.at(40 + x, 50 + y)[1], 0, 0, x, y);
            }
        }
    }

    platform::closeGraphics();
    if (failures) {
        std::printf("sampling check failed: %d differences\n", failures);
        return 1;
    }
    std::printf("sampling check passed\n");
    return 0;
}
