// The GUI definition format on its own: tokens, blocks, entries, nested
// declarations and the value forms.
#include "gui/gui_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

using Tokens = std::vector<std::string>;

// Starts capturing standard error before the callback runs and returns everything written while it
// ran, so a test can compare the exact lines a reader reported.
std::string captureErrors(const std::function<void()>& run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// Splits the text into blocks and reads only the first. The result of readGuiBlock is ignored, and
// a text that yields no block gives back the default-constructed block.
TGuiBlock readOne(const std::string& text) {
    std::vector<Tokens> blocks = stworzListyTokenow(text);
    TGuiBlock b;
    if (!blocks.empty()) readGuiBlock(blocks[0], b);
    return b;
}

}  // namespace

// Tokens split only on white space. Quotes group words and never stay in a token, so "ab\"c d\"e"
// joins into one token. A glued "=" or braces without spaces around them stay inside their token.
TEST(GuiTokens, QuotesWhitespaceAndTrimming) {
    struct Case {
        std::string text;
        Tokens tokens;
    };
    const std::vector<Case> cases = {
        {"a b\tc\nd", {"a", "b", "c", "d"}},
        {"POSITION = \"10 20\"", {"POSITION", "=", "10 20"}},
        {"x=5", {"x=5"}},                                  // "=" only as a whole token
        {"a\r\nb \r\n", {"a", "b"}},                       // carriage returns trimmed away
        {"\"\"  \"  \"", {}},                              // empty and blank tokens dropped
        {"ab\"c d\"e", {"abc de"}},                        // quotes never part of a token
        {"\"unclosed { x", {"unclosed { x"}},               // quoting to the end
        {"{a}", {"{a}"}},
    };
    // The source text goes into the failure message, so a failing case can be told apart from the
    // rest.
    for (const Case& c : cases) EXPECT_EQ(tokenizeGuiText(c.text), c.tokens) << c.text;
}

// A block ends when the brace depth falls back to zero, and that closing brace is left out. So A's
// block stops at "v", while B keeps its inner "}" but not its outer one.
TEST(GuiBlocks, GroupedByBraceDepth) {
    const std::vector<Tokens> blocks =
        stworzListyTokenow("A a { k = v } B b { M m { x = y } } C c { open = 1");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], (Tokens{"A", "a", "{", "k", "=", "v"}));
    EXPECT_EQ(blocks[1], (Tokens{"B", "b", "{", "M", "m", "{", "x", "=", "y", "}"}));
    // A block still open at the end of the text is kept as one more block.
    EXPECT_EQ(blocks[2], (Tokens{"C", "c", "{", "open", "=", "1"}));  // unclosed: one more block
}

TEST(GuiBlocks, StrayCloseAndDeepNestingAreReportedAndDropped) {
    std::vector<Tokens> blocks;
    // A "}" at depth zero is reported and skipped, and the reading goes on with the next block.
    std::string err = captureErrors([&] { blocks = stworzListyTokenow("} A a { k = v }"); });
    EXPECT_NE(err.find(" >> BLAD! << : GUI file: '}' outside any block skipped"), std::string::npos);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0][0], "A");

    // The text opens 40 braces, 8 more than the limit of 32, so the reader has to drop the excess
    // and still find NEXT afterwards.
    std::string deep = "BAR b ";
    for (int i = 0; i < 40; ++i) deep += "{ ";
    deep += "inner ";
    for (int i = 0; i < 40; ++i) deep += "} ";
    deep += "NEXT n { }";
    err = captureErrors([&] { blocks = stworzListyTokenow(deep); });
    EXPECT_NE(err.find("nested deeper than 32"), std::string::npos);
    ASSERT_EQ(blocks.size(), 2u);
    // 2 + 32 + 31 = 65: the opens past the limit go together with their closings, and the last of
    // the 32 matching closings ends the block.
    EXPECT_EQ(blocks[0].size(), 2u + 32u + 31u);  // kind, name, 32 "{", 31 inner "}"
    EXPECT_EQ(blocks[1][0], "NEXT");
}

TEST(GuiBlocks, BlockWithoutNameIsReportedAndSkipped) {
    TGuiBlock b;
    // A block of a single token has no name: readGuiBlock reports it and returns false.
    std::string err = captureErrors([&] { EXPECT_FALSE(readGuiBlock({"LONELY"}, b)); });
    EXPECT_NE(err.find("GUI block without a name skipped : LONELY"), std::string::npos);
}

