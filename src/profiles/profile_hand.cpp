// The hand of collected wild cards: one card per rank, in a row along a
// flat arc in the bottom-right corner, between the pass meter and the right
// edge, above the MENU button and below the reserve row. A small hand lies
// spread out; a larger one overlaps more and more, so that every card stays
// whole inside the picture and the corner index of each shows.
#include <algorithm>
#include <cmath>

#include "app/geometry.h"
#include "app/numbers.h"
#include "app/singletons.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"

namespace {

// The flat arc the cards lie on: the top of an ellipse (radii wOdl and
// hOdl of the profile) centred below the row. A card's angle places it; 270
// degrees is the middle of the row.
constexpr float kFanCentreX = 863.0f;
constexpr float kFanCentreY = 854.0f;
constexpr int kMostRank = 16;
// Centres of the first and the last card of a full row (the cards span
// x 706..1020), and the widest step between two cards.
constexpr float kRowLeft = 742.0f;
constexpr float kRowRight = 984.0f;
constexpr float kWidestStep = 60.0f;

}  // namespace

TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

CardRef TProfile::getSpecCard(int n) const {
    for (const CardRef& c : specCards)
        if (c && c->cd && c->cd->seqN == n) return c;
    return nullptr;
}

CardRef TProfile::haveSpecCard(const TCard& card) const { return card.cd ? getSpecCard(card.cd->seqN) : nullptr; }

void TProfile::sortSpecCards() {
    CardList sorted;
    for (int n = 1; n <= kMostRank; ++n)
        if (CardRef c = getSpecCard(n)) sorted.push_back(c);
    specCards = sorted;
}

float TProfile::getSpecCardRotation(int i) const {
    const int n = static_cast<int>(specCards.size());
    const float step = n > 1 ? std::min(kWidestStep, (kRowRight - kRowLeft) / static_cast<float>(n - 1)) : 0.0f;
    const float x = kRowLeft + step * static_cast<float>(std::max(i, 0));
    const float offset = std::clamp((x - kFanCentreX) / wOdl, -1.0f, 1.0f);
    return 270.0f + static_cast<float>(std::asin(offset) * 180.0 / M_PI);
}

void TProfile::countSpecCardsRotation() {
    for (size_t i = 0; i < specCards.size(); ++i) specCards[i]->dscK = getSpecCardRotation(static_cast<int>(i));
}

TDim TProfile::countSpecCardPos(const TCard& card) const {
    const float backHeight = static_cast<float>(platform::imageHeight(card.revers));
    const int x = floatToInt(cosDeg(card.scK) * wOdl + kFanCentreX);
    const int y = floatToInt(sinDeg(card.scK) * hOdl + kFanCentreY - card.specOdl * backHeight);
    return newDimAt(static_cast<float>(x), static_cast<float>(y));
}

void TProfile::countNewSpecCardPosition(TCard& card) {
    card.scK = card.dscK;
    card.scDim = countSpecCardPos(card);
}

void TProfile::setSpecCardStartData(TCard& card) {
    card.specOdl = 1.0f;
    card.sSpecOdl = 1.0f;
    card.dSpecOdl = 0.0f;
}

void TProfile::setSpecCardStartData2(TCard& card) {
    card.sSpecOdl = 0.0f;
    card.dSpecOdl = 0.2f;
}

bool TProfile::getSpecCardFlyPosition(const CardRef& card, TDim& place) {
    // A rank the hand cannot hold (a stand-in identity ranks 0) is refused
    // like a rank already held, so the card never flies to a place it would
    // not be kept in.
    if (!card || !card->cd || card->cd->seqN < 1 || card->cd->seqN > kMostRank || haveSpecCard(*card)) return false;
    specCards.push_back(card);
    setSpecCardStartData2(*card);
    sortSpecCards();
    countSpecCardsRotation();
    countNewSpecCardPosition(*card);
    place = card->scDim;
    return true;
}

void TProfile::setWildCardsPosition() {
    sortSpecCards();
    countSpecCardsRotation();
}
