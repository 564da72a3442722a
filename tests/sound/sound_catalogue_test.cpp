// Reading the sound catalogue, loading its groups, the shipped catalogue
// against the ids the game plays, and a manager that was never set up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "sound/sound_catalogue.h"
#include "sound_test_support.h"

namespace {

using soundtest::SoundFixture;

class SoundCatalogueTest : public SoundFixture {};

// Keeps list order, so tests compare order as well as membership.
std::vector<std::string> idsOf(const SoundList& list) {
    std::vector<std::string> ids;
    for (const auto& s : list) ids.push_back(s->id);
    return ids;
}

TEST_F(SoundCatalogueTest, EntriesAreReadInFileOrderAndLinesSortedByCategory) {
    // Categories are given in mixed case, and "great" and an empty category appear alongside GOOD.
    catalogue.music("tabs", 1, 500)
        .music("gone", 0, 0)
        .effect("kick", 100)
        .effect("deck", 100)
        .line("good-1", "GOOD", 100)
        .line("bad-1", "bad", 100)
        .line("neutral-1", "Neutral", 100)
        .line("begin-1", "BEGIN", 100)
        .line("intro-1", "intro", 100)
        .line("goal-1", "GOAL", 100)
        .line("great-1", "great", 100)
        .line("plain-1", "", 100);
    // setUpWith returns the load reports; only gone's file is reported missing.
    EXPECT_EQ(setUpWith(catalogue), "Couldn't load sound file: sfx/music/gone.wav (missing)\n");

    ASSERT_EQ(snd->musics.size(), 2u) << "a piece without its file stays in the list";
    EXPECT_EQ(snd->musics[0]->id, "tabs");
    EXPECT_EQ(snd->musics[0]->url, "sfx/music/tabs.wav");
    EXPECT_EQ(snd->musics[0]->loop, 1);
    EXPECT_EQ(snd->musics[1]->loop, 0);
    for (const auto& m : snd->musics) EXPECT_FALSE(m->snd) << "music is loaded by the loading steps";

    EXPECT_EQ(idsOf(snd->sounds), (std::vector<std::string>{"kick", "deck"}));
    for (const auto& s : snd->sounds) EXPECT_TRUE(s->snd) << "effects are loaded at once";

    // All eight lines land in comments in file order; comments[1] is bad-1, its category "bad"
    // stored as "BAD".
    EXPECT_EQ(snd->comments.size(), 8u);
    EXPECT_EQ(snd->comments[1]->typ, "BAD");
    // GOOD, "great" and the empty category all end up among the good lines.
    EXPECT_EQ(idsOf(snd->goodFeedbacks), (std::vector<std::string>{"good-1", "great-1", "plain-1"}));
    EXPECT_EQ(idsOf(snd->badFeedbacks), std::vector<std::string>{"bad-1"});
    EXPECT_EQ(idsOf(snd->neutralFeedbacks), std::vector<std::string>{"neutral-1"});
    EXPECT_EQ(idsOf(snd->beginFeedbacks), std::vector<std::string>{"begin-1"});
    EXPECT_EQ(idsOf(snd->introFeedbacks), std::vector<std::string>{"intro-1"});
    EXPECT_EQ(idsOf(snd->goalFeedbacks), std::vector<std::string>{"goal-1"});
    for (const auto& line : snd->comments) EXPECT_FALSE(line->snd) << "commentary is loaded by group";

    // Reading again replaces what was read.
    setUpWith(catalogue);
    EXPECT_EQ(snd->musics.size(), 2u);
    EXPECT_EQ(snd->sounds.size(), 2u);
    EXPECT_EQ(snd->goodFeedbacks.size(), 3u);
}

// A sound file that is missing or does not decode is named once, whichever
// loading step meets it and however often.
TEST_F(SoundCatalogueTest, SoundsThatDoNotLoadAreNamedOnce) {
    catalogue.music("noise", 0, 500).effect("kick", 100).effect("empty", 100).line("good-1", "GOOD", 0);
    // A RIFF header with no sound after it, and an empty effect file, are both reported as
    // damaged.
    folder.write("sfx/music/noise.wav", "RIFF and then nothing a sound has");
    folder.write("sfx/snd/empty.wav", "");
    std::string reports = setUpWith(catalogue);
    testing::internal::CaptureStderr();
    // Two rounds load every group again; each failing file must still be reported only once across
    // setup and both rounds.
    for (int round = 0; round < 2; ++round) {
        snd->_setupExctComments(1);
        snd->_setupExctMusic(1);
    }
    reports += testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports,
              "Couldn't load sound file: sfx/snd/empty.wav (damaged)\n"
              "Couldn't load sound file: sfx/comments/good-1.wav (missing)\n"
              "Couldn't load sound file: sfx/music/noise.wav (damaged)\n");
    // A failed effect does not stop the others from loading.
    EXPECT_TRUE(snd->getSoundData("kick")->snd);
}

