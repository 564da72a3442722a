// The content validator on small hostile game folders: missing files,
// wrong sizes, undecodable pictures and sounds, unbalanced data files, texts
// too short, misquoted values, and the files GUI, theme, catalogue and
// bitmap-font files name.
#include "validate_content/content_validator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bmfont/bitmap_font.h"
#include "platform/image_codec.h"
#include "support/scratch_folder.h"

namespace {

// Short names for the three readiness levels an entry can carry. `entry()` defaults to `kBuilt`,
// so an entry that names no level is one whose reader exists.
constexpr ContentReadiness kBuilt = ContentReadiness::Built;
constexpr ContentReadiness kShipped = ContentReadiness::ShippedNow;
constexpr ContentReadiness kPending = ContentReadiness::Pending;

// Encodes a w by h picture in which every RGBA byte is 200, and returns the PNG bytes as a string
// so a test can write them whole or cut them. For example, 4 by 4 gives 64 pixel bytes before
// encoding.
std::string pngBytes(int w, int h) {
    // Casting to size_t before multiplying computes w * h * 4 in size_t rather than int.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
    std::string out;
    platform::encodePNG(w, h, rgba, out);
    return out;
}

// Reads a whole file as raw bytes. If the file cannot be opened, the stream yields nothing and the
// result is empty, which is why the sound test asserts non-empty bytes before using them.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A TrueType font on the host. The GUI and font tests copy it into a folder, and the bitmap-font
// tests bake from it, so those tests need it present.
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// One game folder and the findings about it.
class GameFolder {
public:
    // Writes an encoded w by h picture at a path relative to the game folder.
    void png(const std::string& rel, int w, int h) { dir_.write(rel, pngBytes(w, h)); }
    void file(const std::string& rel, const std::string& bytes) { dir_.write(rel, bytes); }
    // The full path of a relative path, for code that writes into the folder itself rather than
    // through `file`.
    std::string full(const std::string& rel) const { return dir_.file(rel); }

