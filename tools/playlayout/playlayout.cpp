// playlayout: plays one layout on the real game screen, in a window, with
// sound, outside the tournament. The layout is read from a level file and
// played as a match between two stand-in sides, as the level editor tests a
// layout, but to its real end: the scoreboard, the captions, the commentary
// and the result "GET-NEXT-LEVEL".
//
//     playlayout [--game-dir DIR] [--goal-score P] [--procent N] [--layout N]
//                [--match N] [--knock-out] [--full-screen] [--home NAME]
//                [--away NAME] level.lvl
//
// A retry plays the layout again from its file; the main menu button ends
// the program. At the end the match's score and the program's peak memory
// are printed. The test hooks (fixed seed, virtual clock, input script,
// screenshots) work as in the game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "cardgame/trial_match.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tournament/mecz.h"

namespace {

const char* kUsage =
    "usage: playlayout [--game-dir DIR] [--goal-score P] [--procent N] [--layout N] [--match N]\n"
    "                  [--knock-out] [--full-screen] [--home NAME] [--away NAME] level.lvl\n";

// The largest resident set of the process so far, in kB (0 when unknown).
long peakResidentKb() {
    std::string status;
    if (!platform::readBinaryFile("/proc/self/status", status)) return 0;
    const size_t at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::strtol(status.c_str() + at + 6, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = ".";
    std::string levelPath;
    bool fullScreen = false;
    TrialMatchSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--game-dir" && hasValue) {
            gameDir = argv[++i];
        } else if (arg == "--goal-score" && hasValue) {
            settings.goalScore = std::atoi(argv[++i]);
        } else if (arg == "--procent" && hasValue) {
            settings.procent = std::atoi(argv[++i]);
        } else if (arg == "--layout" && hasValue) {
            settings.layoutNumber = std::atoi(argv[++i]);
        } else if (arg == "--match" && hasValue) {
            settings.matchNumber = std::atoi(argv[++i]);
        } else if (arg == "--home" && hasValue) {
            settings.home = argv[++i];
        } else if (arg == "--away" && hasValue) {
            settings.away = argv[++i];
        } else if (arg == "--knock-out") {
            settings.knockOut = true;
        } else if (arg == "--full-screen") {
            fullScreen = true;
        } else if (!arg.empty() && arg[0] != '-' && levelPath.empty()) {
            levelPath = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (levelPath.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A level file named from where the program was started stays reachable
    // once the game folder is the working folder.
    if (platform::pathKind(levelPath) == platform::PathKind::FILE) levelPath = platform::absolutePath(levelPath);
    if (!platform::changeFolder(gameDir)) {
        std::fprintf(stderr, "playlayout: cannot enter %s\n", gameDir.c_str());
        return 2;
    }
    if (platform::pathKind(levelPath) != platform::PathKind::FILE) {
        std::fprintf(stderr, "playlayout: no level file %s\n", levelPath.c_str());
        return 2;
    }

    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    constructSingletons();
    platform::setWindowTitle(windowTitle + " - " + levelPath);
    userFolderName = "Fieldstack";
    startApplication(!fullScreen);
    loadApplicationContent();

    TrialMatch trial = startTrialMatch(levelPath, settings);
    for (;;) {
        const std::string result = mainGame->mainLoop(0);
        if (result != "RESTART-LEVEL") break;
        restartTrialLayout(trial, levelPath);
    }
    const TMecz& m = *trial.mecz;
    platform::printLine("MATCH : " + settings.home + " " + std::to_string(m.wynik1) + ":" + std::to_string(m.wynik2) +
                        " " + settings.away + "  POINTS : " + std::to_string(m.allScore));
    platform::printLine("PEAK MEMORY : " + std::to_string(peakResidentKb()) + " kB");
    return 0;
}
