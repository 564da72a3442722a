// The card-game screen ("MAIN-GAME"): one layout is played here. The screen
// holds the rules of play (which card can be picked, pairs, the pair pile,
// the deck and its restore, the reserve row, wild cards and the hand, special
// pieces, runs, points and the idle hint), the scoring, goal and end-of-
// layout steps they call, the screen's states and per-frame loop, and its
// display (panels, counters, pass meter, scoreboard, match clock).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "cardgame/card.h"
#include "cardgame/card_data.h"
#include "effects/particles.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TBMFont;

class TLevel;
class TMecz;
class TZdarzenie;

// Two cards that pair (or, for the decision screen, two identities).
struct TCardPair {
    CardRef card1, card2;
    CardDataRef cardData1, cardData2;
};
using CardPairRef = std::shared_ptr<TCardPair>;

class TMainGame : public TEkran {
public:
    TMainGame();
    ~TMainGame() override;

    // --- pictures, fonts and texts of the screen (loaded once by setup) ---
    platform::ImageRef deck;  // never loaded or drawn
    platform::ImageRef panelGorny, panelDolny, panelCzasu, panelWynikow;
    platform::ImageRef imgRestore[2];   // under the deck: restores left / none left
    platform::ImageRef driveImg, flag;  // loaded, not drawn
    platform::ImageRef holderImg[2], singleHolder[2];
    platform::ImageRef mask;
    platform::ImageRef kickAnim;
    platform::ImageRef pilka;
    std::vector<platform::ImageRef> ludziki;  // holds nothing
    std::unique_ptr<TBMFont> scoreFont, cardFont, deckFont;
    platform::FontRef passFont, ballFont, scorePanelFont, scoreInfoFont, timeFont, pairsFont, infoFont, capFont;
    std::string txtScore, txtSeqCard, txtNone, txtPass, txtCardsLeft, txtTime, txtPaires, txtPointsMatch, txtColorMatch,
        txtPerfectMatch, txtCzyRetry, txtWinInfo, txtRestore, txtNoRestore;
    std::string textOne, textTwo, textTree, textFour;  // the stuck test's diagnostics
    // The permanent scoreline with its goal meter (plate and fill), and the
    // meter's label.
    platform::ImageRef scoreline, goalMeterFill;
    std::string txtNextGoal;

    // A counter or meter of the screen and the label shown while the
    // pointer rests on it.
    struct CounterLabel {
        TDim box;  // x1, y1, x2, y2 on the screen
        std::string text;
    };
    std::string txtCounterLabels[7];  // shuffles, retries, undos, pairs, restores, deck, goal meter
    // The counters and meters on the screen now, with their labels.
    std::vector<CounterLabel> counterLabels() const;
    int labelShown = -1;  // index into counterLabels() under the pointer, or -1
    int labelSince = 0;   // clock value since when the pointer rests there

    float maskA = 0.0f, dMaskA = 0.0f;  // darkening of the table and its target
    float wP = 0.0f, dWP = 0.0f;        // slide of the scoreboard and its target
    int wynikiTime = 0;                 // clock value until which the scoreboard stays in
    BowList bowsList;                   // score and pass bows in flight
    // The background with the table's darkening, kept while the darkening
    // stands still, and what it was drawn for.
    struct TableCacheKey {
        const platform::Image* background = nullptr;
        float maskA = -1.0f;
        int windowW = 0, windowH = 0;
        bool operator==(const TableCacheKey&) const = default;
    };
    platform::ImageRef tableCache;
    TableCacheKey tableCacheFor;
    TableCacheKey tableCacheKey() const;
    bool tableCacheFits() const;

    // The game as the still backdrop of a dialog that freezes it (the game's
    // update does not run meanwhile): the first call draws the game and keeps
    // the picture, later calls draw the kept picture in one pass. The dialog
    // lets it go when it closes.
    void drawStill();
    void releaseStill();
    platform::ImageRef stillPicture;
    int stillWindowW = 0, stillWindowH = 0;
    TDim driveDim;  // the pass meter's ellipse: centre, radii in w and h

    std::shared_ptr<TLevel> level;  // the layout being played
    std::shared_ptr<TMecz> mecz;    // the match it belongs to
    std::string state;              // upper case
    int _shuffle = 0;               // 1 while a shuffle runs
    int deckCount = 0;              // deck draws since the last pair
    int matchesCounter = 0;         // pairs made in this layout
    int bestPass = 0;               // longest run in this layout
    float bestMultiplier = 0.0f;
    int allreadyWin = 0;
    int testing = 0;
    int toExit = 0;
    // Moves made in this layout, and how many of them the profile on disk
    // holds: the layout is saved again once the table settles after a move,
    // so quitting at any moment loses at most the move in progress.
    int movesMade = 0, movesSaved = 0;
    // True while the layout is being put away for leaving or closing: cards
    // still landing then open no panel.
    bool finishing = false;

