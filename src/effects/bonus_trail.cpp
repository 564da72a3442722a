/*
 * Lays the wild-card trail as jittered stars along a curve from (x1, y1) to (x2, y2).
 */
#include "effects/bonus_trail.h"

#include <memory>

#include "app/random.h"
#include "effects/curve.h"
#include "effects/particle_makers.h"

void bonusTrail(float x1, float y1, float x2, float y2, int kind) {
    float mx = x1, my = y2;
    if (randomInt(0, 1) == 0) {
        mx = x2;
        my = y1;
    }
    std::shared_ptr<TParticle> last;
    float t = 0.0f;
    int k = 0;
    do {
        t += 0.01f;
        // Clamped so t reaches exactly 1.0f and the loop ends.
        if (t > 1.0f) t = 1.0f;
        const float px = curvePoint(x1, mx, x2, t) + static_cast<float>(randomInt(-5, 5));
        const float py = curvePoint(y1, my, y2, t) + static_cast<float>(randomInt(-5, 5));
        last = spinningStar(px, py, 5 * k, 200);
        ++k;
    } while (t != 1.0f);
    // Only the last star credits the bonus.
    last->giveBonusC = kind;
}
