// A match outside the tournament, for trying a layout: two stand-in sides, a
// profile of its own and the layout read from a level file, handed to the
// game screen. The developer's layout player, the automatic player and the
// game-screen benchmark start their layouts this way.
#pragma once

#include <memory>
#include <string>

#include "profiles/profile.h"

class TLevel;
class TMecz;
class TTeam;

struct TrialMatchSettings {
    int goalScore = 1000;      // points per goal against the opponent
    int procent = 0;           // per-layout chance (%) of an opponent-goal card in the deck
    int layoutNumber = 1;      // number of the layout within its match (the clock's start)
    int matchNumber = 1;       // number of the match in the tournament (the commentary voice)
    bool knockOut = false;     // played as a knock-out match
    std::string home = "FST";  // short names on the scoreboard
    std::string away = "OPP";
};

// The trial's profile: the phase of the match is set rather than asked of a
// tournament.
class TTrialProfile : public TProfile {
public:
    bool knockOut = false;
    bool knockOutPhase() const override { return knockOut; }
    // A trial leaves the player's real profiles alone.
    bool keptOnDisk() const override { return false; }
};

struct TrialMatch {
    std::shared_ptr<TTrialProfile> profile;  // the current profile while the trial runs
    std::shared_ptr<TMecz> mecz;             // the player's side is side A
    std::shared_ptr<TLevel> level;
};

// Makes the trial profile current, builds the match and the layout read from
// levelPath (its random extras drawn as at the start of a layout) and hands
// it to the game screen. The singletons must exist and the card catalogue be
// loaded; the working folder is the game's.
TrialMatch startTrialMatch(const std::string& levelPath, const TrialMatchSettings& settings);
// The same layout built afresh from its file for the same match (a retry).
void restartTrialLayout(TrialMatch& trial, const std::string& levelPath);

// A side for a trial when the game's own is missing.
std::shared_ptr<TTeam> standInSide(int id, const std::string& name);

// A trial of a layout built in memory (the level editor's test): the sides
// given (stand-ins where null), and a trial profile that carries the assists,
// the wild-card hand and the hand's fan of `like` (when given) on copies, so
// the player's own profile is neither changed nor written. The layout's
// random extras are drawn and it is handed to the game screen. Tips stay off.
// The caller makes the player's profile current again afterwards.
TrialMatch startTrialOf(const std::shared_ptr<TLevel>& level, const TProfile* like, std::shared_ptr<TTeam> home,
                        std::shared_ptr<TTeam> away);
