// Which backdrops a dialog veils: a screen that is itself a dialog, running
// inside another screen's frame, and no other.
#include "gui/dialog_backdrop.h"

#include <gtest/gtest.h>

#include "app/ekran.h"

namespace {

TEST(DialogBackdropTest, OnlyADialogUnderADialogIsVeiled) {
    TEkran menu, profiles, entry, elsewhere;
    {
        const TEkran::RunningScope menuRuns(&menu);
        EXPECT_FALSE(veilsBackdrop(&menu)) << "a dialog over the menu leaves it bright";
        {
            const TEkran::RunningScope profilesRun(&profiles);
            EXPECT_FALSE(veilsBackdrop(&menu));
            EXPECT_TRUE(veilsBackdrop(&profiles)) << "the profile dialog runs inside the menu's frame";
            {
                const TEkran::RunningScope entryRuns(&entry);
                EXPECT_TRUE(veilsBackdrop(&entry));
                EXPECT_TRUE(veilsBackdrop(&profiles));
                EXPECT_FALSE(veilsBackdrop(&elsewhere)) << "not running";
            }
            EXPECT_FALSE(veilsBackdrop(&entry)) << "closed";
        }
    }
    EXPECT_FALSE(veilsBackdrop(&profiles));
    EXPECT_FALSE(veilsBackdrop(nullptr));
    EXPECT_EQ(TEkran::running(), nullptr);
}

}  // namespace
