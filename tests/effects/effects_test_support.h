// Shared set-up of the particle, emitter, bow and confetti tests: the shipped
// particle and confetti pictures (read once from the built game folder), a
// manual clock, frames of one unit and empty application-wide lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "effects/particles.h"
#include "platform/files.h"
#include "platform/system.h"

namespace fxtest {

inline constexpr int kStartClock = 1000;
inline constexpr int kFrameMs = 17;

inline void clearEffectLists() {
    particleList.clear();
    emitterList.clear();
    bowList.clear();
    confettiList.clear();
}

class EffectsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string here = platform::currentFolder();
        ASSERT_TRUE(platform::changeFolder(FIELDSTACK_GAME_DIR));
        TParticle::setup();
        TKonfetti::setup();
        platform::changeFolder(here);
    }
    void SetUp() override {
        frameDelta = 1.0f;
        platform::setManualClock(kStartClock);
        platform::seedRandom(7);
        clearEffectLists();
    }
    void TearDown() override {
        clearEffectLists();
        platform::clearManualClock();
    }

    // One 60 Hz frame of clock.
    static void nextFrame() { platform::advanceManualClock(kFrameMs); }
};

}  // namespace fxtest
