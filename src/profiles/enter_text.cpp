#include "profiles/enter_text.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "gui/text_entry.h"
#include "menus/pop_up.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/utf8.h"
#include "profiles/profile_data.h"
#include "profiles/profile_manager.h"

namespace {

constexpr int kBlinkMs = 500;
constexpr int kEntryCentreX = 500, kEntryY = 340;

}  // namespace

void TEnterText::setup() {
    txtAlready = txtLine(loadTxtFile(contentpath::kProfileManagerTexts), 6);
    Gui = loadGui(contentpath::kEnterTextGui);
    font = loadFontChecked(contentpath::kPlainFont, 24, platform::FONT_SMOOTH);
    // Characters a name cannot hold: quoting and bracketing marks, operators,
    // punctuation and the space.
    forbiddenChars.clear();
    for (const char* c : {"\"", "{", "}", "(", ")",  "[", "]", "+", "-", "=", " ", "*", "!", "@", "#",
                          "$",  "%", "^", "&", "\\", "/", "?", "<", ">", ".", ",", ":", ";", "'"})
        forbiddenChars.push_back(c);
}

void TEnterText::prepare(TEkran* background, const std::string& title, const std::string& start, int hideCancel) {
    ekran = background;
    if (Gui) {
        if (TText* t = Gui->find<TText>("text")) t->_txt = title;
        Gui->setItemState("cancel", hideCancel == 1 ? 0 : 1, hideCancel == 1 ? 0 : 1);
    }
    entry = start;
    txtStart = profileUpperCase(start);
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
    const int canConfirm = entry.empty() ? 0 : 1;
    if (Gui) Gui->setItemState("ok", canConfirm, canConfirm);
}

void TEnterText::draw() {
    _drawBack();
    _drawGui();
    _drawEntry();
}

void TEnterText::_drawBack() {
    if (ekran) ekran->draw();
    platform::resetDrawState();
    platform::setAlpha(alpha);
}

void TEnterText::_drawEntry() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(font);
    const int w = platform::textWidth(entry);
    const float x = static_cast<float>(kEntryCentreX - w / 2);
    platform::drawText(entry, x, static_cast<float>(kEntryY));
    if (switch_ == 1)
        platform::drawRect(x + static_cast<float>(w), static_cast<float>(kEntryY),
                           static_cast<float>(platform::textWidth("A")), static_cast<float>(platform::textHeight("A")));
    platform::resetDrawState();
}

void TEnterText::_controlGUI() {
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
    if (code == platform::KEY_ENTER) {
        goOk();
    } else if (code == platform::KEY_ESCAPE) {
        goCancel();
    } else if (code == platform::KEY_BACKSPACE) {
        entry = cutCharacters(entry, 0, 1);
    } else if (isTypedCharacter(code)) {
        std::string c;
        platform::detail::appendUtf8(c, static_cast<uint32_t>(code));
        if (std::find(forbiddenChars.begin(), forbiddenChars.end(), c) != forbiddenChars.end()) return;
        if (characterCount(entry) < kLongestName) entry += c;
    }
}

void TEnterText::goOk() {
    if (checkEntry() == 1) {
        popUpMessage(txtAlready, this);
        return;
    }
    if (entry.empty()) return;
    alpha = 0.0f;
    dAlpha = 0.0f;
}

void TEnterText::goCancel() {
    entry = "//";
    alpha = 0.0f;
    dAlpha = 0.0f;
}

int TEnterText::checkEntry() {
    const std::string mine = profileUpperCase(entry);
    if (mine == txtStart || !profileManager) return 0;
    for (const std::string& name : profileManager->takenNames())
        if (profileUpperCase(name) == mine) return 1;
    return 0;
}