TEST(GuiBlocks, KindUpperCasedNameKeptThirdTokenSkipped) {
    // The third token is skipped whatever it is, here "(" rather than "{". Entries are then read
    // from the fourth token on, and the trailing ")" forms no entry.
    TGuiBlock b = readOne("button MyId ( typ = TEXT_BUTTON )");
    EXPECT_EQ(b.kind, "BUTTON");
    EXPECT_EQ(b.name, "MyId");
    ASSERT_EQ(b.entries.size(), 1u);
    EXPECT_EQ(b.entries[0]._typ, "typ");  // case kept; readers compare upper-cased
    EXPECT_EQ(b.entries[0]._value, "TEXT_BUTTON");
}

// Entries are read as key, "=", value triples. The unquoted "10 20" gives (POSITION,=,10) and
// (20,GFX,=). The middle GFX is reported but the entry is kept, and the lone a.png left over is
// dropped.
TEST(GuiBlocks, UnquotedPositionShiftsTheCycle) {
    TGuiBlock b;
    std::string err = captureErrors([&] { b = readOne("BUTTON b { POSITION = 10 20 GFX = a.png }"); });
    EXPECT_EQ(err, " >> BLAD! << : Nieprawidlowy wpis :GFX\n");
    ASSERT_EQ(b.entries.size(), 2u);
    EXPECT_EQ(b.entries[0]._typ, "POSITION");
    EXPECT_EQ(b.entries[0]._value, "10");
    EXPECT_EQ(b.entries[1]._typ, "20");
    EXPECT_EQ(b.entries[1]._value, "=");  // a.png is a key without value: ignored
}

// The tokens x=5, TXT, =, hello give the triple (x=5,TXT,=): TXT is reported as the middle token,
// and "hello" is left without a pair and dropped.
TEST(GuiBlocks, TokenWithEqualsInsideIsAKey) {
    TGuiBlock b;
    std::string err = captureErrors([&] { b = readOne("TEXT t { x=5 TXT = hello }"); });
    EXPECT_EQ(err, " >> BLAD! << : Nieprawidlowy wpis :TXT\n");
    ASSERT_EQ(b.entries.size(), 1u);
    EXPECT_EQ(b.entries[0]._typ, "x=5");
    EXPECT_EQ(b.entries[0]._value, "=");
}

// Inside a BAR, MENU and SUB open nested declarations; FONT after the closed menu is still an
// entry of the bar.
TEST(GuiBlocks, BarDeclarationsNestAndUnclosedOnesAreDropped) {
    TGuiBlock b = readOne(
        "BAR menuBar { WIDTH = 1024 MENU file { TITLE = File COMMAND = new|New "
        "SUB more { COMMAND = a|A } COMMAND = exit|Exit } FONT = f MENU lost { TITLE = never");
    EXPECT_EQ(b.kind, "BAR");
    ASSERT_EQ(b.entries.size(), 2u);
    EXPECT_EQ(b.entries[0]._typ, "WIDTH");
    EXPECT_EQ(b.entries[1]._typ, "FONT");
    ASSERT_EQ(b.declarations.size(), 1u);  // "lost" never closes
    const TSmallObject& file = *b.declarations[0];
    EXPECT_EQ(file._typ, "MENU");
    EXPECT_EQ(file._name, "file");
    // TITLE stays an ordinary entry of the declaration, so _tytul is left empty.
    EXPECT_EQ(file._tytul, "");
    ASSERT_EQ(file._tokeny.size(), 4u);
    EXPECT_EQ(file._tokeny[1]->asEntry()->_value, "new|New");
    const TSmallObject* sub = file._tokeny[2]->asObject();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->_name, "more");
    ASSERT_EQ(sub->_tokeny.size(), 1u);
    EXPECT_EQ(file._tokeny[3]->asEntry()->_value, "exit|Exit");

    // wyprintuj writes the given prefix on each line and indents by three spaces per nesting
    // level.
    testing::internal::CaptureStdout();
    file.wyprintuj("> ");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "> MENU file\n>    TITLE = File\n>    COMMAND = new|New\n>    SUB more\n"
              ">       COMMAND = a|A\n>    COMMAND = exit|Exit\n");
}

