/*
 * Builds bows and runs them: a bow's trail is laid on its first update, its emitters run on each
 * update, and it arrives through destroy() once they are all gone.
 */
#include "effects/bow.h"

#include "app/numbers.h"
#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "effects/curve.h"
#include "effects/particle.h"

BowList bowList;

namespace {

constexpr float kTrailStep = 0.015f;

// A new bow between the two points, appended to its list.
std::shared_ptr<TBonusBow> newBow(int x1, int y1, int x2, int y2, BowList* list) {
    auto bow = std::make_shared<TBonusBow>();
    bow->x1 = static_cast<float>(x1);
    bow->y1 = static_cast<float>(y1);
    bow->x2 = static_cast<float>(x2);
    bow->y2 = static_cast<float>(y2);
    // A null list means the shared bowList; the bow is appended at once.
    bow->myList = list ? list : &bowList;
    bow->myList->push_back(bow);
    return bow;
}

}  // namespace

void TBonusBow::layTrail(int kind, int inter, int duration, float spread) {
    // per restarts at 0, so the first emitter stands at (x1, y1) and gets 0 for its spread-scaled
    // start.
    per = 0.0f;
    x = curvePoint(x1, mx, x2, per);
    y = curvePoint(y1, my, y2, per);
    createEmitter(kind, x, y, 0, inter, duration, &lista);
    do {
        per += kTrailStep;
        // Clamped so per hits exactly 1.0f, the exact comparison ends the loop, and the last
        // emitter stands at (x2, y2).
        if (per > 1.0f) per = 1.0f;
        x = curvePoint(x1, mx, x2, per);
        y = curvePoint(y1, my, y2, per);
        // The start scales with per: with spread 200, the emitter at per 0.5 gets 100.
        createEmitter(kind, x, y, floatToInt(per * spread), inter, duration, &lista);
    } while (per != 1.0f);
}

void TBonusBow::createRoad() { layTrail(kEmitColourSparks, 20, 200, 200.0f); }

void TBonusBow::createRoad2() { layTrail(kEmitGreenSpark, 50, 300, 500.0f); }

void TBonusBow::update() {
    // poczatek makes sure the trail is laid once; a non-zero score picks the green trail.
    if (poczatek == 0) {
        if (score != 0) createRoad2();
        else createRoad();
        poczatek = 1;
    }
    updateEmitters(&lista);
    if (lista.empty()) destroy();
}

void TBonusBow::destroy() {
    // A failed leaveList means the bow has left already, so the arrival effects run once.
    if (!leaveList()) return;
    if (pass != 0) kick();
    if (score != 0 && mainGame) mainGame->addScore(score, nullptr, nullptr);
}

void TBonusBow::kick() {
    createParticle(7, x2, y2, x2, y2, x2, y2, TRGB{}, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 500.0f, kParticleAlphaBlend, 0,
                   100);
}

void updateBows(BowList& list) {
    list.forEach([](TBonusBow& bow) { bow.update(); });
}

std::shared_ptr<TBonusBow> createScoreBow(int x1, int y1, int x2, int y2, BowList* list, int score) {
    std::shared_ptr<TBonusBow> bow = newBow(x1, y1, x2, y2, list);
    bow->score = score;
    if (randomInt(0, 1) == 0) {
        bow->mx = bow->x2;
        bow->my = bow->y1;
    } else {
        bow->mx = bow->x1;
        bow->my = bow->y2;
    }
    return bow;
}

std::shared_ptr<TBonusBow> createPassBow(int x1, int y1, int x2, int y2, BowList* list) {
    std::shared_ptr<TBonusBow> bow = newBow(x1, y1, x2, y2, list);
    bow->pass = 1;
    // The curve swings wide of the straight line, past the end on one side.
    if (randomInt(0, 1) == 0) {
        // For x2 = 100 and y1 = 200, the control point is (110, 160).
        bow->mx = 1.1f * bow->x2;
        bow->my = bow->y1 - 0.2f * bow->y1;
    } else {
        bow->mx = bow->x1 - 0.2f * bow->x1;
        bow->my = 1.1f * bow->y2;
    }
    return bow;
}
