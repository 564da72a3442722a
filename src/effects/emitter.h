// Emitters: a point that makes particles every so many milliseconds for a
// while, then leaves its list.
#pragma once

#include <memory>

#include "effects/effect_list.h"

class TEmitter;
using EmitterList = EffectList<TEmitter>;

// What an emitter makes each time (its `typ`).
inline constexpr int kEmitColourSparks = 1;  // two colour sparks
inline constexpr int kEmitGreenSpark = 3;    // one green spark

class TEmitter : public EffectListItem<TEmitter> {
public:
    virtual ~TEmitter() = default;

    float x = 0.0f, y = 0.0f;      // where the particles are made
    int startTime = 0;             // clock (ms) of the first making
    int endTime = 0;               // clock after which it ends
    int waitTime = 0;              // clock after which the next making is due
    int inter = 0;                 // ms between makings
    EmitterList* lista = nullptr;  // the list it was made for
    int typ = 0;                   // what it makes; other kinds make nothing

    // Makes particles when due, then ends once its time is over (so one whose
    // start and end fall in one frame still makes particles once).
    virtual void update();
    virtual void generate();
    // Leaves its list.
    virtual void destroy();
};

// The default list of emitters.
extern EmitterList emitterList;

// Updates every emitter of a list (null: emitterList) in order; an emitter
// may end during the walk.
void updateEmitters(EmitterList* list = nullptr);

// A new emitter of kind typ at (x, y) that starts after delay ms, makes
// particles every inter ms and ends duration ms after its start; appended to
// the list (null: emitterList).
std::shared_ptr<TEmitter> createEmitter(int typ, float x, float y, int delay, int inter, int duration,
                                        EmitterList* list = nullptr);
