// The cup won ("WIN-ALL"): behind the panel, flashes, a picture of cards, the
// cup, the two side lights and confetti. The tournament is over, so the
// profile's saved layout goes; the screen leads to the tables, which show the
// finished tree with the winner before the way back to the main menu.
//
// While an arrow key is held the cards picture moves one unit a frame and its
// place is written out ("C : x, y"), for placing it.
#pragma once

#include "menus/side_lights.h"
#include "tournament/message_screen.h"

class TWinCup : public TMessageScreen {
public:
    TWinCup();

    platform::ImageRef cardsImg;  // top-left handle
    platform::ImageRef cupImg;    // top-left handle
    TSideLights lights;           // kept between visits
    int flashInterwal = 400;      // ms between two new flashes
    int nextFlash = 0;            // clock (ms) of the next new flash
    int cx = 35, cy = 205;        // the cards picture
    int cupX = 373, cupy = 0;     // the cup picture

    void setup() override;

    virtual void _drawFlashes();
    virtual void _drawCards();
    virtual void _drawCup();
    virtual void _drawLights();
    virtual void _updateLights();
    virtual void _updateFlashes();
    // The arrow keys held this frame move the cards picture.
    virtual void _controlArrows();

protected:
    void _updateExtras() override;
    void _drawBehindPanel() override;
    void _controlInput() override;
};