    // Replaces the entries, builds a new validator over the folder and runs it on them. The
    // returned report is owned by `validator_`, so the reference stays valid only until the next
    // `check` replaces that validator.
    const ContentReport& check(std::initializer_list<ContentEntry> entries) {
        entries_.assign(entries.begin(), entries.end());
        validator_ = std::make_unique<ContentValidator>(dir_.path());
        validator_->run(entries_);
        return validator_->report();
    }
    // Returns the current validator, creating one that has run nothing if there is none yet. Tests
    // then call `need` on it directly. After `check`, it returns that same validator, so later
    // needs land in the same report.
    ContentValidator& validator() {
        if (!validator_) validator_ = std::make_unique<ContentValidator>(dir_.path());
        return *validator_;
    }

private:
    // The scratch folder that holds the game files under test.
    ScratchFolder dir_;
    std::vector<ContentEntry> entries_;
    // The last validator built, which owns the report the tests read.
    std::unique_ptr<ContentValidator> validator_;
};

// An entry for `path` with the given shape. The other fields are fixed test labels, and readiness
// defaults to `kBuilt`.
ContentEntry entry(const char* path, ContentShape shape, ContentReadiness r = kBuilt) {
    return ContentEntry{"kTest", path, shape, r, "test", "a test file"};
}

// The details of the findings of one kind about one path.
std::vector<std::string> details(const ContentReport& report, FindingKind kind, const std::string& path) {
    // Collects the detail of every finding that matches both kind and path, in report order. An
    // empty result is how tests assert that a file passed.
    std::vector<std::string> out;
    for (const Finding& f : report.findings())
        if (f.kind == kind && f.path == path) out.push_back(f.detail);
    return out;
}

// Matches a substring, so a test pins only the part of a message it cares about.
bool anyDetailHas(const ContentReport& report, FindingKind kind, const std::string& path, const std::string& part) {
    for (const std::string& d : details(report, kind, path))
        if (d.find(part) != std::string::npos) return true;
    return false;
}

// The whole report as text, streamed into failure messages.
std::string everything(const ContentReport& report) { return report.text(); }

// One picture is present and three are absent. Only the built and shipped ones count as required.
TEST(ContentValidator, MissingContentFailsOnlyWhenItsReaderExistsOrItIsShipped) {
    GameFolder g;
    g.png("gfx/here.png", 4, 4);
    const ContentReport& r = g.check({entry("gfx/here.png", image()), entry("gfx/built.png", image(), kBuilt),
                                      entry("gfx/shipped.png", image(), kShipped),
                                      entry("gfx/later.png", image(), kPending)});
    // Each of the four entries counts as checked, whether its file is present or missing.
    EXPECT_EQ(r.filesChecked(), 4);
    // `built.png` and `shipped.png` are required and missing (2), while `later.png` is missing but
    // pending (1). Only the 2 required ones are problems and make the report fail.
    EXPECT_EQ(r.missingCount(true), 2);
    EXPECT_EQ(r.missingCount(false), 1);
    EXPECT_EQ(r.problemCount(), 2);
    EXPECT_TRUE(r.failed());
    EXPECT_TRUE(r.has(FindingKind::Missing, "gfx/built.png"));
    EXPECT_FALSE(r.has(FindingKind::Missing, "gfx/here.png"));

    // A folder whose only absence is pending content does not fail.
    GameFolder onlyPending;
    EXPECT_FALSE(onlyPending.check({entry("gfx/later.png", image(), kPending)}).failed());
}

TEST(ContentValidator, PicturesMustDecodeAndHaveTheShapeTheCodeReliesOn) {
    GameFolder g;
    g.png("gfx/full-ok.png", 1024, 768);
    // A full-screen picture must be exactly 1024 x 768, so 700 rows fail.
    g.png("gfx/full-short.png", 1024, 700);
    g.file("gfx/garbage.png", "this is not a picture");
    const std::string good = pngBytes(8, 8);
    // The first half of a valid PNG fails to decode, just as text does.
    g.file("gfx/cut.png", good.substr(0, good.size() / 2));
    // `strip(62, 93, 10)` needs ten cells of 62 x 93 side by side, which 620 = 10 * 62 meets. A
    // width of 600 holds only 9 whole cells (9 * 62 = 558), which is the number the report gives.
    g.png("gfx/kick-ok.png", 620, 93);
    g.png("gfx/kick-short.png", 600, 93);
    // `image(1, 1)` demands exactly that size, so 2 x 1 fails.
    g.png("gfx/dot.png", 2, 1);
    const ContentReport& r =
        g.check({entry("gfx/full-ok.png", fullScreen()), entry("gfx/full-short.png", fullScreen()),
                 entry("gfx/garbage.png", image()), entry("gfx/cut.png", image()),
                 entry("gfx/kick-ok.png", strip(62, 93, 10)), entry("gfx/kick-short.png", strip(62, 93, 10)),
                 entry("gfx/dot.png", image(1, 1))});
    EXPECT_TRUE(details(r, FindingKind::Malformed, "gfx/full-ok.png").empty());
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/full-short.png", "1024 x 700, must be 1024 x 768"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/garbage.png", "does not decode"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/cut.png", "does not decode"));
    EXPECT_TRUE(details(r, FindingKind::Malformed, "gfx/kick-ok.png").empty());
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/kick-short.png", "holds 9 cells of 62 x 93"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/dot.png", "2 x 1, must be 1 x 1"));
    // Five pictures fail: full-short, garbage, cut, kick-short and dot.
    EXPECT_EQ(r.malformedCount(true), 5);
}

TEST(ContentValidator, TextFilesNeedTheLinesTheirReadersUseAndLineFeedsOnly) {
    GameFolder g;
    g.file("txt/ok.txt", "one\ntwo\nthree\n");
    g.file("txt/short.txt", "one\ntwo\n");
    g.file("txt/empty.txt", "");
    // The file has three lines, but CR LF endings are reported on their own.
    g.file("txt/crlf.txt", "one\r\ntwo\r\nthree\r\n");
    g.file("txt/middle.txt", "one\n\nthree");  // an empty line in the middle is a line
    const ContentReport& r = g.check({entry("txt/ok.txt", text(3)), entry("txt/short.txt", text(3)),
                                      entry("txt/empty.txt", text(1)), entry("txt/crlf.txt", text(3)),
                                      entry("txt/middle.txt", text(3))});
    // A file with exactly the lines read passes.
    EXPECT_TRUE(details(r, FindingKind::Malformed, "txt/ok.txt").empty());
    // The last line counts without a trailing line feed, and the blank middle line counts too, so
    // `middle.txt` has the 3 lines it needs.
    EXPECT_TRUE(details(r, FindingKind::Malformed, "txt/middle.txt").empty());
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "txt/short.txt", "has 2 line(s); line 3 is read"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "txt/empty.txt", "has 0 line(s)"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "txt/crlf.txt", "CR LF"));
}

