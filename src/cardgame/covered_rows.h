// Which rows of a card's picture the cards drawn over it leave showing.
//
// On a table of stacked rows most of a card is hidden under the card laid
// one row lower; drawing the hidden part anyway cost a software renderer as
// much as the visible cards again. A card drawn later covers an earlier one
// where both are upright, at full size and in the same column, the later one
// is opaque (full alpha, a picture opaque but for its rounded corners) and
// the pictures are of one size: the earlier card's picture is then drawn
// only in the rows that show above or below the later one.
#pragma once

#include "cardgame/card.h"

// Sets `shownFrom` and `shownTo` of every card of `drawOrder` (bottom card
// first) to the rows of its picture that the cards after it leave showing;
// all rows of a card nothing covers.
void findShownRows(const CardList& drawOrder);
// Puts every card back to showing its whole picture.
void showAllRows(const CardList& cards);
