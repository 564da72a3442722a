// The question the main menu asks when the current player has a tournament
// in progress: resume it, start a new one, or go back. It shows at once over
// the menu, whose particles keep moving behind it.
#pragma once

#include <string>

#include "app/ekran.h"

class TQuestContinue : public TEkran {
public:
    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    virtual void prepare(TEkran* background);
    // "RESUME", "NEW", or "" (back to the menu: "exit" or Escape).
    virtual std::string mainLoop(TEkran* background);
    virtual void _controlGUI();
    virtual void _controlKEYBOARD();
    virtual void goExit();
    virtual void goResume();
    virtual void goStartNew();
};
