// Layouts: level files read and written back, damaged numbers, the deck and
// its spots, the extras set up when a layout starts, and match files.
#include "cardgame/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cardgame/cardgame_test_support.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "support/scratch_folder.h"

namespace {

using cardtest::CardGameTest;
using cardtest::fixture;

// Turns a list of card data into their ids in list order; a null entry becomes -1, so a gap shows
// up in the comparison instead of stopping the test. For example, {card 5, null, card 9} gives {5,
// -1, 9}.
std::vector<int> ids(const CardDataList& list) {
    std::vector<int> out;
    for (const CardDataRef& cd : list) out.push_back(cd ? cd->id : -1);
    return out;
}

// Each card's id in list order, read through cardId(); every entry is dereferenced, so the list
// must hold no null card.
std::vector<int> ids(const CardList& list) {
    std::vector<int> out;
    for (const CardRef& c : list) out.push_back(c->cardId());
    return out;
}

// A level file holding only what is given inside its "level" group.
LevelRef levelOf(const std::string& body) {
    LevelRef l;
    // Both streams are captured around the load so the reader's reports about odd input stay out
    // of the test output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    l = loadLevelText("level {\n" + body + "}\n", "test level");
    // Reading each capture back ends it, so later tests can capture again; the text itself is
    // dropped.
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return l;
}

// Checks every value a plain save keeps: ids, deck place and look, background id, the card
// counter, the twelve min/max ranges, each card's id, place, rotation, wild and helpDeck, each
// reserve's id and place, and the deck in order. The card back and bonuses are left out because
// only the in-play form writes them.
void expectSameLevel(const TLevel& a, const TLevel& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.deckX, b.deckX);
    EXPECT_EQ(a.deckY, b.deckY);
    EXPECT_EQ(a.deckImg, b.deckImg);
    ASSERT_TRUE(a.backGround && b.backGround);
    EXPECT_EQ(a.backGround->id, b.backGround->id);
    EXPECT_EQ(a.cardsCounter, b.cardsCounter);
    // Pairs of matching fields, so a single loop checks all twelve ranges; a range added to the
    // level has to be added here as well.
    const int ranges[][2] = {{a.wildShotMin, b.wildShotMin},         {a.wildShotMax, b.wildShotMax},
                             {a.wildCardsMin, b.wildCardsMin},       {a.wildCardsMax, b.wildCardsMax},
                             {a.bonusShuffleMin, b.bonusShuffleMin}, {a.bonusShuffleMax, b.bonusShuffleMax},
                             {a.bonusRetryMin, b.bonusRetryMin},     {a.bonusRetryMax, b.bonusRetryMax},
                             {a.bonusUndoMin, b.bonusUndoMin},       {a.bonusUndoMax, b.bonusUndoMax},
                             {a.bonusRestoreMin, b.bonusRestoreMin}, {a.bonusRestoreMax, b.bonusRestoreMax}};
    for (const auto& r : ranges) EXPECT_EQ(r[0], r[1]);
    // The size is asserted before the index loop, so lists of different lengths stop the check
    // instead of reading past the end of b's list.
    ASSERT_EQ(a.cards.size(), b.cards.size());
    for (size_t i = 0; i < a.cards.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const TCard &p = *a.cards[i], &q = *b.cards[i];
        EXPECT_EQ(p.cardId(), q.cardId());
        EXPECT_EQ(p.dim.x, q.dim.x);
        EXPECT_EQ(p.dim.y, q.dim.y);
        EXPECT_EQ(p.rot, q.rot);
        EXPECT_EQ(p.wild, q.wild);
        EXPECT_EQ(p.helpDeck, q.helpDeck);
    }
    ASSERT_EQ(a.listaRezerwowych.size(), b.listaRezerwowych.size());
    for (size_t i = 0; i < a.listaRezerwowych.size(); ++i) {
        EXPECT_EQ(a.listaRezerwowych[i]->cardId(), b.listaRezerwowych[i]->cardId());
        EXPECT_EQ(a.listaRezerwowych[i]->dim.x, b.listaRezerwowych[i]->dim.x);
        EXPECT_EQ(a.listaRezerwowych[i]->dim.y, b.listaRezerwowych[i]->dim.y);
    }
    // Compared in order, so a deck with the same cards in another order fails; the last entry is
    // the top card.
    EXPECT_EQ(ids(a.deck), ids(b.deck));
}

