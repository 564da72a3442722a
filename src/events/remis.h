// The draw decider of a knock-out match: a penalty shoot-out of five shots a
// side, the player first, then sudden death in pairs of shots until one side
// is ahead. The player's shots are penalty kicks and the opponent's are
// openings of the attack panel, both over this screen, which shows the
// running counts. Answers "WIN" or "LOSE" for the player.
#pragma once

#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"

class TRemis : public TEkran {
public:
    TRemis();

    platform::ImageRef back;
    platform::FontRef titlefont, dataFont;
    std::string txtTitle;
    std::string txtInfo[2];    // headline on the player's / the opponent's turn
    std::string txtPorada[2];  // hint on each turn
    std::string txtShots[2];   // shots left, player / opponent
    std::string txtGoals[2];   // goals, player / opponent
    int kto = 1;               // whose turn: 1 player, 2 opponent
    int ile1 = 5, wynik1 = 0;  // the player's shots left and goals
    int wynik2 = 0, ile2 = 5;  // the opponent's goals and shots left
    int faza = 0;              // 0 five each, 1 sudden death

    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    virtual void _drawSFade();
    virtual void _drawInfo() {}
    // Both play to a decision within one call: 1 the player is ahead, 2 the
    // opponent, 0 (first phase only) level after five shots each.
    virtual int _updateSecondPhase();
    virtual int _updateFirstPhase();
    virtual void _updateGame();
    virtual void prepare();
    virtual std::string mainLoop();

    // One shot of the side whose turn it is (1 when it went in); the turn
    // passes to the other side.
    virtual int takeShot();
};
