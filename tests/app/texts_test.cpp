// Game texts: numbered lines, the out-of-range marker, GUI text references
// and the pop-up texts.
#include "app/texts.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/content_paths.h"
#include "support/scratch_folder.h"

namespace {

// The text handed back for any line that cannot be given: line number out of range, missing file
// or malformed reference.
const std::string kMarker = "(BEYOND TEXT ARRAY LENGTH!)";

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LoadTxtFileTest : public ::testing::TestWithParam<LinesCase> {};

// Each case is written to a scratch file and loaded; lines() must agree with the size of txt.
TEST_P(LoadTxtFileTest, Lines) {
    ScratchFolder dir;
    const TTxtFile file = loadTxtFile(dir.write("t.txt", GetParam().bytes));
    EXPECT_EQ(file.txt, GetParam().lines);
    EXPECT_EQ(file.lines(), static_cast<int>(GetParam().lines.size()));
}

// A final line feed opens no empty line, carriage returns are kept, and NUL bytes stay in the
// text. Latin-1 bytes come back as UTF-8, a UTF-8 mark is dropped, and UTF-16 in either byte order
// is read by its mark.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTxtFileTest,
    ::testing::Values(
        LinesCase{"EmptyLineInside", "a\n\nb", {"a", "", "b"}},
        LinesCase{"FinalLineFeedAddsNothing", "a\nb\n", {"a", "b"}},
        LinesCase{"EmptyFile", "", {}},
        LinesCase{"OnlyLineFeeds", "\n\n", {"", ""}},
        LinesCase{"CarriageReturnsStay", "a\r\nb\r\n", {"a\r", "b\r"}},
        LinesCase{"Latin1", "Gr\xFC\xDF" "e\n", {"Gr\xC3\xBC\xC3\x9F" "e"}},
        LinesCase{"Utf8Mark", "\xEF\xBB\xBF\xC5\xBC\xC3\xB3\xC5\x82w\nkot", {"\xC5\xBC\xC3\xB3\xC5\x82w", "kot"}},
        LinesCase{"Utf16Le", std::string("\xFF\xFE" "a\0\n\0\x42\x01", 8), {"a", "\xC5\x82"}},
        LinesCase{"Utf16Be", std::string("\xFE\xFF\0a\0\n\x01\x42", 8), {"a", "\xC5\x82"}},
        LinesCase{"NulKept", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadTxtFile, MissingFileIsEmpty) {
    ScratchFolder dir;
    EXPECT_EQ(loadTxtFile(dir.file("none.txt")).lines(), 0);
    // Loading a folder path gives zero lines, the same as a missing file.
    EXPECT_EQ(loadTxtFile(dir.path()).lines(), 0);  // a folder is no text file
}

// A text file that is missing, empty or not text, or that lacks a line asked
// for, is named once, however often it is read.
TEST(LoadTxtFile, DamagedOrShortFilesAreNamedOnce) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file
        size_t size;
        int line;
        const char* why;  // nullptr: nothing to report
    };
    const Case cases[] = {
        {"fine.txt", "one\ntwo\n", 8, 2, nullptr},
        {"none.txt", nullptr, 0, 1, "missing"},
        {"empty.txt", "", 0, 1, "empty"},
        {"nul.txt", "\0\0\0\0", 4, 1, "not text"},
        {"short.txt", "one\ntwo\n", 8, 3, "no line 3, 2 in all"},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        // A case without bytes gets a path that was never written, so it stands for a missing
        // file.
        const std::string path = c.bytes ? dir.write(c.name, std::string(c.bytes, c.size)) : dir.file(c.name);
        testing::internal::CaptureStderr();
        // Each file is read twice; a report printed on every read would show up twice and fail the
        // single-line expectation.
        for (int reading = 0; reading < 2; ++reading) txtLine(loadTxtFile(path), c.line);
        const std::string reports = testing::internal::GetCapturedStderr();
        EXPECT_EQ(reports, c.why ? "Couldn't load text file: " + path + " (" + c.why + ")\n" : "") << c.name;
    }
}

// A file of the list of fixed paths is named as soon as it is read with
// fewer lines than are read from it, before a screen asks for the missing one.
TEST(LoadTxtFile, AListedFileShorterThanItsReadersNeedIsNamedAtOnce) {
    ScratchFolder dir(true);
    dir.write(contentpath::kPopupTexts, "Your name\nunused\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadTxtFile(contentpath::kPopupTexts).lines(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Couldn't load text file: ") + contentpath::kPopupTexts + " (2 lines, 3 read)\n");
}

