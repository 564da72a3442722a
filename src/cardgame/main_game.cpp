// The game screen's hand-over of a layout, scoring and goals, bonus pieces,
// the pass meter, the events' effects on the table, the end of a layout and
// the texts of the pass meter and the match clock.
#include "cardgame/main_game.h"

#include <algorithm>
#include <cmath>

#include "app/numbers.h"
#include "app/random.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "cardgame/level.h"
#include "cardgame/zdarzenie.h"
#include "effects/captions.h"
#include "events/enemy_goal.h"
#include "events/event_panel.h"
#include "gui/bitmap_font.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"
#include "tournament/mecz.h"

namespace {

// The score counter on the panel, where score bows land and points are taken.
constexpr int kScoreCounterX = 923;
constexpr int kScoreCounterY = 65;
constexpr float kCentreX = 512.0f;
constexpr float kCentreY = 384.0f;

TDim offTheTopTarget(int lowY, int highY) {
    return newDimAt(static_cast<float>(randomInt(-200, 1200)), static_cast<float>(randomInt(lowY, highY)));
}

}  // namespace

TMainGame::TMainGame() {
    id = "MAIN-GAME";
    // The pair row lies in the pass meter's arch, under the run line; its
    // cards are drawn at kPairRowScale so that they lie whole inside the
    // picture.
    eraseDim[0] = newDimAt(485.0f, 734.0f);
    eraseDim[1] = newDimAt(565.0f, 734.0f);
}

TMainGame::~TMainGame() = default;

void TMainGame::newGame() {
    level = std::make_shared<TLevel>();
    erasedCards.clear();
    backCards.clear();
    zapis.clear();
    movesMade = movesSaved = 0;
}

void TMainGame::setLevel(const std::shared_ptr<TLevel>& newLevel, const std::shared_ptr<TMecz>& newMecz) {
    newGame();
    level = newLevel ? newLevel : std::make_shared<TLevel>();
    mecz = newMecz;
    level->checkCards(1);
}

void TMainGame::setState(const std::string& s) {
    state = upperCase(s);
    if (state == "GAME" && globalSnd) globalSnd->playMySound("gwizdek-begin");
}

bool TMainGame::playerIsSideA() const {
    TProfile* profile = currentProfile();
    return !mecz || !profile || !profile->team || mecz->sideA == profile->team;
}

// --- points and goals --------------------------------------------------------------------------

void TMainGame::addScore(int points, const CardRef& cardA, const CardRef& cardB) {
    if (cardA && cardB) {
        // The points travel from each card to the score counter, half on each
        // bow (the odd point is lost); they count when a bow arrives.
        for (const CardRef& c : {cardA, cardB})
            createScoreBow(static_cast<int>(c->dim.x), static_cast<int>(c->dim.y), kScoreCounterX, kScoreCounterY,
                           &bowsList, points / 2);
        return;
    }
    if (level) level->score += points;
    if (!mecz) return;
    mecz->punkty += points;
    mecz->allScore += points;
    const int goalScore = getGoalScore();
    if (mecz->punkty > goalScore) {
        mecz->punkty -= goalScore;
        goal();
    }
}

int TMainGame::getGoalScore() const {
    if (!mecz) return 0;
    const std::shared_ptr<TTeam>& opponent = playerIsSideA() ? mecz->sideB : mecz->sideA;
    return opponent ? opponent->goalScore : 0;
}

void TMainGame::goal() {
    if (globalSnd) globalSnd->playGoalComment(pickedCommentator, 1);
    const bool sideA = playerIsSideA();
    if (mecz) (sideA ? mecz->wynik1 : mecz->wynik2) += 1;
    if (level) (sideA ? level->wynik1 : level->wynik2) += 1;
    if (globalSnd) globalSnd->playMySound("good" + std::to_string(randomInt(0, 2)));
    createSpecImgCaption(captionEffectImage(randomInt(3, 5)), kCentreX, kCentreY, 3000);
    createImgCaption(captionEffectImage(6), kCentreX, kCentreY - 200.0f, 2000);
    showWyniki();
}

void TMainGame::goalOpponent() {
    createSpecImgCaption(captionEffectImage(randomInt(11, 13)), kCentreX, kCentreY, 2000);
    createImgCaption(captionEffectImage(7), kCentreX, kCentreY - 200.0f, 2000);
    if (globalSnd) globalSnd->playOpponentGool(pickedCommentator, 1);
    const bool sideA = playerIsSideA();
    if (mecz) (sideA ? mecz->wynik2 : mecz->wynik1) += 1;
    if (level) (sideA ? level->wynik2 : level->wynik1) += 1;
    showWyniki();
}

void TMainGame::addScoreCaption(int value, const std::string& kind, int x, int y) {
    int word = 0;  // "COLOR" and anything else
    if (kind == "PERFECT") word = 1;
    if (kind == "POINTS") word = 2;
    if (kind == "SEQ") word = 3;
    createTextCaption(word, value, static_cast<float>(x), static_cast<float>(y), 0);
}

