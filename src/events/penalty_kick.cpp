/*
 * Runs the penalty-kick event screen. An arrow swings over the ball until the button is pressed,
 * holding charges power, and releasing kicks the ball along the arrow while a keeper paces the
 * goal. Each frame, update steps the state (WAIT, POWER, MOVE, END-WAIT, END), eases the speed
 * factor and moves the keeper. In flight, this frame's path is tested against the keeper, then
 * against the goal mouth. mainLoop returns strzelono, which is 1 after a goal.
 */
#include "events/penalty_kick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "events/auto_hand.h"
#include "events/event_panel.h"
#include "gui/mouse.h"
#include "gui/text_draw.h"
#include "menus/pop_up.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "sound/global_snd.h"

namespace {

constexpr float kSpotX = 512.0f;
// The spot is 120 below the screen's middle, at y 504.
constexpr float kSpotY = 768.0f / 2.0f + 120.0f;
constexpr float kKeeperStartX = 512.0f, kKeeperY = 200.0f;
// The keeper's centre stays inside this band, inset by half its picture width.
constexpr float kKeeperZoneLeft = 419.0f, kKeeperZoneRight = 419.0f + 188.0f;
constexpr float kSwing = 45.0f;  // the arrow's swing each way
constexpr float kAimSpeed = 2.0f;
constexpr float kKeeperAimingSpeed = 3.0f;
constexpr float kKeeperKickSpeedMin = 3.0f, kKeeperKickSpeedMax = 5.0f;
constexpr float kPowerRate = 0.01f;     // per frame of holding
constexpr float kLeastPower = 0.4f;     // a kick with nothing charged
constexpr float kFullSpeed = 15.0f;     // units per frame at full power
constexpr float kStepsPerUnit = 1.5f;   // path points per unit of travel
constexpr int kAfterKick = 1000;        // ms between the ball stopping and the end
constexpr float kFadeReach = 20.0f;     // units beyond the field over which the ball fades
constexpr float kFarthestScale = 0.7f;  // shrink of the ball at the top of the screen
constexpr float kScreenW = 1024.0f, kScreenH = 768.0f;
constexpr float kAutoAimSpread = 15.0f;  // the automatic player aims within this of the middle
constexpr int kAutoHoldMin = 1, kAutoHoldMax = 99;

// The test aid: with this file in the working folder Space restarts the kick
// and Escape ends the program.
bool testKeysOn() { return platform::pathKind("CHEATS.txt") == platform::PathKind::FILE; }

}  // namespace

// The field, the goal mouth and the spot are fixed; setup adds the content.
TPenaltyKick::TPenaltyKick() {
    id = "PENALTY-KICK";
    rect = newDim(115.0f, 150.0f, 750.0f, 450.0f);
    // The goal mouth spans x 412 to 623 and y 161 to 206.
    bramkaDim = newDim(412.0f, 161.0f, 211.0f, 45.0f);
    // startY also sets the ball's scale: at the spot it is drawn full size.
    startY = kSpotY;
}

void TPenaltyKick::setup() {
    const TTxtFile texts = loadTxtFile(contentpath::kPenaltyTexts);
    txtWin = txtLine(texts, 1);
    txtLose = txtLine(texts, 2);
    txtInfo = txtLine(texts, 3);
    ball = loadImageCentred(contentpath::kPenaltyBall);
    paletka = loadImageCentred(contentpath::kPenaltyKeeper);
    arrow = loadImageChecked(contentpath::kPenaltyArrow);
    platform::setImageHandle(arrow, 14.0f, 125.0f);
    infoFont = loadFontChecked(contentpath::kDisplayFont, 20, platform::FONT_SMOOTH);
}

// --- a kick ------------------------------------------------------------------------------------

