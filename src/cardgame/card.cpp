// The card's queries, commands that start its states, covering and hover.
// The per-frame work of each state is in card_states.cpp, drawing in
// card_draw.cpp.
#include "cardgame/card.h"

#include <algorithm>
#include <cmath>

#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/random.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "gui/mouse.h"
#include "platform/collision.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"

namespace {

// Cards whose centres lie this far apart or more are never tested for overlap in check and
// checkShuffle, so the costly outline test runs only for near neighbours.
constexpr float kCoverDistance = 150.0f;
// How far an erased card flies along its chosen angle when no target is given; eraseSpec uses the
// longer reach on the next line.
constexpr float kEraseReach = 400.0f;
constexpr float kEraseSpecReach = 800.0f;
// Wild cards always leave at this angle instead of the one their quarter of the screen gives.
constexpr float kWildEraseAngle = 225.0f;

// Passes each coordinate through floatToInt, so every endpoint and control point of a move is a
// whole number.
TDim truncatedPoint(float x, float y) {
    return newDimAt(static_cast<float>(floatToInt(x)), static_cast<float>(floatToInt(y)));
}

// The five ERASE states; ERASE-SPEC is not among them, so coveredBy tests it on its own.
bool isErasing(const std::string& s) {
    return s == "ERASE" || s == "ERASE-1" || s == "ERASE-2" || s == "ERASE-3" || s == "ERASE-4";
}

// The card mask at frame 0, placed and turned. Every covering test compares these mask outlines,
// never the face pictures.
platform::PlacedImage placedMask(float x, float y, float rot) {
    return platform::PlacedImage{cardMaskImage.get(), 0, x, y, rot};
}

}  // namespace

