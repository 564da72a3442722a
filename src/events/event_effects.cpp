// The event panel: which event cards an opening offers, and what the picked
// card does to the card game.
#include <algorithm>

#include "app/content_paths.h"
#include "app/singletons.h"
#include "cardgame/main_game.h"
#include "events/event_panel.h"
#include "events/find3_cards.h"
#include "events/find_ball.h"
#include "events/penalty_kick.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"

TEventPanel::TEventPanel() { id = "EVENT-PANEL"; }

std::string TEventPanel::deckDataPath() const { return contentpath::kEventsData; }
std::string TEventPanel::deckTextPath() const { return contentpath::kEventsTexts; }

void TEventPanel::filterCandidates(std::vector<EventCardRef>& candidates) const {
    // The first layouts of a tournament are for learning the table: no card
    // that takes cards, a wild card or a goal away from a newcomer.
    const TProfile* p = currentProfile();
    if (!p || p->meczID != 1 || p->levelId >= 4) return;
    std::erase_if(candidates,
                  [](const EventCardRef& c) { return c->id == 2 || c->id == 3 || c->id == 12 || c->id == 13; });
}

void TEventPanel::developerKeys() {
    if (TMainGame::cheatsOn() && platform::keyHit(platform::KEY_SPACE)) stepTime = 1000;
}

int TEventPanel::mainLoop() {
    if (!hasCards()) {
        reportEmptyDeck();
        return 0;
    }
    runPanel();
    if (!pickedEvent || !mainGame) return 0;
    platform::printLine("EVENT : " + std::to_string(pickedEvent->id));
    mainGame->_prepareHint();
    applyEvent(pickedEvent->id);
    return 0;
}

void TEventPanel::applyEvent(int eventId) {
    TMainGame& game = *mainGame;
    switch (eventId) {
        case 1: game.goal(); break;
        case 2: game.eraseDeckCards(4); break;
        case 3: game.eraseDeckCards(2); break;
        case 4:
            if (find3Cards && find3Cards->mainLoop() == 1) game.goal();
            break;
        case 5:
            if (penaltyKick && penaltyKick->mainLoop(mainGame) == 1) game.goal();
            break;
        case 6:
            if (globalSnd) globalSnd->playMySound("good2");
            game.addPass(0.3f);
            break;
        case 7: game.eraseCards(4); break;
        case 8: game.eraseCards(2); break;
        case 9:
            if (findBall && findBall->mainLoop() == 0) game.removeScore(500);
            break;
        case 10: game.removePass(0.3f); break;
        case 11: game.addScore(500, nullptr, nullptr); break;
        case 12: game.destroyRandomHandCard(); break;  // an empty hand loses nothing
        case 13: game.goalOpponent(); break;
        case 14: game.addDeckCards(5); break;
        case 15: game.giveNewRandomSpecCard(); break;
        default: break;
    }
}
