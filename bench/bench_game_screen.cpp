// The card-game screen's frame time on the largest shipped layout, with the
// effects of busy play running all the time: a pair made every 45 frames (a
// fast player; --pace N changes it) with its score bows flying to the
// counter and its points captions, a pass bow every third pair, a bonus trail
// of stars every fourth, a goal with its captions and the scoreboard every
// sixth.
//
// Needs a display, like the renderer benchmark:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench_game_screen [--frames N] [--pace N] [--calm]
//       [--dialog menu|summary|main-menu|event-panel|penalty] [--shot FILE]
// (--calm measures the table alone, without the effects; --dialog the
// in-game menu, the layout summary, the event panel or the penalty kick held
// open over the table, or the main menu on its own; --shot writes the last
// frame as a PNG, to check that a drawing change leaves the picture as it was).
// It runs the real screen (update, draw, present) under the virtual clock,
// so presenting never waits, and waits for the graphics card at the end of
// every frame so each frame's time is its whole cost. It prints the median
// and 99th percentile of the frame time, the median CPU time of update()
// alone, the draw calls per frame and the effects alive on average.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "menus/main_menu.h"
#include "cardgame/level.h"
#include "cardgame/level_manager.h"
#include "cardgame/main_game.h"
#include "cardgame/trial_match.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "events/event_panel.h"
#include "events/penalty_kick.h"
#include "menus/in_game_menu.h"
#include "menus/win_screen.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/system.h"
#include "tournament/mecz.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// The shipped layout with the most table cards.
std::string largestLayout() {
    std::string best;
    size_t most = 0;
    for (const auto& mecz : levelManager->mecze) {
        for (const auto& data : mecz->levels) {
            const LevelRef level = loadLevelFile(data->url);
            if (level->cards.size() > most) {
                most = level->cards.size();
                best = data->url;
            }
        }
    }
    return best;
}

// What busy play starts in one frame: a pair every `pace` frames (its two
// score bows and its captions), the pass bow of a run of three pairs, a
// bonus trail every fourth pair and a goal every sixth.
void stirEffects(TMainGame& game, int frame, int pace) {
    if (frame % pace != 0) return;
    const int pair = frame / pace;
    const CardList& cards = game.level->cards;
    if (cards.size() >= 2) {
        const CardRef a = cards[static_cast<size_t>(pair) % cards.size()];
        const CardRef b = cards[static_cast<size_t>(pair + 7) % cards.size()];
        game.addScore(150, a, b);
        game.addScoreCaption(100, "POINTS", static_cast<int>(a->dim.x), static_cast<int>(a->dim.y) - 40);
        game.addScoreCaption(50, "COLOR", static_cast<int>(a->dim.x), static_cast<int>(a->dim.y));
    }
    if (pair % 3 == 0) createPassBow(524, 688, 370, 724, &game.bowsList);
    if (pair % 4 == 0) bonusTrail(512.0f, 300.0f, 173.0f, 742.0f, 0);
    if (pair % 6 == 0) game.goal();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1200;
    bool calm = false;  // --calm: the table alone, without the effects of busy play
    std::string shot;   // --shot FILE: the last frame as a PNG, to compare drawing changes
    int pace = 45;      // --pace N: frames between two pairs
    std::string dialog; // --dialog menu|summary|event-panel|penalty|main-menu: that screen over the table, or the main menu
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::max(60, std::atoi(argv[++i]));
        if (arg == "--pace" && i + 1 < argc) pace = std::max(1, std::atoi(argv[++i]));
        if (arg == "--calm") calm = true;
        if (arg == "--dialog" && i + 1 < argc) dialog = argv[++i];
        if (arg == "--shot" && i + 1 < argc) shot = argv[++i];
    }
    setenv("FIELDSTACK_VIRTUAL_CLOCK", "1", 1);
    if (!platform::changeFolder(FIELDSTACK_GAME_DIR)) {
        std::fprintf(stderr, "bench_game_screen: no game folder %s\n", FIELDSTACK_GAME_DIR);
        return 1;
    }
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    constructSingletons();
    userFolderName = "Fieldstack";
    startApplication(true);
    loadApplicationContent();
    platform::setDiagnosticsQuiet(true);

    const std::string layout = largestLayout();
    TrialMatchSettings settings;
    settings.goalScore = 400;
    settings.layoutNumber = 2;  // no match-start screen
    startTrialMatch(layout, settings);
    TMainGame& game = *mainGame;
    game.prepare(0);

    // The screen whose frames are measured: the game, or a dialog over it
    // (prepared once the table has settled, then held open).
    TEkran* screen = &game;
    auto openDialog = [&] {
        if (dialog == "menu") {
            inGameMenu->prepare();
            screen = inGameMenu;
        } else if (dialog == "summary") {
            winScreen->prepare();
            screen = winScreen;
        } else if (dialog == "event-panel") {
            // Dropping in, then its cards cycling until the run ends.
            eventPanel->prepare();
            screen = eventPanel;
        } else if (dialog == "penalty") {
            // The arrow swinging over the ball, the keeper sliding.
            penaltyKick->prepare(&game);
            screen = penaltyKick;
        } else if (dialog == "main-menu") {
            // The title screen on its own, bars in and lights flaring.
            mainMenu->prepare();
            screen = mainMenu;
        }
    };

    std::vector<double> frameMs, updateMs;
    double drawCalls = 0.0, effects = 0.0;
    const int warmUp = 120;
    for (int f = 0; f < warmUp + frames; ++f) {
        if (f == warmUp) openDialog();
        if (f >= warmUp && !calm && screen == &game) stirEffects(game, f, pace);
        const Clock::time_point start = Clock::now();
        platform::cls();
        const Clock::time_point updateStart = Clock::now();
        screen->update();
        const double update = msSince(updateStart);
        screen->draw();
        if (!shot.empty() && f == warmUp + frames - 1) platform::keepNextPresented();
        platform::flip();
        platform::waitForGpu();
        if (f < warmUp) continue;
        frameMs.push_back(msSince(start));
        updateMs.push_back(update);
        drawCalls += platform::lastFrameStats().drawCalls;
        effects += static_cast<double>(particleList.size() + captionList.size());
    }
    const double n = static_cast<double>(frames);
    std::printf("layout %s: %zu table cards, %d frames at 1024 x 768%s%s\n", layout.c_str(),
                game.level->cards.size(), frames, dialog.empty() ? "" : ", dialog: ", dialog.c_str());
    std::printf("frame time: median %.2f ms, 99th percentile %.2f ms\n", percentile(frameMs, 0.5),
                percentile(frameMs, 0.99));
    std::printf("update alone: median %.3f ms, 99th percentile %.3f ms\n", percentile(updateMs, 0.5),
                percentile(updateMs, 0.99));
    std::printf("draw calls per frame: %.1f; particles and captions alive: %.0f on average\n", drawCalls / n,
                effects / n);
    if (!shot.empty()) {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (!platform::readPresentedPixels(w, h, rgba) || !platform::savePNG(shot, w, h, rgba)) {
            std::fprintf(stderr, "could not write %s\n", shot.c_str());
            return 1;
        }
    }
    return 0;
}
