// Sound decoding from memory: Vorbis through vorbisfile with memory callbacks,
// WAV by a small RIFF reader.
#include "platform/sound_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Sample rates outside this range are taken as damage.
constexpr long kMinSampleRate = 1000;
constexpr long kMaxSampleRate = 384000;
// Holes (lost pages) tolerated in a row before a stream is given up.
constexpr int kMaxHolesInARow = 64;

// Both decoders and vorbisLengthFromPages reject rates outside 1000..384000 Hz, so a damaged
// header cannot hand the mixer a zero or absurd rate.
bool sampleRateOk(long rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }

int16_t toSample(float f) {
    // NaN is the only value unequal to itself; it is caught before the clamp, which would
    // otherwise pass it on to lrint.
    if (!(f == f)) return 0;  // NaN
    f = std::clamp(f, -1.0f, 1.0f);
    // Scaling by 32767 maps -1 to -32767, never -32768. lrint rounds to nearest in the default
    // mode: 0.5 gives 16383.5, which rounds to the even 16384.
    return static_cast<int16_t>(std::lrint(f * 32767.0f));
}

// Little-endian, as RIFF and Ogg store their fields: bytes 01 02 03 04 read as 0x04030201.
uint32_t readU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t readU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// --- Vorbis over memory ---------------------------------------------------

struct MemoryCursor {
    const unsigned char* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

// A read callback for vorbisfile that copies whole items only. With size 4, count 10 and 6 bytes
// left, it copies one item and leaves 2 bytes. Returning 0 at the end is how vorbisfile sees end
// of file.
size_t cursorRead(void* out, size_t size, size_t count, void* source) {
    auto* c = static_cast<MemoryCursor*>(source);
    if (size == 0 || count == 0) return 0;
    size_t left = c->size - c->pos;
    size_t items = std::min(count, left / size);
    std::memcpy(out, c->data + c->pos, items * size);
    c->pos += items * size;
    return items;
}

int cursorSeek(void* source, ogg_int64_t offset, int whence) {
    auto* c = static_cast<MemoryCursor*>(source);
    long long base = 0;
    if (whence == SEEK_CUR) base = static_cast<long long>(c->pos);
    else if (whence == SEEK_END) base = static_cast<long long>(c->size);
    else if (whence != SEEK_SET) return -1;
    long long target = base + offset;
    // A target before the first byte or past the end fails with -1 and leaves the cursor where it
    // was.
    if (target < 0 || target > static_cast<long long>(c->size)) return -1;
    c->pos = static_cast<size_t>(target);
    return 0;
}

long cursorTell(void* source) { return static_cast<long>(static_cast<MemoryCursor*>(source)->pos); }

// There is no close callback because the cursor owns nothing; the bytes stay with whoever keeps
// them alive.
const ov_callbacks kMemoryCallbacks = {cursorRead, cursorSeek, nullptr, cursorTell};

// One open Vorbis file over bytes someone else keeps alive.
struct VorbisReader {
    MemoryCursor cursor;
    OggVorbis_File file{};
    bool open = false;
    int sourceChannels = 0;
    // Either 1 or 2; a source with more than two channels is averaged into one.
    int outChannels = 0;
    long rate = 0;
    long long total = 0;
    // Set at the end, on an error or on a change of shape, and cleared only by rewind.
    bool finished = false;

    VorbisReader() = default;
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader() {
        if (open) ov_clear(&file);
    }

    bool start(const unsigned char* data, size_t size) {
        cursor.data = data;
        cursor.size = size;
        cursor.pos = 0;
        if (ov_open_callbacks(&cursor, &file, nullptr, 0, kMemoryCallbacks) != 0) return false;
        // Marked open before the checks below, so the destructor still clears a file that opened
        // but then fails them.
        open = true;
        vorbis_info* info = ov_info(&file, -1);
        if (!info || info->channels < 1 || !sampleRateOk(info->rate)) return false;
        sourceChannels = info->channels;
        outChannels = sourceChannels == 2 ? 2 : 1;
        rate = info->rate;
        ogg_int64_t pcm = ov_pcm_total(&file, -1);
        // ov_pcm_total is negative when the length cannot be found.
        if (pcm < 0) return false;
        total = pcm;
        return true;
    }

