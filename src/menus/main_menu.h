// The main menu ("MAIN-MENU"), the title screen. Behind its buttons a scene
// comes alive: the stadium, the logo sliding down from above, fanned cards,
// two light cones flaring at random, flashes at fixed spots, stars twinkling
// over seven areas of the picture, and four bars sliding in from the right
// one after another, lit red under the button the mouse is on. The buttons
// appear once the bars are in. The options, the credits, the profiles and
// the resume question open as dialogs over it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "gui/dim.h"
#include "menus/side_lights.h"
#include "platform/image.h"

class TButton;

class TMainMenu : public TEkran {
public:
    static constexpr int kBars = 5;  // PLAYQUEST, SETTINGS, CREDITS, EXIT and MORE (no bar)

    platform::ImageRef back, logo, pasek, cardsImg, mask;
    TSideLights lights;
    int cx = 33, cy = 208;                     // the cards picture
    int maxPaski = 4;                          // index of the last bar shown
    int paskiAdd = 60;                         // added to every bar's y
    TDim d3;                                   // the logo's path
    std::array<float, kBars> perP{}, dPerP{};  // how far each bar has slid in, and its target
    float guiA = 0.0f, dGuiA = 0.0f;           // the buttons' opacity and its target
    float startP = 0.7f;                       // a bar at rest; a hovered bar slides to 1
    std::vector<TDim> rectsList;               // where stars appear
    int nextStar = 0;                          // clock (ms) of the next star
    int flashInterwal = 400;
    std::array<float, kBars> overA{}, doverA{};  // each bar's red light and its target
    int nextFlash = 0;
    std::array<std::string, 3> txtHello;  // greeting before and after the name; no profile

    void setup() override;
    void update() override;
    void draw() override;
    void _updateGui() override;

    virtual std::string mainLoop();
    virtual void prepare();
    virtual void _prepareProfileManagerButton();
    virtual void _prepareSelf();
    virtual void _prepareMore();
    // The greeting on the button for a profile's name: the name cut short
    // with "..." when the greeting, swollen under the mouse, would leave the
    // picture.
    std::string greeting(const std::string& name, const TButton& button) const;
    // A player without a profile is asked for a name once the menu has faded
    // in and the logo has slid to its resting place, so the menu standing
    // behind the name entry shows the whole logo.
    bool readyToAskForAName() const;
    // Everything slid and faded into place, no bar lighting up or going out
    // and the pointer still for a moment: the menu's own animations (lights,
    // flashes, stars) are slow enough to show at half the frame rate, which
    // halves what the menu costs a machine drawing without a graphics card.
    bool atRest();
    int pointerX = -1, pointerY = -1;  // where the pointer was last seen
    int pointerStillSince = 0;         // clock (ms) since it has not moved

    // The point of the quadratic curve from (x, y) through (x1, y1) to
    // (w, h) at t, truncated.
    virtual TDim countBrDim(const TDim& dim, float t) const;
    virtual void _drawBack();
    virtual void _drawFlashes();
    virtual void _drawCards();
    virtual void _drawPaski();
    virtual void _drawEkran();
    virtual void _drawLights();
    virtual void _drawMask();
    // The vignette and the fade to black together, in one pass.
    void _drawMaskAndFade();
    // Keeps the menu's particles moving while a dialog runs over it.
    virtual void _updateFromOtherScreen();
    virtual void _updatePaski();
    virtual void _updateStars();
    virtual void _updateFlashes();
    virtual void _updateLights();
    virtual void _updateOverAlpha();

    virtual void _controlKEYBOARD();
    virtual void _controlGUI();
    virtual void goMore();
    virtual void goEditor();
    virtual void goProfileManager();
    virtual void goQuest();
    virtual void goSettings();
    virtual void goCredits();
    virtual void goExit();
    virtual void goOut();

    // Index of the bar of a button id (upper-cased), or -1.
    static int barOf(const std::string& id);
};
