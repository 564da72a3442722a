// Audio layer: decoding from memory, clock-driven channels without a device,
// and real channels on OpenAL's null output.
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/sound_decode.h"

namespace {

using namespace platform;

// --- Building WAV files ---------------------------------------------------

void putU16(std::string& s, unsigned v) {
    // Low byte first: v = 0x1234 appends 0x34 and then 0x12, the little-endian order RIFF headers
    // use.
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& s, uint32_t v) {
    // The low half goes first, so 0x00010002 is written as the bytes 02 00 01 00.
    putU16(s, v & 0xFFFF);
    putU16(s, v >> 16);
}

// Builds one RIFF chunk from a four-character id, a 32-bit size and the body. With the default
// UINT32_MAX the real body size is written; any other value is written as given, so a test can
// claim a chunk longer than the bytes that follow.
std::string chunk(const std::string& id, const std::string& body, uint32_t declared = UINT32_MAX) {
    std::string s = id;
    putU32(s, declared == UINT32_MAX ? static_cast<uint32_t>(body.size()) : declared);
    s += body;
    // An odd-length body gets one pad byte so the next chunk starts at an even offset, while the
    // size field still counts only the body: a 3-byte body takes 4 + 4 + 3 + 1 = 12 bytes.
    if (body.size() % 2) s += '\0';
    return s;
}

// Plain 16-byte format body: tag, channels and rate, then the byte rate and block align derived
// from them.
std::string fmtBody(unsigned tag, unsigned channels, uint32_t rate, unsigned bits) {
    std::string b;
    putU16(b, tag);
    putU16(b, channels);
    putU32(b, rate);
    // Byte rate: 2 channels at 22050 Hz and 16 bits give 22050 * 2 * 16 / 8 = 88200.
    putU32(b, rate * channels * bits / 8);
    // Block align is the number of bytes in one frame: 2 channels of 16 bits give 4.
    putU16(b, channels * bits / 8);
    putU16(b, bits);
    return b;
}

// Extensible form: the plain body under tag 0xFFFE, then an extension whose subFormat code names
// the real sample kind. The tests pass 1 for the PCM case and 3 for the case named float.
std::string extensibleFmtBody(unsigned channels, uint32_t rate, unsigned bits, unsigned subFormat) {
    std::string b = fmtBody(0xFFFE, channels, rate, bits);
    putU16(b, 22);    // extra size
    putU16(b, bits);  // valid bits
    putU32(b, 0);     // channel mask
    putU16(b, subFormat);
    // Fourteen fixed bytes close the extension; with the 2 + 4 + 2 bytes written before them they
    // make up the 22 declared as extra size.
    b += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return b;
}

// The RIFF size counts the four bytes of "WAVE" plus every chunk, hence 4 + chunks.size().
std::string riff(const std::string& chunks) {
    std::string s = "RIFF";
    putU32(s, static_cast<uint32_t>(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

// A 16-bit mono WAV of the given length in milliseconds at 8 kHz.
std::string toneWav(int ms) {
    // At 8 kHz each millisecond holds 8 frames, so 200 ms is 1600 frames, or 3200 bytes of PCM.
    const int frames = 8 * ms;
    std::string pcm;
    // A sine of amplitude 8000. Casting through int16_t to uint16_t keeps the two's-complement
    // bits that putU16 writes out.
    for (int i = 0; i < frames; ++i) putU16(pcm, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.3))));
    return riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", pcm));
}

// Test data paths are rooted at the FIELDSTACK_TEST_DATA macro, under its platform subfolder.
std::string dataPath(const std::string& name) { return std::string(FIELDSTACK_TEST_DATA) + "/platform/" + name; }

std::string readAll(const std::string& path) {
    // Binary mode keeps the bytes unchanged; if the file cannot be opened, the iterator pair reads
    // nothing and the result is empty.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A scratch folder with sound files written by the tests.
class ScratchFiles {
public:
    // The folder name joins the process id with a counter shared by every instance, so two
    // instances alive at once, as in LoopingPlaysUntilStopped, never share a folder.
    ScratchFiles() {
        dir_ = std::filesystem::temp_directory_path() /
               ("fieldstack-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Returns the full path for the loader; a file already of that name is overwritten.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    // One inline static counter shared by all instances and advanced by each constructor.
    static inline int counter_ = 0;
    std::filesystem::path dir_;
};

// --- Decoding -------------------------------------------------------------

TEST(SoundDecode, WavVariants) {
    // Three unsigned 8-bit samples. The expected values below show each decodes as (byte - 128) *
    // 256: 0x80 gives 0, 0xFF gives 127 * 256 and 0x00 gives -128 * 256. The odd length makes
    // chunk() add a pad byte.
    std::string mono8 = std::string("\x80\xFF\x00", 3);
    std::string stereo16;
    // Four 16-bit samples that include both extremes, so sign handling at the limits is checked.
    for (int v : {1000, -1000, 32767, -32768}) putU16(stereo16, static_cast<uint16_t>(static_cast<int16_t>(v)));
    // The same eight bytes serve as four mono frames or as two stereo frames.
    std::string pcm16 = stereo16;

    struct Case {
        const char* name;
        std::string bytes;
        int channels, rate;
        std::vector<int16_t> samples;
    };
    const std::vector<Case> cases = {
        {"8-bit mono, odd data padded", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", mono8)), 1, 8000,
         {0, 127 * 256, -128 * 256}},
        {"16-bit stereo", riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", stereo16)), 2, 22050,
         {1000, -1000, 32767, -32768}},
        {"extensible PCM", riff(chunk("fmt ", extensibleFmtBody(2, 44100, 16, 1)) + chunk("data", stereo16)), 2, 44100,
         {1000, -1000, 32767, -32768}},
        {"unknown chunk first, data before fmt",
         riff(chunk("LIST", "abc") + chunk("data", pcm16) + chunk("fmt ", fmtBody(1, 1, 11025, 16))), 1, 11025,
         {1000, -1000, 32767, -32768}},
        {"data longer than declared file is cut to whole frames",
         riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", pcm16.substr(0, 6), 4000)), 2, 8000,
         {1000, -1000}},
    };
    // In the last case the data chunk declares 4000 bytes but only 6 follow. At 4 bytes per stereo
    // frame that is one whole frame, so two samples are expected.
    for (const Case& c : cases) {
        DecodedSound out;
        // ASSERT ends the test at the first case that fails to decode, because the checks on out
        // would mean nothing after it.
        ASSERT_TRUE(decodeSoundBytes(c.bytes, out)) << c.name;
        EXPECT_EQ(out.channels, c.channels) << c.name;
        EXPECT_EQ(out.sampleRate, c.rate) << c.name;
        EXPECT_EQ(out.samples, c.samples) << c.name;
    }
}

TEST(SoundDecode, RejectsWhatIsNotPlayablePcm) {
    // Eight bytes are enough for whole frames in every layout tried, so each case fails for the
    // reason its name gives.
    std::string pcm(8, '\x10');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"riff header only", "RIFF\x04\x00\x00\x00WAVE"},
        {"no data chunk", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)))},
        {"no fmt chunk", riff(chunk("data", pcm))},
        {"24-bit", riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + chunk("data", pcm))},
        {"float", riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + chunk("data", pcm))},
        {"three channels", riff(chunk("fmt ", fmtBody(1, 3, 8000, 16)) + chunk("data", pcm))},
        {"zero rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", pcm))},
        {"extensible float", riff(chunk("fmt ", extensibleFmtBody(1, 8000, 32, 3)) + chunk("data", pcm))},
        {"no whole frame", riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", "ab"))},
        {"fmt chunk too short", riff(chunk("fmt ", "\x01\x00\x01\x00") + chunk("data", pcm))},
        {"ogg magic, garbage after", "OggS" + std::string(200, '\x5A')},
        {"text", "this is not a sound file at all"},
    };
    for (const auto& [name, bytes] : cases) {
        DecodedSound out;
        // Presetting 7 lets the check below show that a failed decode resets the output rather
        // than leaving old values in place.
        out.channels = 7;
        EXPECT_FALSE(decodeSoundBytes(bytes, out)) << name;
        EXPECT_EQ(out.channels, 0) << name;
        EXPECT_TRUE(out.samples.empty()) << name;
    }
}