TEST(ContentValidator, DataFilesMustBalanceHoldTheirKeysAndBeWrittenAsTheReaderReads) {
    GameFolder g;
    // The braces do not balance: "a {", "b {" and the final "{" open three blocks, while one "}"
    // closes.
    g.file("data/unbalanced.dat", "a {\n\tb {\n\t\tx = 1\n\t}\n{\n");
    // Holds `spots::i` but not `spots::spot1`. `dataFile` takes required keys separated by spaces,
    // and only the absent key is reported.
    g.file("data/keys.dat", "spots {\n\ti = 1\n}\n");
    g.file("data/slips.dat",
           "g {\n"
           "\tnote without an equals sign\n"
           "\thalf = .5\n"
           "\tname = plain\n"
           "\tpair = \"a\",\"b\"\n"
           "\tgood = \"x\", \"y, z\"\n"
           "\tnums = 1, -2.5, 3\n"
           "\ttwo = 1 = 2\n"
           "}\n");
    const ContentReport& r = g.check({entry("data/unbalanced.dat", dataFile()),
                                      entry("data/keys.dat", dataFile("spots::i spots::spot1")),
                                      entry("data/slips.dat", dataFile())});
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/unbalanced.dat", "3 \"{\" and 1 \"}\""));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/keys.dat", "has no key spots::spot1"));
    EXPECT_FALSE(anyDetailHas(r, FindingKind::Malformed, "data/keys.dat", "spots::i"));
    const std::string p = "data/slips.dat";
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "line 2: \"note without an equals sign\" has no \"=\""));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "line 3: half value \".5\" is misread (numbers must start"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "line 4: name value \"plain\" is misread"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "line 5: pair value \"\"b\"\" is misread"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "line 8: more than one \"=\""));
    EXPECT_FALSE(anyDetailHas(r, FindingKind::Malformed, p, "line 6"));
    EXPECT_FALSE(anyDetailHas(r, FindingKind::Malformed, p, "line 7"));
}

// The same path needed twice, first as pending and then as required.
TEST(ContentValidator, AFileNamedByPendingAndByRequiredContentIsRequired) {
    GameFolder g;
    ContentValidator& v = g.validator();
    v.need("gfx/shared.png", expect(image()), false, "named by a pending file");
    // Missing while only a pending file names it, so the report has not failed.
    EXPECT_FALSE(v.report().failed());
    v.need("gfx/shared.png", expect(image()), true, "named by a required file");
    EXPECT_TRUE(v.report().failed());
    // The second need makes the one missing file required rather than adding a second one, so it
    // is counted once and only as required.
    EXPECT_EQ(v.report().missingCount(true), 1);
    EXPECT_EQ(v.report().missingCount(false), 0);
    EXPECT_EQ(v.report().filesChecked(), 1);
}

