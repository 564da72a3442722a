// A national side of the tournament, and the list of every side the game
// knows ("data/teams.dat").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class TRCMFile;

class TTeam {
public:
    virtual ~TTeam() = default;
    platform::ImageRef flag, img;  // small and large flag, handles at their centres
    int id = 0;
    std::string name, nameShort;
    int points = 0;
    int goalScore = 0;  // attack strength; also the card-game points needed for a goal against this side
    int procent = 0;    // strength percentage
    int zwyciestwa = 0, porazki = 0, remisy = 0;  // wins, losses, draws in the group phase
    int bramki1 = 0, bramki2 = 0;                 // goals scored and conceded
    float punkty = 0.0f;                          // table points (3 a win, 1 a draw)
    int mecze = 0;                                // matches played

    // Clears the group-phase record; identity and strength stay.
    virtual void reset();
    // The group-phase record under group g, slot t (1..4) of a profile file.
    virtual void save(TRCMFile& file, int g, int t) const;
    virtual void Load(const TRCMFile& file, int g, int t);
};
using TeamRef = std::shared_ptr<TTeam>;
using TeamList = std::vector<TeamRef>;

extern TeamList teamsList;  // every side of "data/teams.dat", in file order
extern int maxGoalScore;    // upper bound of every attack draw
extern int minGoalScore;    // base of the attack draw's lower bound

// Fills teamsList anew from "data/teams.dat" (new team objects). A flag
// picture is read from its file once per run and shared by later lists.
void loadTeams();
// The first side of teamsList with this id, or null.
TeamRef findTeamById(int id);
// Takes a random side out of the pool (null from an empty pool).
TeamRef drawTeamFromPool(TeamList& pool);
// The sides of teamsList with ids up to 32, in list order.
TeamList cupTeamPool();
