/*
 * The per-frame base step every widget shares. update tests the current mouse against the box
 * shifted by the container's offset, and the widget's key can force a click. It then runs the
 * kind's own step through updateClass and eases alpha and scale. move shifts the position and both
 * corners together, and setPosition goes through move.
 */
#include "gui/gui_object.h"

#include "app/easing.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"

// Codes 4 to 6 and any other code fall to default, so such objects never reach updateMe.
bool guiKindHasUpdate(int kind) {
    switch (kind) {
        case GUI_KIND_BUTTON:
        case GUI_KIND_TEXT_LIST:
        case GUI_KIND_WINDOW:
        case GUI_KIND_TEXT:
        case GUI_KIND_ANIMATION:
        case GUI_KIND_SLIDER:
        case GUI_KIND_TEXT_ENTRY:
        case GUI_KIND_MENU_BAR:
        case GUI_KIND_CONTROL_CONTAINER: return true;
        default: return false;
    }
}

void TGuiObject::move(float dx, float dy) {
    dim.x += dx;
    dim.x1 += dx;
    dim.x2 += dx;
    dim.y += dy;
    dim.y1 += dy;
    dim.y2 += dy;
}

void TGuiObject::setPosition(int x, int y) {
    // With dim.x 10.7 and x 20, the difference 9.3 truncates to 9, leaving dim.x at 19.7.
    move(static_cast<float>(floatToInt(x - dim.x)), static_cast<float>(floatToInt(y - dim.y)));
}

void TGuiObject::clear() {
    _v = 1;
    _a = 1;
    _over = 0;
    _clicked = 0;
}

void TGuiObject::update(float dx, float dy) {
    const TMouse* m = currentMouse;
    if (_v && _a && m) {
        // All four edges count as inside. A box from 10 to 50 in a container at dx 100 takes mouse
        // x from 110 to 150.
        bool inside = m->x >= dim.x1 + dx && m->x <= dim.x2 + dx && m->y >= dim.y1 + dy && m->y <= dim.y2 + dy;
        if (inside) {
            _over = 1;
            _clicked = m->leftPressed ? 1 : 0;
            // _holded changes only while the mouse is inside, so after leaving it keeps its last
            // value.
            _holded = m->leftHolded ? 1 : 0;
        } else {
            _over = 0;
            _clicked = 0;
        }
    } else {
        _over = 0;
        _clicked = 0;
    }
    // Only _a is checked, so the key clicks a hidden but active widget and overrides the mouse
    // result.
    if (_a && _key != 0 && platform::keyHit(_key)) {
        _clicked = 1;
        _over = 1;
    }
    updateClass(floatToInt(dx), floatToInt(dy));
    updateParams();
}

void TGuiObject::updateClass(int dx, int dy) {
    if (guiKindHasUpdate(_class)) updateMe(static_cast<float>(dx), static_cast<float>(dy));
}

void TGuiObject::updateParams() {
    // The step follows frameDelta: with wzr 0.03 and frameDelta 2 each call moves by 0.06.
    float step = wzr * frameDelta;
    easeToward(_scale, _dScale, step);
    easeToward(_alpha, _dAlpha, step);
}

void TGuiObject::_drawFrame() {
    platform::setAlpha(1.0f);
    platform::setScale(1.0f, 1.0f);
    platform::setColor(255, 0, 0);
    platform::drawLine(dim.x1, dim.y1, dim.x2, dim.y1);
    platform::drawLine(dim.x2, dim.y1, dim.x2, dim.y2);
    platform::drawLine(dim.x2, dim.y2, dim.x1, dim.y2);
    platform::drawLine(dim.x1, dim.y2, dim.x1, dim.y1);
    platform::setColor(255, 255, 255);
}
