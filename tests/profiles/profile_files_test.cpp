/*
 * Tests how a player profile is named, saved and read back. A profile id is built from the name's
 * character codes, and only the id made for a given name is accepted. The fixture switches to the
 * game folder so the shipped team list can be read, sets up a tournament, and gives the profile
 * "Bob" an unfinished match and a saved layout; the tests then save, edit or damage the files and
 * check what loadProfile brings back. Damaged files are kept under a ".damaged-1" name, and the
 * player is told through one-line notices that takePlayerNotice drains.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/paths.h"
#include "app/player_notices.h"
#include "app/test_home.h"
#include "cardgame/card_data.h"
#include "cardgame/level.h"
#include "datafile/rcm_file.h"
#include "cardgame/main_game.h"
#include "platform/files.h"
#include "support/scratch_folder.h"
#include "tournament/grupa.h"
#include "tournament/tournament_test_support.h"
#include "tournament/world_cup.h"

namespace {

// Each code point is written in decimal with a "-" after it. Latin-1 letters are upper-cased (e
// with diaeresis 235 becomes 203), code points beyond Latin-1 are kept as they are, and the
// division sign 247 has no capital form.
TEST(ProfileIdTest, IdsAreTheUpperCasedCharacterCodes) {
    struct Case {
        const char* name;
        const char* id;
    } cases[] = {
        {"Bob", "66-79-66-"},
        {"bob", "66-79-66-"},
        {"Ann", "65-78-78-"},
        {"Zo\xC3\xAB", "90-79-203-"},                       // Latin-1 letter, upper-cased
        {"\xC5\x81ukasz", "321-85-75-65-83-90-"},           // beyond Latin-1, kept as it is
        {"\xE6\x97\xA5\xE6\x9C\xAC", "26085-26412-"},       // from a UTF-16 file
        {"a\xC3\xB7", "65-247-"},                           // the division sign has no capital
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileId(c.name), c.id) << c.name;
        EXPECT_TRUE(isValidProfileId(c.id, c.name)) << c.name;
    }
}

// An id is valid only if it is exactly the one made for that name: an id from another name, or one
// with path characters, is refused.
TEST(ProfileIdTest, OnlyAnIdThisGameMadeForTheNameIsValid) {
    EXPECT_FALSE(isValidProfileId("", ""));
    EXPECT_FALSE(isValidProfileId("66-79-66-", "Ann"));
    EXPECT_FALSE(isValidProfileId("../../etc", "Bob"));
    EXPECT_FALSE(isValidProfileId("66-79-66-/", "Bob"));
    // Sixty letters give an id of 180 characters and pass; seventy give 210 characters and fail,
    // so the length limit lies between the two.
    const std::string longName(60, 'A');  // 60 x "65-" = 180 characters
    EXPECT_TRUE(isValidProfileId(profileId(longName), longName));
    const std::string tooLong(70, 'A');
    EXPECT_FALSE(isValidProfileId(profileId(tooLong), tooLong));
}

// Every team gets the same strength.
int evenStrength(int) { return 3000; }

// A profile with a home folder of its own, in the middle of a tournament.
class ProfileFileTest : public tournamenttest::TournamentTest {
protected:
    // Order matters: the tournament reads the team list relative to the working folder, which is
    // why the folder is changed first and put back in TearDown.
    void SetUp() override {
        ASSERT_TRUE(setupUserFolders());
        Paths::getPaths();
        // A new tournament reads the shipped team list; layouts are read too.
        previousFolder = platform::currentFolder();
        ASSERT_TRUE(platform::changeFolder(FIELDSTACK_GAME_DIR));
        setUpTournament(7, 2, 5, evenStrength);
        profile->name = "Bob";
        // The save location is taken from a newly made profile record, so files go to the folder
        // named by the id for "Bob".
        profile->url = newProfileData("Bob", profileId("Bob"))->url;
        profile->QUEST_startNew();
        ASSERT_EQ(profile->setNextLevel(), "MAIN-GAME");
        profile->CReshuffle = 0;
        profile->CUndo = 3;
        // One tip id is unknown to the game; the round-trip test checks that it is kept anyway.
        profile->lekcjeTutoriala = {"first-pair", "a-tip-nobody-knows"};
        auto level = std::make_shared<TLevel>();
        level->reversN = 1;
        profile->questLevel = level;
    }
    void TearDown() override {
        platform::changeFolder(previousFolder);
        TournamentTest::TearDown();
    }
    // The folder for the id of "Bob", as checked in ProfileIdTest.
    std::string folder() const { return profileFolder("66-79-66-"); }
    std::string profileText() const { return ScratchFolder::read(folder() + "profile.dat"); }

    TempHome home;
    std::string previousFolder;
};

TEST_F(ProfileFileTest, ASavedProfileComesBackExactly) {
    ASSERT_TRUE(profile->save());
    ASSERT_TRUE(std::filesystem::exists(folder() + "questlevel.lvl"));
    const std::string first = profileText();
    const std::string firstLayout = ScratchFolder::read(folder() + "questlevel.lvl");

    // Loads using the current profile, and checks the match, level, team 5 and tip list against
    // what the fixture set.
    ProfileRef back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Bob");
    EXPECT_EQ(back->CReshuffle, 0);
    EXPECT_EQ(back->CUndo, 3);
    EXPECT_EQ(back->meczID, 1);
    EXPECT_EQ(back->levelId, 1);
    ASSERT_TRUE(back->worldCup && back->mecz && back->questLevel);
    EXPECT_EQ(back->team->id, 5);
    EXPECT_EQ(back->lekcjeTutoriala, profile->lekcjeTutoriala);  // unknown ids too
    EXPECT_EQ(back->canResumeQuest(), 1);

    // The loaded profile is made the current one before it is saved again, and the second save
    // must match the first byte for byte.
    profileManager->profile = back;
    ASSERT_TRUE(back->save());
    EXPECT_EQ(profileText(), first);
    EXPECT_EQ(ScratchFolder::read(folder() + "questlevel.lvl"), firstLayout);
}

TEST_F(ProfileFileTest, WithoutATournamentNothingIsResumedAndAStaleLayoutGoes) {
    ASSERT_TRUE(profile->save());
    // Once the tournament is dropped, the next save removes the layout file and writes 0 under
    // each tournament key, not an empty value.
    profile->dropTournament();
    ASSERT_TRUE(profile->save());
    EXPECT_FALSE(std::filesystem::exists(folder() + "questlevel.lvl"));
    auto f = loadRCMFile(folder() + "profile.dat");
    for (const char* key : {"profile::worldCup", "Profile::team", "Profile::meczID", "Profile::questLevel"}) {
        ASSERT_TRUE(!f->getString(key).empty()) << key;
        EXPECT_EQ(f->getFloat(key), 0.0f) << key;
    }
    ProfileRef back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->worldCup);
    EXPECT_EQ(back->canResumeQuest(), 0);
}

TEST_F(ProfileFileTest, ALayoutFileIsReadOnlyWhenTheProfileSaysThereIsOne) {
    ASSERT_TRUE(profile->save());
    auto f = loadRCMFile(folder() + "profile.dat");
    // Only this key changes: the layout file is still on disk, but a 0 here means loadProfile does
    // not read it.
    f->setFloat("Profile::questLevel", 0.0f);
    ASSERT_EQ(f->save(folder() + "profile.dat"), 0);
    ProfileRef back = loadProfile(*profile);
    ASSERT_TRUE(back && back->worldCup);
    EXPECT_FALSE(back->questLevel);
}

// Each case breaks one tournament value. The tournament, layout and team are dropped, while the
// name, undo count and tip list are kept.
TEST_F(ProfileFileTest, ADamagedTournamentIsDroppedAndTheRestOfTheProfileKept) {
    ASSERT_TRUE(profile->save());
    const std::string good = profileText();
    struct Case {
        const char* what;
        const char* key;
        float value;
    } cases[] = {
        {"a group side unknown", "Profile::worldCup::grupy::grupa3::team2::id", 99.0f},
        {"the player's side unknown", "Profile::team", 77.0f},
        {"the player's side elsewhere", "Profile::team", 0.0f},
        {"no such player group", "Profile::worldCup::grupy::grupaGracza", 9.0f},
        {"no current match", "Profile::meczID", 6.0f},
        {"an unknown phase", "Profile::worldCup::faza", 3.0f},
    };
    for (const Case& c : cases) {
        auto f = loadRCMFile(folder() + "profile.dat");
        if (std::string(c.key) == "Profile::team" && c.value == 0.0f) {
            // A side that exists but plays in another group.
            const int group = profile->worldCup->getProfileGroupI();
            // The group after the player's own, wrapping round after 8, so the chosen side exists
            // but belongs to another group.
            const GrupaRef other = profile->worldCup->grupa[static_cast<size_t>((group + 1) % 8)];
            f->setFloat(c.key, static_cast<float>(other->team[0]->id));
        } else {
            f->setFloat(c.key, c.value);
        }
        ASSERT_EQ(f->save(folder() + "profile.dat"), 0);
        testing::internal::CaptureStdout();
        ProfileRef back = loadProfile(*profile);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(back) << c.what;
        EXPECT_FALSE(back->worldCup) << c.what;
        EXPECT_FALSE(back->questLevel) << c.what;
        EXPECT_FALSE(back->team) << c.what;
        EXPECT_EQ(back->name, "Bob") << c.what;
        EXPECT_EQ(back->CUndo, 3) << c.what;
        EXPECT_EQ(back->lekcjeTutoriala.size(), 2u) << c.what;
        ScratchFolder::read(folder() + "profile.dat");
        // Writes the good text back, so each case starts from the undamaged save.
        ASSERT_EQ(platform::writeFileAtomic(folder() + "profile.dat", good).ok, true);
    }
}

// Out-of-range values read back as 0, unknown card ids give no wild cards and no sequence card,
// and a tip count of 1e9 still lets the profile load.
TEST_F(ProfileFileTest, HostileValuesAreKeptInBounds) {
    ASSERT_TRUE(profile->save());
    auto f = loadRCMFile(folder() + "profile.dat");
    f->setFloat("Profile::shuffle", -5.0f);
    f->setFloat("Profile::levelID", -2.0f);
    f->setFloat("Profile::punktyMeczu", -100.0f);
    f->setFloat("Profile::sequenceCard", 987654.0f);
    f->setFloat("Profile::wildCards::i", 2.0f);
    f->setFloat("Profile::wildCards::c1::id", 987654.0f);
    f->setFloat("Profile::wildCards::c2::id", 987655.0f);
    f->setFloat("Profile::tutorial::i", 1e9f);
    ASSERT_EQ(f->save(folder() + "profile.dat"), 0);
    testing::internal::CaptureStdout();
    ProfileRef back = loadProfile(*profile);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CReshuffle, 0);
    EXPECT_EQ(back->levelId, 0);
    EXPECT_EQ(back->punktyMeczu, 0);
    EXPECT_TRUE(back->specCards.empty());
    EXPECT_FALSE(mainGame->sequenceCard);
}

TEST_F(ProfileFileTest, ALayoutThatCannotBeWrittenKeepsTheOldProfileFile) {
    ASSERT_TRUE(profile->save());
    const std::string before = profileText();
    std::filesystem::remove(folder() + "questlevel.lvl");
    // A folder where the layout file belongs makes writing the layout fail. The profile file must
    // then keep its old text, without the new undo count of 9.
    std::filesystem::create_directory(folder() + "questlevel.lvl");  // a folder in the way
    profile->CUndo = 9;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(profile->save());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(profileText(), before);
}

TEST_F(ProfileFileTest, AFailedSaveIsToldOnceInPlainWordsUntilASaveWorksAgain) {
    // Drains notices left by earlier tests, so the first one read belongs to this test.
    while (!takePlayerNotice().empty()) {
    }
    const std::string layout = folder() + "questlevel.lvl";
    auto blockTheLayout = [&](bool blocked) {
        std::filesystem::remove_all(layout);
        if (blocked) std::filesystem::create_directory(layout);
    };
    ASSERT_TRUE(profile->save());
    testing::internal::CaptureStderr();
    blockTheLayout(true);
    // The first failed save gives one notice, on a single line, that names the cause in plain
    // words.
    EXPECT_FALSE(profile->save());
    const std::string told = takePlayerNotice();
    EXPECT_EQ(told.find('\n'), std::string::npos) << "the pop-up shows no line breaks";
    EXPECT_NE(told.find("cannot be saved"), std::string::npos) << told;
    EXPECT_NE(told.find("something else stands where the save file belongs"), std::string::npos) << told;
    EXPECT_FALSE(profile->save());
    // A second failure in a row gives no new notice; after a successful save the next failure
    // gives the same notice again.
    EXPECT_EQ(takePlayerNotice(), "") << "told again while still failing";
    blockTheLayout(false);
    EXPECT_TRUE(profile->save());
    blockTheLayout(true);
    EXPECT_FALSE(profile->save());
    EXPECT_EQ(takePlayerNotice(), told);
    const std::string log = testing::internal::GetCapturedStderr();
    // The notice stays plain, but the error log names the full path that could not be written.
    EXPECT_NE(log.find(layout), std::string::npos) << log;
}

TEST_F(ProfileFileTest, AGameFileDamagedKeepsTheSavedTournamentUntouched) {
    ASSERT_TRUE(profile->save());
    const std::string before = profileText();
    const std::string layout = ScratchFolder::read(folder() + "questlevel.lvl");
    // Cutting the team list short makes the load put the profile on hold, naming teams.dat,
    // instead of treating the save as damaged.
    teamsList.resize(10);  // the team list of the game read damaged
    testing::internal::CaptureStdout();
    ProfileRef back = loadProfile(*profile);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back);
    EXPECT_NE(back->onHold.find("teams.dat"), std::string::npos) << back->onHold;
    EXPECT_EQ(back->canResumeQuest(), 0);
    profileManager->profile = back;
    EXPECT_TRUE(back->save());
    // A profile on hold writes back exactly what was saved, so the tournament and layout survive
    // until the team list reads correctly again.
    EXPECT_EQ(profileText(), before);
    EXPECT_EQ(ScratchFolder::read(folder() + "questlevel.lvl"), layout);
    EXPECT_FALSE(std::filesystem::exists(folder() + "profile.dat.damaged-1"));
}

TEST_F(ProfileFileTest, ALostLayoutFileResumesTheTournamentAtItsCurrentLayout) {
    ASSERT_TRUE(profile->save());
    // The layout file is gone but the profile still says there is one.
    std::filesystem::remove(folder() + "questlevel.lvl");
    testing::internal::CaptureStdout();
    ProfileRef back = loadProfile(*profile);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back && back->worldCup);
    EXPECT_FALSE(back->questLevel);
    EXPECT_EQ(back->canResumeQuest(), 1);
    profileManager->profile = back;
    // Restarting builds a new layout for the same match and level.
    back->QUEST_RestartLevel();
    ASSERT_TRUE(back->questLevel);
    EXPECT_EQ(back->meczID, 1);
    EXPECT_EQ(back->levelId, 1);
}

TEST_F(ProfileFileTest, DamagedSaveFilesAreSetAsideAndThePlayerIsTold) {
    ASSERT_TRUE(profile->save());
    const std::string good = profileText();
    const std::string goodLayout = ScratchFolder::read(folder() + "questlevel.lvl");
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        bool tournamentKept;
    };
    // A bad profile file loses the tournament; a bad layout file keeps it, and the tournament can
    // still be resumed with a newly dealt layout.
    const std::vector<Case> cases = {
        {"empty profile", "profile.dat", "", false},
        {"NUL-filled profile", "profile.dat", std::string(good.size(), '\0'), false},
        {"profile cut short", "profile.dat", good.substr(0, good.size() / 3), false},
        {"garbage layout", "questlevel.lvl", "\x01\x02 not a layout", true},
        {"empty layout", "questlevel.lvl", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh folder holding both good files, then overwrites the one
        // under test.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        std::ofstream(folder() + "profile.dat", std::ios::binary) << good;
        std::ofstream(folder() + "questlevel.lvl", std::ios::binary) << goodLayout;
        std::ofstream(folder() + c.file, std::ios::binary | std::ios::trunc) << c.bytes;
        while (!takePlayerNotice().empty()) {
        }
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ProfileRef back = loadProfile(*profile);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name, "Bob");
        EXPECT_EQ(static_cast<bool>(back->worldCup), c.tournamentKept);
        EXPECT_FALSE(back->questLevel);
        // The damaged file is kept under ".damaged-1" with exactly the bytes it had.
        EXPECT_EQ(ScratchFolder::read(folder() + c.file + ".damaged-1"), c.bytes);
        EXPECT_NE(takePlayerNotice().find("damaged save"), std::string::npos);
        // A kept tournament goes on at its layout, dealt anew.
        EXPECT_EQ(back->canResumeQuest(), c.tournamentKept ? 1 : 0);
    }
}

TEST_F(ProfileFileTest, ANewTournamentKeepsTheTeamListWholeAndTheWildCards) {
    auto card = std::make_shared<TCard>();
    profile->specCards.push_back(card);
    const TeamRef before = profile->team;
    profile->QUEST_startNew();
    EXPECT_EQ(profile->levelId, 0);
    EXPECT_EQ(profile->meczID, 1);
    // A new tournament sets the four counters so they add up to 4, resets the level to 0 and the
    // match to 1, and empties the tip list.
    EXPECT_EQ(profile->CReshuffle + profile->CRestore + profile->CUndo + profile->CRetry, 4);
    EXPECT_EQ(profile->specCards.size(), 1u);
    EXPECT_TRUE(profile->lekcjeTutoriala.empty());
    ASSERT_TRUE(profile->team);
    EXPECT_EQ(profile->team->id, before->id);
    // The profile's team is the list's own entry, not a copy, and the list still holds only one
    // team with that id.
    EXPECT_EQ(profile->team, findTeamById(before->id));  // the list's own entry
    int withId = 0;
    for (const TeamRef& t : teamsList) withId += t->id == before->id ? 1 : 0;
    EXPECT_EQ(withId, 1);
}

}  // namespace

namespace {

TEST_F(ProfileFileTest, TheTipsSwitchIsKeptAndAFileWithoutItHasTheTipsOn) {
    profile->tutorialOn = 0;
    ASSERT_TRUE(profile->save());
    ProfileRef back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tutorialOn, 0);

    // A file from before the switch: no value under the key.
    std::string text = ScratchFolder::read(folder() + "profile.dat");
    // The text from "tips = " to the end of its line is erased, so the file holds no tips value
    // and the setting reads as on.
    const size_t at = text.find("tips = ");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) - at);
    std::ofstream(folder() + "profile.dat", std::ios::binary) << text;
    back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tutorialOn, 1);
}

TEST_F(ProfileFileTest, TheCupsWonAreKeptAndAFileFromBeforeTheRecordReadsAsNone) {
    profile->cupsWon = 2;
    ASSERT_TRUE(profile->save());
    ProfileRef back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cupsWon, 2);
    EXPECT_EQ(savedCupsWon(profile->url), 2);  // what the profile dialog reads

    std::string text = profileText();
    // The same erasure for the cups count; a file without it, or no file at all, reads as 0
    // without being set aside as damaged.
    const size_t at = text.find("cupsWon = ");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) - at);
    std::ofstream(folder() + "profile.dat", std::ios::binary | std::ios::trunc) << text;
    back = loadProfile(*profile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cupsWon, 0);
    EXPECT_EQ(savedCupsWon(profile->url), 0);
    EXPECT_EQ(savedCupsWon(folder() + "no-such-profile.dat"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder() + "profile.dat.damaged-1"));
}

TEST_F(ProfileFileTest, ATournamentThatHasEndedIsNotWrittenAndReadsBackAsNone) {
    while (!takePlayerNotice().empty()) {
    }
    ASSERT_TRUE(profile->save());
    // Out in the groups: the knock-out phase begun without a stage, the last
    // layout gone, the match over. Kept as it is, it would read back as a
    // damaged tournament.
    profile->worldCup->faza = 1;
    profile->worldCup->poziom = 0;
    profile->questLevel = nullptr;
    profile->levelId = static_cast<int>(profile->mecz->levels.size()) + 1;
    profile->cupsWon = 1;
    ASSERT_TRUE(profile->save());
    EXPECT_FALSE(std::filesystem::exists(folder() + "questlevel.lvl"));
    testing::internal::CaptureStdout();
    ProfileRef back = loadProfile(*profile);
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->worldCup);
    EXPECT_EQ(back->canResumeQuest(), 0);
    EXPECT_EQ(back->cupsWon, 1);
    // No "damaged" message, no notice and no set-aside file, while the cups count is still kept.
    EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
    EXPECT_EQ(takePlayerNotice(), "");
    EXPECT_FALSE(std::filesystem::exists(folder() + "profile.dat.damaged-1"));
}

}  // namespace
