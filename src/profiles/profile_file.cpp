// A profile's files: "profile.dat" with the player's name, counters, wild
// cards, tournament and tutorial record, and "questlevel.lvl" with the layout
// in progress. Both are written atomically, the layout first, so a profile
// file never names a layout that was not written. Reading trusts nothing:
// counters are kept at 0 or more, unknown cards are dropped and a damaged
// tournament is dropped as a whole, keeping the rest of the profile.
#include <algorithm>
#include <cmath>

#include "app/numbers.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "cardgame/card_data.h"
#include "cardgame/level.h"
#include "cardgame/level_manager.h"
#include "cardgame/main_game.h"
#include "datafile/rcm_file.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "profiles/profile.h"
#include "profiles/save_failures.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/world_cup.h"
#include "tutorial/tutorial_obj.h"

namespace {

constexpr const char* kLayoutFile = "questlevel.lvl";
// More wild cards than ranks, or more seen tips than a tutorial holds, only
// come from a damaged file; reading stops there.
constexpr int kMostWildCards = 64;
constexpr int kMostTips = 1000;

int countAtLeastZero(const TRCMFile& f, const std::string& key) { return std::max(0, floatToInt(f.getFloat(key))); }

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

std::string wildCardKey(int n, const std::string& field) {
    return "Profile::wildCards::c" + std::to_string(n) + "::" + field;
}

// The folder of the profile's files when it is the folder this game made for
// the profile's name; "" otherwise (then nothing but the profile file itself
// is touched).
std::string ownFolder(const TProfile& p) {
    const std::string id = p.getMyID();
    if (!isValidProfileId(id, p.name)) return "";
    const std::string folder = profileFolder(id);
    return platform::folderPart(p.url) + "/" == folder ? folder : "";
}

std::string layoutPathOf(const TProfile& p) { return platform::folderPart(p.url) + "/" + kLayoutFile; }

}  // namespace

// --- writing -------------------------------------------------------------------------------------

void TProfile::_saveProfileStandards(TRCMFile& f) {
    f.setString("profile::name", name);
    f.setFloat("Profile::levelID", static_cast<float>(levelId));
    f.setFloat("Profile::shuffle", static_cast<float>(CReshuffle));
    f.setFloat("Profile::restore", static_cast<float>(CRestore));
    f.setFloat("Profile::undo", static_cast<float>(CUndo));
    f.setFloat("Profile::retry", static_cast<float>(CRetry));
    punktyMeczu = mecz ? mecz->punkty : 0;
    f.setFloat("Profile::punktyMeczu", static_cast<float>(punktyMeczu));
    f.setFloat("Profile::seqCombo", mainGame ? static_cast<float>(mainGame->seqCombo) : 0.0f);
    f.setFloat("Profile::dPass", mainGame ? mainGame->dPass : 0.0f);
    const int sequenceId = mainGame && mainGame->sequenceCard ? mainGame->sequenceCard->id : 0;
    f.setFloat("Profile::sequenceCard", static_cast<float>(sequenceId));
    f.setFloat("Profile::cupsWon", static_cast<float>(cupsWon));
}

void TProfile::_saveProfileLevel(TRCMFile& f, std::vector<platform::FileJob>& jobs) {
    f.setFloat("Profile::questLevel", questLevel ? 1.0f : 0.0f);
    if (questLevel) {
        auto layout = newRCMFile();
        questLevel->writeTo(*layout, true);
        jobs.push_back({layoutPathOf(*this), platform::encodeText(layout->saveText()), false});
        return;
    }
    // No layout: a layout file left from an earlier save would be stale. Only
    // that one name, and only in the profile's own folder, is ever removed.
    const std::string folder = ownFolder(*this);
    if (!folder.empty()) jobs.push_back({folder + kLayoutFile, "", true});
}

