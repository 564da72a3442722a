/*
 * Runs one profile's tournament. stworzGrupy draws eight groups from the team pool, and the four
 * knock-out stages start as placeholder matches. After each finished layout, nextMecz advances
 * profile.levelId and profile.meczID and returns the next screen's id. In the group phase it
 * records the player's results and simulates the other pending fake fixtures in every group up to
 * the player's next match. After the last group match, the top two of each group fill stage 1. In
 * the knock-out phase the stage's other matches get random scores, their winners fill the next
 * stage, and the player's pairing is always a fresh match with fake 0.
 */
#include "tournament/world_cup.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "events/remis.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace {

// Null without a current profile, and every comparison against it then matches nothing.
TeamRef playersTeam() {
    TProfile* profile = currentProfile();
    return profile ? profile->team : nullptr;
}

MeczRef templateWithId(int id) { return levelManager ? levelManager->getMecz(id) : nullptr; }

// A copy of the level manager's list, or empty when there is no manager.
std::vector<MeczRef> allTemplates() { return levelManager ? levelManager->mecze : std::vector<MeczRef>(); }

// A null match has 0 levels, so any levelId of 1 or more counts as past its end.
int levelCount(const MeczRef& m) { return m ? static_cast<int>(m->levels.size()) : 0; }

// A knock-out match of the player: a match of its own carrying the template's
// id and layouts (the template itself would carry an earlier tournament's
// score into this one).
MeczRef playersKnockOutMatch(int templateId, const TeamRef& a, const TeamRef& b) {
    auto m = std::make_shared<TMecz>();
    m->id = templateId;
    if (MeczRef templ = templateWithId(templateId)) m->levels = templ->levels;
    m->sideA = a;
    m->sideB = b;
    // fake 0 marks a match the player plays: wylosujMecze and the fixture simulation both skip it.
    m->fake = 0;
    return m;
}

// A null team matches no match, even one with a null side.
bool hasSide(const TMecz& m, const TeamRef& team) { return team && (m.sideA == team || m.sideB == team); }

}  // namespace

WorldCupRef newWorldCup() {
    auto cup = std::make_shared<TWorldCup>();
    cup->stworzGrupy();
    cup->stworzPoziomy();
    return cup;
}

// --- building ------------------------------------------------------------------------------------

void TWorldCup::stworzGrupy() {
    // One random value goes to all eight createGroup calls, each of which also gets its own
    // 1-based group number.
    const int p = randomInt(0, 7);
    // The player's side is not drawn a second time.
    teams = cupTeamPool();
    const TeamRef mine = playersTeam();
    if (mine)
        teams.erase(std::remove_if(teams.begin(), teams.end(), [&](const TeamRef& t) { return t->id == mine->id; }),
                    teams.end());
    mecze = allTemplates();
    grupaGracza = nullptr;
    for (int i = 0; i < 8; ++i) {
        grupa[static_cast<size_t>(i)] = createGroup(i + 1, p + 1, teams, mecze);
        // If several groups report the player's, the last one is kept. If none does, grupaGracza
        // stays null and the lookups that need it return 0 or do nothing.
        if (grupa[static_cast<size_t>(i)]->playersGroup()) grupaGracza = grupa[static_cast<size_t>(i)];
    }
}

void TWorldCup::stworzPoziomy() {
    poziomy.clear();
    for (int k = 1; k <= 4; ++k) stworzPoziom(k);
}

void TWorldCup::stworzPoziom(int k) {
    auto stage = std::make_shared<TPoziom>();
    stage->id = k;
    // Stage 1 copies template 4's layouts and every later stage copies template 5's. All
    // placeholders are fake until fillStage swaps in the player's pairing.
    const MeczRef templ = templateWithId(k == 1 ? 4 : 5);
    for (int n = 0; n < stageMatchCount(k); ++n) {
        auto m = std::make_shared<TMecz>();
        m->id = k == 1 ? 4 : 5;
        if (templ) m->levels = templ->levels;
        m->fake = 1;
        stage->mecze.push_back(m);
    }
    poziomy.push_back(stage);
}

