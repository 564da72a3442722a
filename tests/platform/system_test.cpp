// The game clock: time spent decoding content on first use is left out.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(ClockStopTest, TheClockStandsStillInsideAStopAndNestedStops) {
    platform::clearManualClock();
    const int before = platform::millisecs();
    int inside = 0;
    {
        platform::ClockStop outer;
        inside = platform::millisecs();
        EXPECT_GE(inside, before);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        {
            platform::ClockStop nested;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        EXPECT_EQ(platform::millisecs(), inside) << "the inner stop's end must not restart the clock";
    }
    // Running again, from where it stood.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(platform::millisecs(), inside);
}

}  // namespace
