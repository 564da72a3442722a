/*
 * Runs the shared find-card game. setup loads the texts, fonts and face pictures once. prepare
 * then builds a fresh grid for each game in a fixed order: settings, cards, ball, then the game's
 * own extras. Each frame, update fades the screen, steps every card, turns a clicked card while
 * turns remain, and declares a loss once the last turn has settled. mainLoop runs frames until the
 * fade-out completes and then reports gameWon.
 */
#include "events/find_cards.h"

#include <cstddef>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "cardgame/card_data.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "events/auto_hand.h"
#include "events/event_panel.h"
#include "gui/mouse.h"
#include "gui/text_draw.h"
#include "menus/pop_up.h"
#include "platform/render.h"

namespace {

constexpr int kGap = 10;  // between cards
constexpr float kGridCentreX = 512.0f, kGridCentreY = 424.0f;
constexpr int kInfoX = 320, kInfoY = 215, kInfoWidth = 378;
constexpr float kTurnsCentreX = 512.0f, kTurnsY = 290.0f;
constexpr float kShadowAlpha = 0.3f;     // of the black copy under the texts
constexpr float kHighlightAlpha = 0.3f;  // of the light drawn over the hovered card
constexpr int kSparks = 120;             // every 3 degrees from 1 to 358
constexpr float kSparkReach = 80.0f;
constexpr int kSparkParticle = 3;
constexpr int kAutoPauseMin = 10, kAutoPauseMax = 30;  // frames before the automatic player clicks

// A spark of the burst: red, or on a coin flip yellow.
TRGB sparkColour() {
    if (randomInt(0, 1) == 1) {
        const int v = randomInt(200, 255);
        const int b = randomInt(0, 25);
        return newRGB(v, v, b);
    }
    const int r = randomInt(200, 255);
    const int g = randomInt(0, 25);
    const int b = randomInt(0, 25);
    return newRGB(r, g, b);
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

void TFindCardsScreen::setup() {
    const TTxtFile texts = loadTxtFile(textsPath());
    txtWin = txtLine(texts, 1);
    txtLose = txtLine(texts, 2);
    txtLiczba = txtLine(texts, 3);
    txtInfo = txtLine(texts, 4);
    font = loadFontChecked(contentpath::kDisplayFont, 20, platform::FONT_SMOOTH);
    font2 = loadFontChecked(contentpath::kDisplayFont, 24, platform::FONT_SMOOTH);
    // Cleared first so that a second setup replaces the faces instead of appending after the old
    // ones, which faceOf would keep indexing.
    faces.clear();
    // The order of facePaths is the content kind: a card with t shows faces[t].
    for (const char* path : facePaths()) faces.push_back(loadImageCentred(path));
}

// --- preparing a game --------------------------------------------------------------------------

void TFindCardsScreen::_prepareSettings() {
    rows = 2;
    cols = 5;
    liczba = startingTurns();
    // Card size comes from the blank face (kind 0). With w = 100 the grid is 5*100 + 5*10 = 550
    // wide, centred on x 512, so posX = 512 - 275 = 237.
    const int w = platform::imageWidth(faceOf(0)), h = platform::imageHeight(faceOf(0));
    fW = cols * w + cols * kGap;
    fH = rows * h + rows * kGap;
    posX = static_cast<int>(kGridCentreX) - fW / 2;
    posY = static_cast<int>(kGridCentreY) - fH / 2;
    // The screen fades in toward dAlpha 1. win and lose later set dAlpha to 0, and the finished
    // fade-out ends mainLoop.
    alpha = 0.0f;
    dAlpha = 1.0f;
    foundBall = 0;
    over = nullptr;
    _exit = 0;
}

void TFindCardsScreen::_preparePole() {
    const int w = platform::imageWidth(faceOf(0)), h = platform::imageHeight(faceOf(0));
    pole.clear();
    // Card i, j sits at posX + j*(w+gap), posY + i*(h+gap). countDims then fixes the centre used
    // for drawing and sparks.
    pole.resize(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            std::unique_ptr<TFlipCard> card = newCard();
            card->w = static_cast<float>(w);
            card->h = static_cast<float>(h);
            card->x = static_cast<float>(posX + j * (w + kGap));
            card->y = static_cast<float>(posY + i * (h + kGap));
            card->countDims();
            pole[static_cast<size_t>(i)].push_back(std::move(card));
        }
    }
}

void TFindCardsScreen::_prepareBall() {
    // Any one of the rows*cols cards: randomInt(1, 10) - 1 gives an index from 0 to 9, which
    // cardAt maps row by row.
    if (TFlipCard* card = cardAt(randomInt(1, cardCount()) - 1)) card->t = findcard::kBall;
}

void TFindCardsScreen::prepare() {
    _prepareSettings();
    _preparePole();
    _prepareBall();
    // The extras come after the ball, since blankCards leaves out the ball's card.
    _prepareRandomPoints();
}

// --- the game ----------------------------------------------------------------------------------

int TFindCardsScreen::mainLoop() {
    prepare();
    runFrames(
        [this] {
            // When an automatic hand exists it moves first and, once not busy, asks autoPlay for
            // the next card. autoPlay's own checks keep it from clicking during a flip or after
            // the end.
            if (TAutoHand* hand = autoHand()) {
                hand->step();
                if (!hand->busy()) autoPlay(*hand);
            }
        },
        [this] { return alphaOutComplete(); });
    if (TAutoHand* hand = autoHand()) hand->reset();
    return gameWon() ? 1 : 0;
}

void TFindCardsScreen::update() {
    standardUpdate();
    _updateAlpha();
    _updateCards();
    _updateGame();
    updateCaptions();
    updateParticles();
}

void TFindCardsScreen::_updateCards() {
    // By index: a card coming face up may end the game with a message, whose
    // own loop draws this screen (and its cards) meanwhile.
    over = nullptr;
    for (size_t i = 0; i < pole.size(); ++i)
        for (size_t j = 0; j < pole[i].size(); ++j)
            if (pole[i][j]->update() == 1) over = pole[i][j].get();
    // After a win, or with no turns left, no card is offered, so there is neither a highlight nor
    // a click.
    if (gameWon() || liczba <= 0) over = nullptr;
    // Only cards that are idle and face down report hover, so a card already turning or face up is
    // never clicked again.
    if (over && mouse && mouse->leftPressed) clickCard(over);
}

void TFindCardsScreen::clickCard(TFlipCard* card) {
    // A null card or a spent last turn is ignored, so liczba never drops below 0.
    if (!card || liczba <= 0) return;
    card->state = "SHOW";
    // The turn is spent on the click, not when the card settles. With one turn left, the counter
    // reads 0 while the last card is still flipping.
    --liczba;
}

void TFindCardsScreen::_updateGame() {
    // Waiting for every card to be idle lets the last card's check run first, since that check may
    // win the game. The alpha test only lets a loss fire on a fully faded-in screen.
    if (allCardsIdle() && liczba <= 0 && !gameWon() && alpha == 1.0f) lose();
}

void TFindCardsScreen::win() {
    showMessage(txtWin);
    dAlpha = 0.0f;
}

void TFindCardsScreen::lose() {
    showMessage(txtLose);
    dAlpha = 0.0f;
}

void TFindCardsScreen::showMessage(const std::string& text) { popUpMessage(text, this); }

void TFindCardsScreen::givePoints(float x, float y) {
    for (int i = 0; i < kSparks; ++i) {
        // Angles 1, 4, 7 … 358 degrees give 120 rays spread evenly around the point, each with its
        // own colour and a lifetime from 700 to 800.
        const float angle = static_cast<float>(1 + 3 * i);
        const TRGB colour = sparkColour();
        rayParticle(kSparkParticle, x, y, angle, kSparkReach, colour, randomInt(700, 800));
    }
}

void TFindCardsScreen::autoPlay(TAutoHand& hand) {
    // dAlpha 0 means win or lose has started the fade-out, so no click is made then.
    if (!allCardsIdle() || liczba <= 0 || gameWon() || dAlpha == 0.0f) return;
    std::vector<TFlipCard*> faceDown;
    for (int n = 0; n < cardCount(); ++n)
        if (TFlipCard* card = cardAt(n); card && card->faceDownIdle()) faceDown.push_back(card);
    if (faceDown.empty()) return;
    // Uniform over the face-down cards only: with three left, randomInt(0, 2) picks one of them.
    const TFlipCard* pick = faceDown[static_cast<size_t>(randomInt(0, static_cast<int>(faceDown.size()) - 1))];
    // Clicks the card's centre, which lies inside the box that _updateOver tests.
    hand.click(pick->xC, pick->yC, randomInt(kAutoPauseMin, kAutoPauseMax));
}

// --- drawing -----------------------------------------------------------------------------------

void TFindCardsScreen::draw() {
    _drawBack();
    _drawInfo();
    _drawCards();
    drawCaptions();
    drawParticles();
    platform::resetDrawState();
    _drawMouse();
}

void TFindCardsScreen::_drawBack() {
    drawEventPanelBackdrop(nullptr, alpha);
    platform::resetDrawState();
}

void TFindCardsScreen::_drawInfo() {
    platform::resetDrawState();
    platform::setColor(0, 0, 0);
    platform::setAlpha(kShadowAlpha * alpha);
    // The shadow is the same text one pixel lower-right, in black at 30% of the screen alpha,
    // drawn first so the white copy covers it.
    drawWrappedText(txtInfo, kInfoX + 1, kInfoY + 1, static_cast<float>(kInfoWidth), "CENTER", 0.0f, font, 0);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    drawWrappedText(txtInfo, kInfoX, kInfoY, static_cast<float>(kInfoWidth), "CENTER", 0.0f, font, 0);

    const std::string turns = txtLiczba + std::to_string(liczba);
    platform::setFont(font2);
    // Centred on x 512: a label 200 wide starts at 412.
    const float x = kTurnsCentreX - static_cast<float>(platform::textWidth(turns) / 2);
    platform::setColor(0, 0, 0);
    platform::setAlpha(kShadowAlpha * alpha);
    platform::drawText(turns, x + 1.0f, kTurnsY + 1.0f);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawText(turns, x, kTurnsY);
}

void TFindCardsScreen::_drawCards() {
    const platform::ImageRef& back = cardReverseImages[0];
    platform::resetDrawState();
    for (size_t i = 0; i < pole.size(); ++i)
        for (size_t j = 0; j < pole[i].size(); ++j) {
            TFlipCard& card = *pole[i][j];
            // A card's own fade a is multiplied by the screen alpha, so cards fade together with
            // the screen.
            card.draw(back, faceOf(card.t), card.a * alpha);
        }
    if (over) {
        // The hovered card is drawn a second time with light blending at low alpha, which
        // brightens it.
        platform::setBlend(platform::Blend::LIGHT);
        over->draw(back, faceOf(over->t), kHighlightAlpha * alpha);
    }
    platform::resetDrawState();
}

// --- the grid ----------------------------------------------------------------------------------

TFlipCard* TFindCardsScreen::cardAt(int position) const {
    // The cols check avoids dividing by zero. With cols 5, position 7 gives row 1, column 2.
    if (position < 0 || cols <= 0) return nullptr;
    const size_t row = static_cast<size_t>(position / cols), col = static_cast<size_t>(position % cols);
    if (row >= pole.size() || col >= pole[row].size()) return nullptr;
    return pole[row][col].get();
}

bool TFindCardsScreen::allCardsIdle() const {
    for (const auto& row : pole)
        for (const auto& card : row)
            if (!card->idle()) return false;
    return true;
}

std::vector<TFlipCard*> TFindCardsScreen::blankCards() const {
    std::vector<TFlipCard*> list;
    for (const auto& row : pole)
        for (const auto& card : row)
            if (card->t == findcard::kBlank) list.push_back(card.get());
    return list;
}

TFlipCard* TFindCardsScreen::takeRandomCard(std::vector<TFlipCard*>& list) {
    if (list.empty()) return nullptr;
    // randomInt(1, size) - 1 is an index from 0 to size-1. Erasing the card afterwards means it
    // cannot be taken twice.
    const size_t at = static_cast<size_t>(randomInt(1, static_cast<int>(list.size())) - 1);
    TFlipCard* card = list[at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return card;
}

platform::ImageRef TFindCardsScreen::faceOf(int kind) const {
    // A kind outside faces gives a null picture instead of reading past the vector.
    if (kind < 0 || static_cast<size_t>(kind) >= faces.size()) return nullptr;
    return faces[static_cast<size_t>(kind)];
}
