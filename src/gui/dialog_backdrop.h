// What a dialog draws behind itself: the screen it was opened over and, when
// that screen is itself a dialog (its loop runs inside another screen's
// frame), a dark veil over it. The dialogs' panels are see-through glass; two
// of them stacked would show each other's texts, and the veil keeps what lies
// under the top dialog too faint to be read.
#pragma once

class TEkran;

// Opacity of the veil over a dialog with another dialog on top (the veil's
// colour is the night navy of the panels' shadows).
constexpr float kStackedDialogVeil = 0.7f;

// Whether a dialog opened over below veils it: below is a dialog itself.
bool veilsBackdrop(const TEkran* below);

// Draws below (nothing when null) and, when veilsBackdrop(below), the veil
// over the whole picture at kStackedDialogVeil times opacity (the dialog's own
// opacity, so the veil comes and goes with it). Leaves the pen reset.
void drawDialogBackdrop(TEkran* below, float opacity);