void TPenaltyKick::prepare(TEkran* backdrop) {
    // The screen drawn behind this one, kept for _drawBack and for a Space restart.
    ekran = backdrop;
    alpha = 0.0f;
    dAlpha = 1.0f;
    _exit = 0;
    kSpeed = kAimSpeed;
    ballX = kSpotX;
    bally = startY;
    px = kKeeperStartX;
    py = kKeeperY;
    state = "WAIT";
    holded = 0;
    sx = 1.0f;
    sy = 1.0f;
    moc = 0.0f;
    strzelono = 0;
    speed = 1.0f;
    dSpeed = 1.0f;
    speedMove = 0.05f;
    trafiono = 0;
    wBramce = 0;
    k = 0.0f;
    // While the player aims, the keeper paces at a fixed speed; the kick replaces it with a random
    // one.
    gSpeed = kKeeperAimingSpeed;
    // The arrow starts swinging toward a random side, and the keeper sets off the same way.
    if (randomInt(0, 1) == 0) {
        dk = -kSwing;
        kier = -1.0f;
    } else {
        dk = kSwing;
        kier = 1.0f;
    }
    autoAimPicked = false;
    // Leftover presses from the previous screen are dropped, so a button still held cannot start
    // charging at once.
    platform::flushMouse();
    platform::flushKeys();
    if (mouse) mouse->clear();
}

int TPenaltyKick::mainLoop(TEkran* backdrop) {
    prepare(backdrop);
    const bool testKeys = testKeysOn();
    runFrames(
        [this, testKeys] {
            if (testKeys) {
                // Space replays the kick without leaving the loop.
                if (platform::keyHit(platform::KEY_SPACE) > 0) prepare(ekran);
                if (platform::keyHit(platform::KEY_ESCAPE) > 0) platform::exitProcess(0);
            }
            if (TAutoHand* hand = autoHand()) {
                hand->step();
                if (!hand->busy()) autoPlay(*hand);
            }
        },
        [this] { return alphaOutComplete(); });
    if (TAutoHand* hand = autoHand()) hand->reset();
    return strzelono;
}

void TPenaltyKick::update() {
    standardUpdate();
    _updateAlpha();
    _updateState();
    _updateSpeed();
    _updateGoalKeeper();
}

void TPenaltyKick::_updateState() {
    if (state == "WAIT") {
        _update_arrow();
        // Holding the button ends aiming, and k stays at the arrow's current angle.
        if (mouse && mouse->leftHolded) {
            holded = 1;
            state = "POWER";
        }
    } else if (state == "POWER") {
        _update_power();
    } else if (state == "MOVE") {
        _update_move();
    } else if (state == "END-WAIT") {
        _update_end_wait();
    } else if (state == "END") {
        _update_end();
    }
}

void TPenaltyKick::_update_arrow() {
    easeToward(k, dk, kSpeed * frameDelta);
    // On reaching one end the target flips sign, so k swings between -45 and 45.
    if (k == dk) dk = -dk;
}

void TPenaltyKick::_update_power() {
    // Releasing the button kicks with the power charged so far.
    if (!mouse || !mouse->leftHolded) {
        holded = 0;
        shot();
    }
    moc += kPowerRate * frameDelta;
    // Power wraps to 0 after passing 1: at 0.01 per frame, 100 frames reach full power and the
    // next one starts over.
    if (moc > 1.0f) moc = 0.0f;
    sx = 1.0f;
    // The arrow's height follows the power, so it grows while the button is held.
    sy = moc;
}

void TPenaltyKick::shot() {
    state = "MOVE";
    // Even an empty charge kicks at 40% power: moc 0.5 gives p = 0.4 + 0.6*0.5 = 0.7, a speed of
    // 10.5 per frame.
    const float p = kLeastPower + (1.0f - kLeastPower) * moc;
    // The -90 offset makes k 0 point straight up: ax is 0 and ay is minus full speed.
    ax = cosDeg(k - 90.0f) * kFullSpeed * p;
    ay = sinDeg(k - 90.0f) * kFullSpeed * p;
    gSpeed = randomFloat(kKeeperKickSpeedMin, kKeeperKickSpeedMax);
    kier = randomInt(0, 1) == 1 ? -1.0f : 1.0f;
    if (globalSnd) globalSnd->playMySound("kick" + std::to_string(randomInt(0, 4)));
}

