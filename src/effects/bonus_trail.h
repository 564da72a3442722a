// The trail of stars that carries a wild-card bonus from a card to its
// counter: stars appear one after another along a curve, and when the last
// one ends the profile's counter of that kind rises by one.
#pragma once

// Kinds 1 to 4: reshuffle, retry, undo, restore (other kinds credit nothing).
// Steps of 0.01 along the curve in single precision, so 101 stars, 5 ms apart.
void bonusTrail(float x1, float y1, float x2, float y2, int kind);
