// The stuck test of the game screen and the decision screen it opens: when
// the question is asked (and when it waits), what each answer does, the
// buttons of the question, and whether a shuffle could help.
//
// The question's own frame loop is replaced by a scripted decision that
// prepares the question as the real one does and answers at once.
#include "cardgame/decision.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/texts.h"
#include "cardgame/cardgame_test_support.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "platform/input.h"

namespace {

using cardtest::CardGameTest;
using cardtest::cardIdOf;

// Answers every question with `answer` right after preparing it.
class ScriptedDecision : public TDecision {
public:
    // The answer the next question receives. Any value other than SHUFFLE or RETRY is treated as
    // END.
    std::string answer = "END";
    // Counts the questions opened, so tests can tell whether the stuck test asked and whether it
    // was put off.
    int asked = 0;
    // Replaces the question's frame loop with prepare followed by one action. The buttons and
    // counters are therefore set up before the scripted answer acts, and the wynik left by that
    // action is returned.
    std::string mainLoop() override {
        ++asked;
        prepare();
        if (answer == "SHUFFLE")
            goShuffle();
        else if (answer == "RETRY")
            goRETRY();
        else
            goEnd();
        return wynik;
    }
};

// A card of a figure: rank (2..14) and suit (1..4).
struct Fig {
    int rank, suit;
    // Example: rank 7, suit 1 gives 13·0 + 15 − 7 = 8. The king of suit 2 gives 13 + 2 = 15.
    int id() const { return cardIdOf(rank, suit); }
};

class DecisionTest : public CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // The global decision pointer is saved and pointed at the scripted decision, so the game
        // screen asks it. TearDown puts the saved pointer back.
        previous_ = decision;
        decision = &scripted;
        // By default one shuffle and one retry are available and no restore, so a question has
        // both assist buttons to offer.
        profile->CReshuffle = profile->CRetry = 1;
        profile->CRestore = 0;
    }
    void TearDown() override {
        decision = previous_;
        // M is released in case a test left it held, since holding M changes what the stuck test
        // writes.
        platform::inputKeyEvent(platform::KEY_M, false);
        CardGameTest::TearDown();
    }

    // A card lying alone on the table (face up unless told), with a shuffle
    // slot of its own.
    CardRef table(Fig f, int side = 1) {
        // Cards are placed in seven columns 110 px apart from x 120, so an eighth card falls back
        // to 120. placed_ keeps counting across cases.
        const float x = 120.0f + 110.0f * static_cast<float>(placed_++ % 7);
        CardRef c = lay(f.id(), x, 200.0f, side);
        // The shuffle slot records the card's place with its numer as the fourth value.
        level->allCards.push_back(newDim(x, 200.0f, 0.0f, static_cast<float>(c->numer)));
        return c;
    }
    // A dealt deck card lying on a deck spot.
    CardRef dealt(Fig f, int side) {
        CardRef c = lay(f.id(), 300.0f, 600.0f, side);
        // helpDeck set to 1 marks the card as dealt from the deck, and the stuck test weighs such
        // cards differently from layout cards.
        c->helpDeck = 1;
        return c;
    }
    // A face-up card in the reserve list. It has no place set because only its rank and side
    // matter to the stuck test.
    CardRef parked(Fig f) {
        CardRef c = level->newCard(findCardData(f.id()));
        c->side = 1;
        level->listaRezerwowych.push_back(c);
        return c;
    }
    // Appends card data, not cards: the deck holds only what has yet to be drawn.
    void deck(const std::vector<Fig>& figs) {
        for (const Fig& f : figs) level->deck.push_back(findCardData(f.id()));
    }
    CardRef handCard(Fig f) {
        CardRef c = level->newCard(findCardData(f.id()));
        profile->specCards.push_back(c);
        return c;
    }
    // One frame's pair count and stuck test; the standard output it printed.
    std::string runTest() {
        testing::internal::CaptureStdout();
        mainGame->_updatePaires();
        return testing::internal::GetCapturedStdout();
    }

    ScriptedDecision scripted;
    TDecision* previous_ = nullptr;
    int placed_ = 0;
};

// Only kSeven and kOtherSeven share a rank. The king, three and four each appear once, so no two
// cards on the table ever pair.
const Fig kSeven{7, 1}, kOtherSeven{7, 2}, kKing{13, 2}, kThree{3, 3}, kFour{4, 3};