// Builds a card catalogue with two picture strips and 52 suit cards. With `withSpecialCards`, it
// adds five cards with ids 101 to 105 on the second strip. With `quoteNames`, the `nazwa` values
// are quoted.
std::string cardsDat(bool withSpecialCards, bool quoteNames) {
    // The thirteen figures, in the order each suit lists them.
    static const char* const figures[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string s = "cards {\n\timgs = 2\n\timg1 = \"gfx/cards/faces.png\", \"10 14 52\"\n"
                    "\timg2 = \"gfx/cards/pieces.png\", \"10 14 5\"\n";
    std::string records;
    int i = 0;
    // Each call numbers the next record `c<i>`, so the record names run from c1 with no gaps.
    auto add = [&](int id, int img, int frame, const std::string& nazwa, int kolor) {
        ++i;
        records += "\tc" + std::to_string(i) + " {\n\t\tid = " + std::to_string(id) + "\n\t\timg = " +
                   std::to_string(img) + "\n\t\tframe = " + std::to_string(frame) + "\n\t\tnazwa = " +
                   (quoteNames ? "\"" + nazwa + "\"" : nazwa) + "\n\t\tkolor = " + std::to_string(kolor) + "\n\t}\n";
    };
    for (int suit = 0; suit < 4; ++suit)
        for (int f = 0; f < 13; ++f) add(suit * 13 + f + 1, 1, suit * 13 + f, figures[f], suit + 1);
    if (withSpecialCards) {
        add(101, 2, 0, "SLOT", 1);
        add(102, 2, 1, "EVENT", 1);
        add(103, 2, 2, "ATTACK", 1);
        add(104, 2, 3, "LOCK", 1);
        add(105, 2, 4, "LOCK", 1);
    }
    // `i` is written ahead of the records but only after they are all built, so it equals the
    // record count: 52 or 57.
    return s + "\ti = " + std::to_string(i) + "\n" + records + "}\n";
}

TEST(ContentValidator, TheCardCatalogueNeedsItsIdsItsStripsAndQuotedFigures) {
    GameFolder good;
    good.file("data/cards.dat", cardsDat(true, true));
    // The face strip holds 52 cells 10 wide (520) and the piece strip holds 5 (50), matching the
    // counts the catalogue names.
    good.png("gfx/cards/faces.png", 520, 14);
    good.png("gfx/cards/pieces.png", 50, 14);
    const ContentReport& ok = good.check({entry("data/cards.dat", dataFile("cards::imgs cards::i"))});
    // Its path makes it the game's card catalogue, read with its reader's checks.
    EXPECT_FALSE(ok.failed()) << everything(ok);

    GameFolder g;
    // The faulty catalogue has no special cards and unquoted names.
    g.file("data/cards.dat", cardsDat(false, false));
    g.png("gfx/cards/faces.png", 500, 14);  // 50 cells, 52 are cut
    ContentValidator& v = g.validator();
    // The Cards role is given explicitly here, so the catalogue's reader checks run through
    // `need`.
    v.need("data/cards.dat", expect(dataFile(), DataRole::Cards), true, "test");
    const ContentReport& r = v.report();
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/cards/faces.png", "holds 50 cells"));
    EXPECT_TRUE(r.has(FindingKind::Missing, "gfx/cards/pieces.png"));
    // Without the special cards, ids such as 102 and 103 are reported absent.
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/cards.dat", "has no card 102"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/cards.dat", "has no card 103"));
    // nazwa = 10 unquoted is a number entry: its text keeps the leading space.
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/cards.dat", "cards::c9::nazwa is written unquoted"));
    // nazwa = K unquoted is a string entry cut to nothing.
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/cards.dat", "cards::c12::nazwa is empty"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/cards.dat", "the first 13 cards must be one full suit"));
}

TEST(ContentValidator, TheCardCatalogueRoleFindsItsReaderChecks) {
    GameFolder g;
    g.file("data/cards.dat", cardsDat(true, true));
    g.png("gfx/cards/faces.png", 520, 14);
    g.png("gfx/cards/pieces.png", 50, 14);
    ContentValidator& v = g.validator();
    v.need("data/cards.dat", expect(dataFile(), DataRole::Cards), true, "test");
    EXPECT_FALSE(v.report().failed()) << v.report().text();
    // Registry paths map to the roles whose checks they get. Any other path is Plain.
    EXPECT_EQ(roleOfRegistryPath(contentpath::kCardsData), DataRole::Cards);
    EXPECT_EQ(roleOfRegistryPath(contentpath::kWindowTheme), DataRole::Theme);
    EXPECT_EQ(roleOfRegistryPath("data/other.dat"), DataRole::Plain);
}

