// The editor's visit and its input: the loop, the buttons and keys, the
// mouse on the table (placing, drawing out lines, bending them, dragging the
// deck and the reserve, turning cards with the wheel).
#include "editor/editor.h"

#include <cmath>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "cardgame/level.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

// A press turns into a line only when the mouse is more than kDragStart from point[0] and the
// button has been held longer than kHoldStartMs. A quick flick or a long still press leaves a
// single card.
constexpr float kDragStart = 10.0f;  // pixels the mouse moves before a press draws out a line
constexpr int kHoldStartMs = 200;    // and the time it is held first
// The minus and plus markers sit this far left and right of the bend marker at the curve's middle.
constexpr float kMarkerSpread = 50.0f;

}  // namespace

void TEditor::setup() {
    id = "EDITOR";
    panel = loadImageChecked(contentpath::kEditorPanel);
    deckPanel = loadImageCentred(contentpath::kEditorDeck);
    guiImg[0] = loadImageCentred(contentpath::kEditorMovePoint);
    guiImg[1] = loadImageCentred(contentpath::kEditorMovePointMinus);
    guiImg[2] = loadImageCentred(contentpath::kEditorMovePointPlus);
    infoFont = loadFontChecked(contentpath::kDisplayFont, 18, platform::FONT_SMOOTH);
    keysFont = loadFontChecked(contentpath::kDisplayFont, 20, platform::FONT_SMOOTH);
    mask = loadImageChecked(contentpath::kTableMask);
    const TTxtFile file = loadTxtFile(contentpath::kEditorTexts);
    texts.keysHint = txtLine(file, 1);
    texts.noCard = txtLine(file, 2);
    texts.reserveFull = txtLine(file, 3);
    texts.saved = txtLine(file, 4);
    texts.notSaved = txtLine(file, 5);
    texts.opened = txtLine(file, 6);
    texts.notOpened = txtLine(file, 7);
    texts.nothingToTest = txtLine(file, 8);
    // Lines 9 to 13 are the buttons' labels (read by the GUI file).
    texts.keysTitle = txtLine(file, 14);
    texts.keysLines.clear();
    // Every line from file.txt[14] to the end becomes the page of keys, so lines added to the text
    // file appear there.
    for (size_t i = 14; i < file.txt.size(); ++i) texts.keysLines.push_back(file.txt[i]);
    Gui = loadGui(contentpath::kEditorGui);
}

// --- the visit -------------------------------------------------------------------------------

void TEditor::prepare() {
    // Resets what a previous visit may have left: the leaving state, message, page of keys and
    // wheel turn. Flushing keys and mouse stops a press made before entry from acting in the
    // editor.
    alpha = 1.0f;
    dAlpha = 1.0f;
    fade = 1.0f;
    dFade = 0.0f;
    _exit = 0;
    wynik = "MAIN-MENU";
    state.clear();
    message.clear();
    keysShown = false;
    mouseRot = 0.0f;
    newLevel();
    platform::flushKeys();
    platform::flushMouse();
}

std::string TEditor::mainLoop() {
    prepare();
    // The first lambda handles input each frame but is skipped once LEAVING, so no button or key
    // acts during the fade. The second ends the loop when leaving and the fade out is complete.
    runFrames(
        [this] {
            if (state == "LEAVING") return;
            _controlGui();
            _controlKeys();
        },
        [this] { return state == "LEAVING" && fadeOutComplete(); });
    // A layout left in the editor is dropped with it; nothing is saved
    // without SAVE.
    edited = over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    return wynik;
}

void TEditor::update() {
    standardUpdate();
    _updateFade();
    _updateAlpha();
    if (Gui) {
        Gui->setGuiAlpha(alpha);
        Gui->update();
    }
    if (!level) return;
    if (state == "LEAVING" || keysShown) {
        // The table stands still behind the page of keys and the fade.
        platform::mouseWheel();
        return;
    }
    // The order matters. _updateOver runs first because the rest read over and rezerwaOver.
    // _updateEditGui runs before _updateCardPut, so a click on a marker makes GuiOver true and
    // places no card. _updateDeck runs before _updateRezerwa, which checks deckHolded.
    _updateOver();
    _updateEditGui();
    _updateDeck();
    _updateRezerwa();
    _updateCardPut();
    _updateEdited();
    _updateWheel();
    // A right click removes a card only while nothing is being dragged, so a drag never loses the
    // card it moves.
    if (mouse && mouse->rightPressed && !holded && !pointHolded && !deckHolded && !rezerwaHolded) removeCard();
}

