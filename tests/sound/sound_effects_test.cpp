// Effects: six voices per effect, the effects volume, playback at a rate and
// the look-up of sounds by id.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "sound/sound_data.h"
#include "sound_test_support.h"

namespace {

using soundtest::SoundFixture;

// Four effects; "ghost" has length 0, so its file is never written.
class SoundEffectsTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        catalogue.effect("kick", 1000).effect("click-1", 200).effect("click-2", 200).effect("ghost", 0);
        setUpWith(catalogue);
        kick = snd->getSoundData("kick");
        ASSERT_TRUE(kick);
        // setUpWith runs setup, which loads the effects, so kick already holds its sound.
        ASSERT_TRUE(kick->snd);
    }

    // Counts the non-empty channel refs in kick's voices. An ended channel still counts until
    // update clears it.
    int busyVoices() const {
        int n = 0;
        for (const auto& ch : kick->chn) n += ch ? 1 : 0;
        return n;
    }

    SoundDataRef kick;
};

TEST_F(SoundEffectsTest, SixCopiesPlayAtOnceAndTheSeventhIsDropped) {
    for (int i = 0; i < kEffectVoices; ++i) snd->playMySound("kick");
    ASSERT_EQ(busyVoices(), kEffectVoices);
    // A copy of the refs, used to check later that no voice was replaced.
    const auto voices = kick->chn;
    for (const auto& ch : voices) EXPECT_TRUE(platform::channelPlaying(ch));

    // Every voice holds a playing copy, so this play is dropped. playMe, asked with every voice
    // busy, reports false.
    snd->playMySound("kick");
    EXPECT_EQ(kick->chn, voices) << "the seventh copy must not replace a playing one";
    EXPECT_FALSE(kick->playMe());
}

TEST_F(SoundEffectsTest, AVoiceWhoseCopyEndedIsTakenAgainFirstComeFirst) {
    for (int i = 0; i < 3; ++i) snd->playMySound("kick");
    // Copies 1-3 start at t, copies 4-6 at t + 600.
    platform::advanceManualClock(600);
    for (int i = 0; i < 3; ++i) snd->playMySound("kick");
    const auto voices = kick->chn;
    // At t + 1100 copies 1-3 have ended; copies 4-6 run until t + 1600.
    platform::advanceManualClock(500);  // the first three (1000 ms) have ended, the others not

    // Even before update frees them, an ended voice counts as free.
    snd->playMySound("kick");
    EXPECT_NE(kick->chn[0], voices[0]);
    EXPECT_EQ(kick->chn[1], voices[1]);

    // update frees the two other ended voices and keeps the playing ones.
    snd->update();
    EXPECT_TRUE(kick->chn[0]);
    EXPECT_FALSE(kick->chn[1]);
    EXPECT_FALSE(kick->chn[2]);
    for (int i = 3; i < kEffectVoices; ++i) EXPECT_EQ(kick->chn[i], voices[i]);
}

TEST_F(SoundEffectsTest, TheEffectsVolumeReachesTheChannelAndSilenceTakesNoVoice) {
    struct Case {
        float setting;
        bool plays;
        float channelVolume;  // as the platform holds it
    };
    // A setting above 1 reaches the channel as 1. A setting of 0 or below starts nothing and takes
    // no voice.
    const Case cases[] = {{0.4f, true, 0.4f}, {1.0f, true, 1.0f}, {1.5f, true, 1.0f},
                          {0.0f, false, 0.0f}, {-0.2f, false, 0.0f}};
    for (const Case& c : cases) {
        // Frees the voices used by the previous case, so busyVoices counts only this case.
        kick->stopVoices();
        settings.soundVol = c.setting;
        // Played once by id and once by record; both paths are expected to use soundVol.
        snd->playMySound("kick");
        snd->playMySound(kick);
        EXPECT_EQ(busyVoices(), c.plays ? 2 : 0) << c.setting;
        if (c.plays) {
            EXPECT_FLOAT_EQ(platform::channelVolume(kick->chn[0]), c.channelVolume) << c.setting;
        }
        // Only the channel volume is limited; the setting keeps 1.5 or -0.2.
        EXPECT_EQ(settings.soundVol, c.setting) << "the setting is left as the player has it";
    }
}

