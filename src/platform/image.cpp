// Images: building, strip cutting, per-pixel alpha, loading and PNG saving.
#include "platform/image.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/system.h"
#include "platform/texture_atlas.h"

namespace platform {
namespace {

// Images without alpha loaded with IMAGE_MASKED: pure black turns transparent.
void applyBlackMask(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
    }
}

std::vector<uint8_t> alphaOf(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> alpha(rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
    return alpha;
}

bool decodeBytes(const std::string& bytes, int flags, DecodedPicture& pic) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    bool ok = false;
    if (looksLikePNG(data, bytes.size())) {
        ok = decodePNG(data, bytes.size(), pic);
    } else if (looksLikeJPEG(data, bytes.size())) {
        ok = decodeJPEG(data, bytes.size(), pic);
    }
    if (ok && (flags & IMAGE_MASKED) && !pic.hasAlpha) applyBlackMask(pic.rgba);
    return ok;
}

// The bytes of each file read so far, by path: a file several screens load
// is read and kept once, for as long as an image of it lives. A file written
// anew since (a screenshot, a tool's output) is read again.
std::shared_ptr<const std::string> fileBytes(const std::string& path) {
    struct Kept {
        std::weak_ptr<const std::string> bytes;
        std::filesystem::file_time_type written;
    };
    static std::map<std::string, Kept> known;
    std::error_code err;
    const auto written = std::filesystem::last_write_time(path, err);
    const std::string key = absolutePath(path);
    if (!err) {
        auto it = known.find(key);
        if (it != known.end() && it->second.written == written) {
            if (auto kept = it->second.bytes.lock()) return kept;
        }
    }
    std::string bytes;
    if (!readBinaryFile(path, bytes)) return nullptr;
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    if (!err) known[key] = Kept{shared, written};
    return shared;
}

}  // namespace

Image::~Image() { detail::forgetImage(this); }

std::shared_ptr<Image> Image::wholeCell(int pixW, int pixH, int unitW, int unitH, int flags) {
    auto img = std::make_shared<Image>();
    img->pixW_ = pixW;
    img->pixH_ = pixH;
    img->cellW_ = unitW;
    img->cellH_ = unitH;
    img->frames_ = 1;
    img->first_ = 0;
    img->columns_ = 1;
    img->flags_ = flags;
    img->pixelScale = static_cast<float>(pixW) / static_cast<float>(unitW);
    return img;
}

std::shared_ptr<Image> Image::fromEncoded(std::shared_ptr<const std::string> bytes, int flags,
                                          const std::string& name) {
    if (!bytes) return nullptr;
    int w = 0, h = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    if (!pictureDimensions(data, bytes->size(), w, h) || !pictureWhole(data, bytes->size())) return nullptr;
    auto img = wholeCell(w, h, w, h, flags);
    img->encoded_ = std::move(bytes);
    img->name_ = name;
    return img;
}

bool Image::decode(std::vector<uint8_t>& out) const {
    if (!encoded_ || broken_) return false;
    // The game's clock does not see the time a first use spends here.
    ClockStop stop;
    DecodedPicture pic;
    if (!decodeBytes(*encoded_, flags_, pic) || pic.width != pixW_ || pic.height != pixH_) {
        broken_ = true;
        printLine("Couldn't decode image file: " + name_);
        return false;
    }
    out = std::move(pic.rgba);
    return true;
}

const std::vector<uint8_t>& Image::rgba() const {
    if (rgba_.empty()) decode(rgba_);
    return rgba_;
}

const std::vector<uint8_t>& Image::alphaPlane() const {
    if (alpha_.empty()) {
        if (!rgba_.empty()) {
            alpha_ = alphaOf(rgba_);
        } else {
            // Only the alpha is wanted: the colours are decoded for a moment.
            std::vector<uint8_t> pixels;
            if (decode(pixels)) alpha_ = alphaOf(pixels);
        }
    }
    return alpha_;
}

std::shared_ptr<Image> Image::fromPixels(int pixW, int pixH, std::vector<uint8_t> rgba, int unitW, int unitH,
                                         int flags) {
    if (pixW <= 0 || pixH <= 0 || unitW <= 0 || unitH <= 0) return nullptr;
    if (rgba.size() != static_cast<size_t>(pixW) * static_cast<size_t>(pixH) * 4) return nullptr;
    auto img = wholeCell(pixW, pixH, unitW, unitH, flags);
    img->rgba_ = std::move(rgba);
    return img;
}

