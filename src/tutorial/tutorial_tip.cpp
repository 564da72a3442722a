/*
 * Runs one tutorial tip from start to close and draws it. Each frame, update fades the panel
 * toward its target alpha, handles the current action, tests the erase conditions and moves the
 * arrows, in that order. Actions are taken from the front of the list one at a time: WAIT holds
 * the queue until a clock time, SHOW-ME and HIDE-ME set the fade target, and ARROW adds arrows.
 * Once a closing tip has faded to zero, _updateAlpha clears the manager's actTip, which ends the
 * tip. Start conditions are tested by check against the game, the event screens and the current
 * profile.
 */
#include "tutorial/tutorial_tip.h"

#include <algorithm>

#include "app/easing.h"
#include "app/ekran.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/numbers.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "effects/captions.h"
#include "events/enemy_goal.h"
#include "events/event_panel.h"
#include "gui/mouse.h"
#include "gui/text_draw.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "tutorial/tutorial_obj.h"

namespace {

// Multiplied by frameDelta to give the per-update step for the panel alpha and for each arrow's
// alpha and pulse.
constexpr float kFadeStep = 0.05f;  // per 60 Hz frame, panel and arrows alike
constexpr float kArrowAbove = 40.0f;

// tipWord returns a reference, so the word past the end must be an object that outlives every
// call.
const std::string kNoWord;

// The first table card of an identity, or null.
CardRef firstCardOf(int cardId) {
    if (!mainGame || !mainGame->level) return nullptr;
    for (const CardRef& c : mainGame->level->cards)
        if (c->cardId() == cardId) return c;
    return nullptr;
}

// Only a card whose side is 1 counts; the KLODKA and KLUCZ start conditions use this.
bool faceUpCardOf(int cardId) {
    if (!mainGame || !mainGame->level) return false;
    const CardList& cards = mainGame->level->cards;
    return std::any_of(cards.begin(), cards.end(),
                       [&](const CardRef& c) { return c->cardId() == cardId && c->side == 1; });
}

std::vector<TipWords> compileWords(const std::vector<std::string>& lines) {
    std::vector<TipWords> out;
    out.reserve(lines.size());
    // Each line is split on spaces into its keyword and arguments; conditions, actions and erase
    // conditions all share this form.
    for (const std::string& line : lines) out.push_back(splitString(line, " ", "", ""));
    return out;
}

}  // namespace

const std::string& tipWord(const TipWords& words, size_t index) {
    return index < words.size() ? words[index] : kNoWord;
}

int tipNumber(const TipWords& words, size_t index) { return floatToInt(parseDecimal(tipWord(words, index))); }

// --- the arrow ---------------------------------------------------------------------------------

void TArrow::update() {
    easeToward(a, dA, kFadeStep * frameDelta);
    // Whenever easeToward returns true for the pulse, its target flips between 0 and 1, so p keeps
    // swinging for as long as the arrow exists.
    if (easeToward(p, dP, kFadeStep * frameDelta)) dP = dP == 1.0f ? 0.0f : 1.0f;
}

void TArrow::draw() const {
    // b follows a sine of the pulse: p of 0 gives 0, p of 1 gives 1, and p of 0.5 gives about
    // 0.71.
    const float b = sinDeg(90.0 * p);
    platform::setColor(255, 255, 255);
    platform::setScale(0.9f + 0.1f * b, 0.7f + 0.3f * b);
    platform::setAlpha(sinDeg(90.0 * a));
    platform::setRotation(rot);
    platform::setBlend(platform::Blend::ALPHA);
    // The arrow shifts by 25 * b along rot + 90 degrees: for rot 180 this is (0, -25 * b), so it
    // bobs upward, away from the point below it.
    platform::drawImage(arrowImage, x + 25.0f * b * cosDeg(rot + 90.0), y + 25.0f * b * sinDeg(rot + 90.0));
}

// --- actions -----------------------------------------------------------------------------------

