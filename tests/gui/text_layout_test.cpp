/*
 * Tests the text-layout helpers (wrapping with alignment, alignment words and codes, head and tail
 * truncation with dots, scale-to-fit and anchored x) using width callbacks that give exact
 * whole-number widths. Each helper takes the width function as an argument, so every expected
 * position below can be worked out by hand from ten units a character. Table-driven cases name
 * themselves, which makes a failing case show up by its description.
 */
#include "gui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/text_entry.h"

namespace {

// Every character 10 units wide, except 'w' at 11 (for odd widths).
int tenPerCharacter(const std::string& text) {
    int w = 0;
    for (char c : text) w += c == 'w' ? 11 : 10;
    return w;
}

// Counts characters rather than bytes, so a two-byte character is as wide as an ASCII one.
int tenPerUtf8Character(const std::string& text) { return 10 * characterCount(text); }

// The name becomes the suffix of the generated test name; expected holds each piece's text and
// top-left corner, and lines the line count.
struct WrapCase {
    const char* name;
    std::string text;
    float x, y, width;
    int align;
    std::vector<TextPiece> expected;
    int lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, PlacesEveryPiece) {
    const WrapCase& c = GetParam();
    const int lineHeight = 20;
    // For "aa bb cc" at (5, 7) in 60: "aa bb" is 50 and fits, while adding " cc" gives 80, so "cc"
    // starts a second line at y 7 + 20 = 27.
    WrappedLayout got = layoutWrappedText(c.text, c.x, c.y, c.width, c.align, lineHeight, tenPerCharacter);
    ASSERT_EQ(got.pieces.size(), c.expected.size());
    for (size_t i = 0; i < got.pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(got.pieces[i].text, c.expected[i].text);
        EXPECT_FLOAT_EQ(got.pieces[i].x, c.expected[i].x);
        EXPECT_FLOAT_EQ(got.pieces[i].y, c.expected[i].y);
    }
    EXPECT_EQ(got.lines, c.lines);
    // Height is always lines times the line height, so empty text still takes one line of 20.
    EXPECT_EQ(got.height, c.lines * lineHeight);
}

// "aa bb" is 50 wide and "aa bb cc" 80: a width of 60 holds the first only.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WrapTest,
    ::testing::Values(
        WrapCase{"LeftWrapsTheThirdWord", "aa bb cc", 5, 7, 60, ALIGN_LEFT, {{"aa bb", 5, 7}, {"cc", 5, 27}}, 2},
        WrapCase{"RightEndsEachLineAtTheBoxEdge", "aa bb cc", 0, 0, 60, ALIGN_RIGHT,
                 {{"aa bb", 10, 0}, {"cc", 40, 20}}, 2},
        WrapCase{"CenterHalvesTheLineWidth", "aa bb cc", 0, 0, 60, ALIGN_CENTER, {{"aa bb", 5, 0}, {"cc", 20, 20}}, 2},
        // 101 wide in 300: trunc(150 - 101 div 2) = 100.
        WrapCase{"CenterOddWidthUsesTheIntegerHalf", "wxxxxxxxxx", 0, 0, 300, ALIGN_CENTER,
                 {{"wxxxxxxxxx", 100, 0}}, 1},
        WrapCase{"CenterTruncatesTheLeftEdge", "aa", 0.0f, 0, 25, ALIGN_CENTER, {{"aa", 2, 0}}, 1},
        // Closed line "aa bb cc": words 60 wide, two gaps of (80 - 60) / 2.
        WrapCase{"JustifySpreadsAClosedLine", "aa bb cc dd", 3, 0, 80, ALIGN_JUSTIFY,
                 {{"aa", 3, 0}, {"bb", 33, 0}, {"cc", 63, 0}, {"dd", 3, 20}}, 2},
        WrapCase{"JustifyLeavesTheLastLineUnspread", "aa bb cc dd ee", 0, 0, 80, ALIGN_JUSTIFY,
                 {{"aa", 0, 0}, {"bb", 30, 0}, {"cc", 60, 0}, {"dd ee", 0, 20}}, 2},
        WrapCase{"JustifyDrawsAFullOneWordLineAtX", "aaaaaaaa bb", 4, 0, 80, ALIGN_JUSTIFY,
                 {{"aaaaaaaa", 4, 0}, {"bb", 4, 20}}, 2},
        // A word wider than the box: alone on its line, no empty line before it.
        WrapCase{"WideFirstWordStandsAloneWithoutAnEmptyLine", "abcdefghijkl xy", 0, 0, 50, ALIGN_LEFT,
                 {{"abcdefghijkl", 0, 0}, {"xy", 0, 20}}, 2},
        WrapCase{"WideFirstWordOverflowsLeftWhenRightAligned", "abcdefghijkl", 0, 0, 50, ALIGN_RIGHT,
                 {{"abcdefghijkl", -70, 0}}, 1},
        WrapCase{"WideWordInsideTheTextGetsItsOwnLine", "aa abcdefghijkl bb", 0, 0, 50, ALIGN_LEFT,
                 {{"aa", 0, 0}, {"abcdefghijkl", 0, 20}, {"bb", 0, 40}}, 3},
        // "aa bb" (50) fits 55, but "aa  bb" holds an empty word and is 60.
        WrapCase{"OneSpaceFits", "aa bb", 0, 0, 55, ALIGN_LEFT, {{"aa bb", 0, 0}}, 1},
        WrapCase{"TwoSpacesHoldAnEmptyWord", "aa  bb", 0, 0, 55, ALIGN_LEFT, {{"aa", 0, 0}, {"bb", 0, 20}}, 2},
        WrapCase{"LastLineIsPlacedUntrimmed", "aa ", 0, 0, 100, ALIGN_RIGHT, {{"aa ", 70, 0}}, 1},
        WrapCase{"EmptyTextIsOneEmptyLine", "", 0, 0, 100, ALIGN_LEFT, {}, 1},
        WrapCase{"LineFeedsAreOrdinaryCharacters", "a\nb", 0, 0, 100, ALIGN_LEFT, {{"a\nb", 0, 0}}, 1},
        WrapCase{"UnknownCodeLaysOutAsLeft", "aa bb cc", 0, 0, 60, 9, {{"aa bb", 0, 0}, {"cc", 0, 20}}, 2}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Nothing fits a negative width, yet no word is dropped and no empty line is added: three words
// give three lines of 10, a height of 30.
TEST(WrapTest, NegativeWidthStillGivesEveryWordItsLine) {
    WrappedLayout got = layoutWrappedText("a b c", 0, 0, -5.0f, ALIGN_LEFT, 10, tenPerCharacter);
    ASSERT_EQ(got.pieces.size(), 3u);
    EXPECT_EQ(got.height, 30);
}

// known is -1 for words the parser does not recognise, while the code then falls back to 1 (left);
// matching ignores case and surrounding spaces, as " right " maps to 0.
TEST(AlignWords, CodesFromWords) {
    struct Case {
        const char* word;
        int code;
        int known;
    };
    for (const Case& c : {Case{"LEFT", 1, 1}, Case{" right ", 0, 0}, Case{"Center", 2, 2}, Case{"justify", 3, 3},
                          Case{"", 1, -1}, Case{"MIDDLE", 1, -1}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(alignCodeFromWord(c.word), c.code);
        EXPECT_EQ(knownAlignCode(c.word), c.known);
    }
    EXPECT_EQ(alignWordFromCode(ALIGN_JUSTIFY), "JUSTIFY");
    // Codes outside the known ones map back to an empty word.
    EXPECT_EQ(alignWordFromCode(4), "");
}

// The dots cost 20: at 50 the result is ".." plus "def" (30); at 29 not even "..f" (30) fits, so
// the result is empty.
TEST(TextTail, ShortestTailThatFits) {
    struct Case {
        std::string text;
        float maxWidth;
        std::string expected;
    };
    for (const Case& c : {Case{"abcdef", 80, "..abcdef"}, Case{"abcdef", 50, "..def"}, Case{"abcdef", 30, "..f"},
                          Case{"abcdef", 29, ""}, Case{"", 100, ""}}) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth));
        EXPECT_EQ(textTailThatFits(c.text, c.maxWidth, tenPerCharacter), c.expected);
    }
}

