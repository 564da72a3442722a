// TrueType fonts through FreeType, and the text calls.
#include "platform/font.h"

#include <ft2build.h>
#include FT_OUTLINE_H

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/freetype_face.h"
#include "platform/render.h"
#include "platform/render_internal.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Fonts made from a FreeType face. Kerning amounts are cached per pair of code points, and glyphs
// are rendered on demand by makeGlyph, which Font::glyph calls once per code point.
class TrueTypeFont : public Font {
public:
    // Any face result other than OK fails the font. The face metrics are 26.6 fixed point, so
    // dividing by 64 gives pixels: a height of 1216 gives a lineHeight of 19. When the metrics
    // give zero or less, lineHeight falls back to the requested size.
    bool open(std::shared_ptr<const std::string> bytes, int size, int style) {
        if (face_.open(std::move(bytes), size) != detail::FaceOpen::OK) return false;
        style_ = style;
        size_ = size;
        ascent_ = static_cast<float>(face()->size->metrics.ascender) / 64.0f;
        lineHeight = static_cast<int>(std::ceil(face()->size->metrics.height / 64.0));
        if (lineHeight <= 0) lineHeight = size;
        if (style & FONT_ITALIC) {
            // Lean the glyphs right by about 12 degrees.
            FT_Matrix shear;
            shear.xx = 0x10000;
            // FT_Matrix is 16.16 fixed point, so 0x10000 is 1.0. The xy term moves each point
            // right by 0.21 of its height; 0.21 * 0x10000 truncates to 13762.
            shear.xy = static_cast<FT_Fixed>(0.21 * 0x10000);
            shear.yx = 0;
            shear.yy = 0x10000;
            // The transform is stored on the face, so it applies to every later FT_Load_Char of
            // this face; the null delta means no offset.
            FT_Set_Transform(face(), &shear, nullptr);
        }
        // Glyphs are rendered on first use: a screen's texts use a few dozen
        // characters of each font.
        return true;
    }

    // Text is measured and drawn every frame, so each pair is looked up in
    // the font once and remembered.
    float kerning(uint32_t a, uint32_t b) override {
        if (!face() || !FT_HAS_KERNING(face())) return 0.0f;
        // a goes in the high 32 bits and b in the low 32 bits, so the pairs (a, b) and (b, a) get
        // separate entries.
        const uint64_t pair = (static_cast<uint64_t>(a) << 32) | b;
        auto it = kerning_.find(pair);
        if (it != kerning_.end()) return it->second;
        FT_Vector k;
        float amount = 0.0f;
        // The amount comes in 26.6 units. When FT_Get_Kerning fails, amount stays 0 and that 0 is
        // cached, so the lookup is not repeated for that pair.
        if (FT_Get_Kerning(face(), FT_Get_Char_Index(face(), a), FT_Get_Char_Index(face(), b), FT_KERNING_DEFAULT,
                           &k) == 0)
            amount = static_cast<float>(k.x) / 64.0f;
        kerning_.emplace(pair, amount);
        return amount;
    }

protected:
    Glyph makeGlyph(uint32_t cp) override {
        Glyph g;
        bool smooth = (style_ & FONT_SMOOTH) != 0;
        // Without FONT_SMOOTH, hinting targets monochrome output. FT_LOAD_NO_BITMAP, added on the
        // next line, skips embedded bitmaps so the outline is used and can be emboldened. A failed
        // load or render returns a default Glyph with no image.
        FT_Int32 loadFlags = smooth ? FT_LOAD_DEFAULT : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
        if (FT_Load_Char(face(), cp, loadFlags | FT_LOAD_NO_BITMAP) != 0) return g;
        FT_GlyphSlot slot = face()->glyph;
        float extra = 0.0f;
        if ((style_ & FONT_BOLD) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // strength is in 26.6 units: size * 64 / 24, which is size/24 pixels, but never below
            // 64 (1 pixel). Size 48 gives 128 (2 px); size 12 gives 32, which is raised to 64.
            FT_Pos strength = std::max<FT_Pos>(64, static_cast<FT_Pos>(size_) * 64 / 24);
            FT_Outline_Embolden(&slot->outline, strength);
            extra = static_cast<float>(strength) / 64.0f;
        }
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        // Emboldening widens the outline but not slot->advance, so the bold strength is added to
        // the advance.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f + extra;
        g.offsetX = static_cast<float>(slot->bitmap_left);
        // offsetY is measured down from the top of the line. For example, an ascent of 15.6 rounds
        // to 16, and with bitmap_top 12 the result is 4.
        g.offsetY = std::round(ascent_) - static_cast<float>(slot->bitmap_top);
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        // Blank glyphs such as a space keep their advance but get no image.
        if (w <= 0 || h <= 0) return g;
        g.image = detail::glyphImage(w, h, detail::bitmapCoverage(bm));
        return g;
    }

private:
    FT_Face face() const { return face_.face(); }

    detail::FreeTypeFace face_;
    std::unordered_map<uint64_t, float> kerning_;  // by (first << 32 | second)
    int style_ = FONT_SMOOTH;
    int size_ = 0;
    float ascent_ = 0.0f;
};