    // Rules of play.
    CardRef over, picked, specOver, specClicked, lastOver, lastSpecOver;
    int lastSeqN = 0;
    int seqCombo = 1;  // length of the current run of pairs
    CardDataRef sequenceCard;
    int minPassCombo = 2;
    int countedPaires = 0;
    CardList erasedCards;      // pairs flying to or lying at the pair pile
    CardList backCards;        // cards flying back after an undo
    CardList eventsCards;      // event cards that opened the event panel
    CardList additionalCards;  // new cards flying onto the deck
    TDim eraseDim[2];
    CardPairRef hintPair;
    int hintTime = 0;
    std::vector<std::shared_ptr<TZdarzenie>> zapis;  // undo history, oldest first

    // Pass meter: points of a pair are multiplied by dPass + 1.
    float pass = 0.0f;  // displayed value, follows dPass
    float dPass = 0.0f;
    float maxPass = 2.0f;
    float kickFrame = 0.0f, dKickFrame = 0.0f;
    std::string pickedCommentator;  // the commentary voice of this match: "" or "veko-"

    // --- life cycle and states ---
    void setup() override;
    virtual void _setupGUI();
    virtual void _setupGFX();
    virtual void _setupFonts();
    virtual void _setupTxt();

    // Takes a layout and its match for the next visit of the screen.
    virtual void setLevel(const std::shared_ptr<TLevel>& newLevel, const std::shared_ptr<TMecz>& newMecz);
    virtual void newGame();
    virtual void setState(const std::string& s);
    // Plays the layout until it ends, is restarted or left; the next screen's
    // id. mode 1 is the level editor's test of a layout.
    virtual std::string mainLoop(int mode);
    virtual void prepare(int mode);
    virtual void _prepareSelf(int mode);
    virtual void _prepareSound();
    virtual void _prepareCards();
    virtual void _preparePass();
    virtual void _prepareSounds();
    void update() override;
    void draw() override;
    virtual void _updateState();
    virtual void _STATE_normal();
    virtual void _STATE_Begin();
    virtual void _STATE_check_match();
    virtual void _STATE_Begin1() {}
    virtual void _STATE_Win();
    virtual void _STATE_Lose() {}
    virtual void _STATE_Main_menu();
    virtual void _STATE_Restart();
    virtual void _updateFromOtherScreen() {}
    virtual void _updateErasedCards();
    virtual void _updateBackCards();
    virtual void _updatePass();
    virtual void _updateWyniki();
    virtual void _updateMask();
    virtual void _updateBows();
    virtual void _GAME_update_winOrLose();
    virtual void _controlKEYBOARD();
    // Puts the layout away for leaving or closing: every card lands where its
    // move ends (delayed moves, a shuffle, cards flying back or onto the deck
    // included) and points and bonuses on their way are credited, so the
    // layout kept for resuming is the table as it comes to rest.
    virtual void finalizeLevel();
    // A restarted layout's points leave the match; its goals stay.
    virtual void clearLastLevel();
    virtual void LOSE() {}

    // --- assist buttons, the shuffle ---
    virtual void _updateGUI();
    // The layout is being played: not decided, not being left or restarted.
    // The menu, Escape and the assists act only then.
    bool layoutInPlay() const;
    virtual void _controlGUI();
    virtual void goMENU();
    virtual void retry();
    virtual void shuffle();
    // Takes a random slot out of the pool (x, y, rotation and slot number
    // truncated to whole numbers).
    virtual TDim getRandomCardPosition(std::vector<TDim>& pool);
    virtual void _updateCardsShuffle();
    static int sortCards(const CardRef& a, const CardRef& b);

    // --- the stuck test: no pair on the table and none the deck can bring ---
    // 1 when the table is at rest (see tableAtRest); the state of the first
    // card still moving goes to the diagnostics.
    virtual int nothingIsHappening();
    // Nothing on the table, in the reserve, in the hand or on its way between
    // them is moving, and no shuffle runs: the table is what it shows.
    bool tableAtRest() const;
    // The table's cards lie still and none is on its way to the table or the
    // deck (cards of earlier pairs, the reserve and the hand may still move).
    bool tableCardsSettled() const;
    // A shuffle runs: its cards are out, flipping or landing at new slots.
    bool shuffleUnderWay() const;
    // The first card still on its way, or null.
    const TCard* firstMovingCard() const;
    // 1 when the two identities are of one rank.
    virtual int _GAME_update_match(const CardDataRef& a, const CardDataRef& b) const;
    // Asks the decision screen what to do when the table is stuck.
    virtual void _GAME_update_checkDeck();

