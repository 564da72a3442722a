// The rules of play: picking cards, pairs and their points, runs, the deck
// and its restore, the reserve row, wild cards and the hand, special pieces,
// the pairs on offer and the idle hint.
#include <algorithm>

#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "cardgame/zdarzenie.h"
#include "effects/captions.h"
#include "gui/mouse.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"

namespace {

// Every click handler calls _prepareHint, which sets the hint time to now plus this delay, so a
// hint appears only after ten seconds without a click.
constexpr int kHintDelayMs = 10000;
// The hand can hold at most this many wild cards, and they are drawn from the first this-many
// entries of the catalogue.
constexpr int kHandSize = 13;

void playSound(const std::string& id) {
    if (globalSnd) globalSnd->playMySound(id);
}

// Plays one of several numbered kick sounds, picked at random.
void playKick() { playSound("kick" + std::to_string(randomInt(0, 4))); }

// Only a card with an id below the reserve slot's can be parked in a reserve slot, whichever of
// the two was clicked first.
bool isOrdinary(const CardRef& c) { return c && c->cardId() < cardid::kReserveSlot; }

// A wild card lying on the table (not yet collected) never pairs there.
bool wildOnTable(const CardRef& c) { return c->wild && !c->inWildCards(); }

// Reserve slots, event and opponent-goal cards act when clicked and never
// pair, even two of a kind; stand-in identities never pair either.
bool pairable(const CardRef& c) {
    if (!c || !c->cd || c->cd->placeholder) return false;
    const int id = c->cd->id;
    return id < cardid::kReserveSlot || id > cardid::kOpponentGoal;
}

// Cards pair on equal nazwa alone, so their kolor may differ; the kolor only adds bonus points in
// clickCard.
bool canPair(const CardRef& a, const CardRef& b) { return pairable(a) && pairable(b) && a->cd->nazwa == b->cd->nazwa; }

}  // namespace

// Resting the pointer in the top-right corner (x above 700, y below 100) shows the results panel.
// A press over the deck deals a card, and a press over a table card goes to clickCard.
void TMainGame::_GAME_update_over() {
    if (currentMouse && currentMouse->x > 700 && currentMouse->y < 100) showWyniki();
    if (!level) return;
    level->updateCards();
    over = level->over;
    const bool pressed = currentMouse && currentMouse->leftPressed;
    if (level->updateDeckOVER() && pressed) giveDeckCard();
    if (over && pressed) clickCard(over);
    lastOver = over;
}

// The special cards are handled first, then a wild card still lying on the table is collected.
// Otherwise the card is picked, unpicked if clicked twice, paired with the picked card, or becomes
// the new pick.
void TMainGame::clickCard(const CardRef& card) {
    if (!card) return;
    _prepareHint();
    if (clickRealySpecialCard(card)) {
        picked = nullptr;
        return;
    }
    if (card->wild && card->state.empty() && !card->inWildCards()) {
        clickSpecCard(card);
        return;
    }
    // A hand card chosen earlier stands in as the first card of the pair when nothing on the table
    // is picked.
    if (card != specClicked && !picked) picked = specClicked;
    if (!picked) {
        picked = card;
    } else if (picked == card) {
        picked = nullptr;
    } else if (matchCards(picked, card)) {
        // The pair is recorded with the pile positions before either card leaves the table.
        zdarzenie(newMatchRecord(picked, card, getEraseDim(0), getEraseDim(1)));
        // The run test compares against lastSeqN from the previous pair, so it must come before
        // matchSequence or matchSequenceReset overwrites that value.
        const bool continues = matchSequenceRight(card);
        if (!continues) eraseErasedCards();
        // The pile positions are copied because the two erase calls receive pointers to them.
        const TDim pileA = eraseDim[0], pileB = eraseDim[1];
        CardRef first = picked;
        first->erase(&pileA, 0);
        card->erase(&pileB, 0);
        if (continues) matchSequence(card);
        else matchSequenceReset(card);

        // With m = dPass + 1 and dPass 0.5, the base is 75. A PERFECT pair adds 37.5 for 112
        // points in all. COLOR and PERFECT never both apply, since theSameColor needs two
        // different kolor values.
        const float m = dPass + 1.0f;
        float points = 50.0f * m;
        const int x = static_cast<int>(card->dim.x), y = static_cast<int>(card->dim.y);
        addScoreCaption(static_cast<int>(50.0f * m), "POINTS", x, y - 40);
        int offset = 0;
        if (theSameColor(first->cd, card->cd)) {
            addScoreCaption(static_cast<int>(25.0f * m), "COLOR", x, y);
            points += 25.0f * m;
            offset += 40;
        }
        if (first->cd->kolor == card->cd->kolor) {
            // The caption shows the full 50 x m; the score gains 25 x m.
            addScoreCaption(static_cast<int>(50.0f * m), "PERFECT", x, y + offset);
            points += 25.0f * m;
            offset += 40;
        }
        // The SEQ caption always shows 1, whatever the run's length.
        if (continues) addScoreCaption(1, "SEQ", x, y + offset);
        addScore(static_cast<int>(points), card, first);
        picked = nullptr;
    } else {
        picked = card;
    }
    specClicked = nullptr;
}