std::shared_ptr<Image> Image::fromRGBA(int w, int h, std::vector<uint8_t> rgba, int flags) {
    return fromPixels(w, h, std::move(rgba), w, h, flags);
}

std::shared_ptr<Image> Image::asStrip(const std::shared_ptr<Image>& whole, int cellW, int cellH, int first, int count,
                                      int flags) {
    if (!whole || cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
    if (whole->pixelScale != 1.0f || whole->frames_ != 1 || (whole->rgba_.empty() && !whole->encoded_)) return nullptr;
    int columns = whole->pixW_ / cellW;
    int rows = whole->pixH_ / cellH;
    long long cells = static_cast<long long>(columns) * rows;
    if (static_cast<long long>(first) + count > cells) return nullptr;
    auto img = std::make_shared<Image>(*whole);
    img->texture.reset();
    img->cellPlanes_.clear();
    img->cellW_ = cellW;
    img->cellH_ = cellH;
    img->frames_ = count;
    img->first_ = first;
    img->columns_ = columns;
    img->flags_ = flags;
    img->handleX = 0.0f;
    img->handleY = 0.0f;
    return img;
}

void Image::cellOrigin(int frame, int& px, int& py) const {
    int cell = first_ + frame;
    px = (cell % columns_) * cellW_;
    py = (cell / columns_) * cellH_;
    if (pixelScale != 1.0f) {
        px = static_cast<int>(std::lround(px * pixelScale));
        py = static_cast<int>(std::lround(py * pixelScale));
    }
}

uint8_t Image::alphaAt(int frame, int x, int y) const {
    if (frame < 0 || frame >= frames_ || x < 0 || y < 0 || x >= cellW_ || y >= cellH_) return 0;
    int ox = 0, oy = 0;
    cellOrigin(frame, ox, oy);
    int px = ox + static_cast<int>(x * pixelScale);
    int py = oy + static_cast<int>(y * pixelScale);
    if (px >= pixW_ || py >= pixH_) return 0;
    const std::vector<uint8_t>& alpha = alphaPlane();
    if (alpha.empty()) return 0;
    return alpha[static_cast<size_t>(py) * pixW_ + px];
}

const uint8_t* Image::cellAlpha(int frame) const {
    if (frame < 0 || frame >= frames_) return nullptr;
    // A whole unscaled picture is its own cell plane.
    if (frames_ == 1 && first_ == 0 && cellW_ == pixW_ && cellH_ == pixH_) {
        const std::vector<uint8_t>& alpha = alphaPlane();
        return alpha.empty() ? nullptr : alpha.data();
    }
    // Strips keep one plane per cell, cut on first request.
    if (cellPlanes_.empty()) {
        cellPlanes_.resize(static_cast<size_t>(frames_));
    }
    std::vector<uint8_t>& plane = cellPlanes_[static_cast<size_t>(frame)];
    if (plane.empty()) {
        if (alphaPlane().empty()) return nullptr;
        plane.resize(static_cast<size_t>(cellW_) * cellH_);
        for (int y = 0; y < cellH_; ++y)
            for (int x = 0; x < cellW_; ++x) plane[static_cast<size_t>(y) * cellW_ + x] = alphaAt(frame, x, y);
        // Every cell cut: the whole plane is not needed any more.
        bool allCut = true;
        for (const auto& cut : cellPlanes_) allCut = allCut && !cut.empty();
        if (allCut) std::vector<uint8_t>().swap(alpha_);
    }
    return plane.data();
}

ImageRef decodeImage(const std::string& bytes, int flags) {
    DecodedPicture pic;
    if (!decodeBytes(bytes, flags, pic)) return nullptr;
    return Image::fromRGBA(pic.width, pic.height, std::move(pic.rgba), flags);
}

ImageRef loadImage(const std::string& path, int flags) {
    // Only the header and the file's structure are read now (a file cut
    // short gives null at once); damage inside the data is reported when the
    // picture is first drawn (the content check finds such files first).
    return Image::fromEncoded(fileBytes(path), flags, path);
}

ImageRef loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
    ImageRef whole = loadImage(path, flags);
    if (!whole) return nullptr;
    return Image::asStrip(whole, cellW, cellH, first, count, flags);
}

bool savePNG(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    std::string bytes;
    if (!encodePNG(w, h, rgba, bytes)) return false;
    return writeFileAtomic(path, bytes).ok;
}

}  // namespace platform