TEST(SoundDecode, VorbisFilesDecodeToTheirLength) {
    struct Case {
        const char* file;
        int channels, rate;
    };
    for (const Case& c : {Case{"tone-300ms-mono.ogg", 1, 11025}, Case{"tone-300ms-stereo.ogg", 2, 22050}}) {
        DecodedSound out;
        ASSERT_TRUE(decodeSoundBytes(readAll(dataPath(c.file)), out)) << c.file;
        EXPECT_EQ(out.channels, c.channels) << c.file;
        EXPECT_EQ(out.sampleRate, c.rate) << c.file;
        // Seconds are frames divided by rate; 0.3 s is expected within 2 ms, and at 11025 Hz that
        // is about 3307 frames.
        EXPECT_NEAR(static_cast<double>(out.frames()) / c.rate, 0.3, 0.002) << c.file;
        int16_t peak = 0;
        // The loop tracks the largest sample magnitude; a peak above 8000 shows that real signal
        // came out rather than near silence.
        for (int16_t s : out.samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        EXPECT_GT(peak, 8000) << c.file << ": the tone was lost";
    }
}

// vorbisLengthFromPages yields a rate and a frame count that must equal what the full decode
// produced.
TEST(SoundDecode, PagesGiveTheLengthTheDecoderFinds) {
    for (const char* file : {"tone-300ms-mono.ogg", "tone-300ms-stereo.ogg"}) {
        const std::string bytes = readAll(dataPath(file));
        DecodedSound out;
        ASSERT_TRUE(decodeSoundBytes(bytes, out)) << file;
        int rate = 0;
        long long frames = 0;
        ASSERT_TRUE(vorbisLengthFromPages(bytes, rate, frames)) << file;
        EXPECT_EQ(rate, out.sampleRate) << file;
        EXPECT_EQ(frames, out.frames()) << file;
        // A file cut short has no last page to read the length from.
        EXPECT_FALSE(vorbisLengthFromPages(bytes.substr(0, bytes.size() - 10), rate, frames)) << file;
    }
    int rate = 0;
    long long frames = 0;
    // A WAV file is not read as Ogg pages, and neither is a bare "OggS" with nothing after it.
    EXPECT_FALSE(vorbisLengthFromPages(toneWav(100), rate, frames));
    EXPECT_FALSE(vorbisLengthFromPages("OggS", rate, frames));
}

// The third argument caps the frames decoded: 500 of the Vorbis file's roughly 3300, and 300 of
// the 800 in a 100 ms WAV.
TEST(SoundDecode, FrameLimitBoundsTheResult) {
    DecodedSound out;
    ASSERT_TRUE(decodeSoundBytes(readAll(dataPath("tone-300ms-mono.ogg")), out, 500));
    EXPECT_EQ(out.frames(), 500);
    ASSERT_TRUE(decodeSoundBytes(toneWav(100), out, 300));
    EXPECT_EQ(out.frames(), 300);
}

TEST(SoundDecode, DamagedVorbisNeverCrashes) {
    const std::string good = readAll(dataPath("tone-300ms-stereo.ogg"));
    ASSERT_GT(good.size(), 1000u);
    // Cut at every length around the header pages and flip bytes through the
    // file; decoding may fail or give less, but must stay within the file's
    // length.
    for (size_t cut = 0; cut < good.size(); cut += 97) {
        DecodedSound out;
        if (decodeSoundBytes(good.substr(0, cut), out)) {
            // 22050 * 3 / 10 = 6615 frames is the stereo file's 300 ms, plus one frame of margin.
            EXPECT_LE(out.frames(), 22050 * 3 / 10 + 1) << cut;
        }
    }
    for (size_t at = 0; at < good.size(); at += 53) {
        std::string bad = good;
        // XOR with the nonzero 0x5A always changes the byte at that offset.
        bad[at] = static_cast<char>(bad[at] ^ 0x5A);
        DecodedSound out;
        // The result is ignored; the decode and the stream loop below only have to return.
        decodeSoundBytes(bad, out);
        auto stream = VorbisStream::open(std::make_shared<const std::string>(bad));
        if (stream) {
            std::vector<int16_t> pcm(2048);
            // The buffer holds 2048 samples, which is room for 1024 stereo frames. Reading goes on
            // until read returns zero or less.
            while (stream->read(pcm.data(), 1024) > 0) {
            }
        }
    }
}

TEST(SoundDecode, StreamReadsTheWholeFileAgainAfterRewind) {
    auto bytes = std::make_shared<const std::string>(readAll(dataPath("tone-300ms-stereo.ogg")));
    DecodedSound whole;
    ASSERT_TRUE(decodeSoundBytes(*bytes, whole));
    auto stream = VorbisStream::open(bytes);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->channels(), 2);
    EXPECT_EQ(stream->sampleRate(), 22050);
    // The stream's declared length must equal the frame count of a full decode.
    EXPECT_EQ(stream->totalFrames(), whole.frames());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int16_t> all;
        // Room for 1000 stereo frames; read returns a frame count, so 2 * got samples are copied
        // out.
        std::vector<int16_t> piece(2 * 1000);
        int got = 0;
        while ((got = stream->read(piece.data(), 1000)) > 0) all.insert(all.end(), piece.begin(), piece.begin() + 2 * got);
        EXPECT_EQ(all, whole.samples) << "pass " << pass;
        // After the rewind, the second pass must give exactly the same samples again.
        ASSERT_TRUE(stream->rewind());
    }
    // A WAV is not opened as a Vorbis stream, and a null buffer yields no stream either.
    EXPECT_EQ(VorbisStream::open(std::make_shared<const std::string>(toneWav(50))), nullptr);
    EXPECT_EQ(VorbisStream::open(nullptr), nullptr);
}

