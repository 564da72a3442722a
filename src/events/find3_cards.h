// The find-three-cards mini-game, opened by an event card: ten face-down
// cards in two rows hide the ball, two players and seven blanks. The player
// has seven turns and wins by turning up all three (mainLoop returns 1, and
// the event gives the player a goal); when the seventh card has settled
// without them the game is lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/find_cards.h"
#include "events/flip_card.h"

class TFind3Cards;

// What a card of this game may hide, besides a blank and the ball.
namespace find3 {
inline constexpr int kPlayer1 = 2;
inline constexpr int kPlayer2 = 3;
inline constexpr int kTurns = 7;
}  // namespace find3

// A card of the find-three-cards grid.
class TFindCard2 : public TFlipCard {
public:
    explicit TFindCard2(TFind3Cards* game) : game(game) {}

    TFind3Cards* game;

    // Counts the ball or a player; the third of them wins the game.
    void _update_check() override;
};

class TFind3Cards : public TFindCardsScreen {
public:
    TFind3Cards();

    int foundPlayer = 0;  // players face up, 0 to 2

    void _prepareSettings() override;
    // Puts the two players under two of the cards other than the ball.
    void _prepareRandomPoints() override;
    // 1 when the ball and both players are face up.
    virtual int udaloSie() const;
    bool gameWon() const override { return udaloSie() == 1; }

protected:
    int startingTurns() const override { return find3::kTurns; }
    std::unique_ptr<TFlipCard> newCard() override;
    const char* textsPath() const override;
    std::vector<const char*> facePaths() const override;
};
