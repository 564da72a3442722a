// The screen both find games are built on (find the ball, find three cards):
// two rows of five face-down cards over the card game and the event panel's
// panel, a number of turns, and the player turning cards one click at a time
// until the game is won or the last turn has settled. Each game says how
// many turns it gives, what the cards hide, what its cards do when they come
// face up and when it is won; everything else (the grid, preparing it,
// drawing, clicks, the end of the game, the particle burst) is here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "events/flip_card.h"
#include "platform/font.h"
#include "platform/image.h"

class TAutoHand;

// What a card may hide, in both games (each game adds its own kinds).
namespace findcard {
inline constexpr int kBlank = 0;
inline constexpr int kBall = 1;
}  // namespace findcard

class TFindCardsScreen : public TEkran {
public:
    std::vector<std::vector<std::unique_ptr<TFlipCard>>> pole;  // rows x cols
    int rows = 2, cols = 5;
    int posX = 0, posY = 0;     // top-left of the grid
    int fW = 0, fH = 0;         // size of the grid
    TFlipCard* over = nullptr;  // the card under the pointer, if a click may turn it
    int liczba = 0;             // turns left
    int foundBall = 0;          // 1 once the ball is face up
    platform::FontRef font, font2;
    std::string txtWin, txtLose, txtLiczba, txtInfo;
    std::vector<platform::ImageRef> faces;  // card faces by content kind, handles centred

    // The texts, fonts and card faces, once while the game loads.
    void setup() override;
    void update() override;
    void draw() override;

    virtual void _drawCards();
    virtual void _drawBack();
    virtual void _drawInfo();
    virtual void _updateCards();
    virtual void _updateGame();
    // A burst of sparks from (x, y); only decoration.
    virtual void givePoints(float x, float y);
    // Uses a turn, when one is left, to turn the card over.
    virtual void clickCard(TFlipCard* card);
    virtual void _prepareSettings();
    virtual void _preparePole();
    virtual void _prepareBall();
    virtual void _prepareRandomPoints() = 0;
    virtual void prepare();
    // Plays one game; 1 when it was won.
    virtual int mainLoop();
    // The win or lose message over the screen, then the fade-out.
    virtual void win();
    virtual void lose();

    // The automatic player's choice: when no card is turning, a turn is left
    // and the game is open, a random face-down card after a short pause.
    void autoPlay(TAutoHand& hand);

    // The card at a position counted row by row from 0, or null.
    TFlipCard* cardAt(int position) const;
    int cardCount() const { return rows * cols; }
    // No card is in the middle of its flip: each lies face down untouched
    // or face up settled.
    bool allCardsIdle() const;
    // The blank cards, row by row.
    std::vector<TFlipCard*> blankCards() const;
    // Takes a card from the list at a uniformly drawn position.
    static TFlipCard* takeRandomCard(std::vector<TFlipCard*>& list);
    // The face of a content kind (null for a kind without a picture).
    platform::ImageRef faceOf(int kind) const;

    // The game is won (it returns 1, no more cards may be turned).
    virtual bool gameWon() const = 0;

protected:
    virtual int startingTurns() const = 0;
    virtual std::unique_ptr<TFlipCard> newCard() = 0;
    virtual const char* textsPath() const = 0;
    // The face pictures by content kind, from 0 (the blank, which also gives
    // the grid its card size).
    virtual std::vector<const char*> facePaths() const = 0;
    // Shows a message over the screen and waits for the player.
    virtual void showMessage(const std::string& text);
};
