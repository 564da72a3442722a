/*
 * Builds, orders, saves and loads a group of four sides with its six fixtures, and saves and loads
 * the knock-out stages. createGroup fills the slots, and prepareMetches then asks createMecz for
 * each fixture, which hands the player's matches the front templates in turn. Group data sits
 * under "Profile::worldCup::grupy::grupaG" and stage data under "Profile::worldCup::cup::levelK",
 * with each side and match writing its own keys beneath. Sides are found again by id through
 * findTeamById, so the team list must be loaded before a group is.
 */
#include "tournament/grupa.h"

#include <algorithm>

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "platform/system.h"
#include "profiles/profile.h"

namespace {

std::string groupKey(int g) { return "Profile::worldCup::grupy::grupa" + std::to_string(g); }

// Null when there is no current profile, and then no side counts as the player's.
TeamRef playersTeam() {
    TProfile* profile = currentProfile();
    return profile ? profile->team : nullptr;
}

}  // namespace

void TGrupa::posortuj() {
    std::vector<TeamRef> table(team.begin(), team.end());
    std::stable_sort(table.begin(), table.end(), [](const TeamRef& a, const TeamRef& b) {
        // Any side goes before an empty slot. Two empty slots compare equal, which keeps the
        // ordering consistent.
        if (!a || !b) return a && !b;  // an empty slot goes last
        // Example: a with 6 points and b with 3 gives 3 - 6 = -3, so a goes ahead of b.
        return sortFunction(*a, *b) < 0;
    });
    std::copy(table.begin(), table.end(), team.begin());
}

int TGrupa::sortFunction(const TTeam& a, const TTeam& b) { return floatToInt(b.punkty - a.punkty); }

int TGrupa::playersGroup() const {
    const TeamRef mine = playersTeam();
    if (!mine) return 0;
    // The test is the same shared object, not an equal id.
    return std::any_of(team.begin(), team.end(), [&](const TeamRef& t) { return t == mine; }) ? 1 : 0;
}

void TGrupa::prepareMetches(std::vector<MeczRef>& templates) {
    // Every slot meets every other slot once, three fixtures each. Slot 0, the player's slot in
    // the player's group, plays fixtures 1, 3 and 6.
    static const int kPairs[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {1, 2}, {0, 3}};
    // The list is replaced, so calling this again does not append to earlier fixtures.
    mecze = std::vector<MeczRef>();
    for (const auto& pair : kPairs) mecze.push_back(createMecz(team[pair[0]], team[pair[1]], templates));
}

MeczRef TGrupa::createMecz(const TeamRef& a, const TeamRef& b, std::vector<MeczRef>& templates) {
    auto m = std::make_shared<TMecz>();
    m->sideA = a;
    m->sideB = b;
    // A match stays simulated unless the player's side is in it. Each of the player's matches
    // takes the front template and removes it from the caller's list.
    m->fake = 1;
    const TeamRef mine = playersTeam();
    if (mine && (a == mine || b == mine)) {
        m->fake = 0;
        // With an empty list, or a null front template, the match keeps id 0 and no layouts, and a
        // null template is not removed.
        if (!templates.empty() && templates.front()) {
            m->id = templates.front()->id;
            m->levels = templates.front()->levels;
            templates.erase(templates.begin());
        }
    }
    return m;
}

void TGrupa::save(TRCMFile& file, int g) const {
    file.setString(groupKey(g) + "::nazwa", trimText(nazwa));
    // Empty slots write nothing, and side t is saved under its slot number 1..4.
    for (int t = 1; t <= 4; ++t)
        if (const TeamRef& side = team[static_cast<size_t>(t - 1)]) side->save(file, g, t);
    // Matches are numbered from 1, counting only non-null ones, while Load always reads six.
    int m = 1;
    for (const MeczRef& match : mecze)
        if (match) match->save(file, g, m++);
}

void TGrupa::Load(const TRCMFile& file, int g) {
    nazwa = file.getString(groupKey(g) + "::nazwa");
    for (int t = 1; t <= 4; ++t) {
        const int id = floatToInt(file.getFloat(groupKey(g) + "::team" + std::to_string(t) + "::id"));
        TeamRef side = findTeamById(id);
        team[static_cast<size_t>(t - 1)] = side;
        // A side the team list lacks stays empty; it is never loaded into.
        if (side) side->Load(file, g, t);
    }
    mecze = std::vector<MeczRef>();
    for (int m = 1; m <= 6; ++m) {
        const int id = floatToInt(file.getFloat(groupKey(g) + "::mecz" + std::to_string(m) + "::id"));
        // A match of its own: the template is shared by every profile read
        // in this run, so only its layouts are taken.
        auto match = std::make_shared<TMecz>();
        // The template is looked up with the id saved under the fixture's key. Without a level
        // manager or template, the match gets no name or layouts before TMecz::Load reads its
        // result.
        if (MeczRef templ = levelManager ? levelManager->getMecz(id) : nullptr) {
            match->name = templ->name;
            match->levels = templ->levels;
        }
        match->Load(file, g, m);
        mecze.push_back(match);
    }
}

GrupaRef createGroup(int g, int playerGroup, TeamList& pool, std::vector<MeczRef>& templates) {
    auto group = std::make_shared<TGrupa>();
    group->nazwa = txtLine(loadTxtFile(contentpath::kGroupNames), g);
    // Only group g == playerGroup puts the player's side in slot 0. Every slot still empty, slot 0
    // included when there is no profile, is filled from the pool.
    if (g == playerGroup) group->team[0] = playersTeam();
    for (TeamRef& slot : group->team)
        if (!slot) slot = drawTeamFromPool(pool);
    // The fixtures are made before prepareTeamsData runs.
    group->prepareMetches(templates);
    group->prepareTeamsData();
    return group;
}

int stageMatchCount(int k) {
    static const int kCounts[4] = {8, 4, 2, 1};
    // Example: k = 2 gives 4 matches, and k = 5 gives 0.
    return k >= 1 && k <= 4 ? kCounts[k - 1] : 0;
}

void TPoziom::save(TRCMFile& file, int k) const {
    // The file holds numbers as floats, so the id is stored as one and read back with floatToInt.
    file.setFloat("Profile::worldCup::cup::level" + std::to_string(k) + "::id", static_cast<float>(id));
    int n = 1;
    for (const MeczRef& m : mecze)
        if (m) m->saveInLevel(file, k, n++);
}

void TPoziom::Load(const TRCMFile& file, int k) {
    id = floatToInt(file.getFloat("Profile::worldCup::cup::level" + std::to_string(k) + "::id"));
    const int count = stageMatchCount(k);
    platform::printLine("MAX MECZY: " + std::to_string(count));
    mecze = std::vector<MeczRef>();
    // Exactly stageMatchCount(k) matches are read, however many were saved. A k outside 1..4 gives
    // an empty stage.
    for (int n = 1; n <= count; ++n) {
        auto m = std::make_shared<TMecz>();
        m->loadInLevel(file, k, n);
        mecze.push_back(m);
    }
}
