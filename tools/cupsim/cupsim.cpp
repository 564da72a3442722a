// cupsim: plays whole tournaments with the automatic player and reports the
// balance of the national sides: goals per match in the player's matches
// (by the opponent's strength) and in the matches the tournament simulates,
// and how far the player's side gets.
//
//     cupsim [--game-dir DIR] [--tournaments N]
//
// Each tournament takes a random side, runs the real tournament steps of a
// profile, and plays every layout of the player's matches with the automatic
// player; the layout's points count toward goals against the opponent across
// the match, as on the game screen. Event cards, the opponent's attacks, the
// mini-games and the shoot-out of a drawn knock-out match run through their
// real rules without a window, the automatic player choosing as an average
// person would.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/auto_player.h"
#include "cardgame/card_data.h"
#include "cardgame/level_manager.h"
#include "events/auto_hand.h"
#include "events/remis.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/profile_manager.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/world_cup.h"

namespace {

struct Histogram {
    std::map<int, int> counts;
    long long total = 0;
    int n = 0;
    void add(int goals) {
        counts[std::min(goals, 8)] += 1;
        total += goals;
        n += 1;
    }
    void print(const char* title) const {
        std::printf("%-34s %5d matches, mean %.2f goals:", title, n, n ? static_cast<double>(total) / n : 0.0);
        for (const auto& [goals, count] : counts)
            std::printf("  %d%s %4.1f%%", goals, goals == 8 ? "+" : "", 100.0 * count / std::max(1, n));
        std::printf("\n");
    }
};

// The shoot-out as the game plays it, counting every kick.
class CountingShootOut : public TRemis {
public:
    int kicks[2] = {0, 0}, goals[2] = {0, 0};
    int takeShot() override {
        const int side = kto == 1 ? 0 : 1;
        const int scored = TRemis::takeShot();
        kicks[side] += 1;
        goals[side] += scored;
        return scored;
    }
};

struct Figures {
    Histogram playerGoals[3];   // by the opponent's strength: weaker, middle, stronger third
    Histogram simulatedSides;   // goals of one side of a simulated match
    Histogram simulatedTotals;  // goals of both sides
    Histogram opponentGoals[3];  // the opponent's goals in the player's matches, by its strength
    std::map<std::string, int> endings;
    int wins = 0, draws = 0, losses = 0;
    int groupResults[3] = {0, 0, 0};  // won, drawn, lost in the group phase
    int knockOutReached = 0, cupsWon = 0;
    int shootOuts = 0, shootOutsWon = 0;
};

int strengthTier(int goalScore) {
    std::vector<int> scores;
    for (const TeamRef& t : teamsList)
        if (t->id <= 32) scores.push_back(t->goalScore);
    std::sort(scores.begin(), scores.end());
    const int lower = scores[scores.size() / 3], upper = scores[2 * scores.size() / 3];
    return goalScore < lower ? 0 : goalScore < upper ? 1 : 2;
}

// Plays the profile's current layout; its points go toward goals in the match.
void playCurrentLayout(TProfile& p, uint32_t seed) {
    const auto data = p.mecz ? p.mecz->getLevel(p.levelId) : nullptr;
    if (!data) return;
    const TeamRef& opponent = p.mecz->sideA == p.team ? p.mecz->sideB : p.mecz->sideA;
    TMecz& m = *p.mecz;
    AutoPlayOptions options;
    options.opponentGoalScore = opponent->goalScore;
    options.opponentProcent = opponent->procent;
    options.matchNumber = p.meczID;
    options.layoutNumber = p.levelId;
    options.startPoints = m.punkty;
    ProfileRef keep = profileManager->profile;
    const AutoPlayResult r = autoPlayLevel(data->url, seed, options);
    profileManager->profile = keep;
    m.punkty = r.matchPoints;
    (m.sideA == p.team ? m.wynik1 : m.wynik2) += r.goals;
    (m.sideA == p.team ? m.wynik2 : m.wynik1) += r.opponentGoals;
}

void recordPlayerMatch(const TProfile& p, const TMecz& m, Figures& f) {
    const TeamRef& opponent = m.sideA == p.team ? m.sideB : m.sideA;
    const int mine = m.sideA == p.team ? m.wynik1 : m.wynik2;
    const int theirs = m.sideA == p.team ? m.wynik2 : m.wynik1;
    f.playerGoals[strengthTier(opponent->goalScore)].add(mine);
    f.opponentGoals[strengthTier(opponent->goalScore)].add(theirs);
    if (std::getenv("CUPSIM_TRACE"))
        std::fprintf(stderr, "match %d vs %d: %d:%d allScore %d\n", m.id, opponent->goalScore, mine, theirs, m.allScore);
    if (m.id <= 3) f.groupResults[mine > theirs ? 0 : mine == theirs ? 1 : 2] += 1;
    if (mine > theirs) f.wins += 1;
    else if (mine == theirs) f.draws += 1;
    else f.losses += 1;
}

void playTournament(uint32_t seed, Figures& f) {
    platform::seedRandom(seed);
    auto p = std::make_shared<TProfile>();
    p->name = "Cup";
    profileManager->profile = p;
    p->team = teamsList[static_cast<size_t>(randomInt(0, 31))];
    p->QUEST_startNew();
    std::string next = p->setNextLevel();
    uint32_t layoutSeed = seed * 7919;
    std::shared_ptr<TMecz> current;
    for (int guard = 0; guard < 200; ++guard) {
        if (p->mecz != current) {
            if (current) recordPlayerMatch(*p, *current, f);
            current = p->mecz;
        }
        if (next == "WIN-ALL" || next == "LOSE-THE-WHOLE-GAME" || next == "FAZA-PUCHAROWA-LOSE") break;
        playCurrentLayout(*p, ++layoutSeed);
        // A level knock-out match after its last layout goes to the shoot-out.
        const TMecz& m = *p->mecz;
        const bool shootOut = p->worldCup->faza == 1 && m.wynik1 == m.wynik2 && p->levelId >= static_cast<int>(m.levels.size());
        const int matchBefore = p->meczID;
        next = p->setNextLevel();
        if (shootOut) {
            f.shootOuts += 1;
            if (p->meczID != matchBefore || next == "WIN-ALL") f.shootOutsWon += 1;
        }
    }
    if (next != "LOSE-THE-WHOLE-GAME") f.knockOutReached += 1;
    if (next == "WIN-ALL") f.cupsWon += 1;
    if (current) recordPlayerMatch(*p, *current, f);
    f.endings[next + (next == "FAZA-PUCHAROWA-LOSE" ? " stage " + std::to_string(p->worldCup->poziom) : "")] += 1;
    for (const GrupaRef& g : p->worldCup->grupa)
        for (const MeczRef& m : g->mecze)
            if (m->fake && m->roztrzygniety) {
                f.simulatedSides.add(m->wynik1);
                f.simulatedSides.add(m->wynik2);
                f.simulatedTotals.add(m->wynik1 + m->wynik2);
            }
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = ".";
    int tournaments = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game-dir" && i + 1 < argc) {
            gameDir = argv[++i];
        } else if (arg == "--tournaments" && i + 1 < argc) {
            tournaments = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: cupsim [--game-dir DIR] [--tournaments N]\n");
            return 2;
        }
    }
    if (!platform::changeFolder(gameDir)) {
        std::fprintf(stderr, "cupsim: cannot enter %s\n", gameDir.c_str());
        return 2;
    }
    constructSingletons();
    platform::setDiagnosticsQuiet(true);
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgroundCatalogue();
    loadTeams();
    levelManager->setup();

    setupMatchScreensWithoutWindow();
    CountingShootOut shootOut;
    shootOut.setup();
    remis = &shootOut;
    platform::setManualClock(0);
    platform::setFramesWithoutWindow(true);
    setAutoHandOn(true);

    Figures f;
    for (int t = 1; t <= tournaments; ++t) playTournament(static_cast<uint32_t>(t), f);
    std::printf("%d tournaments with the automatic player\n", tournaments);
    f.playerGoals[0].print("player's goals, weaker third");
    f.playerGoals[1].print("player's goals, middle third");
    f.playerGoals[2].print("player's goals, stronger third");
    f.simulatedSides.print("simulated matches, one side");
    f.simulatedTotals.print("simulated matches, both sides");
    f.opponentGoals[0].print("opponent's goals, weaker third");
    f.opponentGoals[1].print("opponent's goals, middle third");
    f.opponentGoals[2].print("opponent's goals, stronger third");
    const int played = std::max(1, f.wins + f.draws + f.losses);
    std::printf("player's matches: %d won (%.1f%%), %d drawn (%.1f%%), %d lost (%.1f%%)\n", f.wins,
                100.0 * f.wins / played, f.draws, 100.0 * f.draws / played, f.losses, 100.0 * f.losses / played);
    const int groupPlayed = std::max(1, f.groupResults[0] + f.groupResults[1] + f.groupResults[2]);
    std::printf("  of them in the groups: %.1f%% won, %.1f%% drawn, %.1f%% lost\n", 100.0 * f.groupResults[0] / groupPlayed,
                100.0 * f.groupResults[1] / groupPlayed, 100.0 * f.groupResults[2] / groupPlayed);
    std::printf("knock-out phase reached in %.1f%% of tournaments, cup won in %.1f%%\n",
                100.0 * f.knockOutReached / tournaments, 100.0 * f.cupsWon / tournaments);
    std::printf("shoot-outs: %d, won %d (%.1f%%); kicks scored: player %d of %d, opponent %d of %d\n", f.shootOuts,
                f.shootOutsWon, 100.0 * f.shootOutsWon / std::max(1, f.shootOuts), shootOut.goals[0],
                shootOut.kicks[0], shootOut.goals[1], shootOut.kicks[1]);
    for (const auto& [ending, count] : f.endings) std::printf("  %-34s %d\n", ending.c_str(), count);
    return 0;
}