// Returns 1 when the click was used up here, so clickCard stops. Returns 0 to let clickCard treat
// the card as an ordinary pick. Nothing here applies when either card is wild.
int TMainGame::clickRealySpecialCard(const CardRef& card) {
    _prepareHint();
    if (card->wild || (picked && picked->wild)) return 0;
    const int id = card->cardId();
    if (id == cardid::kEvent) {
        specialEvent(card);
        return 1;
    }
    if (id == cardid::kOpponentGoal) {
        enemyGoalHit(card);
        return 1;
    }
    if (id == cardid::kReserveSlot) {
        // A second reserve slot clicked after a slot is swallowed, with nothing parked.
        if (picked && picked->cardId() == cardid::kReserveSlot) return 1;
        if (isOrdinary(picked)) {
            sendToRezerwowy(picked, card);
            return 1;
        }
        return 0;
    }
    // The reverse order, a slot picked first and then an ordinary card, parks the card just the
    // same.
    if (picked && picked->cardId() == cardid::kReserveSlot && isOrdinary(card)) {
        sendToRezerwowy(card, picked);
        return 1;
    }
    return 0;
}

// Returns 0 without side effects when the cards cannot pair. On a pair it clears the count of
// deals since the last pair and raises bestPass to the current run length.
int TMainGame::matchCards(const CardRef& a, const CardRef& b) {
    if (!canPair(a, b)) return 0;
    playKick();
    deckCount = 0;
    checkIfBonus(a);
    checkIfBonus(b);
    bestPass = std::max(bestPass, seqCombo);
    playSound("match-cards");
    platform::printLine("SEQ COMBO : " + std::to_string(seqCombo));
    if (globalSnd) globalSnd->playSequence(seqCombo);
    playSound("deck");
    matchesCounter += 1;
    return 1;
}

// Only the kolor pairs 1 with 4 and 2 with 3 count, in either order. Equal values or a null card
// give 0.
int TMainGame::theSameColor(const CardDataRef& a, const CardDataRef& b) const {
    if (!a || !b) return 0;
    const int p = a->kolor, q = b->kolor;
    return (p == 1 && q == 4) || (p == 4 && q == 1) || (p == 2 && q == 3) || (p == 3 && q == 2);
}

// The run continues when seqN equals lastSeqN or is one away, with 14 and 2 also adjacent. After
// 14, a 2 continues the run; after 5, a 7 breaks it.
int TMainGame::matchSequenceRight(const CardRef& card) const {
    if (!card || !card->cd) return 0;
    const int r = card->cd->seqN, l = lastSeqN;
    return r == l + 1 || r == l - 1 || (r == 14 && l == 2) || (r == 2 && l == 14) || r == l;
}

void TMainGame::matchSequence(const CardRef& card) {
    const int c = seqCombo;
    lastSeqN = card && card->cd ? card->cd->seqN : 0;
    seqCombo = c + 1;
    sequenceCard = card ? card->cd : nullptr;
    // The comparison uses seqCombo's value before the increment, so the announcement plays once,
    // on the pair that lifts the run past minPassCombo.
    if (c == minPassCombo) {
        // The run has just reached three pairs: the long-pass announcement.
        if (globalSnd) globalSnd->playPassComment(pickedCommentator, 1);
        createImgCaption(captionEffectImage(9), 512.0f, 384.0f - 200.0f, 2000);
    }
}

// A broken run longer than minPassCombo is paid out as a pass. seqCombo restarts at 1 because the
// new pair opens the next run.
void TMainGame::matchSequenceReset(const CardRef& card) {
    lastSeqN = card && card->cd ? card->cd->seqN : 0;
    sequenceCard = card ? card->cd : nullptr;
    if (seqCombo > minPassCombo) {
        giveSequencePass();
        playKick();
    }
    seqCombo = 1;
}

// The card moves from the table list to the reserve list, and the used slot flies off to a random
// point above the screen: x from -200 to 1200, y from -200 to -100.
void TMainGame::sendToRezerwowy(const CardRef& card, const CardRef& slot) {
    if (!card || !slot || !level) return;
    // Only a card of the table is parked: one already parked stays in its
    // slot (parking it again would put it in the reserve twice).
    if (!containsCard(level->cards, card.get())) return;
    _prepareHint();
    removeCard(level->cards, card.get());
    level->listaRezerwowych.push_back(card);
    card->rezerwa(slot);
    const TDim away = newDimAt(static_cast<float>(randomInt(-200, 1200)), static_cast<float>(randomInt(-200, -100)));
    slot->eraseDefinitly2(&away, 0);
}

