// Music: one current piece fading in, at most one previous piece fading out.
// The fades themselves run in TGlobalSnd::update.
#include "sound/global_snd.h"

#include "app/random.h"
#include "platform/system.h"
#include "sound/sound_settings.h"

namespace {

// Level music is drawn from the first pieces of the catalogue.
constexpr int kLevelMusicPieces = 7;

}  // namespace

MusicDataRef TGlobalSnd::musicAt(int position) const {
    if (position < 1 || position > static_cast<int>(musics.size())) return nullptr;
    return musics[static_cast<size_t>(position - 1)];
}

bool TGlobalSnd::mustPlayNewMusic() { return !platform::channelPlaying(newMusicCHN); }

void TGlobalSnd::playMyMusic(const std::string& what) {
    if (what.empty()) return;
    playMyMusic(getMusicData(what));
}

void TGlobalSnd::playMyMusic(const MusicDataRef& what) {
    if (!what) return;
    if (!what->snd) {
        platform::printLine("wgrywam");
        if (!what->load()) return;
    }
    platform::ChannelRef ch = platform::cueSound(what->snd);
    if (!mustPlayNewMusic()) {
        // Cross-fade: the current piece fades out. A piece still fading out
        // from an earlier change is cut off, so only one fades at a time.
        platform::stopChannel(oldMusicCHN);
        oldMusicCHN = newMusicCHN;
        oldMusicData = newMusicData;
        oldPer = 1.0f;
    }
    // The new piece starts silent and fades in through update.
    newPer = 0.0f;
    platform::setChannelVolume(ch, musicChannelVolume(musicVolumeSetting(), newPer));
    newMusicCHN = ch;
    newMusicData = what;
    platform::setChannelPaused(ch, false);
}

void TGlobalSnd::playLevelMusic() {
    const int position = randomInt(1, kLevelMusicPieces);
    if (MusicDataRef m = musicAt(position)) {
        playMyMusic(m);
        return;
    }
    if (levelMusicMissReported) return;
    levelMusicMissReported = true;
    platform::printLine("NO LEVEL MUSIC : piece " + std::to_string(position) + " of " + std::to_string(musics.size()) +
                        " in the sound catalogue");
}

void TGlobalSnd::winLevel() { playMyMusic("match-win"); }

void TGlobalSnd::loseLevel() { playMyMusic("match-lost"); }

void TGlobalSnd::stopAllMusic() {
    if (platform::channelPlaying(newMusicCHN)) platform::setChannelPaused(newMusicCHN, true);
    if (platform::channelPlaying(oldMusicCHN)) platform::setChannelPaused(oldMusicCHN, true);
}

void TGlobalSnd::playMusicBack() {
    if (!newMusicData) return;
    if (newMusicCHN) {
        platform::setChannelPaused(newMusicCHN, false);
    } else {
        playMyMusic(newMusicData);
    }
}
