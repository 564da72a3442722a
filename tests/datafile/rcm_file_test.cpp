// The hierarchical data file: reading, lookups by path, setters, the written
// form, encodings, hostile input and saving to disk.
#include "datafile/rcm_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/files.h"
#include "support/scratch_folder.h"

namespace {

// The exact text saveText writes for five float settings. Whole numbers appear as integers and
// fractions with nine significant digits. Each line is tab-indented as "key = value", and each top
// group is followed by an empty line.
const std::string kSettingsText =
    "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.300000012\n\tsoundVolume = 0.400000006\n"
    "\tcommentVolume = 1\n\tmute = 0\n}\n\n";

// Group h sits inside g, and its array is written as quoted values joined by ", ". The comma
// inside "two, three" stays part of the second value. Empty lines follow h's closing brace and g's
// closing brace.
const std::string kNestedText =
    "g {\n\tn = 5\n\th {\n\t\ts = \"one\", \"two, three\"\n\t}\n\n}\n\n";

std::unique_ptr<TRCMFile> parsed(const std::string& text) {
    auto f = newRCMFile();
    f->parseText(text);
    return f;
}

// Runs fn with standard output captured and returns what it wrote.
std::string captured(const std::function<void()>& fn) {
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// The tree as one text, for comparing two trees: names, types and values.
void describe(const TRCMGroup& g, std::string& out, int depth) {
    out += std::string(static_cast<size_t>(depth), ' ') + "[" + g._id + "]\n";
    for (const auto& e : g._listaWpisow) {
        // An entry is marked "#" when its _type is nonzero and "$" otherwise. Each value is put in
        // angle brackets, so empty values still show and two trees compare in full.
        out += std::string(static_cast<size_t>(depth) + 1, ' ') + e->_id + (e->_type ? " #" : " $");
        for (const auto& v : e->_value) out += " <" + v + ">";
        out += "\n";
    }
    // Child groups come after the group's own entries, one space deeper.
    for (const auto& c : g._listaGrup) describe(*c, out, depth + 1);
}

std::string describe(const TRCMFile& f) {
    std::string out;
    describe(f._grupa, out, 0);
    return out;
}

// A group without child groups has depth 0, and each level of nesting adds one; for example, root
// → g → h gives 2.
int depthOf(const TRCMGroup& g) {
    int d = 0;
    for (const auto& c : g._listaGrup) d = std::max(d, depthOf(*c));
    return g._listaGrup.empty() ? 0 : d + 1;
}

TEST(SettingsExample, WrittenByteForByte) {
    auto f = newRCMFile();
    f->setFloat("settings::fullScreen", 1.0f, 0);
    f->setFloat("settings::musicVolume", 0.3f, 0);
    f->setFloat("settings::soundVolume", 0.4f, 0);
    f->setFloat("settings::commentVolume", 1.0f, 0);
    f->setFloat("settings::mute", 0.0f, 0);
    EXPECT_EQ(f->saveText(), kSettingsText);

    ScratchFolder dir;
    // save returns 0 on success, and the file on disk matches saveText byte for byte.
    ASSERT_EQ(f->save(dir.file("settings.dat")), 0);
    EXPECT_EQ(ScratchFolder::read(dir.file("settings.dat")), kSettingsText);
}

TEST(SettingsExample, ReadBack) {
    auto f = parsed(kSettingsText);
    // The root of a parsed file is named "MAINGROUP".
    EXPECT_EQ(f->_grupa._id, "MAINGROUP");
    EXPECT_EQ(f->getFloat("settings::fullScreen", 0), 1.0f);
    // getString returns the raw value as read, including the space that followed "=".
    EXPECT_EQ(f->getString("settings::fullScreen", 0), " 1");
    EXPECT_EQ(f->getFloat("SETTINGS::MusicVolume", 0), 0.3f);
    EXPECT_EQ(f->getFloat("settings::soundVolume", 0), 0.4f);
    // A missing key, or an index past the last value (1, and also −1), reads as 0 and "".
    EXPECT_EQ(f->getFloat("settings::volume", 0), 0.0f);
    EXPECT_EQ(f->getString("settings::volume", 0), "");
    EXPECT_EQ(f->getFloat("settings::fullScreen", 1), 0.0f);
    EXPECT_EQ(f->getFloat("settings::fullScreen", -1), 0.0f);
    EXPECT_EQ(f->getFloat("other::fullScreen", 0), 0.0f);
    // Written again from what was read, the file comes back byte for byte:
    // whole numbers as integers, the others as stored without the space they
    // were read with, so saving again and again never grows the file.
    EXPECT_EQ(f->saveText(), kSettingsText);
    auto again = parsed(f->saveText());
    EXPECT_EQ(again->saveText(), kSettingsText);
}

TEST(NestedExample, PathsIntoGroupsAndArrays) {
    auto f = parsed(kNestedText);
    EXPECT_EQ(f->getString("g::h::s", 0), "one");
    EXPECT_EQ(f->getString("g::h::s", 1), "two, three");
    // s has two values, so index 2 is past the end and gives "".
    EXPECT_EQ(f->getString("g::h::s", 2), "");
    EXPECT_EQ(f->getFloat("g::n", 0), 5.0f);
    // Paths must name every group on the way: s lives in g::h, not directly in g, and h is not
    // found at the root.
    EXPECT_EQ(f->getString("g::s", 0), "");
    EXPECT_EQ(f->getString("h::s", 0), "");
    EXPECT_EQ(f->saveText(), kNestedText);
}

TEST(NestedExample, BuiltBySettersWritesTheSameText) {
    auto f = newRCMFile();
    // setFloat of 5 writes "5", and two setString calls at indexes 0 and 1 build the two-value
    // array.
    f->setFloat("g::n", 5.0f, 0);
    f->setString("g::h::s", "one", 0);
    f->setString("g::h::s", "two, three", 1);
    EXPECT_EQ(f->saveText(), kNestedText);
}

TEST(Lookup, AnyLetterCase) {
    auto f = parsed("level {\n\tsettings {\n\t\tdeckX = 100\n\t}\n}\n");
    EXPECT_EQ(f->getFloat("LEVEL::Settings::DECKX", 0), 100.0f);
    EXPECT_EQ(f->getString("level::settings::deckx", 0), " 100");
}

TEST(Lookup, PathSplitting) {
    using P = std::vector<std::string>;
    // Splitting happens only at "::". A doubled separator leaves an empty piece, a trailing empty
    // piece is dropped while a leading one is kept, a single ":" does not split, and an empty path
    // gives no pieces.
    EXPECT_EQ(splitDataPath("a::b"), (P{"a", "b"}));
    EXPECT_EQ(splitDataPath("a::::b"), (P{"a", "", "b"}));
    EXPECT_EQ(splitDataPath("a::"), (P{"a"}));
    EXPECT_EQ(splitDataPath("::a"), (P{"", "a"}));
    EXPECT_EQ(splitDataPath("a:b"), (P{"a:b"}));
    EXPECT_EQ(splitDataPath(""), (P{}));
}

TEST(Lookup, OnePieceLooksInTheRootEmptyPiecesNameUnnamedGroups) {
    // "top" has one piece and is looked up in the root. "::k" starts with an empty piece, which
    // names the unnamed group written as a bare "{".
    auto f = parsed("top = 3\n{\n\tk = 4\n}\n");
    EXPECT_EQ(f->getFloat("top", 0), 3.0f);
    EXPECT_EQ(f->getFloat("::k", 0), 4.0f);
    EXPECT_EQ(f->getString("", 0), "");
    EXPECT_EQ(f->getFloat("::", 0), 0.0f);
}

TEST(Lookup, GetGroupWalksAllButTheLast) {
    auto f = parsed(kNestedText);
    // Every piece but the last is a group name, matched in any letter case. The last piece names a
    // key and is not looked up, so zero or one piece gives the root, and a missing group or an
    // entry in the middle gives nullptr.
    EXPECT_EQ(f->getGroup({"key"}), &f->_grupa);
    EXPECT_EQ(f->getGroup({}), &f->_grupa);
    ASSERT_NE(f->getGroup({"G", "H", "s"}), nullptr);
    EXPECT_EQ(f->getGroup({"G", "H", "s"})->_id, "h");
    EXPECT_EQ(f->getGroup({"g", "x", "s"}), nullptr);
    EXPECT_EQ(f->getGroup({"g", "h", "s", "t"}), nullptr);  // s is an entry, not a group
}

TEST(Lookup, ShowPrintsTheGroupFound) {
    auto f = parsed(kNestedText);
    float v = 0;
    // A nonzero third argument prints the group that holds the key. The printed form has no space
    // before "{" and none of the empty lines saveText adds. A failed lookup, or a third argument
    // of 0, prints nothing.
    const std::string out = captured([&] { v = f->getFloat("g::n", 0, 1); });
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(out, "g{\n\tn = 5\n\th{\n\t\ts = \"one\", \"two, three\"\n\t}\n}\n");
    EXPECT_EQ(captured([&] { f->getFloat("none::n", 0, 1); }), "");
    EXPECT_EQ(captured([&] { f->getFloat("g::n", 0, 0); }), "");
}

TEST(Lookup, MissingIsSilent) {
    auto f = parsed(kNestedText);
    EXPECT_EQ(captured([&] {
                  f->getString("x::y::z", 0);
                  f->getFloat("g::h::nothing", 3);
              }),
              "");
}

TEST(Setters, StringAtIndexTwoCreatesGroupsAndEmptyValues) {
    auto f = newRCMFile();
    // Index 2 creates groups a and b and fills indexes 0 and 1 with empty strings. Group a has no
    // entries, and its text still has an empty line after the opening brace.
    f->setString("a::b::c", "x", 2);
    EXPECT_EQ(f->getString("a::b::c", 0), "");
    EXPECT_EQ(f->getString("a::b::c", 2), "x");
    EXPECT_EQ(f->saveText(), "a {\n\n\tb {\n\t\tc = \"\", \"\", \"x\"\n\t}\n\n}\n\n");
}

TEST(Setters, FloatOnAStringEntryKeepsStringType) {
    auto f = parsed("g {\n\tk = \"abc\"\n}\n");
    // The entry keeps its string type, so the number is stored in setFloat's nine-digit form and
    // written inside quotes.
    f->setFloat("g::k", 2.5f, 0);
    EXPECT_EQ(f->getString("g::k", 0), "2.50000000");
    EXPECT_EQ(f->getFloat("g::k", 0), 2.5f);
    EXPECT_EQ(f->saveText(), "g {\n\tk = \"2.50000000\"\n}\n\n");
}

TEST(Setters, NumbersInSetFloatFormReadBackExactly) {
    const float values[] = {0.3f, 0.05f, -20.5f, 1e10f, 1e-7f, 123456.789f, -0.0f, 3.4e38f};
    auto f = newRCMFile();
    // The set includes negative zero, a value near the float maximum, and a tiny value; each must
    // come back exactly after writing and reading.
    for (int i = 0; i < 8; ++i) f->setFloat("n::v", values[i], i);
    EXPECT_EQ(f->getString("n::v", 1), "0.0500000007");
    EXPECT_EQ(f->getString("n::v", 2), "-20.5000000");
    auto back = parsed(f->saveText());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(back->getFloat("n::v", i), values[i]) << i;
}

TEST(Setters, ExistingGroupsAreReusedInAnyCase) {
    auto f = parsed(kNestedText);
    // "G" and "H" resolve to the existing g and h, so no second top group is made.
    f->setFloat("G::H::m", 2.0f, 0);
    EXPECT_EQ(f->_grupa._listaGrup.size(), 1u);
    EXPECT_EQ(f->getFloat("g::h::m", 0), 2.0f);
}

TEST(Setters, EmptyPathAndDeepPathAreRefused) {
    auto f = newRCMFile();
    // An empty path leaves the tree untouched.
    f->setString("", "x", 0);
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
    EXPECT_TRUE(f->_grupa._listaWpisow.empty());
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "g::";
    deep += "k";
    // A path 100 groups deep is refused with a printed problem, and not even its first groups are
    // created. A path with exactly kMaxGroupDepth groups is still accepted.
    const std::string out = captured([&] { f->setFloat(deep, 1.0f, 0); });
    EXPECT_NE(out.find("Napotkano problem : "), std::string::npos);
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
    // A path within the limit works.
    std::string ok;
    for (int i = 0; i < kMaxGroupDepth; ++i) ok += "g::";
    f->setFloat(ok + "k", 1.0f, 0);
    EXPECT_EQ(f->getFloat(ok + "k", 0), 1.0f);
}

TEST(Reader, PointFiveIsAnEmptyString) {
    // A value that starts with "." reads as an empty string of string type, not as a number.
    auto f = parsed("g {\n\tv = .5\n}\n");
    EXPECT_EQ(f->getString("g::v", 0), "");
    EXPECT_EQ(f->getFloat("g::v", 0), 0.0f);
    // getGroup ignores the last piece "v" and returns g, from which the entry is then taken by
    // name.
    EXPECT_EQ(f->getGroup({"g", "v"})->getEntry("v")->_type, entryTypeString);
}

TEST(Reader, TextWithoutEqualsJoinsTheNextKeyOrGroupName) {
    // A line without "=" is joined, with a tab, to the next line's key ("note for me\tkey") or to
    // the next group's name ("more\th").
    auto f = parsed("g {\n\tnote for me\n\tkey = 1\n\tmore\n\th {\n\t}\n}\n");
    EXPECT_EQ(f->getString("g::note for me\tkey", 0), " 1");
    ASSERT_EQ(f->getGroup({"g", "x"})->_listaGrup.size(), 1u);
    EXPECT_EQ(f->getGroup({"g", "x"})->_listaGrup[0]->_id, "more\th");
}

TEST(Reader, FinalBraceWithoutLineFeed) {
    // A final "}" with no line feed reads the same tree; the stored _txt gets a "\n" added.
    auto a = parsed("g {\n\tk = 1\n}");
    auto b = parsed("g {\n\tk = 1\n}\n");
    EXPECT_EQ(describe(*a), describe(*b));
    EXPECT_EQ(a->_txt, "g {\n\tk = 1\n}\n");
    EXPECT_EQ(a->getFloat("g::k", 0), 1.0f);
}

TEST(Reader, DuplicateKeysFirstFoundBothWritten) {
    // Keys match in any letter case, so the first of k and K is found, yet both are kept and
    // written.
    auto f = parsed("g {\n\tk = 1\n\tK = 2\n}\n");
    EXPECT_EQ(f->getFloat("g::k", 0), 1.0f);
    EXPECT_EQ(f->saveText(), "g {\n\tk = 1\n\tK = 2\n}\n\n");
}

TEST(Reader, RootEntriesAreNotSaved) {
    // Entries directly in the root can be read, but saveText writes only groups.
    auto f = parsed("loose = 1\ng {\n\tk = 2\n}\n");
    EXPECT_EQ(f->getFloat("loose", 0), 1.0f);
    EXPECT_EQ(f->saveText(), "g {\n\tk = 2\n}\n\n");
}

TEST(Reader, EntryEndsOnlyAtLineFeed) {
    // Text before a "}" on the same line, or at the very end, is no entry.
    auto f = parsed("g { a = 1 }\nh {\n\tb = 2\n}\nlast = 3");
    EXPECT_EQ(f->getString("g::a", 0), "");
    EXPECT_EQ(f->getFloat("h::b", 0), 2.0f);
    EXPECT_EQ(f->getString("last", 0), "");
}

TEST(Reader, CarriageReturnsAreTrimmed) {
    const std::string lf = "g {\n\tk = 1\n\ts = \"x y\"\n\th {\n\t\tn = -2.5\n\t}\n}\n";
    std::string crlf;
    // Each "\n" gets a "\r" before it. The trees then match the LF version, and no "\r" is left in
    // the string value.
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(describe(*parsed(crlf)), describe(*parsed(lf)));
    EXPECT_EQ(parsed(crlf)->getString("g::s", 0), "x y");
}

TEST(Reader, NulsAreOrdinaryCharacters) {
    // A NUL at the end of a name is white space (code 0) and trimmed away; one
    // inside a value stays.
    const std::string text("g\0 {\n\tk\0 = \"a\0b\"\n\tm\0n = 2\n}\n", 28);
    auto f = parsed(text);
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    EXPECT_EQ(f->_grupa._listaGrup[0]->_id, "g");
    EXPECT_EQ(f->getString("g::k", 0), std::string("a\0b", 3));
    EXPECT_EQ(f->getFloat(std::string("g::m\0n", 6), 0), 2.0f);
}

TEST(Reader, BracesInsideQuotesCountForBalanceOnlyOutside) {
    // The check ignores the quoted brace, the reader does not: the quoted "{"
    // opens a group that takes the "}" meant for g, and g then takes the rest
    // of the text. Nothing is read twice.
    auto f = parsed("g {\n\tt = \"{\"\n}\nafter = 1\n");
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    const TRCMGroup& g = *f->_grupa._listaGrup[0];
    EXPECT_EQ(g._id, "g");
    ASSERT_EQ(g._listaGrup.size(), 1u);
    // The group made by the quoted "{" is named by the text before that brace on its line.
    EXPECT_EQ(g._listaGrup[0]->_id, "t = \"");
    ASSERT_EQ(g._listaWpisow.size(), 1u);
    EXPECT_EQ(g._listaWpisow[0]->_id, "after");
    EXPECT_TRUE(f->_grupa._listaWpisow.empty());
}

TEST(Reader, ManyQuotedBracesAreReadOnce) {
    // Every quoted "{" opens a group that never closes; a parser that read such
    // a group's text again for its parent would take exponential time here.
    std::string text = "g {\n";
    for (int i = 0; i < 20000; ++i) text += "\tt" + std::to_string(i) + " = \"{\"\n";
    text += "}\n";
    auto f = newRCMFile();
    const std::string out = captured([&] { f->parseText(text); });
    // However many groups pass the depth limit, the problem is printed only once.
    EXPECT_EQ(out, "Napotkano problem : Grupy zagniezdzone glebiej niz 64 poziomy pominieto\n");
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    EXPECT_EQ(depthOf(f->_grupa), kMaxGroupDepth);
    // Quoted pairs close what they open.
    std::string pairs = "g {\n";
    // Each quoted "{" is followed by a line holding a quoted "}", which closes that group. g then
    // ends up with 20000 child groups, and the group after it reads normally.
    for (int i = 0; i < 20000; ++i) pairs += "\tt" + std::to_string(i) + " = \"{\"\n\t\"}\"\n";
    pairs += "}\nafter {\n\tk = 1\n}\n";
    auto p = parsed(pairs);
    ASSERT_EQ(p->_grupa._listaGrup.size(), 2u);
    EXPECT_EQ(p->_grupa._listaGrup[0]->_listaGrup.size(), 20000u);
    EXPECT_EQ(p->getFloat("after::k", 0), 1.0f);
}

TEST(Reader, ClosingBraceOfTheRootStopsReading) {
    // A "}" at root level ends reading, so b and the later "{" are never seen. "a = 1\n" takes
    // indexes 0 to 5, the stray "}" is at 6, and the root's _pos ends one past it, at 7.
    auto f = parsed("a = 1\n}\nb = 2\n{\n");
    EXPECT_EQ(f->getFloat("a", 0), 1.0f);
    EXPECT_EQ(f->getString("b", 0), "");
    EXPECT_EQ(f->_grupa._pos, 7);
}

TEST(Reader, GroupPositions) {
    TRCMFile f;
    // readAll names the root with its second argument instead of "MAINGROUP".
    const TRCMGroup root = f.readAll("x {\n}\ny {\nk = 1\n}\n", "R");
    EXPECT_EQ(root._id, "R");
    ASSERT_EQ(root._listaGrup.size(), 2u);
    // A group's _pos is the index of its opening brace: x's "{" is at 2, and y's "{" is at 8,
    // after the six characters of "x {\n}\n".
    EXPECT_EQ(root._listaGrup[0]->_pos, 2);  // "\n}"
    EXPECT_EQ(root._listaGrup[1]->_pos, 8);  // "\nk = 1\n}"
    EXPECT_EQ(root._pos, 0);                  // the root never closes
}

TEST(Checks, UnbalancedBracesAreReportedAndGiveAnEmptyTree) {
    auto f = newRCMFile();
    // Three "{" against two "}" makes parseText return 0 and print the counts. No tree is built,
    // and the root keeps the empty id.
    const std::string out = captured([&] { EXPECT_EQ(f->parseText("a {\nb {\nc {\n}\n}\n"), 0); });
    EXPECT_EQ(out, "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 3 \"}\" - 2\n");
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
    EXPECT_EQ(f->_grupa._id, "");
    EXPECT_EQ(f->getString("a::b", 0), "");
}

TEST(Checks, QuotedBracesAreNotCounted) {
    TRCMFile f;
    f._txt = "g {\n\ts = \"}}\"\n}\n";
    // checkGroups returns 1 when the braces pair. Braces inside quotes are skipped, and an
    // unclosed quote hides everything after it.
    EXPECT_EQ(f.checkGroups(), 1);
    f._txt = "g {\n\ts = \"{\n}\n";  // the open quote hides the "}"
    EXPECT_EQ(captured([&] { EXPECT_EQ(f.checkGroups(), 0); }),
              "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0\n");
}

TEST(Checks, CheckTxtAppendsLineFeedAfterFinalBrace) {
    TRCMFile f;
    f._txt = "a {\n}";
    // checkTxt returns 1 and adds a line feed after a final "}". Empty text stays empty.
    EXPECT_EQ(f.checkTxt(), 1);
    EXPECT_EQ(f._txt, "a {\n}\n");
    f._txt = "";
    EXPECT_EQ(f.checkTxt(), 1);
    EXPECT_EQ(f._txt, "");
}

TEST(Helpers, MyTrimTurnsStarsIntoZeros) {
    TRCMFile f;
    // myTrim trims spaces, "\r" and "\n" at both ends and turns each "*" into "0", including ones
    // inside the text.
    EXPECT_EQ(f.myTrim("  1*2 *\r\n"), "102 0");
    EXPECT_EQ(f.myTrim(""), "");
    EXPECT_EQ(f.errorMsg("x"), 0);
}

TEST(Helpers, PrintAllListsTheTree) {
    auto f = parsed(kNestedText);
    // printAll prints from the root, MAINGROUP, with an empty line after its brace, and returns 0.
    EXPECT_EQ(captured([&] { EXPECT_EQ(f->printAll(), 0); }),
              "MAINGROUP{\n\n\tg{\n\t\tn = 5\n\t\th{\n\t\t\ts = \"one\", \"two, three\"\n\t\t}\n\t}\n}\n");
}

TEST(Hostile, TenThousandOpeningBraces) {
    auto f = newRCMFile();
    // The brace check fails before any reading, so the counts are printed and no group is made.
    const std::string out = captured([&] { f->parseText(std::string(10000, '{')); });
    EXPECT_EQ(out, "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 10000 \"}\" - 0\n");
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
}

TEST(Hostile, DeepNestingIsCutAtTheLimitAndReportedOnce) {
    std::string text;
    // Line i of the opening part writes k = i, so the deepest group kept, kMaxGroupDepth levels
    // down, holds k = 63.
    for (int i = 0; i < 10000; ++i) text += "g {\nk = " + std::to_string(i) + "\n";
    for (int i = 0; i < 10000; ++i) text += "}\n";
    text += "after {\nk = 1\n}\n";
    auto f = newRCMFile();
    const std::string out = captured([&] { f->parseText(text); });
    EXPECT_EQ(out, "Napotkano problem : Grupy zagniezdzone glebiej niz 64 poziomy pominieto\n");
    EXPECT_EQ(depthOf(f->_grupa), kMaxGroupDepth);
    std::string path;
    for (int i = 0; i < kMaxGroupDepth; ++i) path += "g::";
    EXPECT_EQ(f->getFloat(path + "k", 0), 63.0f);
    // The text after the skipped part is read as usual.
    EXPECT_EQ(f->getFloat("after::k", 0), 1.0f);
    // And the cut tree writes and reads back.
    auto back = parsed(f->saveText());
    EXPECT_EQ(describe(*back), describe(*f));
}

TEST(Hostile, BalancedDeepBracesOnly) {
    auto f = newRCMFile();
    // Braces alone, with no text, are still cut at the depth limit.
    captured([&] { f->parseText(std::string(10000, '{') + std::string(10000, '}')); });
    EXPECT_EQ(depthOf(f->_grupa), kMaxGroupDepth);
}

TEST(Hostile, HugeLines) {
    const std::string big(1 << 20, 'x');
    // A megabyte value is kept whole. The megabyte line without "=" joins the next key with a tab,
    // as any such line does.
    auto f = parsed("g {\n\ts = \"" + big + "\"\n\t" + big + "\n\tk = 1\n}\n");
    EXPECT_EQ(f->getString("g::s", 0), big);
    EXPECT_EQ(f->getFloat("g::" + big + "\tk", 0), 1.0f);
    // A huge line without any line feed or brace.
    auto g = parsed(std::string(1 << 20, '='));
    EXPECT_TRUE(g->_grupa._listaWpisow.empty());
    // Many values on one line.
    std::string values = "g {\n\tv = 0";
    for (int i = 1; i < 100000; ++i) values += ", " + std::to_string(i);
    auto h = parsed(values + "\n}\n");
    // An entry with 100000 values reads its last value at index 99999.
    EXPECT_EQ(h->getFloat("g::v", 99999), 99999.0f);
}

TEST(Hostile, ArbitraryBytesDoNotBreakTheReader) {
    std::string bytes;
    uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        bytes.clear();
        for (int i = 0; i < 2000; ++i) {
            // A linear congruential step from a fixed start, so every run feeds the same bytes.
            // The state carries over between rounds.
            state = state * 1103515245u + 12345u;
            const char pick[] = "{}=\n\",ab 1-\r\t\0\xFF";
            // sizeof counts the terminating NUL, so the pick can also land on a NUL beyond the
            // visible "\0". The test passes if reading, saving and reading again all finish.
            bytes += pick[(state >> 16) % (sizeof pick)];
        }
        TRCMFile f;
        captured([&] { f.loadFromBytes(bytes); });
        TRCMFile again;
        captured([&] { again.parseText(f.saveText()); });
    }
}

struct EncodingCase {
    const char* name;
    std::string bytes;
};

// The same team text in UTF-8, where ñ takes two bytes.
const std::string kCountryText = "team {\n\tname = \"Espa\xC3\xB1" "a\"\n\tgroup = 3\n}\n";

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, SameTreeFromEveryEncoding) {
    ScratchFolder dir;
    // Every encoding must give a UTF-8 name and the same tree, whether the file is loaded from
    // disk or from bytes in memory.
    auto f = loadRCMFile(dir.write("teams.dat", GetParam().bytes));
    EXPECT_EQ(f->getString("team::name", 0), "Espa\xC3\xB1" "a");
    EXPECT_EQ(f->getFloat("team::group", 0), 3.0f);
    auto fromBytes = newRCMFile();
    fromBytes->loadFromBytes(GetParam().bytes);
    EXPECT_EQ(describe(*fromBytes), describe(*f));
}

