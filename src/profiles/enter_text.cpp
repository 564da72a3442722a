/*
 * Runs a modal dialog in which the player types a profile name over another screen. mainloop calls
 * prepare, then runs frames that read the GUI and the keyboard until alphaOutComplete is true, and
 * returns entry. takeCharacter edits entry and sets or clears the refusal line that _drawRefusal
 * shows. goOk and goCancel end the dialog by setting alpha and dAlpha to 0; goCancel first
 * replaces the entry with "//". update blinks the cursor and keeps OK enabled only while entry
 * holds text.
 */
#include "profiles/enter_text.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "gui/button.h"
#include "gui/dialog_backdrop.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "gui/text_entry.h"
#include "gui/text_layout.h"
#include "gui/window.h"
#include "menus/pop_up.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/utf8.h"
#include "profiles/profile_data.h"
#include "profiles/profile_manager.h"

namespace {

// _updateEntry flips switch_ each time the clock passes time, so the cursor shows for 500 ms and
// hides for 500 ms.
constexpr int kBlinkMs = 500;
constexpr int kEntryCentreX = 500, kEntryY = 340;
// The name and its cursor stay within the field (328 wide, centred on
// kEntryCentreX) with a margin each side.
constexpr float kEntryRoom = 300.0f;
// The refusal line, centred under the field, above the buttons.
constexpr float kRefusalY = 382.0f;
constexpr int kRefusalR = 246, kRefusalG = 196, kRefusalB = 62;  // gold: what the player should act on
constexpr int kHintSize = 18;

}  // namespace

// Each forbidden character is a one-character string, so that takeCharacter can compare it with
// the UTF-8 form of a typed code point.
TEnterText::TEnterText() {
    // Characters a name cannot hold: quoting and bracketing marks, operators,
    // punctuation and the space.
    for (const char* c : {"\"", "{", "}", "(", ")",  "[", "]", "+", "-", "=", " ", "*", "!", "@", "#",
                          "$",  "%", "^", "&", "\\", "/", "?", "<", ">", ".", ",", ":", ";", "'"})
        forbiddenChars.push_back(c);
}

void TEnterText::setup() {
    const TTxtFile texts = loadTxtFile(contentpath::kProfileManagerTexts);
    txtAlready = txtLine(texts, 6);
    txtNotInAName = txtLine(texts, 9);
    txtNameIsFull = txtLine(texts, 10);
    Gui = loadGui(contentpath::kEnterTextGui);
    font = loadFontChecked(contentpath::kPlainFont, 24, platform::FONT_SMOOTH);
    hintFont = loadFontChecked(contentpath::kPlainFont, kHintSize, platform::FONT_SMOOTH);
    // okX keeps the position the GUI file gives OK, because prepare may move the button and a
    // later prepare with CANCEL shown must put it back.
    if (Gui)
        if (TButton* ok = Gui->find<TButton>("ok")) okX = ok->dim.x;
}

void TEnterText::prepare(TEkran* background, const std::string& title, const std::string& start, int hideCancel) {
    ekran = background;
    if (Gui) {
        if (TText* t = Gui->find<TText>("text")) t->_txt = title;
        // A hideCancel of 1 sets both states of "cancel" to 0; any other value sets them to 1.
        Gui->setItemState("cancel", hideCancel == 1 ? 0 : 1, hideCancel == 1 ? 0 : 1);
        // Alone, OK sits in the middle of the window; beside CANCEL where
        // the GUI file puts it.
        TButton* ok = Gui->find<TButton>("ok");
        const TWindow* frame = Gui->find<TWindow>("frame");
        if (ok) {
            // With CANCEL hidden, OK goes to the frame's middle, e.g. a frame at x 300 and 400
            // wide gives 500; without a frame it stays at okX.
            ok->dim.x = hideCancel == 1 && frame ? frame->dim.x + frame->dim.w / 2.0f : okX;
            ok->countDims();
        }
    }
    entry = start;
    // Kept upper-cased so that checkEntry lets the player keep the starting name in any letter
    // case.
    txtStart = profileUpperCase(start);
    refusal.clear();
    dAlpha = 1.0f;
    alpha = 0.0f;
    _exit = 0;
}

std::string TEnterText::mainloop(TEkran* background, const std::string& title, const std::string& start,
                                 int hideCancel) {
    prepare(background, title, start, hideCancel);
    runFrames(
        [this] {
            _controlGUI();
            _controlKeyboard();
        },
        [this] { return alphaOutComplete(); });
    // Leftover keys and clicks from the dialog are dropped so they do not reach the screen that
    // resumes.
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->clear();
    return entry;
}

