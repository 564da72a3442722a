// Button creators and boxes.
#include "gui/button.h"

#include "app/reports.h"
#include "gui/button_characters.h"

void TButton::place(const std::string& id, float x, float y, int typ, int visible, int active) {
    _id = id;
    setState(visible, active);
    _class = GUI_KIND_BUTTON;
    _typ = typ;
    dim = newDimAt(x, y);
}

void TButton::loadCenteredStrip(const std::string& path, int cells, int dir) {
    _dir = dir;
    platform::ImageRef whole = loadImageChecked(path);
    if (whole && cells > 0) {
        int w = platform::imageWidth(whole), h = platform::imageHeight(whole);
        // The cell size comes from the whole image: a 200 x 50 strip of 4 cells side by side gives
        // 50 x 50 cells, and stacked gives 200 x 12 (50 / 4, rounded down). If loading fails or
        // cells is 0 or less, _image keeps its earlier value, and the handle and box below are
        // taken from that.
        int cellW = dir == kStacked ? w : w / cells;
        int cellH = dir == kStacked ? h / cells : h;
        _image = platform::Image::asStrip(whole, cellW, cellH, 0, cells, whole->flags());
    }
    // The halves are taken in integers before the conversion, so a 51-pixel cell gets its handle
    // at 25 rather than 25.5.
    platform::setImageHandle(_image, static_cast<float>(platform::imageWidth(_image) / 2),
                             static_cast<float>(platform::imageHeight(_image) / 2));
    dim.w = static_cast<float>(platform::imageWidth(_image));
    dim.h = static_cast<float>(platform::imageHeight(_image));
    // This needs the handle set just above, because the image box is laid out from it.
    countDims();
}

std::shared_ptr<TButton> TButton::createSimpleButton(const std::string& id, const std::string& path, float x, float y,
                                                     int visible, int active) {
    // The handle is centred before the image is handed on, so the box ends up centred on (x, y).
    platform::ImageRef image =
        loadImageChecked(path, platform::IMAGE_MASKED | platform::IMAGE_FILTERED | platform::IMAGE_MIPMAPPED);
    platform::midHandleImage(image);
    return createSimpleButton(id, image, x, y, visible, active);
}

std::shared_ptr<TButton> TButton::createSimpleButton(const std::string& id, const platform::ImageRef& image, float x,
                                                     float y, int visible, int active) {
    // The image is used as given: its handle is not changed, so the box follows whatever handle
    // the caller set.
    auto b = std::make_shared<TButton>();
    b->place(id, x, y, SIMPLE_BUTTON, visible, active);
    b->_image = image;
    b->dim.w = static_cast<float>(platform::imageWidth(image));
    b->dim.h = static_cast<float>(platform::imageHeight(image));
    b->countDims();
    return b;
}

std::shared_ptr<TButton> TButton::createAnimButton(const std::string& id, const std::string& path, float x, float y,
                                                   const std::string& scheme, int dir, int visible, int active) {
    auto b = std::make_shared<TButton>();
    b->place(id, x, y, ANIM_BUTTON, visible, active);
    // An empty scheme is reported, but the button is still built from it.
    if (scheme.empty()) showError("Nieprawidlowy schemat :" + scheme);
    b->interpretujSchemat(scheme, dir);
    // frames is filled in by interpretujSchemat, so the scheme must be read before the strip is
    // cut into that many cells.
    b->loadCenteredStrip(path, b->frames, dir);
    return b;
}

std::shared_ptr<TButton> TButton::createFadingStrip(const std::string& id, const std::string& path, float x, float y,
                                                    int typ, int cells, int dir, int visible, int active) {
    auto b = std::make_shared<TButton>();
    b->place(id, x, y, typ, visible, active);
    b->loadCenteredStrip(path, cells, dir);
    // Own alpha starts at 0, so a fading strip begins invisible until its alpha is eased up.
    b->_buttonAlpha = 0.0f;
    return b;
}

std::shared_ptr<TButton> TButton::createBlendButton(const std::string& id, const std::string& path, float x, float y,
                                                    int dir, int visible, int active) {
    // A blend button uses a two-cell strip; the step types below use four cells.
    return createFadingStrip(id, path, x, y, BLEND_BUTTON, 2, dir, visible, active);
}

std::shared_ptr<TButton> TButton::createStepButton(const std::string& id, const std::string& path, float x, float y,
                                                   int dir, int visible, int active) {
    return createFadingStrip(id, path, x, y, FSTEP_BUTTON, 4, dir, visible, active);
}