// Three two-byte characters then 'w': at 40 the dots and the last two characters fit (20 + 20),
// cut on a character boundary, not inside a byte sequence.
TEST(TextTail, CutsWholeUtf8Characters) {
    EXPECT_EQ(textTailThatFits("\xC5\xBC\xC3\xB3\xC5\x82w", 40, tenPerUtf8Character), "..\xC5\x82w");
}

// The whole text is kept when it fits exactly (60 in 60); otherwise the dots cost 30, so 59 leaves
// room for "ab" and anything under 40 gives the dots alone.
TEST(TextHead, WholeTextOrLongestHeadWithDotsThatFits) {
    struct Case {
        std::string text;
        float maxWidth;
        std::string expected;
    };
    for (const Case& c : {Case{"abcdef", 60, "abcdef"}, Case{"abcdef", 59, "ab..."}, Case{"abcdef", 40, "a..."},
                          Case{"abcdef", 39, "..."}, Case{"abcdef", 0, "..."}, Case{"", 0, ""}}) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth));
        EXPECT_EQ(textHeadThatFits(c.text, c.maxWidth, tenPerCharacter), c.expected);
    }
}

TEST(TextHead, FitsANameIntoTheRoomOfTheSentenceAroundIt) {
    // "Hi, " and "!" take 50 of the 120: the name has 70 with its dots.
    const auto sentence = [](const std::string& name) { return tenPerUtf8Character("Hi, " + name + "!"); };
    EXPECT_EQ(textHeadThatFits("Ann", 120, sentence), "Ann");
    const std::string fourTwoByteLetters = "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87";
    // "Hi, " plus four characters, the dots and "!" make twelve characters, exactly 120; adding
    // 'w' would make 130.
    EXPECT_EQ(textHeadThatFits(fourTwoByteLetters + "wxyz", 120, sentence), fourTwoByteLetters + "...");
}

TEST(ScaleToFit, ShrinksWhatIsWiderThanItsRoomAndNeverGrows) {
    struct Case {
        float width, room, expected;
    };
    // Only a width above its room shrinks: 300 / 400 = 0.75; zero width stays at 1, and zero room
    // gives 0.
    for (const Case& c : {Case{300, 300, 1.0f}, Case{100, 300, 1.0f}, Case{600, 300, 0.5f}, Case{400, 300, 0.75f},
                          Case{0, 300, 1.0f}, Case{50, 0, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.room));
        EXPECT_FLOAT_EQ(scaleToFit(c.width, c.room), c.expected);
    }
}

TEST(AnchoredText, LeftRightAndCentre) {
    // Right places the end at x: 100 - 41 = 59; centre subtracts the integer half: 100 - 20 = 80;
    // an unrecognised word acts as left.
    EXPECT_EQ(anchoredTextX(100, 41, "LEFT"), 100);
    EXPECT_EQ(anchoredTextX(100, 41, "anything"), 100);
    EXPECT_EQ(anchoredTextX(100, 41, "RIGHT"), 59);
    EXPECT_EQ(anchoredTextX(100, 41, "CENTER"), 80);
}

}  // namespace
