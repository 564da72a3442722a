// The level editor: its pieces and rules driven directly, its mouse and
// keys through its own loop, a layout saved and read back, a try in the card
// game that leaves the player's profile as it was, and a careless hand that
// clicks, drags and presses keys at random while the layout must stay whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "cardgame/card_data.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "datafile/rcm_file.h"
#include "editor/editor.h"
#include "platform/render.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "support/screen_loop.h"
#include "cardgame/cardgame_test_support.h"

namespace {

// The editor calling back after each frame's update: with frames run
// without a window (nothing drawn, as fast as they come) as well as with.
class DrivenEditor : public TEditor {
public:
    std::function<void(int)> onFrame;
    int frames = 0;

    void update() override {
        TEditor::update();
        // Frames run without a window move the clock as they are shown.
        if (!platform::framesWithoutWindow()) platform::advanceManualClock(17);
        ++frames;
        if (onFrame) onFrame(frames);
    }
};

class EditorTest : public screentest::ScreenLoopTest {
protected:
    void SetUp() override {
        cardtest::loadShippedCatalogue();
        ScreenLoopTest::SetUp();
        platform::seedRandom(5);
        testing::internal::CaptureStderr();
        cardtest::inGameFolder([&] { ed.setup(); });
        testing::internal::GetCapturedStderr();
        ed.newLevel();
    }
    void TearDown() override {
        platform::setFramesWithoutWindow(false);
        ed.onFrame = nullptr;
        ScreenLoopTest::TearDown();
    }

    int deckCards() const { return static_cast<int>(ed.level->deck.size()); }

    // Every card of a line is on the table, knows its head, and the head
    // knows it; no card is listed twice.
    void expectWhole() const {
        const CardList& cards = ed.level->cards;
        std::set<const TCard*> seen;
        for (const CardRef& c : cards) {
            ASSERT_TRUE(c);
            EXPECT_TRUE(seen.insert(c.get()).second) << "a card listed twice";
        }
        for (const CardRef& c : cards) {
            if (c->_parent) {
                EXPECT_TRUE(seen.count(c->_parent)) << "a follower's head left the table";
                EXPECT_TRUE(containsCard(c->_parent->subCards, c.get())) << "a head lost a follower";
            }
            for (const CardRef& f : c->subCards) {
                EXPECT_TRUE(seen.count(f.get())) << "a line holds a card the table does not";
                EXPECT_EQ(f->_parent, c.get());
            }
        }
        EXPECT_LE(ed.level->listaRezerwowych.size(), 3u);
        EXPECT_GE(ed.level->spots, 2);
        EXPECT_LE(ed.level->spots, 4);
        // Every ordinary identity is on the table or in the deck (the deck is
        // refilled with a whole catalogue when it runs dry).
        int ordinary = deckCards();
        for (const CardRef& c : cards) ordinary += c->cardId() >= 1 && c->cardId() <= cardid::kLastOrdinary;
        const int catalogue = static_cast<int>(getDeckCardDataList().size());
        EXPECT_EQ(ordinary % catalogue, 0) << ordinary << " identities of a catalogue of " << catalogue;
    }