bool TTutorialTip::actionIs(const char* keyword) const { return upperCase(tipWord(actAction, 0)) == keyword; }

void TTutorialTip::getNextAction() {
    if (actions.empty()) return;
    actAction = actions.front();
    actions.erase(actions.begin());
    // Example: "WAIT 1500" taken at clock 10000 sets time to 11500; with no argument, time is the
    // current clock and the wait ends as soon as the clock moves on.
    if (actionIs("WAIT")) time = addSaturated(platform::millisecs(), tipNumber(actAction, 1));
}

void TTutorialTip::createArrow(const TipWords& words) {
    auto arrowAt = [&](float x, float y, float rot) {
        TArrow arrow;
        arrow.x = x;
        arrow.y = y;
        arrow.rot = rot;
        arrows.push_back(arrow);
    };
    // Word 0 is ARROW itself, so the target is word 1.
    const std::string target = upperCase(tipWord(words, 1));
    if (target == "MATCH") {
        const CardPairRef pair = mainGame ? mainGame->getRandomPair() : nullptr;
        // With no game or no pair, no arrow is added, yet the ARROW action still completes.
        if (!pair) return;
        // Card positions are cut to whole numbers, and each arrow sits kArrowAbove above its card,
        // pointing down.
        for (const CardRef& c : {pair->card1, pair->card2})
            arrowAt(static_cast<float>(floatToInt(c->dim.x)), static_cast<float>(floatToInt(c->dim.y)) - kArrowAbove,
                    180.0f);
        return;
    }
    if (target == "KLODKA" || target == "KLUCZ") {
        if (const CardRef c = firstCardOf(target == "KLODKA" ? cardid::kPadlock : cardid::kKey))
            arrowAt(c->dim.x, c->dim.y - kArrowAbove, 180.0f);
        return;
    }
    // Otherwise the arguments are x, y and degrees, as in "ARROW 300 200 90"; words that are not
    // numbers read as 0.
    arrowAt(static_cast<float>(tipNumber(words, 1)), static_cast<float>(tipNumber(words, 2)),
            static_cast<float>(tipNumber(words, 3)));
}

void TTutorialTip::_updateActions() {
    // Taking an action uses up the update, so an action first runs on the next update.
    if (actAction.empty()) {
        getNextAction();
        return;
    }
    if (actionIs("WAIT")) {
        if (platform::millisecs() > time) resetAction();
    } else if (actionIs("SHOW-ME")) {
        dA = 1.0f;
        resetAction();
    } else if (actionIs("HIDE-ME")) {
        dA = 0.0f;
        resetAction();
    } else if (actionIs("ARROW")) {
        createArrow(actAction);
        resetAction();
    } else if (actionIs("SHOW-WYNIKI")) {
        // Keeps the scoreboard in for as long as the tip shows.
        if (mainGame) mainGame->showWyniki();
    }
    // Any other action never completes: the tip can still close.
}

// --- closing -----------------------------------------------------------------------------------

bool TTutorialTip::checkEraseCond_Mouse(const TipWords& words) const {
    // A click counts only once the panel is fully shown.
    if (a < 1.0f || !mouse) return false;
    const std::string button = upperCase(tipWord(words, 1));
    if (button == "LEFT") return mouse->leftPressed != 0;
    if (button == "RIGHT") return mouse->rightPressed != 0;
    return mouse->leftPressed != 0 || mouse->rightPressed != 0;
}

bool TTutorialTip::checkEraseCond() const {
    for (const TipWords& words : eraseConds) {
        // A keyword other than MOUSE never holds, so a tip with one closes only through hide().
        if (upperCase(tipWord(words, 0)) != "MOUSE") return false;
        if (!checkEraseCond_Mouse(words)) return false;
    }
    // With no erase conditions, the tip closes on the first update with no WAIT under way.
    return true;
}

void TTutorialTip::_updateErase() {
    // A running WAIT blocks closing, so clicks during a timed pause are ignored.
    if (erase || actionIs("WAIT")) return;
    if (checkEraseCond()) hide();
}

