// The level file chooser: what a folder lists and in what order, going down
// and up folders, the names a level may be saved under and what saving under
// them comes to, the player's own Levels folder when the game's cannot be
// written, and the dialog itself under a player's clicks, wheel and keys.
#include "editor/file_chooser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/singletons.h"
#include "menus/pop_up.h"
#include "platform/files.h"
#include "support/scratch_folder.h"
#include "support/screen_loop.h"

namespace {

namespace fs = std::filesystem;
using Kind = TChooserEntry::Kind;

// Creates the named folder under the scratch folder, along with any missing folders above it.
void makeFolder(const ScratchFolder& s, const std::string& name) { fs::create_directories(s.file(name)); }

// The scratch folder's path with a trailing slash, which is the form folder() reports for an
// opened folder.
std::string root(const ScratchFolder& s) { return s.path() + "/"; }

// A folder no process may write, root included: its path runs through a file.
std::string unwritableFolder(const ScratchFolder& s) {
    // A regular file named "installed" means nothing beneath "installed/" can ever be created.
    // Calling this again rewrites the same file and returns the same path, so several cases can
    // each call it.
    s.write("installed", "a file where the game's folder would be");
    return s.file("installed/data/levels/");
}

// Names starting with a dot are left out, as are names without the level suffix ("notes.txt",
// "lvl", "level.lvl.tmp-12"). The suffix matches in any case ("b.LVL"). A folder named "odd.lvl"
// is still listed as a folder. Natural order puts "9" before "10", "g2" before "g10" and "G1"
// before "g2", and it ignores case for "Zeta".
TEST(LevelFolderList, TheParentComesFirstThenFoldersThenLevelFilesEachInNaturalOrder) {
    ScratchFolder s;
    for (const char* f :
         {"g10.lvl", "g2.lvl", "G1.lvl", "b.LVL", "a.lvl", "notes.txt", "level.lvl.tmp-12", ".hidden.lvl", "lvl"})
        s.write(f, "x");
    for (const char* d : {"Zeta", "alpha", "10", "9", ".git", "odd.lvl"}) makeFolder(s, d);
    // "linked" points at a real folder and lists as a folder; "gone.lvl" points at "nothing",
    // which is never made, so that link dangles and is not listed.
    ASSERT_EQ(::symlink(s.file("alpha").c_str(), s.file("linked").c_str()), 0);
    ASSERT_EQ(::symlink(s.file("nothing").c_str(), s.file("gone.lvl").c_str()), 0);

    std::vector<std::pair<Kind, std::string>> listed;
    // Only each entry's kind and name are compared.
    for (const TChooserEntry& e : listLevelFolder(root(s))) listed.emplace_back(e.kind, e.name);
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::PARENT, ".."},     {Kind::FOLDER, "9"},       {Kind::FOLDER, "10"},    {Kind::FOLDER, "alpha"},
        {Kind::FOLDER, "linked"}, {Kind::FOLDER, "odd.lvl"}, {Kind::FOLDER, "Zeta"},  {Kind::LEVEL, "a.lvl"},
        {Kind::LEVEL, "b.LVL"},   {Kind::LEVEL, "G1.lvl"},   {Kind::LEVEL, "g2.lvl"}, {Kind::LEVEL, "g10.lvl"},
    };
    EXPECT_EQ(listed, expected);

    // The top of the file system has no way up; a folder that cannot be read
    // lists only the way up.
    const std::vector<TChooserEntry> top = listLevelFolder("/");
    // Reading "/" may fail and give nothing, so an empty list also passes.
    EXPECT_TRUE(top.empty() || top.front().kind != Kind::PARENT);
    // "no-such" is never created.
    const std::vector<TChooserEntry> missing = listLevelFolder(s.file("no-such/"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].kind, Kind::PARENT);
}

