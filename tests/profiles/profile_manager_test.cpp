/*
 * Tests the profile manager: the first profile on a first start, reading a profiles list that may
 * be hostile, damaged or missing, and the profile dialog, whose NEW, RENAME and DELETE change only
 * a working list until OK writes them to disk and CANCEL drops them. SetUp swaps the global name
 * entry, pop-up and manager pointers for scripted ones, and TearDown puts them back. Every typed
 * name comes from a queue and every confirmation is answered yes. threeProfiles builds the shared
 * start of three profiles with Bob current.
 */
#include "profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "app/paths.h"
#include "app/player_notices.h"
#include "app/singletons.h"
#include "app/test_home.h"
#include "datafile/rcm_file.h"
#include "menus/pop_up.h"
#include "profiles/enter_text.h"
#include "support/scratch_folder.h"

namespace {

// The name entry answering from a list instead of the keyboard.
class ScriptedEntry : public TEnterText {
public:
    // Names handed out front first; once the queue is empty "//" is returned, which the manager
    // treats as Escape.
    std::deque<std::string> answers;
    // Start text of the latest prompt, so a test can check that RENAME offers the old name.
    std::string lastStart;
    std::string mainloop(TEkran*, const std::string&, const std::string& start, int) override {
        lastStart = start;
        std::string a = answers.empty() ? "//" : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
};

class YesPopUp : public TPopUp {
public:
    // Answers 1 to every pop-up, so any confirmation the manager asks for is accepted without
    // input.
    int mainLoop(const std::string&, TEkran*, int) override { return 1; }
};

class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        constructSingletons();
        ASSERT_TRUE(setupUserFolders());
        Paths::getPaths();
        // The real globals are saved before being replaced so TearDown can restore them.
        savedEntry = enterText;
        savedPopUp = popUp;
        enterText = &entry;
        popUp = &yes;
        // Each test starts with no current profile.
        manager.profile = nullptr;
        savedManager = profileManager;
        profileManager = &manager;
    }
    // Runs even after a failed test, so later tests never reach pointers into this destroyed
    // fixture.
    void TearDown() override {
        enterText = savedEntry;
        popUp = savedPopUp;
        profileManager = savedManager;
    }
    // The manager with Bob, Ann and Cy listed and Bob current, as after a
    // restart.
    void threeProfiles() {
        // Each createNewProfile takes one queued name and makes it current, so Cy is current after
        // the loop.
        for (const char* name : {"Bob", "Ann", "Cy"}) {
            entry.answers = {name};
            manager.createNewProfile();
        }
        entry.answers.clear();
        // ActProfile is rewritten to Bob's folder id, so the reload picks Bob as on a restart
        // rather than Cy, the last one created.
        manager.profile = nullptr;
        TRCMFile list;
        list.Load(profilesListFile);
        list.setString("Profiles::ActProfile", "66-79-66-");
        ASSERT_EQ(list.save(profilesListFile), 0);
        manager.loadProfiles();
        ASSERT_TRUE(manager.profile);
        manager.profile->CUndo = 7;  // progress of Bob's own
        ASSERT_TRUE(manager.save());
        // Fills the dialog's working list that working() searches.
        manager.prepare();
    }
    std::string listText() const { return ScratchFolder::read(profilesListFile); }
    // Exact-name lookup in the dialog's working list; null when no entry matches, which tests use
    // to check deletions.
    ProfileDataRef working(const std::string& name) {
        for (const ProfileDataRef& e : manager._profilesList)
            if (e->name == name) return e;
        return nullptr;
    }

    // Members are built in declaration order and destroyed in reverse, so the temporary home
    // outlives the manager using it.
    TempHome home;
    ScriptedEntry entry;
    YesPopUp yes;
    TProfileManager manager;
    TEnterText* savedEntry = nullptr;
    TPopUp* savedPopUp = nullptr;
    TProfileManager* savedManager = nullptr;
};