// Deals from the deck while it has cards. Once it is empty, a click spends one of the profile's
// restores and counts as a move. With no restore left, it ends the layout through WIN().
void TMainGame::giveDeckCard() {
    over = nullptr;
    picked = nullptr;
    // While a shuffle runs the deck's cards are out with the others: a click
    // would find the deck empty and spend a restore, or end the layout.
    if (!level || level->isCardMoving() || shuffleUnderWay() || allreadyWin) return;
    _prepareHint();
    if (!level->deck.empty()) {
        CardRef dealt = level->addCardFromDeck();
        if (dealt) zdarzenie(newDealRecord(dealt));
        const int before = deckCount;
        deckCount += 1;
        // deckCount counts deals since the last pair; the fifth deal in a row plays the comment
        // and starts the count again.
        if (before == 4) {
            if (globalSnd) globalSnd->playToMuchDeckComment(pickedCommentator, 1);
            deckCount = 0;
        }
        playSound("deck");
        return;
    }
    TProfile* profile = currentProfile();
    if (profile && profile->CRestore > 0) {
        if (globalSnd) globalSnd->playRestoreComment(pickedCommentator, 1);
        level->addCardFromDeck();
        profile->CRestore -= 1;
        countMove();
        playSound("restore");
        return;
    }
    playSound("bad" + std::to_string(randomInt(0, 5)));
    WIN();
}

void TMainGame::giveDeckCards() {
    if (level) level->addDeckCardsToCards();
}

// Any index other than 0 gives the second pile, so the lookup never leaves the two-entry array.
TDim TMainGame::getEraseDim(int i) const { return eraseDim[i == 0 ? 0 : 1]; }

// --- wild cards --------------------------------------------------------------------------------

void TMainGame::clickSpecCard(const CardRef& card) {
    if (!card) return;
    _prepareHint();
    // keep holds its own reference, because card may refer into level->cards, which removeCard
    // changes.
    CardRef keep = card;
    if (card->pickUp()) {
        if (level) level->checkCards(0);
        return;
    }
    if (level) {
        removeCard(level->cards, card.get());
        level->checkCards(0);
    }
}

void TMainGame::_updateSpecCards() {
    specOver = nullptr;
    TProfile* profile = currentProfile();
    if (profile) {
        // The walk goes over a copy of the hand. When several cards report the pointer, the last
        // of them becomes specOver.
        const CardList hand = profile->specCards;
        for (const CardRef& c : hand)
            if (c->update()) specOver = c;
    }
    if (specOver) {
        specOver->state = "PULL-UP";
        // The hand plays only while the table does.
        const bool playing = state == "GAME" && !allreadyWin;
        if (playing && currentMouse && currentMouse->leftPressed) clickSpecCardUse(specOver);
    }
    // The sound plays only on the frame the pointer reaches a different hand card.
    if (specOver != lastSpecOver && specOver) playSound("spec-card-over");
    lastSpecOver = specOver;
}

// The first hand click with nothing chosen only marks the card, and clicking it again unmarks it.
// Any other hand click makes the marked card the pick and tries to pair it through clickCard.
void TMainGame::clickSpecCardUse(const CardRef& card) {
    _prepareHint();
    playSound("spec-card-use");
    if (!picked && !specClicked) {
        specClicked = card;
        return;
    }
    if (specClicked == card) {
        specClicked = nullptr;
        return;
    }
    if (!picked) picked = specClicked;
    clickCard(card);
}

CardDataList TMainGame::createCardsFiguresList() const {
    // With fewer catalogue entries than a full hand the list is empty, so getRandomSpecCard
    // returns null.
    if (cardCatalogue.size() < kHandSize) return {};
    return CardDataList(cardCatalogue.begin(), cardCatalogue.begin() + kHandSize);
}

CardDataRef TMainGame::getRandomSpecCard() const {
    TProfile* profile = currentProfile();
    CardDataList free;
    for (const CardDataRef& cd : createCardsFiguresList())
        if (!profile || !profile->getSpecCard(cd->seqN)) free.push_back(cd);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(randomInt(0, static_cast<int>(free.size()) - 1))];
}

