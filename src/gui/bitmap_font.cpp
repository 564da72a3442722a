// Bitmap fonts: reading the descriptor, looking characters up, measuring and
// drawing text. The page effects (packed channels, texture, shadow) are in
// bitmap_font_effects.cpp.
#include "gui/bitmap_font.h"

#include <algorithm>
#include <cmath>

#include "app/reports.h"
#include "gui/bitmap_font_stream.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/utf8.h"

namespace {

// Type bytes of the descriptor's blocks. An end block stops reading, as does the end of the data.
constexpr uint8_t kBlockEnd = 0;
constexpr uint8_t kBlockInfo = 1;
constexpr uint8_t kBlockCommon = 2;
constexpr uint8_t kBlockPages = 3;
constexpr uint8_t kBlockChars = 4;
constexpr uint8_t kBlockKerning = 5;

// Index of the colour channel a packed glyph lives in, from its channel
// byte (1 blue, 2 green, 4 red, 8 alpha; anything else the first).
int channelIndex(uint8_t channel) {
    switch (channel) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 8: return 3;
        default: return 0;
    }
}

// Page names come from the descriptor, so they may only name a file right
// in the font's folder.
bool isPlainFileName(const std::string& name) {
    // Rejects empty, "." and "..", and any name with a slash or backslash, so folder plus name
    // cannot leave the folder.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos;
}

// Collects code points for as long as nextCodePoint yields one, advancing i through the bytes.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    uint32_t cp = 0;
    while (platform::detail::nextCodePoint(text, i, cp)) out.push_back(static_cast<char32_t>(cp));
    return out;
}

bool contains(const std::u32string& set, char32_t c) { return set.find(c) != std::u32string::npos; }

}  // namespace

// Does nothing by default. DrawText calls it for every character listed in CallBackChars, with the
// pen's screen position.
void TBMFont::OnCallBack(uint32_t, float, float) {}

// The font is allocated with new and always returned, even when loading failed. Failures are only
// reported.
TBMFont* TBMFont::Create(const std::string& folder, const std::string& file) {
    TBMFont* font = new TBMFont();
    font->Init(folder, file);
    return font;
}

void TBMFont::Init(const std::string& folder, const std::string& file) {
    std::string bytes;
    // An unreadable file is reported and leaves the font without records. The spacing, alignment,
    // shadow and slant settings below are reset either way.
    if (platform::readBinaryFile(folder + file, bytes)) {
        LoadDescriptor(folder, bytes, folder + file);
    } else {
        reportBadFile("bitmap font", folder + file);
    }
    HSpacing = 0.0f;
    VSpacing = 0.0f;
    // Align -1 draws from x, 0 centres the text on x, 1 ends it at x, as DrawText uses it.
    Align = -1;
    Shadow = 0;
    DrawingShadow = 0;
    Slant = 0.0f;
}

void TBMFont::LoadDescriptor(const std::string& folder, const std::string& bytes, const std::string& source) {
    // Reports name the source, or the folder when the source is empty.
    const std::string name = source.empty() ? folder : source;
    TBMFontStream file(bytes);
    if (file.text(3) != "BMF") {
        reportBadFile("bitmap font", name, "no \"BMF\" at the start");
        return;
    }
    BMFVersion = file.u8();
    if (BMFVersion != 2 && BMFVersion != 3) {
        reportBadFile("bitmap font", name, "version " + std::to_string(BMFVersion) + "; 2 and 3 are read");
        return;
    }
    ReadBlocks(file, folder, name);
}