// 20000 triples of "M m x" nest far beyond 32 levels.
TEST(GuiBlocks, LongChainsOfUnclosedDeclarationsAreDropped) {
    // No braces are needed to open declarations, so depth comes cheap; none
    // of them closes, so none is kept.
    std::string text = "BAR b { WIDTH = 5 ";
    for (int i = 0; i < 20000; ++i) text += "M m x ";
    TGuiBlock b;
    const std::string err = captureErrors([&] { b = readOne(text); });
    EXPECT_NE(err.find("Menu declaration nested deeper than 32 levels dropped : m"), std::string::npos);
    EXPECT_EQ(b.entries.size(), 1u);
    EXPECT_TRUE(b.declarations.empty());
}

TEST(GuiFaults, DamagedTextsAreTold) {
    const std::pair<std::string, std::string> cases[] = {
        {"TEXT a { TXT = \"x { y\" } BAR b { MENU m { ITEM = 1 } }", ""},
        {"", "empty"},
        {" \n\t ", "empty"},
        {std::string(30, '\0'), "not text"},
        {"TEXT a { TXT = \x7F }", "not text"},
        {"TEXT a { TXT = x", "it ends inside a block"},
        {"TEXT a { } ANIM", "it ends inside a block"},
        {"TEXT a { } }", "its braces do not pair"},
    };
    // guiTextFault gives "" for a whole text and otherwise one reason. Braces inside quotes do not
    // count, as the first case shows.
    for (const auto& [text, fault] : cases) EXPECT_EQ(guiTextFault(text), fault) << text;
}

// Numbers are split on single spaces, so two spaces give an empty piece read as 0. "$" marks hex
// ("$10" is 16), and digits are read up to the first other character ("-3x" is -3).
TEST(GuiValues, NumberListsFlagsAndPaths) {
    EXPECT_EQ(guiNumberList("10 20"), (std::vector<int>{10, 20}));
    EXPECT_EQ(guiNumberList("10  20"), (std::vector<int>{10, 0, 20}));  // two spaces: empty piece
    EXPECT_EQ(guiNumberList("$10 -3x"), (std::vector<int>{16, -3}));
    EXPECT_EQ(guiNumberList(""), std::vector<int>{});
    // An index past the end of the list gives 0, or the given default.
    EXPECT_EQ(guiListValue({5}, 1), 0);
    EXPECT_EQ(guiListValue({5}, 2, 300), 300);
    // Only the word TRUE, in any case and with no white space around it, counts as set.
    for (const char* t : {"TRUE", "true", "TrUe"}) EXPECT_TRUE(guiFlag(t)) << t;
    for (const char* t : {"1", "yes", "", "TRUE "}) EXPECT_FALSE(guiFlag(t)) << t;
    // Relative paths join onto the folder and ".." steps up from it; absolute and empty paths are
    // kept as they are.
    EXPECT_EQ(guiPath("a.png", "/x/y"), "/x/y/a.png");
    EXPECT_EQ(guiPath("../w/t.txt", "/x/y"), "/x/w/t.txt");
    EXPECT_EQ(guiPath("/abs.png", "/x/y"), "/abs.png");
    EXPECT_EQ(guiPath("", "/x/y"), "");
}

// Text references have the form "[file|n]": n counts lines from 1 in a file found relative to the
// base folder, so ../../txt reaches txt/ from gfx/gui.
TEST(GuiValues, TextReferencesResolveAgainstTheFileFolder) {
    ScratchFolder dir;
    dir.write("txt/menu.txt", "first\nsecond\n");
    const std::string base = dir.file("gfx/gui");
    struct Case {
        std::string value, text;
    };
    const std::vector<Case> cases = {
        {"[../../txt/menu.txt|2]", "second"},
        {"[../../txt/menu.txt|0]", "(BEYOND TEXT ARRAY LENGTH!)"},
        {"[../../txt/menu.txt|3]", "(BEYOND TEXT ARRAY LENGTH!)"},
        {"[../../txt/menu.txt]", "(BEYOND TEXT ARRAY LENGTH!)"},  // no "|"
        {"[]", "(BEYOND TEXT ARRAY LENGTH!)"},
        {"[", "["},
        {"plain [text]!", "plain [text]!"},
        {"Open level file", "Open level file"},
    };
    for (const Case& c : cases) EXPECT_EQ(guiText(c.value, base), c.text) << c.value;
}