    int read(int16_t* out, int maxFrames) {
        if (finished || maxFrames <= 0) return 0;
        int written = 0;
        int holes = 0;
        while (written < maxFrames) {
            float** pcm = nullptr;
            int link = 0;
            // Asks only for the frames still missing, so out never receives more than maxFrames
            // frames.
            long got = ov_read_float(&file, &pcm, maxFrames - written, &link);
            // OV_HOLE marks lost data. Up to 64 holes in a row are skipped; the 65th falls through
            // to the check below and ends the stream.
            if (got == OV_HOLE && ++holes <= kMaxHolesInARow) continue;
            // 0 means the end of the stream and other negative values are errors; either way the
            // stream stays finished until rewind.
            if (got <= 0) {
                finished = true;
                break;
            }
            holes = 0;
            // A chained file whose later part changes shape ends there.
            vorbis_info* info = ov_info(&file, link);
            if (!info || info->channels != sourceChannels || info->rate != rate) {
                finished = true;
                break;
            }
            // Output is interleaved: frame i of this piece starts at sample (written + i) x
            // outChannels.
            int16_t* dst = out + static_cast<size_t>(written) * outChannels;
            for (long i = 0; i < got; ++i) {
                if (sourceChannels <= 2) {
                    for (int ch = 0; ch < outChannels; ++ch) *dst++ = toSample(pcm[ch][i]);
                } else {
                    // Averaging rather than summing keeps the mix in range; for example, six
                    // channels that are all 0.3 give 0.3.
                    float sum = 0.0f;
                    for (int ch = 0; ch < sourceChannels; ++ch) sum += pcm[ch][i];
                    *dst++ = toSample(sum / static_cast<float>(sourceChannels));
                }
            }
            written += static_cast<int>(got);
        }
        return written;
    }

    bool rewind() {
        // A failed seek leaves finished unchanged, so a stream that had ended stays ended.
        if (!open || ov_pcm_seek(&file, 0) != 0) return false;
        finished = false;
        return true;
    }
};

}  // namespace

struct VorbisStream::Impl {
    // Declared before reader, so it is destroyed after it: ov_clear in the reader's destructor
    // still runs over live bytes.
    std::shared_ptr<const std::string> owner;  // keeps the bytes alive
    VorbisReader reader;
};

VorbisStream::VorbisStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::open(std::shared_ptr<const std::string> bytes) {
    // The signature check comes first, so bytes that are not Ogg never reach vorbisfile.
    if (!bytes || !looksLikeVorbis(*bytes)) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->owner = std::move(bytes);
    if (!impl->reader.start(reinterpret_cast<const unsigned char*>(impl->owner->data()), impl->owner->size()))
        return nullptr;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(impl)));
}

int VorbisStream::channels() const { return impl_->reader.outChannels; }
int VorbisStream::sampleRate() const { return static_cast<int>(impl_->reader.rate); }
long long VorbisStream::totalFrames() const { return impl_->reader.total; }
int VorbisStream::read(int16_t* out, int maxFrames) { return impl_->reader.read(out, maxFrames); }
bool VorbisStream::rewind() { return impl_->reader.rewind(); }

// Only the four-byte Ogg capture pattern is checked, not the codec inside.
bool looksLikeVorbis(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0; }

