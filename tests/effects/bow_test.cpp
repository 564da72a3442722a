// Bows and the wild-card trail: the trails they lay, and what their arrival
// credits (points to the match, a wild card to the profile), exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "effects/effects_test_support.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"

namespace {

using fxtest::EffectsTest;
using fxtest::kStartClock;

// A game screen that only records the points credited to it.
class ScoreRecorder : public TMainGame {
public:
    // Points from each addScore call, in order. withCards counts the calls made with either card
    // set.
    std::vector<int> credited;
    int withCards = 0;
    // Replaces the game's scoring, so crediting points only records them here.
    void addScore(int points, const CardRef& cardA, const CardRef& cardB) override {
        credited.push_back(points);
        if (cardA || cardB) ++withCards;
    }
};

class BowTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The globals are pointed at the fixture's game and profile manager, and TearDown puts
        // back the ones saved here.
        savedGame = mainGame;
        mainGame = &recorder;
        savedManager = profileManager;
        profileManager = &manager;
        // Profile credits therefore land in the fixture's own profile.
        manager.profile = profile;
    }
    void TearDown() override {
        mainGame = savedGame;
        profileManager = savedManager;
        EffectsTest::TearDown();
    }

    // Runs frames of the bows (and the particles they make) until the list is
    // empty; the number of frames run, at most `most`.
    int runBows(BowList& bows, int most = 200) {
        // The frame limit keeps a bow that never ends from hanging the test. The check inside
        // fails if points are credited on any frame while bows remain, so credit may only come on
        // the frame the last bow ends.
        int frames = 0;
        while (!bows.empty() && frames < most) {
            nextFrame();
            updateBows(bows);
            updateParticles();
            if (!bows.empty()) {
                EXPECT_TRUE(recorder.credited.empty()) << "credited before arrival";
            }
            ++frames;
        }
        return frames;
    }

    ScoreRecorder recorder;
    TMainGame* savedGame = nullptr;
    TProfileManager manager;
    TProfileManager* savedManager = nullptr;
    std::shared_ptr<TProfile> profile = std::make_shared<TProfile>();
};

// Each trail lays 68 emitters from its start point to its end point. Start times run from
// kStartClock to kStartClock plus 200 for a pass bow or 500 for a score bow, in rising order, and
// every emitter is of that trail's kind.
TEST_F(BowTest, TrailsLay68EmittersFromStartToEnd) {
    const struct {
        bool pass;
        int kind;
        int lastDelay;
    } trails[] = {{true, kEmitColourSparks, 200}, {false, kEmitGreenSpark, 500}};
    for (const auto& trail : trails) {
        SCOPED_TRACE(trail.pass ? "pass bow" : "score bow");
        BowList bows;
        auto bow = trail.pass ? createPassBow(524, 688, 370, 724, &bows) : createScoreBow(524, 688, 923, 65, &bows, 10);
        EXPECT_TRUE(bow->lista.empty());  // laid at its first update
        updateBows(bows);
        EXPECT_EQ(bow->poczatek, 1);
        const auto emitters = bow->lista.items();
        ASSERT_EQ(emitters.size(), 68u);
        EXPECT_EQ(emitters.front()->x, bow->x1);
        EXPECT_EQ(emitters.front()->y, bow->y1);
        EXPECT_EQ(emitters.front()->startTime, kStartClock);
        // The last emitter's position is compared with float tolerance; the first is compared
        // exactly.
        EXPECT_FLOAT_EQ(emitters.back()->x, bow->x2);
        EXPECT_FLOAT_EQ(emitters.back()->y, bow->y2);
        EXPECT_EQ(emitters.back()->startTime, kStartClock + trail.lastDelay);
        for (const auto& e : emitters) EXPECT_EQ(e->typ, trail.kind);
        EXPECT_TRUE(std::is_sorted(emitters.begin(), emitters.end(),
                                   [](const auto& a, const auto& b) { return a->startTime < b->startTime; }));
    }
}

TEST_F(BowTest, AScoreBowCreditsItsPointsOnceOnArrival) {
    BowList bows;
    // A score bow worth 45 points.
    createScoreBow(300, 400, 923, 65, &bows, 45);
    runBows(bows);
    ASSERT_TRUE(bows.empty());
    EXPECT_EQ(recorder.credited, std::vector<int>{45});
    EXPECT_EQ(recorder.withCards, 0);
    // Further frames on the now-empty list credit nothing more.
    for (int i = 0; i < 10; ++i) {
        nextFrame();
        updateBows(bows);
    }
    EXPECT_EQ(recorder.credited.size(), 1u);
}

