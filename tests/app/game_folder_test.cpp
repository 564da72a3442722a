// Where the game reads its content from: the working folder when it holds
// content, else the executable's own folder (a build), else the installed
// game folder beside the executable's bin folder.
#include "app/game_folder.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

void makeGameFolder(const ScratchFolder& root, const std::string& folder) {
    for (const char* part : {"/data/teams.dat", "/gfx/point.png", "/txt/gameTexts.txt"}) {
        root.write(folder + part, "x");
    }
}

TEST(GameFolderTest, PicksTheWorkingFolderThenTheBuildThenTheInstalledFolder) {
    ScratchFolder root;
    makeGameFolder(root, "prefix/share/fieldstack");
    root.write("prefix/bin/fieldstack", "");
    root.write("elsewhere/notes.txt", "");
    // A folder with only some of the three is no game folder.
    root.write("elsewhere/data/teams.dat", "x");
    root.write("elsewhere/gfx/point.png", "x");
    const std::string installedExe = root.file("prefix/bin/fieldstack");

    EXPECT_EQ(gameFolderFor(root.file("elsewhere"), installedExe), root.file("prefix/share/fieldstack"));

    makeGameFolder(root, "copy");
    EXPECT_EQ(gameFolderFor(root.file("copy"), installedExe), "");

    makeGameFolder(root, "build/game");
    root.write("build/game/fieldstack", "");
    EXPECT_EQ(gameFolderFor(root.file("elsewhere"), root.file("build/game/fieldstack")), root.file("build/game"));

    EXPECT_EQ(gameFolderFor(root.file("elsewhere"), root.file("elsewhere/fieldstack")), "");
    EXPECT_EQ(gameFolderFor(root.file("elsewhere"), ""), "");
}

}  // namespace
