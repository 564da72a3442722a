// What the game screen says about its numbers: the permanent scoreline at
// the top (the sides' flags and short names, the score, and the goal meter:
// the points gathered toward the next goal against the points a goal
// needs), and the labels that name each counter while the pointer rests on
// it.
#include <algorithm>
#include <string>

#include "app/singletons.h"
#include "cardgame/game_screen_layout.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "gui/mouse.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

using namespace gamescreen;

namespace {

// How long the pointer rests on a counter before its label shows, so that
// clicking the deck or a button does not flash one.
constexpr int kLabelDelay = 450;

TDim box(float x1, float y1, float x2, float y2) {
    TDim d = newDim(x1, y1, x2 - x1, y2 - y1);
    d.update();
    return d;
}

bool inside(const TDim& b, float x, float y) { return x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2; }

// A text drawn from its left edge, centred on a line.
void drawOnLine(const std::string& text, float left, float line) {
    platform::drawText(text, left, static_cast<float>(static_cast<int>(line) - platform::textHeight(text) / 2));
}

}  // namespace

std::vector<TMainGame::CounterLabel> TMainGame::counterLabels() const {
    std::vector<CounterLabel> out;
    // The assist counters with their buttons, and the pairs counter with
    // the two cards engraved beside it.
    out.push_back({box(kShuffleCounter.x - 15.0f, 696.0f, 102.0f, 734.0f), txtCounterLabels[0]});
    out.push_back({box(kRetryCounter.x - 17.0f, 734.0f, 114.0f, 767.0f), txtCounterLabels[1]});
    out.push_back({box(125.0f, 733.0f, kUndoCounter.x + 34.0f, 767.0f), txtCounterLabels[2]});
    out.push_back({box(kPairsCounter.x - 8.0f, 731.0f, 300.0f, 767.0f), txtCounterLabels[3]});
    if (level) {
        // The pocket of the deck holder with the restores, and the deck.
        const float px = static_cast<float>(level->deckX - 120), py = static_cast<float>(level->deckY - 3);
        out.push_back({box(px - 18.0f, py - 18.0f, px + 18.0f, py + 18.0f), txtCounterLabels[4]});
        if (!level->deck.empty()) {
            const TDim top = level->getDeckDim();
            out.push_back({box(top.x - 36.0f, top.y - 50.0f, top.x + 36.0f, top.y + 50.0f), txtCounterLabels[5]});
        }
    }
    if (mecz) out.push_back({box(kGoalMeterLabel - 4.0f, 36.0f, kGoalMeterPoints + 4.0f, 60.0f), txtCounterLabels[6]});
    return out;
}

void TMainGame::_updateCounterLabels() {
    int under = -1;
    if (currentMouse) {
        const std::vector<CounterLabel> labels = counterLabels();
        for (size_t i = 0; i < labels.size(); ++i)
            if (inside(labels[i].box, static_cast<float>(currentMouse->x), static_cast<float>(currentMouse->y)))
                under = static_cast<int>(i);
    }
    if (under != labelShown) labelSince = platform::millisecs();
    labelShown = under;
}

void TMainGame::_drawCounterLabel() {
    if (labelShown < 0 || platform::millisecs() - labelSince < kLabelDelay) return;
    const std::vector<CounterLabel> labels = counterLabels();
    if (labelShown >= static_cast<int>(labels.size()) || labels[labelShown].text.empty()) return;
    const CounterLabel& label = labels[labelShown];
    platform::resetDrawState();
    platform::setFont(passFont);
    const float w = static_cast<float>(platform::textWidth(label.text)) + 16.0f;
    const float h = static_cast<float>(platform::textHeight(label.text)) + 8.0f;
    // Above the counter, or below it at the top of the picture; inside the
    // picture either way.
    const float x = std::clamp((label.box.x1 + label.box.x2 - w) / 2.0f, 4.0f, 1020.0f - w);
    float y = label.box.y1 - h - 6.0f;
    if (y < 4.0f) y = label.box.y2 + 6.0f;
    // Navy glass with a gold rule on top.
    platform::setColor(9, 16, 38);
    platform::setAlpha(0.9f);
    platform::drawRect(x, y, w, h);
    platform::setAlpha(1.0f);
    platform::setColor(246, 196, 62);
    platform::drawRect(x, y, w, 2.0f);
    platform::setColor(255, 255, 255);
    platform::drawText(label.text, x + 8.0f, y + 4.0f);
    platform::resetDrawState();
}

void TMainGame::_drawScoreline() {
    if (!mecz) return;
    platform::resetDrawState();
    platform::drawImage(scoreline, kScoreline.x, kScoreline.y);
    const TeamRef sides[2] = {mecz->sideA, mecz->sideB};
    const Point flags[2] = {kScorelineFlagA, kScorelineFlagB};
    for (int i = 0; i < 2; ++i)
        if (sides[i] && sides[i]->flag) platform::drawImage(sides[i]->flag, flags[i].x, flags[i].y);

    // The short names beside the score, outlined like the other texts on
    // the table.
    platform::setFont(passFont);
    const TRGB white = newRGB(255, 255, 255);
    const std::string left = sides[0] ? sides[0]->nameShort : "";
    const std::string right = sides[1] ? sides[1]->nameShort : "";
    const int leftW = platform::textWidth(left), rightW = platform::textWidth(right);
    _drawInfoText(left, static_cast<int>(kScorelineNameA) - leftW / 2, static_cast<int>(kScorelineScore.y), &white);
    _drawInfoText(right, static_cast<int>(kScorelineNameB) + rightW / 2, static_cast<int>(kScorelineScore.y), &white);

    platform::resetDrawState();
    platform::setFont(timeFont);
    platform::setColor(0, 255, 0);
    const std::string score = std::to_string(mecz->wynik1) + ":" + std::to_string(mecz->wynik2);
    platform::drawText(score, kScorelineScore.x - static_cast<float>(platform::textWidth(score) / 2),
                       kScorelineScore.y - static_cast<float>(platform::textHeight(score) / 2));

    // The goal meter: the share of the points a goal needs.
    const int need = getGoalScore();
    const int have = std::max(0, mecz->punkty);
    const float share = need > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
    platform::setColor(255, 255, 255);
    if (share > 0.0f) {
        platform::setScale(share, 1.0f);
        platform::drawImage(goalMeterFill, kGoalMeterFill.x, kGoalMeterFill.y);
        platform::setScale(1.0f, 1.0f);
    }
    platform::setFont(scorePanelFont);
    platform::setColor(150, 164, 190);
    drawOnLine(txtNextGoal, kGoalMeterLabel, kGoalMeterRow);
    platform::setColor(0, 255, 0);
    const std::string points = std::to_string(have) + "/" + std::to_string(need);
    drawOnLine(points, kGoalMeterPoints - static_cast<float>(platform::textWidth(points)), kGoalMeterRow);
    platform::resetDrawState();
}
