// The find-the-ball mini-game, opened by an event card: ten face-down cards
// in two rows hide the ball, one to three bonus cards and blanks. The player
// has five turns; turning up the ball wins (mainLoop returns 1), a bonus only
// throws sparks, and when the fifth card has settled without the ball the
// game is lost (the event then takes points from the player).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/find_cards.h"
#include "events/flip_card.h"

class TFindBall;

// What a card of this game may hide, besides a blank and the ball.
namespace findball {
inline constexpr int kBonus = 2;
inline constexpr int kTurns = 5;
}  // namespace findball

// A card of the find-the-ball grid.
class TFindCard : public TFlipCard {
public:
    explicit TFindCard(TFindBall* game) : game(game) {}

    TFindBall* game;

    // A blank sounds dull; the ball wins the game; a bonus throws sparks.
    void _update_check() override;
};

class TFindBall : public TFindCardsScreen {
public:
    TFindBall();

    // Puts one to three bonuses under the cards other than the ball.
    void _prepareRandomPoints() override;
    // The messages; a win records the ball as found.
    void win() override;
    void lose() override;
    bool gameWon() const override { return foundBall == 1; }

protected:
    int startingTurns() const override { return findball::kTurns; }
    std::unique_ptr<TFlipCard> newCard() override;
    const char* textsPath() const override;
    std::vector<const char*> facePaths() const override;
};
