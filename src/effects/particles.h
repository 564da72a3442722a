// Everything the screens call for particles, emitters, bows, the wild-card
// trail and confetti (captions have effects/captions.h).
#pragma once

#include "effects/bonus_trail.h"
#include "effects/bow.h"
#include "effects/confetti.h"
#include "effects/emitter.h"
#include "effects/particle.h"
#include "effects/particle_makers.h"
