// The sound manager's set-up from the catalogue, effects, volumes, look-ups
// and its per-frame work. Music lives in global_snd_music.cpp, commentary in
// global_snd_commentary.cpp.
#include "sound/global_snd.h"

#include "app/content_paths.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/singletons.h"
#include "datafile/rcm_file.h"
#include "gui/gui.h"
#include "platform/system.h"
#include "sound/sound_catalogue.h"
#include "sound/sound_settings.h"

namespace {

// Fade speed of the music per 60 Hz frame: a cross-fade takes about 33
// frames.
constexpr float kMusicFadeStep = 0.03f;

}  // namespace

TGlobalSnd::~TGlobalSnd() {
    platform::stopChannel(newMusicCHN);
    platform::stopChannel(oldMusicCHN);
    platform::stopChannel(commentChn);
    for (const SoundDataRef& s : sounds) s->stopVoices();
}

// --- Set-up ------------------------------------------------------------------

void TGlobalSnd::setup() {
    // The catalogue is parsed once and the same file feeds all three readers, whereas the
    // no-argument forms each read it from disk again.
    std::unique_ptr<TRCMFile> catalogue = loadRCMFile(contentpath::kSoundCatalogue);
    _setupMusic(*catalogue);
    _setupComments(*catalogue);
    _setupSounds(*catalogue);
    // Every GUI's clicks sound through this manager.
    guisound::click = [] {
        if (globalSnd) globalSnd->click();
    };
    guisound::over = [] {
        if (globalSnd) globalSnd->over();
    };
}

void TGlobalSnd::_setupMusic() { _setupMusic(*loadRCMFile(contentpath::kSoundCatalogue)); }

void TGlobalSnd::_setupMusic(const TRCMFile& catalogue) {
    musics = readMusicEntries(catalogue);
    // Rereading the music list lets a missing level piece be reported once more.
    levelMusicMissReported = false;
}

void TGlobalSnd::_setupSounds() { _setupSounds(*loadRCMFile(contentpath::kSoundCatalogue)); }

void TGlobalSnd::_setupSounds(const TRCMFile& catalogue) {
    sounds = readEffectEntries(catalogue);
    // Effects are loaded straight away, whereas music waits for _setupExctMusic or its first play.
    for (const SoundDataRef& s : sounds) s->loadOnce();
}

void TGlobalSnd::_setupComments() { _setupComments(*loadRCMFile(contentpath::kSoundCatalogue)); }

void TGlobalSnd::_setupComments(const TRCMFile& catalogue) {
    comments = readCommentEntries(catalogue);
    // All six category lists are emptied first, so reading the catalogue again does not duplicate
    // lines.
    for (CommentCategory c : {CommentCategory::Good, CommentCategory::Bad, CommentCategory::Neutral,
                              CommentCategory::Begin, CommentCategory::Intro, CommentCategory::Goal})
        feedbacks(c).clear();
    for (const SoundDataRef& line : comments) {
        // The comparisons are exact and case-sensitive, so a line typed "bad" in lowercase is
        // filed as good.
        CommentCategory category = CommentCategory::Good;  // any other name makes a good line
        if (line->typ == "BAD") category = CommentCategory::Bad;
        else if (line->typ == "NEUTRAL") category = CommentCategory::Neutral;
        else if (line->typ == "BEGIN") category = CommentCategory::Begin;
        else if (line->typ == "INTRO") category = CommentCategory::Intro;
        else if (line->typ == "GOAL") category = CommentCategory::Goal;
        feedbacks(category).push_back(line);
    }
}

void TGlobalSnd::_setupExctMusic(int n) {
    // With the music (almost) silent the piece is loaded when first played.
    if (!(musicVolumeSetting() > 0.005f)) return;
    if (MusicDataRef m = musicAt(n)) m->load();
}

void TGlobalSnd::_setupExctComments(int n) {
    // Relies on the enum values matching the loading-step numbers: n = 4 casts to Begin, while n =
    // 0 or n = 7 falls back to Good.
    const CommentCategory category = (n >= 1 && n <= 6) ? static_cast<CommentCategory>(n) : CommentCategory::Good;
    for (const SoundDataRef& line : feedbacks(category)) line->loadOnce();
}