// The font chosen by setFont. When it is null, current() falls back to the built-in font.
FontRef selected;

Font& current() { return selected ? *selected : *detail::builtinFont(); }

// The width is the sum of the advances plus the kerning between each pair of neighbouring code
// points. prev starts at 0, so no kerning is added before the first character.
float measure(Font& font, const std::string& text) {
    float width = 0.0f;
    size_t i = 0;
    uint32_t cp = 0, prev = 0;
    while (detail::nextCodePoint(text, i, cp)) {
        if (prev) width += font.kerning(prev, cp);
        width += font.glyph(cp).advance;
        prev = cp;
    }
    return width;
}

}  // namespace

// makeGlyph runs only on the first request for a code point. Its result is cached even when it has
// no image, so a glyph that failed to render is not retried.
const Glyph& Font::glyph(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(cp, makeGlyph(cp)).first->second;
}

namespace detail {
ImageRef glyphImage(int w, int h, const std::vector<uint8_t>& coverage) {
    // The buffer is w*h RGBA pixels, and coverage is indexed per pixel. Every pixel is white with
    // alpha equal to the coverage, so the colour comes only from how the image is drawn.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        rgba[i * 4 + 0] = 255;
        rgba[i * 4 + 1] = 255;
        rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = coverage[i];
    }
    // Glyphs share the atlas pages of ordinary images, so text and the
    // sprites around it go in one batch.
    return Image::fromRGBA(w, h, std::move(rgba), IMAGE_DEFAULT);
}
}  // namespace detail

FontRef loadFont(const std::string& path, int size, int style) {
    // Sizes outside 1..1024 give null.
    if (size <= 0 || size > 1024) return nullptr;
    // Many screens use the same few fonts at the same sizes: each file is
    // read once and each font (file, size, style) made once, its glyphs
    // shared by every screen that uses it.
    static std::map<std::string, std::shared_ptr<const std::string>> files;
    static std::map<std::tuple<std::string, int, int>, FontRef> fonts;
    // The caches are keyed by absolute path, so different relative spellings of the same file
    // share one entry.
    const std::string key = absolutePath(path);
    auto made = fonts.find({key, size, style});
    if (made != fonts.end()) return made->second;
    auto known = files.find(key);
    std::shared_ptr<const std::string> bytes = known != files.end() ? known->second : nullptr;
    if (!bytes) {
        std::string read;
        // An empty file is treated like an unreadable one.
        if (!readBinaryFile(path, read) || read.empty()) return nullptr;
        bytes = std::make_shared<const std::string>(std::move(read));
    }
    auto font = std::make_shared<TrueTypeFont>();
    // On failure nothing is cached, so a later call reads the file again.
    if (!font->open(bytes, size, style)) return nullptr;
    // The file bytes are kept only once a font has opened from them; the face holds its own share
    // of the same bytes.
    files[key] = bytes;
    fonts.emplace(std::make_tuple(key, size, style), font);
    return font;
}

void setFont(const FontRef& font) { selected = font; }
FontRef getFont() { return selected; }

// The width is rounded up to whole pixels: 37.2 gives 38.
int textWidth(const std::string& text) { return static_cast<int>(std::ceil(measure(current(), text))); }
// The text is ignored; the result is the line height of the current font.
int textHeight(const std::string&) { return current().lineHeight; }

int fontWidth(const FontRef& font, const std::string& text) {
    // A null font measures with the built-in font.
    Font& f = font ? *font : *detail::builtinFont();
    return static_cast<int>(std::ceil(measure(f, text)));
}

int fontHeight(const FontRef& font) { return font ? font->lineHeight : detail::builtinFont()->lineHeight; }

void drawText(const std::string& text, float x, float y) {
    Font& font = current();
    float sx = 1.0f, sy = 1.0f;
    getScale(sx, sy);
    // Unscaled, unturned text sits on whole units so its pixels stay crisp.
    bool plain = sx == 1.0f && sy == 1.0f && getRotation() == 0.0f;
    if (plain) {
        // floor(x + 0.5) rounds to the nearest whole unit: 10.5 gives 11 and 10.4 gives 10.
        x = std::floor(x + 0.5f);
        y = std::floor(y + 0.5f);
    }
    float pen = 0.0f;
    size_t i = 0;
    uint32_t cp = 0, prev = 0;
    while (detail::nextCodePoint(text, i, cp)) {
        // Kerning moves the pen before the glyph is placed, exactly as measure adds it, so drawn
        // text spans the measured width.
        if (prev) pen += font.kerning(prev, cp);
        const Glyph& g = font.glyph(cp);
        if (g.image) {
            float lx = pen + g.offsetX;
            // Each glyph's own offset is rounded as well, because the pen accumulates fractional
            // advances.
            if (plain) lx = std::floor(lx + 0.5f);
            // The glyph image is drawn at local offset (lx, offsetY) from the text origin (x, y),
            // at the image's own pixel size.
            detail::drawCellLocal(g.image, 0, x, y, lx, g.offsetY, static_cast<float>(g.image->width()),
                                  static_cast<float>(g.image->height()));
        }
        // Glyphs without an image still advance the pen.
        pen += g.advance;
        prev = cp;
    }
}

}  // namespace platform