TEST_F(SoundEffectsTest, PlayingAtARateUsesAChannelOutsideTheVoices) {
    struct Case {
        int n;
        float rate;
    };
    // n / 25, n at most 25, a negative n counting as 1; the platform keeps
    // rates of at least 1/32.
    const Case cases[] = {{25, 1.0f}, {40, 1.0f}, {10, 0.4f}, {1, 0.04f}, {-3, 0.04f}, {0, 1.0f / 32.0f}};
    settings.soundVol = 0.7f;
    for (const Case& c : cases) {
        // Returns its own channel rather than taking one of kick's voices, as the final busyVoices
        // check shows.
        platform::ChannelRef ch = kick->playWithRate(c.n);
        ASSERT_TRUE(ch) << c.n;
        EXPECT_TRUE(platform::channelPlaying(ch)) << c.n;
        EXPECT_FLOAT_EQ(platform::channelRate(ch), c.rate) << c.n;
        EXPECT_FLOAT_EQ(platform::channelVolume(ch), 0.7f) << c.n;
    }
    EXPECT_EQ(busyVoices(), 0);
}

TEST_F(SoundEffectsTest, AnEffectWithoutItsFileIsReportedAndAnUnknownIdIsSilent) {
    testing::internal::CaptureStdout();
    snd->playMySound("ghost");
    snd->playMySound("no-such-effect");
    const std::string out = testing::internal::GetCapturedStdout();
    // Only the effect whose file is missing is reported, with its url and id. An id absent from
    // the catalogue prints nothing.
    EXPECT_EQ(out, "NO SOUND : sfx/snd/ghost.wav id: 'ghost'\n");
    // A record with no loaded sound yields an empty channel.
    EXPECT_FALSE(snd->getSoundData("ghost")->playWithRate(25));
}

TEST_F(SoundEffectsTest, ClickPlaysOneOfTheTwoClickSounds) {
    // No clock advance, so every click is still playing. Sixty random picks from two sounds give
    // each sound more than six tries, filling both sounds' voices.
    for (int i = 0; i < 60; ++i) snd->click();
    int started = 0;
    for (const char* id : {"click-1", "click-2"})
        for (const auto& ch : snd->getSoundData(id)->chn) started += ch ? 1 : 0;
    EXPECT_EQ(started, 2 * kEffectVoices) << "sixty clicks at once fill both sounds' voices";
}

TEST(SoundLookupTest, IdsMatchRegardlessOfLetterCaseAndTheFirstEqualOneWins) {
    TGlobalSnd snd;
    // Builds bare records by hand, with no files, to test the look-ups alone.
    auto record = [](const std::string& id, const std::string& typ = "") {
        auto s = std::make_shared<TSoundData>();
        s->id = id;
        s->typ = typ;
        return s;
    };
    // "Kick" and "kick" are equal when letter case is ignored. The first, "Kick", is the one
    // returned.
    snd.sounds = {record("Kick"), record("kick"), record("deck")};
    auto piece = std::make_shared<TMusicData>();
    piece->id = "main-menu-1";
    snd.musics = {piece};
    snd.comments = {record("good-1", "GOOD"), record("veko-bad-1", "BAD")};
    snd.badFeedbacks = {snd.comments[1]};

    EXPECT_EQ(snd.getSoundData("KICK"), snd.sounds[0]);
    EXPECT_EQ(snd.getSoundData("kick"), snd.sounds[0]);
    EXPECT_EQ(snd.getSoundData("Deck"), snd.sounds[2]);
    // No trimming is done: a trailing space makes a different id, and an empty id matches nothing.
    EXPECT_FALSE(snd.getSoundData("kick "));
    EXPECT_FALSE(snd.getSoundData(""));
    EXPECT_EQ(snd.getMusicData("MAIN-Menu-1"), piece);
    // A prefix of an id is not a match.
    EXPECT_FALSE(snd.getMusicData("main-menu"));
    EXPECT_EQ(snd.getCommentData("GOOD-1"), snd.comments[0]);
    // With a list given, only that list is searched.
    EXPECT_EQ(snd.getCommentData("Veko-Bad-1", &snd.badFeedbacks), snd.comments[1]);
    EXPECT_FALSE(snd.getCommentData("good-1", &snd.badFeedbacks)) << "a list given limits the search to it";
}

}  // namespace