TEST(LevelFolderList, GoesDownIntoFoldersAndBackUpAndCopesWithAFolderGoneSinceItWasListed) {
    ScratchFolder s;
    s.write("cup/final/f.lvl", "x");
    s.write("cup/semi.lvl", "x");
    TLevelFolder f;
    // A folder that is not there opens the nearest one above it.
    f.open(s.file("cup/not/there/"));
    EXPECT_EQ(f.folder(), s.file("cup/"));
    // find gives the row index of the named entry of that kind, or -1 when no such row exists.
    const int final = f.find("final", Kind::FOLDER);
    const int semi = f.find("semi.lvl", Kind::LEVEL);
    ASSERT_GE(final, 0);
    ASSERT_GE(semi, 0);
    EXPECT_EQ(f.pathOf(semi), s.file("cup/semi.lvl"));
    EXPECT_FALSE(f.enter(semi));  // a level is no folder to go into
    // 99 is past the end of the list; the call is refused and the folder stays as it was.
    EXPECT_FALSE(f.enter(99));
    EXPECT_EQ(f.folder(), s.file("cup/"));

    EXPECT_TRUE(f.enter(final));
    EXPECT_EQ(f.folder(), s.file("cup/final/"));
    // Row 0 is the way up, so the folder's only level is row 1.
    EXPECT_EQ(f.find("f.lvl", Kind::LEVEL), 1);
    EXPECT_TRUE(f.enter(0));  // the parent's row
    EXPECT_EQ(f.folder(), s.file("cup/"));
    EXPECT_TRUE(f.up());
    EXPECT_EQ(f.folder(), root(s));

    // Opened without a trailing slash, yet folder() still reports it with one.
    f.open(s.file("cup"));
    // The folder is removed after the list was read, so its row is now stale.
    fs::remove_all(s.file("cup/final"));
    EXPECT_FALSE(f.enter(f.find("final", Kind::FOLDER)));
    EXPECT_EQ(f.folder(), s.file("cup/"));
    EXPECT_EQ(f.find("final", Kind::FOLDER), -1);  // the list was read again

    // "/" has no parent: up() refuses and the folder stays "/".
    f.open("/");
    EXPECT_FALSE(f.up());
    EXPECT_EQ(f.folder(), "/");
}

// Spaces around a name are trimmed. A suffix already present in any case is kept. Only a final
// ".lvl" counts as the suffix, so "final.lvl.bak" gains another one. Bytes above ASCII pass
// through unchanged. A name with both a leading dot and a slash ("../up") reports SEPARATOR.
TEST(LevelFileNames, BadNamesAreRefusedAndTheSuffixIsAddedWhenMissing) {
    struct Case {
        const char* typed;
        SaveFault fault;
        const char* file;  // the file's name when not refused
    };
    const Case cases[] = {
        {"ko1", SaveFault::NONE, "ko1.lvl"},
        {"ko1.lvl", SaveFault::NONE, "ko1.lvl"},
        {"Cup.LVL", SaveFault::NONE, "Cup.LVL"},
        {"  my level  ", SaveFault::NONE, "my level.lvl"},
        {"final.lvl.bak", SaveFault::NONE, "final.lvl.bak.lvl"},
        {"caf\xC3\xA9", SaveFault::NONE, "caf\xC3\xA9.lvl"},
        {"", SaveFault::EMPTY_NAME, nullptr},
        {"   ", SaveFault::EMPTY_NAME, nullptr},
        {".", SaveFault::DOT_FIRST, nullptr},
        {"..", SaveFault::DOT_FIRST, nullptr},
        {".lvl", SaveFault::DOT_FIRST, nullptr},
        {".hidden", SaveFault::DOT_FIRST, nullptr},
        {"a/b", SaveFault::SEPARATOR, nullptr},
        {"../up", SaveFault::SEPARATOR, nullptr},
        {"/etc/passwd", SaveFault::SEPARATOR, nullptr},
        {"a\\b", SaveFault::SEPARATOR, nullptr},
        {"tab\there", SaveFault::CONTROL, nullptr},
        {"line\n", SaveFault::CONTROL, nullptr},
        {"del\x7F", SaveFault::CONTROL, nullptr},
        {"c1\xC2\x85", SaveFault::CONTROL, nullptr},
    };
    for (const Case& c : cases) {
        // Tags any failure with the name that was typed.
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(levelNameFault(c.typed), c.fault);
        // file is null for refused names, so levelFileName is checked only for names that are
        // accepted.
        if (c.file) {
            EXPECT_EQ(levelFileName(c.typed), c.file);
        }
    }
}