void TMainGame::checkIfBonus(const CardRef& card) {
    if (!card) return;
    switch (card->bonusC) {
        case bonus::kShuffle: foundBonus_shuffle(card); break;
        case bonus::kRetry: foundBonus_retry(card); break;
        case bonus::kUndo: foundBonus_undo(card); break;
        case bonus::kRestore: foundBonus_restore(card); break;
        default: break;
    }
}

namespace {

// A trail of stars carries the bonus from the card to its counter, which
// rises when the last star ends; the card carries no bonus any more.
void sendBonusTrail(const CardRef& card, float x, float y) {
    bonusTrail(card->dim.x, card->dim.y, x, y, card->bonusC);
    card->bonusC = bonus::kNone;
}

}  // namespace

void TMainGame::foundBonus_shuffle(const CardRef& card) { sendBonusTrail(card, 77.0f, 715.0f); }

void TMainGame::foundBonus_retry(const CardRef& card) { sendBonusTrail(card, 77.0f, 748.0f); }

void TMainGame::foundBonus_undo(const CardRef& card) { sendBonusTrail(card, 173.0f, 742.0f); }

void TMainGame::foundBonus_restore(const CardRef& card) {
    const float x = level ? static_cast<float>(level->deckX - 160) : 0.0f;
    const float y = level ? static_cast<float>(level->deckY) : 0.0f;
    sendBonusTrail(card, x, y);
}

void TMainGame::giveSequencePass() {
    dPass += 0.1f;
    dPass += 0.1f * static_cast<float>(seqCombo - minPassCombo);
    dPass = std::min(dPass, maxPass);
    showWyniki();
    dKickFrame = 8.0f;
    if (globalSnd) globalSnd->playPassComment(pickedCommentator, 1);
    createPassBow(524, 688, 370, 724, &bowsList);
    bestMultiplier = std::max(bestMultiplier, dPass);
}

void TMainGame::addPass(float x) { dPass = std::min(dPass + x, maxPass); }

void TMainGame::removePass(float x) {
    (void)x;  // always 0.3, whatever is asked
    dPass = std::max(dPass - 0.3f, 0.0f);
}

void TMainGame::eraseErasedCards() {
    const CardList snapshot = erasedCards;
    for (const CardRef& c : snapshot) c->eraseDefinitly(0);
}

// --- events and the end of a layout ------------------------------------------------------------

void TMainGame::specialEvent(const CardRef& card) {
    // While the layout is being put away (leaving, closing) no panel opens:
    // the event card simply stays where it landed.
    if (finishing) return;
    setState("EVENT");
    if (card && !containsCard(eventsCards, card.get())) eventsCards.push_back(card);
}

void TMainGame::_STATE_Event() {
    if (eventPanel) eventPanel->mainLoop();
    const CardList leaving = eventsCards;
    eventsCards.clear();
    for (const CardRef& c : leaving) {
        const TDim away = offTheTopTarget(-200, -100);
        c->eraseDefinitly2(&away, 0);
    }
    if (level) level->checkCards(0);
    if (state == "EVENT") setState("NORMAL");
}

void TMainGame::enemyGoalHit(const CardRef& card) {
    // While the layout is being put away the card leaves without an attack.
    const int scored = !finishing && enemyGoal ? enemyGoal->mainLoop(nullptr) : 0;
    if (card) {
        const TDim away = offTheTopTarget(-200, -100);
        card->eraseDefinitly2(&away, 0);
    }
    if (finishing) return;
    if (scored == 1) {
        goalOpponent();
    } else {
        if (globalSnd) globalSnd->playGoodComment(pickedCommentator, 1);
        createSpecImgCaption(captionEffectImage(0), kCentreX, kCentreY, 2000);
    }
    if (level) level->checkCards(0);
}

void TMainGame::WIN() {
    if (allreadyWin) return;
    if (testing) {
        toExit = 1;
        platform::notify("KONIEC LEVELU");
        return;
    }
    if (globalSnd) globalSnd->winLevel();
    allreadyWin = 1;
    picked = nullptr;
    specClicked = nullptr;
    // A layout decided before it was put away and resumed has had its bonus.
    const bool again = level && level->decided;
    if (level) level->decided = 1;
    const int left = level ? level->countPlayableCards() : 0;
    setState("WIN");
    dMaskA = 0.0f;
    if (left == 0) {
        // A layout that never had a card to play earns no clearing bonus.
        if (level && level->cardsCounter > 0 && !again) addScore(500, nullptr, nullptr);
        createImgCaption(captionEffectImage(15), kCentreX, kCentreY - 200.0f, 2000);
        createTextCaption(9, 500, kCentreX - 30.0f, kCentreY - 300.0f, 0);
        createSpecImgCaption(captionEffectImage(10), kCentreX, kCentreY, 3000);
    } else {
        const int picture = left <= 3 ? 1 : left <= 6 ? 3 : 14;
        createSpecImgCaption(captionEffectImage(picture), kCentreX, kCentreY, 3000);
    }
    giveDeckCards();
    if (!level) return;
    const CardList cards = level->cards;
    int delay = 10;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it, delay += 10) (*it)->flyOut(delay);
}

// --- points taken, cards added and sent off by events ----------------------------------------