    // --- display ---
    virtual void _drawBack();
    virtual void _drawMask();
    virtual void _drawRestore();
    virtual void _drawLevel();
    virtual void _drawInfoText2(const std::string& text, int x, int y, const TRGB* rgb);
    virtual void _drawInfoText(const std::string& text, int x, int y, const TRGB* rgb);
    virtual void _drawPicked();
    virtual void _drawPanel();
    virtual void _drawPanel2();
    // The game's panels, faint, for the level editor.
    virtual void _drawOnEditor();
    // The bottom, score and clock panels at their places, the bottom panel
    // ending at bottomEdge.
    void drawPanelPictures(float alpha, int bottomEdge);
    virtual void _drawInfo();
    virtual void _drawSpecCards();
    virtual void _drawRezerwowi();
    virtual void _drawPassFlag(float value, int tilt, int dx, int dy);
    virtual void _drawPass();
    virtual void _drawErasedCards();
    virtual void _drawBackCards();
    virtual void _drawWyniki();
    virtual void _drawPair() {}
    virtual void _drawPairesInfo();
    // The scoreline: both sides' flags and short names and the match's
    // score, and the goal meter below (points toward the next goal).
    virtual void _drawScoreline();
    // Follows the pointer over the counters; a label shows once it rests.
    virtual void _updateCounterLabels();
    virtual void _drawCounterLabel();
    // The developer overlay (M held with the developer switch file).
    virtual void _drawDEBUG();

    // --- rules of play ---
    virtual void _GAME_update_over();
    virtual void clickCard(const CardRef& card);
    virtual int clickRealySpecialCard(const CardRef& card);
    virtual void clickSpecCard(const CardRef& card);
    virtual void clickSpecCardUse(const CardRef& card);
    virtual int matchCards(const CardRef& a, const CardRef& b);
    virtual int theSameColor(const CardDataRef& a, const CardDataRef& b) const;
    virtual int matchSequenceRight(const CardRef& card) const;
    virtual void matchSequence(const CardRef& card);
    virtual void matchSequenceReset(const CardRef& card);
    virtual void sendToRezerwowy(const CardRef& card, const CardRef& slot);
    virtual void giveDeckCard();
    virtual void giveDeckCards();
    virtual TDim getEraseDim(int i) const;
    virtual CardList getShowedCards() const;
    virtual CardList getOnlyGameCards() const;
    virtual std::vector<CardPairRef> getPairesList() const;
    virtual std::vector<CardPairRef> getCardsPairesList() const;
    virtual CardPairRef getPaire(CardList& list, const CardRef& card) const;
    virtual int countPaires() const;
    virtual CardPairRef getRandomPair() const;
    virtual int thereIsPair() const { return 0; }
    virtual void _prepareHint();
    virtual void _updateHint();
    virtual void _updatePaires();
    virtual void _updateSpecCards();
    virtual CardDataRef getRandomSpecCard() const;
    virtual void giveNewRandomSpecCard();
    virtual CardDataList createCardsFiguresList() const;

    // --- scoring, goals, bonuses and the end of a layout ---
    virtual void addScore(int points, const CardRef& cardA, const CardRef& cardB);
    virtual int getGoalScore() const;
    virtual void removeScore(int points);
    // A wild card of the hand, chosen at random, is destroyed.
    virtual void destroyRandomHandCard();
    virtual void addDeckCards(int n);
    virtual void eraseCards(int n);
    virtual void eraseDeckCards(int n);
    virtual void foundBonus_shuffle(const CardRef& card);
    virtual void foundBonus_retry(const CardRef& card);
    virtual void foundBonus_undo(const CardRef& card);
    virtual void foundBonus_restore(const CardRef& card);
    virtual std::string getSequenceCardTxt() const;
    // The match clock: "mm:ss" from the layout's start minute.
    virtual std::string getTimeString(int start, float progress) const;
    // The part of the layout's cards already cleared, 0..1.
    virtual float progressCount();
    virtual std::string getLevelTime();
    virtual std::string getBestPassTxt() const;
    virtual std::string getPassTxt() const;
    virtual int getMatchLevelNumber() const;
    virtual int levelWynikGracza() const;
    virtual int levelWynikWroga() const;
    virtual void goal();
    virtual void goalOpponent();
    virtual void addScoreCaption(int value, const std::string& kind, int x, int y);
    virtual void checkIfBonus(const CardRef& card);
    virtual void giveSequencePass();
    virtual void addPass(float x);
    virtual void removePass(float x);
    virtual void eraseErasedCards();
    virtual void specialEvent(const CardRef& card);
    virtual void enemyGoalHit(const CardRef& card);
    virtual void showWyniki();
    virtual void WIN();
    // The event state's work once the event panel has closed.
    virtual void _STATE_Event();

    // --- undo ---
    virtual void zdarzenie(const std::shared_ptr<TZdarzenie>& record);
    // Saves the profile when a move was made since the last save and nothing
    // on the table is still on its way (cards, points, bonuses).
    virtual void _autosaveWhenSettled();
    // Counts a move (the line "MOVE : n" goes to standard output).
    void countMove();
    // Writes "TABLE SAVED : moves tableCards deckCards" of the layout as saved.
    void printSavedTable() const;
    virtual void cofnij();

    // Whether the developer switch file is in the working folder.
    static bool cheatsOn();

    // True when the card is the first or second card of the hint.
    bool isHintCard(const TCard* card) const;
    // True when the player's side is side A of the match.
    bool playerIsSideA() const;
};