void TTutorialTip::hide() {
    erase = 1;
    // Arrows fade out together with the panel but stay in the list.
    for (TArrow& arrow : arrows) arrow.dA = 0.0f;
}

void TTutorialTip::_updateAlpha() {
    // While closing, the target is forced to 0 on every update, so a later SHOW-ME cannot bring
    // the panel back.
    if (erase) dA = 0.0f;
    easeToward(a, dA, kFadeStep * frameDelta);
    // actTip is cleared only by the tip it holds, and only once alpha and target both reach
    // exactly 0, so no other tip starts before this panel is gone.
    if (a == 0.0f && dA == 0.0f && erase && tutorialObj && tutorialObj->actTip.get() == this)
        tutorialObj->actTip = nullptr;
}

void TTutorialTip::_updateArrows() {
    for (TArrow& arrow : arrows) arrow.update();
}

void TTutorialTip::update(TEkran* screen) {
    // While a tip shows on the table, the idle hint keeps quiet.
    if (screen && screen->id == "MAIN-GAME" && mainGame) mainGame->_prepareHint();
    // Alpha is updated before the actions, so a SHOW-ME taken in this update moves the panel only
    // from the next update on.
    _updateAlpha();
    _updateActions();
    _updateErase();
    _updateArrows();
}

void TTutorialTip::reset() {
    a = 0.0f;
    dA = 0.0f;
    // The action under way, the remaining actions and the arrows are left unchanged.
    erase = 0;
}

// --- start conditions --------------------------------------------------------------------------

bool TTutorialTip::checkCondition(const TipWords& words, TEkran* screen) const {
    const std::string keyword = upperCase(tipWord(words, 0));
    // An empty line, one with no keyword, always holds.
    if (keyword.empty()) return true;
    const TProfile* profile = currentProfile();
    const TMainGame* game = mainGame;
    // The comparison is exact: "FADE 1" holds only while the screen's fade is exactly 1.0.
    if (keyword == "FADE") return screen && screen->fade == static_cast<float>(parseDecimal(tipWord(words, 1)));
    // This holds once the named tip is no longer pending, which includes an id that no tip has.
    if (keyword == "TIP-EXECUTED") return tutorialObj && tutorialObj->bylTutorial(tipWord(words, 1)) == 1;
    if (keyword == "STATE") {
        const std::string wanted = upperCase(tipWord(words, 1));
        if (!screen) return false;
        // Both sides are compared upper-cased, and only for the game, event panel and enemy goal
        // screens; on any other screen the condition fails.
        if (screen == game) return upperCase(game->state) == wanted;
        if (screen == eventPanel) return upperCase(eventPanel->state) == wanted;
        if (screen == enemyGoal) return upperCase(enemyGoal->state) == wanted;
        return false;
    }
    if (keyword == "GOAL") return game && game->levelWynikGracza() != 0;
    if (keyword == "OPPONENT-GOAL") return game && game->levelWynikWroga() != 0;
    if (keyword == "NO-CAPTIONS") return captionList.empty();
    if (keyword == "MATCH") return screen && screen == game && game->countedPaires != 0;
    if (keyword == "MATCHED") return game && !game->erasedCards.empty();
    if (keyword == "KLODKA") return faceUpCardOf(cardid::kPadlock);
    if (keyword == "KLUCZ") return faceUpCardOf(cardid::kKey);
    if (keyword == "REZERWOWI") return game && game->level && !game->level->listaRezerwowych.empty();
    // Example: "MATCHES 3" holds once matchesCounter reaches 3 or more.
    if (keyword == "MATCHES") return game && game->matchesCounter >= tipNumber(words, 1);
    if (keyword == "MATCHID") return profile && profile->meczID == tipNumber(words, 1);
    if (keyword == "LEVELID") return profile && profile->levelId == tipNumber(words, 1);
    if (keyword == "HAVE-WILD-CARD") return profile && !profile->specCards.empty();
    // An unknown keyword never holds, so a tip that uses one never starts.
    return false;
}