TEST_F(ProfileManagerTest, FirstStartCreatesTheListAndANamedProfileFolder) {
    manager.loadProfiles();
    EXPECT_FALSE(manager.profile);
    auto list = loadRCMFile(profilesListFile);
    // With no list on disk, loadProfiles writes one naming no current profile.
    EXPECT_EQ(list->getString("Profiles::ActProfile"), "NULL");

    entry.answers = {"Bob"};
    manager.createNewProfile();
    ASSERT_TRUE(manager.profile);
    EXPECT_TRUE(std::filesystem::exists(profilesFolder + "66-79-66-/profile.dat"));
    list = loadRCMFile(profilesListFile);
    EXPECT_EQ(list->getString("Profiles::ActProfile"), "66-79-66-");
    // Each list entry holds the name at index 0 and the folder id at index 1.
    EXPECT_EQ(list->getString("Profiles::Profile1", 0), "Bob");
    EXPECT_EQ(list->getString("Profiles::Profile1", 1), "66-79-66-");

    entry.answers = {"//"};  // Escape: nothing changes, the menu asks again
    manager.profile = nullptr;
    manager.createNewProfile();
    EXPECT_FALSE(manager.profile);
}

TEST_F(ProfileManagerTest, AHostileListKeepsOnlyEntriesThatNameAFolderOfTheirOwn) {
    ScratchFolder::read(profilesListFile);
    {
        TRCMFile list;
        // The count of 4 makes the loader read all four entries, including the ones it must
        // reject.
        list.setFloat("Profiles::i", 4.0f);
        // A current-profile id leading outside the profiles folder; the test expects no current
        // profile.
        list.setString("Profiles::ActProfile", "../../x");
        list.setString("Profiles::Profile1", "Bob", 0);
        list.setString("Profiles::Profile1", "../../etc", 1);  // recomputed from the name
        list.setString("Profiles::Profile2", "", 0);           // no name: skipped
        list.setString("Profiles::Profile2", "65-", 1);
        list.setString("Profiles::Profile3", std::string(300, 'A'), 0);  // id far too long: skipped
        list.setString("Profiles::Profile4", "Ann", 0);
        list.setString("Profiles::Profile4", "65-78-78-", 1);
        ASSERT_EQ(list.save(profilesListFile), 0);
    }
    // Captured only to keep the loader's warnings out of the test log; the text is not checked.
    testing::internal::CaptureStdout();
    manager.loadProfiles();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(manager.profiles.size(), 2u);
    // Bob's folder comes from his name, not the stored traversal id, so it stays inside the
    // profiles folder.
    EXPECT_EQ(manager.profiles[0]->url, profilesFolder + "66-79-66-/profile.dat");
    EXPECT_EQ(manager.profiles[1]->name, "Ann");
    EXPECT_FALSE(manager.profile);
    EXPECT_FALSE(std::filesystem::exists(profilesFolder + "../../etc"));
}

// Bob's progress as saved: what no dialog action may lose.
int savedUndoOf(const std::string& folder) {
    // Reads the file on disk, not memory, so it shows what a restart would find.
    return static_cast<int>(loadRCMFile(profilesFolder + folder + "/profile.dat")->getFloat("Profile::undo"));
}

TEST_F(ProfileManagerTest, NothingChangesOnDiskUntilOkAndCancelLeavesEverythingAsItWas) {
    threeProfiles();
    const std::string list = listText();
    // Every action of the dialog, then CANCEL.
    entry.answers = {"Dee"};
    manager.goNEW();
    manager.clicked = working("Bob");
    entry.answers = {"Bea"};
    manager.goRENAME();  // the current profile
    manager.clicked = working("Ann");
    manager.goDELETE();
    manager.goCANCEL();
    // The list file must be byte for byte what it was before the dialog.
    EXPECT_EQ(listText(), list);
    EXPECT_EQ(manager.profile->name, "Bob");
    EXPECT_EQ(savedUndoOf("66-79-66-"), 7);
    // The folders OK gives Dee and Bea in the next test must not exist after CANCEL.
    for (const char* id : {"68-69-69-", "66-69-65-"}) EXPECT_FALSE(std::filesystem::exists(profilesFolder + id)) << id;
    // The next start finds Bob current with his progress.
    manager.save();
    manager.loadProfiles();
    ASSERT_TRUE(manager.profile);
    EXPECT_EQ(manager.profile->name, "Bob");
    EXPECT_EQ(manager.profile->CUndo, 7);
    EXPECT_EQ(manager.profiles.size(), 3u);
}

