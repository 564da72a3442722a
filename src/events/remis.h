// The draw decider of a knock-out match.
#pragma once

#include <string>

#include "app/ekran.h"

class TRemis : public TEkran {
public:
    // "WIN" or "LOSE" for the player. Until the penalty contest exists a
    // drawn knock-out match goes the player's way.
    virtual std::string mainLoop() { return "WIN"; }
};