class LevelFileTest : public CardGameTest {};

TEST_F(LevelFileTest, FixtureReadsEveryKey) {
    LevelRef l = loadLevelFile(fixture("layout.dat"));
    EXPECT_EQ(l->id, 4);
    EXPECT_EQ(l->deckX, 170);
    EXPECT_EQ(l->deckY, 570);
    ASSERT_TRUE(l->backGround);
    EXPECT_EQ(l->backGround->id, 2);
    EXPECT_EQ(l->wildShotMin, 1);
    EXPECT_EQ(l->wildShotMax, 2);
    EXPECT_EQ(l->wildCardsMax, 1);
    EXPECT_EQ(l->bonusShuffleMin, 1);
    EXPECT_EQ(l->bonusShuffleMax, 3);
    EXPECT_EQ(l->bonusRetryMax, 2);
    EXPECT_EQ(l->bonusUndoMin, 2);
    EXPECT_EQ(l->bonusRestoreMax, 1);
    EXPECT_EQ(l->cardsCounter, 37);  // the second value of cardsCount

    // Cards keep the order the file gives them; 77 is an id the catalogue lacks, so it is kept
    // with placeholder data instead of being dropped.
    EXPECT_EQ(ids(l->cards), (std::vector<int>{1, 14, 77, 28, 41}));
    EXPECT_FLOAT_EQ(l->cards[1]->dim.x, 480.25f);
    EXPECT_FLOAT_EQ(l->cards[1]->dim.y, 300.5f);
    EXPECT_FLOAT_EQ(l->cards[1]->rot, 15.5f);
    EXPECT_FLOAT_EQ(l->cards[2]->rot, -33.125f);
    EXPECT_TRUE(l->cards[2]->cd->placeholder);
    EXPECT_EQ(l->cards[3]->wild, 1);
    EXPECT_EQ(l->cards[0]->wild, 0);
    EXPECT_EQ(l->cards[4]->helpDeck, 1);
    for (size_t i = 0; i < l->cards.size(); ++i) {
        // numer counts from 1 in reading order, and each card's weak level pointer leads back to
        // the level that read it.
        EXPECT_EQ(l->cards[i]->numer, static_cast<int>(i) + 1);
        EXPECT_EQ(l->cards[i]->level.lock(), l);
    }
    ASSERT_EQ(l->allCards.size(), 4u);  // the deck card has no layout slot
    // The last of the four slots has h 4, matching the fourth card's numer; the fifth card, dealt
    // from the deck, adds no slot.
    EXPECT_EQ(l->allCards[3].h, 4.0f);

    EXPECT_EQ(ids(l->listaRezerwowych), (std::vector<int>{101, 14}));
    EXPECT_EQ(l->listaRezerwowych[1]->dim.x, 790.0f);
    EXPECT_EQ(l->listaRezerwowych[1]->dim.y, 571.0f);
    EXPECT_EQ(l->listaRezerwowych[1]->side, 1);
    EXPECT_EQ(ids(l->deck), (std::vector<int>{5, 52, 104, 9}));  // d4 on top
    // After loading, deckPom holds the same ids as the deck.
    EXPECT_EQ(ids(l->deckPom), ids(l->deck));
}

