// A group of the tournament: four sides, their table and their six fixtures.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tournament/mecz.h"
#include "tournament/team.h"

class TRCMFile;

class TGrupa {
public:
    virtual ~TGrupa() = default;
    std::string nazwa;            // the group's name
    std::array<TeamRef, 4> team;  // the sides; after sorting, the table order
    std::vector<MeczRef> mecze;   // the six fixtures, in their fixed order

    // Orders the table by points, highest first; sides level on points keep
    // their order.
    virtual void posortuj();
    // b's points minus a's, truncated.
    static int sortFunction(const TTeam& a, const TTeam& b);
    // 1 when one of the four is the current profile's side.
    virtual int playersGroup() const;
    // The six fixtures; the player's three take the first three templates.
    virtual void prepareMetches(std::vector<MeczRef>& templates);
    virtual MeczRef createMecz(const TeamRef& a, const TeamRef& b, std::vector<MeczRef>& templates);
    virtual void prepareTeamsData() {}
    // Group g of a profile file.
    virtual void save(TRCMFile& file, int g) const;
    virtual void Load(const TRCMFile& file, int g);
};
using GrupaRef = std::shared_ptr<TGrupa>;

// Builds group g (1..8): named by line g of the group names, the player's
// side in slot 0 of the player's group, the other slots drawn from the pool,
// then its fixtures.
GrupaRef createGroup(int g, int playerGroup, TeamList& pool, std::vector<MeczRef>& templates);

// A knock-out stage: 1 last sixteen, 2 quarter-finals, 3 semi-finals, 4 final.
class TPoziom {
public:
    virtual ~TPoziom() = default;
    int id = 0;
    std::vector<MeczRef> mecze;  // 8, 4, 2 and 1 matches for stages 1 to 4

    virtual void save(TRCMFile& file, int k) const;
    virtual void Load(const TRCMFile& file, int k);
};

// The number of matches of knock-out stage k (0 outside 1..4).
int stageMatchCount(int k);