SoundList& TGlobalSnd::feedbacks(CommentCategory category) {
    switch (category) {
        case CommentCategory::Bad: return badFeedbacks;
        case CommentCategory::Neutral: return neutralFeedbacks;
        case CommentCategory::Begin: return beginFeedbacks;
        case CommentCategory::Intro: return introFeedbacks;
        case CommentCategory::Goal: return goalFeedbacks;
        case CommentCategory::Good: break;
    }
    // Good ends here, and so would any value cast outside the six, since the switch has no
    // default.
    return goodFeedbacks;
}

// --- Effects -----------------------------------------------------------------

void TGlobalSnd::click() { playMySound("click-" + std::to_string(randomInt(1, 2))); }

void TGlobalSnd::over() {}

void TGlobalSnd::playSequence(int n) { (void)n; }

void TGlobalSnd::playMySound(const std::string& what) { playMySound(getSoundData(what)); }

void TGlobalSnd::playMySound(const SoundDataRef& what) {
    // A volume at or below 0 (a hand-edited settings file) is silence too.
    if (!what || !(effectsVolumeSetting() > 0.0f)) return;
    what->playMe();
}

// --- Volumes -----------------------------------------------------------------

void TGlobalSnd::setSoundVol(float v) { (void)v; }

void TGlobalSnd::setCommentVol(float v) { platform::setChannelVolume(commentChn, v); }

void TGlobalSnd::setMusicVol(float v) {
    platform::printLine("MUSIC VOLUME : " + formatFloat9g(v));
    // Raising the volume from 0 restarts newMusicData with a fresh fade-in, because its channel
    // was dropped when the volume reached 0. A null newMusicData makes playMyMusic return without
    // playing.
    if (musicVol == 0.0f && v > 0.0f) {
        playMyMusic(newMusicData);
    } else {
        platform::setChannelVolume(oldMusicCHN, musicChannelVolume(v, oldPer));
        platform::setChannelVolume(newMusicCHN, musicChannelVolume(v, newPer));
    }
    // Only newMusicCHN is cleared here; oldMusicCHN keeps its stopped handle until update sees
    // that it is not playing.
    if (v == 0.0f) {
        if (platform::channelPlaying(oldMusicCHN)) platform::stopChannel(oldMusicCHN);
        if (platform::channelPlaying(newMusicCHN)) platform::stopChannel(newMusicCHN);
        newMusicCHN = nullptr;
    }
    musicVol = v;
}

// For example, a setting of 0.8 at fade 0.5 with musicSpecVol 0.5 gives a channel volume of 0.2.
float TGlobalSnd::musicChannelVolume(float musicVolume, float per) const { return musicVolume * per * musicSpecVol; }

// --- Look-ups ----------------------------------------------------------------

MusicDataRef TGlobalSnd::getMusicData(const std::string& id) { return findById(musics, id); }

SoundDataRef TGlobalSnd::getSoundData(const std::string& id) { return findById(sounds, id); }

SoundDataRef TGlobalSnd::getCommentData(const std::string& id, const SoundList* list) {
    return findById(list ? *list : comments, id);
}

// --- Per frame ---------------------------------------------------------------

void TGlobalSnd::update() {
    // Both fades move every frame, even when there is no channel, and each step is scaled by
    // frameDelta.
    easeToward(newPer, 1.0f, kMusicFadeStep * frameDelta);
    easeToward(oldPer, 0.0f, kMusicFadeStep * frameDelta);
    if (platform::channelPlaying(oldMusicCHN)) {
        // The fading piece is released only when oldPer equals exactly 0; until then its volume
        // follows the fade and the current music volume setting.
        if (oldPer == 0.0f) {
            platform::stopChannel(oldMusicCHN);
            oldMusicCHN = nullptr;
            oldMusicData = nullptr;
        } else {
            platform::setChannelVolume(oldMusicCHN, musicChannelVolume(musicVolumeSetting(), oldPer));
        }
    }
    if (platform::channelPlaying(newMusicCHN))
        platform::setChannelVolume(newMusicCHN, musicChannelVolume(musicVolumeSetting(), newPer));
    for (const SoundDataRef& s : sounds) s->update();
    // The commentary queue advances after the music fades and the effect updates, once per frame.
    _updateComment();
}

void TGlobalSnd::pauseSounds() {
    // Only music and commentary are paused; effect voices already playing run to their end.
    platform::setChannelPaused(newMusicCHN, true);
    platform::setChannelPaused(oldMusicCHN, true);
    platform::setChannelPaused(commentChn, true);
}

void TGlobalSnd::resumeSounds() {
    platform::setChannelPaused(newMusicCHN, false);
    platform::setChannelPaused(oldMusicCHN, false);
    platform::setChannelPaused(commentChn, false);
}