// judgeSave resolves a typed name against the open folder into a fault, a full path, and whether
// an existing file would be overwritten. "old" and "old.lvl" both resolve to the existing file.
// "sub" becomes "sub.lvl", which is a folder, so it is refused. Every refused name leaves the path
// empty.
TEST(LevelFileNames, SavingOverAFileAsksFirstAndAFolderOfTheNameOrAReadOnlyFolderRefuses) {
    ScratchFolder s;
    s.write("old.lvl", "x");
    makeFolder(s, "sub.lvl");
    TLevelFolder f;
    f.open(s.path());
    struct Case {
        const char* typed;
        SaveFault fault;
        const char* file;
        bool replaces;
    };
    for (const Case& c :
         {Case{"new", SaveFault::NONE, "new.lvl", false}, Case{"old", SaveFault::NONE, "old.lvl", true},
          Case{"old.lvl", SaveFault::NONE, "old.lvl", true}, Case{"sub", SaveFault::FOLDER_NAMED, nullptr, false},
          Case{"x/y", SaveFault::SEPARATOR, nullptr, false}}) {
        SCOPED_TRACE(c.typed);
        const TLevelFolder::SaveJudgement j = f.judgeSave(c.typed);
        EXPECT_EQ(j.fault, c.fault);
        // Expected paths are built with s.file, which joins them under the scratch folder even
        // though the folder was opened without a trailing slash.
        EXPECT_EQ(j.path, c.file ? s.file(c.file) : "");
        EXPECT_EQ(j.replaces, c.replaces);
    }
    // Permissions bind everyone but the super-user.
    if (::geteuid() == 0) return;
    makeFolder(s, "locked");
    // 0555 lets the folder be read and entered, but not written.
    ASSERT_EQ(::chmod(s.file("locked").c_str(), 0555), 0);
    f.open(s.file("locked"));
    EXPECT_EQ(f.judgeSave("new").fault, SaveFault::NOT_WRITABLE);
}

// The cases run in order and share the disk. The first keeps the writable game folder and reports
// it with a slash. The second makes the player's Levels folder. The third finds that folder
// already there and gives the same answer. The fourth places the player's folder beneath the
// "installed" file, so it cannot be made, and the start falls back to the folder asked for, with
// moved false.
TEST(LevelFileNames, SavingStartsInThePlayersOwnLevelsFolderWhenTheGamesCannotBeWritten) {
    ScratchFolder s;
    makeFolder(s, "game/data/levels");
    makeFolder(s, "home");
    const std::string user = s.file("home/.Fieldstack");  // not made yet
    const std::string levels = user + "/Levels/";
    struct Case {
        const char* what;
        std::string wanted, userFolder;
        std::string folder;
        bool moved;
    };
    const Case cases[] = {
        {"the game's folder can be written", s.file("game/data/levels"), user, s.file("game/data/levels/"), false},
        {"it cannot: the player's Levels, made", unwritableFolder(s), user, levels, true},
        {"again, the Levels folder there", unwritableFolder(s), user, levels, true},
        {"neither can be: the folder asked for", unwritableFolder(s), s.file("installed/home"), unwritableFolder(s),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveStart start = saveStartFolder(c.wanted, c.userFolder);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.movedToUserFolder, c.moved);
    }
    // After the cases, the Levels folder exists on disk, so saveStartFolder itself created it.
    EXPECT_EQ(platform::pathKind(levels), platform::PathKind::FOLDER);
}

// --- The dialog -------------------------------------------------------------------------------

