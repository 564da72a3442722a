// The main menu ("MAIN-MENU").
//
// For now this is the title card the game opens on: a band with two lines
// fades in over the loading picture. A player without a profile is asked for
// a name first; then N starts a new tournament (after the choice of a
// nation), C continues the layout in progress, P opens the profiles and
// Escape fades to black and ends the game ("END").
#pragma once

#include <string>

#include "app/ekran.h"
#include "platform/font.h"

class TMainMenu : public TEkran {
public:
    platform::FontRef lineFont;
    std::string subtitle;
    std::string hint;
    std::string greeting;  // the subtitle with the current profile's name

    void setup() override;
    virtual void prepare();
    virtual std::string mainLoop();
    void update() override;
    void draw() override;
    virtual void _drawBack();
    virtual void _drawTitleCard();
    virtual void _controlKEYBOARD();
    // Greets the current profile (after it changed).
    virtual void _prepareProfileManagerButton();
    // Keeps the menu's own animation going while a dialog runs over it.
    virtual void _updateFromOtherScreen() {}

private:
    void leaveFor(const std::string& next);
};
