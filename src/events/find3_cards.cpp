/*
 * Plays the find-three-cards rules on the shared card screen. Each card's check counts the ball
 * into foundBall or a player into foundPlayer, and the game is won by whichever of the three comes
 * up last. The players are placed after the base places the ball, so they only go under blank
 * cards.
 */
#include "events/find3_cards.h"

#include "app/content_paths.h"

void TFindCard2::_update_check() {
    state = "LIE";
    if (t == findcard::kBall) {
        game->foundBall = 1;
        playSound("spec-card-use");
        // The ball wins here only when both players are already face up; turned up earlier, it
        // just waits for them.
        if (game->foundPlayer == 2) game->win();
    } else if (t == find3::kPlayer1 || t == find3::kPlayer2) {
        game->foundPlayer += 1;
        playSound("spec-card-use");
        if (game->foundPlayer == 2 && game->foundBall == 1) game->win();
    } else {
        playSound("spec-card-over");
    }
}

TFind3Cards::TFind3Cards() { id = "FIND-3-CARDS"; }

void TFind3Cards::_prepareSettings() {
    TFindCardsScreen::_prepareSettings();
    // foundPlayer is reset on every prepare, so a replayed screen starts with no players found.
    foundPlayer = 0;
}

void TFind3Cards::_prepareRandomPoints() {
    std::vector<TFlipCard*> others = blankCards();
    if (TFlipCard* card = takeRandomCard(others)) card->t = find3::kPlayer1;
    if (TFlipCard* card = takeRandomCard(others)) card->t = find3::kPlayer2;
}

int TFind3Cards::udaloSie() const { return foundBall == 1 && foundPlayer == 2 ? 1 : 0; }

std::unique_ptr<TFlipCard> TFind3Cards::newCard() { return std::make_unique<TFindCard2>(this); }

const char* TFind3Cards::textsPath() const { return contentpath::kFind3Texts; }

std::vector<const char*> TFind3Cards::facePaths() const {
    return {contentpath::kFind3Blank, contentpath::kFind3Ball, contentpath::kFind3Player, contentpath::kFind3Player2};
}
