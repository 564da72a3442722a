// The curve every flying effect follows: a quadratic Bézier curve from a start
// point, pulled toward a control point, to an end point.
#pragma once

// One coordinate of the curve at t (0 at the start, 1 at the end).
inline float curvePoint(float from, float pull, float to, float t) {
    return from + 2.0f * t * (pull - from) + t * t * (from + to - 2.0f * pull);
}