void TPenaltyKick::_updateSpeed() { easeToward(speed, dSpeed, speedMove * frameDelta); }

void TPenaltyKick::_updateGoalKeeper() {
    px += kier * gSpeed * frameDelta;
    const float half = static_cast<float>(platform::imageWidth(paletka) / 2);
    // The keeper turns back at each side of its band.
    if (px < kKeeperZoneLeft + half) {
        px = kKeeperZoneLeft + half;
        kier = -kier;
    }
    if (px > kKeeperZoneRight - half) {
        px = kKeeperZoneRight - half;
        kier = -kier;
    }
}

// --- the flight --------------------------------------------------------------------------------

std::vector<TPenaltyKick::PathPoint> TPenaltyKick::pathAhead() const {
    std::vector<PathPoint> points;
    // With ax 0, ay -15 and speed 1, v is 15. That gives about 22 points, each 1/1.5 unit apart,
    // covering this frame's travel.
    const float v = std::sqrt(speed * (ax * ax + ay * ay));
    // A ball at rest has no path (and no step to divide by).
    if (!(v > 0.0f)) return points;
    const int n = floatToInt(v * kStepsPerUnit);
    const float stepX = ax / (kStepsPerUnit * v), stepY = ay / (kStepsPerUnit * v);
    points.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i)
        points.push_back({ballX + static_cast<float>(i) * stepX, bally + static_cast<float>(i) * stepY});
    return points;
}

void TPenaltyKick::_update_paletka_collision() {
    const int w = platform::imageWidth(paletka), h = platform::imageHeight(paletka);
    // The keeper's box, built around its centre.
    const TDim box = newDim(static_cast<float>(floatToInt(px - static_cast<float>(w / 2))),
                            static_cast<float>(floatToInt(py - static_cast<float>(h / 2))), static_cast<float>(w),
                            static_cast<float>(h));
    for (const PathPoint& p : pathAhead()) {
        if (box.x1 <= p.x && p.x <= box.x2 && box.y1 <= p.y && p.y <= box.y2) {
            // A hit sends the ball back down and sets the speed target to 0, so the ball slows to
            // rest.
            ay = -ay;
            dSpeed = 0.0f;
            return;
        }
    }
}

void TPenaltyKick::_update_bramka_collision() {
    const std::vector<PathPoint> points = pathAhead();
    // Between the posts and above the goal line counts as in the mouth; the back of the net is
    // handled below.
    auto inMouth = [this](float x, float y) { return bramkaDim.x1 < x && x < bramkaDim.x2 && y < bramkaDim.y2; };
    // Testing every path point as well as the ball means a fast ball cannot skip over the line
    // between frames.
    wBramce = inMouth(ballX, bally) ? 1 : 0;
    for (const PathPoint& p : points)
        if (inMouth(p.x, p.y)) wBramce = 1;
    if (wBramce != 1) return;
    trafiono = 1;
    // Inside the net the ball bounces off the posts and the back and slows to
    // rest.
    for (const PathPoint& p : points) {
        if (p.x < bramkaDim.x1 || p.x > bramkaDim.x2) {
            ax = -ax;
            dSpeed = 0.0f;
        }
        if (p.y < bramkaDim.y1) {
            ay = -ay;
            dSpeed = 0.0f;
        }
    }
}

void TPenaltyKick::_update_move() {
    _update_paletka_collision();
    _update_bramka_collision();
    // speed eases from 1 toward dSpeed, and sin(90*speed) runs from 1 down to 0, so the ball
    // decelerates smoothly after a bounce.
    const float travel = sinDeg(90.0f * speed) * frameDelta;
    ballX += ax * travel;
    bally += ay * travel;
    const bool offScreen = ballX < 0.0f || bally < 0.0f || ballX > kScreenW || bally > kScreenH;
    // The kick ends once the ball leaves the screen or has fully come to rest.
    if (offScreen || (speed == 0.0f && dSpeed == 0.0f)) {
        state = "END-WAIT";
        time = platform::millisecs() + kAfterKick;
    }
}