TEST_F(SoundCatalogueTest, EachLoadingGroupLoadsItsOwnCategory) {
    catalogue.line("good-1", "GOOD", 100)
        .line("bad-1", "BAD", 100)
        .line("neutral-1", "NEUTRAL", 100)
        .line("begin-1", "BEGIN", 100)
        .line("intro-1", "INTRO", 100)
        .line("goal-1", "GOAL", 100);
    setUpWith(catalogue);
    struct Case {
        int group;
        const char* loaded;
    };
    // Groups 2 to 6 load bad, neutral, begin, intro and goal lines; 0, 1 and 7 all load the good
    // lines.
    const Case cases[] = {{2, "bad-1"},   {3, "neutral-1"}, {4, "begin-1"}, {5, "intro-1"},
                          {6, "goal-1"},  {0, "good-1"},    {1, "good-1"},  {7, "good-1"}};
    for (const Case& c : cases) {
        // Clears earlier loads so each case sees only its own group.
        snd->_setupComments();  // nothing loaded
        snd->_setupExctComments(c.group);
        for (const auto& line : snd->comments)
            EXPECT_EQ(line->snd != nullptr, line->id == c.loaded) << "group " << c.group << ", " << line->id;
    }
}

TEST_F(SoundCatalogueTest, AMusicPieceIsLoadedByPositionWhenTheMusicIsAudible) {
    catalogue.music("one", 1, 500).music("two", 0, 500);
    setUpWith(catalogue);
    struct Case {
        float musicVolume;
        int position;
        int loaded;  // 1-based position of the piece loaded, 0 none
    };
    const Case cases[] = {{0.3f, 2, 2}, {0.3f, 1, 1}, {0.3f, 0, 0}, {0.3f, 3, 0},
                          {0.006f, 1, 1}, {0.005f, 1, 0}, {0.0f, 2, 0}};
    for (const Case& c : cases) {
        settings.musicVol = c.musicVolume;
        // Clears the previous case's loaded piece.
        snd->_setupMusic();
        snd->_setupExctMusic(c.position);
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(snd->musics[p - 1]->snd != nullptr, p == c.loaded) << c.musicVolume << " " << c.position;
    }
}

TEST_F(SoundCatalogueTest, AMissingOrEmptyCatalogueLeavesEverythingSilent) {
    testing::internal::CaptureStdout();
    snd->setup();  // no data/globalSnd.dat in the scratch folder
    const std::string out = testing::internal::GetCapturedStdout();
    // Expects the problem message printed for the missing catalogue.
    EXPECT_NE(out.find("Napotkano problem"), std::string::npos);
    EXPECT_TRUE(snd->musics.empty());
    EXPECT_TRUE(snd->sounds.empty());
    EXPECT_TRUE(snd->comments.empty());

    // A count far beyond the entries present is cut down and reported.
    folder.write("data/globalSnd.dat", "globalSnd {\n\tsounds = 1e9\n}\n");
    testing::internal::CaptureStdout();
    snd->_setupSounds();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("globalSnd::sounds"), std::string::npos);
    // The count is cut to kMostCatalogueEntries and the key named in the report.
    EXPECT_EQ(snd->sounds.size(), static_cast<size_t>(kMostCatalogueEntries));
}

// Every operation of a manager that was never set up: nothing plays, nothing
// breaks, and the commentary gate still works.
TEST_F(SoundCatalogueTest, EveryOperationIsSafeBeforeSetUp) {
    testing::internal::CaptureStdout();
    // Positions 0 to 9 include ones outside any list.
    for (int n = 0; n <= 9; ++n) {
        snd->_setupExctMusic(n);
        snd->_setupExctComments(n);
    }
    snd->click();
    snd->over();
    snd->playSequence(3);
    snd->playMySound("kick");
    snd->playMySound(SoundDataRef());
    // Every comment request, called through member pointers with voice "veko-" and 1.
    for (auto request : {&TGlobalSnd::playWaitingComment, &TGlobalSnd::playToMuchDeckComment,
                         &TGlobalSnd::playRestoreComment, &TGlobalSnd::playPassComment,
                         &TGlobalSnd::playNeutralComment, &TGlobalSnd::playGoodComment,
                         &TGlobalSnd::playOpponentGool, &TGlobalSnd::playBadComment,
                         &TGlobalSnd::playIntroComment, &TGlobalSnd::playGoalComment,
                         &TGlobalSnd::playBeginComment}) {
        (snd.get()->*request)("veko-", 1);
        // Each request still pushes the commentary gate ten seconds ahead although nothing is
        // loaded.
        EXPECT_EQ(snd->commentTime, platform::millisecs() + 10000);
    }
    snd->winLevel();
    snd->loseLevel();
    snd->playLevelMusic();
    // Called twice so the check below can show the missing-music note is printed only once.
    snd->playLevelMusic();
    snd->stopAllMusic();
    snd->playMusicBack();
    snd->playMyMusic("tabs");
    snd->playMyMusic(MusicDataRef());
    snd->setSoundVol(0.5f);
    snd->setCommentVol(0.5f);
    snd->setMusicVol(0.5f);
    snd->setMusicVol(0.0f);
    snd->pauseSounds();
    snd->resumeSounds();
    // Runs three frame updates over the unset manager.
    frames(3);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(snd->newMusicCHN);
    EXPECT_FALSE(snd->commentChn);
    EXPECT_TRUE(snd->comList.empty());
    EXPECT_FALSE(snd->getSoundData("kick"));
    EXPECT_FALSE(snd->getCommentData("good-1"));
    ASSERT_NE(out.find("NO LEVEL MUSIC : "), std::string::npos) << out;
    EXPECT_EQ(out.find("NO LEVEL MUSIC : "), out.rfind("NO LEVEL MUSIC : ")) << "reported once:\n" << out;
}

