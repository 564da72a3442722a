// Commentary: the ten-second gate of most requests, the lines picked for each
// request, the queue played from update and interrupting it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sound_test_support.h"

namespace {

using soundtest::SoundFixture;
using Request = void (TGlobalSnd::*)(const std::string&, int);

// Each line lasts 8000 ms. In the queue test the first line is therefore still playing after one
// second of frames, and it ends once the clock is moved on by this same amount.
constexpr int kLineMs = 8000;  // longer than the gaps the tests wait

// The catalogue holds lines for two voices: the prefix "" and the prefix "veko-". The requests
// take the prefix as their first argument and 0 or 1 as their second, which the tests use as the
// interrupt flag.
class SoundCommentaryTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The queue test checks that this value reaches the playing channel.
        settings.commentVol = 0.8f;
        // Only the first voice has a neutral line and the three bad lines. Only the first voice
        // has intro and goal lines. Because of this, "veko-" neutral requests find nothing, and
        // the opponent's goal case expects exactly bad-1, bad-5 and bad-7.
        catalogue.line("neutral-1", "NEUTRAL", kLineMs)  // the first voice's only neutral line
            .lines("good-", 4, "GOOD", kLineMs)          // 8 good lines, 4 per voice
            .line("bad-1", "BAD", kLineMs)
            .line("bad-5", "BAD", kLineMs)
            .line("bad-7", "BAD", kLineMs)
            .line("intro-1", "INTRO", kLineMs)
            .line("intro-2", "INTRO", kLineMs)
            .line("intro-3", "INTRO", kLineMs)
            .line("intro-4", "INTRO", kLineMs)
            .line("intro-5", "INTRO", kLineMs);
        for (int n = 1; n <= 5; ++n) catalogue.line("goal-" + std::to_string(n), "GOAL", kLineMs);
        // A length of 0 makes the catalogue list these lines without writing their files. The
        // missing-file test relies on that.
        for (int n = 1; n <= 6; ++n) catalogue.line("begin-" + std::to_string(n), "BEGIN", 0);  // files missing
        setUpWith(catalogue);
        // Runs comment set-up steps 1 to 6 after setup has read the catalogue.
        for (int group = 1; group <= 6; ++group) snd->_setupExctComments(group);
        // Start with the gate open.
        platform::setManualClock(snd->commentTime + 100000);
    }

    // The manual clock in milliseconds, the same clock that commentTime is compared against.
    int now() const { return platform::millisecs(); }

    // A set drops repeated draws, so tests compare the distinct lines queued, not how often each
    // was drawn.
    std::set<std::string> queuedIds() const {
        std::set<std::string> ids;
        for (const auto& line : snd->comList) ids.insert(line->id);
        return ids;
    }
};

// Pairs a request with a label that is printed in failure messages.
struct NamedRequest {
    const char* name;
    Request request;
};

// These eight requests are refused while the clock is before commentTime. Once accepted, each sets
// commentTime to now + 10000, even when it finds no line to queue.
const NamedRequest kRateLimited[] = {
    {"waiting", &TGlobalSnd::playWaitingComment}, {"too much deck", &TGlobalSnd::playToMuchDeckComment},
    {"neutral", &TGlobalSnd::playNeutralComment}, {"restore", &TGlobalSnd::playRestoreComment},
    {"bad", &TGlobalSnd::playBadComment},         {"pass", &TGlobalSnd::playPassComment},
    {"good", &TGlobalSnd::playGoodComment},       {"begin", &TGlobalSnd::playBeginComment},
};

// These three are queued even while the gate is closed, and each moves commentTime to now + 10000.
const NamedRequest kAlwaysHeard[] = {
    {"intro", &TGlobalSnd::playIntroComment},
    {"goal", &TGlobalSnd::playGoalComment},
    {"opponent's goal", &TGlobalSnd::playOpponentGool},
};