    DrivenEditor ed;
};

TEST_F(EditorTest, TheGridSnapsTowardZeroAndOffLeavesThePlace) {
    struct Case {
        int grid, in, out;
    } cases[] = {{1, 37, 33}, {1, 44, 44}, {1, 10, 0}, {1, 1023, 1023}, {0, 37, 37}, {0, 0, 0}};
    for (const Case& c : cases) {
        ed.toGrid = c.grid;
        EXPECT_EQ(ed.cardPositionX(c.in), c.out) << c.grid << " " << c.in;
        EXPECT_EQ(ed.cardPositionY(c.in), c.out) << c.grid << " " << c.in;
    }
}

TEST_F(EditorTest, PlacingAndRemovingMovesIdentitiesBetweenTheDeckAndTheTable) {
    const int full = deckCards();
    ed.mouseRot = 30.0f;
    CardRef card = ed.addCard(220, 330);
    ASSERT_TRUE(card);
    EXPECT_EQ(deckCards(), full - 1);
    EXPECT_FLOAT_EQ(card->rot, 30.0f);
    EXPECT_FALSE(std::count(ed.level->deck.begin(), ed.level->deck.end(), card->cd)) << "placed and still in the deck";
    // The padlock and its key are placed by hand: taking them away gives the
    // deck nothing.
    CardRef padlock = ed.addKlodka(400, 330);
    CardRef key = ed.addKlucz(500, 330);
    ASSERT_TRUE(padlock && key);
    EXPECT_EQ(padlock->side, 1);
    for (const CardRef& gone : {padlock, key, card}) {
        ed.over = gone;
        ed.removeCard();
    }
    EXPECT_TRUE(ed.level->cards.empty());
    EXPECT_EQ(deckCards(), full);
    // A right click on the bare table takes nothing away.
    ed.addCard(220, 330);
    ed.over = nullptr;
    ed.removeCard();
    EXPECT_EQ(ed.level->cards.size(), 1u);
}

TEST_F(EditorTest, ReserveAndSpotsKeepTheirLimits) {
    for (int i = 0; i < 4; ++i) ed.addRezerwa(300 + 90 * i, 600);
    EXPECT_EQ(ed.level->listaRezerwowych.size(), 3u) << "a fourth reserve slot was taken";
    ed.rezerwaOver = ed.level->listaRezerwowych.front();
    ed.removeCard();
    EXPECT_EQ(ed.level->listaRezerwowych.size(), 2u);

    ed.level->spots = 2;
    ed.spotMinus();
    EXPECT_EQ(ed.level->spots, 2);
    for (int i = 0; i < 3; ++i) ed.spotPlus();
    EXPECT_EQ(ed.level->spots, 4);
    EXPECT_EQ(ed.level->spot.size(), 4u);
    EXPECT_FLOAT_EQ(ed.level->spot.back().x, static_cast<float>(ed.level->deckX + 360));
}

TEST_F(EditorTest, ALineFollowsItsCurveAndKeepsItsCardsWhenItsHeadIsRemoved) {
    const int full = deckCards();
    ed.edited = ed.addCard(110, 110);
    ed.addCardsLine();
    ASSERT_EQ(ed.edited->subCards.size(), 10u);
    EXPECT_EQ(deckCards(), full - 11);
    // A straight line from (110, 110) to (550, 110), then bent through
    // (330, 330): the middle card sits on the curve's middle.
    ed.point[2] = newDimAt(550, 110);
    ed.point[1] = newDimAt(330, 330);
    ed._updateEdited();
    const TDim middle = ed.countMiddlePointShort(ed.point[0], ed.point[2], ed.point[1]);
    EXPECT_FLOAT_EQ(middle.x, 330.0f);
    EXPECT_FLOAT_EQ(middle.y, 220.0f);
    EXPECT_FLOAT_EQ(ed.edited->dim.x, 110.0f);
    const TDim fifth = ed.countBRDim(ed.point[0], ed.point[2], 330, 330, 5.0f / 11.0f);
    EXPECT_FLOAT_EQ(ed.edited->subCards[4]->dim.x, fifth.x);
    EXPECT_FLOAT_EQ(ed.edited->subCards[4]->dim.y, fifth.y);
    EXPECT_FLOAT_EQ(ed.countBRDim(ed.point[0], ed.point[2], 330, 330, 3.0f).x, 550.0f) << "t is limited to 1";

    ed.card_plus();
    EXPECT_EQ(ed.edited->subCards.size(), 11u);
    ed.card_minus();
    ed.card_minus();
    EXPECT_EQ(ed.edited->subCards.size(), 9u);
    EXPECT_EQ(deckCards(), full - 10);

    // The head goes: its first follower heads the other eight.
    const CardRef head = ed.edited;
    const CardRef next = head->subCards.front();
    ed.over = head;
    ed.removeCard();
    EXPECT_FALSE(containsCard(ed.level->cards, head.get()));
    EXPECT_EQ(next->_parent, nullptr);
    EXPECT_EQ(next->subCards.size(), 8u);
    EXPECT_EQ(ed.edited, next);
    expectWhole();
    // A follower under the mouse goes alone.
    ed.over = next->subCards[3];
    ed.removeCard();
    EXPECT_EQ(next->subCards.size(), 7u);
    EXPECT_EQ(deckCards(), full - 8);
    expectWhole();
}

TEST_F(EditorTest, AnEmptyDeckAndCatalogueLeaveNothingToPlace) {
    const auto kept = cardCatalogue;
    cardCatalogue.clear();
    ed.level->deck.clear();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ed.addCard(200, 200));
    ed.edited = ed.addCard(200, 200);
    ed.addCardsLine();
    ed.card_plus();
    testing::internal::GetCapturedStdout();
    cardCatalogue = kept;
    EXPECT_TRUE(ed.level->cards.empty());
    EXPECT_FALSE(ed.edited);
}

