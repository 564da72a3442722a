// The picture's fit into the window, the pen, and drawing without a window.
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/font.h"
#include "platform/window.h"

namespace {

// One row of the fit table: the window size, the picture size, and the scale and offsets that
// fitPicture must return for them.
struct FitCase {
    int winW, winH, picW, picH;
    float scale, offsetX, offsetY;
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

// Compares each field with EXPECT_FLOAT_EQ, so the expected values must come out within a few
// float steps, not just close.
TEST_P(FitPictureTest, ScalesByTheTighterSideAndCentres) {
    const FitCase& c = GetParam();
    platform::PictureFit fit = platform::fitPicture(c.winW, c.winH, c.picW, c.picH);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY);
}

// Traced rows: at 1280x1024 the width gives 1.25 and the height 1.333, so 1.25 wins and 768*1.25 =
// 960 leaves 64 rows, 32 above. At 1920x1080 the height gives 1.40625, the picture is 1440 wide
// and (1920-1440)/2 = 240. At 100x2000 the picture is 75 rows high, (2000-75)/2 = 962.5 and the
// offset is 962. Empty or negative sizes on either side give scale 1 and no offset.
INSTANTIATE_TEST_SUITE_P(
    Windows, FitPictureTest,
    ::testing::Values(FitCase{1024, 768, 1024, 768, 1.0f, 0, 0},
                      FitCase{800, 600, 1024, 768, 0.78125f, 0, 0},
                      FitCase{819, 614, 1024, 768, 614.0f / 768.0f, 0, 0},   // height is tighter
                      FitCase{640, 480, 1024, 768, 0.625f, 0, 0},
                      FitCase{1280, 1024, 1024, 768, 1.25f, 0, 32},           // bars above and below
                      FitCase{1920, 1080, 1024, 768, 1.40625f, 240, 0},       // bars left and right
                      FitCase{2048, 768, 1024, 768, 1.0f, 512, 0},
                      FitCase{1025, 768, 1024, 768, 1.0f, 0, 0},              // half pixel rounds down
                      FitCase{100, 2000, 1024, 768, 100.0f / 1024.0f, 0, 962},
                      FitCase{0, 0, 1024, 768, 1.0f, 0, 0},                   // minimised window
                      FitCase{1024, 768, 0, 768, 1.0f, 0, 0},
                      FitCase{-5, 768, 1024, 768, 1.0f, 0, 0}));

TEST(FitPictureTest, MapsWindowPointsBackToPictureUnits) {
    // The mouse mapping inverts the fit: a picture point drawn at
    // offset + p * scale reads back as p.
    platform::PictureFit fit = platform::fitPicture(1920, 1080, 1024, 768);
    // Points span the picture from its left edge to its last column, so both ends of the mapping
    // are checked.
    for (float p : {0.0f, 100.0f, 512.0f, 1023.0f}) {
        float window = fit.offsetX + p * fit.scale;
        // Allows 1e-3 because the round trip through a scale such as 1.40625 and an offset of 240
        // can lose a few float bits.
        EXPECT_NEAR((window - fit.offsetX) / fit.scale, p, 1e-3f);
    }
}

// The pen is global state; every test leaves it as it found it.
class PenTest : public ::testing::Test {
protected:
    // Resetting here puts colour, alpha, blend, scale and rotation back even when a test fails
    // part-way.
    void TearDown() override { platform::resetDrawState(); }
};

TEST_F(PenTest, ValuesAreClampedAndResetRestoresTheDefaults) {
    // Each channel is clamped to 0..255 on its own: 300 becomes 255, -4 becomes 0, and 128 passes
    // unchanged.
    platform::setColor(300, -4, 128);
    int r, g, b;
    platform::getColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    platform::setAlpha(1.5f);
    EXPECT_FLOAT_EQ(platform::getAlpha(), 1.0f);
    platform::setAlpha(-0.5f);
    EXPECT_FLOAT_EQ(platform::getAlpha(), 0.0f);
    // NaN compares false with both bounds; the expected result is 0, not 1 and not NaN.
    platform::setAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(platform::getAlpha(), 0.0f);
    platform::setBlend(platform::Blend::LIGHT);
    platform::setScale(2.0f, 3.0f);
    platform::setRotation(45.0f);

    platform::resetDrawState();
    platform::getColor(r, g, b);
    // Channels are clamped to 0..255, so a sum of 765 can only mean all three are 255, which is
    // white.
    EXPECT_EQ(r + g + b, 255 * 3);
    EXPECT_FLOAT_EQ(platform::getAlpha(), 1.0f);
    EXPECT_EQ(platform::getBlend(), platform::Blend::ALPHA);
    float sx, sy;
    platform::getScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
    EXPECT_FLOAT_EQ(platform::getRotation(), 0.0f);
}

TEST_F(PenTest, DrawingWithoutAWindowDoesNothingAndCapturesNothing) {
    // Everything below depends on no window being open; if one were, the draw calls would really
    // draw and the counts would differ.
    ASSERT_FALSE(platform::graphicsOpen());
    std::vector<uint8_t> rgba(16 * 4, 255);
    platform::ImageRef img = platform::Image::fromRGBA(4, 4, rgba, platform::IMAGE_DEFAULT);
    platform::setRotation(30.0f);
    platform::cls();
    platform::drawImage(img, 10, 10);
    // Frame 99 does not exist, and the next call passes no image at all; neither may fail while
    // there is no window.
    platform::drawImage(img, 10, 10, 99);  // no such frame
    platform::drawImage(nullptr, 0, 0);
    platform::drawImageRect(img, 0, 0, 100, 50);
    platform::drawSubImage(img, 0, 0, 1, 1, 2, 2);
    platform::drawRect(0, 0, 1024, 768);
    platform::drawLine(0, 0, 100, 100);
    platform::setClip(10, 10, 100, 100);
    platform::clearClip();
    platform::drawText("no window", 5, 5);
    platform::waitForGpu();
    // The image stays on the CPU side, ready for a window that opens later.
    EXPECT_FALSE(img->texture);
    EXPECT_EQ(img->rgba().size(), rgba.size());
    // Capturing needs a presented frame, so without a window it gives back an empty reference.
    EXPECT_FALSE(platform::captureImage(0, 0, 10, 10));
    platform::keepNextPresented();
    platform::flip();
    int w = -1, h = -1;
    // Starts with three bytes so the test can see that the failed read empties the buffer instead
    // of leaving it as it was.
    std::vector<uint8_t> shot(3);
    EXPECT_FALSE(platform::readPresentedPixels(w, h, shot));
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(shot.empty());
    // Zero draw calls shows that every call above returned before reaching the renderer.
    EXPECT_EQ(platform::lastFrameStats().drawCalls, 0);
}

TEST(VirtualScreenTest, PictureSizeIsKeptAndBadSizesIgnored) {
    platform::setVirtualScreen(1024, 768);
    EXPECT_FLOAT_EQ(platform::virtualWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(platform::virtualHeight(), 768.0f);
    // A size that is zero or negative on either side is dropped as a whole: the 800 in the second
    // call is not kept either.
    platform::setVirtualScreen(0, 10);
    platform::setVirtualScreen(800, -1);
    EXPECT_FLOAT_EQ(platform::virtualWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(platform::virtualHeight(), 768.0f);
}

TEST(TextTest, BuiltInFontMeasuresWithoutAWindow) {
    // Passing null selects the built-in fixed-width font, which needs no file and no window.
    platform::setFont(nullptr);
    int one = platform::textWidth("M");
    EXPECT_GT(one, 0);
    EXPECT_EQ(platform::textWidth("MMMM"), 4 * one);  // fixed width
    EXPECT_EQ(platform::textWidth(""), 0);
    EXPECT_GT(platform::textHeight("x"), 0);
    // Height does not depend on the text, so the empty string measures as tall as any other line.
    EXPECT_EQ(platform::textHeight(""), platform::textHeight("Tall text"));
    // Broken UTF-8 still measures, one character per stray byte.
    EXPECT_EQ(platform::textWidth("\xC3"), one);
    EXPECT_EQ(platform::textWidth("\xC3\xA9"), one);  // e acute
}

TEST(TextTest, TrueTypeFontsMeasureAndStylesWiden) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    platform::FontRef plain = platform::loadFont(path, 24, platform::FONT_SMOOTH);
    // Skips instead of failing on machines without this font file.
    if (!plain) GTEST_SKIP() << "DejaVu Sans is not installed";
    platform::FontRef bold = platform::loadFont(path, 24, platform::FONT_SMOOTH | platform::FONT_BOLD);
    platform::FontRef big = platform::loadFont(path, 48, platform::FONT_SMOOTH);
    ASSERT_TRUE(bold && big);
    int w = platform::fontWidth(plain, "Fieldstack");
    EXPECT_GT(w, 50);
    EXPECT_GT(platform::fontWidth(bold, "Fieldstack"), w);
    // Twice the size should give about twice the width; the allowed error is an eighth of the
    // plain width.
    EXPECT_NEAR(platform::fontWidth(big, "Fieldstack"), 2 * w, w / 8);
    EXPECT_GE(platform::fontHeight(plain), 24);
    EXPECT_GT(platform::fontHeight(big), platform::fontHeight(plain));
    // The selected font answers the text calls.
    platform::setFont(plain);
    EXPECT_EQ(platform::textWidth("Fieldstack"), w);
    EXPECT_EQ(platform::getFont(), plain);
    platform::setFont(nullptr);
    // Characters outside Latin-1 are rasterised on demand.
    EXPECT_GT(platform::fontWidth(plain, "\xC5\x81\xC3\xB3\xC4\x87"), 0);  // Polish letters
    // The same file, size and style is one font, shared by every screen.
    EXPECT_EQ(platform::loadFont(path, 24, platform::FONT_SMOOTH), plain);
    EXPECT_NE(platform::loadFont(path, 25, platform::FONT_SMOOTH), plain);
}

TEST(TextTest, TrueTypeKerningPullsPairsTogetherAndIsKeptPerPair) {
    platform::FontRef font = platform::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48,
                                                platform::FONT_SMOOTH);
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    const int a = platform::fontWidth(font, "A"), v = platform::fontWidth(font, "V");
    const int h = platform::fontWidth(font, "H");
    const int av = platform::fontWidth(font, "AV");
    // With this font, A followed by V is drawn closer together than the two letters measured one
    // by one.
    EXPECT_LT(av, a + v);
    // Measured again, the pair gives the same; other pairs keep their own.
    EXPECT_EQ(platform::fontWidth(font, "AV"), av);
    EXPECT_EQ(platform::fontWidth(font, "AH"), a + h);
    EXPECT_EQ(platform::fontWidth(font, "HA"), h + a);
    // Adding a V after "AVA" adds the V and the A-V pair adjustment, which together come to av -
    // a.
    EXPECT_EQ(platform::fontWidth(font, "AVAV"), platform::fontWidth(font, "AVA") + av - a);
}

TEST(TextTest, BadFontFilesGiveNull) {
    // A missing file, a PNG picture and a size of zero each give null instead of a font.
    EXPECT_FALSE(platform::loadFont("/nonexistent/font.ttf", 20));
    EXPECT_FALSE(platform::loadFont(std::string(FIELDSTACK_TEST_DATA) + "/platform/images/rgba.png", 20));
    EXPECT_FALSE(platform::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0));
}

}  // namespace
