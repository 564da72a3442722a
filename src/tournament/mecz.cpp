/*
 * Holds a match's play-time logic: the player's and the opponent's goals, its card layouts, its
 * save and load in a profile file, and the drawn result of a match the player does not play. Group
 * fixtures sit under "...grupaG::meczM" and knock-out matches under "...levelK::meczN". Both kinds
 * write the same result entries through saveResult and read them through loadResult. Sides are
 * stored as team ids and found again with findTeamById, so the team list must be loaded first.
 */
#include "tournament/mecz.h"

#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "platform/system.h"
#include "profiles/profile.h"

namespace {

std::string groupMatchKey(int g, int m) {
    return "Profile::worldCup::grupy::grupa" + std::to_string(g) + "::mecz" + std::to_string(m);
}

std::string stageMatchKey(int k, int n) {
    return "Profile::worldCup::cup::level" + std::to_string(k) + "::mecz" + std::to_string(n);
}

// A missing side is saved as id 0.
int teamIdOf(const TeamRef& team) { return team ? team->id : 0; }

// The result and its flags, shared by the group and the knock-out keys: the
// entries of the match's group.
void saveResult(const TMecz& m, TRCMGroup& k) {
    k.setFloatEntry("sideA", static_cast<float>(teamIdOf(m.sideA)), 0);
    k.setFloatEntry("sideB", static_cast<float>(teamIdOf(m.sideB)), 0);
    k.setStringEntry("data", m.data, 0);
    k.setStringEntry("miasto", m.miasto, 0);
    k.setFloatEntry("wynik", static_cast<float>(m.wynik1), 0);
    // Both goal counts share the key "wynik": index 0 holds side A's, index 1 side B's.
    k.setFloatEntry("wynik", static_cast<float>(m.wynik2), 1);
    k.setFloatEntry("roztrzygniety", static_cast<float>(m.roztrzygniety), 0);
    k.setFloatEntry("fake", static_cast<float>(m.fake), 0);
    k.setFloatEntry("allScore", static_cast<float>(m.allScore), 0);
}

void loadResult(TMecz& m, const TRCMGroup& k) {
    // Every number is read as a float and turned back into an int.
    auto number = [&](const std::string& key, int index = 0) { return floatToInt(k.getFloat(key, index)); };
    m.sideA = findTeamById(number("sideA"));
    m.sideB = findTeamById(number("sideB"));
    m.data = k.getString("data");
    m.miasto = k.getString("miasto");
    m.wynik1 = number("wynik", 0);
    m.wynik2 = number("wynik", 1);
    m.roztrzygniety = number("roztrzygniety");
    m.fake = number("fake");
    m.allScore = number("allScore");
}

// Draws with equal attacks are drawn again; past this many the goal goes
// to a coin flip (two equal sides at the top of the range could otherwise
// keep drawing level).
constexpr int kMostAttackRedraws = 1000;

int attackLow(const TTeam& side) {
    const int base = floatToInt(static_cast<double>(side.procent / 100) * minGoalScore);
    return randomInt(base, maxGoalScore);
}

}  // namespace

int TMecz::wynikGracza() const {
    TProfile* profile = currentProfile();
    // The player's side is found by shared-pointer equality with sideA. Side B, or no profile,
    // gives wynik2, so without a profile wynikGracza is side B's goals.
    return profile && profile->team == sideA ? wynik1 : wynik2;
}

int TMecz::wynikWroga() const {
    TProfile* profile = currentProfile();
    return profile && profile->team == sideA ? wynik2 : wynik1;
}

std::shared_ptr<TLevelData> TMecz::getLevel(int n) const {
    // The first layout whose id is n, with null entries skipped.
    for (const auto& l : levels)
        if (l && l->id == n) return l;
    return nullptr;
}

LevelRef TMecz::loadActLevel(int n) const {
    std::shared_ptr<TLevelData> data = getLevel(n);
    if (!data) {
        // The missing layout is printed, and an empty level is returned so the caller still gets a
        // level.
        platform::printLine("Napotkano problem : match " + std::to_string(id) + " has no layout " + std::to_string(n));
        return std::make_shared<TLevel>();
    }
    return loadLevelFile(data->url);
}

void TMecz::save(TRCMFile& file, int g, int m) const {
    // When the group cannot be had, nothing is written.
    TRCMGroup* k = file.groupAtSet(groupMatchKey(g, m));
    if (!k) return;
    k->setFloatEntry("id", static_cast<float>(id), 0);
    saveResult(*this, *k);
}

void TMecz::Load(const TRCMFile& file, int g, int m) {
    const TRCMGroup& k = file.groupAt(groupMatchKey(g, m));
    id = floatToInt(k.getFloat("id"));
    loadResult(*this, k);
    punkty = floatToInt(k.getFloat("punkty"));
}

void TMecz::saveInLevel(TRCMFile& file, int k, int n) const {
    TRCMGroup* key = file.groupAtSet(stageMatchKey(k, n));
    if (!key) return;
    key->setFloatEntry("id", static_cast<float>(id), 0);
    // A match without side A saves only its id.
    if (sideA) saveResult(*this, *key);
}

void TMecz::loadInLevel(const TRCMFile& file, int k, int n) {
    const TRCMGroup& key = file.groupAt(stageMatchKey(k, n));
    id = floatToInt(key.getFloat("id"));
    // Only a saved side A brings in the result and the layouts of the template with this id.
    // Otherwise the match keeps just its id.
    if (floatToInt(key.getFloat("sideA")) != 0) {
        loadResult(*this, key);
        if (levelManager)
            if (MeczRef templ = levelManager->getMecz(id)) levels = templ->levels;
    }
    platform::printLine("MECZ : " + std::to_string(id));
}

void simulateMatch(TMecz& mecz) {
    // The number of goals is drawn first and then shared out one goal at a time.
    const int goals = randomInt(0, 4);
    // A missing side attacks as a default-constructed team.
    const TTeam none;
    const TTeam& a = mecz.sideA ? *mecz.sideA : none;
    const TTeam& b = mecz.sideB ? *mecz.sideB : none;
    for (int i = 0; i < goals; ++i) {
        int attackA = 0, attackB = 0;
        int draws = 0;
        do {
            // Each attack is goalScore plus a value drawn from a lower bound, itself drawn by
            // attackLow, up to maxGoalScore.
            const int lowA = attackLow(a), lowB = attackLow(b);
            attackA = a.goalScore + randomInt(lowA, maxGoalScore);
            attackB = b.goalScore + randomInt(lowB, maxGoalScore);
        } while (attackA == attackB && ++draws < kMostAttackRedraws);
        if (attackA == attackB) {
            reportOnce("Napotkano problem : a simulated goal was drawn level again and again; a coin decides");
            // One point up or down on side A's attack settles the tie.
            attackA += randomInt(0, 1) == 1 ? 1 : -1;
        }
        (attackA > attackB ? mecz.wynik1 : mecz.wynik2) += 1;
    }
    mecz.roztrzygniety = 1;
}