bool looksLikeWav(const std::string& bytes) {
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

bool soundBytesWhole(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (looksLikeVorbis(bytes)) {
        constexpr uint8_t kEndOfStream = 0x04;
        size_t pos = 0;
        bool ended = false;
        while (pos < size) {
            // Each Ogg page has a 27-byte header whose last byte is the segment count. Writing the
            // test as size - pos keeps the unsigned arithmetic from wrapping.
            if (size - pos < 27 || bytes.compare(pos, 4, "OggS") != 0) return false;
            const size_t segments = data[pos + 26];
            if (size - pos - 27 < segments) return false;
            size_t body = 0;
            // The page body is the sum of the segment lengths, each 0..255.
            for (size_t i = 0; i < segments; ++i) body += data[pos + 27 + i];
            if (size - pos - 27 - segments < body) return false;
            // Byte 5 holds the header-type flags. Only the last page's end-of-stream bit decides
            // the result.
            ended = (data[pos + 5] & kEndOfStream) != 0;
            pos += 27 + segments + body;
        }
        return ended;
    }
    if (looksLikeWav(bytes)) {
        // The RIFF header gives the file's length; the chunks must fit too.
        if (uint64_t{readU32(data + 4)} + 8 > size) return false;
        uint64_t pos = 12;
        while (pos + 8 <= size) {
            const uint64_t len = readU32(data + pos + 4);
            // Example: after the 12-byte header, a 16-byte fmt chunk moves pos to 36 and an empty
            // data chunk moves it to 44, the size of a 44-byte file.
            pos += 8 + len;
            if (pos > size) return false;
            if (len & 1) ++pos;  // a pad byte; a missing last one is forgiven
        }
        // Fewer than 8 trailing bytes that form no chunk leave pos below size and fail. A missing
        // final pad byte leaves pos one past size and passes.
        return pos >= size;
    }
    return false;
}

bool vorbisLengthFromPages(const std::string& bytes, int& sampleRate, long long& frames) {
    if (!soundBytesWhole(bytes) || !looksLikeVorbis(bytes)) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The identification header opens the first page's body.
    const size_t body = 27 + size_t{data[26]};
    // The identification header holds packet type 1, the text vorbis, a 4-byte version and a
    // channel byte, with the rate at offset 12; 16 bytes cover it.
    if (bytes.size() < body + 16 || data[body] != 1 || bytes.compare(body + 1, 6, "vorbis") != 0) return false;
    const long rate = static_cast<long>(readU32(data + body + 12));
    // The pages fit (checked above): walk to the last one.
    size_t pos = 0, last = 0;
    // No bounds checks are needed here: soundBytesWhole has already shown that every page fits and
    // that the pages run exactly to the end.
    while (pos < bytes.size()) {
        last = pos;
        size_t segments = data[pos + 26], length = 0;
        for (size_t i = 0; i < segments; ++i) length += data[pos + 27 + i];
        pos += 27 + segments + length;
    }
    uint64_t granule = 0;
    // The last page's granule position (bytes 6..13, little-endian) counts the PCM frames up to
    // its end, which is the whole length.
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | data[last + 6 + i];
    // A length of zero or more than kMaxDecodedFrames is refused, not clamped.
    if (!sampleRateOk(rate) || granule == 0 || granule > static_cast<uint64_t>(kMaxDecodedFrames)) return false;
    sampleRate = static_cast<int>(rate);
    frames = static_cast<long long>(granule);
    return true;
}

namespace {

bool decodeVorbis(const std::string& bytes, DecodedSound& out, long long maxFrames) {
    VorbisReader stream;
    if (!stream.start(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) return false;
    out.channels = stream.outChannels;
    out.sampleRate = static_cast<int>(stream.rate);
    // The header's length is only a hint (it may lie); the vector grows as needed.
    long long hint = std::min({stream.total, maxFrames, 1LL << 22});
    out.samples.reserve(static_cast<size_t>(std::max(0LL, hint)) * out.channels);
    constexpr int kChunk = 4096;
    std::vector<int16_t> chunk(static_cast<size_t>(kChunk) * out.channels);
    long long frames = 0;
    while (frames < maxFrames) {
        // The last read asks only for what remains: with maxFrames 10000 the reads ask for 4096,
        // 4096 and then 1808 frames.
        int want = static_cast<int>(std::min<long long>(kChunk, maxFrames - frames));
        int got = stream.read(chunk.data(), want);
        if (got <= 0) break;
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + static_cast<size_t>(got) * out.channels);
        frames += got;
    }
    // Frames decoded before an error are kept; decoding fails only when nothing comes out.
    return frames > 0;
}

bool decodeWav(const std::string& bytes, DecodedSound& out, long long maxFrames) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint64_t size = bytes.size();
    bool haveFormat = false, haveData = false;
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    uint64_t dataPos = 0, dataLen = 0;
    uint64_t pos = 12;
    while (pos + 8 <= size) {
        const unsigned char* head = data + pos;
        uint64_t len = readU32(head + 4);
        uint64_t body = pos + 8;
        // The chunk length is clamped to the bytes present, so a data chunk cut short plays as far
        // as it goes.
        uint64_t avail = std::min(len, size - body);
        // Only the first fmt chunk with at least the 16 basic bytes counts: tag at 0, channels at
        // 2, rate at 4 and bits per sample at 14.
        if (std::memcmp(head, "fmt ", 4) == 0 && avail >= 16 && !haveFormat) {
            tag = readU16(data + body);
            channels = readU16(data + body + 2);
            rate = readU32(data + body + 4);
            bits = readU16(data + body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format.
            if (tag == 0xFFFE && avail >= 40) tag = readU16(data + body + 24);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0 && !haveData) {
            dataPos = body;
            dataLen = avail;
            haveData = true;
        }
        // An odd-length chunk is followed by a pad byte. Positions are 64-bit, so a length near 4
        // GB cannot wrap.
        pos = body + len + (len & 1);
    }
    if (!haveFormat || !haveData) return false;
    if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || !sampleRateOk(rate)) return false;
    const uint64_t frameBytes = static_cast<uint64_t>(channels) * (bits / 8);
    // Only whole frames are taken: a 16-bit stereo frame is 4 bytes, so 10 data bytes give 2
    // frames. A negative maxFrames gives 0 frames and fails below.
    uint64_t frames = std::min<uint64_t>(dataLen / frameBytes, static_cast<uint64_t>(std::max(0LL, maxFrames)));
    if (frames == 0) return false;
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    out.samples.resize(static_cast<size_t>(frames * channels));
    const unsigned char* src = data + dataPos;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        // 8-bit WAV is unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives 32512.
        if (bits == 8) out.samples[i] = static_cast<int16_t>((static_cast<int>(src[i]) - 128) * 256);
        else out.samples[i] = static_cast<int16_t>(readU16(src + 2 * i));
    }
    return true;
}

}  // namespace

bool decodeSoundBytes(const std::string& bytes, DecodedSound& out, long long maxFrames) {
    // Reset first, so a failure always leaves out empty rather than half filled.
    out = DecodedSound{};
    bool ok = false;
    if (looksLikeVorbis(bytes)) ok = decodeVorbis(bytes, out, maxFrames);
    else if (looksLikeWav(bytes)) ok = decodeWav(bytes, out, maxFrames);
    if (!ok) out = DecodedSound{};
    return ok;
}

}  // namespace platform
