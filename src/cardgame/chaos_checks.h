// What must hold of the card game at every frame, whatever the player did:
// each card in exactly one place, no counter below zero, positions that are
// numbers, resting table cards on the picture; and what a save must hold: the
// layout read back from it is the table as it lies, with the hand and the
// counters. Each check gives "" when it holds, else what broke.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

class TMainGame;
class TProfile;

// The game's lists of cards (table, reserve, pair pile, flying back, flying
// onto the deck, hand) and its counters.
std::string checkCardPlaces(const TMainGame& game, const TProfile& profile);

// At rest, a table card lies face up exactly when no later card covers it.
std::string checkFaces(const TMainGame& game);

// Points and bonuses on their way to their counters.
struct PendingCredit {
    int points = 0;
    int bonuses[5] = {0, 0, 0, 0, 0};  // by bonus code
};
PendingCredit pendingCredit(const TMainGame& game);

// The layout file's job among the jobs of a save, or null.
const platform::FileJob* savedLayoutJob(const std::vector<platform::FileJob>& jobs);

// The profile's save as it would be written now, read back and compared with
// the table, the hand and the counters.
std::string checkSaveReadsBack(TMainGame& game, TProfile& profile);
