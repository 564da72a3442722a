// The records of the sound catalogue: one effect or commentary line
// (TSoundData) and one piece of music (TMusicData), and the look-up by id
// that every list of them shares.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

// Simultaneous copies one effect may have; a further request is dropped.
inline constexpr int kEffectVoices = 6;

class TSoundData {
public:
    virtual ~TSoundData() = default;

    std::string id;
    std::string url;
    platform::SoundRef snd;                               // null until loaded
    std::array<platform::ChannelRef, kEffectVoices> chn;  // the voices; null when free
    std::string typ;                                      // commentary category, upper case; "" for effects

    // Starts the sound once more on a channel of its own (not one of the
    // voices) at rate n / 25: n above 25 counts as 25, a negative n as 1.
    // The channel, or null when the sound is not loaded.
    virtual platform::ChannelRef playWithRate(int n);
    // Starts the sound on the first free voice at the effects volume. False
    // when all voices are busy (the request is dropped) or the sound is not
    // loaded (reported on standard output).
    virtual bool playMe();
    // Frees the voices whose copy has ended.
    virtual void update();

    // Starts the sound on a new channel that is not one of the voices, at
    // the given volume and rate (1 = normal); null when the sound is not
    // loaded.
    platform::ChannelRef startChannel(float volume, float rate = 1.0f) const;
    // "NO SOUND : " + url + " id: '" + id + "'" on standard output.
    void reportMissingSound() const;
    // Loads the file as a whole sound when it is not loaded yet; false (and
    // the file reported, once) when that failed.
    bool loadOnce();
    // Ends every copy playing on the voices.
    void stopVoices();
};

class TMusicData {
public:
    std::string id;
    std::string url;
    platform::SoundRef snd;  // null until loaded
    int loop = 0;            // 1: the piece starts over at its end

    // Loads the piece (streamed, looping as `loop` says); false (and the
    // file reported, once) when that failed.
    bool load();
};

using SoundDataRef = std::shared_ptr<TSoundData>;
using MusicDataRef = std::shared_ptr<TMusicData>;
using SoundList = std::vector<SoundDataRef>;
using MusicList = std::vector<MusicDataRef>;

// True when the record's id equals id regardless of letter case.
bool idMatches(const std::string& recordId, const std::string& id);

// The first record of the list whose id equals id regardless of letter case,
// or null.
template <class Record>
std::shared_ptr<Record> findById(const std::vector<std::shared_ptr<Record>>& list, const std::string& id) {
    for (const auto& record : list)
        if (record && idMatches(record->id, id)) return record;
    return nullptr;
}
