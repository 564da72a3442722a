// The penalty kick: an arrow swings left and right over the ball; holding the
// mouse button stops it and charges the shot (the arrow stretches with the
// power, and past full power starts again from nothing), releasing kicks.
// The ball flies toward the goal mouth guarded by a goalkeeper sliding along
// the goal line; it comes to rest against the keeper or in the net, or
// leaves the screen. A second later the kick ends: 1 when the ball went in,
// else 0 after the miss message. An event card opens it over the card game;
// the draw decider opens it over its own screen for each of the player's
// penalties.
//
// States: "WAIT" (aiming), "POWER" (button held), "MOVE" (ball in flight),
// "END-WAIT" (the second after), "END".
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TAutoHand;

class TPenaltyKick : public TEkran {
public:
    TPenaltyKick();

    platform::ImageRef ball;     // handle at its centre
    platform::ImageRef paletka;  // the goalkeeper, handle at its centre
    platform::ImageRef arrow;    // handle at its foot, on the ball
    std::string state;
    int holded = 0;     // 1 while the button charges the shot
    int strzelono = 0;  // the result: 1 scored
    int time = 0;       // clock value ending "END-WAIT"
    int trafiono = 0;   // 1 once the ball has been in the goal mouth
    float ballX = 0.0f, bally = 0.0f;
    float startY = 0.0f;         // the penalty spot's height
    float px = 0.0f, py = 0.0f;  // goalkeeper centre
    float speed = 1.0f;          // ball speed factor 0..1
    float dSpeed = 1.0f;         // its target (0 once the ball is stopped)
    float speedMove = 0.05f;     // how fast the ball slows
    int wBramce = 0;             // 1 when the last test found the ball in the goal mouth
    float k = 0.0f;              // arrow angle, degrees, 0 straight up, clockwise positive
    float dk = 0.0f;             // the end of the swing it heads for (-45 or 45)
    float moc = 0.0f;            // shot power 0..1
    float sx = 1.0f, sy = 1.0f;  // arrow scale; sy shows the power
    float kSpeed = 2.0f;         // swing, degrees per frame
    float ax = 0.0f, ay = 0.0f;  // ball velocity at full speed
    TDim rect;                   // the playing field (the ball fades beyond it)
    TDim bramkaDim;              // the goal mouth
    float kier = 1.0f;           // goalkeeper direction, -1 or 1
    float gSpeed = 3.0f;         // goalkeeper speed
    std::string txtWin, txtLose, txtInfo;
    platform::FontRef infoFont;

    // A point of the ball's path ahead.
    struct PathPoint {
        float x = 0.0f, y = 0.0f;
    };

    // The texts and pictures, once while the game loads.
    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    virtual void _drawField();
    // The kicking hint under the field while aiming.
    virtual void _drawInfo();
    // How much of the ball shows beyond the field: fades out over 20 units.
    virtual float countAlpha() const;
    virtual void _drawBall();
    virtual void _drawPaletka();
    virtual void _drawStrzalka();
    virtual void _update_arrow();
    virtual void _update_power();
    virtual void _update_paletka_collision();
    virtual void _update_bramka_collision();
    virtual void _update_move();
    virtual void _update_end_wait();
    virtual void _update_end();
    virtual void _updateState();
    virtual void _updateSpeed();
    virtual void _updateGoalKeeper();
    // Kicks the ball along the arrow with the power charged.
    virtual void shot();
    virtual void prepare(TEkran* backdrop);
    // One kick over a backdrop (the card game when null); 1 when scored.
    virtual int mainLoop(TEkran* backdrop);
    virtual void win();
    virtual void lose();

    // The ball's size: 1 on the penalty spot, smaller as it flies away.
    float ballScale() const;
    // About one frame of the ball's travel ahead, in steps of two thirds of a
    // unit; none while the ball stands still.
    std::vector<PathPoint> pathAhead() const;
    // The automatic player's kick: an aim near the middle and a random power.
    void autoPlay(TAutoHand& hand);

protected:
    // Shows a message over the screen and waits for the player.
    virtual void showMessage(const std::string& text);

private:
    bool autoAimPicked = false;
    float autoAim = 0.0f;  // the angle the automatic player waits for
    int autoHold = 1;      // frames it holds the button
};
