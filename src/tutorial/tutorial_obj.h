// The tutorial tips shown over the game screens.
#pragma once

#include <string>

#include "app/ekran.h"

class TTutorialObj : public TEkran {
public:
    // Every tip is pending again and no tip is showing (a new tournament, or
    // before another profile's record of seen tips is applied).
    virtual void resetTips() {}
    // Marks the tip with this id as already seen; false when no tip has it.
    virtual bool takeSeenTip(const std::string& /*id*/) { return false; }
};
