// The opponent's attack, opened by an opponent-goal card: the lottery panel
// over the attack deck, where stopping on the card with id 1 means the
// opponent scores. The shoot-out runs it over its own screen for each of the
// opponent's penalties.
#pragma once

#include "events/event_panel.h"

class TEnemyGoal : public TLotteryPanel {
public:
    TEnemyGoal();
    int goaljest = 0;          // 1 when the picked card is the opponent's goal
    TEkran* behind = nullptr;  // the backdrop of this opening

    // Runs the attack over `screen` (the card game when null); 1 when the
    // opponent scores. The caller applies the goal.
    virtual int mainLoop(TEkran* screen);
    TEkran* backdrop() const override;

protected:
    std::string deckDataPath() const override;
    std::string deckTextPath() const override;
    int cyclingStepTime() const override { return 250; }
    bool playsPanelSounds() const override { return false; }
    void _preparePick() override;
    void onPicked() override;
    bool escapeLeaves() const override { return true; }
};
