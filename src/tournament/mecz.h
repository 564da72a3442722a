// One match of the tournament, and the match template tying it to its card
// layouts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/level.h"
#include "tournament/team.h"

class TRCMFile;

class TMecz {
public:
    virtual ~TMecz() = default;
    int id = 0;  // id of the match template it was made from (0: a group match the player does not play)
    std::string name;
    std::vector<std::shared_ptr<TLevelData>> levels;  // the match's layouts, played in order of id
    std::shared_ptr<TTeam> sideA, sideB;
    std::string data, miasto;    // date and city texts: kept, never filled
    int wynik1 = 0, wynik2 = 0;  // goals of side A and side B
    int roztrzygniety = 0;       // 1 once the result is final
    int fake = 0;                // 1 for a simulated match, 0 for the player's
    int punkty = 0;              // card-game points toward the next goal
    int allScore = 0;            // all card-game points of the match

    // The goals of the current profile's side, and of the other side.
    virtual int wynikGracza() const;
    virtual int wynikWroga() const;
    // The layout reference with number n, or null.
    virtual std::shared_ptr<TLevelData> getLevel(int n) const;
    // The layout numbered n read from its file (a level without cards when
    // there is no such layout).
    virtual LevelRef loadActLevel(int n) const;
    virtual void swapSides() {}
    // Fixture m of group g in a profile file.
    virtual void save(TRCMFile& file, int g, int m) const;
    virtual void Load(const TRCMFile& file, int g, int m);
    // Match n of knock-out stage k in a profile file.
    virtual void saveInLevel(TRCMFile& file, int k, int n) const;
    virtual void loadInLevel(const TRCMFile& file, int k, int n);
};
using MeczRef = std::shared_ptr<TMecz>;

// Draws the result of a match the player does not play: between 0 and 4
// goals in all, each going to the side whose attack draw is higher.
void simulateMatch(TMecz& mecz);