void TProfile::_saveProfileWildCards(TRCMFile& f) {
    int n = 0;
    for (const CardRef& c : specCards) {
        if (!c) continue;
        ++n;
        f.setFloat(wildCardKey(n, "id"), c->cd ? static_cast<float>(c->cd->id) : 0.0f);
        f.setFloat(wildCardKey(n, "pos"), c->dim.x, 0);
        f.setFloat(wildCardKey(n, "pos"), c->dim.y, 1);
        f.setFloat(wildCardKey(n, "scK"), c->scK);
        f.setFloat(wildCardKey(n, "rot"), c->rot);
    }
    f.setFloat("Profile::wildCards::i", static_cast<float>(n));
}

void TProfile::_saveProfileWorldCup(TRCMFile& f) {
    // A tournament that has ended is written as none: there is nothing in it
    // to resume, and one left in the groups (knock-out phase begun, no stage
    // reached) would read back as damaged.
    const bool kept = tournamentGoesOn();
    f.setFloat("profile::worldCup", kept ? 1.0f : 0.0f);
    f.setFloat("Profile::team", kept && team ? static_cast<float>(team->id) : 0.0f);
    f.setFloat("Profile::meczID", kept ? static_cast<float>(meczID) : 0.0f);
    if (kept) worldCup->save(f);
}

void TProfile::_saveProfileTutorial(TRCMFile& f) {
    f.setFloat("Profile::tips", tutorialOn ? 1.0f : 0.0f);
    f.setFloat("Profile::tutorial::i", static_cast<float>(lekcjeTutoriala.size()));
    for (size_t n = 0; n < lekcjeTutoriala.size(); ++n)
        f.setString("profile::tutorial::tip" + std::to_string(n + 1), lekcjeTutoriala[n]);
}

std::vector<platform::FileJob> TProfile::saveJobs() {
    std::vector<platform::FileJob> jobs;
    // A tournament the game's files cannot carry now stays on disk as it is.
    if (!onHold.empty()) return jobs;
    auto f = newRCMFile();
    _saveProfileStandards(*f);
    _saveProfileLevel(*f, jobs);
    _saveProfileWildCards(*f);
    _saveProfileWorldCup(*f);
    _saveProfileTutorial(*f);
    // Last: when an earlier file fails, the old profile file stays, so the
    // files on disk still belong together.
    jobs.push_back({url, platform::encodeText(f->saveText()), false});
    return jobs;
}

bool TProfile::save() {
    if (url.empty()) {
        reportOnce("Napotkano problem : the profile " + name + " has no file to be saved in");
        return false;
    }
    return writeSavedFiles(saveJobs());
}

bool writeSavedFiles(const std::vector<platform::FileJob>& jobs) {
    // A save in the background still under way is older than this one.
    platform::finishBackgroundWrites();
    const platform::WriteResult r = platform::writeFiles(jobs);
    if (r.ok) noteSaveWorked();
    else noteSaveFailed(r.error);
    return r.ok;
}

// --- reading -------------------------------------------------------------------------------------