std::shared_ptr<TButton> TButton::createStepBlendButton(const std::string& id, const std::string& path, float x,
                                                        float y, int dir, int visible, int active) {
    auto b = createFadingStrip(id, path, x, y, FSTEP_BLEND_BUTTON, 4, dir, visible, active);
    // The cell faded from and the cell faded to both start at the normal cell (0) at full alpha,
    // so no cross-fade runs at first.
    b->_old4StepB = b->_new4StepB = 0.0f;
    b->_oldAlpha = b->_newAlpha = 1.0f;
    return b;
}

namespace {

// A colour that is missing or whose red is negative ("no colour") is white.
TRGB colourOrWhite(const std::optional<TRGB>& colour) {
    if (!colour || colour->r < 0) return TRGB{};
    return *colour;
}

}  // namespace

std::shared_ptr<TButton> TButton::createTextType(const std::string& id, int typ, const std::string& text,
                                                 const platform::FontRef& font, float x, float y,
                                                 const std::optional<TRGB>& colour, const std::optional<TRGB>& outline,
                                                 int visible, int active) {
    auto b = std::make_shared<TButton>();
    b->place(id, x, y, typ, visible, active);
    b->_txt = text;
    b->_font = font;
    b->rgb = colourOrWhite(colour);
    b->outLine = outline;
    return b;
}

std::shared_ptr<TButton> TButton::createTextButton(const std::string& id, const std::string& text,
                                                   const platform::FontRef& font, float x, float y,
                                                   std::optional<TRGB> colour, std::optional<TRGB> outline, int visible,
                                                   int active) {
    auto b = createTextType(id, TEXT_BUTTON, text, font, x, y, colour, outline, visible, active);
    // The box spans the whole text's font width and is centred on (x, y).
    b->countDims();
    return b;
}

std::shared_ptr<TButton> TButton::createSpecTextButton(const std::string& id, const std::string& text,
                                                       const platform::FontRef& font, float x, float y,
                                                       std::optional<TRGB> colour, std::optional<TRGB> outline,
                                                       int visible, int active) {
    auto b = createTextType(id, TEXT_SPEC_BUTTON1, text, font, x, y, colour, outline, visible, active);
    // The swell wave starts at the first character; the width of "O" and the font height give the
    // reference size. Every character scale starts at 1.
    b->_chrN = 0.0f;
    b->_textWidth = static_cast<float>(platform::fontWidth(font, "O"));
    b->_textHeight = static_cast<float>(platform::fontHeight(font));
    b->_textScale.assign(b->charactersOf(text).size(), 1.0f);
    // countDims2 replaces the centred box with a per-character box whose bottom edge lies at y.
    b->countDims2();
    return b;
}

void TButton::countDims() {
    // Centred box: text 80 wide and 20 high at (100, 50) gives x1 60, x2 140, y1 40, y2 60.
    if (_typ == TEXT_BUTTON || _typ == TEXT_SPEC_BUTTON1) {
        float w = static_cast<float>(platform::fontWidth(_font, _txt));
        float h = static_cast<float>(platform::fontHeight(_font));
        dim.w = w;
        dim.h = h;
        dim.x1 = dim.x - w / 2;
        dim.y1 = dim.y - h / 2;
        dim.x2 = dim.x + w / 2;
        dim.y2 = dim.y + h / 2;
        return;
    }
    // Without an image, the handle counts as 0 and the box starts at the position itself.
    float hx = _image ? _image->handleX : 0.0f;
    float hy = _image ? _image->handleY : 0.0f;
    dim.x1 = dim.x - hx;
    dim.y1 = dim.y - hy;
    // The box starts at the position minus the handle: an image 64 wide with handle 32 at x 100
    // gives x1 68 and x2 132.
    dim.x2 = dim.x1 + static_cast<float>(platform::imageWidth(_image));
    dim.y2 = dim.y1 + static_cast<float>(platform::imageHeight(_image));
}

void TButton::countDims2() {
    float w = 0.0f;
    // Each character adds its font width plus a gap of 3, so three characters each 10 wide make a
    // width of 39.
    for (const std::string& c : charactersOf(_txt)) w += static_cast<float>(platform::fontWidth(_font, c) + 3);
    // The height is cut to a whole number (19.7 becomes 19). The box then runs from y - h up to y,
    // so y is the bottom line.
    float h = static_cast<float>(static_cast<int>(_textHeight));
    dim.w = w;
    dim.h = h;
    dim.x1 = dim.x - w / 2;
    dim.x2 = dim.x + w / 2;
    dim.y1 = dim.y - h;
    dim.y2 = dim.y;
}

const std::vector<std::string>& TButton::charactersOf(const std::string& text) {
    // The text is split again only when it differs from the cached one or nothing is cached. The
    // returned reference changes on the next call with a different text.
    if (_splitCharacters.empty() || text != _splitText) {
        _splitText = text;
        _splitCharacters = splitCharacters(text);
    }
    return _splitCharacters;
}