// No case has a pair on the table, so the question hangs on whether a face-up card, from the table
// or the reserve, can meet its rank in the deck, or in dealt cards when a restore is left.
TEST_F(DecisionTest, AsksOnlyWhenNoFaceUpCardCanMeetItsRankInTheDeck) {
    struct Case {
        const char* what;
        std::vector<Fig> up, down, dealtDown, dealtUp, reserve, deck;
        int restores;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"a seven in the deck and a seven face up: draw", {kSeven, kKing}, {}, {}, {}, {}, {kThree, kOtherSeven}, 0, false},
        {"deck empty, no restore", {kSeven, kKing}, {}, {}, {}, {}, {}, 0, true},
        {"deck empty, a restore left but nothing dealt", {kSeven, kKing}, {}, {}, {}, {}, {}, 1, true},
        {"the deck holds other ranks only", {kSeven, kKing}, {}, {}, {}, {}, {kThree, kFour}, 0, true},
        {"a face-down seven does not count", {kKing}, {kSeven}, {}, {}, {}, {kOtherSeven}, 0, true},
        {"a face-up seven in the reserve counts", {kKing}, {}, {}, {}, {kSeven}, {kOtherSeven}, 0, false},
        {"restore left: a dealt seven on the deck spot counts", {kSeven, kKing}, {}, {kOtherSeven}, {kThree}, {}, {}, 1, false},
        {"no restore: the dealt cards do not come back", {kSeven, kKing}, {}, {kOtherSeven}, {kThree}, {}, {}, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        level->cards.clear();
        level->listaRezerwowych.clear();
        level->deck.clear();
        mainGame->state = "GAME";
        scripted.asked = 0;
        scripted.answer = "SHUFFLE";  // leaves the state "GAME" for the next case
        profile->CReshuffle = 0;      // ... and the shuffle is refused
        profile->CRestore = k.restores;
        for (const Fig& f : k.up) table(f);
        for (const Fig& f : k.down) table(f, 0);
        for (const Fig& f : k.dealtDown) dealt(f, 0);
        for (const Fig& f : k.dealtUp) dealt(f, 1);
        for (const Fig& f : k.reserve) parked(f);
        deck(k.deck);

        // One run is enough because the question, if asked, is answered at once.
        runTest();
        EXPECT_EQ(mainGame->countedPaires, 0);
        EXPECT_EQ(mainGame->textOne, "NIE MA PAR");
        EXPECT_EQ(scripted.asked, k.asked ? 1 : 0);
        EXPECT_EQ(mainGame->textTwo, k.asked ? "W DECKU NIE MA KART, DO SPASOWANIA Z JAKAKOLWIEK Z POLA"
                                             : "W DEKU JEST KARTA DO SPASOWANIA");
    }
}

// The face-down king gives the shuffle something to pair, and two of each assist let the test see
// one being spent.
TEST_F(DecisionTest, EachAnswerStartsItsAction) {
    table(kSeven);
    table(kKing);
    table(kKing, 0);  // a shuffle could pair the kings
    profile->CReshuffle = profile->CRetry = 2;

    scripted.answer = "RETRY";
    std::string out = runTest();
    // RETRY is printed, sends the screen to RESTART and spends one retry.
    EXPECT_NE(out.find("ZWROCONO : RETRY\nWYBRANO RETRY\n"), std::string::npos) << out;
    EXPECT_EQ(mainGame->state, "RESTART");
    EXPECT_EQ(profile->CRetry, 1);

    // The state and dFade are put back so the next stuck test is not held up by the restart.
    mainGame->state = "GAME";
    mainGame->dFade = 0.0f;
    scripted.answer = "SHUFFLE";
    runTest();
    // SHUFFLE sets _shuffle to 1 and spends one shuffle.
    EXPECT_EQ(mainGame->_shuffle, 1);
    EXPECT_EQ(profile->CReshuffle, 1);
    runTest();  // the running shuffle postpones the test
    EXPECT_EQ(scripted.asked, 2);

    // A table of only a face-up seven and a king leaves nothing a shuffle could help. END then
    // wins the layout and sets allreadyWin, which stops further questions.
    mainGame->_shuffle = 0;
    level->cards.clear();
    table(kSeven);
    table(kKing);
    scripted.answer = "END";
    out = runTest();
    EXPECT_NE(out.find("ZWROCONO : END"), std::string::npos) << out;
    EXPECT_EQ(mainGame->state, "WIN");
    EXPECT_EQ(mainGame->allreadyWin, 1);
    runTest();  // the layout has ended: no more questions
    EXPECT_EQ(scripted.asked, 3);
}

