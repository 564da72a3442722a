// Shared set-up of the sound manager's tests: a scratch game folder (the
// working folder while a test runs) holding a small sound catalogue and the
// silent WAV files it names, a settings record of the test's own, and the
// manual clock, which the platform's device-less channels play by.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/singletons.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "profiles/options.h"
#include "sound/global_snd.h"
#include "support/scratch_folder.h"

namespace soundtest {

inline void putLE(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A silent 16-bit mono WAV of the given length at 1 kHz (small files; only
// the length matters here).
inline std::string silentWav(int ms) {
    const uint32_t dataBytes = static_cast<uint32_t>(ms * 2);
    std::string s = "RIFF";
    putLE(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    putLE(s, 16, 4);
    putLE(s, 1, 2);         // PCM
    putLE(s, 1, 2);         // mono
    putLE(s, 1000, 4);      // frames per second
    putLE(s, 2000, 4);      // bytes per second
    putLE(s, 2, 2);         // bytes per frame
    putLE(s, 16, 2);        // bits per sample
    s += "data";
    putLE(s, dataBytes, 4);
    s += std::string(dataBytes, '\0');
    return s;
}

// Builds "data/globalSnd.dat" in a folder, writing a sound file for every
// entry unless it is declared missing (length 0).
class Catalogue {
public:
    explicit Catalogue(const ScratchFolder& folder) : folder_(folder) {}

    Catalogue& music(const std::string& id, int loop, int ms) {
        musics_.push_back(block("music", musics_.size(), id, "sfx/music/" + id + ".wav", ms) +
                          "\t\tloop = " + std::to_string(loop) + "\n\t}\n");
        return *this;
    }
    Catalogue& effect(const std::string& id, int ms) {
        sounds_.push_back(block("snd", sounds_.size(), id, "sfx/snd/" + id + ".wav", ms) + "\t}\n");
        return *this;
    }
    Catalogue& line(const std::string& id, const std::string& typ, int ms) {
        comments_.push_back(block("com", comments_.size(), id, "sfx/comments/" + id + ".wav", ms) + "\t\ttyp = \"" +
                            typ + "\"\n\t}\n");
        return *this;
    }
    // The lines "stem1" .. "stemN" of one category, for both voices.
    Catalogue& lines(const std::string& stem, int count, const std::string& typ, int ms) {
        for (const char* voice : {"", "veko-"})
            for (int n = 1; n <= count; ++n) line(voice + stem + std::to_string(n), typ, ms);
        return *this;
    }

    void write() const {
        std::string text = "globalSnd {\n";
        text += "\tmusics = " + std::to_string(musics_.size()) + "\n";
        text += "\tsounds = " + std::to_string(sounds_.size()) + "\n";
        text += "\tcomments = " + std::to_string(comments_.size()) + "\n";
        for (const auto* list : {&musics_, &sounds_, &comments_})
            for (const std::string& b : *list) text += b;
        text += "}\n";
        folder_.write("data/globalSnd.dat", text);
    }

private:
    std::string block(const std::string& group, size_t index, const std::string& id, const std::string& url, int ms) {
        if (ms > 0) folder_.write(url, silentWav(ms));
        return "\t" + group + std::to_string(index + 1) + " {\n\t\tid = \"" + id + "\"\n\t\turl = \"" + url + "\"\n";
    }

    const ScratchFolder& folder_;
    std::vector<std::string> musics_, sounds_, comments_;
};

// A sound manager in a scratch game folder with its own settings, on the
// manual clock at 60 Hz frames.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions = options;
        options = &settings;
        frameDelta = 1.0f;
        platform::setManualClock(100000);
        platform::seedRandom(7);
        snd = std::make_unique<TGlobalSnd>();
    }

    void TearDown() override {
        snd.reset();  // stops its music, commentary and effect voices
        // Channels started outside the voices play out and are retired.
        platform::advanceManualClock(1000000);
        platform::updateAudio();
        platform::clearManualClock();
        options = savedOptions;
    }

    // Writes the catalogue and reads it with setup (loading the effects);
    // the notifications it gave.
    std::string setUpWith(const Catalogue& catalogue) {
        catalogue.write();
        testing::internal::CaptureStderr();
        snd->setup();
        return testing::internal::GetCapturedStderr();
    }

    // One frame of the sound manager, one 60 Hz frame of clock.
    void frame() {
        platform::advanceManualClock(17);
        snd->update();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    ScratchFolder folder{true};
    Catalogue catalogue{folder};
    TOptions settings;
    TOptions* savedOptions = nullptr;
    std::unique_ptr<TGlobalSnd> snd;
};

}  // namespace soundtest
