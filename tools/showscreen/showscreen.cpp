// showscreen: runs one screen of the tournament in a window from a prepared
// tournament, for developers looking at a screen and for the end-to-end
// screenshots of the screens a player meets only deep into a tournament.
//
//     showscreen [--game-dir DIR] [--full-screen] SCREEN
//
// SCREEN is one of: tables, tables-knock-out, country, lose-game,
// knock-out-start, knock-out-lost, match-won, match-drawn, match-lost,
// cup-won, profiles, out-in-groups, cup-won-end. The tournament belongs to a
// stand-in profile that is never saved; "profiles" opens the profile dialog
// on the player's real profiles (of HOME). "out-in-groups" and "cup-won-end"
// play the player's matches as the real steps after their last layouts (all
// lost, all won) and then run the end of the tournament as the game does: the
// message screen, then the tables. The answer of the screen run last is
// printed as "RESULT : ...".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "cardgame/trial_match.h"
#include "events/find3_cards.h"
#include "events/find_ball.h"
#include "events/penalty_kick.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/profile_manager.h"
#include "tournament/faza_pucharowa.h"
#include "tournament/lose_game.h"
#include "tournament/match_end_info.h"
#include "tournament/mecz.h"
#include "tournament/pucharowa_lose.h"
#include "tournament/tabele.h"
#include "tournament/team.h"
#include "tournament/win_cup.h"
#include "tournament/world_cup.h"
#include "tournament/wybor_kraju.h"

namespace {

const char* kUsage =
    "usage: showscreen [--game-dir DIR] [--full-screen] SCREEN\n"
    "  SCREEN: tables tables-knock-out country lose-game knock-out-start knock-out-lost\n"
    "          match-won match-drawn match-lost cup-won profiles knock-out-drawn\n"
    "          penalty find-ball find-three out-in-groups cup-won-end\n";

// A tournament of a stand-in profile (never saved) playing Brazil's side,
// in its first match; with knockOut, every group settled and the tree full.
std::shared_ptr<TTrialProfile> standInTournament(bool knockOut) {
    auto p = std::make_shared<TTrialProfile>();
    p->name = "Visitor";
    profileManager->profile = p;
    p->team = teamsList.size() > 4 ? teamsList[4] : nullptr;
    p->QUEST_startNew();
    p->setNextLevel();
    if (knockOut) p->worldCup->goToPucharowa(*p);
    return p;
}

void settleMatch(TProfile& p, int mine, int theirs) {
    if (!p.mecz) return;
    const bool sideA = p.mecz->sideA == p.team;
    p.mecz->wynik1 = sideA ? mine : theirs;
    p.mecz->wynik2 = sideA ? theirs : mine;
}

// Plays the player's matches to mine:theirs, each as the real step after its
// last layout, while the tournament goes on to another match; its last answer.
std::string playMatches(TProfile& p, int mine, int theirs) {
    std::string next = "TABELE";
    while (next == "TABELE" || next == "FAZA-PUCHAROWA-START") {
        settleMatch(p, mine, theirs);
        p.levelId = p.mecz ? static_cast<int>(p.mecz->levels.size()) : 1;
        next = p.setNextLevel();
    }
    return next;
}

std::string run(const std::string& screen) {
    if (screen == "profiles") {
        profileManager->mainLoop();
        return profileManager->profile ? profileManager->profile->name : "no profile";
    }
    if (screen == "country") {
        TeamRef side = wyborKraju->mainLoop();
        return side ? side->name : "none";
    }
    if (screen == "penalty" || screen == "find-ball" || screen == "find-three") {
        TrialMatch trial = startTrialMatch("data/levels/g1-1.lvl", TrialMatchSettings{});
        if (screen == "penalty") return std::to_string(penaltyKick->mainLoop(mainGame));
        if (screen == "find-ball") return std::to_string(findBall->mainLoop());
        return std::to_string(find3Cards->mainLoop());
    }
    auto p = standInTournament(screen == "tables-knock-out" || screen == "cup-won" || screen == "knock-out-drawn");
    if (screen == "knock-out-drawn") {
        settleMatch(*p, 1, 1);
        p->levelId = p->mecz ? static_cast<int>(p->mecz->levels.size()) : 1;
        return p->setNextLevel();
    }
    if (screen == "out-in-groups" || screen == "cup-won-end") {
        const bool won = screen == "cup-won-end";
        const std::string end = playMatches(*p, won ? 3 : 0, won ? 0 : 3);
        platform::printLine("TOURNAMENT : " + end);
        if (end == "WIN-ALL") winCup->mainLoop();
        else loseGame->mainLoop();
        return tabele->mainLoop();
    }
    if (screen == "tables" || screen == "tables-knock-out") return tabele->mainLoop();
    if (screen == "lose-game") return loseGame->mainLoop();
    if (screen == "knock-out-start") return fazaPucharowa->mainLoop();
    if (screen == "knock-out-lost") return pucharowaLose->mainLoop();
    if (screen == "cup-won") return winCup->mainLoop();
    const int mine = screen == "match-won" ? 3 : screen == "match-drawn" ? 2 : 0;
    const int theirs = screen == "match-won" ? 1 : screen == "match-drawn" ? 2 : 1;
    settleMatch(*p, mine, theirs);
    return matchEndInfo->mainLoop();
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = ".";
    std::string screen;
    bool fullScreen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game-dir" && i + 1 < argc) {
            gameDir = argv[++i];
        } else if (arg == "--full-screen") {
            fullScreen = true;
        } else if (!arg.empty() && arg[0] != '-' && screen.empty()) {
            screen = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    static const char* kScreens[] = {
        "tables",    "tables-knock-out", "country",    "lose-game",     "knock-out-start", "knock-out-lost",
        "match-won", "match-drawn",      "match-lost", "cup-won",       "profiles",        "knock-out-drawn",
        "penalty",   "find-ball",        "find-three", "out-in-groups", "cup-won-end"};
    bool known = false;
    for (const char* s : kScreens) known = known || screen == s;
    if (!known) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!platform::changeFolder(gameDir)) {
        std::fprintf(stderr, "showscreen: cannot enter %s\n", gameDir.c_str());
        return 2;
    }
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    constructSingletons();
    userFolderName = "Fieldstack";
    startApplication(!fullScreen);
    loadApplicationContent();
    platform::printLine("RESULT : " + run(screen));
    return 0;
}