TEST(ContentValidator, ATeamNameLineAtTheTopOfTheIntRangeNeedsThatLineAndDoesNotWrap) {
    // The short name is read from the line after the full name's; with the
    // full name's line at INT_MAX that line must stay huge (the text file
    // lacks it), not wrap round to a line every file has.
    GameFolder g;
    g.file("data/teams.dat", "teams {\n maxGoalScore = 3\n txt = \"txt/teams.txt\"\n i = 1\n"
                             " team1 {\n  id = 1\n  flag = \"gfx/flags/a\"\n  name = 3000000000\n  goal = 1\n }\n}\n");
    // Two lines only, so neither the held line nor the one after it exists.
    g.file("txt/teams.txt", "Alpha\nAlp\n");
    g.png("gfx/flags/a.png", 4, 4);
    g.png("gfx/flags/a_small.png", 2, 2);
    ContentValidator& v = g.validator();
    v.need("data/teams.dat", expect(dataFile(), DataRole::Teams), true, "test");
    EXPECT_TRUE(anyDetailHas(v.report(), FindingKind::Malformed, "txt/teams.txt", "line 2147483647 is read"))
        << v.report().text();
}

// An event deck of `cards` cards with ids 1.., each with its picture and
// two text lines (title, description).
std::string eventDeck(int cards, const std::string& folder = "gfx/cards/") {
    // Each card is a record `ev<n>` with id n.
    std::string s = "events {\n i = " + std::to_string(cards) + "\n";
    for (int i = 1; i <= cards; ++i) {
        const std::string n = std::to_string(i);
        s += " ev" + n + " {\n  id = " + n + "\n  img = \"" + folder + "e" + n + ".png\"\n  name = " +
             std::to_string(2 * i - 1) + "\n  opis = " + std::to_string(2 * i) + "\n }\n";
    }
    return s + "}\n";
}

std::string deckTexts(int cards) {
    std::string s;
    for (int i = 1; i <= cards; ++i) s += "TITLE " + std::to_string(i) + "\nWhat it does.\n";
    return s;
}

TEST(ContentValidator, TheEventDecksNameTheirPicturesAndTextLinesAndTheirIds) {
    GameFolder good;
    good.file("data/events.dat", eventDeck(15));
    good.file("txt/events.txt", deckTexts(15));
    // All 15 pictures share one size, so the deck raises no size warning.
    for (int i = 1; i <= 15; ++i) good.png("gfx/cards/e" + std::to_string(i) + ".png", 18, 25);
    ContentValidator& ok = good.validator();
    ok.need("data/events.dat", expect(dataFile("events::i"), DataRole::EventDeck), true, "test");
    EXPECT_FALSE(ok.report().failed()) << ok.report().text();
    EXPECT_EQ(ok.report().warningCount(), 0) << ok.report().text();
    EXPECT_EQ(roleOfRegistryPath(contentpath::kEventsData), DataRole::EventDeck);
    EXPECT_EQ(roleOfRegistryPath(contentpath::kEnemyGoalData), DataRole::AttackDeck);

    // Fourteen events, the third without an id, a blank title, one picture
    // missing and one of another size.
    GameFolder g;
    std::string dat = eventDeck(14);
    // Cuts the 7 characters "id = 3\n", so card ev3 has no id. The report then names 3 and 15 as
    // absent ids, so this check expects ids 1 to 15 and the 14-card deck lacks 15.
    dat.replace(dat.find("id = 3\n"), 7, "");
    g.file("data/events.dat", dat);
    std::string texts = deckTexts(14);
    texts.replace(texts.find("TITLE 2"), 7, "  ");
    g.file("txt/events.txt", texts);
    // `e1.png` is never written, and `e5.png` is 20 wide rather than 18, which gives the size
    // warning.
    for (int i = 2; i <= 14; ++i) g.png("gfx/cards/e" + std::to_string(i) + ".png", i == 5 ? 20 : 18, 25);
    ContentValidator& v = g.validator();
    v.need("data/events.dat", expect(dataFile("events::i"), DataRole::EventDeck), true, "test");
    const ContentReport& r = v.report();
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/events.dat", "card ev3 has no id")) << r.text();
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/events.dat", "has no event with id 3, 15"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "data/events.dat", "events::ev2::name names line 3"));
    EXPECT_TRUE(r.has(FindingKind::Missing, "gfx/cards/e1.png"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Warning, "data/events.dat", "card pictures differ in size"));

    // The attack deck: its texts and an opponent's goal (id 1) among others.
    GameFolder attack;
    std::string noGoal = eventDeck(3);
    // Replaces only the first "id = 1\n" (ev1's) with "id = 2", keeping the line feed. Two cards
    // then share id 2 and none has id 1.
    noGoal.replace(noGoal.find("id = 1\n"), 6, "id = 2");
    attack.file("data/enemyGoal.dat", noGoal);
    attack.file("txt/enemyGoal.txt", deckTexts(2));
    for (int i = 1; i <= 3; ++i) attack.png("gfx/cards/e" + std::to_string(i) + ".png", 18, 25);
    ContentValidator& a = attack.validator();
    a.need("data/enemyGoal.dat", expect(dataFile("events::i"), DataRole::AttackDeck), true, "test");
    EXPECT_TRUE(anyDetailHas(a.report(), FindingKind::Malformed, "data/enemyGoal.dat", "needs a card with id 1"))
        << a.report().text();
    EXPECT_TRUE(anyDetailHas(a.report(), FindingKind::Malformed, "txt/enemyGoal.txt", "line 6 is read"));
}

