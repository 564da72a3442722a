// The match start information: the card game opens it when the first layout
// of a match starts. It shows nothing and answers at once.
#pragma once

#include "app/ekran.h"

class TMatchStartInfo : public TEkran {
public:
    virtual int mainLoop() { return 0; }
};