void TWorldCup::sortujGrupy() {
    // The order is stable by points, so the first two of a sorted table are
    // the two sides getDruzynyWyszlyZGrupy2 picks from it.
    if (faza == 1 && poziom >= 1) return;
    for (const GrupaRef& g : grupa)
        if (g) g->posortuj();
}

namespace {

// Sets the sides of a stage's matches from the pairs sidesOf(j) gives (j from
// 0); the player's pairing becomes a match of its own of the template
// templateId, which is returned (null when the player is not in the stage).
template <typename Sides>
MeczRef fillStage(TPoziom& stage, int templateId, const TeamRef& mine, Sides sidesOf) {
    MeczRef players;
    std::vector<MeczRef> filled;
    for (size_t j = 0; j < stage.mecze.size(); ++j) {
        const auto [a, b] = sidesOf(j);
        MeczRef m = stage.mecze[j];
        // The player's pairing gets a new match object rather than the placeholder, so it is fake
        // 0 and starts without the placeholder's score.
        if (mine && (a == mine || b == mine)) {
            m = playersKnockOutMatch(templateId, a, b);
            players = m;
        } else if (m) {
            m->sideA = a;
            m->sideB = b;
        }
        filled.push_back(m);
    }
    // Index j is still the j-th pairing, which getZwyciezcaPoziomu's 1-based lookups in the next
    // stage rely on.
    stage.mecze = filled;
    return players;
}

}  // namespace

void TWorldCup::updatePoziom1() {
    std::shared_ptr<TPoziom> stage = getPoziom(1);
    if (!stage) return;
    // The winner and the runner-up of one group meet again.
    const MeczRef players = fillStage(*stage, 4, playersTeam(), [this](size_t a) {
        return std::pair{getZwyciezca1Grupy(static_cast<int>(a)), getZwyciezca2Grupy(static_cast<int>(a))};
    });
    if (players) meczGracza = players;
}

void TWorldCup::updatePoziom(int k, TProfile& profile) {
    std::shared_ptr<TPoziom> stage = getPoziom(k);
    if (!stage) return;
    // Stage k uses template k + 3 (stage 2 uses 5, stage 4 uses 7), which matches the meczID the
    // player then has. Pair j gets the winners of matches 2j+1 and 2j+2 of stage k-1, 1-based; for
    // j = 1 those are matches 3 and 4.
    const MeczRef players = fillStage(*stage, k + 3, profile.team, [this, k](size_t j) {
        const int first = static_cast<int>(2 * j + 1);
        return std::pair{getZwyciezcaPoziomu(k - 1, first), getZwyciezcaPoziomu(k - 1, first + 1)};
    });
    if (players) meczGracza = players;
    // Set even when the player is not in this stage, to the meczGracza kept from before.
    profile.mecz = meczGracza;
}

void TWorldCup::updateMeczeFazyPucharowej(TProfile& profile) {
    // The stage 1 path leaves profile.mecz alone; callers then fetch it with getPlayerMecz.
    if (poziom == 1) updatePoziom1();
    if (poziom >= 2 && poziom <= 4) updatePoziom(poziom, profile);
}

// --- the next step -------------------------------------------------------------------------------

std::string TWorldCup::nextMecz(TProfile& profile) {
    if (faza == 0) return nextMeczFazaGrupowa(profile);
    if (faza == 1) return nextMeczFazaPucharowa(profile);
    // Any other faza gives an empty id.
    return "";
}

