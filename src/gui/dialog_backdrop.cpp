/*
 * Draws the screen beneath a dialog, then adds a tinted full-screen rectangle at
 * kStackedDialogVeil times the dialog's opacity, but only when that screen runs inside another.
 * The pen is reset after both steps.
 */
#include "gui/dialog_backdrop.h"

#include "app/ekran.h"
#include "platform/render.h"

namespace {

constexpr int kVeilR = 4, kVeilG = 8, kVeilB = 22;

}  // namespace

bool veilsBackdrop(const TEkran* below) { return below && TEkran::runsInsideAnother(below); }

void drawDialogBackdrop(TEkran* below, float opacity) {
    if (below) below->draw();
    platform::resetDrawState();
    if (veilsBackdrop(below) && opacity > 0.0f) {
        platform::setColor(kVeilR, kVeilG, kVeilB);
        platform::setAlpha(kStackedDialogVeil * opacity);
        platform::drawRect(0.0f, 0.0f, platform::virtualWidth(), platform::virtualHeight());
    }
    platform::resetDrawState();
}
