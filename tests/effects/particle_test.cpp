// Particles: their waiting, life and end on the clock, the curve they follow,
// the pictures they draw and the numbers without a picture.
#include <gtest/gtest.h>

#include <string>

#include "effects/effects_test_support.h"
#include "platform/render.h"

namespace {

using fxtest::EffectsTest;
using fxtest::kStartClock;

// A particle of image 0 from (100, 200) to (300, 400) pulled toward (300, 200).
std::shared_ptr<TParticle> curvedParticle(int delay, int lifeTime, ParticleList* list) {
    // The checks below expect alpha to fall from 1 to 0, scale to grow from 1 to 2, rotation to
    // reach 90 over the life, and drawing in light blend.
    return createParticle(0, 100.0f, 200.0f, 300.0f, 400.0f, 300.0f, 200.0f, TRGB{}, 1.0f, 0.0f, 1.0f, 2.0f, 0.0f,
                          90.0f, kParticleLightBlend, delay, lifeTime, list);
}

class ParticleTest : public EffectsTest {};

// Nine particle pictures are expected from the game folder, none of them missing.
TEST_F(ParticleTest, TheShippedPicturesAreLoaded) {
    ASSERT_EQ(particleImages.size(), 9u);
    for (const auto& img : particleImages) EXPECT_TRUE(img);
}

// lifePer is the elapsed time over the life length, capped at 1. For a life of 100, 50 ms gives
// 0.5, and 101 ms removes the particle. Lives of 0 and of -5 both act as 1 ms.
TEST_F(ParticleTest, LifeRunsFromTheFirstUpdateAndEndsJustAfterItsLength) {
    struct Case {
        int lifeTime;
        int elapsed;  // ms after the first update
        float lifePer;
        bool alive;
    };
    const Case cases[] = {
        {100, 0, 0.0f, true},  {100, 50, 0.5f, true},  {100, 100, 1.0f, true},
        {100, 101, 1.0f, false}, {100, 5000, 1.0f, false},
        {0, 0, 0.0f, true},    {0, 1, 1.0f, true},     {0, 2, 1.0f, false},  // a life of 0 lives as 1 ms
        {-5, 1, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("life " + std::to_string(c.lifeTime) + ", elapsed " + std::to_string(c.elapsed));
        platform::setManualClock(kStartClock);
        ParticleList list;
        auto p = curvedParticle(0, c.lifeTime, &list);
        // The first update stamps bornTime with the clock; the life counts from this update, not
        // from creation.
        updateParticles(&list);
        EXPECT_EQ(p->bornTime, kStartClock);
        platform::setManualClock(kStartClock + c.elapsed);
        updateParticles(&list);
        EXPECT_FLOAT_EQ(p->lifePer, c.lifePer);
        EXPECT_EQ(list.contains(*p), c.alive);
        // The test keeps its own reference, so a, s and r stay readable after the particle has
        // been removed.
        EXPECT_FLOAT_EQ(p->a, 1.0f - c.lifePer);
        EXPECT_FLOAT_EQ(p->s, 1.0f + c.lifePer);
        EXPECT_FLOAT_EQ(p->r, 90.0f * c.lifePer);
    }
}

TEST_F(ParticleTest, ADelayedParticleWaitsStillAndUnseen) {
    ParticleList list;
    auto p = curvedParticle(50, 100, &list);
    platform::setBlend(platform::Blend::SOLID);
    platform::setManualClock(kStartClock + 49);
    updateParticles(&list);
    drawParticles(&list);
    // The blend stays SOLID only when the waiting particle draws nothing.
    EXPECT_EQ(platform::getBlend(), platform::Blend::SOLID);  // nothing drawn
    EXPECT_EQ(p->lifePer, 0.0f);
    EXPECT_EQ(p->bornTime, 0);
    EXPECT_EQ(p->x, 100.0f);
    EXPECT_EQ(p->y, 200.0f);

    // Its life counts from its first update after the start: 60 ms later,
    // not 10 ms into a life that began at the start time.
    platform::setManualClock(kStartClock + 60);
    updateParticles(&list);
    EXPECT_EQ(p->bornTime, kStartClock + 60);
    EXPECT_EQ(p->lifePer, 0.0f);
    drawParticles(&list);
    // Once alive, drawing switches the blend to LIGHT, as its creation asked.
    EXPECT_EQ(platform::getBlend(), platform::Blend::LIGHT);
    platform::setManualClock(kStartClock + 110);
    updateParticles(&list);
    EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
    // Blend state is shared, so it is restored for later tests.
    platform::resetDrawState();
}

// The positions match a quadratic Bézier curve with (300, 200) as control point. At half life x =
// 0.25·100 + 0.5·300 + 0.25·300 = 250 and y = 0.25·200 + 0.5·200 + 0.25·400 = 250.
TEST_F(ParticleTest, ItFollowsItsCurveFromStartToEnd) {
    ParticleList list;
    auto p = curvedParticle(0, 100, &list);
    EXPECT_EQ(p->x, 100.0f);  // placed at its start when made
    EXPECT_EQ(p->y, 200.0f);
    const struct {
        int elapsed;
        float x, y;
    } points[] = {{0, 100.0f, 200.0f}, {50, 250.0f, 250.0f}, {100, 300.0f, 400.0f}};
    // This first update births the particle at kStartClock, so each elapsed value counts from
    // there.
    updateParticles(&list);
    for (const auto& pt : points) {
        platform::setManualClock(kStartClock + pt.elapsed);
        updateParticles(&list);
        EXPECT_FLOAT_EQ(p->x, pt.x) << pt.elapsed;
        EXPECT_FLOAT_EQ(p->y, pt.y) << pt.elapsed;
        EXPECT_EQ(p->per, p->lifePer);
    }
}

// The end point is the start plus 50 along the angle, with y growing downward: 90 gives (100, 150)
// and 270 gives (100, 50). Without a list argument, rays go to the global particleList.
TEST_F(ParticleTest, RaysFlyOutAtTheirAngleWithYDownwards) {
    const struct {
        float angle, x, y;
    } rays[] = {{0.0f, 150.0f, 100.0f}, {90.0f, 100.0f, 150.0f}, {180.0f, 50.0f, 100.0f}, {270.0f, 100.0f, 50.0f}};
    for (const auto& ray : rays) {
        auto p = rayParticle(2, 100.0f, 100.0f, ray.angle, 50.0f, TRGB{}, 300);
        EXPECT_FLOAT_EQ(p->x2, ray.x) << ray.angle;
        EXPECT_FLOAT_EQ(p->y2, ray.y) << ray.angle;
        EXPECT_EQ(p->list, &particleList);
    }
    EXPECT_EQ(particleList.size(), 4u);
}

// A null slot, a number past the end and a negative number each draw nothing when drawn twice, and
// each prints its message only once.
TEST_F(ParticleTest, NumbersWithoutAPictureDrawNothingAndAreReportedOnce) {
    particleImages.push_back(nullptr);  // an image that failed to load
    const int emptySlot = static_cast<int>(particleImages.size()) - 1;
    for (int n : {emptySlot, 40, -3}) {
        SCOPED_TRACE(n);
        ParticleList list;
        auto p = curvedParticle(0, 100, &list);
        p->n = n;
        platform::setBlend(platform::Blend::SOLID);
        testing::internal::CaptureStdout();
        drawParticles(&list);
        drawParticles(&list);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(platform::getBlend(), platform::Blend::SOLID);
        const std::string line = "no particle picture " + std::to_string(n);
        ASSERT_NE(out.find(line), std::string::npos) << out;
        // Searching again from just past the first hit must fail, which proves the line appears
        // exactly once.
        EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos) << out;
    }
    // Removes the null slot again so later tests see the nine loaded pictures.
    particleImages.pop_back();
    platform::resetDrawState();
}

}  // namespace
