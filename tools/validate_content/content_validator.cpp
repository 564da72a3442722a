// Walking the registry and checking files.
#include "validate_content/content_validator.h"

#include <algorithm>
#include <set>

#include "app/strings.h"
#include "app/texts.h"
#include "bmfont/bmfont_descriptor.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/sound_decode.h"
#include "validate_content/content_paths_resolve.h"
#include "validate_content/data_rules.h"
#include "validate_content/gui_file.h"
#include "validate_content/gui_rules.h"

namespace {

// Enough of every sound to know it decodes, without decoding whole pieces
// of music.
constexpr long long kSoundFramesChecked = 48000LL * 20;

// A positive n is a power of two when clearing its lowest set bit leaves nothing: 256 & 255 is 0,
// but 96 & 95 is 64. Zero and negatives fail at once.
bool isPow2(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Gives the form used in every size message, e.g. sizeText(1024, 768) is "1024 x 768".
std::string sizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Characters the bitmap font must have: the scoreboard line "SHORT n:n SHORT".
const char* const kBitmapFontMustHave = " 0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// Joins every field that changes what a check tests into one string. need() then treats two
// requests for a path as the same work only when shape, cell grid, power-of-two flag and role all
// match. The "p2" field is empty when the flag is off.
std::string Expectation::key() const {
    return std::to_string(static_cast<int>(shape.kind)) + ":" + std::to_string(shape.width) + "x" +
           std::to_string(shape.height) + ":" + std::to_string(shape.cellWidth) + "x" +
           std::to_string(shape.cellHeight) + "x" + std::to_string(shape.cells) + ":" +
           std::to_string(shape.minLines) + ":" + shape.names + ":" + std::to_string(cellsAcross) + "x" +
           std::to_string(cellsDown) + ":" + (powerOfTwo ? "p2" : "") + ":" + std::to_string(static_cast<int>(role));
}

// Width and height stay 0, so checkImage demands no exact picture size for a strip, only that the
// image holds enough cells.
Expectation cellStrip(int cellWidth, int cellHeight, int cells) {
    Expectation e;
    e.shape = ContentShape{ContentKind::Strip, 0, 0, cellWidth, cellHeight, cells};
    return e;
}

// Only shape and role are set; cellsAcross, cellsDown and powerOfTwo keep the defaults of
// Expectation.
Expectation expect(const ContentShape& shape, DataRole role) {
    Expectation e;
    e.shape = shape;
    e.role = role;
    return e;
}

// Matches the registry path exactly against the known data files. Any other spelling of the same
// file, and every other path, gets DataRole::Plain.
DataRole roleOfRegistryPath(const std::string& path) {
    struct Role {
        const char* path;
        DataRole role;
    };
    static const Role roles[] = {
        {contentpath::kCardsData, DataRole::Cards},
        {contentpath::kSpecialCardsData, DataRole::SpecialCards},
        {contentpath::kBackgroundsData, DataRole::Backgrounds},
        {contentpath::kMatchList, DataRole::MatchList},
        {contentpath::kTeamsData, DataRole::Teams},
        {contentpath::kEventsData, DataRole::EventDeck},
        {contentpath::kEnemyGoalData, DataRole::AttackDeck},
        {contentpath::kSoundCatalogue, DataRole::SoundCatalogue},
        {contentpath::kParticlesData, DataRole::Particles},
        {contentpath::kFlashSpotsData, DataRole::FlashSpots},
        {contentpath::kTutorialData, DataRole::Tutorial},
        {contentpath::kWindowTheme, DataRole::Theme},
    };
    for (const Role& r : roles)
        if (path == r.path) return r.role;
    return DataRole::Plain;
}

// Drops trailing slashes but keeps a lone "/", so "game//" becomes "game" and the root stays "/".
ContentValidator::ContentValidator(std::string gameDir) : gameDir_(std::move(gameDir)) {
    while (gameDir_.size() > 1 && gameDir_.back() == '/') gameDir_.pop_back();
}

// With an empty game folder, paths are used as written, relative to the working folder.
std::string ContentValidator::fullPath(const std::string& path) const {
    return gameDir_.empty() ? path : gameDir_ + "/" + path;
}

bool ContentValidator::fileExists(const std::string& path) const {
    return platform::pathKind(fullPath(path)) == platform::PathKind::FILE;
}

// Runs two passes, required entries first. A path both required and optional is therefore first
// checked as required, and its optional duplicates then stop in need(). The who string reads
// "kind; subsystem: use".
void ContentValidator::run(std::span<const ContentEntry> entries) {
    for (int pass = 0; pass < 2; ++pass) {
        const bool requiredPass = pass == 0;
        for (const ContentEntry& e : entries) {
            if (e.required() != requiredPass) continue;
            std::string who = std::string(contentKindName(e.shape.kind)) + "; " + e.subsystem + ": " + e.use;
            need(e.path, expect(e.shape, roleOfRegistryPath(e.path)), e.required(), who);
        }
    }
}

// Skips work already done for the same path and expectation. A path first met as optional and
// later as required is marked required once through makeRequired, without being checked again. The
// same path with a different expectation is checked again.
void ContentValidator::need(const std::string& path, const Expectation& e, bool required,
                            const std::string& namedBy) {
    const std::string key = path + "\n" + e.key();
    auto it = done_.find(key);
    if (it != done_.end()) {
        if (required && !it->second) {
            it->second = true;
            report_.makeRequired(path);
        }
        return;
    }
    // Recorded before the file is looked at, so a missing or faulty file is reported only once per
    // expectation.
    done_[key] = required;
    report_.checked(path);
    if (!fileExists(path)) {
        report_.missing(path, required, namedBy);
        return;
    }
    checkFile(path, e, required);
}

// Resolves a path written inside the file from, relative to folder. A name that does not resolve
// inside the game folder is reported against from.
void ContentValidator::needWritten(const std::string& from, const std::string& folder, const std::string& written,
                                   const Expectation& e, bool required, const std::string& namedBy) {
    std::optional<std::string> path = resolveContentPath(folder, written);
    if (!path) {
        malformed(from, required, "names \"" + written + "\", which is not a path inside the game folder");
        return;
    }
    need(*path, e, required, namedBy);
}

// Images, full-screen images and strips share one check. Fonts and sounds ignore the expectation.
void ContentValidator::checkFile(const std::string& path, const Expectation& e, bool required) {
    switch (e.shape.kind) {
        case ContentKind::Image:
        case ContentKind::FullScreenImage:
        case ContentKind::Strip: checkImage(path, e, required); break;
        case ContentKind::Text: checkText(path, e, required); break;
        case ContentKind::DataFile: checkData(path, e, required); break;
        case ContentKind::Gui: checkGuiFile(path, e, required); break;
        case ContentKind::BitmapFont: checkBitmapFont(path, required); break;
        case ContentKind::TrueTypeFont: checkTrueType(path, required); break;
        case ContentKind::Sound: checkSound(path, required); break;
    }
}

void ContentValidator::checkImage(const std::string& path, const Expectation& e, bool required) {
    // Decodes the whole picture to RGBA, so a file damaged past its header fails here too.
    platform::ImageRef img = platform::loadImage(fullPath(path), platform::IMAGE_NONE);
    // The game decodes a picture when first drawn; here every one is decoded
    // whole, so a file damaged past its header is found before a player does.
    if (!img || img->rgba().empty()) {
        malformed(path, required, "does not decode as a PNG or JPEG picture");
        return;
    }
    const int w = img->pixelWidth(), h = img->pixelHeight();
    const ContentShape& s = e.shape;
    // A width or height of 0 in the shape means any size is accepted along that side.
    const bool wrongW = s.width > 0 && w != s.width;
    const bool wrongH = s.height > 0 && h != s.height;
    if (wrongW || wrongH) {
        std::string want = s.width > 0 && s.height > 0 ? sizeText(s.width, s.height)
                           : s.width > 0               ? std::to_string(s.width) + " wide"
                                                       : std::to_string(s.height) + " high";
        // Adds a reason to the size message: full-screen pictures are drawn unscaled, and strips
        // have their cells laid out in one row.
        std::string why = s.kind == ContentKind::FullScreenImage ? " (drawn unscaled over the 1024 x 768 picture)"
                          : s.kind == ContentKind::Strip
                              ? " (" + std::to_string(s.cells) + " cells of " + sizeText(s.cellWidth, s.cellHeight) +
                                    " in one row)"
                              : "";
        malformed(path, required, "is " + sizeText(w, h) + ", must be " + want + why);
    }
    if (s.kind == ContentKind::Strip) {
        if (s.cellWidth <= 0 || s.cellHeight <= 0 || s.cells <= 0) {
            malformed(path, required, "is loaded as a strip but its cell size and count are not all positive");
        } else {
            // Counts whole cells only, with integer division. A 250 x 40 image with 48 x 40 cells
            // holds 5 * 1 = 5 cells, which fails a reader that cuts 6. The product is taken in
            // long long so it cannot overflow int.
            const long long fit = static_cast<long long>(w / s.cellWidth) * (h / s.cellHeight);
            if (fit < s.cells)
                malformed(path, required,
                          "holds " + std::to_string(fit) + " cells of " + sizeText(s.cellWidth, s.cellHeight) +
                              " (" + sizeText(w, h) + "), its reader cuts " + std::to_string(s.cells));
        }
    }
    // Each cell must have the same width: 300 wide with 4 cells across passes, 302 fails.
    if (e.cellsAcross > 1 && w % e.cellsAcross != 0)
        malformed(path, required,
                  "is " + std::to_string(w) + " wide, not " + std::to_string(e.cellsAcross) +
                      " equal cells side by side");
    if (e.cellsDown > 1 && h % e.cellsDown != 0)
        malformed(path, required,
                  "is " + std::to_string(h) + " high, not " + std::to_string(e.cellsDown) + " equal cells stacked");
    if (e.powerOfTwo && (!isPow2(w) || !isPow2(h)))
        malformed(path, required, "is " + sizeText(w, h) + "; bitmap-font pages must be powers of two");
}

// Caches one size per path. A missing or undecodable file is stored as 0 x 0, so it is loaded only
// once and always returns false.
bool ContentValidator::imageSize(const std::string& path, int& width, int& height) {
    auto it = sizeCache_.find(path);
    if (it == sizeCache_.end()) {
        platform::ImageRef img = fileExists(path) ? platform::loadImage(fullPath(path), platform::IMAGE_NONE) : nullptr;
        std::pair<int, int> size = img ? std::make_pair(img->pixelWidth(), img->pixelHeight()) : std::make_pair(0, 0);
        it = sizeCache_.emplace(path, size).first;
    }
    width = it->second.first;
    height = it->second.second;
    return width > 0;
}

int ContentValidator::textLines(const std::string& path) {
    auto it = lineCache_.find(path);
    if (it != lineCache_.end()) return it->second;
    // A missing file counts as -1 lines, so checkText reports it against any minLines of 0 or
    // more.
    int lines = fileExists(path) ? loadTxtFile(fullPath(path)).lines() : -1;
    lineCache_[path] = lines;
    return lines;
}

void ContentValidator::checkText(const std::string& path, const Expectation& e, bool required) {
    const int lines = textLines(path);
    if (lines < e.shape.minLines)
        malformed(path, required,
                  "has " + std::to_string(lines) + " line(s); line " + std::to_string(e.shape.minLines) +
                      " is read (shown as \"(BEYOND TEXT ARRAY LENGTH!)\")");
    std::string text;
    platform::readTextFile(fullPath(path), text);
    // The file is read again as raw text because only the raw bytes still hold the CR characters.
    if (text.find('\r') != std::string::npos)
        malformed(path, required, "has CR LF line ends; the CR stays in every line (use LF only)");
}

// Parses each data file at most once. A failed parse is cached as null and not retried. The
// returned pointer stays owned by dataCache_.
const TRCMFile* ContentValidator::data(const std::string& path) {
    auto it = dataCache_.find(path);
    if (it != dataCache_.end()) return it->second.get();
    std::unique_ptr<TRCMFile> file;
    std::string text;
    if (fileExists(path) && platform::readTextFile(fullPath(path), text)) {
        file = newRCMFile();
        if (!file->parseText(text)) file.reset();
    }
    const TRCMFile* result = file.get();
    dataCache_[path] = std::move(file);
    return result;
}

void ContentValidator::checkData(const std::string& path, const Expectation& e, bool required) {
    const TRCMFile* file = data(path);
    // A file that does not parse is read again only to describe its brace counts in the message.
    if (!file) {
        std::string text;
        platform::readTextFile(fullPath(path), text);
        malformed(path, required, describeBraceCounts(text));
        return;
    }
    lintDataFile(*this, path, *file, required);
    // Required keys are separated by spaces. Empty pieces, such as those from doubled spaces, are
    // skipped.
    for (const std::string& key : splitString(e.shape.names, " ", "", "")) {
        if (key.empty()) continue;
        if (!hasDataKey(*file, key)) malformed(path, required, "has no key " + key);
    }
    // The role's checks run last, after the general lint and the required keys.
    applyDataRole(*this, path, *file, e.role, required);
}

void ContentValidator::checkGuiFile(const std::string& path, const Expectation& e, bool required) {
    std::string text;
    platform::readTextFile(fullPath(path), text);
    checkGuiDocument(*this, path, parseGui(text), e.shape.names, required);
}

void ContentValidator::checkTrueType(const std::string& path, bool required) {
    // Loading at size 12 with smoothing only tests that FreeType accepts the file; the font object
    // is not used.
    if (!platform::loadFont(fullPath(path), 12, platform::FONT_SMOOTH))
        malformed(path, required, "FreeType cannot load it as a font");
}

void ContentValidator::checkSound(const std::string& path, bool required) {
    std::string bytes;
    platform::readBinaryFile(fullPath(path), bytes);
    // Checks the format's signature bytes first, so a file of the wrong kind gets a clearer
    // message than a decode failure would give.
    if (!platform::looksLikeVorbis(bytes) && !platform::looksLikeWav(bytes)) {
        malformed(path, required, "is neither Ogg Vorbis nor WAV");
        return;
    }
    platform::DecodedSound sound;
    // Decodes at most kSoundFramesChecked frames, 48000 * 20, which is twenty seconds at 48 kHz. A
    // sound that decodes to zero frames also fails.
    if (!platform::decodeSoundBytes(bytes, sound, kSoundFramesChecked) || sound.frames() == 0)
        malformed(path, required, "does not decode");
}

void ContentValidator::checkBitmapFont(const std::string& path, bool required) {
    std::string bytes;
    platform::readBinaryFile(fullPath(path), bytes);
    bmfont::Descriptor d;
    std::string error;
    if (!bmfont::decodeDescriptor(bytes, d, error)) {
        malformed(path, required, "is not a readable bitmap-font descriptor: " + error);
        return;
    }
    // The game reads this field unsigned as the line step, so zero or a negative value would give
    // a wrong step.
    if (d.info.fontSize <= 0)
        malformed(path, required,
                  "has fontSize " + std::to_string(d.info.fontSize) + "; the game reads it unsigned as the line step");
    if (d.common.bitField != 0)
        malformed(path, required, "has common bitField " + std::to_string(d.common.bitField) + " (must be 0: not packed)");
    // Every page the header counts must be named, and at least one page must exist.
    if (d.common.pages == 0 || d.common.pages != d.pageNames.size())
        malformed(path, required,
                  "says " + std::to_string(d.common.pages) + " page(s) and names " + std::to_string(d.pageNames.size()));
    // Page pictures are resolved from the font file's own folder. Each must be exactly scaleW x
    // scaleH, with both sides powers of two.
    const std::string folder = contentFolderOf(path);
    Expectation page = expect(image(d.common.scaleW, d.common.scaleH));
    page.powerOfTwo = true;
    for (const std::string& name : d.pageNames)
        needWritten(path, folder, name, page, required, "page of " + path);

    std::set<uint32_t> ids;
    for (const bmfont::CharRecord& c : d.chars) {
        ids.insert(c.id);
        // The page index is checked first. A character on a page that is not named is not also
        // tested against the page bounds.
        if (c.page >= d.pageNames.size())
            malformed(path, required, "character " + std::to_string(c.id) + " lies on page " + std::to_string(c.page) +
                                          ", which it does not name");
        else if (c.x + c.width > d.common.scaleW || c.y + c.height > d.common.scaleH)
            malformed(path, required, "character " + std::to_string(c.id) + " reaches outside its page");
    }
    // Lists missing characters in the order of kBitmapFontMustHave, writing a missing space as
    // "space". A font lacking 'Q' and ':' reports ":Q".
    std::string lacking;
    for (const char* p = kBitmapFontMustHave; *p; ++p)
        if (!ids.count(static_cast<unsigned char>(*p))) lacking += *p == ' ' ? std::string("space") : std::string(1, *p);
    if (!lacking.empty()) malformed(path, required, "has no characters for: " + lacking);
}
