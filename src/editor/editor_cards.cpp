// The editor's pieces: single cards, lines of cards along a curve, the
// padlock and key, the reserve slots, the deck's spots and the background.
// A placed card takes its identity out of the layout's deck; a removed card
// gives an ordinary identity back, so the deck always holds what the table
// does not.
#include <algorithm>
#include <cmath>

#include "app/singletons.h"
#include "cardgame/level.h"
#include "editor/editor.h"
#include "gui/mouse.h"
#include "platform/system.h"

// --- grid and curve --------------------------------------------------------------------------

int TEditor::cardPositionX(int x) const { return toGrid ? x / kGrid * kGrid : x; }
// With the grid on, integer division drops the remainder: were the grid 10, 37 would become 30.
// Division truncates toward zero, so -7 would become 0.
int TEditor::cardPositionY(int y) const { return toGrid ? y / kGrid * kGrid : y; }

// Straight distance to the pointer. With no mouse the pointer counts as at (0,0), so from (3,4)
// the result is 5.
float TEditor::countMove(const TDim& from) const {
    const float dx = static_cast<float>(mouse ? mouse->x : 0) - from.x;
    const float dy = static_cast<float>(mouse ? mouse->y : 0) - from.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A quadratic Bezier point: t 0 gives a and t 1 gives b, and only the top of t is clamped. With a
// (0,0), b (100,0), control (50,100) and t 0.5 the point is (50,50), halfway to the control's
// height, truncated toward zero.
TDim TEditor::countBRDim(const TDim& a, const TDim& b, float cx, float cy, float t) const {
    t = std::min(t, 1.0f);
    const float x = a.x + 2.0f * t * (cx - a.x) + t * t * (a.x - 2.0f * cx + b.x);
    const float y = a.y + 2.0f * t * (cy - a.y) + t * t * (a.y - 2.0f * cy + b.y);
    return newDimAt(std::trunc(x), std::trunc(y));
}

// The plain midpoint, ignoring any control point and keeping fractions.
TDim TEditor::countMiddlePoint(const TDim& a, const TDim& b) const {
    return newDimAt(a.x + (b.x - a.x) / 2.0f, a.y + (b.y - a.y) / 2.0f);
}

TDim TEditor::countMiddlePointShort(const TDim& a, const TDim& b, const TDim& c) const {
    return countBRDim(a, b, c.x, c.y, 0.5f);
}

// The head sits at t 0 and follower k at t (k + 1) / n; n is raised to 1 so nothing divides by
// zero. With n 4 and three followers they land at 0.25, 0.5 and 0.75, and any t past 1 stays on b.
// A null follower keeps its slot in the spacing.
void TEditor::countCardsLine(TCard& head, const TDim& a, const TDim& b, float cx, float cy, int n) {
    if (n < 1) n = 1;
    const TDim at = countBRDim(a, b, cx, cy, 0.0f);
    head.dim.x = at.x;
    head.dim.y = at.y;
    for (size_t k = 0; k < head.subCards.size(); ++k) {
        const CardRef& follower = head.subCards[k];
        if (!follower) continue;
        const TDim p = countBRDim(a, b, cx, cy, static_cast<float>(k + 1) / static_cast<float>(n));
        follower->dim.x = p.x;
        follower->dim.y = p.y;
    }
    head.countLastDim();
}

// point[0] is the start, point[1] the control and point[2] the end. They are stored on the head
// before the line is laid out again, and edited must be set.
void TEditor::respaceEdited() {
    edited->dim.x = point[0].x;
    edited->dim.y = point[0].y;
    edited->lastDim = point[2];
    edited->point = point[1];
    countCardsLine(*edited, point[0], point[2], point[1].x, point[1].y, edited->countCards());
}

// With pointSet false, _drawOver stops drawing the line's handles.
void TEditor::clearMarkers() {
    point = {};
    pointSet = false;
    pointHolded = pointOver = plusOver = minusOver = 0;
    holded = 0;
}

// Followers reach their head through _parent; a head or lone card is its own head, and null gives
// null.
TCard* TEditor::headOf(TCard* card) {
    if (!card) return nullptr;
    return card->_parent ? card->_parent : card;
}

// --- identities ------------------------------------------------------------------------------

CardDataRef TEditor::getCardFromDeck() { return level ? level->getCardFromDeck() : nullptr; }

void TEditor::returnToDeck(const CardRef& card) {
    // Only an ordinary card goes back: the padlock, the key, event cards and
    // reserve slots are placed by hand and never dealt.
    if (level && card && card->cd && card->cardId() >= 1 && card->cardId() <= cardid::kLastOrdinary)
        level->deck.push_back(card->cd);
}

void TEditor::checkCards() {
    if (level) level->checkCards(1);
}

// --- placing ---------------------------------------------------------------------------------

CardRef TEditor::addCard(int x, int y) {
    // The identity is dealt first. With none left a message shows and no card is made. The card is
    // turned and backed as _drawOver's preview showed it.
    CardDataRef data = getCardFromDeck();
    if (!level || !data) {
        // An empty deck and catalogue: nothing to place.
        showMessage(texts.noCard);
        return nullptr;
    }
    CardRef card = level->newCard(data);
    card->dim = newDimAt(static_cast<float>(x), static_cast<float>(y));
    card->rot = mouseRot;
    card->revers = cardReverseImage(0);
    level->addCard(card);
    // point[0] starts at the new card, so a line begun from it starts there.
    clearMarkers();
    point[0] = card->dim;
    saveLevelState("ADDCARD|" + card->getStateString());
    checkCards();
    return card;
}

// All four markers start on the head, so the handles begin collapsed. Up to kLineCards followers
// are dealt, stopping when the deck runs dry. Each starts stacked on the head and is held by both
// the head's subCards and the table's list.
void TEditor::addCardsLine() {
    if (!edited || !level) return;
    edited->point = edited->dim;
    point[0] = point[1] = point[2] = point[3] = newDimAt(edited->dim.x, edited->dim.y);
    pointSet = true;
    for (int i = 0; i < kLineCards; ++i) {
        CardDataRef data = getCardFromDeck();
        if (!data) break;
        CardRef follower = level->newCard(data);
        follower->dim = newDimAt(edited->dim.x, edited->dim.y);
        follower->rot = edited->rot;
        follower->revers = edited->revers;
        follower->_parent = edited.get();
        level->addCard(follower);
        edited->subCards.push_back(follower);
    }
}

void TEditor::card_plus() {
    // Editing a follower still adds to its head's line; the new card starts at the head's lastDim.
    TCard* head = headOf(edited.get());
    if (!head || !level) return;
    CardDataRef data = getCardFromDeck();
    if (!data) {
        showMessage(texts.noCard);
        return;
    }
    CardRef follower = level->newCard(data);
    follower->dim = head->lastDim;
    follower->rot = head->rot;
    follower->revers = head->revers;
    follower->_parent = head;
    level->addCard(follower);
    head->subCards.push_back(follower);
    if (edited && edited->manyCards()) respaceEdited();
    saveLevelState("CARDPLUS|" + head->getStateString());
    checkCards();
}

void TEditor::card_minus() {
    // Only the last follower leaves, and its identity goes back to the deck; a head alone is left
    // as it is.
    TCard* head = headOf(edited.get());
    if (!head || !level) return;
    CardRef last = head->removeLastSubCard();
    if (!last) return;
    last->_parent = nullptr;
    ::removeCard(level->cards, last.get());
    returnToDeck(last);
    if (edited && edited->manyCards()) respaceEdited();
    saveLevelState("CARDMINUS|" + head->getStateString());
    checkCards();
}

CardRef TEditor::addSpecial(int cardId, int x, int y, bool reserve) {
    // Looked up by id, not dealt, so special cards never thin the deck. Reserve slots are capped
    // and kept in their own list, outside checkCards.
    CardDataRef data = findCardData(cardId);
    if (!level || !data) return nullptr;
    if (reserve && static_cast<int>(level->listaRezerwowych.size()) >= kMostReserve) {
        showMessage(texts.reserveFull);
        return nullptr;
    }
    CardRef card = level->newCard(data);
    card->dim = newDimAt(static_cast<float>(x), static_cast<float>(y));
    card->rot = mouseRot;
    card->side = 1;
    card->revers = cardReverseImage(0);
    if (reserve) {
        level->listaRezerwowych.push_back(card);
    } else {
        level->cards.push_back(card);
        checkCards();
    }
    return card;
}

CardRef TEditor::addKlodka(int x, int y) { return addSpecial(cardid::kPadlock, x, y, false); }
CardRef TEditor::addKlucz(int x, int y) { return addSpecial(cardid::kKey, x, y, false); }
CardRef TEditor::addRezerwa(int x, int y) { return addSpecial(cardid::kReserveSlot, x, y, true); }

// --- removing --------------------------------------------------------------------------------

void TEditor::removeRezerwa(const CardRef& card) {
    // Hover and hold references are cleared too, so neither names a removed slot.
    if (!level || !card) return;
    ::removeCard(level->listaRezerwowych, card.get());
    if (rezerwaOver == card) rezerwaOver = nullptr;
    if (rezerwaHolded == card) rezerwaHolded = nullptr;
}

void TEditor::removeCard() {
    if (!level) return;
    if (rezerwaOver) {
        removeRezerwa(rezerwaOver);
        return;
    }
    // The card under the mouse now: a right click on the bare table takes
    // nothing away.
    const CardRef gone = over;
    if (!gone) return;
    TCard* head = headOf(gone.get());
    if (head != gone.get()) {
        // A follower leaves its line.
        ::removeCard(head->subCards, gone.get());
        head->countLastDim();
    } else if (gone->manyCards()) {
        // The head leaves: its first follower heads the rest of the line.
        const CardRef next = gone->subCards.front();
        // The remaining followers and the control point pass to the new head. edited follows it
        // there, so the edited == gone test below does not fire.
        const CardList rest(gone->subCards.begin() + 1, gone->subCards.end());
        gone->subCards.clear();
        next->_parent = nullptr;
        next->subCards.clear();
        next->giveSubCards(rest);
        for (const CardRef& c : next->subCards) c->_parent = next.get();
        next->point = gone->point;
        next->countLastDim();
        if (edited == gone) edited = next;
    }
    gone->_parent = nullptr;
    ::removeCard(level->cards, gone.get());
    returnToDeck(gone);
    // Removing the edited card ends the edit. An edited card left without followers keeps the edit
    // but loses its markers.
    if (edited == gone) {
        edited = nullptr;
        clearMarkers();
    } else if (edited && !edited->manyCards()) {
        clearMarkers();
    }
    if (over == gone) over = nullptr;
    if (overCard == gone) overCard = nullptr;
    checkCards();
}

// --- deck, spots and background ----------------------------------------------------------------

void TEditor::spotPlus() {
    if (!level) return;
    // countSpots then lays out the spots _drawDeckPanel draws.
    level->spots = std::min(level->spots + 1, kMostSpots);
    level->countSpots();
}

void TEditor::spotMinus() {
    if (!level) return;
    level->spots = std::max(level->spots - 1, kFewestSpots);
    level->countSpots();
}

void TEditor::prevBack() {
    // Whatever bounds apply are left to setBackground.
    if (level) level->setBackground(level->backGroundId - 1);
}

void TEditor::nextBack() {
    if (level) level->setBackground(level->backGroundId + 1);
}

void TEditor::showMessage(const std::string& text) {
    // Long enough to be read, gone before it is in the way.
    constexpr int kMessageMs = 4000;
    message = text;
    // _drawInfo shows the text while millisecs is below messageTime; it is also logged with an
    // EDITOR prefix.
    messageTime = platform::millisecs() + kMessageMs;
    platform::printLine("EDITOR : " + text);
}
