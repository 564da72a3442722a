/*
 * Emitters are made by createEmitter into a list and driven by updateEmitters each frame. Each
 * update does nothing before startTime, makes particles whenever waitTime has passed and pushes
 * waitTime inter ms ahead, and leaves the list once endTime has passed. waitTime starts at 0, so
 * the first making comes on the first update from startTime on.
 */
#include "effects/emitter.h"

#include "app/numbers.h"
#include "effects/particle_makers.h"
#include "platform/system.h"

EmitterList emitterList;

void TEmitter::update() {
    const int now = platform::millisecs();
    if (now < startTime) return;
    // The comparisons are strict: with inter 100 and a making at 1000, the next comes on the first
    // update after 1100.
    if (waitTime < now) {
        waitTime = addSaturated(now, inter);
        generate();
    }
    if (endTime < now) destroy();
}

void TEmitter::generate() {
    switch (typ) {
        case kEmitColourSparks:
            sparkleColour(x, y);
            sparkleColour(x, y);
            break;
        case kEmitGreenSpark: sparkleGreen(x, y); break;
        default: break;
    }
}

void TEmitter::destroy() { leaveList(); }

void updateEmitters(EmitterList* list) {
    (list ? *list : emitterList).forEach([](TEmitter& e) { e.update(); });
}

std::shared_ptr<TEmitter> createEmitter(int typ, float x, float y, int delay, int inter, int duration,
                                        EmitterList* list) {
    auto e = std::make_shared<TEmitter>();
    e->typ = typ;
    e->x = x;
    e->y = y;
    e->inter = inter;
    const int now = platform::millisecs();
    e->startTime = addSaturated(now, delay);
    e->endTime = addSaturated(e->startTime, duration);
    e->waitTime = 0;
    e->lista = list ? list : &emitterList;
    e->lista->push_back(e);
    return e;
}