TEST_F(EditorTest, ALayoutSavedAndReadBackIsTheSameLayout) {
    ScratchFolder folder;
    ed.toGrid = 0;
    ed.mouseRot = 15.0f;
    ed.edited = ed.addCard(101, 202);
    ed.addCardsLine();
    ed.point[2] = newDimAt(700, 250);
    ed.point[1] = newDimAt(400, 500);
    ed._updateEdited();
    ed.edited->rotate(30.0f);
    ed.addKlodka(640, 420);
    ed.addKlucz(720, 420);
    ed.level->cards.front()->wild = 1;
    ed.addRezerwa(800, 560);
    ed.addRezerwa(880, 560);
    ed.level->deckX = 150;
    ed.level->deckY = 600;
    ed.spotPlus();
    ed.level->setBackground(3);
    const std::string path = folder.path() + "/made.lvl";
    ASSERT_EQ(ed.writeLevel(path), "");

    const LevelRef made = ed.level;
    ed.newLevel();
    ASSERT_EQ(ed.readLevel(path), "");
    const TLevel& back = *ed.level;
    EXPECT_EQ(ed.fileUrl, path);
    ASSERT_EQ(back.cards.size(), made->cards.size());
    for (size_t i = 0; i < back.cards.size(); ++i) {
        const TCard& a = *made->cards[i];
        const TCard& b = *back.cards[i];
        EXPECT_EQ(b.cardId(), a.cardId()) << i;
        EXPECT_FLOAT_EQ(b.dim.x, a.dim.x) << i;
        EXPECT_FLOAT_EQ(b.dim.y, a.dim.y) << i;
        EXPECT_FLOAT_EQ(b.rot, a.rot) << i;
        EXPECT_EQ(b.wild, a.wild) << i;
    }
    ASSERT_EQ(back.listaRezerwowych.size(), 2u);
    EXPECT_FLOAT_EQ(back.listaRezerwowych[1]->dim.x, 880.0f);
    EXPECT_EQ(back.deckX, 150);
    EXPECT_EQ(back.deckY, 600);
    EXPECT_EQ(back.spots, 3);
    EXPECT_EQ(back.backGroundId, 3);
    ASSERT_EQ(back.deck.size(), made->deck.size());
    for (size_t i = 0; i < back.deck.size(); ++i) EXPECT_EQ(back.deck[i]->id, made->deck[i]->id);

    // What cannot be read leaves the layout in the editor as it was.
    EXPECT_NE(ed.readLevel(folder.path() + "/none.lvl"), "");
    EXPECT_NE(ed.readLevel(folder.write("empty.lvl", "")), "");
    EXPECT_EQ(ed.level.get(), &back);
    EXPECT_NE(ed.writeLevel(folder.path() + "/no/such/folder/x.lvl"), "");
}

TEST_F(EditorTest, TryingTheLayoutLeavesThePlayersProfileAsItWas) {
    auto player = std::make_shared<TProfile>();
    player->name = "Ann";
    player->CReshuffle = 2;
    player->CUndo = 1;
    CardRef wild = std::make_shared<TCard>();
    wild->cd = findCardData(cardtest::cardIdOf(7, 1));
    wild->dim = newDimAt(300, 700);
    player->specCards.push_back(wild);
    profileManager->profile = player;
    auto text = [](TProfile& p) {
        std::unique_ptr<TRCMFile> f = newRCMFile();
        p._saveProfileStandards(*f);
        p._saveProfileWildCards(*f);
        return f->saveText();
    };
    const std::string before = text(*player);

    ed.addCard(300, 300);
    ed.addCard(500, 300);
    // In the game the trial spends what it was given, then leaves.
    int frames = 0;
    TProfile* during = nullptr;
    platform::setFrameHook([&] {
        if (++frames == 5) {
            during = currentProfile();
            during->CReshuffle = 0;
            during->CUndo = 0;
            if (!during->specCards.empty()) during->specCards.front()->dim.x = 900;
            during->specCards.clear();
        }
        if (frames >= 20) {
            mainGame->wynik = "MAIN-MENU";
            mainGame->toExit = 1;
        }
    });
    testing::internal::CaptureStdout();
    ed.testLevel();
    testing::internal::GetCapturedStdout();
    platform::setFrameHook(nullptr);

    ASSERT_GE(frames, 20) << "the card game did not run";
    EXPECT_NE(during, player.get()) << "the trial played on the player's own profile";
    EXPECT_EQ(profileManager->profile, player);
    EXPECT_EQ(text(*player), before);
    EXPECT_FLOAT_EQ(wild->dim.x, 300.0f);
    EXPECT_EQ(ed.level->cards.size(), 2u) << "the editor's layout changed by being tried";
    mainGame->level = nullptr;
    profileManager->profile.reset();
}

