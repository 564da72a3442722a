// The layout-won summary, over the card-game screen: a panel spins in, its
// title says how the layout ended (the table cleared, or how many cards were
// left when it ended), the seven lines of figures appear one every half
// second, and "OK" fades them and spins the panel out. The card game ignores
// its result.
#pragma once

#include <array>
#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"

class TWinScreen : public TEkran {
public:
    static constexpr int kLines = 7;

    platform::ImageRef img;  // the panel, handle at its centre
    int toExit = 0;
    int ending = 0;     // 1 once "OK" was pressed
    int showScore = 0;  // 1 once the lines may appear
    int showTime = 0;   // clock (ms) when the next line is shown
    platform::FontRef font;
    std::string txtGoalsS, txtGoalsL, txtPoints, txtCzas, txtDrive, txtTotal, txtPass;
    std::array<std::string, kLines> txtLine;            // the middle or left text of each line
    std::array<std::string, kLines> txtV;               // the right-hand value (empty: a three-part line)
    std::array<std::string, kLines> txtLeft, txtRight;  // the sides of a three-part line
    std::string txtPnkt;                                // unit after a number
    // The title: the table cleared; one card left; the words around a larger
    // number of cards left.
    std::string txtCleared, txtOneCardLeft, txtCardsLeft1, txtCardsLeft2;
    float aktN = -1.0f;                                 // index of the last line shown (-1: none)
    std::array<float, kLines> yy{};                     // y of each line

    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    virtual void _drawData();
    virtual void _updateBack();
    virtual void _updateEfect();
    virtual void _updateScore();
    virtual void nextTxt();
    virtual void _prepareSelf();
    virtual void _prepareScore();
    virtual void _prepareSounds();
    virtual void prepare();
    virtual std::string mainLoop();
    virtual void goOut();
    // The title for a layout that ended with `cardsLeft` cards on the table
    // and in the reserve.
    std::string endTitle(int cardsLeft) const;
};
