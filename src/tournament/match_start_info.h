// The match start information.
#pragma once

#include <string>

#include "app/ekran.h"

class TMatchStartInfo : public TEkran {
public:
    // Shows who plays whom before the first layout of a match. Until the screen
    // exists the match simply starts.
    virtual std::string mainLoop() { return ""; }
};