std::string TWorldCup::nextMeczFazaGrupowa(TProfile& profile) {
    profile.meczLM = templateWithId(profile.meczID);
    profile.mecz = getMecz(profile.meczID);
    // levelId counts layouts within the current match. With a template of three layouts, levelId 1
    // to 3 returns MAIN-GAME and 4 finishes the match.
    profile.levelId += 1;
    if (profile.levelId <= levelCount(profile.meczLM)) return "MAIN-GAME";
    if (profile.mecz) {
        updateMeczData(*profile.mecz);
        // roztrzygniety 1 keeps this fixture out of later simulation.
        profile.mecz->roztrzygniety = 1;
    }
    profile.meczID += 1;
    // liczbaMeczyGrupowych counts the player group's non-fake matches, so with three of them
    // meczID 4 ends the group phase.
    if (profile.meczID > liczbaMeczyGrupowych()) return startFazaPucharowa(profile);
    profile.meczLM = templateWithId(profile.meczID);
    profile.mecz = getMecz(profile.meczID);
    profile.levelId = 1;
    // The player's group is simulated first up to the player's next match. The position found
    // there bounds the other groups, so every group reaches the same round.
    updatemeczeFikcyjneInnychGrup(updatemeczeFikcyjne(profile));
    return "TABELE";
}

std::string TWorldCup::nextMeczFazaPucharowa(TProfile& profile) {
    profile.mecz = getPlayerMecz(profile.meczID);
    profile.levelId += 1;
    if (profile.levelId <= levelCount(profile.mecz)) return "MAIN-GAME";
    // Reached only when no match was found (levelCount 0 makes any levelId finish it), and it
    // counts as a loss.
    if (!profile.mecz) return pucharLose();
    const TMecz& m = *profile.mecz;
    if (m.wynikGracza() > m.wynikWroga()) {
        noteFinalWinner(profile, true);
        // meczID 7 is the final: winning it wins the cup, and any earlier win moves to the next
        // stage.
        return profile.meczID + 1 > 7 ? pucharCalyWygrany() : pucharMeczWygrany(profile);
    }
    if (m.wynik1 == m.wynik2) return pucharRemis(profile);
    noteFinalWinner(profile, false);
    return pucharLose();
}

std::string TWorldCup::pucharRemis(TProfile& profile) {
    // Without a decider the draw counts as won. An answer other than WIN or LOSE returns an empty
    // id.
    const std::string r = remis ? remis->mainLoop() : "WIN";
    if (r == "WIN") {
        noteFinalWinner(profile, true);
        return profile.meczID + 1 > 7 ? pucharCalyWygrany() : pucharMeczWygrany(profile);
    }
    if (r == "LOSE") {
        noteFinalWinner(profile, false);
        return pucharLose();
    }
    return "";
}

void TWorldCup::noteFinalWinner(const TProfile& profile, bool playerWon) {
    // Only for the final (meczID 7 or more). On a loss the winner is whichever side is not the
    // profile's team.
    if (profile.meczID < 7 || !profile.mecz) return;
    const TMecz& m = *profile.mecz;
    zwyciezca = playerWon ? profile.team : m.sideA == profile.team ? m.sideB : m.sideA;
}

std::string TWorldCup::pucharMeczWygrany(TProfile& profile) {
    // The stage just played gets its random scores first, while poziom still names it, so the next
    // stage is filled from real winners.
    wylosujMecze();
    profile.meczID += 1;
    poziom += 1;
    updateMeczeFazyPucharowej(profile);
    profile.mecz = getPlayerMecz(profile.meczID);
    profile.levelId = 1;
    return "TABELE";
}

std::string TWorldCup::createFazaPucharowa(TProfile& profile) {
    poziom = 1;
    profile.levelId = 0;
    // 4 is the first knock-out match id. levelId is set to 1 after filling, ready for that match's
    // first layout.
    profile.meczID = 4;
    // Rebuilds all four stages, discarding any earlier ones.
    stworzPoziomy();
    updateMeczeFazyPucharowej(profile);
    profile.mecz = getPlayerMecz(4);
    profile.levelId = 1;
    printPoziom(1);
    return "FAZA-PUCHAROWA-START";
}

std::string TWorldCup::startFazaPucharowa(TProfile& profile) {
    // faza becomes 1 even when the player is out, and with no stage filled sortujGrupy keeps
    // ordering the last table.
    faza = 1;
    if (graczWyszedlZgrupy()) return createFazaPucharowa(profile);
    platform::notify("NIE WYSZEDLES Z GRUPY");
    return "LOSE-THE-WHOLE-GAME";
}

// --- results -------------------------------------------------------------------------------------