namespace {

void readStandards(TProfile& p, const TRCMFile& f) {
    p.name = f.getString("Profile::name");
    p.levelId = countAtLeastZero(f, "Profile::levelID");
    p.CReshuffle = countAtLeastZero(f, "Profile::shuffle");
    p.CRestore = countAtLeastZero(f, "Profile::restore");
    p.CUndo = countAtLeastZero(f, "Profile::undo");
    p.CRetry = countAtLeastZero(f, "Profile::retry");
    p.punktyMeczu = countAtLeastZero(f, "Profile::punktyMeczu");
    // A file from before the record reads as no cup won.
    p.cupsWon = countAtLeastZero(f, "Profile::cupsWon");
    if (!mainGame) return;
    mainGame->seqCombo = countAtLeastZero(f, "Profile::seqCombo");
    mainGame->dPass = finiteOrZero(f.getFloat("Profile::dPass"));
    mainGame->pass = mainGame->dPass;
    const int sequenceId = floatToInt(f.getFloat("profile::sequenceCard"));
    // An id the catalogue lacks gives no run card.
    mainGame->sequenceCard = sequenceId != 0 ? findCardData(sequenceId) : nullptr;
    // The rank a run continues from goes with its card.
    mainGame->lastSeqN = mainGame->sequenceCard ? mainGame->sequenceCard->seqN : 0;
}

void readLayout(TProfile& p, const TRCMFile& f) {
    if (floatToInt(f.getFloat("Profile::worldCup")) == 0) return;
    if (floatToInt(f.getFloat("Profile::questLevel")) != 1) return;
    const std::string path = layoutPathOf(p);
    if (platform::pathKind(path) != platform::PathKind::FILE) {
        reportOnce("Napotkano problem : the layout of the profile " + p.name + " is missing");
        return;
    }
    // A layout file always counts its table cards and its deck, even when
    // both are empty; without the counts it was emptied, overwritten or cut
    // short. It is put aside and the current layout is dealt anew when the
    // tournament goes on.
    const auto written = loadRCMFile(path);
    if (written->getString("level::cards::i").empty() || written->getString("level::deck::i").empty()) {
        tellDamagedSave(path, platform::setAside(path, "damaged"));
        return;
    }
    p.questLevel = loadLevelFile(path);
}

void readWildCards(TProfile& p, const TRCMFile& f) {
    p.specCards.clear();
    int count = countAtLeastZero(f, "profile::wildCards::i");
    if (count > kMostWildCards) {
        reportOnce("Napotkano problem : " + p.name + " lists " + std::to_string(count) + " wild cards; " +
                   std::to_string(kMostWildCards) + " are read");
        count = kMostWildCards;
    }
    // Without a layout the hand shows the first card back.
    const int back = p.questLevel ? p.questLevel->reversN : 0;
    for (int n = 1; n <= count; ++n) {
        const int id = floatToInt(f.getFloat(wildCardKey(n, "id")));
        CardDataRef cd = findSpecCardData(id);
        if (!cd) cd = findCardData(id);
        if (!cd) {
            reportOnce("Napotkano problem : the wild card " + std::to_string(id) + " of " + p.name +
                       " is not in the card catalogue and was dropped");
            continue;
        }
        auto card = std::make_shared<TCard>();
        card->cd = cd;
        card->level = p.questLevel;
        card->revers = back >= 0 && back < 3 ? cardReverseImages[back] : cardReverseImages[0];
        card->numer = n;
        card->wild = 1;
        card->dim = newDimAt(static_cast<float>(floatToInt(finiteOrZero(f.getFloat(wildCardKey(n, "pos"), 0)))),
                             static_cast<float>(floatToInt(finiteOrZero(f.getFloat(wildCardKey(n, "pos"), 1)))));
        card->scK = finiteOrZero(f.getFloat(wildCardKey(n, "scK")));
        card->rot = finiteOrZero(f.getFloat(wildCardKey(n, "rot")));
        card->ca = 1.0f;
        card->sx = 1.0f;
        card->sy = 1.0f;
        card->side = 1;
        p.specCards.push_back(card);
    }
}

bool standsInGroup(const TGrupa& g, const TeamRef& team) {
    return std::find(g.team.begin(), g.team.end(), team) != g.team.end();
}

// What is wrong with a tournament just read, or "" when it can be played on.
std::string tournamentFault(const TProfile& p) {
    const TWorldCup& wc = *p.worldCup;
    if (wc.faza != 0 && wc.faza != 1) return "its phase is unknown";
    if (wc.poziom < 0 || wc.poziom > 4 || (wc.faza == 1 && wc.poziom < 1)) return "its knock-out stage is unknown";
    for (const GrupaRef& g : wc.grupa) {
        if (!g) return "a group is missing";
        for (const TeamRef& t : g->team)
            if (!t) return "a group names a side the team list lacks";
    }
    if (!wc.grupaGracza) return "the player's group is unknown";
    if (!p.team) return "the player's side is unknown";
    if (!standsInGroup(*wc.grupaGracza, p.team)) return "the player's side is not in the player's group";
    if (wc.faza == 0 && !p.mecz) return "the current match does not exist";
    return "";
}

// Reads the tournament; false when the save itself is damaged (the tournament
// is then dropped). A tournament that only the game's own damaged files keep
// from being read is put on hold instead, untouched.
bool readTournament(TProfile& p, const TRCMFile& f) {
    if (floatToInt(f.getFloat("Profile::worldCup")) == 0) return true;
    p.worldCup = std::make_shared<TWorldCup>();
    p.worldCup->loadWC(f);
    p.team = findTeamById(floatToInt(f.getFloat("profile::team")));
    p.meczID = countAtLeastZero(f, "Profile::meczID");
    p.meczLM = levelManager ? levelManager->getMecz(p.meczID) : nullptr;
    p.mecz = p.worldCup->getPlayerMecz2(p.meczID, p);
    if (p.mecz) p.mecz->punkty = p.punktyMeczu;
    const std::string fault = tournamentFault(p);
    if (fault.empty()) return true;
    p.dropTournament();
    const std::string content = tournamentContentFault();
    if (!content.empty()) {
        p.onHold = content;
        reportOnce("Napotkano problem : the tournament of the profile " + p.name + " cannot be read (" + fault +
                   ") because " + content + "; it is kept as it is on disk");
        return true;
    }
    reportOnce("Napotkano problem : the tournament of the profile " + p.name + " is damaged (" + fault +
               "); it was dropped");
    return false;
}

void readTutorial(TProfile& p, const TRCMFile& f) {
    p.lekcjeTutoriala.clear();
    // A file from before the switch has the tips on.
    p.tutorialOn = f.getString("Profile::tips").empty() || floatToInt(f.getFloat("Profile::tips")) != 0 ? 1 : 0;
    // Another profile's record may have been applied before: every tip is
    // pending again before this one's are taken out.
    if (tutorialObj) tutorialObj->resetTips();
    const int count = std::min(countAtLeastZero(f, "Profile::tutorial::i"), kMostTips);
    for (int n = 1; n <= count; ++n) {
        const std::string id = f.getString("Profile::tutorial::tip" + std::to_string(n));
        if (id.empty()) continue;
        if (tutorialObj) tutorialObj->takeSeenTip(id);
        p.lekcjeTutoriala.push_back(id);
    }
}

}  // namespace