// --- Channels without a device --------------------------------------------

int fakeNow = 0;
// Once it is installed, the audio layer takes its time from this function, so tests move time
// forward by changing fakeNow; lengths below are in milliseconds.
int fakeClock() { return fakeNow; }

class SilentAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Shutting down first leaves no device, so channels run by the clock alone, and the clock
        // then starts at 1000.
        shutdownAudio();
        fakeNow = 1000;
        setAudioClockForTests(fakeClock);
        // The 200 ms tone loaded for every test of this fixture; the ScratchFiles member keeps its
        // folder alive until the fixture ends.
        sound200 = loadSound(files.write("tone200.wav", toneWav(200)));
        ASSERT_NE(sound200, nullptr);
    }
    // Hands the layer null in place of fakeClock once each test ends.
    void TearDown() override { setAudioClockForTests(nullptr); }

    ScratchFiles files;
    SoundRef sound200;
};

TEST_F(SilentAudio, ChannelPlaysForTheSoundsLengthByTheClock) {
    ASSERT_FALSE(audioAvailable());
    EXPECT_EQ(soundLength(sound200), 200);
    ChannelRef ch = cueSound(sound200);
    ASSERT_NE(ch, nullptr);
    fakeNow += 5000;  // cued channels wait, paused, as long as it takes
    EXPECT_TRUE(channelPlaying(ch));
    setChannelPaused(ch, false);
    // The sound lasts 200 ms: it is still playing 199 ms after resuming and has ended by 201 ms.
    fakeNow += 199;
    EXPECT_TRUE(channelPlaying(ch));
    fakeNow += 2;
    EXPECT_FALSE(channelPlaying(ch));
    setChannelPaused(ch, true);  // an ended channel stays ended
    EXPECT_FALSE(channelPlaying(ch));
}

