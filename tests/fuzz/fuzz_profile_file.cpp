// Feeds arbitrary bytes to the profile reader as a profile file, over a team
// list and match templates like the shipped ones, then saves the profile it
// made (into memory) and reads that back: the second reading must give the
// same files again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/singletons.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace {

void standInContent() {
    constructSingletons();
    platform::setDiagnosticsQuiet(true);
    teamsList.clear();
    for (int id = 1; id <= 32; ++id) {
        auto t = std::make_shared<TTeam>();
        t->id = id;
        t->name = "Side " + std::to_string(id);
        t->goalScore = 3000 + 50 * id;
        teamsList.push_back(t);
    }
    levelManager->mecze.clear();
    for (int id = 1; id <= 7; ++id) {
        auto m = std::make_shared<TMecz>();
        m->id = id;
        // One layout each, so the stand-in content carries a tournament.
        auto layout = std::make_shared<TLevelData>();
        layout->id = 1;
        m->levels.push_back(layout);
        levelManager->mecze.push_back(m);
    }
}

// The files of a save as text, the layout file aside (there is none: no
// layout file lies next to the made-up url).
std::string savedText(const std::vector<platform::FileJob>& jobs) {
    std::string text;
    for (const platform::FileJob& job : jobs) text += job.path + "\n" + job.bytes;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (standInContent(), true);
    (void)ready;
    TRCMFile f;
    f.loadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    const std::string url = "/nonexistent-fieldstack-fuzz/1-/profile.dat";
    ProfileRef p = readProfile(f, url);
    profileManager->profile = p;
    const std::vector<platform::FileJob> saved = p->saveJobs();
    // Only a tournament put on hold writes nothing, and the content here is
    // whole.
    if (saved.empty()) __builtin_trap();

    TRCMFile again;
    again.loadFromBytes(saved.back().bytes);
    ProfileRef q = readProfile(again, url);
    profileManager->profile = q;
    if (savedText(q->saveJobs()) != savedText(saved)) __builtin_trap();
    profileManager->profile = nullptr;
    return 0;
}