TEST_F(LevelFileTest, SaveAndLoadAgainKeepsTheLayoutByteForByte) {
    ScratchFolder tmp;
    LevelRef first = loadLevelFile(fixture("layout.dat"));
    // save returns 0 on success.
    ASSERT_EQ(first->save(tmp.file("a.dat")), 0);

    // The keys the game's other readers use.
    std::unique_ptr<TRCMFile> f = loadRCMFile(tmp.file("a.dat"));
    // Keys are paths joined by "::"; where a second argument is given, it picks one value of a
    // comma-separated entry. For example, cardsCount index 1 is 37, the counter read above.
    EXPECT_EQ(f->getFloat("level::id"), 4.0f);
    EXPECT_EQ(f->getFloat("level::settings::deckX"), 170.0f);
    EXPECT_EQ(f->getFloat("level::settings::background"), 2.0f);
    EXPECT_EQ(f->getFloat("level::settings::cardsCount", 1), 37.0f);
    EXPECT_EQ(f->getFloat("level::settings::bonusShuffle", 1), 3.0f);
    EXPECT_EQ(f->getFloat("level::cards::i"), 5.0f);
    // A card's dim holds x, y and rotation, so index 2 is the rotation of 15.5 read above.
    EXPECT_EQ(f->getFloat("level::cards::card2::dim", 2), 15.5f);
    EXPECT_EQ(f->getFloat("level::cards::card3::id"), 77.0f);  // the unknown id, kept
    EXPECT_EQ(f->getFloat("level::cards::card4::spec"), 1.0f);
    EXPECT_EQ(f->getFloat("level::cards::card5::helpDeck"), 1.0f);
    // A reserve entry holds id, x and y: rez2 is 14 at index 0 and 571 at index 2.
    EXPECT_EQ(f->getFloat("level::rezerwowi::rez2", 0), 14.0f);
    EXPECT_EQ(f->getFloat("level::rezerwowi::rez2", 2), 571.0f);
    EXPECT_EQ(f->getFloat("level::deck::i"), 4.0f);
    EXPECT_EQ(f->getFloat("level::deck::d3"), 104.0f);

    LevelRef second = loadLevelFile(tmp.file("a.dat"));
    expectSameLevel(*first, *second);
    ASSERT_EQ(second->save(tmp.file("b.dat")), 0);
    // The second save, made from the reloaded level, must match the first byte for byte, so
    // anything lost or reordered on reading shows up here.
    EXPECT_EQ(ScratchFolder::read(tmp.file("a.dat")), ScratchFolder::read(tmp.file("b.dat")));
}

TEST_F(LevelFileTest, ALayoutInPlayKeepsItsCardBackAndBonuses) {
    LevelRef first = loadLevelFile(fixture("layout.dat"));
    first->reversN = 2;
    first->cards[1]->bonusC = bonus::kUndo;
    first->cards[3]->bonusC = bonus::kRestore;
    // Written once plainly and once with the in-play flag; only the flagged form carries the card
    // back and the bonuses.
    TRCMFile plain, inPlay;
    first->writeTo(plain);
    first->writeTo(inPlay, true);
    // The editor's form is unchanged: no back, no bonuses.
    EXPECT_EQ(plain.getString("level::settings::revers"), "");
    EXPECT_EQ(plain.getString("level::cards::card2::bonus"), "");
    // Each of the three backs survives a round trip in the in-play form, and the bonuses survive
    // with it.
    for (int back : {0, 1, 2}) {
        first->reversN = back;
        TRCMFile f;
        first->writeTo(f, true);
        LevelRef again = loadLevelText(f.saveText(), "in play");
        EXPECT_EQ(again->reversN, back);
        EXPECT_EQ(again->cards[1]->bonusC, bonus::kUndo);
        EXPECT_EQ(again->cards[3]->bonusC, bonus::kRestore);
        EXPECT_EQ(again->cards[0]->bonusC, bonus::kNone);
        // After loading, a card's back matches the level's backImage(), which depends on the back
        // number that was read.
        EXPECT_EQ(again->cards[1]->revers, again->backImage());
    }
    // Values no game writes are not taken.
    LevelRef odd = levelOf("settings {\n revers = 7\n}\ncards {\n i = 1\n card1 {\n id = 1\n bonus = 9\n }\n}\n");
    // Only the range is checked: the reader keeps the back between 0 and 2, whatever it does with
    // 7.
    EXPECT_GE(odd->reversN, 0);
    EXPECT_LE(odd->reversN, 2);
    ASSERT_EQ(odd->cards.size(), 1u);
    // An unknown bonus code reads as no bonus.
    EXPECT_EQ(odd->cards[0]->bonusC, bonus::kNone);
}

TEST_F(LevelFileTest, DeckHolderLookIsReadFromItsOwnKeyOnly) {
    // Each case pairs a settings line with the look that should be read. Only the xdeckImg key
    // counts, and only its value 1 is taken: "deckImg = 1" and "xdeckImg = 7" both give 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0}, {"deckImg = 1", 0}, {"xdeckImg = 1", 1}, {"xdeckImg = 7", 0}, {"xdeckImg = -1", 0},
    };
    for (const auto& [line, look] : cases)
        EXPECT_EQ(levelOf("settings {\n" + line + "\n}\n")->deckImg, look) << line;
    // Written under the same key: the look survives a save.
    TRCMFile saved;
    // Written in the in-play form and read back, the look stays 1.
    levelOf("settings {\nxdeckImg = 1\n}\n")->writeTo(saved, true);
    EXPECT_EQ(loadLevelText(saved.saveText(), "saved.lvl")->deckImg, 1);
}