TEST_F(BowTest, ABowWithoutPointsEndsSilently) {
    BowList bows;
    // With 0 points, addScore is never called, not even with zero, and the pass bow credits
    // nothing either.
    createScoreBow(300, 400, 923, 65, &bows, 0);
    createPassBow(524, 688, 370, 724, &bows);
    runBows(bows);
    EXPECT_TRUE(bows.empty());
    EXPECT_TRUE(recorder.credited.empty());
}

TEST_F(BowTest, APassBowBurstsIntoAStarAtItsEnd) {
    // Given no list, the bow adds itself to the global bowList.
    auto bow = createPassBow(524, 688, 370, 724, nullptr);
    EXPECT_EQ(bow->myList, &bowList);
    std::shared_ptr<TParticle> last;
    int frames = 0;
    while (!bowList.empty() && frames < 200) {
        nextFrame();
        updateBows(bowList);
        // Keeps the newest particle, so after the loop this is the one made on the bow's last
        // frame.
        last = particleList.back();
        ++frames;
    }
    ASSERT_TRUE(bowList.empty());
    ASSERT_TRUE(last);
    // The star made at the end carries n of 7 and sits exactly at the bow's end point (370, 724).
    EXPECT_EQ(last->n, 7);
    EXPECT_EQ(last->x, 370.0f);
    EXPECT_EQ(last->y, 724.0f);
}

// Kinds 1 to 4 each credit one of the profile's counters; kind 5 credits none. A fresh profile
// starts each counter at 1, as both the check inside the loop and the next test show.
TEST_F(BowTest, ABonusTrailCreditsItsCounterOnceWhenItsLastStarEnds) {
    const struct {
        int kind;
        int TProfile::*counter;
    } kinds[] = {{1, &TProfile::CReshuffle}, {2, &TProfile::CRetry}, {3, &TProfile::CUndo},
                 {4, &TProfile::CRestore},   {5, nullptr}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Resetting the clock makes each kind's start times count from kStartClock again.
        platform::setManualClock(kStartClock);
        *profile = TProfile();
        bonusTrail(100.0f, 600.0f, 173.0f, 742.0f, k.kind);
        const auto stars = particleList.items();
        // Of the 101 stars, only the last one carries the bonus kind, and it starts 500 after the
        // clock.
        ASSERT_EQ(stars.size(), 101u);
        for (size_t i = 0; i + 1 < stars.size(); ++i) EXPECT_EQ(stars[i]->giveBonusC, 0);
        EXPECT_EQ(stars.back()->giveBonusC, k.kind);
        EXPECT_EQ(stars.back()->startTime, kStartClock + 500);
        int frames = 0;
        while (!particleList.empty() && frames < 200) {
            if (k.counter) {
                // Checked before each frame while stars remain, so the counter must still read 1
                // until the last star has ended.
                EXPECT_EQ(profile.get()->*k.counter, 1);
            }
            nextFrame();
            updateParticles();
            ++frames;
        }
        ASSERT_TRUE(particleList.empty());
        const TProfile fresh;
        // Only the counter of this kind has gained one; every other counter equals a fresh
        // profile's, and kind 5 changes none.
        for (int TProfile::*c : {&TProfile::CReshuffle, &TProfile::CRetry, &TProfile::CUndo, &TProfile::CRestore})
            EXPECT_EQ(profile.get()->*c, fresh.*c + (c == k.counter ? 1 : 0));
        stars.back()->destroy();  // an ended star credits nothing more
        if (k.counter) {
            EXPECT_EQ(profile.get()->*k.counter, 2);
        }
    }
}

TEST_F(BowTest, ABonusTrailWithoutAProfileCreditsNothing) {
    // With no profile on the manager there is nothing to credit, so the fixture's profile keeps
    // its fresh value of 1.
    manager.profile.reset();
    bonusTrail(100.0f, 600.0f, 173.0f, 742.0f, 1);
    int frames = 0;
    while (!particleList.empty() && frames < 200) {
        nextFrame();
        updateParticles();
        ++frames;
    }
    EXPECT_TRUE(particleList.empty());
    EXPECT_EQ(profile->CReshuffle, 1);
}

}  // namespace
