// A player's profile: the tournament in progress, the layout being played,
// the assist counters and the hand of collected wild cards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/card.h"
#include "gui/dim.h"
#include "platform/files.h"
#include "profiles/profile_data.h"

class TLevel;
class TMecz;
class TTeam;
class TRCMFile;
class TWorldCup;

class TProfile : public TProfileData {
public:
    std::shared_ptr<TLevel> questLevel;     // the layout in progress
    std::shared_ptr<TLevel> freePlayLevel;  // kept for the file's shape; never played
    int tutorialOn = 1;                     // tips are shown while set
    std::shared_ptr<TMecz> mecz;            // the current match
    std::shared_ptr<TMecz> meczLM;          // the template of the current group match
    std::shared_ptr<TWorldCup> worldCup;    // the tournament in progress
    std::shared_ptr<TTeam> team;            // the player's side
    int levelId = 0;                        // number of the current layout in its match
    int meczID = 0;                         // number of the player's match in the tournament
    int punktyMeczu = 0;                    // points of the current match, as saved
    // Ids of the tutorial tips already shown, in the order they were; ids the
    // tutorial does not know are kept, so they come back on the next save.
    std::vector<std::string> lekcjeTutoriala;
    CardList specCards;  // the hand of wild cards, by rank
    // Assists left; a counter read from anywhere is taken as at least 0.
    int CReshuffle = 1, CRestore = 1, CUndo = 1, CRetry = 1;
    int cupsWon = 0;      // tournaments this profile has won, over all its tournaments
    float wOdl = 800.0f;  // radii of the ellipse the hand fans along
    float hOdl = 200.0f;

    // Whether the current match belongs to the knock-out phase of the
    // tournament (the match clock runs ten minutes a layout there). Without a
    // tournament in progress it is the group phase.
    virtual bool knockOutPhase() const;

    // --- the profile's files ---
    // Whether this profile belongs on disk (a developer's trial match does not).
    virtual bool keptOnDisk() const { return true; }
    // Writes "questlevel.lvl" (when there is a layout) and then "profile.dat"
    // into the profile's folder, each atomically. False, with a report, when a
    // file could not be written.
    virtual bool save();
    // The files of a save, in the order they are written: the layout (or
    // the removal of a stale one), then the profile file.
    virtual std::vector<platform::FileJob> saveJobs();
    virtual void _saveProfileStandards(TRCMFile& file);
    virtual void _saveProfileLevel(TRCMFile& file, std::vector<platform::FileJob>& jobs);
    virtual void _saveProfileWildCards(TRCMFile& file);
    virtual void _saveProfileWorldCup(TRCMFile& file);
    virtual void _saveProfileTutorial(TRCMFile& file);

    // --- the tournament ---
    // Whether PLAY offers to go on: a layout in progress, or a tournament
    // whose layout file was lost (the current layout is then dealt anew).
    virtual int canResumeQuest() const;
    // A tournament with a layout still to play: the layout in progress, or
    // the current layout of the current match. A tournament that has ended
    // (out in the groups, a knock-out match lost, the cup won) has none; it
    // stays for the screens that close it and is not written to the profile
    // file.
    bool tournamentGoesOn() const;
    // Why the saved tournament cannot be played now (a damaged or missing
    // game file), or "". While it is set nothing of the profile is written,
    // so the tournament on disk stays exactly as it was.
    std::string onHold;
    // A new tournament for the side in `team` (chosen before).
    virtual void QUEST_startNew();
    // The current layout of the current match, built afresh.
    virtual void QUEST_RestartLevel();
    // The next step of the tournament after a finished layout: the next
    // screen's id. Without a tournament, back to the main menu. When the
    // tournament ends, its last layout goes (nothing is left to resume) and a
    // cup won is counted in cupsWon.
    virtual std::string setNextLevel();
    virtual int checkWorldCupData() const { return 0; }
    // Loads layout levelId of the current match, prepares it against the
    // opponent and hands it to the card game; false when the match has no
    // such layout.
    bool startCurrentLayout();
    // Drops the tournament and the layout in progress (name, counters, wild
    // cards and tutorial record stay).
    void dropTournament();

    // --- the wild-card hand ---
    // The hand's card of rank n, or null.
    virtual CardRef getSpecCard(int n) const;
    virtual CardRef haveSpecCard(const TCard& card) const;
    // Orders the hand by rank 1..16; cards outside that range and repeated
    // ranks drop out.
    virtual void sortSpecCards();
    virtual void countSpecCardsRotation();
    virtual void countNewSpecCardPosition(TCard& card);
    virtual TDim countSpecCardPos(const TCard& card) const;
    virtual void setSpecCardStartData(TCard& card);
    virtual void setSpecCardStartData2(TCard& card);
    // Puts the card into the hand and returns where it flies to; false (and
    // nothing changes) when the hand already holds its rank.
    virtual bool getSpecCardFlyPosition(const CardRef& card, TDim& place);
    virtual float getSpecCardRotation(int i) const;
    virtual void setWildCardsPosition();
};

using ProfileRef = std::shared_ptr<TProfile>;

// The current profile, or null.
TProfile* currentProfile();

// Writes the files of a save now (after any save still under way in the
// background); false, with a report, when one failed.
bool writeSavedFiles(const std::vector<platform::FileJob>& jobs);

// The profile saved at the entry's url, or null when no file is there.
ProfileRef loadProfile(const TProfileData& entry);
// A profile from a profile file already read; its layout file is looked for
// next to url.
ProfileRef readProfile(const TRCMFile& file, const std::string& url);
// The cups won by the profile saved at url (its profile file), read without
// loading the rest of the profile; 0 when the file is missing or from before
// the record was kept.
int savedCupsWon(const std::string& url);