void TBMFont::ReadBlocks(TBMFontStream& file, const std::string& folder, const std::string& source) {
    // Each block is a type byte, a four-byte size and a body. In version 2 a size field of 30
    // means a 26-byte body. A size that is negative, unreadable or larger than what remains stops
    // reading, and the blocks already read are kept.
    while (!file.atEnd()) {
        const uint8_t type = file.u8();
        if (type == kBlockEnd) break;
        // The size is read signed; version 2 counts the four size bytes too.
        int64_t size = static_cast<int32_t>(file.u32());
        if (BMFVersion == 2) size -= 4;
        if (file.failed() || size < 0 || static_cast<uint64_t>(size) > file.remaining()) {
            reportBadFile("bitmap font", source, "block " + std::to_string(type) + " is damaged, reading stopped");
            break;
        }
        // Taking the body moves file past it, which is how unknown block types are skipped.
        TBMFontStream block = file.take(static_cast<size_t>(size));
        switch (type) {
            case kBlockInfo: LoadInfo(block, static_cast<int>(size)); break;
            case kBlockCommon:
                // A second one could change the page count under records
                // already read, so it is left out.
                if (HaveCommon) {
                    reportBadFile("bitmap font", source, "a second common block, left out");
                } else {
                    ReadCommon(block);
                    HaveCommon = true;
                }
                break;
            case kBlockPages: {
                const std::vector<std::string> names = readNulEndedNames(block);
                LoadPages(folder, names);
                break;
            }
            case kBlockChars: LoadCharacters(block, static_cast<int>(size)); break;
            case kBlockKerning: LoadKerning(block, static_cast<int>(size)); break;
            default: break;  // other blocks are skipped by their size
        }
    }
}

void TBMFont::LoadInfo(TBMFontStream& stream, int) {
    // The bit-field byte holds smooth, unicode, italic and bold in bits 0 to 3.
    FontSize = stream.u16();
    const uint8_t bits = stream.u8();
    Smooth = bits & 1;
    Unicode = (bits >> 1) & 1;
    Italic = (bits >> 2) & 1;
    Bold = (bits >> 3) & 1;
    CharSet = stream.u8();
    StretchH = stream.u16();
    AA = stream.u8();
    PaddingUp = stream.u8();
    PaddingRight = stream.u8();
    // Read only to keep the position for the fields after them.
    stream.u8();  // padding down
    stream.u8();  // padding left
    SpacingHoriz = stream.u8();
    SpacingVert = stream.u8();
    Outline = stream.u8();
    // The font name that follows is not needed.
}

void TBMFont::ReadCommon(TBMFontStream& stream) {
    LineHeight = stream.u16();
    Base = stream.u16();
    ScaleW = stream.u16();
    ScaleH = stream.u16();
    // The page count is capped at kMaxPages. Pages starts from it and is reset to it by each pages
    // block.
    CommonPages = std::min<int>(stream.u16(), kMaxPages);
    Pages = CommonPages;
    const uint8_t bits = stream.u8();
    // Packed only for the value 1 exactly; Encoded only for version 2 with the value 2. Version 3
    // adds four channel bytes after it.
    Packed = bits == 1 ? 1 : 0;
    Encoded = (BMFVersion == 2 && bits == 2) ? 1 : 0;
    if (BMFVersion == 3) {
        AlphaChannel = stream.u8();
        RedChannel = stream.u8();
        GreenChannel = stream.u8();
        BlueChannel = stream.u8();
    }
}

