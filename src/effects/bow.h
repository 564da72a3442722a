// Bows: a trail of emitters laid along a curve from one screen point to
// another, lighting up one after another toward the end. When the last of its
// emitters has ended the bow arrives: a score bow credits its points to the
// match, a pass bow bursts into a star at its end.
#pragma once

#include <memory>

#include "effects/effect_list.h"
#include "effects/emitter.h"

class TBonusBow;
using BowList = EffectList<TBonusBow>;

class TBonusBow : public EffectListItem<TBonusBow> {
public:
    virtual ~TBonusBow() = default;

    BowList* myList = nullptr;                         // the list it was made for
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // start and end of the trail
    float x = 0.0f, y = 0.0f;                          // working point while the trail is laid
    float mx = 0.0f, my = 0.0f;                        // control point of the curve
    float per = 0.0f;                                  // working curve parameter while the trail is laid
    EmitterList lista;                                 // the bow's own emitters
    int poczatek = 0;                                  // 1 once the trail is laid
    int pass = 0;                                      // 1 for a pass bow (a star burst on arrival)
    int score = 0;                                     // points credited to the match on arrival (0: none)

    // The pass bow's trail: colour sparks, 200 ms per emitter.
    virtual void createRoad();
    // The score bow's trail: green sparks, 300 ms per emitter, spread wider.
    virtual void createRoad2();
    // Lays the trail on the first call, then runs the emitters; arrives when
    // none is left.
    virtual void update();
    // Leaves its list, then the arrival effect: the star burst of a pass bow,
    // the points of a score bow. A bow arrives once; later calls do nothing.
    virtual void destroy();
    // The star burst at the end of the trail.
    virtual void kick();

private:
    // One emitter at the start and one at every step of 0.015 along the curve
    // (single precision, so 68 in all), the later ones starting later in
    // proportion to how far along they stand.
    void layTrail(int kind, int inter, int duration, float spread);
};

// The default list of bows.
extern BowList bowList;

// Runs update() of every bow of the list in order; a bow may arrive (and
// leave the list) during the walk.
void updateBows(BowList& list);

// A bow carrying `score` points from (x1, y1) to (x2, y2), appended to the
// list (null: bowList).
std::shared_ptr<TBonusBow> createScoreBow(int x1, int y1, int x2, int y2, BowList* list, int score);
// A bow from (x1, y1) to (x2, y2) ending in a star burst, appended to the
// list (null: bowList).
std::shared_ptr<TBonusBow> createPassBow(int x1, int y1, int x2, int y2, BowList* list);