// Matches by pointer identity and erases only the first match; a second copy of the same card
// stays in the list.
bool removeCard(CardList& list, const TCard* card) {
    auto it = std::find_if(list.begin(), list.end(), [card](const CardRef& c) { return c.get() == card; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool containsCard(const CardList& list, const TCard* card) {
    return std::any_of(list.begin(), list.end(), [card](const CardRef& c) { return c.get() == card; });
}

// One of the two free corners of the box spanned by start and end, each with equal chance. For
// start (0,0) and end (100,50) it is (0,50) or (100,0).
TDim randomCornerPoint(const TDim& start, const TDim& end) {
    return randomInt(0, 1) == 0 ? truncatedPoint(start.x, end.y) : truncatedPoint(end.x, start.y);
}

// The leg along the shorter axis comes first. For start (0,0) and end (300,100), 100 < 300 gives
// (0,100); on a tie the corner is (end.x, start.y).
TDim dominantAxisCornerPoint(const TDim& start, const TDim& end) {
    if (std::fabs(end.y - start.y) < std::fabs(end.x - start.x)) return truncatedPoint(start.x, end.y);
    return truncatedPoint(end.x, start.y);
}

// Half the horizontal distance to the right of start and 100 above it, whichever side end lies on.
// For start (400,300) and end (200,500) it is (500,200).
TDim arcPoint(const TDim& start, const TDim& end) {
    return truncatedPoint(start.x + std::fabs(end.x - start.x) / 2.0f, start.y - 100.0f);
}

// A new card waits off the screen at (-250,-250) until something places it.
TCard::TCard() { dim = newDimAt(-250.0f, -250.0f); }

// Null once the level is gone; the raw pointer is valid only while another holder keeps the level
// alive.
TLevel* TCard::levelPtr() const {
    if (std::shared_ptr<TLevel> l = level.lock()) return l.get();
    return nullptr;
}

// Writes "x y id rot sx sy|" for this card, then each sub-card's string in turn, so a stack
// flattens depth first. std::to_string writes floats with six decimals.
std::string TCard::getStateString() const {
    std::string s = std::to_string(dim.x) + " " + std::to_string(dim.y) + " " + std::to_string(cardId()) + " " +
                    std::to_string(rot) + " " + std::to_string(sx) + " " + std::to_string(sy) + "|";
    for (const CardRef& sub : subCards)
        if (sub) s += sub->getStateString();
    return s;
}

// Skips null entries and the card itself, so a card never becomes its own sub-card; a card given
// twice is stacked twice.
void TCard::giveSubCards(const CardList& list) {
    for (const CardRef& c : list)
        if (c && c.get() != this) subCards.push_back(c);
}

// False when there is no current profile.
bool TCard::inWildCards() const {
    TProfile* profile = currentProfile();
    return profile && containsCard(profile->specCards, this);
}

// False when the card has no game to ask.
bool TCard::isPair() const { return mainGame && mainGame->isHintCard(this); }

CardRef TCard::removeLastSubCard() {
    if (subCards.empty()) return nullptr;
    CardRef last = subCards.back();
    subCards.pop_back();
    return last;
}

// Turns only the direct sub-cards; cards stacked on those keep their rotation.
void TCard::rotate(float deg) {
    rot += deg;
    for (const CardRef& sub : subCards)
        if (sub) sub->rot += deg;
}

// After normalising, the scale falls from 1 to 0 over 0..90 and rises back to 1 over 90..180 with
// the back showing. It falls again over 180..270, back still showing, and rises over 270..360 face
// up. So 45 gives 0.5 face up, 135 gives 0.5 face down, and -45 becomes 315 and gives 0.75 face
// up.
float TCard::countXSCaleBYRot(float angle, int debug) {
    if (debug) platform::printLine("RAD : " + std::to_string(angle));
    double a = std::isfinite(angle) ? angle : 0.0;
    // Into 0..360 (both ends kept: 360 stays 360, 720 becomes 360).
    if (a > 360.0) a = std::fmod(a, 360.0) == 0.0 ? 360.0 : std::fmod(a, 360.0);
    // fmod keeps the sign, so -45 becomes 315 and -360 becomes 0 + 360 = 360.
    if (a < 0.0) a = std::fmod(a, 360.0) + 360.0;
    if (a == 0.0 || a == 360.0) {
        side = 1;
        return 1.0f;
    }
    // Edge-on at exactly 90 counts as face up; exactly 270 falls to the next-but-one branch and
    // counts as face down with scale 0.
    if (a == 90.0) {
        side = 1;
        return 0.0f;
    }
    if (a < 90.0) {
        side = 1;
        return static_cast<float>(1.0 - a / 90.0);
    }
    if (a <= 180.0) {
        side = 0;
        return static_cast<float>((a - 90.0) / 90.0);
    }
    if (a <= 270.0) {
        side = 0;
        return static_cast<float>(1.0 - (a - 180.0) / 90.0);
    }
    side = 1;
    return static_cast<float>((a - 270.0) / 90.0);
}

// lastDim becomes the top sub-card's place, or the card's own place when it has none or the top
// entry is null.
void TCard::countLastDim() { lastDim = subCards.empty() || !subCards.back() ? dim : subCards.back()->dim; }

// Only cards in these states answer to hover in updateOVER.
bool TCard::isSpecFree() const {
    return state == "NORMAL" || state == "PULL-UP" || state == "PULL-DOWN" || state.empty();
}

bool TCard::atRest() const {
    // Idle, lying and ERASE-2 cards are at rest at once.
    if (state.empty() || state == "NORMAL" || state == "LIE" || state == "ERASE-2") return true;
    // Leaving cards count as at rest only when their progress is exactly 1.
    const bool leaving = state.rfind("ERASE", 0) == 0 || state == "DESTROY" || state.rfind("FLY-O", 0) == 0;
    return leaving && moveP == 1.0f;
}

int TCard::countCwiartka() const {
    // A centre lying exactly on a split line counts as left or top.
    const bool right = dim.x > 512.0f, low = dim.y > 384.0f;
    return (low ? 2 : 0) + (right ? 1 : 0);
}

// Each quarter gets its own 30-degree band. The erase family uses it as the flight direction when
// no target is given.
int TCard::randRotFromPosition() const {
    switch (countCwiartka()) {
        case 0: return randomInt(300, 330);
        case 1: return randomInt(30, 60);
        case 2: return randomInt(210, 240);
        default: return randomInt(120, 150);
    }
}

// --- commands ----------------------------------------------------------------------------------

void TCard::showOnBegining(int delay) {
    // The card starts shrunk to nothing and fully transparent, and remembers its rotation;
    // MOVE-SHOW grows it once the delay has passed.
    sx = sy = dsx = 0.0f;
    ca = dca = 0.0f;
    dRot = rot;
    moveP = 0.0f;
    // A saturating add, so a huge delay cannot overflow the time the state waits for.
    time = addSaturated(platform::millisecs(), delay);
    state = "MOVE-SHOW";
}

void TCard::moveToSpot(const TDim& target) {
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = truncatedPoint(target.x, target.y);
    mDim = arcPoint(startDim, endDim);
    moveP = 0.0f;
    state = "MOVE";
}

// With no slot card the end equals the start, so the card turns in place. The level rechecks its
// cards right after the card leaves the table.
void TCard::rezerwa(const CardRef& slotCard) {
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = slotCard ? truncatedPoint(slotCard->dim.x, slotCard->dim.y) : startDim;
    mDim = randomCornerPoint(startDim, endDim);
    dRot = rot;
    moveP = 0.0f;
    state = "REZERWA";
    if (TLevel* l = levelPtr()) l->checkCards(0);
}

void TCard::moveBack(const TDim& target) {
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = truncatedPoint(target.x, target.y);
    moveP = 0.0f;
    TLevel* l = levelPtr();
    // The list the card joins when it arrives; null when the level is gone.
    whereTo = l ? &l->cards : nullptr;
    state = "MOVE-BACK";
}

void TCard::moveBackSpec(const TDim& target) {
    (void)target;  // the hand decides where the card lies
    TProfile* profile = currentProfile();
    TDim place;
    // Only the hand's answer for this card matters here; the flight itself reads scDim.
    if (profile) profile->getSpecCardFlyPosition(selfRef(), place);
    startHandFlight("FLY-TO-SPEC-CARDS");
}

// A flight into the hand, to the place the hand gave (scDim).
void TCard::startHandFlight(const char* flightState) {
    state = flightState;
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = scDim;
    mDim = dominantAxisCornerPoint(startDim, endDim);
    sPer = 0.0f;
    // Brings rot into 0..360 before startK records it, so -30 becomes 330 and 725 becomes 5.
    rot = std::fmod(rot, 360.0f);
    if (rot < 0.0f) rot += 360.0f;
    startK = rot;
    pickedUp = 1;
}

// A flight along an arc onto the deck, after a delay.
void TCard::startDeckFlight(const TDim& target, int delay, const char* flightState) {
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = truncatedPoint(target.x, target.y);
    mDim = arcPoint(startDim, endDim);
    moveP = 0.0f;
    time = addSaturated(platform::millisecs(), delay);
    state = flightState;
}

// This one starts MOVE-BACK-TO-DECK; moveToDeck2 starts MOVE-TO-DECK. Both take the same arc.
void TCard::moveToDeck(const TDim& target, int delay) { startDeckFlight(target, delay, "MOVE-BACK-TO-DECK"); }

void TCard::moveToDeck2(const TDim& target, int delay) { startDeckFlight(target, delay, "MOVE-TO-DECK"); }

// Without a target the end lies length along angle, in degrees. From (100,200) with angle 0 and
// length 400 it is (500,200).
void TCard::startEraseFamily(const TDim* target, int delay, float angle, float length) {
    time = addSaturated(platform::millisecs(), delay);
    dRot = rot;
    startDim = truncatedPoint(dim.x, dim.y);
    endDim = target ? truncatedPoint(target->x, target->y)
                    : truncatedPoint(dim.x + cosDeg(angle) * length, dim.y + sinDeg(angle) * length);
    mDim = randomCornerPoint(startDim, endDim);
    moveP = 0.0f;
}

// A card leaving play for the pair pile (or off the screen): it leaves the
// hand, the table or the reserve, whichever holds it, and joins the game's
// erased cards (in one list only, so it moves once a frame and a save made
// while it flies does not keep it).
void TCard::leaveForErasedPile() {
    TProfile* profile = currentProfile();
    // The remaining hand cards get their rotations recomputed after one leaves.
    if (profile && removeCard(profile->specCards, this)) profile->countSpecCardsRotation();
    if (TLevel* l = levelPtr()) {
        removeCard(l->cards, this);
        removeCard(l->listaRezerwowych, this);
    }
    CardRef self = selfRef();
    // The containsCard test keeps a card that leaves twice from entering the erased list twice.
    if (mainGame && self && !containsCard(mainGame->erasedCards, this)) mainGame->erasedCards.push_back(self);
}

void TCard::erase(const TDim* target, int delay) {
    // The state is set before the card leaves its lists, so any code that runs during removal
    // already sees it erasing.
    startEraseFamily(target, delay, wild ? kWildEraseAngle : static_cast<float>(randRotFromPosition()), kEraseReach);
    state = "ERASE";
    // Holds the card alive while the lists that owned it drop it; null for a card with no shared
    // owner.
    CardRef keep = selfRef();
    leaveForErasedPile();
    if (TLevel* l = levelPtr()) l->checkCards(0);
}

// Like erase but in state DESTROY, and without asking the level to recheck its cards.
void TCard::destroyMe(const TDim* target, int delay) {
    startEraseFamily(target, delay, wild ? kWildEraseAngle : static_cast<float>(randRotFromPosition()), kEraseReach);
    state = "DESTROY";
    CardRef keep = selfRef();
    leaveForErasedPile();
}

// No target and no delay; the angle always comes from the quarter, even for a wild card, and the
// reach is the longer one.
void TCard::eraseSpec() {
    startEraseFamily(nullptr, 0, static_cast<float>(randRotFromPosition()), kEraseSpecReach);
    state = "ERASE-SPEC";
    CardRef keep = selfRef();
    leaveForErasedPile();
    if (TLevel* l = levelPtr()) l->checkCards(0);
}

void TCard::eraseDefinitly(int delay) {
    // A card still in its ERASE flight switches to ERASE-3 and keeps its flight; any other card
    // restarts its progress and waits for the delay in ERASE-2.
    if (state == "ERASE") {
        state = "ERASE-3";
        return;
    }
    time = addSaturated(platform::millisecs(), delay);
    moveP = 0.0f;
    state = "ERASE-2";
}

// Unlike erase, the card stays in whatever lists hold it.
void TCard::eraseDefinitly2(const TDim* target, int delay) {
    startEraseFamily(target, delay, static_cast<float>(randRotFromPosition()), kEraseReach);
    state = "ERASE-4";
    if (TLevel* l = levelPtr()) l->checkCards(0);
}

void TCard::flyOut(int delay) {
    dRot = rot;
    startDim = truncatedPoint(dim.x, dim.y);
    // The fixed end point lies off the top-left of the screen.
    endDim = newDimAt(-200.0f, -200.0f);
    mDim = randomCornerPoint(startDim, endDim);
    moveP = 0.0f;
    time = addSaturated(platform::millisecs(), delay);
    state = "FLY-OUT";
}

void TCard::shuffle(int delay, const TDim& slot) {
    TDim target = slot;
    // The slot's h becomes -1, so numer becomes -1 and the landing rotation 0. coveredAtSlotBy
    // ignores slots with h below 1, so deck cards never cover at slots.
    if (helpDeck) {
        // Deck cards leave the table and go back into the deck.
        target = newDimAt(-200.0f, -200.0f);
        target.w = 0.0f;
        target.h = -1.0f;
    }
    numer = floatToInt(target.h);
    dRot = target.w;
    time = addSaturated(platform::millisecs(), delay);
    state = "SHUFFLE1";
    startDim = truncatedPoint(dim.x, dim.y);
    // The first leg runs off the left edge at x -400, at the card's height plus or minus up to 50.
    endDim = truncatedPoint(-400.0f, dim.y + static_cast<float>(randomInt(-50, 50)));
    mDim = randomCornerPoint(startDim, endDim);
    moveP = 0.0f;
    // The slot is kept for shuffle3's second leg and for checkShuffle.
    dimPam = target;
}

void TCard::shuffle3(int delay) {
    time = addSaturated(platform::millisecs(), delay);
    startDim = truncatedPoint(dim.x, dim.y);
    // The second leg runs from wherever the first leg left the card to its slot.
    endDim = truncatedPoint(dimPam.x, dimPam.y);
    mDim = randomCornerPoint(startDim, endDim);
    moveP = 0.0f;
    // Five half-turns lie ahead, each turning the card over once.
    shuffleLandingSide = 1 - side;
    state = "SHUFFLE3";
}

int TCard::pickUp() {
    TProfile* profile = currentProfile();
    TDim place;
    // Returns 1 when there is no profile or the hand gives no place, and the card is erased as a
    // special card instead. Returns 0 when it flies into the hand.
    if (!profile || !profile->getSpecCardFlyPosition(selfRef(), place)) {
        eraseSpec();
        return 1;
    }
    startHandFlight("FLY-OFF");
    if (globalSnd) globalSnd->playMySound("spec-card-find");
    return 0;
}

void TCard::setWildCardOnPosition() {
    if (TProfile* profile = currentProfile()) dim = profile->countSpecCardPos(*this);
}

// --- covering ----------------------------------------------------------------------------------

bool TCard::coveredBy(const TCard& upper) const {
    // Cards on their way (dealt, flying back, going to the deck) cover
    // nothing yet; a card spinning in at the start lies at its place already.
    const bool onItsWay = upper.state.rfind("MOVE", 0) == 0 && upper.state != "MOVE-SHOW";
    // Cards leaving play never cover anything.
    if (isErasing(upper.state) || upper.state == "ERASE-SPEC" || onItsWay) return false;
    return platform::outlinesOverlap(placedMask(dim.x, dim.y, rot), placedMask(upper.dim.x, upper.dim.y, upper.rot));
}

bool TCard::coveredAtSlotBy(const TCard& upper) const {
    // Compares the shuffle slots, with the rotation taken from w. An erasing card, a deck card or
    // a slot numbered below 1 covers nothing there.
    if (upper.state == "ERASE" || upper.helpDeck || upper.dimPam.h < 1.0f) return false;
    return platform::outlinesOverlap(placedMask(dimPam.x, dimPam.y, dimPam.w),
                                     placedMask(upper.dimPam.x, upper.dimPam.y, upper.dimPam.w));
}

int TCard::check(const CardList& list, int instant) {
    // Only a card lying at its place turns: one on its way (dealt, flying
    // back, leaving, shuffled, flying out) has its side set by its move.
    if (!state.empty() && state != "NORMAL" && state != "SHOW" && state != "MOVE-SHOW") return 0;
    // The list is in stacking order: only cards after this one lie above it, and earlier ones are
    // skipped. The result is always 0.
    bool after = false;
    for (const CardRef& other : list) {
        if (!other) continue;
        if (other.get() == this) {
            after = true;
            continue;
        }
        if (!after || dimDistance(dim, other->dim) >= kCoverDistance) continue;
        if (coveredBy(*other)) {
            side = 0;
            // A card covered while it was turning face up stays face down.
            if (state == "SHOW") {
                state = "NORMAL";
                sx = 1.0f;
            }
            return 0;
        }
    }
    // An uncovered face-down card turns up, at once when instant is set, else through the SHOW
    // state.
    if (side == 0) {
        // A card spinning in shows its face when the spin ends; its spin
        // goes on.
        if (instant || state == "MOVE-SHOW") side = 1;
        else showUp();
    }
    return 0;
}

void TCard::checkShuffle(const CardList& list) {
    if (state == "ERASE") return;
    // A padlock always ends the shuffle face up.
    if (isPadlock()) {
        side = 1;
        return;
    }
    bool after = false;
    const TDim at = newDimAt(dimPam.x, dimPam.y);
    for (const CardRef& other : list) {
        if (!other) continue;
        if (other.get() == this) {
            after = true;
            continue;
        }
        if (!after || dimDistance(at, newDimAt(other->dimPam.x, other->dimPam.y)) >= kCoverDistance) continue;
        if (coveredAtSlotBy(*other)) {
            // Side is set inverted here: shuffle3 lands the card with 1 - side. So when this runs
            // before shuffle3, a covered card (1) lands face down and a free one (0) lands face
            // up.
            side = 1;
            return;
        }
    }
    side = 0;
}

// --- hover -------------------------------------------------------------------------------------

int TCard::updateOVER(int faceUpOnly) {
    // An ERASE card returns before over is cleared, so it keeps its last hover flag.
    if (state == "ERASE") return 0;
    over = 0;
    if (faceUpOnly && side == 0) return 0;
    if (!isSpecFree()) return 0;
    return updateOverDEBUG();
}

int TCard::updateOverDEBUG() {
    over = 0;
    if (!currentMouse) return 0;
    // The hit test uses the back picture's outline at the card's place and turn; with no mouse the
    // card is never hovered.
    const platform::PlacedImage back{revers.get(), 0, dim.x, dim.y, rot};
    if (platform::outlineContains(back, static_cast<float>(currentMouse->x), static_cast<float>(currentMouse->y))) {
        over = 1;
        return 1;
    }
    return 0;
}

void TCard::_updateOverAlpha() {
    // The target follows the hover flag, and overA eases toward it by 0.05 times the frame delta.
    dOverA = static_cast<float>(over);
    easeToward(overA, dOverA, 0.05f * frameDelta);
}

// The editor eases toward whatever target was set last, without reading the hover flag.
void TCard::updateEDITOR_OVER() { easeToward(overA, dOverA, 0.05f * frameDelta); }

// Null in, null out. Scales are reset to 1, and copyOf links back to the source. Fields not
// assigned here, such as sub-cards, shuffle slot and move points, keep their defaults. The hand
// fields are copied only for wild cards.
CardRef cloneCard(const CardRef& source) {
    if (!source) return nullptr;
    auto c = std::make_shared<TCard>();
    c->_parent = source->_parent;
    c->level = source->level;
    c->cd = source->cd;
    c->numer = source->numer;
    c->dim = source->dim;
    c->rot = source->rot;
    c->dRot = source->dRot;
    c->revers = source->revers;
    c->side = source->side;
    c->wild = source->wild;
    c->helpDeck = source->helpDeck;
    c->bonusC = source->bonusC;
    c->moveP = source->moveP;
    c->alpha = source->alpha;
    c->_p = source->_p;
    c->ca = source->ca;
    c->dca = source->dca;
    c->state = source->state;
    c->time = source->time;
    c->sx = c->sy = c->dsx = 1.0f;
    c->copyOf = source;
    if (source->wild) {
        c->scDim = source->scDim;
        c->scSpace = source->scSpace;
        c->scK = source->scK;
        c->dscK = source->dscK;
        c->sPer = source->sPer;
        c->startK = source->startK;
        c->rememberK = source->rememberK;
        c->sSpecOdl = source->sSpecOdl;
        c->specOdl = source->specOdl;
        c->dSpecOdl = source->dSpecOdl;
        c->pickedUp = source->pickedUp;
    }
    return c;
}
