// What the player is told about saving: a save that fails, a save file that
// is damaged or missing, a tournament that the game's own files no longer
// let be played. Each is told once, in plain words, by a pop-up message
// (app/player_notices.h); the line for the log goes to standard error too.
#pragma once

#include <string>

// A save that worked: the next failure is told again.
void noteSaveWorked();
// A save that failed with error (the writer's words, naming the file). The
// first failure after a save that worked is told to the player; the game
// goes on and tries again at the next save.
void noteSaveFailed(const std::string& error);
// The reason of a writer's error in the player's words ("the disk is full").
std::string plainSaveFailure(const std::string& error);

// A profile's save file that could not be read was put aside under
// asideName; the player is told.
void tellDamagedSave(const std::string& path, const std::string& asideName);
// The file of a listed profile is missing; the player is told.
void tellMissingSave(const std::string& path);
// The profile's tournament cannot be played because of reason (a damaged or
// missing game file); the saved tournament is kept untouched.
void tellTournamentOnHold(const std::string& reason);