void inGameFolder(const std::function<void()>& fn) {
    // Setup runs with the game's folder as the working folder, and the previous one is restored
    // afterwards. If the change fails, the assertion returns before fn runs.
    const std::string previous = platform::currentFolder();
    ASSERT_TRUE(platform::changeFolder(FIELDSTACK_GAME_DIR)) << FIELDSTACK_GAME_DIR;
    fn();
    platform::changeFolder(previous);
}

void type(const std::string& text) {
    // Casting through unsigned char makes bytes above 127 arrive as positive codes rather than
    // negative char values.
    for (char c : text) platform::inputCharEvent(static_cast<unsigned char>(c));
}

using Chooser = screentest::Watched<TFileChooser>;
// What the player does at a frame of the dialog (its frames, counted on as a
// question is asked over it).
using Script = std::map<int, std::function<void(Chooser&)>>;

// k counts shown rows from the first one shown, not list rows. The click lands in the centre of
// that row's box, so with top at 6, clickRow(9) picks list row 15.
std::function<void(Chooser&)> clickRow(int k) {
    return [k](Chooser& c) {
        const TDim b = c.rowBox(k);
        screentest::click(b.x + b.w / 2.0f, b.y + b.h / 2.0f);
    };
}
std::function<void(Chooser&)> clickButton(const char* id) {
    // Clicks the widget with this id in the chooser's own GUI.
    return [id](Chooser& c) { screentest::clickWidget(*c.Gui, id); };
}
std::function<void(Chooser&)> key(int k) {
    return [k](Chooser&) { screentest::tap(k); };
}
std::function<void(Chooser&)> typed(const std::string& text) {
    return [text](Chooser&) { type(text); };
}

class FileChooserDialogTest : public screentest::ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        // Anything written to stderr during setup fails the test at the check below.
        testing::internal::CaptureStderr();
        inGameFolder([this] {
            popUp->setup();
            chooser.setup();
        });
        const std::string problems = testing::internal::GetCapturedStderr();
        ASSERT_EQ(problems, "") << "the chooser's content is not whole";
        // The folder: the way up, a folder "cup" with one level, then l01 .. l14.
        s.write("cup/final.lvl", "x");
        // With the way up at row 0 and "cup" at row 1, these make rows 2 to 15, sixteen rows in
        // all.
        for (int i = 1; i <= 14; ++i) s.write((i < 10 ? "l0" : "l") + std::to_string(i) + ".lvl", "x");
    }

    // Runs the dialog with the script; a dialog still open at frame 300
    // gets Escape, so a script that misses ends (and its test fails).
    std::string run(const std::string& start, bool saving, const Script& script) {
        // Resetting the count makes each run's script frame numbers start from the beginning.
        chooser.frames = 0;
        // The callback holds the script by reference. That reference stays valid because
        // chooser.run returns inside this call and the callback is cleared right after.
        chooser.onFrame = [&](int n) {
            auto it = script.find(n);
            if (it != script.end()) it->second(chooser);
            // If a run is forced to end this way, frames reaches 300 and the check below fails.
            if (n == 300) screentest::tap(platform::KEY_ESCAPE);
        };
        // Gives the chosen full path, or an empty string when the player chose nothing.
        const std::string path = chooser.run("Open level file", start, saving);
        chooser.onFrame = nullptr;
        EXPECT_LT(chooser.frames, 300);
        return path;
    }

    ScratchFolder s;
    Chooser chooser;
};

