// The one owner of everything audible (the singleton `globalSnd`): background
// music that cross-fades from piece to piece, short effects with up to six
// simultaneous copies each, and the match commentary, whose lines are picked
// at random by category, queued and played one after another, most of them
// at most one per ten seconds.
//
// Everything is described by the sound catalogue "data/globalSnd.dat" (see
// sound_catalogue.h). Volumes are the player's settings, read whenever a
// channel's volume is set: effects volume for effects, music volume for
// music, commentary volume for commentary.
//
// Every operation is safe before `setup`: the lists are empty then, so
// nothing plays.
#pragma once

#include <deque>
#include <string>

#include "app/ekran.h"
#include "platform/audio.h"
#include "sound/sound_data.h"

class TRCMFile;

// Commentary categories, numbered as the loading steps name them.
enum class CommentCategory { Good = 1, Bad = 2, Neutral = 3, Begin = 4, Intro = 5, Goal = 6 };

class TGlobalSnd : public TEkran {
public:
    TGlobalSnd() = default;
    // Stops the music, the commentary and every effect copy it started.
    ~TGlobalSnd() override;
    TGlobalSnd(const TGlobalSnd&) = delete;
    TGlobalSnd& operator=(const TGlobalSnd&) = delete;

    MusicList musics;                  // music pieces in file order
    SoundList sounds;                  // effects in file order
    SoundList comments;                // every commentary line in file order
    std::deque<SoundDataRef> comList;  // lines waiting to be played
    SoundList goodFeedbacks;
    SoundList badFeedbacks;
    SoundList neutralFeedbacks;
    SoundList introFeedbacks;
    SoundList beginFeedbacks;
    SoundList goalFeedbacks;
    int commentTime = 0;               // clock value before which rate-limited commentary is refused
    platform::ChannelRef newMusicCHN;  // the current music
    platform::ChannelRef oldMusicCHN;  // the music fading out
    platform::ChannelRef commentChn;   // the commentary line playing
    MusicDataRef oldMusicData;
    MusicDataRef newMusicData;
    float musicSpecVol = 0.5f;  // fixed factor on every music volume
    float newPer = 0.0f;        // fade-in of the current music, 0..1
    float oldPer = 0.0f;        // fade-out of the previous music, 1..0
    float musicVol = 0.0f;      // the music volume last handed to setMusicVol

    // --- Set-up (the loading steps) ---

    // Reads the catalogue: music, commentary, effects, in this order.
    void setup() override;
    // Each reads its part of the catalogue file (loaded from disk by the
    // forms without argument), replacing what was read before.
    virtual void _setupMusic();
    void _setupMusic(const TRCMFile& catalogue);
    virtual void _setupSounds();  // also loads every effect
    void _setupSounds(const TRCMFile& catalogue);
    virtual void _setupComments();
    void _setupComments(const TRCMFile& catalogue);
    // Loads piece n (1 = first of `musics`), unless the music volume setting
    // is (almost) 0; then it waits until it is first played.
    virtual void _setupExctMusic(int n);
    // Loads every line of category n (1 good, 2 bad, 3 neutral, 4 begin,
    // 5 intro, 6 goal; any other n: good).
    virtual void _setupExctComments(int n);

    // --- Effects ---

    // One of the two click sounds, at random.
    virtual void click();
    // Hover and pass-run hooks; silent in this game.
    virtual void over();
    virtual void playSequence(int n);
    // Plays an effect by id (letter case ignored) or by record. Nothing when
    // the effects volume is 0 (no voice is taken) or the effect is unknown.
    virtual void playMySound(const std::string& what);
    virtual void playMySound(const SoundDataRef& what);

    // --- Commentary ---
    //
    // Every request takes the commentator's prefix ("" for the first voice,
    // "veko-" for the second) and interrupt: not 0 empties the queue and
    // stops the line playing before the new line is queued. Requests marked
    // "rate-limited" do nothing at all while the clock is below
    // `commentTime`; every request that goes ahead sets the next ten seconds'
    // gate, whether or not its line exists.