TEST(ContentValidator, GuiFilesNameFilesRelativeToTheirFolderAndDeclareTheirIds) {
    GameFolder g;
    // A real font, so that font's URL resolves and loads.
    g.file("gfx/fonts/f.ttf", fileBytes(kFontFile));
    g.file("txt/t.txt", "one\ntwo\n");
    g.png("gfx/gui/s/step.png", 102, 30);  // not 4 equal cells side by side
    g.png("gfx/gui/s/blend.png", 40, 61);  // DIR V: 2 cells stacked, 61 is odd
    g.png("gfx/gui/s/anim.png", 90, 30);   // 3 distinct frames: fine
    // The theme defines only `leftUp`, so its other required pieces, such as `srodek`, are
    // reported absent.
    g.file("gfx/gui/window/t.txt", "TEMAT {\n\tOKNO {\n\t\tleftUp = \"lu.png\"\n\t}\n}\n");
    g.png("gfx/gui/window/lu.png", 8, 8);
    g.file("gfx/gui/s/s.gui",
           "FONT big { URL = ../../fonts/f.ttf SIZE = 20 }\n"
           "FONT lost { URL = ../../fonts/none.ttf }\n"
           "THEME th { URL = ../window/t.txt }\n"
           "BUTTON ok { TYP = TEXT_BUTTON TXT = [../../../txt/t.txt|5] FONT = big }\n"
           "BUTTON play { TYP = FSTEP_BUTTON GFX = step.png POSITION = \"1 2\" }\n"
           "BUTTON fade { TYP = BLEND_BUTTON GFX = blend.png DIR = V }\n"
           "BUTTON odd { TYP = text_button }\n"
           "TEXT label { FONT = later TXT = Hi }\n"
           "ANIM deco { GFX = anim.png SCHEMAT = \"[LOOP(80)] 0 1 2 1\" }\n"
           "FONT later { URL = ../../fonts/f.ttf }\n");
    // `gui` lists the widget ids the code looks up. "exit" is not declared, and the other three
    // are.
    const ContentReport& r = g.check({entry("gfx/gui/s/s.gui", gui("ok play deco exit"), kShipped)});
    const std::string p = "gfx/gui/s/s.gui";
    EXPECT_TRUE(r.has(FindingKind::Missing, "gfx/fonts/none.ttf"));
    EXPECT_FALSE(r.has(FindingKind::Missing, "gfx/fonts/f.ttf"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "txt/t.txt", "has 2 line(s); line 5 is read"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/gui/s/step.png", "not 4 equal cells side by side"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/gui/s/blend.png", "not 2 equal cells stacked"));
    EXPECT_TRUE(details(r, FindingKind::Malformed, "gfx/gui/s/anim.png").empty());
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "unknown TYP \"text_button\""));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "FONT later is not declared by a FONT block above it"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, p, "declares no widget \"exit\""));
    // `ok` is declared, so no finding names it.
    EXPECT_FALSE(anyDetailHas(r, FindingKind::Malformed, p, "\"ok\""));
    // The theme's pieces are looked up in the theme's folder; the missing ones are named.
    EXPECT_FALSE(r.has(FindingKind::Missing, "gfx/gui/window/lu.png"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/gui/window/t.txt", "has no key TEMAT::OKNO::srodek"));
    EXPECT_TRUE(r.failed());
}

TEST(ContentValidator, APathLeavingTheGameFolderIsMalformed) {
    GameFolder g;
    // The font path climbs four levels from `gfx/gui/s`, one more than reaches the game folder.
    // The button's picture is absolute.
    g.file("gfx/gui/s/s.gui", "FONT f { URL = ../../../../etc/fonts/x.ttf }\nBUTTON a { GFX = /tmp/a.png }\n");
    const ContentReport& r = g.check({entry("gfx/gui/s/s.gui", gui("a"))});
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/gui/s/s.gui", "not a path inside the game folder"));
    // One finding for each of the two paths.
    EXPECT_EQ(details(r, FindingKind::Malformed, "gfx/gui/s/s.gui").size(), 2u);
}

// Bakes a 16-pixel font onto 256 x 256 pages before each test. A test may alter `font_` before
// `checkWith` writes it as `gfx/fonts/bf` and checks it.
class BitmapFontFolder : public ::testing::Test {
protected:
    void SetUp() override {
        bmfont::BakeOptions o;
        o.fontPath = kFontFile;
        o.pixelSize = 16;
        o.pageWidth = o.pageHeight = 256;
        o.pageStem = "bf";
        std::string error;
        ASSERT_TRUE(bmfont::bakeFont(o, font_, error)) << error;
    }
    const ContentReport& checkWith(const bmfont::BakedFont& font) {
        std::string error;
        // The fonts folder is made before the font is written there.
        std::filesystem::create_directories(g_.full("gfx/fonts"));
        EXPECT_TRUE(bmfont::writeBakedFont(font, g_.full("gfx/fonts/bf"), error)) << error;
        // Only the descriptor is listed, and its pages are found through it.
        return g_.check({entry("gfx/fonts/bf.fnt", bitmapFont())});
    }
    GameFolder g_;
    bmfont::BakedFont font_;
};

TEST_F(BitmapFontFolder, ABakedFontPasses) {
    const ContentReport& r = checkWith(font_);
    EXPECT_FALSE(r.failed()) << r.text();
    // One descriptor and one page make 2 checked files.
    EXPECT_EQ(r.filesChecked(), 2);  // the descriptor and its page
}

TEST_F(BitmapFontFolder, ANegativeFontSizeAPackedFontAndMissingCharactersAreMalformed) {
    font_.descriptor.info.fontSize = -16;
    font_.descriptor.common.bitField = 1;
    auto& chars = font_.descriptor.chars;
    // Removes the ':' glyph so the report lists it as absent.
    chars.erase(std::remove_if(chars.begin(), chars.end(), [](const bmfont::CharRecord& c) { return c.id == ':'; }),
                chars.end());
    const ContentReport& r = checkWith(font_);
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bf.fnt", "fontSize -16"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bf.fnt", "bitField 1"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bf.fnt", "no characters for: :"));
}

TEST_F(BitmapFontFolder, PagesMustExistAndBePowersOfTwoOfTheDescribedSize) {
    // A 200 x 256 page, with its pixels resized to match so it still encodes. 200 is not a power
    // of two and differs from the 256 the descriptor states.
    font_.pages[0].width = 200;
    font_.pages[0].height = 256;
    font_.pages[0].rgba.resize(static_cast<size_t>(200) * 256 * 4);
    const ContentReport& r = checkWith(font_);
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bf_0.png", "powers of two"));
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bf_0.png", "must be 256 x 256"));

    GameFolder other;
    // The descriptor is written alone, so its page is missing.
    other.file("gfx/fonts/bf.fnt", bmfont::encodeDescriptor(font_.descriptor));
    const ContentReport& missing = other.check({entry("gfx/fonts/bf.fnt", bitmapFont())});
    EXPECT_TRUE(missing.has(FindingKind::Missing, "gfx/fonts/bf_0.png"));
    // The same path is rewritten with bytes that are not a readable descriptor, then checked
    // again.
    other.file("gfx/fonts/bf.fnt", "BMF\x03 not really");
    EXPECT_TRUE(anyDetailHas(other.check({entry("gfx/fonts/bf.fnt", bitmapFont())}), FindingKind::Malformed,
                             "gfx/fonts/bf.fnt", "not a readable bitmap-font descriptor"));
}

TEST(ContentValidator, SoundsAndFontsMustDecode) {
    GameFolder g;
    // The file must be present: `fileBytes` returns empty on a failed open, and the assert stops
    // the test there.
    const std::string ogg = fileBytes(std::string(FIELDSTACK_TEST_DATA) + "/platform/tone-300ms-mono.ogg");
    ASSERT_FALSE(ogg.empty());
    g.file("sfx/ok.ogg", ogg);
    g.file("sfx/noise.ogg", "not a sound at all");
    // The first 60 bytes of a valid Ogg file.
    g.file("sfx/cut.ogg", ogg.substr(0, 60));
    g.file("gfx/fonts/ok.ttf", fileBytes(kFontFile));
    g.file("gfx/fonts/bad.ttf", "not a font");
    const ContentReport& r = g.check({entry("gfx/fonts/ok.ttf", trueType()), entry("gfx/fonts/bad.ttf", trueType())});
    ContentValidator& v = g.validator();  // the same validator: sounds are only ever named by data files
    // Sounds are added through `need` as required files.
    for (const char* s : {"sfx/ok.ogg", "sfx/noise.ogg", "sfx/cut.ogg"}) v.need(s, expect(sound()), true, "test");
    EXPECT_TRUE(details(r, FindingKind::Malformed, "gfx/fonts/ok.ttf").empty());
    EXPECT_TRUE(anyDetailHas(r, FindingKind::Malformed, "gfx/fonts/bad.ttf", "cannot load it"));
    const ContentReport& s = v.report();
    EXPECT_TRUE(details(s, FindingKind::Malformed, "sfx/ok.ogg").empty());
    EXPECT_TRUE(anyDetailHas(s, FindingKind::Malformed, "sfx/noise.ogg", "neither Ogg Vorbis nor WAV"));
    EXPECT_TRUE(anyDetailHas(s, FindingKind::Malformed, "sfx/cut.ogg", "does not decode"));
}

TEST(ContentReport, PrintsRequiredProblemsFirstAndCountsEachPathOnce) {
    // A report filled by hand, with duplicate findings on one path.
    ContentReport r;
    r.checked("gfx/ok.png");
    r.missing("gfx/a.png", true, "image; named by x");
    r.missing("gfx/a.png", true, "image; named by y");
    r.malformed("txt/b.txt", true, "too short");
    r.malformed("txt/b.txt", true, "CR LF");
    r.missing("gfx/later.png", false, "pending");
    r.warning("data/c.dat", "odd");
    // Four paths are counted once each: `ok.png`, `a.png`, `b.txt` and `later.png`.
    EXPECT_EQ(r.filesChecked(), 4);
    // Two findings on `a.png`, and two on `b.txt`, still count one file each.
    EXPECT_EQ(r.missingCount(true), 1);
    EXPECT_EQ(r.malformedCount(true), 1);
    EXPECT_EQ(r.missingCount(false), 1);
    EXPECT_EQ(r.warningCount(), 1);
    EXPECT_EQ(r.problemCount(), 2);
    const std::string text = r.text();
    // The malformed section header gives 2, its number of findings, while the counts are per file.
    EXPECT_LT(text.find("Required content missing (1)"), text.find("Required content malformed (2)"));
    EXPECT_LT(text.find("Required content malformed"), text.find("Pending content missing (1)"));
    EXPECT_NE(text.find("  missing  gfx/a.png  -- image; named by x\n"), std::string::npos);
    EXPECT_NE(text.find("content: FAILED: 2 required file(s) missing or malformed"), std::string::npos);
    // `text(false)` leaves pending content out, marking the section "(not listed)".
    EXPECT_NE(r.text(false).find("  (not listed)"), std::string::npos);
    EXPECT_EQ(r.text(false).find("gfx/later.png"), std::string::npos);
}

}  // namespace