TEST_F(ProfileManagerTest, OkCarriesOutNewRenameAndDelete) {
    threeProfiles();
    entry.answers = {"Dee"};
    manager.goNEW();
    manager.clicked = working("Bob");
    entry.answers = {"Bea"};
    manager.goRENAME();
    // RENAME prompts with the clicked entry's current name.
    EXPECT_EQ(entry.lastStart, "Bob");
    manager.clicked = working("Cy");
    manager.goDELETE();
    manager.clicked = working("Bea");
    testing::internal::CaptureStdout();
    manager.goOK();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(manager.profile);
    EXPECT_EQ(manager.profile->name, "Bea");
    EXPECT_EQ(savedUndoOf("66-69-65-"), 7);  // the renamed profile keeps its progress
    EXPECT_EQ(loadRCMFile(profilesFolder + "66-69-65-/profile.dat")->getString("profile::name"), "Bea");
    EXPECT_TRUE(std::filesystem::exists(profilesFolder + "68-69-69-/profile.dat"));
    // Old and deleted folders are set aside, never removed.
    EXPECT_FALSE(std::filesystem::exists(profilesFolder + "66-79-66-"));
    // Bob's old folder is kept under a .renamed-1 suffix with his progress.
    EXPECT_EQ(savedUndoOf("66-79-66-.renamed-1"), 7);
    // Cy's folder is kept under a .deleted-1 suffix rather than removed.
    EXPECT_TRUE(std::filesystem::exists(profilesFolder + "67-89-.deleted-1/profile.dat"));
    manager.loadProfiles();
    std::vector<std::string> names;
    for (const ProfileDataRef& e : manager.profiles) names.push_back(e->name);
    // Bea keeps Bob's place, Cy drops out and the new Dee is appended.
    EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Ann", "Dee"}));
    EXPECT_EQ(manager.profile->name, "Bea");
    EXPECT_EQ(manager.profile->CUndo, 7);
}

TEST_F(ProfileManagerTest, ANameFreedByDeleteNeverOverwritesTheDeletedProfile) {
    threeProfiles();
    manager.clicked = working("Bob");
    manager.goDELETE();
    // The new name differs from Bob only in letter case.
    entry.answers = {"bob"};  // the freed name, in other letter case
    manager.goNEW();
    manager.goCANCEL();
    // After CANCEL neither the deletion nor the new profile touched Bob's file.
    EXPECT_EQ(savedUndoOf("66-79-66-"), 7);

    // Rebuilds the working list, since CANCEL threw the last one away.
    manager.prepare();
    manager.clicked = working("Bob");
    manager.goDELETE();
    entry.answers = {"bob"};
    manager.goNEW();
    testing::internal::CaptureStdout();
    manager.goOK();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(manager.profile->name, "bob");
    // The new bob starts at 1 while Bob's 7 survives under .deleted-1, so nothing was overwritten.
    EXPECT_EQ(manager.profile->CUndo, 1);  // a new profile
    EXPECT_EQ(savedUndoOf("66-79-66-.deleted-1"), 7);
}

TEST_F(ProfileManagerTest, DeletingThePickedProfilePicksTheFirstAndOkMakesItCurrent) {
    threeProfiles();
    manager.clicked = working("Bob");
    manager.goDELETE();
    // _profile is the dialog's pick, distinct from profile, the current one; deleting the picked
    // Bob moves the pick to the first remaining entry and clicked follows it.
    EXPECT_EQ(manager._profile, working("Ann"));
    EXPECT_EQ(manager.clicked, manager._profile);
    EXPECT_EQ(manager.profile->name, "Bob");  // not before OK
    manager.clicked = working("Cy");  // not the picked one: only the list changes
    manager.goDELETE();
    // Deleting an entry that is not picked clears clicked and leaves the pick alone.
    EXPECT_FALSE(manager.clicked);
    EXPECT_EQ(manager._profilesList.size(), 1u);
    testing::internal::CaptureStdout();
    manager.goOK();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(manager.profile->name, "Ann");
    EXPECT_EQ(manager.profiles.size(), 1u);
}