TEST_F(LevelFileTest, UnknownIdsSurviveASave) {
    ScratchFolder tmp;
    // A card id, a reserve id and a deck id that the catalogue lacks, each of which must come back
    // unchanged from a save.
    LevelRef l = levelOf(
        "cards {\ni = 1\ncard1 {\nid = 777\ndim = 300, 300, 0\n}\n}\n"
        "rezerwowi {\ni = 1\nrez1 = 999, 700, 570\n}\n"
        "deck {\ni = 2\nd1 = 300\nd2 = 3\n}\n");
    ASSERT_EQ(l->cards.size(), 1u);
    EXPECT_TRUE(l->cards[0]->cd->placeholder);
    ASSERT_EQ(l->save(tmp.file("u.dat")), 0);
    LevelRef back = loadLevelFile(tmp.file("u.dat"));
    EXPECT_EQ(ids(back->cards), (std::vector<int>{777}));
    EXPECT_EQ(ids(back->listaRezerwowych), (std::vector<int>{999}));
    // The deck keeps both unknown and known ids, in file order.
    EXPECT_EQ(ids(back->deck), (std::vector<int>{300, 3}));
}

// Numbers too large for a float read as infinite; a leading "nan" or "inf"
// would make the whole entry a string, so they come after a number here.
TEST_F(LevelFileTest, NonFiniteCardPlacesReadZero) {
    LevelRef l = levelOf(
        "cards {\ni = 3\n"
        "card1 {\nid = 1\ndim = 0, inf, nan\n}\n"
        "card2 {\nid = 2\ndim = 1e39, -1e39, -inf\n}\n"
        "card3 {\nid = 3\ndim = 12.5, 7, 1e3\n}\n}\n");
    ASSERT_EQ(l->cards.size(), 3u);
    // The first two cards hold only infinite, NaN or overflowing values, and every such value
    // reads as 0.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l->cards[i]->dim.x, 0.0f) << i;
        EXPECT_EQ(l->cards[i]->dim.y, 0.0f) << i;
        EXPECT_EQ(l->cards[i]->rot, 0.0f) << i;
    }
    EXPECT_EQ(l->cards[2]->dim.x, 12.5f);
    EXPECT_EQ(l->cards[2]->dim.y, 7.0f);
    // Exponent notation still works for finite numbers: 1e3 reads as 1000.
    EXPECT_EQ(l->cards[2]->rot, 1000.0f);
}

TEST_F(LevelFileTest, NonFiniteDeckAndReservePlacesReadZero) {
    LevelRef l = levelOf(
        "settings {\ndeckX = 1e39\ndeckY = -1e39\n}\n"
        "rezerwowi {\ni = 1\nrez1 = 101, inf, -1e39\n}\n");
    // Overflowing deck coordinates read as 0, like the card places.
    EXPECT_EQ(l->deckX, 0);
    EXPECT_EQ(l->deckY, 0);
    ASSERT_EQ(l->spot.size(), 2u);
    // Spots lie 90 and 180 to the right of deckX: with deckX at 0 they are at 90 and 180, and with
    // the usual 170 they are at 260 and 350.
    EXPECT_EQ(l->spot[0].x, 90.0f);
    EXPECT_EQ(l->spot[1].x, 180.0f);
    ASSERT_EQ(l->listaRezerwowych.size(), 1u);
    // A reserve's infinite or overflowing place reads as 0; its id, 101, is still taken.
    EXPECT_EQ(l->listaRezerwowych[0]->dim.x, 0.0f);
    EXPECT_EQ(l->listaRezerwowych[0]->dim.y, 0.0f);
}

