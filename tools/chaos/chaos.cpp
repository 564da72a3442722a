// chaos: the chaos player over the shipped layouts and any level files named,
// one seeded run after another. Each seed plays one layout, picked in turn,
// with its own mix of opponent cards, wild cards in the hand and knock-out
// rules; every tenth plays the shoot-out of a drawn knock-out match.
//
//     chaos [--game-dir DIR] [--seeds N] [--first S] [--frames F] [--verbose] [level.lvl ...]
//
// Exit status 0 when every run held every check, 1 at the first that did not
// (its report names the seed to run again with --first S --seeds 1), 2 on a
// wrong command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/application.h"
#include "app/delta_time.h"
#include "app/globals.h"
#include "app/paths.h"
#include "app/singletons.h"
#include "cardgame/chaos_player.h"
#include "cardgame/level_manager.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tournament/mecz.h"

namespace {

std::filesystem::path chaosHome;

void removeChaosHome() {
    std::error_code ignored;
    std::filesystem::remove_all(chaosHome, ignored);
}

const char* kUsage = "usage: chaos [--game-dir DIR] [--seeds N] [--first S] [--frames F] [--verbose] [level.lvl ...]\n";

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = ".";
    int seeds = 100, first = 1, frames = 4000;
    bool verbose = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--game-dir" && hasValue) {
            gameDir = argv[++i];
        } else if (arg == "--seeds" && hasValue) {
            seeds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--first" && hasValue) {
            first = std::atoi(argv[++i]);
        } else if (arg == "--frames" && hasValue) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(platform::pathKind(arg) == platform::PathKind::FILE ? platform::absolutePath(arg) : arg);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!platform::changeFolder(gameDir)) {
        std::fprintf(stderr, "chaos: cannot enter %s\n", gameDir.c_str());
        return 2;
    }
    // The profiles the game reads at its start live in a home of the run's
    // own, left empty and removed at the end.
    std::error_code error;
    const std::filesystem::path home =
        std::filesystem::temp_directory_path(error) / ("fieldstack-chaos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home, error);
    setenv("HOME", home.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 0);  // no sound is heard
    userFolderName = "Fieldstack";
    setupUserFolders();
    Paths::getPaths();
    chaosHome = home;
    platform::setExitHook(removeChaosHome);  // a failed run ends the program at once
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    platform::setFramesWithoutWindow(true);
    constructSingletons();
    platform::setDiagnosticsQuiet(true);  // the game's per-move lines would bury the report
    loadApplicationContent();
    levelManager->setup();
    std::vector<std::string> layouts;
    for (const auto& mecz : levelManager->mecze)
        for (const auto& data : mecz->levels) layouts.push_back(data->url);
    if (layouts.empty() && files.empty()) {
        std::fputs("chaos: no layout to play\n", stderr);
        return 2;
    }

    long long allFrames = 0;
    int actions = 0, putAways = 0, leaves = 0, decided = 0;
    std::map<std::string, int> screens;
    for (int s = first; s < first + seeds; ++s) {
        const uint32_t seed = static_cast<uint32_t>(s);
        // Layouts named on the command line (fixtures that put every kind of
        // piece in play) take every other seed.
        const bool named = !files.empty() && (layouts.empty() || s % 2 == 0);
        const std::vector<std::string>& pool = named ? files : layouts;
        const std::string& layout = pool[static_cast<size_t>(named ? s / 2 : s) % pool.size()];
        ChaosOptions options;
        options.chaosFrames = frames;
        options.knockOut = s % 5 == 0;
        options.matchNumber = 1 + s % 7;
        options.wildCards = s % 4;
        options.opponentProcent = 30 * (s % 4);
        options.goalScore = 400 + 200 * (s % 3);
        // Every tenth seed plays the shoot-out of a drawn knock-out match.
        const ChaosResult r = s % 10 == 9 ? chaosShootOut(layout, seed, options) : chaosPlayLevel(layout, seed, options);
        allFrames += r.frames;
        actions += r.actions;
        putAways += r.putAways;
        leaves += r.leaves;
        decided += r.decided ? 1 : 0;
        for (const auto& [kind, times] : r.screens) screens[kind] += times;
        if (verbose)
            std::printf("seed %d  %-32s frames %6lld  actions %4d  put away %2d  left %2d\n", s, layout.c_str(), r.frames,
                        r.actions, r.putAways, r.leaves);
    }
    std::printf("screens opened over the table:");
    for (const auto& [kind, times] : screens) std::printf(" %s %d,", kind.c_str(), times);
    std::printf("\n");
    std::printf("chaos: %d seeds over %zu layouts, %lld frames, %d actions, %d saves read back, %d leaves, "
                "%d layouts played to their end; every check held\n",
                seeds, layouts.size() + files.size(), allFrames, actions, putAways, leaves, decided);
    removeChaosHome();
    return 0;
}
