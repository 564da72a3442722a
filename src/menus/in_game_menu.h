// The in-game menu: the pause menu of a match, run over the card-game screen.
//
// Its panel drops in from above and bounces to rest before the buttons fade
// in; "RESUME" and "MAINMENU" send it flying out upwards, Escape and a
// confirmed restart fade the buttons out where the panel is. mainLoop()
// answers "RESUME", "RESTART" or "MAIN-MENU"; the card game acts on it.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "app/texts.h"
#include "gui/dim.h"
#include "platform/image.h"

class TInGameMenu : public TEkran {
public:
    platform::ImageRef img;  // the panel, handle at its centre
    int toExit = 0;
    std::string state;  // "BEGIN" dropping in, "" waiting, "END" flying out
    std::string txtRetry, txtRetry1, txtRetry2, txtNoRetry;
    std::string txtBut;     // the "restart" button's text as loaded
    float jumpPer = 0.0f;   // progress of the current rise or fall, 0..1
    float dJumpPer = 0.0f;  // its target
    float gAlpha = 0.0f;    // opacity factor of the buttons
    float jump = 0.0f;      // height of the current bounce
    float jumpH = 0.0f;     // the panel's current lift
    float jSpeed = 0.0f;    // change of jumpPer per 60 Hz frame
    // Where each object of the GUI was loaded, one place per object: the
    // buttons ride on the panel from there.
    std::vector<TDim> tab;

    void setup() override;
    void draw() override;
    void update() override;
    void _updateGui() override;

    virtual void _drawBack();
    virtual void _drawPanel();
    virtual void _updateJump();
    virtual void _updateBack();
    virtual void _updateState();
    virtual void prepare();
    virtual std::string mainLoop();
    virtual void cutJump();
    virtual void _controlGUI();
    virtual void goOut();
    virtual void _controlKEYBOARD();
    virtual void goHelp();
    virtual void goOptions();
    virtual void fadeMeDown();
    virtual void fadeMeUp();

    // The "restart" button's action: a message when no retry is left,
    // otherwise the question; a yes fades the menu out with "RESTART".
    virtual void goRestart();
    // The question asked before restarting with n retries left.
    std::string restartQuestion(int retriesLeft) const;
    // Records where the GUI's objects sit (tab) and the restart button's
    // text; called by setup() once the GUI is loaded.
    void keepGuiPlaces();

private:
    // The frames of fadeMeDown() and fadeMeUp().
    void fadeToBlack(float from, float to);
};