void TWorldCup::updateMeczData(TMecz& m) {
    // wynik1 is sideA's score, bramki1 counts goals scored and bramki2 goals let in. A 2:1 gives
    // sideA 3 points and goals 2/1, and gives sideB a loss and goals 1/2. A draw gives each side 1
    // point.
    if (!m.sideA || !m.sideB) return;
    TTeam& a = *m.sideA;
    TTeam& b = *m.sideB;
    a.bramki1 += m.wynik1;
    a.bramki2 += m.wynik2;
    b.bramki1 += m.wynik2;
    b.bramki2 += m.wynik1;
    a.mecze += 1;
    b.mecze += 1;
    if (m.wynik1 > m.wynik2) {
        a.zwyciestwa += 1;
        a.punkty += 3.0f;
        b.porazki += 1;
    } else if (m.wynik1 < m.wynik2) {
        b.zwyciestwa += 1;
        b.punkty += 3.0f;
        a.porazki += 1;
    } else {
        a.remisy += 1;
        b.remisy += 1;
        a.punkty += 1.0f;
        b.punkty += 1.0f;
    }
}

namespace {

// Simulates and records the fixtures of a group before position `stop`
// (1-based) that are still to be played and are not the player's.
template <typename Record>
void playFixturesBefore(const TGrupa& g, int stop, Record record) {
    // counter is 1-based and the loop stops on reaching stop. So stop 1 plays nothing, and a stop
    // past the end plays every pending fixture.
    int counter = 1;
    for (const MeczRef& m : g.mecze) {
        if (counter == stop) return;
        if (m && m->roztrzygniety == 0 && m->fake == 1) {
            simulateMatch(*m);
            record(*m);
        }
        ++counter;
    }
}

}  // namespace

int TWorldCup::updatemeczeFikcyjne(TProfile& profile) {
    if (!grupaGracza) return 1;
    // The 1-based position of profile.mecz in the group. When it is absent the counter ends one
    // past the last match.
    int counter = 1;
    for (const MeczRef& m : grupaGracza->mecze) {
        if (m == profile.mecz) break;
        ++counter;
    }
    playFixturesBefore(*grupaGracza, counter, [this](TMecz& m) { updateMeczData(m); });
    return counter;
}

void TWorldCup::updatemeczeFikcyjneInnychGrup(int n) {
    for (const GrupaRef& g : grupa)
        if (g && g != grupaGracza) playFixturesBefore(*g, n, [this](TMecz& m) { updateMeczData(m); });
}

void TWorldCup::wylosujMecze() {
    std::shared_ptr<TPoziom> stage = getPoziom(poziom);
    if (!stage) return;
    for (const MeczRef& m : stage->mecze) {
        if (!m || m->fake != 1) continue;
        // Both scores are drawn independently, so a placeholder can end level; getZwyciezcaPoziomu
        // then gives its sideB.
        m->wynik1 = randomInt(1, 4);
        m->wynik2 = randomInt(1, 4);
    }
}

// --- lookups -------------------------------------------------------------------------------------

int TWorldCup::getProfileGroupI() const {
    for (size_t i = 0; i < grupa.size(); ++i)
        if (grupa[i] && grupa[i] == grupaGracza) return static_cast<int>(i);
    return 0;
}

std::vector<MeczRef> TWorldCup::createMetchesList() const {
    std::vector<MeczRef> out;
    // Only the current phase's matches; any other faza gives an empty list.
    if (faza == 0) {
        for (const GrupaRef& g : grupa)
            if (g) out.insert(out.end(), g->mecze.begin(), g->mecze.end());
    } else if (faza == 1) {
        for (const auto& stage : poziomy)
            if (stage) out.insert(out.end(), stage->mecze.begin(), stage->mecze.end());
    }
    return out;
}

MeczRef TWorldCup::getMecz(int id) const {
    // The first match with this id in list order.
    for (const MeczRef& m : createMetchesList())
        if (m && m->id == id) return m;
    return nullptr;
}

MeczRef TWorldCup::getPlayerMecz(int id) const {
    const TeamRef mine = playersTeam();
    for (const MeczRef& m : createMetchesList())
        if (m && m->id == id && hasSide(*m, mine)) return m;
    return nullptr;
}