    virtual void resetCommentTime();
    virtual void playWaitingComment(const std::string& prefix, int interrupt);     // rate-limited, neutral
    virtual void playToMuchDeckComment(const std::string& prefix, int interrupt);  // rate-limited, neutral
    virtual void playRestoreComment(const std::string& prefix, int interrupt);     // rate-limited, bad
    virtual void playPassComment(const std::string& prefix, int interrupt);        // rate-limited, good
    virtual void playNeutralComment(const std::string& prefix, int interrupt);     // rate-limited, neutral
    virtual void playGoodComment(const std::string& prefix, int interrupt);        // rate-limited, good
    virtual void playOpponentGool(const std::string& prefix, int interrupt);       // always, bad 1, 5 or 7
    virtual void playBadComment(const std::string& prefix, int interrupt);         // rate-limited, bad
    virtual void playIntroComment(const std::string& prefix, int interrupt);       // always, intro 1..5
    virtual void playGoalComment(const std::string& prefix, int interrupt);        // always, goal 1..5
    virtual void playBeginComment(const std::string& prefix, int interrupt);       // rate-limited, begin 1..6

    // --- Music ---

    virtual void winLevel();   // "match-win"
    virtual void loseLevel();  // "match-lost"
    // A random piece among the first seven of `musics`. When the catalogue
    // has fewer, the draw that misses plays nothing and is reported (once).
    virtual void playLevelMusic();
    // Pauses the current and the fading-out music.
    virtual void stopAllMusic();
    // Resumes the current music, or starts it again when it has no channel.
    virtual void playMusicBack();
    // Makes a piece (by id, letter case ignored, or by record) the current
    // music: faded in when nothing plays, otherwise cross-faded with the
    // current piece. A piece not loaded yet is loaded first ("wgrywam").
    virtual void playMyMusic(const std::string& what);
    virtual void playMyMusic(const MusicDataRef& what);

    // --- Volumes ---

    // Effects read the setting when they start; nothing to do.
    virtual void setSoundVol(float v);
    // The commentary line playing changes to v.
    virtual void setCommentVol(float v);
    // Reports the volume ("MUSIC VOLUME : "), applies it to both music
    // channels, stops the music at 0 and restarts the current piece with a
    // fade-in when raised from 0.
    virtual void setMusicVol(float v);

    // --- Look-ups (letter case ignored; null when missing) ---

    virtual MusicDataRef getMusicData(const std::string& id);
    virtual SoundDataRef getSoundData(const std::string& id);
    // In list, or in `comments` when list is null.
    virtual SoundDataRef getCommentData(const std::string& id, const SoundList* list = nullptr);

    // --- Per frame ---

    // True when no current music channel plays (none, ended or stopped).
    virtual bool mustPlayNewMusic();
    // Starts the first queued line when there is one; the line started, or
    // null.
    virtual SoundDataRef getNextComment();
    // Starts the next line once the line playing has ended.
    virtual void _updateComment();
    // The pause picture: music and commentary wait (effects play out).
    virtual void pauseSounds();
    virtual void resumeSounds();
    // Fades, frees ended effect voices and moves the commentary queue on.
    void update() override;

    // The list of a category.
    SoundList& feedbacks(CommentCategory category);

private:
    enum class Gate { RateLimited, Always };
    // How the number of a request's line is drawn.
    enum class Draw { FromCategorySize, UpToFive, UpToSix, OpponentGoal };

    // One commentary request: the gate, then the line "prefix + stem +
    // number" looked up in the category and queued, then the gate reset.
    void requestComment(const std::string& prefix, int interrupt, Gate gate, CommentCategory category,
                        const std::string& stem, Draw draw);
    // Empties the queue and stops the line playing.
    void interruptCommentary();
    // The music piece at a 1-based position of `musics`, or null.
    MusicDataRef musicAt(int position) const;
    // The volume a music channel gets at a fade level.
    float musicChannelVolume(float musicVolume, float per) const;

    bool levelMusicMissReported = false;
};