void TPenaltyKick::_update_end_wait() {
    if (platform::millisecs() <= time) return;
    state = "END";
    // trafiono is only reset by prepare, so a ball that reached the mouth at any frame counts as a
    // goal.
    if (trafiono == 1) win();
    else lose();
}

void TPenaltyKick::_update_end() {
    if (mouse && mouse->leftPressed) dAlpha = 0.0f;
}

void TPenaltyKick::win() {
    strzelono = 1;
    dAlpha = 0.0f;
}

void TPenaltyKick::lose() {
    showMessage(txtLose);
    strzelono = 0;
    dAlpha = 0.0f;
}

void TPenaltyKick::showMessage(const std::string& text) { popUpMessage(text, this); }

void TPenaltyKick::autoPlay(TAutoHand& hand) {
    // The automatic player acts only while the arrow swings.
    if (state != "WAIT") return;
    if (!autoAimPicked) {
        // The target angle and the hold length are drawn once per kick and kept until the arrow
        // reaches the angle.
        autoAim = randomFloat(-kAutoAimSpread, kAutoAimSpread);
        autoHold = randomInt(kAutoHoldMin, kAutoHoldMax);
        autoAimPicked = true;
    }
    // The window is one frame's swing, so a slow frame cannot skip the aim.
    if (std::fabs(k - autoAim) > kSpeed * std::max(1.0f, frameDelta)) return;
    // The pressing frame itself does not count as holding: the button stays
    // down one frame longer than the hold.
    hand.click(ballX, bally, 0, autoHold + 1);
}

// --- drawing -----------------------------------------------------------------------------------

void TPenaltyKick::draw() {
    _drawBack();
    _drawField();
    platform::resetDrawState();
    _drawMouse();
}

void TPenaltyKick::_drawBack() {
    drawEventPanelBackdrop(ekran, alpha);
    platform::resetDrawState();
}

void TPenaltyKick::_drawField() {
    _drawBall();
    _drawPaletka();
    if (state == "WAIT" || state == "POWER") {
        _drawStrzalka();
        _drawInfo();
    }
}

void TPenaltyKick::_drawInfo() {
    // How to kick, under the field while the player aims: the first kick of
    // a newcomer needs it.
    platform::resetDrawState();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.6f * alpha);
    drawWrappedText(txtInfo, 243, 613, 540.0f, "CENTER", 0.0f, infoFont, 1);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    drawWrappedText(txtInfo, 242, 612, 540.0f, "CENTER", 0.0f, infoFont, 1);
    platform::resetDrawState();
}

float TPenaltyKick::countAlpha() const {
    // The last edge (left, top, right, bottom) the ball is beyond counts.
    float beyond = 0.0f;
    if (ballX < rect.x1) beyond = rect.x1 - ballX;
    if (bally < rect.y1) beyond = rect.y1 - bally;
    if (ballX > rect.x2) beyond = ballX - rect.x2;
    if (bally > rect.y2) beyond = bally - rect.y2;
    beyond = std::min(beyond, kFadeReach);
    // A ball 5 beyond the field draws at 1 - 5/20 = 0.75 alpha; at 20 or more it is hidden.
    return 1.0f - beyond / kFadeReach;
}

// At the spot (bally = startY) the scale is 1; at the top (bally 0) it is 1 - 0.7 = 0.3.
float TPenaltyKick::ballScale() const { return 1.0f - kFarthestScale * (1.0f - bally / startY); }

void TPenaltyKick::_drawBall() {
    platform::resetDrawState();
    platform::setAlpha(alpha * countAlpha());
    const float s = ballScale();
    platform::setScale(s, s);
    platform::drawImage(ball, ballX, bally);
}

void TPenaltyKick::_drawPaletka() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(paletka, px, py);
}

void TPenaltyKick::_drawStrzalka() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setScale(sx, sy);
    // The handle (14, 125) set in setup is the arrow's pivot, so drawn at the ball it rotates
    // around the ball.
    platform::setRotation(k);
    platform::drawImage(arrow, ballX, bally);
    platform::resetDrawState();
}
