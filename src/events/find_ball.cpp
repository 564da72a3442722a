/*
 * Gives the find-the-ball game its cards and rules on the shared screen. A card whose check finds
 * the ball calls win, a bonus card throws a spark burst from its centre, and anything else plays
 * the dull sound. Bonuses go only on blank cards, after the ball has been placed.
 */
#include "events/find_ball.h"

#include "app/content_paths.h"
#include "app/random.h"

void TFindCard::_update_check() {
    state = "LIE";
    if (t == findcard::kBall) {
        playSound("spec-card-use");
        game->win();
    } else if (t == findball::kBonus) {
        playSound("spec-card-use");
        game->givePoints(xC, yC);
    } else {
        playSound("spec-card-over");
    }
}

TFindBall::TFindBall() { id = "FIND-BALL"; }

void TFindBall::_prepareRandomPoints() {
    std::vector<TFlipCard*> others = blankCards();
    const int bonuses = randomInt(1, 3);
    for (int n = 0; n < bonuses; ++n)
        if (TFlipCard* card = takeRandomCard(others)) card->t = findball::kBonus;
}

void TFindBall::win() {
    showMessage(txtWin);
    // gameWon reads foundBall, so this is what makes mainLoop return 1.
    foundBall = 1;
    dAlpha = 0.0f;
}

void TFindBall::lose() {
    showMessage(txtLose);
    foundBall = 0;
    dAlpha = 0.0f;
}

std::unique_ptr<TFlipCard> TFindBall::newCard() { return std::make_unique<TFindCard>(this); }

const char* TFindBall::textsPath() const { return contentpath::kFindBallTexts; }

std::vector<const char*> TFindBall::facePaths() const {
    return {contentpath::kFindBallBlank, contentpath::kFindBallBall, contentpath::kFindBallScore};
}