TEST_F(SilentAudio, PauseHoldsAndRateScalesThePlayTime) {
    ChannelRef ch = cueSound(sound200);
    setChannelPaused(ch, false);
    // 100 ms of sound plays, then a 10-second pause that must not count toward the length.
    fakeNow += 100;
    setChannelPaused(ch, true);
    fakeNow += 10000;
    setChannelPaused(ch, false);
    setChannelRate(ch, 2.0f);  // the last 100 ms of sound take 50 ms
    // The remaining 100 ms at double rate take 50 ms: still playing at 49 ms, ended at 51 ms.
    fakeNow += 49;
    EXPECT_TRUE(channelPlaying(ch));
    fakeNow += 2;
    EXPECT_FALSE(channelPlaying(ch));
}

TEST_F(SilentAudio, EndIsFoundEvenWhenNobodyAskedInTime) {
    ChannelRef ch = cueSound(sound200);
    setChannelPaused(ch, false);
    // 300 ms pass with no query, well beyond the 200 ms end.
    fakeNow += 300;
    setChannelPaused(ch, true);  // pausing after the end does not revive it
    EXPECT_FALSE(channelPlaying(ch));
}

TEST_F(SilentAudio, LoopingPlaysUntilStopped) {
    // A second ScratchFiles gets its own folder through the shared counter.
    ScratchFiles more;
    SoundRef loop = loadSound(more.write("loop.wav", toneWav(50)), SOUND_LOOP);
    ASSERT_NE(loop, nullptr);
    ChannelRef ch = cueSound(loop);
    setChannelPaused(ch, false);
    // 100 s is 2000 times the 50 ms length, yet a looping channel is still playing.
    fakeNow += 100000;
    updateAudio();
    EXPECT_TRUE(channelPlaying(ch));
    stopChannel(ch);
    EXPECT_FALSE(channelPlaying(ch));
}

