// Music: fading in, cross-fading, the music volume, pausing and the level
// music drawn from the first pieces of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sound_test_support.h"

namespace {

using soundtest::SoundFixture;

// Each update raises the incoming piece's fade level, and lowers an outgoing one's, by this step
// times frameDelta.
constexpr float kFadeStep = 0.03f;

class SoundMusicTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // expectedVolume multiplies by this setting.
        settings.musicVol = 0.8f;
        // match-win does not loop and lasts 2000 ms; match-lost has no file.
        catalogue.music("level-1", 1, 4000)
            .music("level-2", 1, 4000)
            .music("level-3", 1, 4000)
            .music("tabs", 1, 4000)
            .music("match-win", 0, 2000)
            .music("match-lost", 0, 0);  // file missing
        setUpWith(catalogue);
        // Runs music loading steps 1 to 6, which load the pieces.
        for (int n = 1; n <= 6; ++n) snd->_setupExctMusic(n);
        // Copies the setting into the manager, as start-up would.
        snd->musicVol = settings.musicVol;  // as the settings handed it over at start-up
    }

    // The volume the mixer gets for a music channel at a fade level.
    float expectedVolume(float per) const { return settings.musicVol * per * snd->musicSpecVol; }

    // Frames until the current piece has faded in fully (at most `limit`).
    int fadeIn(int limit = 100) {
        int n = 0;
        // The limit ends the loop even if a fade never reaches 1.
        while (snd->newPer < 1.0f && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(SoundMusicTest, APieceStartsSilentAndFadesInByTheFrameDelta) {
    for (float delta : {1.0f, 2.0f, 0.5f}) {
        frameDelta = delta;
        // Stops the piece from the previous pass. The next play then fades in from 0 instead of
        // cross-fading, as an ended piece does.
        platform::stopChannel(snd->newMusicCHN);
        // The mixed-case id still finds "tabs".
        snd->playMyMusic("Tabs");
        ASSERT_TRUE(platform::channelPlaying(snd->newMusicCHN)) << delta;
        EXPECT_EQ(snd->newMusicData, snd->getMusicData("tabs"));
        EXPECT_EQ(snd->newPer, 0.0f);
        EXPECT_EQ(platform::channelVolume(snd->newMusicCHN), 0.0f);
        for (int k = 1; k <= 5; ++k) {
            frame();
            // After k frames newPer is k × 0.03 × delta; for example, delta 2 after 3 frames gives
            // 0.18.
            EXPECT_NEAR(snd->newPer, k * kFadeStep * delta, 1e-5f) << delta;
            EXPECT_FLOAT_EQ(platform::channelVolume(snd->newMusicCHN), expectedVolume(snd->newPer)) << delta;
        }
        const int rest = fadeIn();
        EXPECT_EQ(snd->newPer, 1.0f) << "the fade ends exactly on full volume";
        // The total frame count is about 1 / (0.03 × delta): roughly 33 frames at delta 1, 17 at
        // delta 2 and 67 at delta 0.5. The last step is clamped, hence the tolerance of one frame.
        EXPECT_NEAR(5 + rest, 1.0f / (kFadeStep * delta), 1.0f) << delta;
        EXPECT_FLOAT_EQ(platform::channelVolume(snd->newMusicCHN), expectedVolume(1.0f));
    }
}

TEST_F(SoundMusicTest, ACrossFadeMovesTheOldPieceDownWhileTheNewOneComesUp) {
    snd->playMyMusic("level-1");
    fadeIn();
    const platform::ChannelRef first = snd->newMusicCHN;

    snd->playMyMusic("level-2");
    // The fully faded-in channel becomes the old one and starts from fade level 1.
    EXPECT_EQ(snd->oldMusicCHN, first);
    EXPECT_EQ(snd->oldMusicData->id, "level-1");
    EXPECT_EQ(snd->newMusicData->id, "level-2");
    EXPECT_EQ(snd->oldPer, 1.0f);
    EXPECT_EQ(snd->newPer, 0.0f);
    EXPECT_EQ(platform::channelVolume(snd->newMusicCHN), 0.0f);

    int n = 0;
    // The loop ends when the old channel is dropped, with 100 frames as a guard.
    while (snd->oldMusicCHN && n < 100) {
        frame();
        ++n;
        // Both levels move by the same step, so their sum stays 1 throughout.
        EXPECT_NEAR(snd->oldPer + snd->newPer, 1.0f, 1e-5f);
        if (snd->oldMusicCHN) {
            EXPECT_GT(snd->oldPer, 0.0f);
            EXPECT_FLOAT_EQ(platform::channelVolume(first), expectedVolume(snd->oldPer));
        }
        EXPECT_FLOAT_EQ(platform::channelVolume(snd->newMusicCHN), expectedVolume(snd->newPer));
    }
    EXPECT_EQ(snd->oldPer, 0.0f);
    EXPECT_FALSE(platform::channelPlaying(first)) << "stopped on the frame its fade reached 0";
    EXPECT_FALSE(snd->oldMusicData);
    EXPECT_EQ(snd->newPer, 1.0f);
}

TEST_F(SoundMusicTest, ASecondChangeDuringAFadeCutsOffTheOldestPiece) {
    snd->playMyMusic("level-1");
    fadeIn();
    const platform::ChannelRef first = snd->newMusicCHN;
    snd->playMyMusic("level-2");
    const platform::ChannelRef second = snd->newMusicCHN;
    // Ten frames in, level-1 is at about 0.7 and level-2 at about 0.3.
    frames(10);
    ASSERT_TRUE(platform::channelPlaying(first));

    // The oldest piece stops at once. level-2 becomes the old piece and fades out from 1, not from
    // its 0.3.
    snd->playMyMusic("level-3");
    EXPECT_FALSE(platform::channelPlaying(first));
    EXPECT_EQ(snd->oldMusicCHN, second);
    EXPECT_EQ(snd->oldMusicData->id, "level-2");
    EXPECT_EQ(snd->oldPer, 1.0f) << "the piece just replaced fades out from full";
    EXPECT_EQ(snd->newPer, 0.0f);
    EXPECT_EQ(snd->newMusicData->id, "level-3");
}

TEST_F(SoundMusicTest, APieceThatEndedIsFollowedByAFadeInNotACrossFade) {
    snd->winLevel();
    ASSERT_EQ(snd->newMusicData->id, "match-win");
    fadeIn();
    // At 2000 ms the non-looping tune has run out. The following update leaves it stopped.
    platform::advanceManualClock(2000);  // the win tune does not loop
    frame();
    EXPECT_FALSE(platform::channelPlaying(snd->newMusicCHN));
    // The stopped new channel is what mustPlayNewMusic reports.
    EXPECT_TRUE(snd->mustPlayNewMusic());

    // Nothing is left to fade out, so no old channel is set and the piece fades in alone.
    snd->playMyMusic("tabs");
    EXPECT_FALSE(snd->oldMusicCHN);
    EXPECT_EQ(snd->newPer, 0.0f);
    EXPECT_TRUE(platform::channelPlaying(snd->newMusicCHN));
}

TEST_F(SoundMusicTest, MusicVolumeZeroStopsTheMusicAndRaisingItRestartsThePieceWithAFadeIn) {
    snd->playMyMusic("level-1");
    fadeIn();
    snd->playMyMusic("tabs");
    frames(5);
    const platform::ChannelRef fading = snd->oldMusicCHN;
    const platform::ChannelRef current = snd->newMusicCHN;

    // Any other volume applies at once to both channels.
    testing::internal::CaptureStdout();
    // Printed with the float's full digits. Both channels get new volumes at once, without waiting
    // for a frame.
    snd->setMusicVol(0.6f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MUSIC VOLUME : 0.600000024\n");
    EXPECT_FLOAT_EQ(platform::channelVolume(fading), 0.6f * snd->oldPer * 0.5f);
    EXPECT_FLOAT_EQ(platform::channelVolume(current), 0.6f * snd->newPer * 0.5f);

    testing::internal::CaptureStdout();
    settings.musicVol = 0.0f;
    snd->setMusicVol(0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MUSIC VOLUME : 0.00000000\n");
    // Volume 0 stops both pieces at once and clears the new channel. Later updates do not start
    // one again.
    EXPECT_FALSE(platform::channelPlaying(fading));
    EXPECT_FALSE(platform::channelPlaying(current));
    EXPECT_FALSE(snd->newMusicCHN);
    EXPECT_EQ(snd->musicVol, 0.0f);
    frames(3);
    EXPECT_FALSE(snd->newMusicCHN);

    testing::internal::CaptureStdout();
    settings.musicVol = 0.5f;
    // Raising the volume starts the current piece again on a new channel at fade level 0.
    snd->setMusicVol(0.5f);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(platform::channelPlaying(snd->newMusicCHN));
    EXPECT_NE(snd->newMusicCHN, current) << "started again from the beginning";
    EXPECT_EQ(snd->newMusicData->id, "tabs");
    EXPECT_EQ(snd->newPer, 0.0f);
    frame();
    // One frame of fade: 0.5 × 0.03 × 0.5.
    EXPECT_FLOAT_EQ(platform::channelVolume(snd->newMusicCHN), 0.5f * kFadeStep * 0.5f);
}

TEST_F(SoundMusicTest, PiecesAreLoadedWhenFirstPlayedIfTheMusicWasSilentAtLoading) {
    auto tabs = snd->getMusicData("tabs");
    EXPECT_TRUE(tabs->snd) << "loaded by its loading step";

    // A setting this low counts as silent during loading.
    settings.musicVol = 0.005f;
    testing::internal::CaptureStderr();
    // Rereading the music list reports nothing on stderr.
    snd->_setupMusic();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the missing piece was named once, at set-up";
    for (int n = 1; n <= 6; ++n) snd->_setupExctMusic(n);
    tabs = snd->getMusicData("tabs");
    // After the loading steps run again under the low setting, tabs holds no sound.
    EXPECT_FALSE(tabs->snd) << "an (almost) silent music is not loaded in advance";

    testing::internal::CaptureStdout();
    // Playing loads the piece on demand and prints "wgrywam".
    snd->playMyMusic(tabs);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "wgrywam\n");
    EXPECT_TRUE(tabs->snd);
    EXPECT_TRUE(platform::channelPlaying(snd->newMusicCHN));

    // A piece whose file is missing cannot start; the current one goes on.
    const platform::ChannelRef current = snd->newMusicCHN;
    testing::internal::CaptureStdout();
    // The missing match-lost file is attempted (hence the print), but no channel starts, so tabs
    // keeps playing.
    snd->loseLevel();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "wgrywam\n");
    EXPECT_EQ(snd->newMusicCHN, current);
    EXPECT_EQ(snd->newMusicData, tabs);
    // Neither an unknown id nor an empty id disturbs the current piece.
    snd->playMyMusic("no-such-piece");
    snd->playMyMusic("");
    EXPECT_EQ(snd->newMusicCHN, current);
}

TEST_F(SoundMusicTest, StoppedMusicWaitsAndComesBack) {
    // No piece has played yet, so there is nothing to resume.
    snd->playMusicBack();  // nothing to bring back yet
    EXPECT_FALSE(snd->newMusicCHN);

    snd->winLevel();
    const platform::ChannelRef win = snd->newMusicCHN;
    platform::advanceManualClock(1000);
    snd->stopAllMusic();
    // The tune is 1000 ms into its 2000 ms. While stopAllMusic holds it, the clock does not run it
    // out.
    platform::advanceManualClock(5000);
    EXPECT_TRUE(platform::channelPlaying(win)) << "a paused piece does not run out";

    snd->playMusicBack();
    EXPECT_EQ(snd->newMusicCHN, win);
    // The remaining 1000 ms play out within 1100 ms, so it resumed where it was held rather than
    // restarting.
    platform::advanceManualClock(1100);
    EXPECT_FALSE(platform::channelPlaying(win)) << "it went on where it was paused";

    // With no channel left (music volume 0) the piece is started anew.
    testing::internal::CaptureStdout();
    // Volume 0 drops the channel, so playMusicBack has to start the piece on a new channel.
    snd->setMusicVol(0.0f);
    testing::internal::GetCapturedStdout();
    snd->playMusicBack();
    EXPECT_TRUE(platform::channelPlaying(snd->newMusicCHN));
    EXPECT_NE(snd->newMusicCHN, win);
}

TEST_F(SoundMusicTest, ThePausePictureHoldsMusicAndCommentaryButNotEffects) {
    // Adds to the fixture's catalogue and reads it again.
    catalogue.effect("kick", 500).line("intro-1", "INTRO", 1000);
    setUpWith(catalogue);
    snd->_setupExctComments(5);
    snd->_setupExctMusic(5);
    snd->winLevel();
    snd->playIntroComment("", 0);
    frame();
    snd->playMySound("kick");
    const platform::ChannelRef kick = snd->getSoundData("kick")->chn[0];
    ASSERT_TRUE(platform::channelPlaying(kick));

    // Over 3000 ms the 500 ms kick runs out. The held 2000 ms tune and 1000 ms line do not.
    snd->pauseSounds();
    platform::advanceManualClock(3000);
    EXPECT_TRUE(platform::channelPlaying(snd->newMusicCHN));
    EXPECT_TRUE(platform::channelPlaying(snd->commentChn));
    EXPECT_FALSE(platform::channelPlaying(kick));

    // Both run out within 2000 ms after resuming, so they continued rather than restarted.
    snd->resumeSounds();
    platform::advanceManualClock(2000);
    EXPECT_FALSE(platform::channelPlaying(snd->newMusicCHN));
    EXPECT_FALSE(platform::channelPlaying(snd->commentChn));
}

TEST_F(SoundMusicTest, LevelMusicIsOneOfTheFirstSevenPiecesAndAMissingOneIsReportedOnce) {
    struct Case {
        int extraPieces;  // beyond the six of the fixture
        int reports;
    };
    // With the fixture's six pieces, 100 draws produce one "NO LEVEL MUSIC" report. With three
    // extra pieces they produce none.
    for (const Case c : {Case{0, 1}, Case{3, 0}}) {
        // The catalogue is a fixture member, so the extra pieces are added to it and written anew.
        for (int i = 0; i < c.extraPieces; ++i) catalogue.music("extra-" + std::to_string(i + 1), 1, 1000);
        setUpWith(catalogue);
        testing::internal::CaptureStdout();
        for (int i = 0; i < 100; ++i) {
            snd->playLevelMusic();
            if (!snd->newMusicData) continue;  // the first draws all missed
            const int position = static_cast<int>(
                std::find(snd->musics.begin(), snd->musics.end(), snd->newMusicData) - snd->musics.begin());
            EXPECT_LT(position, 7) << c.extraPieces;
        }
        const std::string out = testing::internal::GetCapturedStdout();
        int reports = 0;
        // Counts every report in the captured output, not just the first.
        for (size_t at = out.find("NO LEVEL MUSIC : "); at != std::string::npos;
             at = out.find("NO LEVEL MUSIC : ", at + 1))
            ++reports;
        EXPECT_EQ(reports, c.reports) << c.extraPieces << ":\n" << out;
    }
}

}  // namespace
