/*
 * Runs the one-line entry box: each frame updateMe passes one character code from the platform's
 * queue to takeCharacter and then advances the blink clock. The text is kept as UTF-8, so the
 * length limit counts code points with characterCount rather than bytes. draw shows the whole text
 * or its ".." tail, and cursorX places the cursor after shownText, which cuts the text by the same
 * rule.
 */
#include "gui/text_entry.h"

#include "app/numbers.h"
#include "app/strings.h"
#include "gui/text_draw.h"
#include "gui/text_layout.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/utf8.h"

bool isTypedCharacter(int code) {
    // Control characters (C0, DEL and C1) never become part of a text.
    if (code < 32 || code == 127 || (code >= 128 && code <= 159)) return false;
    // Code points above the Unicode range and UTF-16 surrogate halves are refused, as neither is a
    // Unicode scalar value.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    return true;
}

int characterCount(const std::string& text) {
    int n = 0;
    size_t i = 0;
    uint32_t cp = 0;
    while (platform::detail::nextCodePoint(text, i, cp)) ++n;
    return n;
}

void TTextEntry::takeCharacter(int code) {
    if (code == platform::KEY_BACKSPACE) {
        _txt = cutCharacters(_txt, 0, 1);
    } else if (code == platform::KEY_ENTER) {
        _clicked = 1;
    } else if (isTypedCharacter(code) && characterCount(_txt) < _maxZnakow) {
        platform::detail::appendUtf8(_txt, static_cast<uint32_t>(code));
    }
}

void TTextEntry::blink(int now) {
    // Only strictly after _czas; the next flip is scheduled from now, so a late frame lengthens
    // that phase instead of catching up.
    if (now > _czas) {
        _czas = now + _interwal;
        _trigger = _trigger ? 0 : 1;
    }
}

void TTextEntry::updateMe(float dx, float dy) {
    (void)dx;
    (void)dy;
    const int code = platform::getChar();
    if (code != 0) takeCharacter(code);
    blink(platform::millisecs());
}

std::string TTextEntry::shownText() const {
    // Strict comparison: a text exactly as wide as the box is already shown as a tail.
    if (static_cast<float>(platform::fontWidth(_font, _txt)) < dim.w) return _txt;
    return textTailThatFits(_txt, static_cast<float>(floatToInt(dim.w)),
                            [this](const std::string& t) { return platform::fontWidth(_font, t); });
}

float TTextEntry::cursorX(float dx) const {
    return dim.x + dx + static_cast<float>(platform::fontWidth(_font, shownText())) + 2.0f;
}

void TTextEntry::draw(float dx, float dy) {
    if (_scale == 0.0f) return;
    platform::setScale(_scale, _scale);
    platform::setAlpha(_alpha);
    setTextColour(rgb);
    platform::setFont(_font);
    if (static_cast<float>(platform::textWidth(_txt)) < dim.w) platform::drawText(_txt, dim.x + dx, dim.y + dy);
    else drawTextTail(_txt, floatToInt(dim.x + dx), floatToInt(dim.y + dy), floatToInt(dim.w));
    // The cursor shows only in its visible phase and while _a is set.
    if (_trigger && _a) platform::drawRect(cursorX(dx), dim.y + dy, _curWidth, _curHeight);
}

std::shared_ptr<TTextEntry> createTextEntry(const std::string& id, const platform::FontRef& font, float x, float y,
                                            float width, int maxChars, const std::optional<TRGB>& colour, int visible,
                                            int active) {
    auto e = std::make_shared<TTextEntry>();
    e->_id = id;
    e->_font = font;
    e->dim = newDimAt(x, y);
    e->dim.w = width;
    e->dim.h = static_cast<float>(platform::fontHeight(font));
    e->_maxZnakow = maxChars;
    e->_curWidth = static_cast<float>(platform::fontWidth(font, "A"));
    e->_curHeight = static_cast<float>(platform::fontHeight(font));
    e->rgb = colour && colour->r >= 0 ? *colour : TRGB{};
    e->_trigger = 1;
    // The first flip comes one interval after creation, with the cursor starting visible.
    e->_czas = platform::millisecs() + e->_interwal;
    e->setState(visible, active);
    e->_class = TTextEntry::kKindCode;
    return e;
}