void TEnterText::update() {
    standardUpdate();
    _updateAlpha();
    _updateGui();
    _updateEntry();
}

void TEnterText::_updateEntry() {
    const int now = platform::millisecs();
    if (time < now) {
        time = now + kBlinkMs;
        switch_ = 1 - switch_;
    }
    // An empty entry disables OK; goOk also returns early on an empty entry.
    const int canConfirm = entry.empty() ? 0 : 1;
    if (Gui) Gui->setItemState("ok", canConfirm, canConfirm);
}

void TEnterText::draw() {
    _drawBack();
    _drawGui();
    _drawEntry();
}

void TEnterText::_drawBack() {
    drawDialogBackdrop(ekran, alpha);
    platform::setAlpha(alpha);
}

void TEnterText::_drawEntry() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(font);
    const float w = static_cast<float>(platform::textWidth(entry));
    const float cursorW = static_cast<float>(platform::textWidth("A"));
    const float h = static_cast<float>(platform::textHeight("A"));
    // The name is centred and the cursor follows it; both are shrunk
    // together (never grown) until they fit the field, on the same middle line.
    const float s = scaleToFit(w + 2.0f * cursorW, kEntryRoom);
    // Unscaled names are centred by integer halving, as the refusal line is; e.g. a 200-wide name
    // starts at 400.
    const float x = s == 1.0f ? static_cast<float>(kEntryCentreX - static_cast<int>(w) / 2)
                              : static_cast<float>(kEntryCentreX) - w * s / 2.0f;
    // Lowers a shrunk line by half the height it lost, e.g. h 30 at s 0.5 gives y 347.5, keeping
    // the middle line where an unscaled name's would be.
    const float y = static_cast<float>(kEntryY) + h * (1.0f - s) / 2.0f;
    platform::setScale(s, s);
    platform::drawText(entry, x, y);
    if (switch_ == 1) platform::drawRect(x + w * s, y, cursorW, h);
    platform::resetDrawState();
    _drawRefusal();
}

void TEnterText::_drawRefusal() {
    if (refusal.empty()) return;
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(hintFont);
    platform::setColor(kRefusalR, kRefusalG, kRefusalB);
    const int w = platform::textWidth(refusal);
    // Centred on the field's middle by integer halving of the line's width.
    platform::drawText(refusal, static_cast<float>(kEntryCentreX - w / 2), kRefusalY);
    platform::resetDrawState();
}

void TEnterText::_controlGUI() {
    // Clicks are ignored unless alpha is exactly 1, so nothing is taken while the dialog fades.
    if (alpha != 1.0f || !Gui) return;
    const bool ok = Gui->clickedItem("OK");
    const bool cancel = Gui->clickedItem("CANCEL");
    if (ok) goOk();
    else if (cancel) goCancel();
}

void TEnterText::_controlKeyboard() {
    if (alpha != 1.0f) return;
    const int code = platform::getChar();
    if (code != 0) takeCharacter(code);
}

void TEnterText::takeCharacter(int code) {
    // Enter and Escape act like OK and CANCEL; keys that are neither these nor typed characters
    // are ignored.
    if (code == platform::KEY_ENTER) {
        goOk();
    } else if (code == platform::KEY_ESCAPE) {
        goCancel();
    } else if (code == platform::KEY_BACKSPACE) {
        entry = cutCharacters(entry, 0, 1);
        // Backspace is the only key that clears the refusal line.
        refusal.clear();
    } else if (isTypedCharacter(code)) {
        std::string c;
        platform::detail::appendUtf8(c, static_cast<uint32_t>(code));
        if (std::find(forbiddenChars.begin(), forbiddenChars.end(), c) != forbiddenChars.end()) {
            refusal = txtNotInAName;
        } else if (characterCount(entry) >= kLongestName) {
            refusal = txtNameIsFull;
        } else {
            entry += c;
        }
    }
}

void TEnterText::goOk() {
    // A name another profile holds opens a pop-up and keeps the dialog open; the empty check comes
    // after it.
    if (checkEntry() == 1) {
        popUpMessage(txtAlready, this);
        return;
    }
    if (entry.empty()) return;
    alpha = 0.0f;
    dAlpha = 0.0f;
}

void TEnterText::goCancel() {
    // "//" is the answer mainloop returns for a cancelled dialog.
    entry = "//";
    alpha = 0.0f;
    dAlpha = 0.0f;
}

int TEnterText::checkEntry() {
    const std::string mine = profileUpperCase(entry);
    // With no profile manager, no name counts as taken.
    if (mine == txtStart || !profileManager) return 0;
    for (const std::string& name : profileManager->takenNames())
        if (profileUpperCase(name) == mine) return 1;
    return 0;
}