std::string utf16(const std::string& ascii, bool bigEndian, const std::string& extra = "") {
    // The byte-order mark comes first, then each input byte as one two-byte unit in the chosen
    // order, so Latin-1 bytes become the matching UTF-16 units. extra is appended raw, which lets
    // a case end on an odd byte.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (unsigned char c : ascii) {
        out += bigEndian ? std::string("\0", 1) + static_cast<char>(c) : std::string(1, static_cast<char>(c)) + '\0';
    }
    return out + extra;
}

INSTANTIATE_TEST_SUITE_P(
    Files, EncodingTest,
    ::testing::Values(
        EncodingCase{"Latin1", "team {\n\tname = \"Espa\xF1" "a\"\n\tgroup = 3\n}\n"},
        EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" + kCountryText},
        EncodingCase{"Utf16Le", utf16("team {\n\tname = \"Espa\xF1" "a\"\n\tgroup = 3\n}\n", false)},
        EncodingCase{"Utf16Be", utf16("team {\n\tname = \"Espa\xF1" "a\"\n\tgroup = 3\n}\n", true)},
        EncodingCase{"Utf16LeOddByte", utf16("team {\n\tname = \"Espa\xF1" "a\"\n\tgroup = 3\n}\n", false, "x")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Encoding, WrittenLatin1OrUtf16) {
    ScratchFolder dir;
    auto f = newRCMFile();
    f->setString("team::name", "Espa\xC3\xB1" "a", 0);
    ASSERT_EQ(f->save(dir.file("latin.dat")), 0);
    // Text that fits Latin-1 is written as Latin-1 without a mark, with ñ as the single byte F1.
    EXPECT_EQ(ScratchFolder::read(dir.file("latin.dat")), "team {\n\tname = \"Espa\xF1" "a\"\n}\n\n");

    f->setString("team::name", "\xC5\x81\xC3\xB3" "d\xC5\xBA", 0);  // Łódź: beyond Latin-1
    ASSERT_EQ(f->save(dir.file("wide.dat")), 0);
    const std::string bytes = ScratchFolder::read(dir.file("wide.dat"));
    // A name beyond Latin-1 makes save write UTF-16 little-endian: the FF FE mark, then two bytes
    // for each character. The name counts as four characters, which gives the expected size.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEt\0", 4));
    EXPECT_EQ(bytes.size(), 2 + 2 * std::string("team {\n\tname = \"Lodz\"\n}\n\n").size());
    auto back = loadRCMFile(dir.file("wide.dat"));
    EXPECT_EQ(back->getString("team::name", 0), "\xC5\x81\xC3\xB3" "d\xC5\xBA");
}

TEST(RoundTrip, TreesBuiltBySettersSurviveSaveAndLoad) {
    ScratchFolder dir;
    auto f = newRCMFile();
    for (int i = 0; i < 40; ++i) {
        const std::string group = "level" + std::to_string(i % 7) + "::cards::c" + std::to_string(i);
        f->setFloat(group, static_cast<float>(i) * 1.25f - 7.0f, 0);
        f->setFloat(group, static_cast<float>(i) / 3.0f, 1);
        // The same few name entries are set again and again at indexes 0 to 2. The check below
        // therefore compares against f rather than against a fixed string.
        f->setString("level" + std::to_string(i % 7) + "::name", "Name, \xC3\xA9 " + std::to_string(i), i % 3);
    }
    f->setString("profile::nick", "\xC5\xBC\xC3\xB3\xC5\x82w", 0);  // forces UTF-16 on disk
    ASSERT_EQ(f->save(dir.file("tree.dat")), 0);
    auto back = loadRCMFile(dir.file("tree.dat"));
    for (int i = 0; i < 40; ++i) {
        const std::string group = "level" + std::to_string(i % 7) + "::cards::c" + std::to_string(i);
        EXPECT_EQ(back->getFloat(group, 0), static_cast<float>(i) * 1.25f - 7.0f);
        EXPECT_EQ(back->getFloat(group, 1), static_cast<float>(i) / 3.0f);
        EXPECT_EQ(back->getString("level" + std::to_string(i % 7) + "::name", i % 3),
                  f->getString("level" + std::to_string(i % 7) + "::name", i % 3));
    }
    EXPECT_EQ(back->getString("profile::nick", 0), "\xC5\xBC\xC3\xB3\xC5\x82w");
    // Whole numbers and strings write back to the very same text.
    auto plain = newRCMFile();
    plain->setFloat("a::n", 100.0f, 0);
    plain->setFloat("a::n", -2.0f, 1);
    plain->setString("a::b::s", "x, y", 0);
    // Text written from whole numbers and plain strings reads back and writes out unchanged.
    EXPECT_EQ(parsed(plain->saveText())->saveText(), plain->saveText());
    // A quote has no written form; it is left out and the rest of the file
    // still reads.
    auto quoted = newRCMFile();
    quoted->setString("a::tip", "\"FIRST\" \"", 0);
    quoted->setFloat("a::after", 3.0f, 0);
    auto back2 = parsed(quoted->saveText());
    // The quotes are dropped from the value, leaving FIRST and its trailing space, and the entry
    // after it still reads.
    EXPECT_EQ(back2->getString("a::tip", 0), "FIRST ");
    EXPECT_EQ(back2->getFloat("a::after", 0), 3.0f);
}

TEST(Load, MissingFileIsReportedAndEmpty) {
    ScratchFolder dir;
    const std::string path = dir.file("none.dat");
    std::unique_ptr<TRCMFile> f;
    // A missing file prints a problem and leaves an empty tree whose root id is "", while _path
    // still holds the path given.
    EXPECT_EQ(captured([&] { f = loadRCMFile(path); }), "Napotkano problem : Nie znaleziono pliku : " + path + "\n");
    EXPECT_EQ(f->_path, path);
    EXPECT_EQ(f->_grupa._id, "");
    EXPECT_EQ(f->getString("a::b", 0), "");
    EXPECT_EQ(f->getFloat("a::b", 0), 0.0f);
    // Setters still build a tree that can be saved.
    f->setFloat("a::b", 2.0f, 0);
    ASSERT_EQ(f->save(path), 0);
    EXPECT_EQ(ScratchFolder::read(path), "a {\n\tb = 2\n}\n\n");
}

TEST(Load, KeepsPathsAndText) {
    ScratchFolder dir(true);
    dir.write("data/x.dat", "x {\n\tk = 1\n}");
    auto f = loadRCMFile("data/x.dat");
    EXPECT_EQ(f->_path, "data/x.dat");
    // _path keeps the relative path as given, and _realPath gets the absolute one. The stored text
    // gains a final line feed.
    EXPECT_EQ(f->_realPath, platform::absolutePath(dir.path() + "/data/x.dat"));
    EXPECT_EQ(f->_txt, "x {\n\tk = 1\n}\n");
    EXPECT_EQ(f->_grupa._id, "MAINGROUP");
    // Loading again replaces the tree.
    dir.write("data/x.dat", "y {\n\tk = 2\n}\n");
    // Load replaces the tree, so nothing of x is left.
    f->Load("data/x.dat");
    EXPECT_EQ(f->getString("x::k", 0), "");
    EXPECT_EQ(f->getFloat("y::k", 0), 2.0f);
}

TEST(Load, FolderReadsAsEmptyFile) {
    ScratchFolder dir;
    auto f = loadRCMFile(dir.path());
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
    EXPECT_TRUE(f->_grupa._listaWpisow.empty());
}

TEST(Load, UnreadableFileIsReported) {
    ScratchFolder dir;
    const std::string path = dir.file("pipe.dat");
    // A FIFO exists at the path but is not a regular file, so the load reports it as unreadable
    // rather than as missing.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);  // exists, but is no regular file
    std::unique_ptr<TRCMFile> f;
    EXPECT_EQ(captured([&] { f = loadRCMFile(path); }), "Napotkano problem : Nie mozna odczytac pliku : " + path + "\n");
    EXPECT_TRUE(f->_grupa._listaGrup.empty());
}

// A damaged file is named once, with what is wrong, and read as far as it
// goes; a whole file is not reported.
TEST(Load, DamagedFilesAreNamedOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;  // nullptr: whole
    };
    // Each file is loaded twice and must be named at most once on standard error, with the reason
    // in brackets. Standard output is captured only to keep other prints out of the way.
    const Case cases[] = {
        {"whole.dat", "x {\n\tk = 1\n}\n", nullptr},
        {"empty.dat", "", "empty"},
        {"cut.dat", "x {\n\tk = 1\n\ty {\n", "its braces do not pair"},
        {"nul.dat", std::string(40, '\0'), "not text"},
        {"control.dat", "x {\n\tk = 1\x01\n}\n", "not text"},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        const std::string path = dir.write(c.name, c.bytes);
        testing::internal::CaptureStderr();
        captured([&] {
            loadRCMFile(path);
            loadRCMFile(path);
        });
        const std::string reports = testing::internal::GetCapturedStderr();
        EXPECT_EQ(reports, c.why ? "Couldn't load data file: " + path + " (" + c.why + ")\n" : "") << c.name;
    }
}

TEST(Save, FailureIsReportedAndKeepsTheOldFile) {
    ScratchFolder dir;
    auto f = parsed(kNestedText);

    const std::string missing = dir.file("NoFolder/settings.dat");
    int rc = 0;
    // Saving into a folder that does not exist returns −1, prints a problem starting with the
    // path, and creates no folder.
    std::string out = captured([&] { rc = f->save(missing); });
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out.rfind("Napotkano problem : Nie mozna zapisac pliku : " + missing, 0), 0u) << out;
    EXPECT_EQ(platform::pathKind(dir.file("NoFolder")), platform::PathKind::NONE);

    // The target is blocked: the old file stays as it was.
    const std::string path = dir.write("profile.dat", "old");
    // A folder named after the target plus ".tmp-" and the process id takes the name saveChecked
    // writes to before replacing the target. The save therefore fails, reports the error both in
    // the string and in the printed output, and "old" stays in place.
    ASSERT_TRUE(platform::createFolder(path + ".tmp-" + std::to_string(::getpid())));
    std::string error;
    bool ok = true;
    out = captured([&] { ok = f->saveChecked(path, &error); });
    EXPECT_FALSE(ok);
    EXPECT_NE(error, "");
    EXPECT_NE(out.find(error), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(path), "old");
    // The tree in memory is not changed by saving.
    EXPECT_EQ(f->saveText(), kNestedText);
}

}  // namespace
