/*
 * Tests the background writer. writeInBackground queues a set of jobs, each giving a path, the
 * contents and a flag that asks for removal instead, and finishBackgroundWrites waits until the
 * queued sets are done. takeBackgroundWriteFailure then hands over a failure message once and an
 * empty string after that.
 */
#include "platform/background_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_folder.h"

namespace {

TEST(BackgroundWriter, WritesSetsInOrderAndTheLastSetWins) {
    ScratchFolder folder;
    const std::string a = folder.file("a.dat"), b = folder.file("b.dat"), gone = folder.write("old.lvl", "x");
    for (int i = 0; i < 50; ++i)
        platform::writeInBackground({{a, "a" + std::to_string(i), false}, {b, "b" + std::to_string(i), false}});
    // The true flag removes old.lvl in the same set that writes the final contents.
    platform::writeInBackground({{gone, "", true}, {a, "last a", false}, {b, "last b", false}});
    platform::finishBackgroundWrites();
    EXPECT_EQ(ScratchFolder::read(a), "last a");
    EXPECT_EQ(ScratchFolder::read(b), "last b");
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(platform::takeBackgroundWriteFailure(), "");
}

TEST(BackgroundWriter, AFailureStopsItsSetAndIsHandedBackOnce) {
    ScratchFolder folder;
    const std::string blocked = folder.file("blocked");
    // A folder already sits at the target path, so writing that first job fails.
    std::filesystem::create_directory(blocked);  // a folder where a file should go
    const std::string after = folder.file("after.dat");
    platform::writeInBackground({{blocked, "x", false}, {after, "y", false}});
    platform::finishBackgroundWrites();
    // The failed job ends its set, so the later job in that set is never written.
    EXPECT_FALSE(std::filesystem::exists(after));
    EXPECT_NE(platform::takeBackgroundWriteFailure().find("blocked"), std::string::npos);
    EXPECT_EQ(platform::takeBackgroundWriteFailure(), "");
}

}  // namespace