void TEditor::_controlGui() {
    if (!Gui) return;
    if (Gui->clickedItem("new")) newLevel();
    if (Gui->clickedItem("load")) loadLvl();
    if (Gui->clickedItem("save")) saveLevel();
    if (Gui->clickedItem("test")) testLevel();
    if (Gui->clickedItem("keys")) keysShown = !keysShown;
    // Unlike Escape, which sets _exit, the exit button leaves through the fade out.
    if (Gui->clickedItem("exit")) {
        wynik = "MAIN-MENU";
        state = "LEAVING";
        dFade = 1.0f;
    }
}

void TEditor::_controlKeys() {
    using namespace platform;
    // With the page of keys open, Escape only closes it; a second Escape leaves.
    if (keyHit(KEY_ESCAPE)) {
        if (keysShown) {
            keysShown = false;
            return;
        }
        wynik = "MAIN-MENU";
        _exit = 1;
        return;
    }
    if (keyHit(KEY_F1) || keyHit(KEY_H)) keysShown = !keysShown;
    if (keysShown) {
        // Any key or click closes the page of keys.
        if (keyHit(KEY_ENTER) || keyHit(KEY_SPACE) || (mouse && mouse->leftPressed && Gui && Gui->_over.empty()))
            keysShown = false;
        // Discards this frame's remaining key hits, so none of them edits the layout behind the
        // page.
        flushKeys();
        return;
    }
    if (holded || pointHolded || deckHolded || rezerwaHolded) return;  // one thing at a time
    if (keyHit(KEY_LEFT)) prevBack();
    if (keyHit(KEY_RIGHT)) nextBack();
    for (int n = 1; n <= 4; ++n)
        if (keyHit(KEY_0 + n) && level) level->setBackground(n);
    if (keyHit(KEY_G)) toGrid = toGrid ? 0 : 1;
    if (keyHit(KEY_N)) newLevel();
    if (keyHit(KEY_NUMPAD_ADD)) spotPlus();
    if (keyHit(KEY_NUMPAD_SUBTRACT)) spotMinus();
    // Space adds a reserve slot only away from a card, at the grid-aligned mouse position.
    if (keyHit(KEY_SPACE) && !over) addRezerwa(cardPositionX(mouseX()), cardPositionY(mouseY()));
    if (keyHit(KEY_K)) {
        if (over) {
            // K over a card toggles its wild flag instead of placing a padlock.
            over->wild = over->wild ? 0 : 1;
        } else {
            addKlodka(cardPositionX(mouseX()), cardPositionY(mouseY()));
        }
    }
    // J turns the hovered card into the event card. The card's old identity goes back to the deck
    // first, then checkCards reviews the layout. Nothing happens when no event card data exists.
    if (keyHit(KEY_J) && over && over->cardId() != cardid::kEvent) {
        if (CardDataRef event = findCardData(cardid::kEvent)) {
            returnToDeck(over);
            over->cd = event;
            checkCards();
        }
    }
    if (keyHit(KEY_M)) addKlucz(cardPositionX(mouseX()), cardPositionY(mouseY()));
    // The keys that open another screen come last: the loop of that screen
    // runs inside this frame.
    if (keyHit(KEY_L)) loadLvl();
    if (keyHit(KEY_S)) saveLevel();
    if (keyHit(KEY_T)) testLevel();
}

// --- the mouse on the table --------------------------------------------------------------------

int TEditor::mouseX() const { return mouse ? mouse->x : 0; }
int TEditor::mouseY() const { return mouse ? mouse->y : 0; }

int TEditor::GuiOver() const {
    if (pointOver || plusOver || minusOver || pointHolded) return 1;
    if (Gui && !Gui->_over.empty()) return 1;
    if (deckOver || deckHolded || rezerwaOver || rezerwaHolded) return 1;
    return 0;
}