// A background the catalogue lacks leaves background 1 in place, and that is
// what the layout saves.
TEST_F(LevelFileTest, BackgroundIdTheCatalogueLacksKeepsBackgroundOne) {
    ScratchFolder tmp;
    LevelRef l = levelOf("settings {\nbackground = 9\n}\n");
    ASSERT_TRUE(l->backGround);
    // Background 9 is not in the catalogue, so background 1 stays, and the save then writes 1.
    EXPECT_EQ(l->backGround->id, 1);
    ASSERT_EQ(l->save(tmp.file("bg.dat")), 0);
    EXPECT_EQ(loadRCMFile(tmp.file("bg.dat"))->getFloat("level::settings::background"), 1.0f);
    // A background the catalogue has is saved under its own id.
    LevelRef shown = levelOf("settings {\nbackground = 3\n}\n");
    ASSERT_EQ(shown->save(tmp.file("bg3.dat")), 0);
    EXPECT_EQ(loadRCMFile(tmp.file("bg3.dat"))->getFloat("level::settings::background"), 3.0f);
}

// The lists' bodies holding `held` numbered cards, deck entries or reserve
// entries.
std::string heldCards(int held) {
    std::string s;
    // card1 to cardN, each holding only id 1; with held at 0 the result is empty.
    for (int i = 1; i <= held; ++i) s += "card" + std::to_string(i) + " {\nid = 1\n}\n";
    return s;
}
std::string heldEntries(const std::string& prefix, const std::string& value, int held) {
    std::string s;
    // Lines from prefix1 up to prefixN, all with the same value; for example, ("d", "1", 2) gives
    // "d1 = 1" and "d2 = 1".
    for (int i = 1; i <= held; ++i) s += prefix + std::to_string(i) + " = " + value + "\n";
    return s;
}

// A count is cut to its limit and to the entries the file holds: a few bytes
// claiming thousands of cards make none.
TEST_F(LevelFileTest, CountsAreCutToTheirLimitsAndToWhatTheFileHolds) {
    // The count written and the number of entries held are given separately, so the two can
    // disagree.
    auto body = [](const std::string& cards, int cardsHeld, const std::string& deck, int deckHeld,
                   const std::string& reserve, int reserveHeld) {
        return "cards {\ni = " + cards + "\n" + heldCards(cardsHeld) + "}\n" +
               "deck {\ni = " + deck + "\n" + heldEntries("d", "1", deckHeld) + "}\n" +
               "rezerwowi {\ni = " + reserve + "\n" + heldEntries("rez", "1, 0, 0", reserveHeld) + "}\n";
    };
    const size_t most[3] = {kMostLevelCards, kMostDeckCards, kMostReserveCards};
    // Each case pairs a file with the expected number of cards, deck cards and reserves. A count
    // over the limit with more entries than the limit gives the limit. A count of 1e39 or 1e12
    // with 3 and 2 entries gives 3 and 2. A count of 11 with one reserve gives 1. Huge counts with
    // no entries give none, and negative counts give none.
    const std::vector<std::pair<std::string, std::array<size_t, 3>>> cases = {
        {body("1500", kMostLevelCards + 5, "5000", kMostDeckCards + 5, "50", kMostReserveCards + 2),
         {most[0], most[1], most[2]}},
        {body("1e39", 3, "1e12", 2, "11", 1), {3, 2, 1}},
        {body("99999999", 0, "99999999", 0, "99999999", 0), {0, 0, 0}},
        {body("-3", 2, "-1e39", 2, "-1", 2), {0, 0, 0}},
    };
    for (const auto& [text, sizes] : cases) {
        LevelRef l = levelOf(text);
        EXPECT_EQ(l->cards.size(), sizes[0]) << text.substr(0, 60);
        EXPECT_EQ(l->deck.size(), sizes[1]) << text.substr(0, 60);
        EXPECT_EQ(l->listaRezerwowych.size(), sizes[2]) << text.substr(0, 60);
    }
}

TEST_F(LevelFileTest, NumbersTheFileLacksAreLeftOutAndReported) {
    testing::internal::CaptureStdout();
    LevelRef l = loadLevelText(
        "level {\ncards {\ni = 3\ncard1 {\nid = 5\n}\ncard3 {\nid = 7\n}\n}\n"
        "deck {\ni = 3\nd2 = 4\n}\nrezerwowi {\ni = 2\nrez2 = 6, 10, 20\n}\n}\n",
        "gaps.lvl");
    const std::string out = testing::internal::GetCapturedStdout();
    // The count of 3 lists card1 to card3, but card2 is absent, so only 5 and 7 are made, still in
    // order.
    EXPECT_EQ(ids(l->cards), (std::vector<int>{5, 7}));
    EXPECT_EQ(ids(l->deck), (std::vector<int>{4}));
    EXPECT_EQ(ids(l->listaRezerwowych), (std::vector<int>{6}));
    // The report names the missing entries as cards, then reserves, then deck, and counts them:
    // four in all.
    EXPECT_NE(out.find("gaps.lvl counts 4 entries it does not hold (left out): card2, rez1, d1, d3"),
              std::string::npos)
        << out;
}

