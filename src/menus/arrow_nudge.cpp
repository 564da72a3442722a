/*
 * Moves a position one unit for each held arrow key on every call and prints the position after
 * each move; left and right held together cancel out but print twice.
 */
#include "menus/arrow_nudge.h"

#include <string>

#include "platform/input.h"
#include "platform/system.h"

void nudgeWithArrows(int& x, int& y) {
    struct Nudge {
        int key;
        int* value;
        int step;
    };
    const Nudge nudges[] = {{platform::KEY_LEFT, &x, -1},
                            {platform::KEY_RIGHT, &x, 1},
                            {platform::KEY_UP, &y, -1},
                            {platform::KEY_DOWN, &y, 1}};
    for (const Nudge& n : nudges) {
        if (!platform::keyDown(n.key)) continue;
        *n.value += n.step;
        platform::printLine("C : " + std::to_string(x) + ", " + std::to_string(y));
    }
}
