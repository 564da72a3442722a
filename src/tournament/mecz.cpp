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

int teamIdOf(const TeamRef& team) { return team ? team->id : 0; }

// The result and its flags, shared by the group and the knock-out keys.
void saveResult(const TMecz& m, TRCMFile& file, const std::string& k) {
    file.setFloat(k + "::sideA", static_cast<float>(teamIdOf(m.sideA)));
    file.setFloat(k + "::sideB", static_cast<float>(teamIdOf(m.sideB)));
    file.setString(k + "::data", m.data);
    file.setString(k + "::miasto", m.miasto);
    file.setFloat(k + "::wynik", static_cast<float>(m.wynik1), 0);
    file.setFloat(k + "::wynik", static_cast<float>(m.wynik2), 1);
    file.setFloat(k + "::roztrzygniety", static_cast<float>(m.roztrzygniety));
    file.setFloat(k + "::fake", static_cast<float>(m.fake));
    file.setFloat(k + "::allScore", static_cast<float>(m.allScore));
}

void loadResult(TMecz& m, const TRCMFile& file, const std::string& k) {
    auto number = [&](const std::string& key, int index = 0) { return floatToInt(file.getFloat(k + key, index)); };
    m.sideA = findTeamById(number("::sideA"));
    m.sideB = findTeamById(number("::sideB"));
    m.data = file.getString(k + "::data");
    m.miasto = file.getString(k + "::miasto");
    m.wynik1 = number("::wynik", 0);
    m.wynik2 = number("::wynik", 1);
    m.roztrzygniety = number("::roztrzygniety");
    m.fake = number("::fake");
    m.allScore = number("::allScore");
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
    return profile && profile->team == sideA ? wynik1 : wynik2;
}

int TMecz::wynikWroga() const {
    TProfile* profile = currentProfile();
    return profile && profile->team == sideA ? wynik2 : wynik1;
}

std::shared_ptr<TLevelData> TMecz::getLevel(int n) const {
    for (const auto& l : levels)
        if (l && l->id == n) return l;
    return nullptr;
}

LevelRef TMecz::loadActLevel(int n) const {
    std::shared_ptr<TLevelData> data = getLevel(n);
    if (!data) {
        platform::printLine("Napotkano problem : match " + std::to_string(id) + " has no layout " + std::to_string(n));
        return std::make_shared<TLevel>();
    }
    return loadLevelFile(data->url);
}

void TMecz::save(TRCMFile& file, int g, int m) const {
    const std::string k = groupMatchKey(g, m);
    file.setFloat(k + "::id", static_cast<float>(id));
    saveResult(*this, file, k);
}

void TMecz::Load(const TRCMFile& file, int g, int m) {
    const std::string k = groupMatchKey(g, m);
    id = floatToInt(file.getFloat(k + "::id"));
    loadResult(*this, file, k);
    punkty = floatToInt(file.getFloat(k + "::punkty"));
}

void TMecz::saveInLevel(TRCMFile& file, int k, int n) const {
    const std::string key = stageMatchKey(k, n);
    file.setFloat(key + "::id", static_cast<float>(id));
    if (sideA) saveResult(*this, file, key);
}

void TMecz::loadInLevel(const TRCMFile& file, int k, int n) {
    const std::string key = stageMatchKey(k, n);
    id = floatToInt(file.getFloat(key + "::id"));
    if (floatToInt(file.getFloat(key + "::sideA")) != 0) {
        loadResult(*this, file, key);
        if (levelManager)
            if (MeczRef templ = levelManager->getMecz(id)) levels = templ->levels;
    }
    platform::printLine("MECZ : " + std::to_string(id));
}

void simulateMatch(TMecz& mecz) {
    const int goals = randomInt(0, 4);
    const TTeam none;
    const TTeam& a = mecz.sideA ? *mecz.sideA : none;
    const TTeam& b = mecz.sideB ? *mecz.sideB : none;
    for (int i = 0; i < goals; ++i) {
        int attackA = 0, attackB = 0;
        int draws = 0;
        do {
            const int lowA = attackLow(a), lowB = attackLow(b);
            attackA = a.goalScore + randomInt(lowA, maxGoalScore);
            attackB = b.goalScore + randomInt(lowB, maxGoalScore);
        } while (attackA == attackB && ++draws < kMostAttackRedraws);
        if (attackA == attackB) {
            reportOnce("Napotkano problem : a simulated goal was drawn level again and again; a coin decides");
            attackA += randomInt(0, 1) == 1 ? 1 : -1;
        }
        (attackA > attackB ? mecz.wynik1 : mecz.wynik2) += 1;
    }
    mecz.roztrzygniety = 1;
}