TEST_F(SilentAudio, StreamedMusicKnowsItsLength) {
    SoundRef music = loadSound(dataPath("tone-300ms-stereo.ogg"), SOUND_STREAM);
    ASSERT_NE(music, nullptr);
    // The streamed file reports exactly 300 ms.
    EXPECT_EQ(soundLength(music), 300);
    ChannelRef ch = cueSound(music);
    setChannelPaused(ch, false);
    // It is still playing 290 ms after resuming and has ended by 310 ms.
    fakeNow += 290;
    EXPECT_TRUE(channelPlaying(ch));
    fakeNow += 20;
    EXPECT_FALSE(channelPlaying(ch));
}

TEST_F(SilentAudio, VolumeAndRateAreClamped) {
    ChannelRef ch = cueSound(sound200);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Volume is clamped to the range 0 to 1: negatives and -inf give 0, anything above 1 and +inf
    // give 1, and NaN gives 0.
    const std::vector<std::pair<float, float>> volumes = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {nan, 0.0f},
                                                          {inf, 1.0f}, {-inf, 0.0f}};
    for (auto [given, expected] : volumes) {
        setChannelVolume(ch, given);
        EXPECT_EQ(channelVolume(ch), expected) << given;
    }
    // Rate is clamped to the range 1/32 to 8: zero and negative rates give 1/32, 100 gives 8, and
    // NaN gives 1.
    const std::vector<std::pair<float, float>> rates = {{0.5f, 0.5f}, {0.0f, 1.0f / 32}, {-2.0f, 1.0f / 32},
                                                        {100.0f, 8.0f}, {nan, 1.0f}};
    for (auto [given, expected] : rates) {
        setChannelRate(ch, given);
        EXPECT_EQ(channelRate(ch), expected) << given;
    }
}

// A file cut short still decodes as far as it goes, so the loader asks
// whether it is whole: every shorter piece of a sound file is not.
TEST(SoundDecode, OnlyTheWholeFileIsWhole) {
    // Two Vorbis files and a WAV, each over 100 bytes, so the cuts below test many prefixes.
    const std::pair<std::string, std::string> files[] = {
        {"mono Vorbis", readAll(dataPath("tone-300ms-mono.ogg"))},
        {"stereo Vorbis", readAll(dataPath("tone-300ms-stereo.ogg"))},
        {"WAV", toneWav(50)},
    };
    for (const auto& [name, whole] : files) {
        ASSERT_GT(whole.size(), 100u) << name;
        EXPECT_TRUE(soundBytesWhole(whole)) << name;
        // Every prefix taken in steps of 7, starting with the empty one, must be judged not whole.
        for (size_t n = 0; n < whole.size(); n += 7) EXPECT_FALSE(soundBytesWhole(whole.substr(0, n))) << name << " " << n;
        // Extra bytes after the end of the file make it not whole as well.
        EXPECT_FALSE(soundBytesWhole(whole + "OggS and more")) << name;
    }
}

TEST_F(SilentAudio, MissingOrDamagedFilesGiveNoSound) {
    const std::string tone = readAll(dataPath("tone-300ms-stereo.ogg"));
    // Two thirds of the Vorbis file decodes partway but is not whole, so both the plain load and
    // the streamed load refuse it.
    EXPECT_EQ(loadSound(files.write("cut.ogg", tone.substr(0, tone.size() * 2 / 3))), nullptr);
    EXPECT_EQ(loadSound(files.write("cut2.ogg", tone.substr(0, tone.size() * 2 / 3)), SOUND_STREAM), nullptr);
    EXPECT_EQ(loadSound(files.write("junk.ogg", "OggS this is no vorbis")), nullptr);
    EXPECT_EQ(loadSound(files.write("junk2.ogg", "OggS this is no vorbis"), SOUND_STREAM), nullptr);
    EXPECT_EQ(loadSound(files.write("empty.wav", "")), nullptr);
    EXPECT_EQ(loadSound("/nonexistent/folder/sound.ogg"), nullptr);
    // A null sound has length 0 and cues no channel.
    EXPECT_EQ(soundLength(nullptr), 0);
    EXPECT_EQ(cueSound(nullptr), nullptr);
    // Every channel operation takes null.
    ChannelRef none;
    setChannelVolume(none, 1.0f);
    setChannelRate(none, 1.0f);
    setChannelPaused(none, false);
    stopChannel(none);
    EXPECT_FALSE(channelPlaying(none));
}

