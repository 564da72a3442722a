/*
 * Shows the cup-won screen as a message screen with confetti and no lose music; it drops the saved
 * layout and leads to "TABELE". On top of the base screen it loads a cards picture and a cup
 * picture and runs the side lights and timed flashes. Each frame it updates the lights, then the
 * base's confetti, then the flashes. Behind the panel it draws flashes, cards, cup and lights
 * under the base's confetti, and the arrow keys move the cards after the base's own input.
 */
#include "tournament/win_cup.h"

#include "app/content_paths.h"
#include "app/reports.h"
#include "menus/arrow_nudge.h"
#include "menus/flash_effect.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"

TWinCup::TWinCup()
    : TMessageScreen({.gui = contentpath::kCupWonGui,
                      .back = contentpath::kCupWonBack,
                      .panel = contentpath::kCupWonPanel,
                      .texts = contentpath::kCupWonTexts,
                      .confetti = true,
                      .loseMusic = false,
                      .dropsLayout = true,
                      .result = "TABELE"}) {}

void TWinCup::setup() {
    TMessageScreen::setup();
    cardsImg = loadImageChecked(contentpath::kCupWonCards);
    cupImg = loadImageChecked(contentpath::kCupWonCup);
    lights.setup();
}

void TWinCup::_controlInput() {
    TMessageScreen::_controlInput();
    _controlArrows();
}

void TWinCup::_controlArrows() { nudgeWithArrows(cx, cy); }

// --- per frame -----------------------------------------------------------------------------------

void TWinCup::_updateExtras() {
    _updateLights();
    TMessageScreen::_updateExtras();  // the confetti
    _updateFlashes();
}

void TWinCup::_updateLights() { lights.update(); }

void TWinCup::_updateFlashes() { TFlashEffect::updateScheduled(nextFlash, flashInterwal); }

// --- drawing -------------------------------------------------------------------------------------

void TWinCup::_drawBehindPanel() {
    _drawFlashes();
    _drawCards();
    _drawCup();
    _drawLights();
    TMessageScreen::_drawBehindPanel();  // the confetti
}

void TWinCup::_drawFlashes() {
    TFlashEffect::drawAll();
    // Reset so the flashes' alpha or blend does not carry over into the cards picture drawn next.
    platform::resetDrawState();
}

void TWinCup::_drawCards() { platform::drawImage(cardsImg, static_cast<float>(cx), static_cast<float>(cy)); }

void TWinCup::_drawCup() { platform::drawImage(cupImg, static_cast<float>(cupX), static_cast<float>(cupy)); }

void TWinCup::_drawLights() { lights.draw(); }