TEST_F(DecisionTest, CardsInMotionOrAShufflePostponeTheQuestion) {
    CardRef seven = table(kSeven);
    table(kKing);
    CardRef leaving = level->newCard(findCardData(kThree.id()));
    mainGame->erasedCards.push_back(leaving);

    // A table card in a moving state postpones the question. textTwo says so, and textTree shows
    // the state that caused the wait.
    seven->state = "MOVE";
    runTest();
    EXPECT_EQ(mainGame->textTwo, "CIAGLE COS SIE DZIEJE");
    EXPECT_EQ(mainGame->textTree, "MOVE");
    seven->state.clear();

    // An erased card still flying counts too. Its moveP is then set to 1 so it counts as resting
    // again for the later steps.
    leaving->moveP = 0.25f;
    leaving->state = "ERASE";
    runTest();
    EXPECT_EQ(mainGame->textTree, "ERASE");
    leaving->moveP = 1.0f;

    // A card of an undone pair flying back, and a card an event adds to the
    // deck, are on their way to the table even between two frames of their
    // flight: the question waits for them.
    CardRef back = level->newCard(findCardData(kSeven.id()));
    mainGame->backCards.push_back(back);
    runTest();
    mainGame->backCards.clear();
    CardRef added = level->newCard(findCardData(kSeven.id()));
    mainGame->additionalCards.push_back(added);
    runTest();
    mainGame->additionalCards.clear();

    // A running shuffle, a card in SHUFFLE3 and the EVENT screen state each put the question off.
    // Only when all have ended is the question asked once.
    mainGame->_shuffle = 1;
    runTest();
    mainGame->_shuffle = 0;
    seven->state = "SHUFFLE3";
    runTest();
    seven->state.clear();
    mainGame->state = "EVENT";
    runTest();
    EXPECT_EQ(scripted.asked, 0);

    mainGame->state = "GAME";
    runTest();
    EXPECT_EQ(scripted.asked, 1);
}

// shuffleBezSensu returns 1 when no two distinct card records among the face-down table, deck and
// hand share a name. Laying the same record twice does not count as a pair.
TEST_F(DecisionTest, AShuffleIsPointlessWhenNoTwoIdentitiesShareAName) {
    struct Case {
        const char* what;
        std::vector<Fig> table, deck, hand;
        bool twiceTheSameRecord;
        int pointless;
    };
    const std::vector<Case> cases = {
        {"every name once", {kSeven, kKing}, {kThree}, {kFour}, false, 1},
        {"a king on the table and one in the deck", {kSeven, kKing}, {{13, 4}}, {}, false, 0},
        {"a seven on the table and one in the hand", {kSeven}, {kThree}, {kOtherSeven}, false, 0},
        {"one record twice (two decks) does not pair with itself", {kSeven, kKing}, {}, {}, true, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        level->cards.clear();
        level->deck.clear();
        profile->specCards.clear();
        for (const Fig& f : k.table) table(f, 0);
        if (k.twiceTheSameRecord) table(k.table.front(), 0);
        deck(k.deck);
        for (const Fig& f : k.hand) handCard(f);
        EXPECT_EQ(scripted.shuffleBezSensu(), k.pointless);
    }

    // The pairs are taken in list order while the list shrinks.
    const CardDataRef k1 = findCardData(cardIdOf(13, 1)), q1 = findCardData(cardIdOf(12, 1)),
                      k2 = findCardData(cardIdOf(13, 2)), q2 = findCardData(cardIdOf(12, 2)),
                      k3 = findCardData(cardIdOf(13, 3));
    // k1 pairs with the next king, k2, and both leave the list. q1 then pairs with q2, and k3 is
    // left without a partner.
    const std::vector<CardPairRef> pairs = scripted.getPairesList({k1, q1, k2, q2, k3});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0]->cardData1, k1);
    EXPECT_EQ(pairs[0]->cardData2, k2);
    EXPECT_EQ(pairs[1]->cardData1, q1);
    EXPECT_EQ(pairs[1]->cardData2, q2);
}