TEST_F(SoundCommentaryTest, RateLimitedRequestsAreIgnoredEntirelyForTenSeconds) {
    for (const NamedRequest& r : kRateLimited) {
        // Sixty seconds on, the gate left by the previous request has long passed.
        platform::advanceManualClock(60000);
        const int start = now();
        (snd.get()->*r.request)("", 0);
        EXPECT_EQ(snd->commentTime, start + 10000) << r.name;

        // A line is playing and one waits; a refused request touches neither,
        // even when it asks to interrupt.
        snd->playIntroComment("", 1);
        snd->update();
        snd->playIntroComment("", 0);
        const int gate = snd->commentTime;
        const platform::ChannelRef playing = snd->commentChn;
        // Five seconds is still inside the 10000 ms gate just captured.
        platform::advanceManualClock(5000);
        (snd.get()->*r.request)("", 1);
        EXPECT_EQ(snd->commentTime, gate) << r.name;
        EXPECT_EQ(snd->comList.size(), 1u) << r.name;
        EXPECT_EQ(snd->commentChn, playing) << r.name;
        EXPECT_TRUE(platform::channelPlaying(playing)) << r.name;

        // At exactly the gate time the request is accepted. The gate only refuses while now <
        // commentTime, so a gate at T accepted at T moves to T + 10000.
        platform::setManualClock(gate);
        (snd.get()->*r.request)("", 0);
        EXPECT_EQ(snd->commentTime, gate + 10000) << r.name << ": accepted once the gate has passed";
    }
}

TEST_F(SoundCommentaryTest, IntroGoalAndOpponentGoalAreQueuedUnderTheGateAndPushItOn) {
    for (const NamedRequest& r : kAlwaysHeard) {
        platform::advanceManualClock(60000);
        // Empties the queue left by the previous iteration.
        snd->comList.clear();
        const int start = now();
        // The gate is open, so neutral is accepted and moves the gate to start + 10000.
        snd->playNeutralComment("", 0);
        ASSERT_EQ(snd->comList.size(), 1u);

        // At start + 2000 the neutral request would be refused, yet this request is queued and
        // moves the gate to start + 12000.
        platform::advanceManualClock(2000);
        (snd.get()->*r.request)("", 0);
        EXPECT_EQ(snd->comList.size(), 2u) << r.name;
        EXPECT_EQ(snd->commentTime, start + 12000) << r.name;

        // A gate measured from the neutral request would have opened; the one pushed on by the
        // always-heard request still refuses.
        platform::setManualClock(start + 11000);  // past the first gate, within the second
        snd->playNeutralComment("", 0);
        EXPECT_EQ(snd->comList.size(), 2u) << r.name;
        // At start + 12000 the pushed gate has passed, so a third line is queued.
        platform::setManualClock(start + 12000);
        snd->playNeutralComment("", 0);
        EXPECT_EQ(snd->comList.size(), 3u) << r.name;
    }
}

TEST_F(SoundCommentaryTest, EachRequestPicksALineOfItsCategoryForItsVoice) {
    struct Case {
        const char* name;
        Request request;
        const char* prefix;
        std::set<std::string> expected;  // every line the request may queue
    };
    // The opponent's goal draws from the BAD lines. A pass request with the "veko-" prefix draws
    // from that voice's GOOD lines.
    const Case cases[] = {
        {"opponent's goal", &TGlobalSnd::playOpponentGool, "", {"bad-1", "bad-5", "bad-7"}},
        {"intro", &TGlobalSnd::playIntroComment, "", {"intro-1", "intro-2", "intro-3", "intro-4", "intro-5"}},
        {"goal", &TGlobalSnd::playGoalComment, "", {"goal-1", "goal-2", "goal-3", "goal-4", "goal-5"}},
        {"good, first voice", &TGlobalSnd::playGoodComment, "", {"good-1", "good-2", "good-3", "good-4"}},
        {"pass, second voice", &TGlobalSnd::playPassComment, "veko-",
         {"veko-good-1", "veko-good-2", "veko-good-3", "veko-good-4"}},
    };
    for (const Case& c : cases) {
        snd->comList.clear();
        // Requests 10 s apart always pass the gate. Update is never called, so every accepted line
        // stays queued, and 200 draws with the fixed seed reach each candidate.
        for (int i = 0; i < 200; ++i) {
            platform::advanceManualClock(10000);
            (snd.get()->*c.request)(c.prefix, 0);
        }
        // Set equality checks both sides: nothing outside the category and voice was queued, and
        // every candidate was drawn at least once.
        EXPECT_EQ(queuedIds(), c.expected) << c.name;
    }
}