TEST_F(EditorTest, TheMouseAndKeysBuildALayoutThroughTheLoop) {
    // A click places a card on the grid; a press held and dragged from the
    // next card draws out a line; a click beside the line finishes it; K, M
    // and Space place the padlock, its key and a reserve slot; a right click
    // takes the card under the mouse away; Escape leaves.
    ed.onFrame = [&](int n) {
        switch (n) {
            case 40: screentest::click(205, 205); break;
            case 50:
                platform::inputMouseMove(405, 405);
                platform::inputMouseButton(1, true);
                break;
            case 70: platform::inputMouseMove(700, 420); break;
            case 80: platform::inputMouseMove(720, 430); break;
            case 90: platform::inputMouseButton(1, false); break;
            case 100: screentest::click(300, 600); break;  // finishes the line
            case 110:
                platform::inputMouseMove(150, 150);
                screentest::tap(platform::KEY_K);
                break;
            case 115:
                platform::inputMouseMove(600, 150);
                screentest::tap(platform::KEY_M);
                break;
            case 120:
                platform::inputMouseMove(860, 560);
                screentest::tap(platform::KEY_SPACE);
                break;
            case 130:
                platform::inputMouseMove(206, 206);
                platform::inputMouseButton(2, true);
                platform::inputMouseButton(2, false);
                break;
            case 140: screentest::tap(platform::KEY_ESCAPE); break;
            case 400:
                ADD_FAILURE() << "the editor did not leave";
                ed._exit = 1;
                break;
            default: break;
        }
        if (n == 100) {
            EXPECT_EQ(ed.level->cards.size(), 12u) << "one card and a line of eleven";
            EXPECT_TRUE(ed.edited && ed.edited->manyCards());
        }
    };
    const std::string next = ed.mainLoop();
    EXPECT_EQ(next, "MAIN-MENU");
    // After mainLoop the layout stays for looking at.
    int padlocks = 0, keys = 0;
    for (const CardRef& c : ed.level->cards) {
        padlocks += c->cardId() == cardid::kPadlock;
        keys += c->cardId() == cardid::kKey;
        EXPECT_NE(c->dim.x, 198.0f) << "the first card was not removed";
    }
    EXPECT_EQ(padlocks, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(ed.level->cards.size(), 13u);
    EXPECT_EQ(ed.level->listaRezerwowych.size(), 1u);
    EXPECT_FALSE(ed.edited) << "the line was not finished";
}

TEST_F(EditorTest, ACarelessHandKeepsTheLayoutWhole) {
    // Random presses, drags, wheel turns, right clicks and keys (all but
    // those that open another screen) at random moments.
    const int keys[] = {platform::KEY_K, platform::KEY_M, platform::KEY_J, platform::KEY_SPACE, platform::KEY_G,
                        platform::KEY_N, platform::KEY_LEFT, platform::KEY_RIGHT, platform::KEY_1, platform::KEY_4,
                        platform::KEY_NUMPAD_ADD, platform::KEY_NUMPAD_SUBTRACT, platform::KEY_F1, platform::KEY_H};
    testing::internal::CaptureStderr();  // the backgrounds' pictures are not in this folder
    platform::setFramesWithoutWindow(true);
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        ed.onFrame = [&](int n) {
            if (n >= 3000) {
                screentest::tap(platform::KEY_ESCAPE);
                if (n >= 3100) {
                    ADD_FAILURE() << "the editor did not leave";
                    ed._exit = 1;
                }
                return;
            }
            if (pick(0, 3) != 0) return;
            // Clear of the buttons, which open the file chooser and the card
            // game (each tried on its own).
            const float x = static_cast<float>(pick(-20, 1040)), y = static_cast<float>(pick(-20, 690));
            switch (pick(0, 7)) {
                case 0: screentest::click(x, y); break;
                case 1: platform::inputMouseButton(1, true); break;
                case 2: platform::inputMouseButton(1, false); break;
                case 3: platform::inputMouseMove(x, y); break;
                case 4: platform::inputWheel(pick(-3, 3)); break;
                case 5:
                    platform::inputMouseMove(x, y);
                    platform::inputMouseButton(2, true);
                    platform::inputMouseButton(2, false);
                    break;
                case 6: screentest::tap(keys[pick(0, static_cast<int>(std::size(keys)) - 1)]); break;
                default: platform::advanceManualClock(pick(0, 400)); break;
            }
            if (n % 50 == 0) expectWhole();
        };
        testing::internal::CaptureStdout();
        ed.frames = 0;
        EXPECT_EQ(ed.mainLoop(), "MAIN-MENU");
        testing::internal::GetCapturedStdout();
        EXPECT_GE(ed.frames, 3000) << "the editor left early";
        platform::inputMouseButton(1, false);
        expectWhole();
        if (HasFailure()) break;
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
