/*
 * Keeps the list of sides read from the teams data file, caches their flag pictures, writes and
 * reads each side's group-phase record in a profile file, and draws random sides from pools.
 * loadTeams fills teamsList and sets the goal-score bounds, so it has to run before findTeamById,
 * cupTeamPool or any use of those bounds.
 */
#include "tournament/team.h"

#include <map>

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/texts.h"
#include "datafile/rcm_file.h"
#include "platform/system.h"

// Replaced as a whole by each loadTeams call; sides from an earlier list stay alive wherever a
// shared pointer still holds them.
TeamList teamsList;
int maxGoalScore = 0;
int minGoalScore = 0;

namespace {

// Most sides a teams file may list; more are cut with a report.
constexpr int kMostTeams = 256;

std::string teamKey(int g, int t) {
    // Group 2, slot 3 gives "profile::worldCup::grupy::grupa2::team3"; save and Load use the same
    // key.
    return "profile::worldCup::grupy::grupa" + std::to_string(g) + "::team" + std::to_string(t);
}

// A flag picture, read from its file the first time it is asked for; a
// missing or damaged file gives none (and is reported once).
platform::ImageRef flagPicture(const std::string& path) {
    // Lives for the whole run, so the lists made by later loadTeams calls share the same picture
    // handles.
    static std::map<std::string, platform::ImageRef> loaded;
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    platform::ImageRef img = loadImageCentred(path);
    // Stored even when loading failed, so a file that cannot be read is tried only once.
    loaded.emplace(path, img);
    return img;
}

}  // namespace

void TTeam::reset() {
    mecze = 0;
    punkty = 0.0f;
    bramki1 = bramki2 = 0;
    zwyciestwa = porazki = remisy = 0;
}

void TTeam::save(TRCMFile& file, int g, int t) const {
    TRCMGroup* k = file.groupAtSet(teamKey(g, t));
    // If the group cannot be made, nothing is written.
    if (!k) return;
    k->setFloatEntry("id", static_cast<float>(id), 0);
    k->setFloatEntry("wins", static_cast<float>(zwyciestwa), 0);
    k->setFloatEntry("lose", static_cast<float>(porazki), 0);
    k->setFloatEntry("draws", static_cast<float>(remisy), 0);
    // Goals scored and conceded share the key "bramki" at indices 0 and 1; every value is stored
    // as a float.
    k->setFloatEntry("bramki", static_cast<float>(bramki1), 0);
    k->setFloatEntry("bramki", static_cast<float>(bramki2), 1);
    k->setFloatEntry("points", punkty, 0);
    k->setFloatEntry("mecze", static_cast<float>(mecze), 0);
}

void TTeam::Load(const TRCMFile& file, int g, int t) {
    const TRCMGroup& k = file.groupAt(teamKey(g, t));
    // Numbers are read as floats and turned back into ints; id is not read here, so the side keeps
    // the identity the caller gave it.
    auto number = [&](const std::string& key, int index = 0) { return floatToInt(k.getFloat(key, index)); };
    zwyciestwa = number("wins");
    porazki = number("lose");
    remisy = number("draws");
    bramki1 = number("bramki", 0);
    bramki2 = number("bramki", 1);
    punkty = k.getFloat("points");
    mecze = number("mecze");
}

void loadTeams() {
    teamsList = TeamList();
    std::unique_ptr<TRCMFile> file = loadRCMFile(contentpath::kTeamsData);
    const TTxtFile names = loadTxtFile(file->getString("teams::txt"));
    maxGoalScore = floatToInt(file->getFloat("teams::maxGoalScore"));
    minGoalScore = floatToInt(file->getFloat("teams::minGoalScore"));
    // clampCount caps the count read from the file at 256.
    const int n = clampCount(floatToInt(file->getFloat("teams::i")), kMostTeams, "teams");
    for (int i = 1; i <= n; ++i) {
        const std::string k = "teams::team" + std::to_string(i);
        auto team = std::make_shared<TTeam>();
        const std::string stem = file->getString(k + "::flag");
        team->goalScore = floatToInt(file->getFloat(k + "::goal"));
        team->id = floatToInt(file->getFloat(k + "::id"));
        team->procent = floatToInt(file->getFloat(k + "::procent"));
        const int line = floatToInt(file->getFloat(k + "::name"));
        team->name = txtLine(names, line);
        // The short name is the line after the full name; addSaturated keeps a line number at the
        // int limit from overflowing.
        team->nameShort = txtLine(names, addSaturated(line, 1));
        // A stem "x" gives "x.png" for the large flag and "x_small.png" for the small one.
        team->img = flagPicture(stem + ".png");
        team->flag = flagPicture(stem + "_small.png");
        teamsList.push_back(team);
    }
    platform::printLine("TEAMS : " + std::to_string(teamsList.size()));
}

TeamRef findTeamById(int id) {
    for (const TeamRef& t : teamsList)
        if (t && t->id == id) return t;
    return nullptr;
}

TeamRef drawTeamFromPool(TeamList& pool) {
    if (pool.empty()) return nullptr;
    // randomInt(1, size) minus one picks an index from 0 to size − 1: with 5 sides, a draw of 3
    // removes pool[2], and the rest keep their order.
    const size_t k = static_cast<size_t>(randomInt(1, static_cast<int>(pool.size())) - 1);
    TeamRef team = pool[k];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    return team;
}

TeamList cupTeamPool() {
    TeamList pool;
    for (const TeamRef& t : teamsList)
        if (t && t->id <= 32) pool.push_back(t);
    return pool;
}