void TMainGame::giveNewRandomSpecCard() {
    TProfile* profile = currentProfile();
    // Nothing is given when the hand is already full or no figure is free.
    if (!level || (profile && profile->specCards.size() >= kHandSize)) return;
    CardDataRef cd = getRandomSpecCard();
    if (!cd) return;
    CardRef c = level->newCard(cd);
    c->side = 1;
    c->wild = 1;
    c->dim = newDimAt(512.0f, 384.0f);
    c->sx = c->sy = 1.0f;
    c->ca = 0.0f;
    // pickUp runs while the card is in the table list, as it does for a wild card clicked on the
    // table. The card is then taken off the list.
    level->cards.push_back(c);
    c->pickUp();
    removeCard(level->cards, c.get());
}

// --- pairs on offer and the hint ---------------------------------------------------------------

CardList TMainGame::getOnlyGameCards() const {
    // Only cards with side 1 count, the face-up ones.
    CardList out;
    if (!level) return out;
    for (const CardRef& c : level->cards)
        if (c->side == 1) out.push_back(c);
    return out;
}

CardList TMainGame::getShowedCards() const {
    CardList out = getOnlyGameCards();
    if (TProfile* profile = currentProfile())
        out.insert(out.end(), profile->specCards.begin(), profile->specCards.end());
    // Reserve cards with ids below kNeverDealt are added unless already in the list.
    if (level)
        for (const CardRef& c : level->listaRezerwowych)
            if (c->cardId() < cardid::kNeverDealt && !containsCard(out, c.get())) out.push_back(c);
    return out;
}

// Both cards of a found pair are removed from the list, so each card joins at most one pair. With
// no partner the list is left as it was.
CardPairRef TMainGame::getPaire(CardList& list, const CardRef& card) const {
    if (!card || wildOnTable(card)) return nullptr;
    for (const CardRef& other : list) {
        if (other == card || wildOnTable(other) || !canPair(card, other)) continue;
        auto pair = std::make_shared<TCardPair>();
        pair->card1 = card;
        pair->card2 = other;
        removeCard(list, card.get());
        removeCard(list, other.get());
        return pair;
    }
    return nullptr;
}

namespace {

// Cards are taken in their original order, skipping those already paired, so three cards of one
// nazwa give one pair.
std::vector<CardPairRef> pairsAmong(const TMainGame& game, CardList cards) {
    std::vector<CardPairRef> pairs;
    const CardList order = cards;
    for (const CardRef& c : order) {
        if (!containsCard(cards, c.get())) continue;
        if (CardPairRef p = game.getPaire(cards, c)) pairs.push_back(p);
    }
    return pairs;
}

}  // namespace

std::vector<CardPairRef> TMainGame::getPairesList() const { return pairsAmong(*this, getShowedCards()); }

std::vector<CardPairRef> TMainGame::getCardsPairesList() const { return pairsAmong(*this, getOnlyGameCards()); }

int TMainGame::countPaires() const {
    // Gives 0 in the WIN state or while _shuffle is set, without scanning the cards.
    if (state == "WIN" || _shuffle) return 0;
    return static_cast<int>(getPairesList().size());
}

// Pairs among face-up table cards come first; hand and reserve cards are used only when the table
// has none.
CardPairRef TMainGame::getRandomPair() const {
    std::vector<CardPairRef> pairs = getCardsPairesList();
    if (pairs.empty()) pairs = getPairesList();
    if (pairs.empty()) return nullptr;
    return pairs[static_cast<size_t>(randomInt(0, static_cast<int>(pairs.size()) - 1))];
}

void TMainGame::_prepareHint() {
    hintPair = nullptr;
    hintTime = platform::millisecs() + kHintDelayMs;
}

void TMainGame::_updateHint() {
    bool appeared = false;
    if (platform::millisecs() > hintTime && !hintPair) {
        hintPair = getRandomPair();
        if (hintPair) {
            // Both cards of the new hint restart their pulse from zero.
            for (const CardRef& c : {hintPair->card1, hintPair->card2}) {
                c->pairCount = 0;
                c->pairP = 0.0f;
                c->dPairp = 1.0f;
            }
            appeared = true;
        }
    }
    if (hintPair) {
        CardPairRef hint = hintPair;  // a finished pulse clears the game's hint
        hint->card1->_updatePair();
        hint->card2->_updatePair();
    }
    // The waiting comment plays only on the frame a new hint appears, not on every frame it lasts.
    if (appeared && globalSnd) globalSnd->playWaitingComment(pickedCommentator, 1);
}

void TMainGame::_updatePaires() {
    countedPaires = countPaires();
    textOne = countedPaires != 0 ? "SA PARY" : "NIE MA PAR";
    // No pair to make: can the deck still bring one? (the stuck test)
    if (countedPaires == 0 && state == "GAME") _GAME_update_checkDeck();
}

bool TMainGame::isHintCard(const TCard* card) const {
    // Compares raw pointers, so any caller holding a card can ask.
    return hintPair && (hintPair->card1.get() == card || hintPair->card2.get() == card);
}
