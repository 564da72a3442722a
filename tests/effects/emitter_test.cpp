// Emitters: what each kind makes, making on time and ending after its time.
#include <gtest/gtest.h>

#include "effects/effects_test_support.h"

namespace {

using fxtest::EffectsTest;
using fxtest::kStartClock;

class EmitterTest : public EffectsTest {};

TEST_F(EmitterTest, OneWhoseStartAndEndFallInOneFrameStillMakesParticlesOnce) {
    const struct {
        int typ;
        size_t particles;
    } kinds[] = {{kEmitColourSparks, 2}, {kEmitGreenSpark, 1}, {2, 0}, {0, 0}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.typ);
        platform::setManualClock(kStartClock);
        particleList.clear();
        EmitterList list;
        createEmitter(kind.typ, 40.0f, 50.0f, 5, 20, 5, &list);
        updateEmitters(&list);  // not started yet
        EXPECT_TRUE(particleList.empty());
        nextFrame();
        updateEmitters(&list);
        EXPECT_EQ(particleList.size(), kind.particles);
        EXPECT_TRUE(list.empty());
        for (const auto& p : particleList.items()) {
            EXPECT_EQ(p->x1, 40.0f);
            EXPECT_EQ(p->y1, 50.0f);
        }
    }
}

TEST_F(EmitterTest, ItMakesParticlesEveryIntervalUntilItsEnd) {
    auto e = createEmitter(kEmitGreenSpark, 0.0f, 0.0f, 0, 50, 200);
    EXPECT_EQ(e->lista, &emitterList);
    int frames = 0;
    while (!emitterList.empty() && frames < 100) {
        nextFrame();
        updateEmitters();
        ++frames;
    }
    // 200 ms of life in frames of 17 ms: ends in the frame after 1200 ms, having
    // made a spark at 1017 and then at the first frame past each 50 ms wait.
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(particleList.size(), 4u);
}

}  // namespace
