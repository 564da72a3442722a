/*
 * Finds the folder that holds the game's content and makes it the working folder. gameFolderFor
 * tries the working folder, then the executable's folder, then the installed folder relative to
 * it. Each candidate counts only when holdsGameContent finds all three subfolders as folders.
 * enterGameFolder reports failures but never stops, and returns whatever folder is current
 * afterwards.
 */
#include "app/game_folder.h"

#include "app/reports.h"
#include "platform/files.h"
#include "platform/system.h"

#ifndef FIELDSTACK_INSTALLED_GAME_FOLDER
// The installed game folder relative to the installed executable's folder
// (the build sets it from the install directories).
#define FIELDSTACK_INSTALLED_GAME_FOLDER "../share/fieldstack"
#endif

bool holdsGameContent(const std::string& folder) {
    if (folder.empty()) return false;
    for (const char* sub : {"/data", "/gfx", "/txt"}) {
        if (platform::pathKind(folder + sub) != platform::PathKind::FOLDER) return false;
    }
    return true;
}

std::string gameFolderFor(const std::string& working, const std::string& executable) {
    // An empty result means the working folder already holds content and stays as it is.
    if (holdsGameContent(working)) return std::string();
    const std::string own = platform::folderPart(executable);
    // An executable path without a folder part offers no candidate.
    if (own.empty()) return std::string();
    if (holdsGameContent(own)) return own;
    // The installed folder is built relative to the executable's folder and then made absolute.
    const std::string installed = platform::absolutePath(own + "/" + FIELDSTACK_INSTALLED_GAME_FOLDER);
    if (holdsGameContent(installed)) return installed;
    return std::string();
}

std::string enterGameFolder() {
    const std::string working = platform::currentFolder();
    const std::string executable = platform::executablePath();
    const std::string folder = gameFolderFor(working, executable);
    if (!folder.empty()) {
        // If the change fails, play goes on in the old folder, and the folder actually in use is
        // the one printed and returned.
        if (!platform::changeFolder(folder)) showError("Couldn't enter the game folder: " + folder);
    } else if (!holdsGameContent(working)) {
        // Play goes on, and every file it lacks is named as it is read.
        showError("Couldn't find the game's content (data, gfx, txt) in " + working + " or beside " +
                  (executable.empty() ? std::string("the program") : executable));
    }
    const std::string reading = platform::currentFolder();
    platform::printLine("gameFolder : " + reading);
    return reading;
}
