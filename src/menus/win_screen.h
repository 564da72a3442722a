// The layout-won summary.
#pragma once

#include <string>

#include "app/ekran.h"

class TWinScreen : public TEkran {
public:
    // Sums up a won layout. Until the screen exists the layout ends without
    // a summary.
    virtual std::string mainLoop() { return ""; }
};