TEST_F(LevelFileTest, MissingEmptyOrBrokenFilesGiveAnEmptyLevel) {
    ScratchFolder tmp;
    tmp.write("empty.dat", "");
    // The groups are opened but never closed, so the text ends part-way through a card.
    tmp.write("broken.dat", "level {\ncards {\ni = 2\ncard1 {\nid = 1\n");
    for (const char* name : {"missing.dat", "empty.dat", "broken.dat"}) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        LevelRef l = loadLevelFile(tmp.file(name));
        const std::string reports = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        // Every case still gives a level object, with no cards, deck or reserves, and reports
        // something on one of the two streams.
        ASSERT_TRUE(l) << name;
        EXPECT_TRUE(l->cards.empty()) << name;
        EXPECT_TRUE(l->deck.empty()) << name;
        EXPECT_TRUE(l->listaRezerwowych.empty()) << name;
        EXPECT_FALSE(reports.empty()) << name;
    }
}

// --- the deck and its spots ------------------------------------------------------------------

class DeckTest : public CardGameTest {};

TEST_F(DeckTest, SpotsLieRightOfTheDeckAndTheEmptierOneIsFree) {
    // The fixture's deck lies at (170, 570), which places the two spots at 260 and 350 on the
    // deck's row.
    ASSERT_EQ(level->spot.size(), 2u);
    EXPECT_EQ(level->spot[0].x, 260.0f);
    EXPECT_EQ(level->spot[1].x, 350.0f);
    EXPECT_EQ(level->spot[0].y, 570.0f);

    struct Case {
        // Each entry lays one card on that spot, numbered from 1; free is the x of the spot
        // expected back.
        std::vector<int> onSpot;  // spot number of each card lying there
        float free;
    };
    // The spot with fewer cards is free, and on a tie the first spot wins. For example, {1, 1, 2}
    // leaves spot 2 with fewer cards, giving 350, while {1, 2} is a tie and gives 260.
    const std::vector<Case> cases = {
        {{}, 260.0f}, {{1}, 350.0f}, {{1, 2}, 260.0f}, {{2}, 260.0f}, {{1, 1, 2}, 350.0f}, {{2, 2, 1}, 260.0f},
    };
    for (const Case& k : cases) {
        level->cards.clear();
        // Laid 2 px right of the spot, so a card still counts there without lying exactly on the
        // spot's x.
        for (int s : k.onSpot) lay(5, level->spot[static_cast<size_t>(s - 1)].x + 2.0f, 570.0f);
        EXPECT_EQ(level->getFreeSpot().x, k.free) << k.onSpot.size() << " cards";
    }

    // A card still flying to a spot counts there already.
    level->cards.clear();
    CardRef flying = lay(5, 170.0f, 570.0f);
    // The card is still at the deck's x when it is counted, so the count must go by where it is
    // headed.
    flying->moveToSpot(level->spot[0]);
    EXPECT_EQ(level->getFreeSpot().x, 350.0f);
}

TEST_F(DeckTest, DealingTakesTheTopCardToAFreeSpot) {
    level->deck = {findCardData(5), findCardData(6), findCardData(7)};
    // The last entry is the top, so card 7 is dealt and taken off the end of the deck.
    CardRef first = level->addCardFromDeck();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cardId(), 7);
    // A dealt card is marked helpDeck, starts in "MOVE" and is appended to the table's cards.
    EXPECT_EQ(first->helpDeck, 1);
    EXPECT_EQ(first->state, "MOVE");
    EXPECT_EQ(level->cards.back(), first);
    EXPECT_EQ(ids(level->deck), (std::vector<int>{5, 6}));
    settle();
    // The first deal lands on the first spot; the second deal then finds that spot taken and goes
    // to 350.
    EXPECT_EQ(first->dim.x, 260.0f);
    CardRef second = level->addCardFromDeck();
    settle();
    EXPECT_EQ(second->dim.x, 350.0f);
    EXPECT_EQ(first->side, 1);
    EXPECT_EQ(second->side, 1);
}

