// A developer's way of placing a picture: while an arrow key is held, the
// position moves one unit a frame (left, right, up, down tested in that
// order) and every move prints "C : x, y", the numbers to copy into the code.
#pragma once

void nudgeWithArrows(int& x, int& y);