MeczRef TWorldCup::getPlayerMecz2(int id, const TProfile& profile) const {
    for (const MeczRef& m : createMetchesList())
        if (m && m->id == id && hasSide(*m, profile.team)) return m;
    return nullptr;
}

std::shared_ptr<TPoziom> TWorldCup::getPoziom(int k) const {
    for (const auto& stage : poziomy)
        if (stage && stage->id == k) return stage;
    return nullptr;
}

MeczRef TWorldCup::getMeczFromPoziom(int k, int n) const {
    std::shared_ptr<TPoziom> stage = getPoziom(k);
    // n is 0-based here and out of range gives null.
    if (!stage || n < 0 || n >= static_cast<int>(stage->mecze.size())) return nullptr;
    return stage->mecze[static_cast<size_t>(n)];
}

int TWorldCup::liczbaMeczyGrupowych() const {
    if (!grupaGracza) return 0;
    return static_cast<int>(std::count_if(grupaGracza->mecze.begin(), grupaGracza->mecze.end(),
                                          [](const MeczRef& m) { return m && m->fake == 0; }));
}

TeamList TWorldCup::getDruzynyWyszlyZGrupy2(const TGrupa& group) const {
    TeamList left(group.team.begin(), group.team.end());
    TeamList out;
    // Takes the highest points twice, in the group's own order. A later side must have strictly
    // more to win, so ties go to the earlier side, and a null side counts as -1. Points 3, 7, 7, 1
    // give the second side, then the third.
    for (int pick = 0; pick < 2 && !left.empty(); ++pick) {
        size_t best = 0;
        for (size_t i = 1; i < left.size(); ++i) {
            const float p = left[i] ? left[i]->punkty : -1.0f;
            const float bestP = left[best] ? left[best]->punkty : -1.0f;
            if (p > bestP) best = i;
        }
        out.push_back(left[best]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return out;
}

TeamRef TWorldCup::getZwyciezca1Grupy(int i) const {
    if (i < 0 || i >= 8 || !grupa[static_cast<size_t>(i)]) return nullptr;
    const TeamList q = getDruzynyWyszlyZGrupy2(*grupa[static_cast<size_t>(i)]);
    return q.empty() ? nullptr : q[0];
}

TeamRef TWorldCup::getZwyciezca2Grupy(int i) const {
    if (i < 0 || i >= 8 || !grupa[static_cast<size_t>(i)]) return nullptr;
    const TeamList q = getDruzynyWyszlyZGrupy2(*grupa[static_cast<size_t>(i)]);
    return q.size() < 2 ? nullptr : q[1];
}

TeamRef TWorldCup::getZwyciezcaPoziomu(int k, int n) const {
    // n is 1-based, so n = 1 is the stage's first match.
    const MeczRef m = getMeczFromPoziom(k, n - 1);
    if (!m) return nullptr;
    if (m->wynik1 > m->wynik2) return m->sideA;
    if (m->wynik2 > m->wynik1) return m->sideB;
    // Level: the player only gets here after winning the draw decider.
    const TeamRef mine = playersTeam();
    // A level match with the player in it goes to the player; any other level match goes to sideB.
    if (hasSide(*m, mine)) return mine;
    return m->sideB;
}

int TWorldCup::graczWyszedlZgrupy() const {
    if (!grupaGracza) return 0;
    const TeamRef mine = playersTeam();
    const TeamList q = getDruzynyWyszlyZGrupy2(*grupaGracza);
    // 1 only when the player's team is one of the top two that getDruzynyWyszlyZGrupy2 picks.
    return mine && std::find(q.begin(), q.end(), mine) != q.end() ? 1 : 0;
}

void TWorldCup::printPoziom(int k) const {
    std::shared_ptr<TPoziom> stage = getPoziom(k);
    if (!stage) return;
    for (const MeczRef& m : stage->mecze)
        if (m)
            platform::printLine("MECZ : " + (m->sideA ? m->sideA->name : "") + " vs " +
                                (m->sideB ? m->sideB->name : ""));
}

// --- the profile file ----------------------------------------------------------------------------

void TWorldCup::save(TRCMFile& file) const {
    // Every number is written as a float, and loadWC reads them back through floatToInt.
    file.setFloat("Profile::worldCup::poziom", static_cast<float>(poziom));
    file.setFloat("Profile::worldCup::faza", static_cast<float>(faza));
    file.setFloat("Profile::worldCup::grupy::grupaGracza", static_cast<float>(getProfileGroupI() + 1));
    for (int g = 1; g <= 8; ++g)
        if (const GrupaRef& group = grupa[static_cast<size_t>(g - 1)]) group->save(file, g);
    // Stages are stored only in the knock-out phase, numbered from 1 in list order with null
    // stages skipped.
    if (faza != 1) return;
    file.setFloat("Profile::worldCup::cup::lvls", static_cast<float>(poziomy.size()));
    int k = 1;
    for (const auto& stage : poziomy)
        if (stage) stage->save(file, k++);
}

void TWorldCup::loadWC(const TRCMFile& file) {
    poziom = floatToInt(file.getFloat("Profile::worldCup::poziom"));
    faza = floatToInt(file.getFloat("Profile::worldCup::faza"));
    // teams becomes the full teamsList, not the drawn pool.
    teams = teamsList;
    mecze = allTemplates();
    for (int g = 1; g <= 8; ++g) {
        auto group = std::make_shared<TGrupa>();
        group->Load(file, g);
        grupa[static_cast<size_t>(g - 1)] = group;
    }
    const int playerGroup = floatToInt(file.getFloat("profile::worldCup::grupy::grupaGracza"));
    // A stored group number outside 1 to 8 leaves grupaGracza null.
    grupaGracza = playerGroup >= 1 && playerGroup <= 8 ? grupa[static_cast<size_t>(playerGroup - 1)] : nullptr;
    poziomy.clear();
    if (faza != 1) return;
    // In the knock-out phase four stages are always read.
    for (int k = 1; k <= 4; ++k) {
        auto stage = std::make_shared<TPoziom>();
        stage->Load(file, k);
        poziomy.push_back(stage);
    }
}

void TWorldCup::goToPucharowa(TProfile& profile) {
    // 4:2 makes sideA the winner of every match it touches.
    auto fourTwo = [](TMecz& m) {
        m.wynik1 = 4;
        m.wynik2 = 2;
        m.roztrzygniety = 1;
    };
    for (const GrupaRef& g : grupa)
        if (g)
            for (const MeczRef& m : g->mecze)
                if (m) fourTwo(*m);
    faza = 1;
    createFazaPucharowa(profile);
    // For k from 1 to 4, the matches now in stage k are set to 4:2, then poziom becomes k and the
    // stage is filled from the results before it.
    for (int k = 1; k <= 4; ++k) {
        if (std::shared_ptr<TPoziom> stage = getPoziom(k))
            for (const MeczRef& m : stage->mecze)
                if (m) fourTwo(*m);
        poziom = k;
        updateMeczeFazyPucharowej(profile);
    }
    poziom = 4;
}

std::string tournamentContentFault() {
    // Eight groups of four sides and the seven matches of a side's way to
    // the final.
    constexpr size_t kSides = 32;
    constexpr int kMatches = 7;
    // The set drops duplicate ids, and ids of 0 or less are skipped, so 32 distinct positive ids
    // are needed.
    std::set<int> ids;
    for (const TeamRef& t : teamsList)
        if (t && t->id > 0) ids.insert(t->id);
    if (ids.size() < kSides) return std::string(contentpath::kTeamsData) + " is damaged or missing";
    for (int id = 1; id <= kMatches; ++id) {
        // Each match id from 1 to 7 must exist and have a level 1.
        const auto m = levelManager ? levelManager->getMecz(id) : nullptr;
        if (!m || !m->getLevel(1))
            return std::string(contentpath::kMatchList) + " or match " + std::to_string(id) + " is damaged or missing";
    }
    return "";
}
