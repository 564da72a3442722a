// Confetti: new pieces on time, the turning-over flip, falling out of the
// picture during the walk, and reset.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effects_test_support.h"

namespace {

using fxtest::EffectsTest;
using fxtest::kStartClock;

class ConfettiTest : public EffectsTest {};

TEST_F(ConfettiTest, TheShippedPicturesFillTheFirstSixSlots) {
    for (size_t i = 0; i < confettiImages.size(); ++i) EXPECT_EQ(static_cast<bool>(confettiImages[i]), i < 6) << i;
}

TEST_F(ConfettiTest, APieceStartsJustAboveTheTopEdge) {
    for (int i = 0; i < 30; ++i) {
        auto k = TKonfetti::createNew();
        ASSERT_GE(k->n, 0);
        ASSERT_LE(k->n, 5);
        EXPECT_EQ(k->y, -static_cast<float>(platform::imageHeight(confettiImages[k->n])));
        EXPECT_GE(k->ay, k->n <= 2 ? 3.0f : 1.0f);
        EXPECT_LT(k->ay, k->n <= 2 ? 5.0f : 3.0f);
    }
    // Without its picture a piece starts at the top edge and draws nothing.
    const auto saved = confettiImages;
    confettiImages.fill(nullptr);
    auto k = TKonfetti::createNew();
    EXPECT_EQ(k->y, 0.0f);
    TKonfetti::_drawAll();
    confettiImages = saved;
    platform::resetDrawState();
}

TEST_F(ConfettiTest, TheFlipRunsFromOneToMinusOneAndBack) {
    auto k = TKonfetti::createNew();
    k->ay = 0.0f;
    EXPECT_EQ(k->sx, 1.0f);
    for (float end : {-1.0f, 1.0f, -1.0f}) {
        SCOPED_TRACE(end);
        float nearestZero = 1.0f;
        int frames = 0;
        while (k->sx != end && frames < 100) {
            k->update();
            nearestZero = std::min(nearestZero, std::fabs(k->sx));
            ++frames;
        }
        EXPECT_EQ(k->sx, end);
        EXPECT_EQ(k->dsx, -end);  // turned around on arrival
        EXPECT_GE(frames, 40);
        EXPECT_LE(frames, 41);
        EXPECT_LT(nearestZero, 0.05f);  // the piece goes edge-on on the way
    }
}

TEST_F(ConfettiTest, PiecesComeEvery50msAndResetKeepsTheNextTime) {
    nextConfettiTime = 0;
    TKonfetti::_updateAll();
    EXPECT_EQ(confettiList.size(), 1u);
    EXPECT_EQ(nextConfettiTime, kStartClock + 50);
    TKonfetti::reset();
    EXPECT_TRUE(confettiList.empty());
    EXPECT_EQ(nextConfettiTime, kStartClock + 50);
    TKonfetti::_updateAll();
    EXPECT_TRUE(confettiList.empty());
    platform::setManualClock(kStartClock + 50);
    TKonfetti::_updateAll();
    EXPECT_TRUE(confettiList.empty());  // due after, not at, its time
    platform::setManualClock(kStartClock + 51);
    TKonfetti::_updateAll();
    EXPECT_EQ(confettiList.size(), 1u);
}

TEST_F(ConfettiTest, APieceFallingOutDoesNotStopTheNextFromMoving) {
    nextConfettiTime = kStartClock + 1000;  // no new piece during the test
    auto leaving = TKonfetti::createNew();
    auto staying = TKonfetti::createNew();
    leaving->y = 799.0f;
    leaving->ay = 2.0f;
    staying->y = 100.0f;
    staying->ay = 2.0f;
    TKonfetti::_updateAll();
    EXPECT_FALSE(confettiList.contains(*leaving));
    ASSERT_EQ(confettiList.size(), 1u);
    EXPECT_EQ(staying->y, 102.0f);
}

}  // namespace
