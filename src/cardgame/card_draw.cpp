// Drawing a card: shadow, face or back, bonus face, hover frame and the hint
// pulse.
#include "app/geometry.h"
#include "app/singletons.h"
#include "cardgame/card.h"
#include "cardgame/main_game.h"
#include "platform/render.h"

namespace {

// The frame drawn around a hovered card; the game screen loads it.
platform::ImageRef& frameImage() {
    static platform::ImageRef img;
    return img;
}

}  // namespace

void setCardFrameImage(const platform::ImageRef& img) { frameImage() = img; }

const platform::ImageRef& cardFrameImage() { return frameImage(); }

void TCard::_drawSettings() {
    platform::setBlend(platform::Blend::ALPHA);
    platform::setAlpha(ca);
    platform::setScale(isPadlock() ? 1.0f : sx, sy);
    platform::setRotation(rot);
    platform::setColor(255, 255, 255);
}

namespace {

// The shadow lies this far right of and below the card.
constexpr float kShadowOffset = 2.0f;

// Draws the parts of a card's shadow that the picture drawn next at the
// card's place leaves showing: a band along the right and the bottom edges
// and the top-left corner, each as wide as the offset plus the picture's
// rounded corner and a pixel that filtering at a fractional place may blend
// with the corner. The rest of the shadow would be covered at once; on a
// software renderer drawing it cost as much as the card again. Only for an
// upright card at full size and full opacity over a picture opaque but for
// its corners: otherwise the card leaves other parts showing, and the whole
// shadow is drawn.
bool drawShadowBands(const platform::ImageRef& shadow, float x, float y, const platform::ImageRef& cover,
                     int coverFrame) {
    float sx = 0.0f, sy = 0.0f;
    platform::getScale(sx, sy);
    if (!shadow || !cover || sx != 1.0f || sy != 1.0f || platform::getRotation() != 0.0f) return false;
    if (cover->width() != shadow->width() || cover->height() != shadow->height() ||
        cover->handleX != shadow->handleX || cover->handleY != shadow->handleY)
        return false;
    const int corner = platform::opaqueBeyondCorners(cover, coverFrame);
    if (corner < 0) return false;
    const float w = static_cast<float>(shadow->width()), h = static_cast<float>(shadow->height());
    const float band = kShadowOffset + static_cast<float>(corner) + 1.0f;
    if (w <= 2.0f * band || h <= 2.0f * band) return false;
    const float left = x - shadow->handleX, top = y - shadow->handleY;
    auto part = [&](float px, float py, float pw, float ph) {
        platform::drawSubImage(shadow, left + px, top + py, px, py, pw, ph);
    };
    part(w - band, 0.0f, band, h);         // the right edge
    part(0.0f, h - band, w - band, band);  // the bottom edge
    part(0.0f, 0.0f, band, band);          // the top-left corner
    return true;
}

}  // namespace

void TCard::_drawShadow() {
    platform::setColor(0, 0, 0);
    platform::setAlpha(ca * 0.3f);
    const float x = dim.x + kShadowOffset, y = dim.y + kShadowOffset;
    int frame = 0;
    const platform::ImageRef& cover = shownPicture(frame);
    if (ca != 1.0f || !drawShadowBands(revers, x, y, cover, frame)) platform::drawImage(revers, x, y);
    platform::setColor(255, 255, 255);
    platform::setAlpha(ca);
}

const platform::ImageRef& TCard::shownPicture(int& frame) const {
    const bool faceUp = side == 1 || isPadlock();
    if (faceUp && cd && cd->img) {
        frame = cd->frame;
        return cd->img;
    }
    frame = 0;
    return revers;
}

// A picture at a card's place, only in rows [from, to) when the cards over
// it hide the rest (to < 0: to the bottom).
static void drawRows(const platform::ImageRef& img, float x, float y, int frame, float from, float to) {
    if (!img || (from <= 0.0f && to < 0.0f)) {
        platform::drawImage(img, x, y, frame);
        return;
    }
    const float w = static_cast<float>(img->width());
    const float end = to < 0.0f ? static_cast<float>(img->height()) : to;
    if (end <= from) return;
    platform::drawSubImage(img, x - img->handleX, y - img->handleY + from, 0.0f, from, w, end - from, frame);
}

// The face (with its bonus face) or the back, as the side says; at the
// card's own place only the rows the cards over it leave showing.
static void drawFaceOrBack(const TCard& c, float x, float y, bool atOwnPlace) {
    int frame = 0;
    const platform::ImageRef& picture = c.shownPicture(frame);
    const float from = atOwnPlace ? c.shownFrom : 0.0f, to = atOwnPlace ? c.shownTo : -1.0f;
    drawRows(picture, x, y, frame, from, to);
    if (picture == c.revers || c.bonusC <= 0) return;
    const platform::ImageRef& bonus = bonusCardImage(c.bonusC);
    // A bonus face of another size than the card is drawn whole.
    const bool sameSize = bonus && picture && bonus->width() == picture->width() &&
                          bonus->height() == picture->height() && bonus->handleX == picture->handleX &&
                          bonus->handleY == picture->handleY;
    if (sameSize) drawRows(bonus, x, y, 0, from, to);
    else platform::drawImage(bonus, x, y);
}

void TCard::_drawSide(const TDim* at) {
    const TDim& p = at ? *at : dim;
    if (wild && !inWildCards()) platform::setColor(200, 200, 0);
    if (isPair()) {
        _drawPair();
        return;
    }
    if (oznacz1) platform::setColor(0, 255, 0);
    if (oznacz2) platform::setColor(255, 0, 0);
    drawFaceOrBack(*this, p.x, p.y, at == nullptr);
    platform::setColor(255, 255, 255);
}

void TCard::_drawSpecOver() {
    if (!mainGame || mainGame->specOver.get() != this) return;
    platform::setAlpha(overA);
    platform::drawImage(frameImage(), dim.x, dim.y);
}

void TCard::_drawOver() {
    if (pickedUp) {
        _drawSpecOver();
        return;
    }
    if (overA != 0.0f) {
        platform::setAlpha(overA);
        platform::drawImage(frameImage(), dim.x, dim.y);
    }
}

void TCard::_drawPair() {
    const float s = sinDeg(90.0 * pairP);
    platform::setAlpha(ca);
    platform::setScale(sx + 0.2f * s, sy + 0.2f * s);
    platform::setRotation(rot);
    _drawShadow();
    drawFaceOrBack(*this, dim.x, dim.y, false);
}

void TCard::_drawErased(float scale) {
    _drawSettings();
    platform::setScale((isPadlock() ? 1.0f : sx) * scale, sy * scale);
    drawFaceOrBack(*this, dim.x, dim.y, false);
}

void TCard::draw() {
    _drawSettings();
    _drawShadow();
    _drawSide();
    _drawOver();
}