bool TTutorialTip::check(TEkran* screen) const {
    // A tip with no conditions starts as soon as its screen calls update.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const TipWords& words) { return checkCondition(words, screen); });
}

std::vector<TipWords> TTutorialTip::compileConditions(const std::vector<std::string>& lines) {
    return compileWords(lines);
}

std::vector<TipWords> TTutorialTip::compileActions(const std::vector<std::string>& lines) {
    return compileWords(lines);
}

std::vector<TipWords> TTutorialTip::compileEraseConditions(const std::vector<std::string>& lines) {
    return compileWords(lines);
}

// --- layout and drawing ------------------------------------------------------------------------

void TTutorialTip::countDims() {
    const int panelW = platform::imageWidth(back);
    // Example: a panel 300 pixels wide gives a text width of 265; a panel narrower than 35 gives
    // 0.
    tw = std::max(0, panelW - 35);
    const int bodyH = measureWrappedText(txt, static_cast<float>(tw), "LEFT", font, 1);
    platform::setFont(font);
    // Measures the text, or "A" when the text is empty, so the two-line title gap is not 0 while a
    // font is set.
    const int lineH = font ? platform::textHeight(txt.empty() ? std::string("A") : txt) : 0;
    // Integer division: for panelW 300, (300 - 23) / 2 is 138, so tx is dim.x - 133.
    tx = floatToInt(dim.x - static_cast<float>((panelW - 23) / 2) + 5.0f);
    // Example: bodyH 60 and lineH 20 give o = dim.y - 60, so the title top is at dim.y - 60 and
    // the body starts at dim.y - 20. The block is centred 10 pixels above dim.y.
    const float o = dim.y - static_cast<float>(bodyH + 2 * lineH) / 2.0f - 10.0f;
    ty = floatToInt(o + static_cast<float>(2 * lineH));
    titleY = floatToInt(o);
    titleX = floatToInt(dim.x);
}

void TTutorialTip::_drawBack(float s) const {
    platform::setAlpha(s);
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setColor(255, 255, 255);
    platform::drawImage(back, dim.x, dim.y);
}

void TTutorialTip::_drawTxt(float s) const {
    auto drawTexts = [&](int dx, int dy) {
        drawWrappedText(txt, tx + dx, ty + dy, static_cast<float>(tw), "CENTER", 0.0f, font, 1);
        platform::setFont(tipTitleFont);
        const int half = platform::textWidth(title) / 2;
        platform::drawText(title, static_cast<float>(titleX - half + dx), static_cast<float>(titleY + dy));
    };
    // Drop shadow: both texts are drawn first in black, at 40% of the alpha and 2 pixels right and
    // down, then in white on top.
    platform::setAlpha(0.4f * s);
    platform::setColor(0, 0, 0);
    drawTexts(2, 2);
    platform::setAlpha(s);
    platform::setColor(255, 255, 255);
    drawTexts(0, 0);
}

void TTutorialTip::_drawClick(float s) const {
    platform::setColor(255, 255, 255);
    platform::setAlpha(s);
    platform::setFont(font);
    const int half = platform::textWidth(tipClickText) / 2;
    // Centred horizontally on the panel, 35 pixels above the bottom edge of the panel picture
    // drawn at dim.
    platform::drawText(tipClickText, dim.x - static_cast<float>(half),
                       dim.y + static_cast<float>(platform::imageHeight(back) / 2 - 35));
}

void TTutorialTip::_drawArrows() const {
    for (const TArrow& arrow : arrows) arrow.draw();
}

void TTutorialTip::draw(TEkran* /*screen*/) const {
    // A tip at zero alpha draws nothing, its arrows included.
    if (a == 0.0f) return;
    // s eases the linear alpha, so an a of 0.5 draws at about 0.71.
    const float s = sinDeg(90.0 * a);
    _drawBack(s);
    _drawTxt(s);
    _drawClick(s);
    _drawArrows();
    platform::resetDrawState();
}
