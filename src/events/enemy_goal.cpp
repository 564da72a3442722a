/*
 * Runs the opponent's attack: the shared lottery panel over the attack deck, drawn over a chosen
 * screen, returning 1 only when the card stopped on has id 1. Escape can leave the panel without a
 * pick, which leaves the result 0.
 */
#include "events/enemy_goal.h"

#include "app/content_paths.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "platform/system.h"

TEnemyGoal::TEnemyGoal() { id = "OPPONENT-GOAL"; }

std::string TEnemyGoal::deckDataPath() const { return contentpath::kEnemyGoalData; }
std::string TEnemyGoal::deckTextPath() const { return contentpath::kEnemyGoalTexts; }

// The screen stored by the last mainLoop, or the card game before any.
TEkran* TEnemyGoal::backdrop() const { return behind ? behind : static_cast<TEkran*>(mainGame); }

void TEnemyGoal::_preparePick() {
    TLotteryPanel::_preparePick();
    // Cleared for every opening, so a panel left by escape or without a pick reports no goal.
    goaljest = 0;
}

void TEnemyGoal::onPicked() { goaljest = pickedEvent && pickedEvent->id == 1 ? 1 : 0; }

int TEnemyGoal::mainLoop(TEkran* screen) {
    behind = screen ? screen : static_cast<TEkran*>(mainGame);
    if (!hasCards()) {
        // Without an attack deck there is no attack, so no goal.
        reportEmptyDeck();
        return 0;
    }
    runPanel();
    if (pickedEvent) platform::printLine("ATTACK : " + std::to_string(pickedEvent->id));
    // 0 when the deck is empty, nothing was picked, or the picked card is not id 1.
    return goaljest;
}
