/*
 * Keeps on-screen captions (a growing picture, a spinning picture, and a row of "+digits word") in
 * a list, each easing its alpha, scale, progress, rotation and position by frameDelta every frame.
 * A new caption joins its list and starts at once, unless its box overlaps one that is waiting or
 * still holding its place; then it waits. Each updateCaptions pass hurries showing captions that
 * stand in a waiting one's way, starts waiting captions whose box has come free, and updates the
 * started ones. setupCaptions loads the shared pictures, which countValue and captionEffectImage
 * read, so it must run before them.
 */
#include "effects/captions.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/reports.h"
#include "platform/render.h"
#include "platform/system.h"

// Pictures shared by every caption: setupCaptions fills the 16 effect pictures, and
// TTextCaption::setup fills the digits, the plus and the first 8 word slots.
CaptionList captionList;
platform::ImageRef captionEffectImages[16];
platform::ImageRef digitImages[10];
platform::ImageRef plusImage;
platform::ImageRef captionTextImages[10];

namespace {

constexpr int kCaptionFlags = platform::IMAGE_FILTERED | platform::IMAGE_MIPMAPPED;

CaptionList& listOr(CaptionList* list) { return list ? *list : captionList; }

// A box with no width or height never overlaps anything, and edges that only touch do not overlap,
// since the comparisons are strict.
bool overlap(const TDim& a, const TDim& b) {
    const bool bothTakePlace = a.x2 > a.x1 && a.y2 > a.y1 && b.x2 > b.x1 && b.y2 > b.y1;
    return bothTakePlace && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool clashes(const TDim& place, const std::vector<TDim>& taken) {
    for (const TDim& t : taken)
        if (overlap(place, t)) return true;
    return false;
}

// The places taken by the captions of a list: those still showing and those
// waiting for their turn.
std::vector<TDim> placesTaken(const CaptionList& list) {
    std::vector<TDim> taken;
    for (const std::shared_ptr<TCaption>& c : list.items())
        if (c->waiting || c->holdsPlace()) taken.push_back(c->place());
    return taken;
}

// A box of the picture's size centred on (x, y); a null picture gives TDim{}.
TDim centredBox(const platform::ImageRef& img, float x, float y) {
    if (!img) return TDim{};
    const float w = static_cast<float>(platform::imageWidth(img)), h = static_cast<float>(platform::imageHeight(img));
    return newDim(x - w / 2.0f, y - h / 2.0f, w, h);
}

// A new caption joins the end of its list and starts at once, or waits
// while its place is taken.
template <typename Caption>
std::shared_ptr<Caption> joinList(std::shared_ptr<Caption> c, CaptionList* list) {
    // Only waiting captions are merged: the earlier one of the same type is returned and c is
    // dropped, while a matching caption that is already showing does not stop c.
    CaptionList& l = listOr(list);
    // The same announcement waiting already is made once.
    for (const std::shared_ptr<TCaption>& other : l.items())
        if (other->waiting && c->sameAs(*other))
            if (auto same = std::dynamic_pointer_cast<Caption>(other)) return same;
    // The clash is judged before c is added, so c never blocks itself.
    const bool wait = clashes(c->place(), placesTaken(l));
    c->list = &l;
    l.push_back(c);
    if (wait) c->waiting = true;
    else c->start();
    return c;
}

void penFor(const TCaption& c, float alpha, float scaleX, float scaleY, float rotation) {
    platform::setColor(c.rgb.r, c.rgb.g, c.rgb.b);
    platform::setRotation(rotation);
    platform::setAlpha(alpha);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setScale(scaleX, scaleY);
}

}  // namespace

// Alpha eases toward da at aSpeed per unit of frameDelta; the result decides when TCaption::update
// and TSpecImgCaption::update destroy the caption.
bool TCaption::_updateAlpha() { return easeToward(a, da, aSpeed * frameDelta); }

void TCaption::_updateScale() {
    easeToward(sx, dsx, sxSpeed * frameDelta);
    easeToward(sy, dsy, sySpeed * frameDelta);
}

bool TCaption::_updatePercent() { return easeToward(p, dp, pSpeed * frameDelta); }

void TCaption::_updateRotation() { r += rSpeed * frameDelta; }

void TCaption::_updatePosition() {
    x += ax * frameDelta;
    y += ay * frameDelta;
}

void TCaption::_updateMotion() {
    _updateScale();
    _updatePercent();
    _updateRotation();
    _updatePosition();
}

void TCaption::update() {
    _updateMotion();
    if (_updateAlpha()) destroy();
}

void TCaption::destroy() { leaveList(); }

TDim TImgCaption::place() const { return centredBox(img, x, y); }

// A picture holds its place while growing in or holding (dp not 0), then during its fade for as
// long as alpha and scale both stay above 0.25.
bool TImgCaption::holdsPlace() const { return dp != 0.0f || (a > 0.25f && sx > 0.25f); }

bool TImgCaption::sameAs(const TCaption& other) const {
    const auto* o = dynamic_cast<const TImgCaption*>(&other);
    // Requires the same exact type, picture and centre, so a TSpecImgCaption never matches a
    // TImgCaption.
    return o && typeid(*o) == typeid(*this) && o->img == img && o->x == x && o->y == y;
}

void TImgCaption::switchMe() {
    // Until now, time held the hold duration; adding the clock turns it into a deadline, so 1500
    // at 10000 ms becomes 11500. The zero targets then fade and shrink the picture.
    time = addSaturated(time, platform::millisecs());
    dp = 0.0f;
    da = 0.0f;
    dsx = dsy = 0.0f;
}

void TImgCaption::update() {
    _updateMotion();
    _updateAlpha();
    // The switch runs once, because it sets dp to 0 and p == 1 with dp == 1 cannot recur.
    if (dp == 1.0f && p == 1.0f) switchMe();
    // Destroyed only once the deadline has passed and the switch has happened; alpha reaching its
    // target does not end it.
    if (time < platform::millisecs() && dp == 0.0f) destroy();
}

void TImgCaption::draw() {
    penFor(*this, a, sx, sy, r);
    platform::drawImage(img, x, y);
}

void TSpecImgCaption::start() {
    TImgCaption::start();
    // Unlike TImgCaption, the deadline counts from the start, so the show time includes the
    // spin-in.
    time = addSaturated(platform::millisecs(), showTime);
}

void TSpecImgCaption::hurry() {
    // Only a caption that has fully spun in and is still showing is hurried; pulling the deadline
    // before now makes the next update start killing it.
    if (dp != 0.0f && p == 1.0f) time = std::min(time, platform::millisecs() - 1);
}

void TSpecImgCaption::startKilling() {
    // With all targets at zero, the caption fades and shrinks where it stands, and the rotation is
    // reset so the fade is drawn upright.
    dp = 0.0f;
    da = 0.0f;
    dsx = dsy = 0.0f;
    r = 0.0f;
    rSpeed = 0.0f;
}

void TSpecImgCaption::update() {
    // While dp is not 0, draw() works from p alone, so alpha, scale and rotation only show after
    // startKilling.
    if (time < platform::millisecs() && dp != 0.0f) startKilling();
    _updateMotion();
    if (_updateAlpha()) destroy();
}

void TSpecImgCaption::draw() {
    if (dp != 0.0f) {
        // b = sin(90·p degrees): at p 0 the caption is invisible at double size; at p 0.5, b ≈
        // 0.71, scale ≈ 1.29 and rotation ≈ 509; at p 1 it is at full size after two turns.
        const float b = sinDeg(90.0 * p);
        penFor(*this, b, 2.0f - b, 2.0f - b, 720.0f * b);
    } else {
        penFor(*this, a, sx, sy, r);
    }
    platform::drawImage(img, x, y);
}

void TTextCaption::setup() {
    const char* digits[10] = {contentpath::kCaptionDigit0, contentpath::kCaptionDigit1, contentpath::kCaptionDigit2,
                              contentpath::kCaptionDigit3, contentpath::kCaptionDigit4, contentpath::kCaptionDigit5,
                              contentpath::kCaptionDigit6, contentpath::kCaptionDigit7, contentpath::kCaptionDigit8,
                              contentpath::kCaptionDigit9};
    for (int d = 0; d < 10; ++d) digitImages[d] = loadImageChecked(digits[d], kCaptionFlags);
    plusImage = loadImageChecked(contentpath::kCaptionPlus, kCaptionFlags);
    platform::setImageHandle(plusImage, 0.0f, -10.0f);
    // Slots 4 to 7 all show the special-match word; slots 8 and 9 stay unloaded.
    const char* words[8] = {contentpath::kCaptionColorMatch,   contentpath::kCaptionPerfectMatch,
                            contentpath::kCaptionPoints,       contentpath::kCaptionSequence,
                            contentpath::kCaptionSpecialMatch, contentpath::kCaptionSpecialMatch,
                            contentpath::kCaptionSpecialMatch, contentpath::kCaptionSpecialMatch};
    for (int i = 0; i < 8; ++i) captionTextImages[i] = loadImageChecked(words[i], kCaptionFlags);
}

void TTextCaption::countValue() {
    valueList.clear();
    // The digits of the number; a minus sign has no picture and is left out.
    for (char c : std::to_string(v))
        if (c >= '0' && c <= '9') valueList.push_back(digitImages[c - '0']);
    // The width matches draw(): the plus (only when there are digits), each digit, a 10 px gap,
    // then the word.
    float width = valueList.empty() ? 0.0f : static_cast<float>(platform::imageWidth(plusImage));
    for (const platform::ImageRef& d : valueList) width += static_cast<float>(platform::imageWidth(d));
    width += 10.0f;
    if (imageNumber >= 0 && imageNumber < 10)
        width += static_cast<float>(platform::imageWidth(captionTextImages[imageNumber]));
    // Keeps the row between x 50 and 950: at width 200, x 800 moves to 750.
    if (x < 50.0f) x = 50.0f;
    if (x + width > 950.0f) x = 950.0f - width;
    // The row's height: the digits, the "+" drawn 10 px lower, the word.
    float height = valueList.empty() ? 0.0f : 10.0f + static_cast<float>(platform::imageHeight(plusImage));
    for (const platform::ImageRef& d : valueList) height = std::max(height, static_cast<float>(platform::imageHeight(d)));
    if (imageNumber >= 0 && imageNumber < 10)
        height = std::max(height, static_cast<float>(platform::imageHeight(captionTextImages[imageNumber])));
    w = static_cast<int>(width);
    h = static_cast<int>(height);
}

TDim TTextCaption::place() const { return newDim(x, y, static_cast<float>(w), static_cast<float>(h)); }

void TTextCaption::draw() {
    penFor(*this, a, 1.0f, 1.0f, 0.0f);
    float pen = x;
    if (!valueList.empty()) {
        platform::drawImage(plusImage, pen, y);
        pen += static_cast<float>(platform::imageWidth(plusImage));
    }
    for (const platform::ImageRef& d : valueList) {
        platform::drawImage(d, pen, y);
        pen += static_cast<float>(platform::imageWidth(d));
    }
    if (imageNumber >= 0 && imageNumber < 10 && captionTextImages[imageNumber])
        platform::drawImage(captionTextImages[imageNumber], pen + 10.0f, y);
}

void setupCaptions() {
    const char* effects[16] = {
        contentpath::kCaptionNeutral1, contentpath::kCaptionNeutral2,     contentpath::kCaptionNeutral3,
        contentpath::kCaptionWin1,     contentpath::kCaptionWin2,         contentpath::kCaptionWin3,
        contentpath::kCaptionGoal,     contentpath::kCaptionOpponentGoal, contentpath::kCaptionMatchBegin,
        contentpath::kCaptionLongPass, contentpath::kCaptionWin4,         contentpath::kCaptionBad1,
        contentpath::kCaptionBad2,     contentpath::kCaptionBad3,         contentpath::kCaptionBad4,
        contentpath::kCaptionPerfect};
    for (int i = 0; i < 16; ++i) captionEffectImages[i] = loadImageCentred(effects[i], kCaptionFlags);
    TTextCaption::setup();
}

void updateCaptions(CaptionList* list) {
    CaptionList& l = listOr(list);
    // The places of captions waiting at the start of the pass; any showing caption in the way of
    // one of them is hurried.
    std::vector<TDim> waitedFor;
    for (const std::shared_ptr<TCaption>& c : l.items())
        if (c->waiting) waitedFor.push_back(c->place());
    std::vector<TDim> taken;  // by the captions before the one at hand
    // List order is priority: a waiting caption starts only if no caption before it, waiting or
    // holding its place, overlaps it, and once started it is updated in the same pass.
    l.forEach([&](TCaption& c) {
        if (!c.waiting && clashes(c.place(), waitedFor)) c.hurry();
        if (c.waiting && !clashes(c.place(), taken)) c.start();
        if (!c.waiting) c.update();
        // contains() skips a caption that its own update just removed, so its place is freed for
        // the captions after it.
        if (l.contains(c) && (c.waiting || c.holdsPlace())) taken.push_back(c.place());
    });
}

void drawCaptions(CaptionList* list) {
    listOr(list).forEach([](TCaption& c) {
        if (!c.waiting) c.draw();
    });
}

std::shared_ptr<TImgCaption> createImgCaption(const platform::ImageRef& img, float x, float y, int holdTime,
                                              CaptionList* list) {
    auto c = std::make_shared<TImgCaption>();
    c->img = img;
    c->x = x;
    c->y = y;
    // time carries the hold duration; switchMe turns it into a deadline once the caption has grown
    // in.
    c->time = holdTime;
    // Fades in from transparent and shrinks from 1.4 to 1 while p runs to 1.
    c->a = 0.0f;
    c->da = 1.0f;
    c->aSpeed = 0.01f;
    c->sx = c->sy = 1.4f;
    c->dsx = c->dsy = 1.0f;
    c->sxSpeed = c->sySpeed = 0.02f;
    c->p = 0.0f;
    c->dp = 1.0f;
    c->pSpeed = 0.01f;
    c->rSpeed = 0.0f;
    return joinList(c, list);
}

std::shared_ptr<TSpecImgCaption> createSpecImgCaption(const platform::ImageRef& img, float x, float y, int showTime,
                                                      CaptionList* list) {
    auto c = std::make_shared<TSpecImgCaption>();
    c->img = img;
    c->x = x;
    c->y = y;
    c->showTime = showTime;
    c->a = c->da = 1.0f;
    c->aSpeed = 0.04f;
    c->sx = c->dsx = c->sy = c->dsy = 1.0f;
    c->sxSpeed = c->sySpeed = 0.02f;
    c->p = 0.0f;
    c->dp = 1.0f;
    return joinList(c, list);
}

std::shared_ptr<TTextCaption> createTextCaption(int imageNumber, int value, float x, float y, int delay,
                                                CaptionList* list) {
    auto c = std::make_shared<TTextCaption>();
    // Starts opaque at double size, shrinks to 1, fades toward 0 at 0.01 and rises 0.1 per unit of
    // frameDelta.
    c->time = addSaturated(delay, platform::millisecs());
    c->x = x;
    c->y = y;
    c->aSpeed = 0.01f;
    c->sx = c->sy = 2.0f;
    c->dsx = c->dsy = 1.0f;
    c->a = 1.0f;
    c->da = 0.0f;
    c->imageNumber = imageNumber;
    c->v = value;
    c->ax = 0.0f;
    c->ay = -0.1f;
    // countValue needs the pictures from TTextCaption::setup, and it clamps x before joinList
    // judges the place.
    c->countValue();
    return joinList(c, list);
}

platform::ImageRef captionEffectImage(int index) {
    if (index >= 0 && index < 16) return captionEffectImages[index];
    // An index outside 0..15 is reported through reportOnce and gives a null picture.
    reportOnce("Napotkano problem : no caption picture " + std::to_string(index));
    return nullptr;
}