void TMainGame::removeScore(int points) {
    for (int i = 0; i < 55; ++i)
        fallingSpark(static_cast<float>(kScoreCounterX + randomInt(-10, 10)),
                     static_cast<float>(kScoreCounterY + randomInt(-10, 10)));
    if (level) level->score -= points;
    if (!mecz) return;
    mecz->punkty = std::max(0, mecz->punkty - points);
    mecz->allScore -= points;
}

void TMainGame::destroyRandomHandCard() {
    TProfile* profile = currentProfile();
    if (!profile || profile->specCards.empty()) return;
    const int last = static_cast<int>(profile->specCards.size()) - 1;
    const CardRef c = profile->specCards[static_cast<size_t>(randomInt(0, last))];
    c->destroyMe(nullptr, 0);
}

void TMainGame::addDeckCards(int n) {
    if (!level) return;
    for (int i = 1; i <= n; ++i) {
        CardDataRef identity = findCardData(randomInt(1, 52));
        if (!identity) continue;
        CardRef c = level->newCard(identity);
        c->dim = newDimAt(-150.0f, -150.0f);
        c->side = 0;
        c->sx = 1.0f;
        c->moveToDeck2(level->getDeckDim(), 250 * i);
        additionalCards.push_back(c);
    }
}

namespace {

// Cards an event may send off the table: not wild, without a bonus, not
// dealt from the deck.
bool canBeSentOff(const CardRef& c) { return !c->wild && c->bonusC == bonus::kNone && !c->helpDeck; }

}  // namespace

void TMainGame::eraseCards(int n) {
    if (!level) return;
    const CardList& table = level->cards;
    // A card already leaving stays on the table until it lands and may be
    // drawn again; with no card that may leave at all the drawing stops.
    if (std::none_of(table.begin(), table.end(), canBeSentOff)) n = 0;
    for (int sent = 0; sent < n;) {
        const CardRef c = table[static_cast<size_t>(randomInt(1, static_cast<int>(table.size())) - 1)];
        if (!canBeSentOff(c)) continue;
        const TDim away = offTheTopTarget(-300, -200);
        c->eraseDefinitly2(&away, 200 * sent);
        ++sent;
    }
    level->checkCards(0);
}

void TMainGame::eraseDeckCards(int n) {
    if (!level || n <= 0) return;
    const int count = std::min(n, static_cast<int>(level->deck.size()));
    const CardDataList top(level->deck.end() - count, level->deck.end());
    int delay = n * 400;
    for (const CardDataRef& identity : top) {
        CardRef c = level->addFromDeck(identity, true);
        if (c) {
            const TDim away = offTheTopTarget(-300, -200);
            c->eraseDefinitly2(&away, delay);
        }
        delay -= 400;
    }
}

void TMainGame::showWyniki() {
    wynikiTime = addSaturated(platform::millisecs(), 7000);
    dWP = 1.0f;
}

int TMainGame::levelWynikGracza() const {
    if (!level) return 0;
    return playerIsSideA() ? level->wynik1 : level->wynik2;
}

int TMainGame::levelWynikWroga() const {
    if (!level) return 0;
    return playerIsSideA() ? level->wynik2 : level->wynik1;
}

// --- texts of the pass meter and the match clock ---------------------------------------------

std::string TMainGame::getPassTxt() const { return formatOneDecimal(pass + 1.0f); }

std::string TMainGame::getBestPassTxt() const { return formatOneDecimal(bestMultiplier + 1.0f); }

std::string TMainGame::getSequenceCardTxt() const { return sequenceCard ? sequenceCard->nazwa : txtNone; }

int TMainGame::getMatchLevelNumber() const {
    TProfile* profile = currentProfile();
    return profile ? profile->levelId : 0;
}

float TMainGame::progressCount() {
    if (!level) return 0.0f;
    const int left = level->countOnlyPlayableCards();
    if (level->cardsCounter == 0) level->cardsCounter = left;
    // No cards to count means nothing is left to play: the clock stands at
    // its end rather than dividing by nothing.
    if (level->cardsCounter <= 0) return 1.0f;
    const float done = 1.0f - static_cast<float>(left) / static_cast<float>(level->cardsCounter);
    return std::clamp(done, 0.0f, 1.0f);
}

namespace {

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string TMainGame::getTimeString(int start, float progress) const {
    TProfile* profile = currentProfile();
    const bool knockOut = profile && profile->knockOutPhase();
    const float span = knockOut ? 10.0f : 15.0f;
    const float v = span * progress;
    const int minutes = static_cast<int>(static_cast<float>(start) + v);
    const int seconds = static_cast<int>((v - std::trunc(v)) * 60.0f);
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string TMainGame::getLevelTime() {
    TProfile* profile = currentProfile();
    if (!profile) return "";
    const int layout = profile->levelId;
    int start = -1;
    if (profile->meczID > 3) {
        if (layout >= 1 && layout <= 9) start = 10 * (layout - 1);
    } else if (layout >= 1 && layout <= 6) {
        start = 15 * (layout - 1);
    }
    if (start < 0) return "";
    return getTimeString(start, progressCount());
}