TEST_F(DeckTest, EmptyDeckIsRestoredFromTheDealtCardsLastDealtOnTop) {
    CardRef table1 = lay(20, 300.0f, 200.0f);
    CardRef dealt1 = lay(5, 260.0f, 570.0f);
    CardRef table2 = lay(21, 500.0f, 200.0f);
    CardRef dealt2 = lay(6, 350.0f, 570.0f);
    CardRef dealt3 = lay(7, 260.0f, 570.0f);
    for (const CardRef& c : {dealt1, dealt2, dealt3}) c->helpDeck = 1;
    // On an empty deck this call returns no card but refills the deck from the helpDeck cards,
    // taking them off the table in table order. Cards 5, 6 and 7 then make the deck, with 7 on
    // top, while 20 and 21 stay on the table.
    EXPECT_FALSE(level->addCardFromDeck());
    EXPECT_EQ(ids(level->deck), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(ids(level->cards), (std::vector<int>{20, 21}));
    // Dealing again gives the last dealt card first.
    CardRef again = level->addCardFromDeck();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cardId(), 7);
}

// --- the extras of a layout's start --------------------------------------------------------

TEST_F(DeckTest, OpponentGoalJoinsTheDeckByTheOpponentsChance) {
    TTeam never, always;
    never.procent = 0;
    always.procent = 100;
    // Chances of 0 and 100 make the outcome certain, so every seed must give the same result;
    // forty seeds cover the random placing.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        platform::seedRandom(seed);
        for (const TTeam* team : {&never, &always}) {
            level->deck = {findCardData(5), findCardData(6), findCardData(7), findCardData(8)};
            level->_prepareBramki(team);
            const std::vector<int> deck = ids(level->deck);
            const auto goals = std::count(deck.begin(), deck.end(), cardid::kOpponentGoal);
            EXPECT_EQ(goals, team->procent == 100 ? 1 : 0) << "seed " << seed;
            // The first entry is the bottom of the deck, and the goal card is never placed there.
            EXPECT_NE(deck.front(), cardid::kOpponentGoal) << "seed " << seed;
        }
    }
    level->deck.clear();
    // An empty deck receives no goal card, even at a chance of 100.
    level->_prepareBramki(&always);
    EXPECT_TRUE(level->deck.empty());
}

TEST_F(DeckTest, TableShuffleLeavesPadlockAndKeyWhereTheyLie) {
    bool moved = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        level->cards.clear();
        const std::vector<int> before = {1, 104, 2, 3, 105, 4, 5, 6, 104};
        for (size_t i = 0; i < before.size(); ++i) lay(before[i], 100.0f * static_cast<float>(i), 100.0f);
        platform::seedRandom(seed);
        level->_prepareCardsShuffle();
        const std::vector<int> after = ids(level->cards);
        // Cards 104 and 105 keep their indexes whatever the seed, while the others may move.
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] == 104 || before[i] == 105) {
                EXPECT_EQ(after[i], before[i]) << "seed " << seed;
            }
        // Sorted copies must be equal, so the shuffle only reorders the cards, without losing or
        // doubling any.
        std::vector<int> a = after, b = before;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
        moved = moved || after != before;
    }
    // At least one of the twenty seeds changes the order, so the shuffle does not leave every
    // table as it was.
    EXPECT_TRUE(moved);
}

TEST(MatchFileTest, TemplateListsItsLayouts) {
    std::shared_ptr<TMecz> m = loadMatchFile(fixture("match.dat"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 7);
    ASSERT_EQ(m->levels.size(), 3u);
    EXPECT_EQ(m->levels[0]->id, 1);
    EXPECT_EQ(m->levels[0]->url, "data/levels/first.dat");
    EXPECT_EQ(m->levels[1]->dogrywka, 0);
    EXPECT_EQ(m->levels[2]->id, 3);
    EXPECT_EQ(m->levels[2]->url, "data/levels/extra.dat");
    EXPECT_EQ(m->levels[2]->dogrywka, 1);
    // getLevel(2) returns the same object as the second entry, not a copy.
    EXPECT_EQ(m->getLevel(2), m->levels[1]);
}

}  // namespace
