/*
 * Turns save and load failures into a detailed log line (showError) and a player notice
 * (tellPlayer) assembled from numbered lines of the saving-texts file. The shared failing flag
 * makes a run of failed saves produce one notice until noteSaveWorked clears it.
 */
#include "profiles/save_failures.h"

#include "app/content_paths.h"
#include "app/player_notices.h"
#include "app/reports.h"
#include "app/texts.h"

namespace {

// Set by the first failure that is told to the player and cleared only by noteSaveWorked; while it
// is set, failures reach the log alone.
bool failing = false;

std::string savingText(int line) { return txtLine(loadTxtFile(contentpath::kSavingTexts), line); }

bool mentions(const std::string& error, const char* words) { return error.find(words) != std::string::npos; }

}  // namespace

void noteSaveWorked() { failing = false; }

std::string plainSaveFailure(const std::string& error) {
    if (mentions(error, "No space left") || mentions(error, "quota") || mentions(error, "File too large"))
        return savingText(2);
    if (mentions(error, "Permission denied") || mentions(error, "Read-only") ||
        mentions(error, "Operation not permitted"))
        return savingText(3);
    if (mentions(error, "is a folder") || mentions(error, "Is a directory") || mentions(error, "Not a directory"))
        return savingText(4);
    return savingText(5);
}

void noteSaveFailed(const std::string& error) {
    showError("Couldn't save the profile: " + error);
    // The log line above is written for every failure; only the notice to the player is limited to
    // once.
    if (failing) return;
    failing = true;
    tellPlayer(savingText(1) + ": " + plainSaveFailure(error) + ". " + savingText(6));
}

void tellDamagedSave(const std::string& path, const std::string& asideName) {
    showError("The save " + path + " could not be read; it was put aside as " + asideName);
    tellPlayer(savingText(7) + ". " + savingText(8));
}

void tellMissingSave(const std::string& path) {
    showError("The save " + path + " is missing");
    tellPlayer(savingText(9) + ".");
}

void tellTournamentOnHold(const std::string& reason) {
    showError("The saved tournament cannot be played: " + reason);
    tellPlayer(savingText(10) + ": " + savingText(11) + ". " + savingText(12));
}
