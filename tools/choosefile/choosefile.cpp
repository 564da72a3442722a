// choosefile: runs the level file chooser over a table, in a window, for
// developers looking at it and for its end-to-end test.
//
//     choosefile [--game-dir DIR] [--full-screen] [--save] [--title TEXT] [FOLDER]
//
// FOLDER is where the chooser starts (default "data/levels/" of the game
// folder); --save asks for a name to save under. The answer is printed as
// "CHOSEN : <path>" ("CHOSEN : " when the chooser was cancelled or the window
// closed); "CHOOSER : <frame>" tells the presented frame it opens after.
#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/content_paths.h"
#include "app/delta_time.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "editor/file_chooser.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

const char* kUsage = "usage: choosefile [--game-dir DIR] [--full-screen] [--save] [--title TEXT] [FOLDER]\n";

// A bare table, as the editor shows one before a card is laid.
class TableBackdrop : public TEkran {
public:
    platform::ImageRef table = loadImageChecked(contentpath::kDrawDeciderBackground, platform::IMAGE_NONE);
    void draw() override {
        platform::resetDrawState();
        platform::drawImage(table, 0.0f, 0.0f);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = ".";
    std::string folder = "data/levels/";
    std::string title;
    bool fullScreen = false, saving = false, folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game-dir" && i + 1 < argc) {
            gameDir = argv[++i];
        } else if (arg == "--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (arg == "--full-screen") {
            fullScreen = true;
        } else if (arg == "--save") {
            saving = true;
        } else if (!arg.empty() && arg[0] != '-' && !folderGiven) {
            folder = arg;
            folderGiven = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (title.empty()) title = saving ? "Save level file" : "Open level file";
    // A folder named from where the tool was started stays that folder.
    if (folderGiven) folder = platform::absolutePath(folder) + "/";
    if (!platform::changeFolder(gameDir)) {
        std::fprintf(stderr, "choosefile: cannot enter %s\n", gameDir.c_str());
        return 2;
    }
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    constructSingletons();
    userFolderName = "Fieldstack";
    startApplication(!fullScreen);
    loadApplicationContent();
    TableBackdrop backdrop;
    std::string chosen;
    {
        const TEkran::RunningScope scope(&backdrop);
        platform::printLine("CHOOSER : " + std::to_string(platform::presentedFrames()));
        chosen = chooseLevelFile(title, folder, saving);
    }
    platform::printLine("CHOSEN : " + chosen);
    return 0;
}