TEST_F(DecisionTest, TheButtonsCountTheAssistsLeftAndAreReusedFromQuestionToQuestion) {
    // setup reads its layout from the game folder, and its stderr reports are captured and
    // dropped.
    cardtest::inGameFolder([this] {
        testing::internal::CaptureStderr();
        scripted.setup();
        testing::internal::GetCapturedStderr();
    });
    ASSERT_TRUE(scripted.Gui);
    // The GUI pointer is kept to show that each later prepare reuses the same GUI instead of
    // building a new one.
    const TGui* gui = scripted.Gui.get();
    TButton* shuffleButton = scripted.Gui->find<TButton>("shuffle");
    TButton* retryButton = scripted.Gui->find<TButton>("retry");
    ASSERT_TRUE(shuffleButton && retryButton && scripted.Gui->find<TButton>("end"));
    EXPECT_TRUE(shuffleButton->_typ == TEXT_BUTTON || shuffleButton->_typ == TEXT_SPEC_BUTTON1);
    EXPECT_TRUE(retryButton->_typ == TEXT_BUTTON || retryButton->_typ == TEXT_SPEC_BUTTON1);
    EXPECT_NE(scripted.txtInfo, kBeyondTextMarker);
    EXPECT_NE(scripted.txtRetry2, kBeyondTextMarker);

    table(kKing);
    // `other` is a face-down seven. Swapping its data to the four in the pointless case leaves no
    // rank shared, so the shuffle is hidden.
    CardRef other = table(kSeven, 0);  // a seven...
    table(kOtherSeven, 0);             // ... and another: a shuffle could pair them
    struct Case {
        int shuffles, retries;
        bool pointless;
        const char* shuffleCount;
        const char* retryCount;
        int shuffleVisible, shuffleActive, retryActive;
    };
    const std::vector<Case> cases = {
        {0, 2, false, "0", "2", 1, 0, 1},
        {-3, 0, false, "0", "0", 1, 0, 0},  // counters below 0 read as 0
        {2, 1, true, "2", "1", 0, 0, 1},    // no pair possible: hidden
        {2, 1, false, "2", "1", 1, 1, 1},   // shown again at the next question
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.shuffles) + " shuffles, " + std::to_string(k.retries) + " retries");
        profile->CReshuffle = k.shuffles;
        profile->CRetry = k.retries;
        // The card data is swapped per case, so one layout serves both the shuffle-possible and
        // shuffle-pointless cases.
        other->cd = findCardData(k.pointless ? kFour.id() : kSeven.id());
        scripted.prepare();
        EXPECT_EQ(scripted.Gui.get(), gui);  // one GUI for every question
        // Each button's text is the count set between the button's two text pieces.
        EXPECT_EQ(shuffleButton->_txt, scripted.txtShuffle1 + k.shuffleCount + scripted.txtShuffle2);
        EXPECT_EQ(retryButton->_txt, scripted.txtRetry1 + k.retryCount + scripted.txtRetry2);
        EXPECT_EQ(shuffleButton->_v, k.shuffleVisible);
        EXPECT_EQ(shuffleButton->_a, k.shuffleActive);
        EXPECT_EQ(retryButton->_v, 1);
        EXPECT_EQ(retryButton->_a, k.retryActive);
        // Each prepare resets the result to END and the fade to alpha 0 rising by 1, whatever the
        // earlier question left.
        EXPECT_EQ(scripted.wynik, "END");
        EXPECT_EQ(scripted.alpha, 0.0f);
        EXPECT_EQ(scripted.dAlpha, 1.0f);
    }
}

TEST_F(DecisionTest, HoldingMWithTheSwitchFileWritesTheReport) {
    namespace fs = std::filesystem;
    // A temporary folder with a random name keeps the test's CHEATS.txt and log.txt apart from any
    // other folder.
    const fs::path folder = fs::temp_directory_path() / ("fieldstack-decision-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string previous = platform::currentFolder();
    ASSERT_TRUE(platform::changeFolder(folder.string()));
    // An empty CHEATS.txt together with M held is what makes the stuck test write log.txt.
    ASSERT_TRUE(platform::writeTextFile("CHEATS.txt", "").ok);
    platform::inputKeyEvent(platform::KEY_M, true);

    table(kSeven);
    deck({kThree});
    runTest();
    std::string log;
    const bool written = platform::readTextFile("log.txt", log);
    platform::inputKeyEvent(platform::KEY_M, false);
    // The key is released and the folder restored before any ASSERT, so a failing assert does not
    // leave the working folder changed.
    platform::changeFolder(previous);
    fs::remove_all(folder);

    ASSERT_TRUE(written);
    // The log names the seven under test, then the deck card it was compared with, and ends with
    // the no-match line.
    EXPECT_EQ(log, "BADANIE KARTY 'C': " + std::to_string(kSeven.id()) + " helpDeck: 0 side = 1\n" +
                       "  ___________KARTY DECKU_______________\n" + "  POROWNUJE KARTE 'C' z karta 'CD' : " +
                       std::to_string(kThree.id()) + "\n----NIE PASUJE! OK----\n");
    EXPECT_EQ(mainGame->textFour, "3 ");
    // The seven cannot meet the three in the deck, so the question is still asked while the report
    // is written.
    EXPECT_EQ(scripted.asked, 1);
}

}  // namespace
