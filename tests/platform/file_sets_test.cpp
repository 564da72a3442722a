// Save sets: a list, a layout and a profile file take effect together or not
// at all, and a set cut short after its commit is finished at the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A process id that runs no process: a child that has already ended.
std::string endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::to_string(static_cast<long>(child));
}

// Every file below the folder, as paths relative to it.
std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string field(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

// A save of three files: the list, the layout and the profile.
struct SavedProfile {
    ScratchFolder dir;
    std::string list, layout, profile;
    SavedProfile() {
        list = dir.write("Profiles/profiles.dat", "list 1");
        layout = dir.write("Profiles/66-/questlevel.lvl", "layout 1");
        profile = dir.write("Profiles/66-/profile.dat", "profile 1");
    }
    std::vector<platform::FileJob> secondSave() const {
        return {{list, "list 2", false}, {layout, "layout 2", false}, {profile, "profile 2", false}};
    }
    void expectFiles(const std::string& l, const std::string& y, const std::string& p) const {
        EXPECT_EQ(ScratchFolder::read(list), l);
        EXPECT_EQ(ScratchFolder::read(layout), y);
        EXPECT_EQ(ScratchFolder::read(profile), p);
    }
};

TEST(SaveSets, AllFilesTakeEffectAndNothingIsLeftBeside) {
    SavedProfile s;
    platform::WriteResult r = platform::writeFiles(s.secondSave());
    ASSERT_TRUE(r.ok) << r.error;
    s.expectFiles("list 2", "layout 2", "profile 2");
    // A removal belongs to the set as well.
    r = platform::writeFiles({{s.list, "list 3", false}, {s.layout, "", true}, {s.profile, "profile 3", false}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(filesBelow(s.dir.path()), (std::vector<std::string>{"Profiles/66-/profile.dat", "Profiles/profiles.dat"}));
    EXPECT_EQ(ScratchFolder::read(s.profile), "profile 3");
}

TEST(SaveSets, AFailureHalfWayLeavesEveryOldFileInForce) {
    SavedProfile s;
    // The last file cannot be written (something sits where its new version
    // would go), after the first two were.
    const std::string blocked = s.profile + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
    fs::create_directory(blocked);
    const platform::WriteResult r = platform::writeFiles(s.secondSave());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(s.profile), std::string::npos) << r.error;
    s.expectFiles("list 1", "layout 1", "profile 1");
    EXPECT_EQ(filesBelow(s.dir.path()), (std::vector<std::string>{"Profiles/66-/profile.dat",
                                                                  "Profiles/66-/questlevel.lvl",
                                                                  "Profiles/profiles.dat"}));
}

TEST(SaveSets, ACommittedSetCutShortIsFinishedAtTheNextStart) {
    SavedProfile s;
    const std::string pid = endedProcess();
    const std::string tag = ".tmp-" + pid;
    // The process had written every new file and its record, renamed the
    // list, and was killed.
    s.dir.write("Profiles/profiles.dat", "list 2");
    s.dir.write("Profiles/66-/questlevel.lvl" + tag, "layout 2");
    s.dir.write("Profiles/66-/profile.dat" + tag, "profile 2");
    s.dir.write("Profiles/profiles.dat.commit-" + pid,
                "fieldstack save set\nW" + field(s.list + tag) + field(s.list) + "\nW" + field(s.layout + tag) +
                    field(s.layout) + "\nW" + field(s.profile + tag) + field(s.profile) + "\n");
    EXPECT_EQ(platform::finishInterruptedSaves(s.dir.path()), 1);
    s.expectFiles("list 2", "layout 2", "profile 2");
    EXPECT_EQ(filesBelow(s.dir.path()), (std::vector<std::string>{"Profiles/66-/profile.dat",
                                                                  "Profiles/66-/questlevel.lvl",
                                                                  "Profiles/profiles.dat"}));
}

TEST(SaveSets, RecordsThatAskForAnythingElseAreNotCarriedOut) {
    const std::string pid = endedProcess();
    const std::string mine = std::to_string(static_cast<long>(::getpid()));
    const std::string head = "fieldstack save set\n";
    struct Case {
        const char* what;
        std::string owner;                                    // the process id the record names
        std::function<std::string(const std::string&)> body;  // of the folder's path
    };
    const std::vector<Case> cases = {
        {"damaged", pid, [&](const std::string&) { return head + "W99:short"; }},
        {"outside the folder", pid, [&](const std::string&) { return head + "D0:" + field("/etc/passwd") + "\n"; }},
        {"climbing out", pid, [&](const std::string& root) { return head + "D0:" + field(root + "/../x") + "\n"; }},
        {"rename from another file", pid,
         [&](const std::string& root) {
             return head + "W" + field(root + "/Profiles/66-/profile.dat") + field(root + "/Profiles/profiles.dat") +
                    "\n";
         }},
        {"of a process that runs", mine,
         [&](const std::string& root) { return head + "D0:" + field(root + "/Profiles/profiles.dat") + "\n"; }},
    };
    for (const Case& c : cases) {
        SavedProfile s;
        const std::string record = s.dir.write("Profiles/profiles.dat.commit-" + c.owner, c.body(s.dir.path()));
        EXPECT_EQ(platform::finishInterruptedSaves(s.dir.path()), 0) << c.what;
        s.expectFiles("list 1", "layout 1", "profile 1");
        // Records of ended processes go; that of a running one stays.
        EXPECT_EQ(fs::exists(record), c.owner == mine) << c.what;
    }
}

}  // namespace
