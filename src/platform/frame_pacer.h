// Keeps presented frames at most at a fixed rate without drift: each deadline
// is the previous one plus one frame period, so small delays are made up by
// the next frames; when the program falls more than a few frames behind (a
// stall, loading) the schedule starts afresh from now instead of racing.
#pragma once

namespace platform {

class FramePacer {
public:
    explicit FramePacer(double periodMs = 1000.0 / 60.0, double resyncFrames = 3.0)
        : period_(periodMs), resync_(resyncFrames) {}

    // Milliseconds to wait before presenting a frame at time `nowMs`; moves
    // the schedule on by one frame. A frame that stands for `periods` frame
    // periods (a screen at rest drawn at a lower rate) comes that much later
    // than the one before.
    double delayBeforePresent(double nowMs, int periods = 1) {
        if (!started_) {
            started_ = true;
            next_ = nowMs + period_;
            return 0.0;
        }
        if (periods > 1) next_ += period_ * (periods - 1);
        if (nowMs > next_ + resync_ * period_) {
            next_ = nowMs + period_;
            return 0.0;
        }
        double wait = next_ > nowMs ? next_ - nowMs : 0.0;
        next_ += period_;
        return wait;
    }

    void reset() { started_ = false; }

private:
    double period_;
    double resync_;
    double next_ = 0.0;
    bool started_ = false;
};

}  // namespace platform
