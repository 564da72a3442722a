// The credits: the sizes of the lines, the column coming round again once it
// has scrolled out at the top, and the keys and click that end them.
#include "menus/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/content_paths.h"
#include "platform/files.h"
#include "support/screen_loop.h"

namespace {

using screentest::Watched;

class CreditsTest : public screentest::ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        // The fonts of the game; the credits' own files need not be there.
        const std::string previous = platform::currentFolder();
        ASSERT_TRUE(platform::changeFolder(FIELDSTACK_GAME_DIR));
        credits.setup();
        platform::changeFolder(previous);
        ASSERT_TRUE(credits.font1 && credits.font2 && credits.font3);
    }
    Watched<TCredits> credits;
};

TEST_F(CreditsTest, MarksChooseTheSizeAndAreNotShownEmptyLinesAreLeftOut) {
    credits.readLines({"Design", "", "#Programming", "$Fieldstack", "#$Both marks", "$#Only the first", ""});
    struct Row {
        const char* txt;
        platform::FontRef font;
    };
    const std::vector<Row> expected = {{"Design", credits.font1},
                                       {"Programming", credits.font2},
                                       {"Fieldstack", credits.font3},
                                       {"Both marks", credits.font3},
                                       {"#Only the first", credits.font3}};
    ASSERT_EQ(credits.lista.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(credits.lista[i].txt, expected[i].txt) << i;
        EXPECT_EQ(credits.lista[i].font, expected[i].font) << i;
    }
    // Larger marks make taller rows, two units apart.
    EXPECT_LT(credits.lista[0].rowHeight(), credits.lista[1].rowHeight());
    EXPECT_LT(credits.lista[1].rowHeight(), credits.lista[2].rowHeight());
    EXPECT_EQ(credits.lista[0].rowHeight(), platform::fontHeight(credits.font1) + 2);
}

TEST_F(CreditsTest, TheColumnComesRoundFromBelowOnceItsLastLineIsAboveTheTop) {
    // A column of about a thousand units.
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back(i % 5 == 0 ? "#Heading" : "A name");
    credits.readLines(lines);
    const int height = credits.columnHeight();
    ASSERT_GT(height, 900);
    credits.prepare();
    EXPECT_EQ(credits.y, 768.0f);  // the first line starts at the bottom edge
    frameDelta = 1.0f;
    for (int visit = 0; visit < 2; ++visit) {
        const float start = credits.y;
        int frames = 0;
        float lowest = start;
        while (credits.y <= lowest && frames < 5000) {
            lowest = credits.y;
            credits._updateMove();
            ++frames;
        }
        // One unit a frame until the column's bottom is above the top edge.
        EXPECT_EQ(lowest, -static_cast<float>(height));  // its bottom at the top edge, not yet above it
        EXPECT_EQ(frames, static_cast<int>(start) + height + 1);
        EXPECT_EQ(credits.y, 800.0f);
    }
}

TEST_F(CreditsTest, AKeyOrAClickFadesToBlackAndEnds) {
    struct Case {
        const char* what;
        int key;  // or a click when 0
        bool ends;
    };
    const Case cases[] = {{"Enter", platform::KEY_ENTER, true},
                          {"Space", platform::KEY_SPACE, true},
                          {"Escape", platform::KEY_ESCAPE, true},
                          {"click", 0, true},
                          {"another key", platform::KEY_A, false}};
    credits.readLines({"Design", "#Programming"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        credits.frames = 0;
        credits.onFrame = [&](int n) {
            if (n == 25) c.key ? screentest::tap(c.key) : screentest::click(500, 400);
            if (n == 60) screentest::tap(platform::KEY_ESCAPE);  // the way out when the first did nothing
        };
        EXPECT_EQ(credits.mainLoop(), 0);
        EXPECT_TRUE(credits.fadeOutComplete());
        // The fade in from black is over by frame 25; leaving takes as long.
        if (c.ends) {
            EXPECT_GE(credits.frames, 44);
            EXPECT_LE(credits.frames, 46);
        } else {
            EXPECT_GT(credits.frames, 60);
        }
    }
}

}  // namespace
