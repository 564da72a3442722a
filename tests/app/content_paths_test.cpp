// The list of fixed content paths: every line is a usable entry whose
// constant is the path the code reads, with a kind that fits its file name.
#include "app/content_paths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// True when tail is empty or when s ends with it byte for byte.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ContentPaths, EveryEntryIsARelativeGameFolderPathListedOnce) {
    // insert's second is false for a path or constant name already seen, which catches duplicates.
    std::set<std::string> paths, names;
    for (const ContentEntry& e : contentEntries()) {
        const std::string p = e.path;
        EXPECT_TRUE(paths.insert(p).second) << "listed twice: " << p;
        EXPECT_TRUE(names.insert(e.name).second) << "constant used twice: " << e.name;
        // Each path must begin with one of four top folders; rfind at position 0 acts as a
        // case-sensitive prefix test.
        EXPECT_TRUE(p.rfind("data/", 0) == 0 || p.rfind("gfx/", 0) == 0 || p.rfind("txt/", 0) == 0 ||
                    p.rfind("sfx/", 0) == 0)
            << p;
        EXPECT_EQ(p.find(".."), std::string::npos) << p;
        EXPECT_EQ(p.find('\\'), std::string::npos) << p;
        EXPECT_NE(std::string(e.subsystem), "") << p;
        EXPECT_NE(std::string(e.use), "") << p;
    }
    // More than 150 entries are required, so a shortened table fails.
    EXPECT_GT(paths.size(), 150u);
}

TEST(ContentPaths, KindsFitTheFileNamesAndCarryWhatTheirChecksNeed) {
    for (const ContentEntry& e : contentEntries()) {
        const std::string p = e.path;
        const ContentShape& s = e.shape;
        switch (s.kind) {
            case ContentKind::Image:
            case ContentKind::FullScreenImage:
            case ContentKind::Strip:
                EXPECT_TRUE(endsWith(p, ".png") || endsWith(p, ".jpg")) << p;
                break;
            case ContentKind::TrueTypeFont: EXPECT_TRUE(endsWith(p, ".ttf")) << p; break;
            case ContentKind::BitmapFont: EXPECT_TRUE(endsWith(p, ".fnt")) << p; break;
            // Data files must end in .dat, except for a path ending in temat1.txt.
            case ContentKind::DataFile: EXPECT_TRUE(endsWith(p, ".dat") || endsWith(p, "temat1.txt")) << p; break;
            case ContentKind::Text:
                // Text entries must also sit under txt/ and declare at least one line.
                EXPECT_TRUE(p.rfind("txt/", 0) == 0 && endsWith(p, ".txt")) << p;
                EXPECT_GE(s.minLines, 1) << p;
                break;
            case ContentKind::Gui:
                EXPECT_TRUE(endsWith(p, ".gui")) << p;
                EXPECT_NE(std::string(s.names), "") << p << " names no widget ids";
                break;
            // Any entry of kind Sound fails this test.
            case ContentKind::Sound: ADD_FAILURE() << "no sound has a fixed path: " << p; break;
        }
        if (s.kind == ContentKind::FullScreenImage) {
            // Full-screen images must be declared as 1024 by 768.
            EXPECT_EQ(s.width, 1024) << p;
            EXPECT_EQ(s.height, 768) << p;
        }
        if (s.kind == ContentKind::Strip) {
            EXPECT_GT(s.cells, 1) << p;
            // Strips are a single row of equal cells; for example, kKickAnim's 10 cells of width
            // 62 give 620, as the next test checks.
            EXPECT_EQ(s.width, s.cellWidth * s.cells) << p;
            EXPECT_EQ(s.height, s.cellHeight) << p;
        }
    }
}

TEST(ContentPaths, ConstantsAreTheTablesPathsAndFindable) {
    // findContentEntry looks an entry up by its path string and returns null when the path is
    // absent.
    const ContentEntry* back = findContentEntry(contentpath::kLoadingBack);
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->path, "gfx/gui/loading/back.jpg");
    EXPECT_STREQ(back->name, "kLoadingBack");
    EXPECT_EQ(back->shape.kind, ContentKind::FullScreenImage);
    EXPECT_EQ(back->readiness, ContentReadiness::Built);

    const ContentEntry* kick = findContentEntry(contentpath::kKickAnim);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->shape.cellWidth, 62);
    EXPECT_EQ(kick->shape.cellHeight, 93);
    EXPECT_EQ(kick->shape.cells, 10);
    EXPECT_EQ(kick->shape.width, 620);

    EXPECT_EQ(findContentEntry("gfx/no/such.png"), nullptr);
    EXPECT_EQ(findContentEntry("GFX/GUI/LOADING/BACK.JPG"), nullptr);  // names are case-sensitive on Linux
}

TEST(ContentPaths, ReadersThatExistAreBuiltAndTheLinesTheyReadAreCovered) {
    // The files read by the code of the program as it stands.
    struct Read {
        const char* path;
        int lines;
    };
    // The number is the least minLines each reader needs; 0 puts no demand on images, fonts, GUI
    // and data files.
    for (const Read& r : {Read{contentpath::kGameTexts, 3}, Read{contentpath::kPopupTexts, 3},
                          Read{contentpath::kLoadingBack, 0}, Read{contentpath::kLoadingMarkOff, 0},
                          Read{contentpath::kLoadingMarkOn, 0}, Read{contentpath::kPointImage, 0},
                          Read{contentpath::kDisplayFont, 0}, Read{contentpath::kMainGameTexts, 14},
                          Read{contentpath::kMainGameGui, 0}, Read{contentpath::kScoreBitmapFont, 0},
                          Read{contentpath::kSoundCatalogue, 0}, Read{contentpath::kParticlesData, 0},
                          Read{contentpath::kDrawDeciderTexts, 9}, Read{contentpath::kFindBallTexts, 4},
                          Read{contentpath::kPenaltyTexts, 3}, Read{contentpath::kEventPanelGui, 0},
                          Read{contentpath::kEditorGui, 0}, Read{contentpath::kEditorTexts, 14}}) {
        const ContentEntry* e = findContentEntry(r.path);
        ASSERT_TRUE(e) << r.path;
        EXPECT_EQ(e->readiness, ContentReadiness::Built) << r.path;
        // Each file listed here must be both Built and required.
        EXPECT_TRUE(e->required()) << r.path;
        EXPECT_GE(e->shape.minLines, r.lines) << r.path;
    }
    const ContentEntry* pending = findContentEntry(contentpath::kStoryData);
    ASSERT_TRUE(pending);
    // Story data may stay unrequired, while a ShippedNow entry is still required, so required() is
    // not tied to Built alone.
    EXPECT_FALSE(pending->required());
    const ContentEntry* shipped = findContentEntry(contentpath::kGroupNames);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->readiness, ContentReadiness::ShippedNow);
    EXPECT_TRUE(shipped->required());
}

TEST(ContentPaths, KindNamesAreReadable) {
    // Readable names of the kinds, as used in messages about entries.
    EXPECT_STREQ(contentKindName(ContentKind::FullScreenImage), "full-screen image");
    EXPECT_STREQ(contentKindName(ContentKind::Gui), "GUI file");
    EXPECT_STREQ(contentKindName(ContentKind::Sound), "sound");
}

}  // namespace