void TEditor::_updateOver() {
    over = nullptr;
    if (!GuiOver() && !holded) {
        // The card drawn last (on top) under the mouse.
        for (const CardRef& c : level->cards)
            if (c && c->updateEDITOR()) over = c;
    }
    // Every card gets dOverA 1 or 0 each frame, so a highlight drops off a card as soon as the
    // mouse leaves it.
    for (const CardRef& c : level->cards) {
        if (!c) continue;
        c->dOverA = c == over ? 1.0f : 0.0f;
        c->updateEDITOR_OVER();
    }
    // overCard keeps the last hovered card after the mouse moves away.
    if (over) overCard = over;
    rezerwaOver = nullptr;
    if (!rezerwaHolded && !holded && !pointHolded && !deckHolded && !(Gui && !Gui->_over.empty())) {
        for (const CardRef& c : level->listaRezerwowych)
            if (c && c->updateOverDEBUG()) rezerwaOver = c;
    }
}

// A marker's hit box is its image size centred on the point, or 24 by 24 without an image. For
// example, a 24-pixel marker at (100, 50) is hit for x 88 to 112 and y 38 to 62.
bool TEditor::overMarker(int index, const TDim& at) const {
    const platform::ImageRef& img = guiImg[static_cast<size_t>(index)];
    const float w = img ? static_cast<float>(platform::imageWidth(img)) : 24.0f;
    const float h = img ? static_cast<float>(platform::imageHeight(img)) : 24.0f;
    return std::fabs(static_cast<float>(mouseX()) - at.x) <= w / 2.0f &&
           std::fabs(static_cast<float>(mouseY()) - at.y) <= h / 2.0f;
}

void TEditor::_updateEditGui() {
    pointOver = plusOver = minusOver = 0;
    // Markers exist only while a line is edited and not being dragged out; otherwise a held bend
    // is dropped.
    if (!pointSet || holded || !edited) {
        pointHolded = 0;
        return;
    }
    // The middle marker is recomputed every frame from start, end and control, so it follows every
    // change to the curve.
    point[3] = countMiddlePointShort(point[0], point[2], point[1]);
    const TDim minus = newDimAt(point[3].x - kMarkerSpread, point[3].y);
    const TDim plus = newDimAt(point[3].x + kMarkerSpread, point[3].y);
    // While the bend marker is held, the control point follows the grid-aligned mouse. Release
    // records the bend and rechecks the cards.
    if (pointHolded) {
        if (!mouse || !mouse->leftHolded) {
            pointHolded = 0;
            saveLevelState("CARDBEND|" + edited->getStateString());
            checkCards();
            return;
        }
        point[1] = newDimAt(static_cast<float>(cardPositionX(mouseX())), static_cast<float>(cardPositionY(mouseY())));
        return;
    }
    // Priority is bend, then minus, then plus, so overlapping markers never trigger two actions
    // from one click.
    pointOver = overMarker(0, point[3]) ? 1 : 0;
    minusOver = !pointOver && overMarker(1, minus) ? 1 : 0;
    plusOver = !pointOver && !minusOver && overMarker(2, plus) ? 1 : 0;
    if (!mouse || !mouse->leftPressed) return;
    if (pointOver) pointHolded = 1;
    if (plusOver) card_plus();
    if (minusOver) card_minus();
}

void TEditor::_updateDeck() {
    deckOver = 0;
    if (!mouse) return;
    if (deckHolded) {
        if (!mouse->leftHolded) {
            deckHolded = 0;
            return;
        }
        // The grab offset keeps the deck from jumping to the mouse. countSpots moves the spots
        // with it on every step.
        level->deckX = mouseX() - ax;
        level->deckY = mouseY() - ay;
        level->countSpots();
        return;
    }
    if (holded || pointHolded || rezerwaHolded || (Gui && !Gui->_over.empty())) return;
    // The deck and its row of spots are one panel.
    const float w = deckPanel ? static_cast<float>(platform::imageWidth(deckPanel)) : 80.0f;
    const float h = deckPanel ? static_cast<float>(platform::imageHeight(deckPanel)) : 110.0f;
    // The hit area spans from half a panel left of the deck to half a panel right of the last
    // spot, one panel high. For example, a deck at (100, 600), last spot x 400 and an 80 by 110
    // panel give x 60 to 440 and y 545 to 655.
    const float left = static_cast<float>(level->deckX) - w / 2.0f;
    const float right = (level->spot.empty() ? static_cast<float>(level->deckX) : level->spot.back().x) + w / 2.0f;
    const float top = static_cast<float>(level->deckY) - h / 2.0f;
    const float mx = static_cast<float>(mouseX()), my = static_cast<float>(mouseY());
    deckOver = mx >= left && mx <= right && my >= top && my <= top + h ? 1 : 0;
    if (deckOver && mouse->leftPressed) {
        deckHolded = 1;
        ax = mouseX() - level->deckX;
        ay = mouseY() - level->deckY;
    }
}

