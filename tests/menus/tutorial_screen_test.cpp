// The help pages: out of black onto the first page, through black to the
// second, through black to the end; a click turns a page only while it is
// fully shown.
#include "menus/tutorial_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_loop.h"

namespace {

using screentest::Watched;

using TutorialScreenTest = screentest::ScreenLoopTest;

TEST_F(TutorialScreenTest, FirstPageThenThroughBlackTheSecondThenTheEnd) {
    struct Case {
        const char* what;
        bool byClick;  // otherwise Space
    };
    for (const Case& c : {Case{"Space", false}, Case{"clicks", true}}) {
        SCOPED_TRACE(c.what);
        Watched<TTutorialScreen> help;
        help.page = 1;  // left over from an earlier visit
        struct Seen {
            int page;
            float fade;
        };
        std::vector<Seen> seen;
        help.onFrame = [&](int n) {
            seen.push_back({help.page, help.fade});
            // A click while the first page is still coming out of black.
            if (n == 5) screentest::click(500, 400);
            const bool turn = n == 30 || n == 80;  // each page fully shown by then
            if (turn) c.byClick ? screentest::click(500, 400) : screentest::tap(platform::KEY_SPACE);
            if (n == 200) screentest::tap(platform::KEY_ESCAPE);  // a missed turn still ends
        };
        EXPECT_EQ(help.mainLoop(), "");

        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen.front().page, 0);
        EXPECT_GT(seen.front().fade, 0.9f);  // out of black
        EXPECT_EQ(seen[9].page, 0);
        EXPECT_LT(seen[9].fade, seen[5].fade);  // the early click did not turn back to black
        size_t turnedAt = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            if (seen[i].page == seen[i - 1].page) continue;
            EXPECT_EQ(turnedAt, 0u) << "one turn only";
            turnedAt = i;
            EXPECT_EQ(seen[i - 1].fade, 1.0f) << "the page turns in black";
        }
        EXPECT_GT(turnedAt, 30u);
        EXPECT_LT(turnedAt, 80u);
        EXPECT_EQ(seen.back().page, 1);
        EXPECT_EQ(seen.back().fade, 1.0f);
        EXPECT_LT(seen.size(), 120u);  // ended by the second turn
    }
}

}  // namespace