void TProfile::dropTournament() {
    worldCup = nullptr;
    team = nullptr;
    mecz = nullptr;
    meczLM = nullptr;
    questLevel = nullptr;
    meczID = 0;
    levelId = 0;
    punktyMeczu = 0;
}

namespace {

ProfileRef readProfileNoting(const TRCMFile& f, const std::string& url, bool& tournamentDamaged) {
    auto p = std::make_shared<TProfile>();
    p->url = url;
    readStandards(*p, f);
    readLayout(*p, f);
    readWildCards(*p, f);
    tournamentDamaged = !readTournament(*p, f);
    readTutorial(*p, f);
    return p;
}

}  // namespace

ProfileRef readProfile(const TRCMFile& f, const std::string& url) {
    bool damaged = false;
    return readProfileNoting(f, url, damaged);
}

int savedCupsWon(const std::string& url) {
    if (platform::pathKind(url) != platform::PathKind::FILE) return 0;
    std::string bytes;
    platform::readBinaryFile(url, bytes);
    TRCMFile f;
    f.loadFromBytes(bytes);
    return countAtLeastZero(f, "Profile::cupsWon");
}

ProfileRef loadProfile(const TProfileData& entry) {
    if (platform::pathKind(entry.url) != platform::PathKind::FILE) return nullptr;
    std::string bytes;
    platform::readBinaryFile(entry.url, bytes);
    TRCMFile f;
    // A file cut short leaves its groups open; one emptied or overwritten
    // has no name.
    const bool parsed = f.loadFromBytes(bytes) == 1;
    bool tournamentDamaged = false;
    ProfileRef p = readProfileNoting(f, entry.url, tournamentDamaged);
    const bool whole = parsed && !f.getString("profile::name").empty();
    if (p->name.empty()) p->name = entry.name;
    if (whole && !tournamentDamaged) return p;
    // What could be read is kept; the damaged file itself is put aside for
    // whoever wants to look into it, and the player is told.
    const std::string aside = platform::setAside(entry.url, "damaged");
    if (!p->questLevel) platform::setAside(layoutPathOf(*p), "damaged");
    tellDamagedSave(entry.url, aside);
    return p;
}
