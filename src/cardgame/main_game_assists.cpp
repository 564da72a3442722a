// The player's assists on the game screen: the buttons shuffle, back (undo)
// and retry with the counters they spend, the menu button, the shuffle that
// deals every card to a new slot of the layout, and the undo history.
#include <algorithm>

#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "cardgame/zdarzenie.h"
#include "gui/gui.h"
#include "menus/in_game_menu.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"
#include "tournament/mecz.h"

namespace {

// An assist counter as the buttons read it: never below 0.
int counter(int TProfile::*which) {
    TProfile* profile = currentProfile();
    return profile ? std::max(0, profile->*which) : 0;
}

// Spends one of an assist counter; false (and nothing spent) when none is
// left. Without a profile (the level editor's test) assists are free.
bool spend(int TProfile::*which) {
    TProfile* profile = currentProfile();
    if (!profile) return true;
    if (profile->*which <= 0) return false;
    profile->*which -= 1;
    return true;
}

}  // namespace

// --- buttons -------------------------------------------------------------------------------------

bool TMainGame::layoutInPlay() const {
    return !allreadyWin && state != "WIN" && state != "END" && state != "MAIN-MENU" && state != "RESTART";
}

void TMainGame::_updateGUI() {
    if (Gui) {
        // Once the layout is decided (the end captions, the summary) the
        // assists have nothing left to act on.
        const bool open = !allreadyWin;
        const int shuffles = counter(&TProfile::CReshuffle);
        Gui->setItemState("shuffle", shuffles > 0, open && shuffles > 0);
        // Taking a move back while the cards are being dealt anew would
        // leave the shuffle waiting for a card that never comes.
        Gui->setItemState("back", 1, open && counter(&TProfile::CUndo) > 0 && !zapis.empty() && !shuffleUnderWay());
        Gui->setItemState("retry", 1, open && counter(&TProfile::CRetry) > 0);
        Gui->setItemState("MENU", 1, open);
    }
    _updateGui();
}

void TMainGame::_controlGUI() {
    if (!Gui) return;
    // Each id is asked once a frame: every answer of 1 plays the click.
    const bool menu = Gui->clickedItem("MENU");
    const bool shuffleAsked = Gui->clickedItem("shuffle");
    const bool back = Gui->clickedItem("back");
    const bool retryAsked = Gui->clickedItem("retry");
    // A decided layout only waits for its summary: nothing may take its
    // last pair or its clearing bonus back, or leave it half put away.
    if (!layoutInPlay()) return;
    if (menu) goMENU();
    // The assists act on the table once its cards have come in, and not
    // while a panel's work is being carried out.
    if (state != "GAME") return;
    if (shuffleAsked) shuffle();
    if (back) cofnij();
    if (retryAsked) retry();
}

void TMainGame::goMENU() {
    const std::string answer = inGameMenu ? upperCase(inGameMenu->mainLoop()) : "RESUME";
    if (answer == "RESTART") retry();
    if (answer == "MAIN-MENU") setState("MAIN-MENU");
}

void TMainGame::retry() {
    if (allreadyWin || !spend(&TProfile::CRetry)) return;
    dFade = 1.0f;
    setState("Restart");
}

// --- the shuffle ---------------------------------------------------------------------------------

void TMainGame::shuffle() {
    _prepareHint();
    // The shuffle deals the table as it lies: a card still on its way to the
    // table (flying back after an undo, being dealt, landing from an event)
    // would miss its slot and keep the shuffle waiting for ever.
    if (!level || allreadyWin || !tableCardsSettled() || !spend(&TProfile::CReshuffle)) return;
    countMove();
    giveDeckCards();
    if (globalSnd) globalSnd->playMySound("gwizdek" + std::to_string(randomInt(0, 1)));
    const int b = static_cast<int>(level->cards.size());
    std::vector<TDim> pool = level->allCards;
    const CardList cards = level->cards;
    int k = 0;
    for (const CardRef& c : cards) {
        if (c->state == "ERASE") continue;
        const int delay = (b - k) * (c->helpDeck ? 10 : 5);
        ++k;
        if (c->helpDeck) {
            // Dealt cards go back into the deck; they need no slot.
            c->shuffle(delay, TDim{});
            continue;
        }
        TDim slot;
        if (!pool.empty()) {
            slot = getRandomCardPosition(pool);
        } else {
            // More cards than slots: this one comes back to where it lay.
            reportOnce("Napotkano problem : more table cards than slots of the layout to shuffle them to");
            slot = newDim(c->dim.x, c->dim.y, c->rot, static_cast<float>(c->numer));
        }
        c->shuffle(delay, slot);
    }
    _shuffle = 1;
}

TDim TMainGame::getRandomCardPosition(std::vector<TDim>& pool) {
    if (pool.empty()) return TDim{};
    const size_t r = static_cast<size_t>(randomInt(1, static_cast<int>(pool.size())) - 1);
    const TDim slot = pool[r];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v)); };
    return newDim(whole(slot.x), whole(slot.y), whole(slot.w), whole(slot.h));
}

int TMainGame::sortCards(const CardRef& a, const CardRef& b) { return a->numer - b->numer; }

void TMainGame::_updateCardsShuffle() {
    if (!_shuffle || !level) return;
    const bool allOut = std::all_of(level->cards.begin(), level->cards.end(),
                                    [](const CardRef& c) { return c->helpDeck || c->state == "SHUFFLE2"; });
    if (!allOut) return;
    // The drawing order becomes the layout's slot order.
    std::stable_sort(level->cards.begin(), level->cards.end(),
                     [](const CardRef& a, const CardRef& b) { return sortCards(a, b) < 0; });
    level->makeDeckAfterShuffle();
    level->checkCardsShuffle();
    const CardList cards = level->cards;
    int k = 0;
    for (const CardRef& c : cards) c->shuffle3(5 * k++);
    _shuffle = 0;
}

// --- undo ----------------------------------------------------------------------------------------

void TMainGame::zdarzenie(const std::shared_ptr<TZdarzenie>& record) {
    countMove();
    if (!record || !record->c1) return;
    const int id = record->c1->cardId();
    if (id == cardid::kEvent || id == cardid::kOpponentGoal) return;
    record->pass = pass;
    record->dPass = dPass;
    record->lastSeqN = lastSeqN;
    record->seqCombo = seqCombo;
    record->sequenceCard = sequenceCard;
    if (mecz) {
        record->wynik1 = mecz->wynik1;
        record->wynik2 = mecz->wynik2;
        record->punkty = mecz->punkty;
        record->allScore = mecz->allScore;
    }
    if (level) {
        record->lWynik1 = level->wynik1;
        record->lWynik2 = level->wynik2;
        record->score = level->score;
    }
    zapis.push_back(record);
}

void TMainGame::cofnij() {
    // Nothing is taken back while the cards are being dealt anew, nor once
    // the layout is decided.
    if (zapis.empty() || shuffleUnderWay() || allreadyWin || !spend(&TProfile::CUndo)) return;
    countMove();
    std::shared_ptr<TZdarzenie> record = zapis.back();
    zapis.pop_back();
    record->run();
    if (level) level->checkCards(1);
}
