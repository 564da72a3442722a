// Fixed places of the game screen's counters and of the scoreline, in
// picture coordinates: the drawing, the labels that name the counters and
// the panel art (content/gfx/game_panels.py, content/gfx/scoreline.py) agree
// on them.
#pragma once

namespace gamescreen {

struct Point {
    float x, y;
};

// Top-left corners of the black counters on the bottom panel's plates. The
// shuffle and retry counters are written turned by -10 degrees, the pairs
// counter by 9; all of them end above the picture's bottom edge.
inline constexpr Point kShuffleCounter{23.0f, 712.0f};
inline constexpr Point kRetryCounter{33.0f, 742.0f};
inline constexpr Point kUndoCounter{170.0f, 737.0f};
inline constexpr Point kPairsCounter{230.0f, 735.0f};

// The pair row's cards are drawn at this scale, so that the row fits whole
// between the run line and the bottom of the picture.
inline constexpr float kPairRowScale = 0.64f;

// The scoreline plate's top-left corner; inside it the score's LED screen,
// the flag slots, and the goal meter's fill and the ends of its label and
// points.
inline constexpr Point kScoreline{342.0f, 0.0f};
inline constexpr Point kScorelineScore{512.0f, 20.0f};
inline constexpr Point kScorelineFlagA{372.0f, 20.0f};
inline constexpr Point kScorelineFlagB{652.0f, 20.0f};
inline constexpr float kScorelineNameA = 474.0f;  // side A's name ends here
inline constexpr float kScorelineNameB = 550.0f;  // side B's name starts here
inline constexpr Point kGoalMeterFill{442.0f, 45.0f};
inline constexpr float kGoalMeterLabel = 358.0f;   // the label starts here
inline constexpr float kGoalMeterPoints = 668.0f;  // the points end here
inline constexpr float kGoalMeterRow = 47.0f;      // centre line of the meter's row

}  // namespace gamescreen
