// One save of a profile (the list file, "questlevel.lvl" and "profile.dat",
// each written atomically with its flushes), the share of a save during play
// that the program thread pays, and one load of a profile, for a profile
// in the middle of the group phase with a shipped layout in progress, and
// for one in the final with the whole knock-out tree filled. The files go to
// a scratch per-user folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/paths.h"
#include "app/singletons.h"
#include "cardgame/card_data.h"
#include "cardgame/level_manager.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "profiles/profile_manager.h"
#include "tournament/team.h"
#include "tournament/world_cup.h"

namespace {

struct BenchProfile {
    BenchProfile() {
        home = std::filesystem::temp_directory_path() / "fieldstack-bench-profile";
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        setupUserFolders();
        Paths::getPaths();
        platform::changeFolder(FIELDSTACK_GAME_DIR);
        constructSingletons();
        levelManager->setup();
        loadCardCatalogue();
        loadSpecCardCatalogue();
        loadBackgroundCatalogue();
        loadTeams();
    }
    ~BenchProfile() {
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    // The current profile, in its first layout or, with knockOut, in the final.
    ProfileRef start(bool knockOut) {
        auto p = std::make_shared<TProfile>();
        p->name = knockOut ? "Finalist" : "Bench";
        ProfileDataRef e = newProfileData(p->name, profileId(p->name));
        p->url = e->url;
        profileManager->profiles = {e};
        profileManager->profile = p;
        p->team = findTeamById(9);
        p->QUEST_startNew();
        p->setNextLevel();
        if (knockOut) {
            p->worldCup->goToPucharowa(*p);
            p->meczID = 7;
            p->mecz = p->worldCup->getPlayerMecz(7);
            p->levelId = 1;
            p->startCurrentLayout();
        }
        return p;
    }
    std::filesystem::path home;
};

BenchProfile& setup() {
    static BenchProfile b;
    return b;
}

void BM_ProfileSave(benchmark::State& state) {
    ProfileRef p = setup().start(state.range(0) == 1);
    for (auto _ : state) benchmark::DoNotOptimize(profileManager->save());
    state.SetLabel(state.range(0) == 1 ? "final" : "group phase");
}
BENCHMARK(BM_ProfileSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a save during play costs the program thread: the files' bytes made
// and handed to the background writer.
void BM_ProfileSaveInBackground(benchmark::State& state) {
    ProfileRef p = setup().start(state.range(0) == 1);
    for (auto _ : state) profileManager->saveInBackground();
    platform::finishBackgroundWrites();
    state.SetLabel(state.range(0) == 1 ? "final" : "group phase");
}
BENCHMARK(BM_ProfileSaveInBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProfileLoad(benchmark::State& state) {
    ProfileRef p = setup().start(state.range(0) == 1);
    profileManager->save();
    for (auto _ : state) {
        ProfileRef back = loadProfile(*p);
        benchmark::DoNotOptimize(back.get());
    }
    state.SetLabel(state.range(0) == 1 ? "final" : "group phase");
}
BENCHMARK(BM_ProfileLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
