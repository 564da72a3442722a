// The level editor ("EDITOR"): a layout is built on screen with the mouse
// and the keys, tried at once in the real card game and kept as a level file
// that the game, the layout player and the validator read.
//
// Cards are placed one by one (snapped to an 11-pixel grid or free) or drawn
// out as a line along a quadratic curve whose middle marker bends it and
// whose plus and minus markers add and take away cards; the wheel turns
// cards; K, M and Space place the padlock, its key and up to three reserve
// slots; the deck and its spots are dragged as one panel. The layout's card
// identities come from its deck, so every placed card is one the deck no
// longer holds, and a removed card gives its identity back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "cardgame/card.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TLevel;

class TEditor : public TEkran {
public:
    static constexpr int kGrid = 11;       // grid step in pixels
    static constexpr int kLineCards = 10;  // followers of a new line
    static constexpr int kMostReserve = 3;
    static constexpr int kFewestSpots = 2, kMostSpots = 4;
    static constexpr float kWheelStep = 15.0f;  // degrees per wheel step

    platform::ImageRef panel;      // the strip behind the buttons
    platform::ImageRef deckPanel;  // drawn at the deck and at every spot
    std::shared_ptr<TLevel> level;
    CardRef edited;    // the card (or head of a line) being placed or shaped
    CardRef over;      // the table card under the mouse
    CardRef overCard;  // the last card that was under the mouse
    int deckOver = 0, deckHolded = 0;
    int ax = 0, ay = 0;  // grab offset while dragging
    CardRef rezerwaOver, rezerwaHolded;
    std::string fileUrl;
    std::string state;
    std::array<platform::ImageRef, 3> guiImg;  // bend, minus and plus markers
    int pointHolded = 0, pointOver = 0, plusOver = 0, minusOver = 0;
    float mouseRot = 0.0f;
    int toGrid = 1;
    std::array<TDim, 4> point{};  // 0 start, 1 control, 2 end, 3 the curve's middle
    int holded = 0;               // 1 while a line is being dragged out
    bool pointSet = false;        // marker 1 holds a line's control point
    bool keysShown = false;       // the page of keys is open
    std::string message;          // the last file operation's outcome, shown on the panel
    int messageTime = 0;          // clock until which it shows

    void setup() override;
    void update() override;
    void draw() override;

    // --- grid and curve arithmetic ---
    virtual int cardPositionX(int x) const;
    virtual int cardPositionY(int y) const;
    virtual float countMove(const TDim& from) const;  // distance from a point to the mouse
    // The quadratic curve from A to B with control (cx, cy) at t (t at most
    // 1), truncated to whole pixels.
    virtual TDim countBRDim(const TDim& a, const TDim& b, float cx, float cy, float t) const;
    virtual TDim countMiddlePoint(const TDim& a, const TDim& b) const;
    virtual TDim countMiddlePointShort(const TDim& a, const TDim& b, const TDim& c) const;
    // Spaces the head at t 0 and its k-th follower at k / n.
    virtual void countCardsLine(TCard& head, const TDim& a, const TDim& b, float cx, float cy, int n);

    // --- drawing ---
    virtual void _drawBack();
    virtual void _drawMask();
    virtual void _drawLevel();
    virtual void _drawOver();
    virtual void _drawInfo();
    virtual void _drawDeckPanel();
    virtual void _drawGamePanels();
    virtual void _drawKeys();

    // --- per frame ---
    virtual void _holded_first();
    virtual void _holded_still();
    virtual void _holded_released();
    virtual void _updateDeck();
    virtual void _updateHolded();
    virtual void _updateCardPut();
    virtual void _updateEdited();
    virtual void _updateEditGui();
    virtual void _updateOver();
    virtual void _updateRezerwa();
    virtual void _updateWheel();
    virtual void _controlKeys();
    virtual void _controlGui();
    // 1 while the mouse is over a marker, the buttons, the deck panel or a
    // reserve card, or something is being dragged: no card is placed then.
    virtual int GuiOver() const;

    // --- the visit ---
    virtual void prepare();
    virtual std::string mainLoop();
    virtual void testLevel();

    // --- editing ---
    virtual void prevBack();
    virtual void nextBack();
    virtual void spotPlus();
    virtual void spotMinus();
    virtual void removeRezerwa(const CardRef& card);
    virtual void removeCard();
    virtual CardRef addKlodka(int x, int y);
    virtual CardRef addKlucz(int x, int y);
    virtual CardRef addRezerwa(int x, int y);
    virtual void addCardsLine();
    virtual CardRef addCard(int x, int y);
    virtual void card_plus();
    virtual void card_minus();
    virtual void checkCards();
    virtual CardDataRef getCardFromDeck();
    virtual void newLevel();
    virtual void saveLevel();
    virtual void loadLvl();
    // Kept for the undo a later editor may have; does nothing yet.
    virtual void saveLevelState(const std::string& what) { (void)what; }

    // The editor's own texts (txt/editor.txt).
    struct Texts {
        std::string keysHint, noCard, reserveFull, saved, notSaved, opened, notOpened, nothingToTest, keysTitle;
        std::vector<std::string> keysLines;
    } texts;

    // The line's head of a card (itself when it heads none).
    static TCard* headOf(TCard* card);
    // Writes the layout to path; "" on success, else why not.
    std::string writeLevel(const std::string& path);
    // Reads a layout; "" on success, else why not (the level is unchanged).
    std::string readLevel(const std::string& path);

private:
    CardRef addSpecial(int id, int x, int y, bool reserve);
    void returnToDeck(const CardRef& card);
    void respaceEdited();
    void clearMarkers();
    void showMessage(const std::string& text);
    int mouseX() const;
    int mouseY() const;
    bool overMarker(int index, const TDim& at) const;

    platform::FontRef infoFont;
    platform::FontRef keysFont;
    platform::ImageRef mask;
    int holdStart = 0;  // clock when the left button went down on the table
};