TEST_F(ProfileManagerTest, ALostOrDamagedListIsRebuiltFromTheProfileFolders) {
    // Four kinds of damage: an empty file, zero bytes, an unclosed block and stray bytes; a fifth
    // pass removes the file entirely.
    const std::vector<std::string> damage = {"", std::string(64, '\0'), "Profiles {\n i = 3\n", "garbage \xFF\xFE"};
    for (size_t n = 0; n <= damage.size(); ++n) {
        SCOPED_TRACE(n);
        std::filesystem::remove_all(profilesFolder);
        std::filesystem::create_directories(profilesFolder);
        // Drops the previous pass's entries so threeProfiles does not add to them.
        manager.profiles.clear();
        threeProfiles();  // Bob current, saved last
        if (n == damage.size()) std::filesystem::remove(profilesListFile);
        else std::ofstream(profilesListFile, std::ios::binary) << damage[n];
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        manager.loadProfiles();
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        // The rebuild finds all three folders and restores Bob with his progress.
        ASSERT_EQ(manager.profiles.size(), 3u);
        ASSERT_TRUE(manager.profile);
        EXPECT_EQ(manager.profile->name, "Bob");
        EXPECT_EQ(manager.profile->CUndo, 7);
        // The damaged list is kept aside; the new one names all three.
        if (n < damage.size()) {
            // The damaged content is kept byte for byte under .damaged-1.
            EXPECT_EQ(ScratchFolder::read(profilesListFile + ".damaged-1"), damage[n]);
        }
        EXPECT_EQ(loadRCMFile(profilesListFile)->getFloat("Profiles::i"), 3.0f);
        // Drains the notices the rebuild posted, so each pass starts with none queued.
        while (!takePlayerNotice().empty()) {
        }
    }
}

TEST_F(ProfileManagerTest, TheNameCheckUsesTheWorkingListWithoutTheEntryRenamed) {
    threeProfiles();
    manager.inDialog = true;
    manager.clicked = working("Cy");
    manager.goDELETE();  // gone from the working list only
    manager.renaming = working("Ann");
    // Cy is gone from the working list and Ann is being renamed, so only Bob counts as taken.
    EXPECT_EQ(manager.takenNames(), std::vector<std::string>{"Bob"});

    TEnterText check;
    // Prepared with start "Ann", the entry being renamed.
    check.prepare(nullptr, "", "Ann", 1);
    struct Case {
        const char* typed;
        int taken;
    } cases[] = {{"aNN", 0}, {"BOB", 1}, {"bob", 1}, {"Cy", 0}, {"Zed", 0}};
    for (const Case& c : cases) {
        check.entry = c.typed;
        EXPECT_EQ(check.checkEntry(), c.taken) << c.typed;
    }
    manager.inDialog = false;
}

TEST_F(ProfileManagerTest, EveryRowShowsTheCupsItsProfileHasWon) {
    threeProfiles();
    // Ann's saved file counts three cups; Bob, current, has just won his
    // second (not saved yet); Cy has none.
    auto ann = loadRCMFile(profilesFolder + "65-78-78-/profile.dat");
    ann->setFloat("Profile::cupsWon", 3.0f);
    ASSERT_EQ(ann->save(profilesFolder + "65-78-78-/profile.dat"), 0);
    // The current profile's in-memory count is shown even though it is not yet saved.
    manager.profile->cupsWon = 2;
    manager.prepare();
    const std::pair<const char*, const char*> rows[] = {{"Bob", "2 cups"}, {"Ann", "3 cups"}, {"Cy", ""}};
    for (const auto& [name, shown] : rows) {
        const ProfileDataRef e = working(name);
        ASSERT_TRUE(e) << name;
        // _cupsWon maps each working-list entry to its count.
        EXPECT_EQ(cupsWonText(manager._cupsWon[e], "1 cup", " cups"), shown) << name;
    }
    // A profile renamed in the dialog keeps its record.
    manager.clicked = working("Ann");
    entry.answers = {"Ada"};
    manager.goRENAME();
    // The count moves with the entry when it is renamed.
    EXPECT_EQ(manager._cupsWon[working("Ada")], 3);
}

TEST(CupsWonTextTest, NoneOneOrTheNumber) {
    // Zero or less gives empty text, 1 the singular text, anything else the number followed by the
    // suffix, so 12 gives "12 cups".
    const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {1, "1 cup"}, {2, "2 cups"}, {12, "12 cups"}};
    for (const auto& [cups, text] : cases) EXPECT_EQ(cupsWonText(cups, "1 cup", " cups"), text) << cups;
}

TEST(ProfileRowColourTest, PickedBeatsOverBeatsClicked) {
    struct Case {
        bool picked, over, clicked;
        int r, g, b;
    } cases[] = {
        {true, true, true, 200, 200, 0},  {true, false, false, 255, 255, 0}, {false, true, true, 255, 0, 0},
        {false, true, false, 200, 200, 200}, {false, false, true, 0, 255, 0}, {false, false, false, 255, 255, 255},
    };
    for (const Case& c : cases) {
        const RowColour got = profileRowColour(c.picked, c.over, c.clicked);
        EXPECT_EQ(got.r, c.r);
        EXPECT_EQ(got.g, c.g);
        EXPECT_EQ(got.b, c.b);
    }
}

}  // namespace