// With the dialog opened on "cup", typing backspace goes up to the scratch folder and picks "cup",
// the folder just left (row 1). Down then moves to l01 at row 2, and Enter opens it.
TEST_F(FileChooserDialogTest, ThePlayerOpensALevelWithTheMouseOrTheKeysOrGivesUp) {
    struct Case {
        const char* what;
        const char* start;
        Script script;
        const char* chosen;  // under the folder; null: nothing chosen
    };
    // Rows of the folder: 0 the way up, 1 cup, 2 l01, 3 l02 ...
    const Case cases[] = {
        {"a click into a folder, a click on its level, OK",
         "",
         {{3, clickRow(1)}, {6, clickRow(1)}, {9, clickButton("OK")}},
         "cup/final.lvl"},
        {"a second click on the picked level", "", {{3, clickRow(3)}, {6, clickRow(3)}}, "l02.lvl"},
        {"Backspace goes up, picking the folder left; Down, Enter",
         "cup",
         {{3, typed("\b")},
          {5, [](Chooser& c) { EXPECT_EQ(c.picked, 1); }},
          {6, key(platform::KEY_DOWN)},
          {8, key(platform::KEY_ENTER)}},
         "l01.lvl"},
        {"Enter with nothing picked only says so",
         "",
         {{3, key(platform::KEY_ENTER)},
          {5,
           [](Chooser& c) {
               // The note is marked as a fault and the dialog stays open; Escape then ends it with
               // nothing chosen.
               EXPECT_TRUE(c.noteIsFault);
               EXPECT_FALSE(c.answered);
           }},
          {6, key(platform::KEY_ESCAPE)}},
         nullptr},
        {"CANCEL", "", {{3, clickRow(3)}, {6, clickButton("CANCEL")}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty start opens the scratch folder itself; every case opens levels, not saving.
        const std::string chosen = run(s.file(c.start), false, c.script);
        // The expected result is the full path under the scratch folder, or an empty string when
        // nothing was chosen.
        EXPECT_EQ(chosen, c.chosen ? s.file(c.chosen) : "");
    }
}

// A negative wheel value scrolls down and a positive one scrolls up, three rows per notch. Ten
// notches down would reach row 30, but the top row is clamped to 6. Scrolling back up leaves the
// picked row at 15 (l14), which Enter then opens.
TEST_F(FileChooserDialogTest, TheWheelScrollsThreeRowsANotchWithinTheList) {
    // Sixteen rows, ten shown: the first row shown runs from 0 to 6.
    const Script script = {
        {3, [](Chooser&) { platform::inputWheel(-1); }},
        {5, [](Chooser& c) { EXPECT_EQ(c.top, 3); }},
        {6, [](Chooser&) { platform::inputWheel(-10); }},
        {8, [](Chooser& c) { EXPECT_EQ(c.top, 6); }},
        // The row under the pointer is the one a click picks.
        {9, clickRow(9)},
        {11, [](Chooser& c) { EXPECT_EQ(c.picked, 15); }},
        {12, [](Chooser&) { platform::inputWheel(1); }},
        {14, [](Chooser& c) { EXPECT_EQ(c.top, 3); }},
        {15, key(platform::KEY_ENTER)},
    };
    EXPECT_EQ(run(s.path(), false, script), s.file("l14.lvl"));
}

TEST_F(FileChooserDialogTest, SavingTakesATypedNameRefusesABadOneAndReplacesAFileOnlyWhenThePlayerSaysYes) {
    struct Case {
        const char* what;
        Script script;
        const char* chosen;
    };
    // Checks that the dialog has not yet given an answer.
    const auto stillOpen = [](Chooser& c) { EXPECT_FALSE(c.answered); };
    const Case cases[] = {
        {"a typed name and Enter", {{3, typed("New Cup")}, {5, key(platform::KEY_ENTER)}}, "New Cup.lvl"},
        {"a name with a slash is refused, then mended and OK",
         {{3, typed("a/b")},
          {5, key(platform::KEY_ENTER)},
          {7,
           [](Chooser& c) {
               EXPECT_TRUE(c.noteIsFault);
               // The exact wording of the note is part of the check.
               EXPECT_EQ(c.note, "A name cannot hold / or \\.");
               EXPECT_FALSE(c.answered);
           }},
          {8, typed("\b\b\bab")},
          {10, [](Chooser& c) { EXPECT_FALSE(c.noteIsFault); }},
          {11, clickButton("OK")}},
         "ab.lvl"},
        // The question over the dialog: Escape says no, Enter yes.
        {"a picked level's name: no, then yes",
         {{3, clickRow(2)},
          {5, [](Chooser& c) { EXPECT_EQ(c.typedName(), "l01"); }},
          {6, key(platform::KEY_ENTER)},
          {9, key(platform::KEY_ESCAPE)},
          {12, stillOpen},
          {13, key(platform::KEY_ENTER)},
          {16, key(platform::KEY_ENTER)}},
         "l01.lvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case opens the scratch folder in saving mode and expects a path.
        EXPECT_EQ(run(s.path(), true, c.script), s.file(c.chosen));
    }
    // The chooser writes nothing itself.
    EXPECT_EQ(platform::pathKind(s.file("New Cup.lvl")), platform::PathKind::NONE);
    EXPECT_EQ(ScratchFolder::read(s.file("l01.lvl")), "x");
}

TEST_F(FileChooserDialogTest, AnyInputAtAnyMomentLeavesItConsistent) {
    // Clicks anywhere on the dialog, the wheel, keys and typed characters
    // (separators, dots and control codes among them) at random, through the
    // fades and the question, with a folder taken away while it is listed.
    platform::seedRandom(11);
    // Dots, both slashes, a tab, a control byte and a space are among the characters typed.
    const std::string typing = "ab./\\\t\x01 l0";
    // Escape is left out, so a session ends only at frame 60.
    const int keys[] = {platform::KEY_UP,   platform::KEY_DOWN, platform::KEY_PAGEUP, platform::KEY_PAGEDOWN,
                        platform::KEY_HOME, platform::KEY_END,  platform::KEY_ENTER};
    int frames = 0;
    // Sessions alternate between opening and saving until 240 frames have been counted across all
    // of them.
    for (int session = 0; frames < 240; ++session) {
        const bool saving = session % 2 == 1;
        // "gone" is recreated for each session so it appears in the list, then it is removed at
        // frame 20 while it is still shown.
        s.write("gone/x.lvl", "x");
        chooser.frames = 0;
        chooser.onFrame = [&](int n) {
            ++frames;
            // The top row stays between 0 and the last top that still fills the view (0 when there
            // are fewer rows than shown). The picked row is -1 for none or a real row, and the row
            // under the pointer is below the row count.
            const int rows = static_cast<int>(chooser.list.entries().size());
            ASSERT_GE(chooser.top, 0);
            ASSERT_LE(chooser.top, std::max(0, rows - TFileChooser::kRowsShown));
            ASSERT_GE(chooser.picked, -1);
            ASSERT_LT(chooser.picked, rows);
            ASSERT_LT(chooser.over, rows);
            if (n == 20) fs::remove_all(s.file("gone"));
            // From frame 60 on, each frame sends Escape and no other input.
            if (n >= 60) {
                screentest::tap(platform::KEY_ESCAPE);  // the session ends
                return;
            }
            // The bounds are inclusive, since keys' seven entries are indexed by randomInt(0, 6).
            // A roll of 4 sends no input that frame.
            switch (platform::randomInt(0, 4)) {
                case 0: screentest::click(platform::randomFloat(222, 802), platform::randomFloat(84, 694)); break;
                case 1: platform::inputWheel(platform::randomInt(-3, 3)); break;
                case 2: screentest::tap(keys[platform::randomInt(0, 6)]); break;
                case 3:
                    platform::inputCharEvent(static_cast<unsigned char>(
                        typing[static_cast<size_t>(platform::randomInt(0, static_cast<int>(typing.size()) - 1))]));
                    break;
                default: break;
            }
        };
        const std::string chosen = chooser.run("Open level file", s.path(), saving);
        chooser.onFrame = nullptr;
        // An empty result means the session was left without a choice, so there is nothing more to
        // check.
        if (chosen.empty()) continue;
        // Any returned path carries the level suffix; when saving, the name after the last slash
        // must also pass the name checks.
        EXPECT_TRUE(hasLevelSuffix(chosen)) << chosen;
        if (saving) {
            EXPECT_EQ(levelNameFault(chosen.substr(chosen.rfind('/') + 1)), SaveFault::NONE) << chosen;
        }
    }
}

}  // namespace