void TEditor::_updateRezerwa() {
    if (!mouse) return;
    if (rezerwaHolded) {
        if (!mouse->leftHolded) {
            rezerwaHolded = nullptr;
            return;
        }
        rezerwaHolded->dim.x = static_cast<float>(mouseX() - ax);
        rezerwaHolded->dim.y = static_cast<float>(mouseY() - ay);
        return;
    }
    // A reserve card is picked up only when the deck is not being dragged. Its offset from the
    // mouse is kept like the deck's.
    if (rezerwaOver && mouse->leftPressed && !deckHolded) {
        rezerwaHolded = rezerwaOver;
        ax = mouseX() - static_cast<int>(rezerwaOver->dim.x);
        ay = mouseY() - static_cast<int>(rezerwaOver->dim.y);
    }
}

void TEditor::_updateCardPut() {
    if (!mouse) return;
    if (!GuiOver() && !holded && mouse->leftPressed) {
        if (edited && edited->manyCards()) {
            // A click beside a line finishes it.
            edited = nullptr;
            clearMarkers();
        } else {
            // holdStart marks the press so _holded_first can tell a click from a drag.
            edited = addCard(cardPositionX(mouseX()), cardPositionY(mouseY()));
            holdStart = platform::millisecs();
        }
    }
    _updateHolded();
}

void TEditor::_updateHolded() {
    // In one frame a line may start, get its end updated, and finish on release, in that order.
    _holded_first();
    _holded_still();
    _holded_released();
}

void TEditor::_holded_first() {
    // holdStart 0 means no press began on the table, so a drag that started on a button never
    // draws out a line.
    if (holded || !edited || edited->manyCards() || !mouse || !mouse->leftHolded || holdStart == 0) return;
    if (countMove(point[0]) <= kDragStart || platform::millisecs() - holdStart <= kHoldStartMs) return;
    edited->side = 0;
    holded = 1;
    addCardsLine();
}

void TEditor::_holded_still() {
    if (!holded) return;
    point[2] = newDimAt(static_cast<float>(cardPositionX(mouseX())), static_cast<float>(cardPositionY(mouseY())));
    point[3] = countMiddlePointShort(point[0], point[2], point[1]);
}

void TEditor::_holded_released() {
    // holdStart is cleared only once the button is fully up.
    if (mouse && !mouse->leftHolded && !mouse->leftPressed) holdStart = 0;
    if (!holded || (mouse && mouse->leftHolded)) return;
    holded = 0;
    if (edited) saveLevelState("ADDLINE|" + edited->getStateString());
    checkCards();
}

void TEditor::_updateEdited() {
    // Only a line is respaced each frame; a single edited card stays where it was placed.
    if (!edited || !edited->manyCards()) return;
    respaceEdited();
}

void TEditor::_updateWheel() {
    const int steps = platform::mouseWheel();
    if (steps == 0) return;
    const float turn = kWheelStep * static_cast<float>(steps);
    // The wheel acts on the first match in this order: a hovered reserve card, the whole line of
    // the hovered card through its head, or else mouseRot. For example, two steps turn by 30
    // degrees.
    if (rezerwaOver) {
        rezerwaOver->rot += turn;
        return;
    }
    if (over) {
        TCard* head = headOf(over.get());
        if (head->manyCards()) {
            head->rotate(turn);
            return;
        }
    }
    mouseRot += turn;
}