TEST_F(SoundCatalogueTest, TheShippedCatalogueHasEverySoundTheGamePlays) {
    // Works against the real game folder and its shipped catalogue.
    ASSERT_TRUE(platform::changeFolder(FIELDSTACK_GAME_DIR));
    testing::internal::CaptureStderr();
    snd->setup();
    // Groups 1 to 6 and pieces 1 to 9 load everything the game asks for; no "Couldn't load" report
    // may appear.
    for (int group = 1; group <= 6; ++group) snd->_setupExctComments(group);
    for (int piece = 1; piece <= 9; ++piece) snd->_setupExctMusic(piece);
    const std::string notes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(notes.find("Couldn't load"), std::string::npos) << notes;

    EXPECT_GE(snd->musics.size(), 7u) << "level music is drawn from the first seven pieces";
    for (const char* id : {"main-menu-1", "tabs", "match-win", "match-lost"}) EXPECT_TRUE(snd->getMusicData(id)) << id;
    for (int p = 1; p <= 9; ++p) EXPECT_TRUE(snd->musics[static_cast<size_t>(p - 1)]->snd) << "piece " << p;

    std::vector<std::string> effects = {"click-1", "click-2", "perfect", "deck", "match-cards", "restore",
                                        "gwizdek-begin", "card-random", "spec-card-find", "spec-card-over",
                                        "spec-card-use", "window-show", "window-hide", "start-1", "start-2"};
    // Adds kick0 to kick4 and good0 to good2.
    for (int n = 0; n <= 4; ++n) effects.push_back("kick" + std::to_string(n));
    for (int n = 0; n <= 2; ++n) effects.push_back("good" + std::to_string(n));
    for (const std::string& id : effects) {
        SoundDataRef s = snd->getSoundData(id);
        ASSERT_TRUE(s) << id;
        EXPECT_TRUE(s->snd) << id;
    }

    struct Category {
        const char* stem;
        const SoundList& list;
        int perVoice;  // lines the requests may ask for, per voice
    };
    // A perVoice of 0 means half the category's size; intro and goal are fixed at 5 per voice and
    // begin at 6.
    const Category categories[] = {{"good-", snd->goodFeedbacks, 0},   {"bad-", snd->badFeedbacks, 0},
                                   {"neutral-", snd->neutralFeedbacks, 0}, {"intro-", snd->introFeedbacks, 5},
                                   {"goal-", snd->goalFeedbacks, 5},   {"begin-", snd->beginFeedbacks, 6}};
    for (const Category& c : categories) {
        // Lines numbered from 1 without gaps for both voices; the random
        // draws by category size then reach every line.
        const int perVoice = c.perVoice ? c.perVoice : static_cast<int>(c.list.size() / 2);
        EXPECT_EQ(c.list.size(), static_cast<size_t>(2 * perVoice)) << c.stem;
        for (const char* voice : {"", "veko-"})
            for (int n = 1; n <= perVoice; ++n) {
                const std::string id = voice + std::string(c.stem) + std::to_string(n);
                // Searches only the given category list.
                SoundDataRef line = snd->getCommentData(id, &c.list);
                ASSERT_TRUE(line) << id;
                EXPECT_TRUE(line->snd) << id;
            }
    }
    // bad lines up to 7 must exist for both voices.
    for (const char* id : {"bad-1", "bad-5", "bad-7", "veko-bad-1", "veko-bad-5", "veko-bad-7"})
        EXPECT_TRUE(snd->getCommentData(id, &snd->badFeedbacks)) << id;
}

}  // namespace