// The smallest power of two not below n, capped at 2^30; 300 gives 512, and 0 or 1 gives 1.
int TBMFont::Pow2Size(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

void TBMFont::LoadPages(const std::string& folder, const std::vector<std::string>& names) {
    Pages = CommonPages;  // a second pages block starts again from the common count
    // One slot per page, null until loaded. Names beyond the page count are ignored, and pages
    // without a name stay null.
    BMFImage.assign(static_cast<size_t>(Pages), nullptr);
    for (size_t i = 0; i < BMFImage.size() && i < names.size(); ++i) {
        if (!isPlainFileName(names[i])) {
            showError("Bitmap font page is not a file of the font's folder: " + names[i]);
            continue;
        }
        BMFImage[i] = loadImageChecked(folder + names[i], platform::IMAGE_MASKED | platform::IMAGE_FILTERED);
        // Handle at the top-left, so glyphs are placed by their rectangle's corner.
        platform::setImageHandle(BMFImage[i], 0.0f, 0.0f);
    }
    // Packed fonts go through DecodeChannels before their sizes are taken.
    if (Packed) DecodeChannels();
    ImageW.assign(BMFImage.size(), 1);
    ImageH.assign(BMFImage.size(), 1);
    for (size_t i = 0; i < BMFImage.size(); ++i) {
        // Each page's width and height are rounded up to a power of two.
        ImageW[i] = Pow2Size(platform::imageWidth(BMFImage[i]));
        ImageH[i] = Pow2Size(platform::imageHeight(BMFImage[i]));
    }
    // Image is the set drawn. DrawText swaps ShadowImage in for the shadow pass, and
    // EnableCustomTexture picks CustomImage or BMFImage.
    Image = BMFImage;
    CustomImage = BMFImage;
    ShadowImage = BMFImage;
}

void TBMFont::ClearCharacters() {
    std::fill(std::begin(ASCII), std::end(ASCII), 0);
    IdStr.clear();
    Id.clear();
    for (auto* field : {&X, &Y, &Width, &Height, &XOffset, &YOffset, &XAdvance}) field->clear();
    Page.clear();
}

// Records are parallel arrays sharing one index. The fields come in the order x, y, width, height,
// x offset, y offset, advance. For a repeated id under 256 the ASCII table points to the last
// record, while searching IdStr finds the first.
void TBMFont::AddRecord(uint32_t id, const uint16_t fields[7], uint8_t page) {
    const int index = CharCount();
    if (id < 256) ASCII[id] = index;
    IdStr.push_back(static_cast<char32_t>(id));
    Id.push_back(static_cast<int>(id));
    X.push_back(fields[0]);
    Y.push_back(fields[1]);
    Width.push_back(fields[2]);
    Height.push_back(fields[3]);
    XOffset.push_back(fields[4]);
    YOffset.push_back(fields[5]);
    XAdvance.push_back(fields[6]);
    Page.push_back(page);
}

void TBMFont::LoadCharacters(TBMFontStream& stream, int size) {
    // A version 3 record is 20 bytes: a four-byte id, seven 16-bit fields, page and channel.
    // Version 2 uses a two-byte id, making 18. A 200-byte block in version 3 gives 10 records;
    // leftover bytes are ignored.
    const int recordSize = BMFVersion == 3 ? 20 : 18;
    const int count = size / recordSize;
    // A second characters block replaces the records read before it.
    ClearCharacters();
    for (int i = 0; i < count; ++i) {
        const uint32_t id = BMFVersion == 3 ? stream.u32() : stream.u16();
        uint16_t fields[7];
        for (uint16_t& f : fields) f = stream.u16();
        int page = stream.u8();
        const uint8_t channel = stream.u8();
        // Packed fonts use four pages per image, one per channel; page 1 in the red channel (4)
        // becomes 1*4+2 = 6.
        if (Packed) page = page * 4 + channelIndex(channel);
        // A record on a page the font does not have could never be drawn.
        if (page >= Pages) continue;
        AddRecord(id, fields, static_cast<uint8_t>(page));
    }
    // Kerning tables are rebuilt empty, one entry per record, so pairs must come after the
    // characters.
    Kerning = 0;
    KerningChars.assign(Id.size(), std::u32string());
    KerningValue.assign(Id.size(), std::string());
}

// Reads the 16 bits as signed: 65535 gives -1.
int TBMFont::SignedShort(uint16_t v) { return static_cast<int16_t>(v); }

int TBMFont::SignedByte(uint8_t v) { return static_cast<int8_t>(v); }

// Codes under 256 are looked up in the ASCII table, others by searching IdStr. Both give -1 when
// no record is found.
int TBMFont::FindChar(uint32_t code) {
    if (code < 256) {
        const int r = ASCII[code];
        return r < CharCount() ? r : -1;
    }
    const size_t pos = IdStr.find(static_cast<char32_t>(code));
    return pos == std::u32string::npos ? -1 : static_cast<int>(pos);
}

void TBMFont::LoadKerning(TBMFontStream& stream, int size) {
    // A version 3 pair is two four-byte ids and a 16-bit amount (10 bytes); version 2 uses
    // two-byte ids (6 bytes).
    const int recordSize = BMFVersion == 3 ? 10 : 6;
    const int count = size / recordSize;
    for (int i = 0; i < count; ++i) {
        const uint32_t first = BMFVersion == 3 ? stream.u32() : stream.u16();
        const uint32_t second = BMFVersion == 3 ? stream.u32() : stream.u16();
        const uint16_t amount = stream.u16();
        // Pairs read before the characters find no record and are dropped.
        const size_t r = IdStr.find(static_cast<char32_t>(first));
        if (r == std::u32string::npos || r >= KerningChars.size()) continue;
        KerningChars[r].push_back(static_cast<char32_t>(second));
        // Only the low byte of the amount is kept, and KerningAmount reads it back as signed, so
        // 0xFFFE becomes -2.
        KerningValue[r].push_back(static_cast<char>(amount & 255));
        Kerning = 1;
    }
}

// Gives 0 for a record out of range or a pair not listed.
int TBMFont::KerningAmount(int record, uint32_t second) const {
    if (record < 0 || static_cast<size_t>(record) >= KerningChars.size()) return 0;
    const std::u32string& seconds = KerningChars[static_cast<size_t>(record)];
    const size_t pos = seconds.find(static_cast<char32_t>(second));
    if (pos == std::u32string::npos || pos >= KerningValue[static_cast<size_t>(record)].size()) return 0;
    return static_cast<int8_t>(KerningValue[static_cast<size_t>(record)][pos]);
}

bool TBMFont::IsSkipped(uint32_t code) const { return contains(SkipChars, static_cast<char32_t>(code)); }

float TBMFont::TextHeight(const std::string& text) {
    platform::getScale(XScale, YScale);
    // The line count is the number of newlines plus one. With 2 newlines, FontSize 20, SpacingVert
    // 2, VSpacing 0 and YScale 1 this gives 3 * 22 = 66.
    const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    return lines * YScale * (static_cast<float>(FontSize) + SpacingVert + VSpacing);
}

float TBMFont::TextWidth(const std::string& text, int line) {
    platform::getScale(XScale, YScale);
    // Repeating the last call's text, scale and line returns the stored width without measuring
    // again.
    if (text == LastText && XScale == LastXScale && YScale == LastYScale && line == LastLine) return LastWidth;
    const std::u32string chars = codePoints(text);
    float widest = 0.0f, current = 0.0f;
    int lineNumber = 0;
    int previous = -1;
    for (size_t p = 0; p < chars.size(); ++p) {
        const char32_t c = chars[p];
        if (c == U'\n') {
            widest = std::max(widest, current);
            ++lineNumber;
            current = 0.0f;
            previous = -1;
            continue;
        }
        // Line -1 measures every line and keeps the widest. Otherwise only that line's characters
        // count, while newlines are still followed to know which line is current.
        if (line != -1 && line != lineNumber) continue;
        const int r = FindChar(c);
        if (r < 0 || IsSkipped(c)) continue;
        if (Kerning && previous >= 0) current += static_cast<float>(KerningAmount(previous, c));
        current += static_cast<float>(SignedShort(XAdvance[static_cast<size_t>(r)]));
        previous = r;
        // Spacing is added after each found character except the text's final one.
        if (p + 1 < chars.size()) current += SpacingHoriz + HSpacing;
    }
    LastText = text;
    LastXScale = XScale;
    LastYScale = YScale;
    LastLine = line;
    // The stored width is in screen units, already multiplied by XScale.
    LastWidth = XScale * std::max(widest, current);
    return LastWidth;
}

void TBMFont::DrawGlyph(const platform::ImageRef& page, float x, float y, float sx, float sy, float sw, float sh) {
    platform::drawSubImage(page, x, y, sx, sy, sw, sh);
}

void TBMFont::DrawText(const std::string& text, float x, float y) {
    platform::getScale(XScale, YScale);
    if (XScale == 0.0f || YScale == 0.0f) return;  // nothing to see, and the alignment would divide by 0

    // The shadow is drawn first, offset by ShadowX/ShadowY, through a recursive call.
    // DrawingShadow stops it from drawing its own shadow. Colour, blend, alpha and the page set
    // are restored afterwards.
    if (Shadow && !DrawingShadow) {
        // The shadow pages hold black with the blurred coverage as alpha, so
        // alpha blending darkens what is below as a multiplying shade would.
        int r = 255, g = 255, b = 255;
        platform::getColor(r, g, b);
        const platform::Blend blend = platform::getBlend();
        const float alpha = platform::getAlpha();
        const std::vector<platform::ImageRef> drawn = Image;
        DrawingShadow = 1;
        Image = ShadowImage;
        platform::setBlend(platform::Blend::ALPHA);
        platform::setColor(255, 255, 255);
        DrawText(text, x + static_cast<float>(ShadowX), y + static_cast<float>(ShadowY));
        platform::setColor(r, g, b);
        platform::setBlend(blend);
        platform::setAlpha(alpha);
        Image = drawn;
        DrawingShadow = 0;
    }

    float cx = 0.0f, cy = 0.0f;
    int line = 0;
    int previous = -1;
    // The first line's width sets the starting pen. When centring, an odd whole width is raised by
    // one so half of it is whole: 101 becomes 102, and the pen starts 51 units left.
    float w = TextWidth(text, 0);
    if (Align == 0 && w == std::floor(w) && std::fmod(w, 2.0f) != 0.0f) w += 1.0f;
    // dx and dy are added to every glyph after this reset, so only changes made during the loop,
    // such as in OnCallBack, move glyphs.
    dx = 0.0f;
    dy = 0.0f;
    // w is in screen units, while the pen counts unscaled units, hence the division by XScale.
    if (Align == 1) cx = -w / XScale;
    if (Align == 0) cx = -w / XScale / 2.0f;

    const std::u32string chars = codePoints(text);
    for (const char32_t c : chars) {
        // The callback comes before the skip test, so skipped characters still trigger it.
        if (contains(CallBackChars, c)) OnCallBack(c, x + XScale * cx, y + YScale * cy);
        if (IsSkipped(c)) continue;
        if (c == U'\n') {
            cy += static_cast<float>(FontSize) + SpacingVert + VSpacing;
            ++line;
            previous = -1;
            cx = 0.0f;
            // Each new line is aligned again by its own width.
            if (Align == 1) cx -= TextWidth(text, line) / XScale;
            if (Align == 0) cx -= TextWidth(text, line) / XScale / 2.0f;
            continue;
        }
        const int r = FindChar(c);
        if (r < 0) continue;
        const size_t i = static_cast<size_t>(r);
        if (Kerning && previous >= 0) cx += static_cast<float>(KerningAmount(previous, c));
        float sx = X[i], sy = Y[i], sw = Width[i], sh = Height[i];
        // For the shadow, the source rectangle moves left and up by half the spacing and top
        // padding, and grows by half the spacing and padding on the far sides.
        if (DrawingShadow) {
            sx -= SpacingHoriz / 2;
            sy -= PaddingUp / 2;
            sw += (SpacingHoriz + PaddingRight) / 2;
            sh += (PaddingUp + SpacingVert) / 2;
        }
        // A glyph whose page is beyond the page set is not drawn, but the pen still advances past
        // it.
        if (Page[i] < Image.size()) {
            DrawGlyph(Image[Page[i]], x + XScale * (cx + static_cast<float>(SignedShort(XOffset[i])) + dx),
                      y + YScale * (cy + static_cast<float>(SignedShort(YOffset[i])) + dy), sx, sy, sw, sh);
        }
        cx += SpacingHoriz + static_cast<float>(SignedShort(XAdvance[i])) + HSpacing;
        previous = r;
    }
}

// Clamps to a byte's range: 300 gives 255, and -5 gives 0.
int TBMFont::ClipByte(int v) { return std::clamp(v, 0, 255); }

// Switches drawing between the custom pages and the pages loaded from the descriptor.
void TBMFont::EnableCustomTexture(bool on) { Image = on ? CustomImage : BMFImage; }