TEST_F(SoundCommentaryTest, NumbersBeyondOneVoicesLinesPlayNothingButStillSetTheGate) {
    // Eight good lines, four per voice: a draw of 5 to 8 names no line.
    int queued = 0;
    // Each iteration waits out the gate, so every request is accepted whether or not its drawn
    // number names a line.
    for (int i = 0; i < 200; ++i) {
        platform::advanceManualClock(10000);
        const size_t before = snd->comList.size();
        snd->playGoodComment("", 0);
        // Zero when the draw was 5 to 8; one when it named one of good-1 to good-4.
        queued += static_cast<int>(snd->comList.size() - before);
        // The gate moves even when nothing was queued.
        EXPECT_EQ(snd->commentTime, now() + 10000);
    }
    // Some draws hit and some miss, showing the draw covers more numbers than one voice has lines.
    EXPECT_GT(queued, 0);
    EXPECT_LT(queued, 200);

    // The second voice has no neutral line at all.
    snd->comList.clear();
    platform::advanceManualClock(10000);
    // No "veko-neutral" line exists; the request queues nothing, yet still closes the gate.
    snd->playNeutralComment("veko-", 0);
    EXPECT_TRUE(snd->comList.empty());
    EXPECT_EQ(snd->commentTime, now() + 10000);
}

TEST_F(SoundCommentaryTest, TheQueuePlaysOneLineAfterAnotherAtTheCommentaryVolume) {
    snd->playIntroComment("", 0);
    snd->playGoalComment("", 0);
    ASSERT_EQ(snd->comList.size(), 2u);
    // Kept as a handle on the waiting line while the first is taken off the queue.
    const SoundDataRef second = snd->comList.back();

    // Update takes the front line off the queue and plays it at commentVol.
    frame();
    const platform::ChannelRef first = snd->commentChn;
    ASSERT_TRUE(platform::channelPlaying(first));
    EXPECT_FLOAT_EQ(platform::channelVolume(first), 0.8f);
    EXPECT_EQ(snd->comList.size(), 1u);

    frames(60);  // one second: the first line still plays, the second waits
    EXPECT_EQ(snd->commentChn, first);
    EXPECT_EQ(snd->comList.size(), 1u);

    // After 8000 ms the first line has ended. The next update sees its channel stopped and starts
    // the queued line on a new channel.
    platform::advanceManualClock(kLineMs);
    frame();
    EXPECT_NE(snd->commentChn, first);
    EXPECT_TRUE(platform::channelPlaying(snd->commentChn));
    EXPECT_TRUE(snd->comList.empty());

    // Changes the volume of the line already playing, while the stored setting keeps 0.8.
    snd->setCommentVol(0.25f);
    EXPECT_FLOAT_EQ(platform::channelVolume(snd->commentChn), 0.25f);
    EXPECT_EQ(settings.commentVol, 0.8f) << "the setting is the options dialog's business";
}

TEST_F(SoundCommentaryTest, InterruptStopsThePlayingLineAndTheNewLineStartsOnTheNextUpdate) {
    // The gate does not hold intros, so both are queued; the frame then starts the first and
    // leaves one waiting.
    snd->playIntroComment("", 0);
    snd->playIntroComment("", 0);
    frame();
    const platform::ChannelRef playing = snd->commentChn;
    ASSERT_TRUE(platform::channelPlaying(playing));
    ASSERT_EQ(snd->comList.size(), 1u);

    // A request whose line does not exist interrupts nothing.
    snd->playNeutralComment("veko-", 1);
    EXPECT_TRUE(platform::channelPlaying(playing));
    EXPECT_EQ(snd->comList.size(), 1u);

    // With interrupt set and a line found, the playing channel stops and the waiting intro is
    // dropped, leaving only the GOAL line.
    snd->playGoalComment("", 1);
    EXPECT_FALSE(platform::channelPlaying(playing));
    ASSERT_EQ(snd->comList.size(), 1u);
    EXPECT_EQ(snd->comList.front()->typ, "GOAL");

    // The new line only starts on the next update, not inside the request.
    frame();
    EXPECT_TRUE(platform::channelPlaying(snd->commentChn));
    EXPECT_NE(snd->commentChn, playing);
    EXPECT_TRUE(snd->comList.empty());
}

TEST_F(SoundCommentaryTest, ALineWithoutItsFileIsReportedAndTheQueueMovesOn) {
    // The gate is open, so a begin line is drawn; all begin lines lack files.
    snd->playBeginComment("", 0);
    snd->playIntroComment("", 0);
    ASSERT_EQ(snd->comList.size(), 2u);
    // Read before the frame, since update removes the line from the queue.
    const std::string begin = snd->comList.front()->id;

    testing::internal::CaptureStdout();
    // Update cannot load the file: it prints the path and id, and leaves commentChn empty.
    frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NO SOUND : sfx/comments/" + begin + ".wav id: '" + begin + "'\n");
    EXPECT_FALSE(snd->commentChn);

    // The following update moves on to the intro line.
    frame();
    EXPECT_TRUE(platform::channelPlaying(snd->commentChn));
    EXPECT_TRUE(snd->comList.empty());
}

}  // namespace