// Line numbers start at 1. Zero, negatives, numbers past the end, both int extremes and an empty
// file all give the marker.
TEST(TxtLine, CountsFromOneWithMarkerOutside) {
    TTxtFile file;
    file.txt = {"first", "second", "last"};
    EXPECT_EQ(txtLine(file, 1), "first");
    EXPECT_EQ(txtLine(file, 3), "last");
    EXPECT_EQ(txtLine(file, 0), kMarker);
    EXPECT_EQ(txtLine(file, -1), kMarker);
    EXPECT_EQ(txtLine(file, 4), kMarker);
    EXPECT_EQ(txtLine(file, INT_MAX), kMarker);
    EXPECT_EQ(txtLine(file, INT_MIN), kMarker);
    EXPECT_EQ(txtLine(TTxtFile{}, 1), kMarker);
}

struct ReferenceCase {
    const char* name;
    std::string value;
    std::string shown;
};

class TextReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(TextReferenceTest, Resolves) {
    ScratchFolder dir(true);
    dir.write("txt/mainMenu.txt", "New game\nContinue\nOptions\n");
    EXPECT_EQ(resolveTextReference(GetParam().value), GetParam().shown);
}

// A reference is "[file|n]". Quotes are stripped only when a reference is found, so quoted plain
// text keeps them. The number may be padded, pieces after it are ignored, and text not enclosed in
// brackets comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, TextReferenceTest,
    ::testing::Values(
        ReferenceCase{"LineOfFile", "[txt/mainMenu.txt|2]", "Continue"},
        ReferenceCase{"QuotesRemovedFirst", "\"[txt/mainMenu.txt|3]\"", "Options"},
        ReferenceCase{"SpacedNumber", "[txt/mainMenu.txt| 1]", "New game"},
        ReferenceCase{"LineZero", "[txt/mainMenu.txt|0]", kMarker},
        ReferenceCase{"LineBeyondEnd", "[txt/mainMenu.txt|4]", kMarker},
        ReferenceCase{"NoNumber", "[txt/mainMenu.txt|]", kMarker},
        ReferenceCase{"NoPipe", "[txt/mainMenu.txt]", kMarker},
        ReferenceCase{"EmptyBrackets", "[]", kMarker},
        ReferenceCase{"MissingFile", "[txt/none.txt|1]", kMarker},
        ReferenceCase{"ExtraPiecesIgnored", "[txt/mainMenu.txt|2|9]", "Continue"},
        ReferenceCase{"PlainText", "PLAY", "PLAY"},
        ReferenceCase{"PlainQuotedTextUnchanged", "\"PLAY\"", "\"PLAY\""},
        ReferenceCase{"SingleBracket", "[", "["},
        ReferenceCase{"OpenOnly", "[txt/mainMenu.txt|2", "[txt/mainMenu.txt|2"},
        ReferenceCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextReference, FileIsReadAnewEachTime) {
    ScratchFolder dir(true);
    dir.write("txt/a.txt", "one\n");
    EXPECT_EQ(resolveTextReference("[txt/a.txt|1]"), "one");
    // Rewriting the file changes the result at once: nothing read earlier is kept.
    dir.write("txt/a.txt", "two\n");
    EXPECT_EQ(resolveTextReference("[txt/a.txt|1]"), "two");
}

TEST(Teksty, SetupFillsPopupTexts) {
    ScratchFolder dir(true);
    dir.write("txt/popup.txt", "Enter your name\nunused\nDelete this profile?\n");
    // setup also prints the delete text after the "USUNIECIE : " prefix.
    testing::internal::CaptureStdout();
    Teksty::setup();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "USUNIECIE : Delete this profile?\n");
    EXPECT_EQ(popupTextName, "Enter your name");
    EXPECT_EQ(popupTextLine2, "unused");
    EXPECT_EQ(popupTextDelete, "Delete this profile?");
}

TEST(Teksty, MissingFileGivesMarkers) {
    ScratchFolder dir(true);
    testing::internal::CaptureStdout();
    // With no popup file, every popup text becomes the marker, printed line included.
    Teksty::setup();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "USUNIECIE : " + kMarker + "\n");
    EXPECT_EQ(popupTextName, kMarker);
    EXPECT_EQ(popupTextDelete, kMarker);
}

}  // namespace
