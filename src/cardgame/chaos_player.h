// The chaos player: an impatient, careless player for the card game, for
// finding the faults no tidy player meets. It plays a layout on the real game
// screen without a window, frame by frame, and at random moments (during
// every animation, shuffle, undo, deal, event panel, mini-game and the end
// captions) it clicks cards, the deck, reserve slots, the hand and every
// button, presses Escape and Enter, leaves for the menu and comes back, and
// puts the layout away as a closing window does, then reads the save back.
// Between bursts it lets the table alone for a while. After its budget of
// frames it plays the layout out calmly to its end.
//
// Every frame it checks what must always hold (see chaos_checks.h). Runs are
// seeded and reproducible. A failure prints the seed, the layout, what broke
// and the last actions to standard error and ends the program with status 1:
// the loop of the screen holding the broken state could not be left in any
// other way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ChaosOptions {
    int chaosFrames = 4000;    // frames of careless play before the calm play-out
    int mostFrames = 60000;    // a run still going after this many frames is a failure
    int opponentProcent = 40;  // chance (%) of an opponent-goal card in the deck
    int goalScore = 600;       // points per goal against the opponent
    bool knockOut = false;
    int matchNumber = 4;  // the match of the tournament (which events are on offer)
    int assists = 2;      // each assist counter at the start
    int wildCards = 0;    // wild cards in the hand at the start
};

struct ChaosResult {
    std::string failure;             // what broke (only in the report of a failure)
    std::vector<std::string> trace;  // the last actions, oldest first
    long long frames = 0;
    int actions = 0;
    int putAways = 0;                    // saves made as a closing window makes them, each read back
    int leaves = 0;                      // times the layout was left for the menu and resumed
    bool decided = false;                // the layout came to its end
    std::map<std::string, int> screens;  // screens opened over the table, by kind
};

// Plays the level file once with the seed. The game's content must be loaded
// (without a window) and the working folder be the game's.
ChaosResult chaosPlayLevel(const std::string& levelPath, uint32_t seed, const ChaosOptions& options = {});

// The shoot-out of a drawn knock-out match under the same careless hand, the
// trial match of the level file standing behind it.
ChaosResult chaosShootOut(const std::string& levelPath, uint32_t seed, const ChaosOptions& options = {});

// The report of a failed run: seed, layout, failure and trace.
std::string chaosReport(const std::string& levelPath, uint32_t seed, const ChaosResult& result);
