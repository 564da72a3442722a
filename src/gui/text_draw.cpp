/*
 * Draws text through the platform's current font and pen, turning the font-free layouts of
 * text_layout into draw calls. Wrapped text goes through layoutInCurrentFont, which measures with
 * the selected font and spaces lines by the height of "A" plus the gap, and drawLayout then draws
 * each piece. drawWrappedText leaves a given font selected afterwards, while measureWrappedText
 * puts the previous font back. Outlined text gets its left edge from anchoredTextX and is drawn by
 * drawOutlinedAt, and the shrinking variant wraps that in a temporary scale.
 */
#include "gui/text_draw.h"

#include "gui/text_layout.h"
#include "platform/render.h"

namespace {

// Adapts the current font's width to a TextMeasure, so a layout measures in whatever font is
// selected when it runs.
int currentFontWidth(const std::string& text) { return platform::textWidth(text); }

int lineHeightOf(int lineGap) { return platform::textHeight("A") + lineGap; }

// Draws the outline before the text so the text lies on top, and leaves the pen's colour at the
// text colour, not at the colour it had before.
void drawOutlinedAt(const std::string& text, float tx, float ty, const std::optional<TRGB>& outline,
                    const std::optional<TRGB>& colour) {
    setTextColour(outline.value_or(newRGB(0, 0, 0)));
    platform::drawText(text, tx - 1, ty - 1);
    platform::drawText(text, tx + 1, ty - 1);
    platform::drawText(text, tx - 1, ty + 1);
    platform::drawText(text, tx + 1, ty + 1);
    setTextColour(colour.value_or(TRGB{}));
    platform::drawText(text, tx, ty);
}

}  // namespace

int drawWrappedText(const std::string& text, int x, int y, float width, const std::string& alignWord, float ignored,
                    const platform::FontRef& font, int lineGap) {
    (void)ignored;
    // The font stays selected after the call, unlike in measureWrappedText.
    if (font) platform::setFont(font);
    const WrappedLayout layout = layoutInCurrentFont(text, x, y, width, alignCodeFromWord(alignWord), lineGap);
    drawLayout(layout);
    return layout.height;
}

WrappedLayout layoutInCurrentFont(const std::string& text, int x, int y, float width, int align, int lineGap) {
    return layoutWrappedText(text, static_cast<float>(x), static_cast<float>(y), width, align, lineHeightOf(lineGap),
                             currentFontWidth);
}

void drawLayout(const WrappedLayout& layout) {
    for (const TextPiece& piece : layout.pieces) platform::drawText(piece.text, piece.x, piece.y);
}

int measureWrappedText(const std::string& text, float width, const std::string& alignWord,
                       const platform::FontRef& font, int lineGap) {
    // The font is saved and restored so that measuring does not change what later draw calls use.
    const platform::FontRef previous = platform::getFont();
    if (font) platform::setFont(font);
    const WrappedLayout layout = layoutInCurrentFont(text, 0, 0, width, alignCodeFromWord(alignWord), lineGap);
    platform::setFont(previous);
    return layout.height;
}

void setTextColour(const TRGB& c) {
    if (c.r < 0) platform::setColor(255, 255, 255);
    else platform::setColor(c.r, c.g, c.b);
}

void drawOutlinedText(const std::string& text, int x, int y, const std::optional<TRGB>& outline,
                      const std::optional<TRGB>& colour, const std::string& alignWord) {
    const float tx = static_cast<float>(anchoredTextX(x, platform::textWidth(text), alignWord));
    drawOutlinedAt(text, tx, static_cast<float>(y), outline, colour);
}

void drawOutlinedTextInRoom(const std::string& text, int x, int y, const std::optional<TRGB>& outline,
                            const std::optional<TRGB>& colour, const std::string& alignWord, float room) {
    const int width = platform::textWidth(text);
    const float s = scaleToFit(static_cast<float>(width), room);
    // scaleToFit returns exactly 1 whenever the text fits, so this comparison sends every fitting
    // text down the unscaled path.
    if (s == 1.0f) {
        drawOutlinedText(text, x, y, outline, colour, alignWord);
        return;
    }
    const int shrunkWidth = static_cast<int>(static_cast<float>(width) * s);
    const float tx = static_cast<float>(anchoredTextX(x, shrunkWidth, alignWord));
    // Moves the shrunk text down by half the height it lost, keeping it centred on its line; e.g.
    // a height of 20 at scale 0.75 gives an offset of 20 * 0.25 / 2 = 2.5.
    const float ty = static_cast<float>(y) + static_cast<float>(platform::textHeight(text)) * (1.0f - s) / 2.0f;
    platform::setScale(s, s);
    drawOutlinedAt(text, tx, ty, outline, colour);
    // Resets the scale to 1, not to the scale that was in use before the call.
    platform::setScale(1.0f, 1.0f);
}

std::string drawTextTail(const std::string& text, int x, int y, int maxWidth) {
    const std::string tail = textTailThatFits(text, static_cast<float>(maxWidth), currentFontWidth);
    if (!tail.empty()) platform::drawText(tail, static_cast<float>(x), static_cast<float>(y));
    return tail;
}
