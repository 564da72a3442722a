// Whether the table is at rest, and putting a layout away. The player acts on
// the table he sees: a shuffle, a deal, the assists and the stuck test wait
// until nothing is on its way. Leaving and closing bring everything under way
// to its end at once, so the layout kept for resuming is the table the player
// would have seen a moment later, with every point and bonus credited.
#include <algorithm>
#include <array>

#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "effects/bow.h"
#include "effects/particles.h"
#include "platform/system.h"
#include "profiles/profile.h"

namespace {

// At rest, or only moving in ways that change nothing the player may act
// on: the hand's cards lifting under the pointer.
bool settled(const TCard& c) { return c.atRest() || c.state == "PULL-UP" || c.state == "PULL-DOWN"; }

const TCard* firstUnsettled(const CardList& list) {
    for (const CardRef& c : list)
        if (c && !settled(*c)) return c.get();
    return nullptr;
}

// Every list a card of the layout can be in: the table, the reserve, the
// pair pile, flying back after an undo, flying onto the deck, the hand (null
// without a profile).
template <class Game>
auto cardPlaces(Game& game) -> std::array<decltype(&game.backCards), 6> {
    TProfile* profile = currentProfile();
    return {&game.level->cards, &game.level->listaRezerwowych, &game.erasedCards,
            &game.backCards,    &game.additionalCards,         profile ? &profile->specCards : nullptr};
}

// Rounds of putting away: a shuffle needs a few (out, flips, back in).
constexpr int kPutAwayRounds = 40;
// The frame length a put-away round runs with: every animation reaches its
// end within one round.
constexpr float kPutAwayFrame = 1000.0f;

}  // namespace

const TCard* TMainGame::firstMovingCard() const {
    if (!level) return nullptr;
    for (const CardList* list : cardPlaces(*this)) {
        if (!list) continue;
        if (const TCard* c = firstUnsettled(*list)) return c;
    }
    return nullptr;
}

bool TMainGame::shuffleUnderWay() const {
    if (_shuffle) return true;
    if (!level) return false;
    return std::any_of(level->cards.begin(), level->cards.end(),
                       [](const CardRef& c) { return c->state.rfind("SHUFFLE", 0) == 0; });
}

bool TMainGame::tableCardsSettled() const {
    // Cards flying back after an undo or onto the deck are on their way to
    // the table even when they look settled.
    if (shuffleUnderWay() || !backCards.empty() || !additionalCards.empty()) return false;
    return !level || !firstUnsettled(level->cards);
}

bool TMainGame::tableAtRest() const { return tableCardsSettled() && !firstMovingCard(); }

int TMainGame::nothingIsHappening() {
    const TCard* moving = firstMovingCard();
    textTree = moving ? moving->state : std::string();
    return tableAtRest() ? 1 : 0;
}

void TMainGame::finalizeLevel() {
    if (!level) return;
    finishing = true;
    const float frameBefore = frameDelta;
    frameDelta = kPutAwayFrame;
    for (int round = 0; round < kPutAwayRounds && !tableAtRest(); ++round) {
        const int now = platform::millisecs();
        for (CardList* list : cardPlaces(*this)) {
            if (!list) continue;
            const CardList snapshot = *list;
            for (const CardRef& c : snapshot) {
                // Moves still waiting for their start begin now.
                c->time = std::min(c->time, now);
                c->update_off();
            }
        }
        // Cards at their end of the table leave it as they do in play.
        for (CardList* list : {&level->cards, &level->listaRezerwowych}) {
            const CardList snapshot = *list;
            for (const CardRef& c : snapshot)
                if (c->isCardErased()) removeCard(*list, c.get());
        }
        _updateCardsShuffle();
    }
    frameDelta = frameBefore;
    // Points and bonuses on their way count now.
    bowsList.forEach([](TBonusBow& bow) {
        if (bow.score != 0) bow.destroy();
    });
    particleList.forEach([](TParticle& p) {
        if (p.giveBonusC != 0) p.destroy();
    });
    finishing = false;
}