// --- Channels on a device (OpenAL's null output) --------------------------

class DeviceAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // ALSOFT_DRIVERS picks OpenAL Soft's null backend; it has to be set before initAudio opens
        // the device.
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(initAudio());
        ASSERT_TRUE(audioAvailable());
    }
    // Shutting down after each test lets the next SetUp open the device afresh.
    void TearDown() override { shutdownAudio(); }

    // Calls updateAudio as a frame loop does until the channel ends or the
    // time runs out; true when it ended.
    static bool playsOutWithin(const ChannelRef& ch, int ms) {
        // Polls every 10 ms until the deadline, calling updateAudio each time as a frame loop
        // would.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            updateAudio();
            if (!channelPlaying(ch)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    ScratchFiles files;
};

TEST_F(DeviceAudio, CuedChannelWaitsThenPlaysToItsEnd) {
    SoundRef s = loadSound(files.write("tone100.wav", toneWav(100)));
    ASSERT_NE(s, nullptr);
    ChannelRef ch = cueSound(s);
    // A cued channel already holds a device source, counted as one voice, while it is still
    // paused.
    EXPECT_EQ(audioStatsForTests().voices, 1);
    // 300 ms is three times the 100 ms length, and the paused channel must still not end.
    EXPECT_FALSE(playsOutWithin(ch, 300)) << "a cued channel must wait until it is resumed";
    setChannelVolume(ch, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(channelVolume(ch), 0.0f);  // as the device has it
    setChannelVolume(ch, 7.0f);
    EXPECT_EQ(channelVolume(ch), 1.0f);
    setChannelPaused(ch, false);
    EXPECT_TRUE(playsOutWithin(ch, 3000));
    // One more update collects the ended channel: no channels and no voices remain, and its source
    // is kept as a spare.
    updateAudio();
    AudioStats stats = audioStatsForTests();
    EXPECT_EQ(stats.channels, 0);
    EXPECT_EQ(stats.voices, 0);
    EXPECT_EQ(stats.spareVoices, 1);
}

// Vorbis effects are decoded later: when first played, or on the second core
// once asked for; either way they play for their length.
TEST_F(DeviceAudio, VorbisEffectsDecodedLaterPlayTheirLength) {
    const std::string bytes = readAll(dataPath("tone-300ms-stereo.ogg"));
    SoundRef early = loadSound(files.write("early.ogg", bytes));
    SoundRef late = loadSound(files.write("late.ogg", bytes));
    ASSERT_NE(early, nullptr);
    ASSERT_NE(late, nullptr);
    // The length is already known, 300 ms within 2, before the sound is first cued.
    EXPECT_NEAR(soundLength(early), 300, 2);
    ChannelRef ch = cueSound(early);  // decoded here and then
    EXPECT_EQ(audioStatsForTests().voices, 1);
    setChannelPaused(ch, false);
    EXPECT_TRUE(playsOutWithin(ch, 3000));
    // From here decoding may run on another thread; 200 loops of 5 ms allow about a second for it.
    decodeSoundsInBackground();
    for (int i = 0; i < 200; ++i) {  // frames while the second core works
        updateAudio();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ChannelRef again = cueSound(late);
    // The sound decoded in the background still cues onto a single voice.
    EXPECT_EQ(audioStatsForTests().voices, 1);
    EXPECT_NEAR(soundLength(late), 300, 2);
    setChannelPaused(again, false);
    EXPECT_TRUE(playsOutWithin(again, 3000));
    // A sound dropped before its decode leaves nothing behind.
    loadSound(files.write("dropped.ogg", bytes)).reset();
    // One update after the drop, with no channel left to touch that sound.
    updateAudio();
}

TEST_F(DeviceAudio, StreamedMusicLoopsUntilStoppedAndEndsWhenItDoesNotLoop) {
    SoundRef looping = loadSound(dataPath("tone-300ms-stereo.ogg"), SOUND_STREAM | SOUND_LOOP);
    SoundRef once = loadSound(dataPath("tone-300ms-mono.ogg"), SOUND_STREAM);
    ASSERT_NE(looping, nullptr);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(soundLength(once), 300);
    ChannelRef loopCh = cueSound(looping);
    ChannelRef onceCh = cueSound(once);
    setChannelPaused(loopCh, false);
    setChannelPaused(onceCh, false);
    // The one-shot piece ends within 3 s, while the looping one still plays after 700 ms, more
    // than twice its 300 ms length.
    EXPECT_TRUE(playsOutWithin(onceCh, 3000));
    EXPECT_FALSE(playsOutWithin(loopCh, 700)) << "a looping piece played out";
    setChannelPaused(loopCh, true);
    // A paused looping channel still counts as playing until it is stopped.
    EXPECT_TRUE(channelPlaying(loopCh));
    stopChannel(loopCh);
    EXPECT_FALSE(channelPlaying(loopCh));
}

TEST_F(DeviceAudio, ChannelsBeyondTheDevicesSourcesStillPlayAndSourcesAreReused) {
    SoundRef s = loadSound(files.write("tone50.wav", toneWav(50)));
    ASSERT_NE(s, nullptr);
    std::vector<ChannelRef> many;
    // 300 cues of the same sound, more than the null device has sources, as the check below
    // expects.
    for (int i = 0; i < 300; ++i) many.push_back(cueSound(s));
    // Every channel counts as playing, whether or not it holds a source.
    for (const auto& ch : many) EXPECT_TRUE(channelPlaying(ch));
    const int voices = audioStatsForTests().voices;
    EXPECT_GT(voices, 0);
    EXPECT_LT(voices, 300) << "the null device was expected to have fewer sources than channels";
    for (const auto& ch : many) stopChannel(ch);
    // After every channel is stopped and one update runs, each source that was in use becomes a
    // spare.
    updateAudio();
    EXPECT_EQ(audioStatsForTests().voices, 0);
    EXPECT_EQ(audioStatsForTests().spareVoices, voices);
    // A new cue takes one spare source: the spare count drops by one and voices becomes 1.
    ChannelRef again = cueSound(s);
    EXPECT_EQ(audioStatsForTests().spareVoices, voices - 1);
    EXPECT_EQ(audioStatsForTests().voices, 1);
}

TEST_F(DeviceAudio, DroppedChannelsPlayOutAndDroppedPausedOnesAreRetired) {
    SoundRef s = loadSound(files.write("tone100.wav", toneWav(100)));
    ASSERT_NE(s, nullptr);
    {
        ChannelRef fireAndForget = cueSound(s);
        setChannelPaused(fireAndForget, false);
        ChannelRef forgotten = cueSound(s);  // never resumed
    }
    // The scope has dropped both handles; this update keeps the playing channel and retires the
    // paused one.
    updateAudio();
    EXPECT_EQ(audioStatsForTests().channels, 1) << "the playing one goes on, the paused one is retired";
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Keeps driving frames until the playing channel finishes or 3 s pass.
    while (audioStatsForTests().channels > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        updateAudio();
    }
    EXPECT_EQ(audioStatsForTests().channels, 0);
}

TEST_F(DeviceAudio, ShutdownEndsChannelsAndLeavesSoundsUsableSilently) {
    SoundRef s = loadSound(files.write("tone100.wav", toneWav(100)));
    ChannelRef ch = cueSound(s);
    setChannelPaused(ch, false);
    shutdownAudio();
    EXPECT_FALSE(audioAvailable());
    // Shutdown ends a channel that was playing on the device.
    EXPECT_FALSE(channelPlaying(ch));
    ChannelRef later = cueSound(s);
    // The sound still cues after shutdown; the new channel then runs without a device and still
    // plays out.
    EXPECT_TRUE(channelPlaying(later));
    setChannelPaused(later, false);
    EXPECT_TRUE(playsOutWithin(later, 3000));
}

}  // namespace
