// The flashes: where they come from (the spots file, or nowhere when it is
// missing), and the life of one flash from its delayed start until it leaves
// the list.
#include "menus/flash_effect.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/globals.h"
#include "platform/system.h"
#include "support/scratch_folder.h"

namespace {

class FlashEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        frameDelta = 1.0f;
        platform::setManualClock(5000);
        platform::seedRandom(3);
    }
    void TearDown() override {
        flashList.clear();
        flashSpots.clear();
        platform::clearManualClock();
    }
    ScratchFolder folder;
};

TEST_F(FlashEffectTest, WithoutASpotsFileThereAreNoFlashesAndTheFileIsReportedOnce) {
    const std::string missing = folder.file("spots-" + std::to_string(std::random_device{}()) + ".dat");
    testing::internal::CaptureStdout();
    TFlashEffect::loadSpots(missing);
    TFlashEffect::loadSpots(missing);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Napotkano problem : no flash spots, " + missing + " is missing\n");
    EXPECT_TRUE(flashSpots.empty());
    TFlashEffect::CreateFlash(10);
    int next = 0;
    TFlashEffect::updateScheduled(next, 400);
    EXPECT_TRUE(flashList.empty());
    EXPECT_EQ(next, 5400) << "the rhythm goes on without spots";
}

TEST_F(FlashEffectTest, AFlashStartsAtASpotAfterItsDelayFlaresAndLeaves) {
    TFlashEffect::loadSpots(folder.write("spots.dat", "spots {\n\ti = 2\n\tspot1 = 10.9, 20\n\tspot2 = 10.2, 20.7\n}\n"));
    ASSERT_EQ(flashSpots.size(), 2u);
    EXPECT_EQ(flashSpots[1].x, 10.2f);
    EXPECT_EQ(flashSpots[1].y, 20.7f);

    TFlashEffect::CreateFlash(100);
    ASSERT_EQ(flashList.size(), 1u);
    const auto flash = flashList.front();  // kept: it leaves the list at the end
    const TFlashEffect& f = *flash;
    EXPECT_EQ(f.x, 10);  // either spot, truncated
    EXPECT_EQ(f.y, 20);
    EXPECT_EQ(f.time, 5100);
    EXPECT_GE(f.s, 0.0f);
    EXPECT_LT(f.s, 0.5f);
    EXPECT_GE(f.ds, 0.6f);
    EXPECT_LT(f.ds, 1.0f);

    TFlashEffect::updateAll();  // before its time it waits
    EXPECT_EQ(f.a, 0.5f);
    platform::advanceManualClock(100);
    int peak = -1, frames = 0;
    for (; frames < 100 && !flashList.empty(); ++frames) {
        TFlashEffect::updateAll();
        if (peak < 0 && f.a == 1.1f) peak = frames + 1;
    }
    EXPECT_EQ(peak, 6);                 // 0.5 to 1.1 at 0.1 a frame
    EXPECT_NEAR(frames - peak, 22, 1);  // 1.1 to 0 at 0.05 a frame
    EXPECT_TRUE(flashList.empty());
    EXPECT_EQ(f.s, f.ds);
}

}  // namespace
