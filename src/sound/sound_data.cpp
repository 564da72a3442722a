/*
 * Plays, loads and releases catalogue sounds through the platform audio calls. An effect or
 * commentary line keeps its copies on the kEffectVoices channels in chn: playMe takes the first
 * voice the platform reports as not playing, update clears voices whose copy has ended, and
 * stopVoices stops and clears them all. playWithRate and startChannel hand back a channel that the
 * record does not track. A record must be loaded with loadOnce before it can play, while a music
 * piece is loaded as a stream by TMusicData::load.
 */
#include "sound/sound_data.h"

#include <algorithm>

#include "app/reports.h"
#include "app/strings.h"
#include "platform/system.h"
#include "sound/sound_settings.h"

namespace {

// Playback rates are given in 25ths of the normal rate.
constexpr int kRateSteps = 25;

}  // namespace

platform::ChannelRef TSoundData::startChannel(float volume, float rate) const {
    // The channel is cued and then set up before it is unpaused, so its first samples already play
    // at the given volume and rate.
    platform::ChannelRef ch = platform::cueSound(snd);
    if (!ch) return nullptr;
    platform::setChannelVolume(ch, volume);
    if (rate != 1.0f) platform::setChannelRate(ch, rate);
    platform::setChannelPaused(ch, false);
    return ch;
}

platform::ChannelRef TSoundData::playWithRate(int n) {
    if (n > kRateSteps) n = kRateSteps;
    // Example: n = 50 is cut to 25 (rate 1.0), n = 10 gives 10 / 25 = 0.4, and n = -3 becomes 1
    // (rate 0.04).
    if (n < 0) n = 1;
    return startChannel(effectsVolumeSetting(), static_cast<float>(n) / kRateSteps);
}

bool TSoundData::playMe() {
    if (!snd) {
        reportMissingSound();
        return false;
    }
    // A voice is reused as soon as the platform reports it as not playing, whether or not update
    // has cleared it yet.
    auto voice = std::find_if(chn.begin(), chn.end(),
                              [](const platform::ChannelRef& ch) { return !platform::channelPlaying(ch); });
    if (voice == chn.end()) return false;
    *voice = startChannel(effectsVolumeSetting());
    return *voice != nullptr;
}

void TSoundData::update() {
    for (platform::ChannelRef& ch : chn)
        if (ch && !platform::channelPlaying(ch)) ch = nullptr;
}

void TSoundData::reportMissingSound() const { platform::printLine("NO SOUND : " + url + " id: '" + id + "'"); }

bool TSoundData::loadOnce() {
    // A sound already held is kept. After a failure snd stays null, so a later call tries the file
    // again.
    if (snd) return true;
    snd = platform::loadSound(url);
    if (!snd) reportBadFile("sound", url);
    return snd != nullptr;
}

void TSoundData::stopVoices() {
    for (platform::ChannelRef& ch : chn) {
        platform::stopChannel(ch);
        ch = nullptr;
    }
}

bool TMusicData::load() {
    // Example: loop == 1 gives stream plus loop, and any other value, 0 included, gives stream
    // only.
    snd = platform::loadSound(url, platform::SOUND_STREAM | (loop == 1 ? platform::SOUND_LOOP : platform::SOUND_NONE));
    if (!snd) reportBadFile("sound", url);
    return snd != nullptr;
}

// The ids are compared through sameUpperCase, so "Good-1" matches "GOOD-1".
bool idMatches(const std::string& recordId, const std::string& id) { return sameUpperCase(recordId, id); }
