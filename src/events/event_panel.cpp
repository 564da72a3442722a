// The lottery panel shared by the event panel and the opponent's attack: its
// deck, the bounce that drops it in, the cycling cards, the picked card's
// animation, and the loop that runs one opening.
#include "events/event_panel.h"

#include "tutorial/tutorial_obj.h"

#include <algorithm>
#include <cmath>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "datafile/rcm_file.h"
#include "effects/captions.h"
#include "effects/emitter.h"
#include "effects/particle.h"
#include "events/auto_hand.h"
#include "events/remis.h"
#include "gui/bitmap_font.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "gui/text_draw.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "sound/global_snd.h"

namespace {

// A deck file naming more cards than this is damaged: the rest is ignored.
constexpr int kMaxDeckCards = 200;
// Resting y of the buttons and the cycling card; the current bounce lift jumpH is subtracted from
// both.
constexpr float kButtonsY = 620.0f;
constexpr float kCardY = 420.0f;

float sinDeg(float degrees) { return std::sin(degrees * 3.14159265358979f / 180.0f); }

void playSound(const std::string& id) {
    if (globalSnd) globalSnd->playMySound(id);
}

// The black shadow sits 2 pixels down and right at half the alpha, then the white text is drawn
// over it.
void drawShadowedText(const std::string& text, float x, float y, float a) {
    platform::setColor(0, 0, 0);
    platform::setAlpha(a * 0.5f);
    platform::drawText(text, x + 2.0f, y + 2.0f);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::drawText(text, x, y);
}

}  // namespace

std::vector<EventCardRef> loadEventDeck(const std::string& dataPath, const std::string& textPath) {
    std::vector<EventCardRef> deck;
    const auto file = loadRCMFile(dataPath);
    const TTxtFile texts = loadTxtFile(textPath);
    // A negative count gives no cards and a count above 200 keeps only the first 200; cards are
    // numbered from 1.
    const int n = std::clamp(static_cast<int>(file->getFloat("events::i")), 0, kMaxDeckCards);
    for (int i = 1; i <= n; ++i) {
        const std::string key = "events::ev" + std::to_string(i) + "::";
        auto card = std::make_shared<TEventCard>();
        card->id = static_cast<int>(file->getFloat(key + "id"));
        card->img = loadImageCentred(file->getString(key + "img"));
        card->name = txtLine(texts, static_cast<int>(file->getFloat(key + "name")));
        card->opis = txtLine(texts, static_cast<int>(file->getFloat(key + "opis")));
        deck.push_back(card);
    }
    return deck;
}

// --- the shared panel ------------------------------------------------------------------------

TLotteryPanel::TLotteryPanel() = default;
TLotteryPanel::~TLotteryPanel() = default;

void TLotteryPanel::setup() {
    listaEventow = loadEventDeck(deckDataPath(), deckTextPath());
    fontTitle = loadFontChecked(contentpath::kEventPanelFont, 34, platform::FONT_SMOOTH);
    fontOpis = loadFontChecked(contentpath::kEventPanelFont, 22, platform::FONT_SMOOTH);
    img = loadImageCentred(contentpath::kEventPanel);
    Gui = loadGui(contentpath::kEventPanelGui);
    titleFont = std::make_unique<TBMFont>();
    titleFont->Init("gfx/fonts/", "whitesmall_22.fnt");
    titleFont->Align = 0;
    opisFont = std::make_unique<TBMFont>();
    opisFont->Init("gfx/fonts/", "whitesmall_22.fnt");
}

// Reports at most once per panel object, however often an opening is refused.
void TLotteryPanel::reportEmptyDeck() {
    if (emptyDeckReported) return;
    emptyDeckReported = true;
    platform::printLine("The deck " + deckDataPath() + " has no card to offer: the panel is not opened");
}

TEkran* TLotteryPanel::backdrop() const { return mainGame; }

// Filters a copy, so the deck read at setup stays whole for later openings.
bool TLotteryPanel::hasCards() const {
    std::vector<EventCardRef> candidates = listaEventow;
    filterCandidates(candidates);
    return !candidates.empty();
}

// --- preparing an opening --------------------------------------------------------------------

void TLotteryPanel::prepare() {
    // Clears the exit flag first; _updateJump sets it again only when the panel has flown out.
    _exit = 0;
    _prepareStart();
    _prepareCards();
    _preparePick();
    _prepareGui();
}

void TLotteryPanel::_prepareStart() {
    alpha = 0.0f;
    dAlpha = 1.0f;
    fade = 0.0f;
    dFade = 0.7f;
    jSpeed = 0.04f;
    // The panel starts at the top of a 1000-pixel fall (jumpPer 1 heading to 0); cutJump below
    // lowers it to 400 and speeds it to 0.06 before the first frame.
    jump = 1000.0f;
    jumpPer = 1.0f;
    dJumpPer = 0.0f;
    jumpH = 0.0f;
    gAlpha = 0.0f;
    stepTime = cyclingStepTime();
    ind = 0;
    time = 0;
    cutJump();
    state = "BEGIN";
}

void TLotteryPanel::_prepareCards() {
    std::vector<EventCardRef> candidates = listaEventow;
    filterCandidates(candidates);
    events.clear();
    events.reserve(candidates.size());
    while (!candidates.empty()) {
        // Drawing each candidate at random without putting it back shuffles the whole filtered
        // deck into events.
        const int at = randomInt(1, static_cast<int>(candidates.size())) - 1;
        events.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
}

void TLotteryPanel::_preparePick() {
    pickedEvent = nullptr;
    ps = 0.0f;
    dps = 0.0f;
}

void TLotteryPanel::_prepareGui() {
    if (Gui) {
        Gui->_clicked.clear();
        Gui->setItemState("ok", 0, 0);
        Gui->setItemState("stop", 1, 1);
    }
    if (playsPanelSounds()) playSound("window-show");
}

// --- per frame -------------------------------------------------------------------------------

void TLotteryPanel::update() {
    // Alpha, fade and bounce are settled before the GUI and state, so buttons and state read this
    // frame's lift and gAlpha.
    standardUpdate();
    _updateAlpha();
    _updateFade();
    _updateBack();
    _updateJump();
    _updateGUI();
    _updateState();
    updateEmitters();
    updateParticles();
    updateCaptions();
    _updateTutorial();
}

void TLotteryPanel::_updateBack() {
    // The table behind keeps its idle card animation.
    if (backdrop() == mainGame && mainGame && mainGame->level) mainGame->level->updateCards_off();
}

// Each landing makes the next bounce 2.5 times lower and 1.5 times faster, capped at 1; from 400
// the heights go 160, 64, 25.6, 10.24, 4.1, 1.6, then 0.66, which is under 1 pixel and stops the
// bouncing.
void TLotteryPanel::cutJump() {
    jump /= 2.5f;
    jSpeed = std::min(jSpeed * 1.5f, 1.0f);
    if (jump < 1.0f) jump = 0.0f;
}

// jumpPer travels toward dJumpPer by jSpeed per frame unit; on arrival the target flips between 0
// (resting) and 1 (top), and only a landing at 0 calls cutJump.
void TLotteryPanel::_updateJump() {
    const float d = frameDelta;
    if (jumpPer < dJumpPer) {
        jumpPer += jSpeed * d;
        if (jumpPer >= dJumpPer) {
            // jump is 1000 only during goExit's flight here, since the value set in _prepareStart
            // is cut before any frame, so reaching the top at 1000 means the panel has left.
            if (jump == 1000.0f) _exit = 1;  // flown out
            jumpPer = dJumpPer;
            dJumpPer = dJumpPer == 0.0f ? 1.0f : 0.0f;
        }
    } else if (jumpPer > dJumpPer) {
        jumpPer -= jSpeed * d;
        if (jumpPer <= dJumpPer) {
            jumpPer = dJumpPer;
            dJumpPer = dJumpPer == 0.0f ? 1.0f : 0.0f;
            cutJump();
        }
    }
    // Height follows a quarter sine of jumpPer: 0 at rest, the full jump at the top, about 0.71 of
    // it at jumpPer 0.5.
    jumpH = sinDeg(90.0f * jumpPer) * jump;
}

void TLotteryPanel::_updateGUI() {
    if (!Gui) return;
    const float y = kButtonsY - jumpH;
    auto place = [y](TGuiObject* o) {
        o->dim.y = y;
        o->countDims();  // the click box follows
    };
    // Before a pick every item takes gAlpha; afterwards "stop" fades out and "ok" appears, both
    // moving with the bounce.
    if (!pickedEvent) {
        for (auto& o : Gui->_listaObiektow) {
            o->_alpha = o->_dAlpha = gAlpha;
            place(o.get());
        }
    } else {
        if (TGuiObject* stop = Gui->getItem("stop")) {
            stop->setState(1, 0);
            stop->_dAlpha = 0.0f;
            place(stop);
        }
        if (TGuiObject* ok = Gui->getItem("ok")) {
            ok->setState(1, 1);
            ok->_dAlpha = 1.0f;
            place(ok);
        }
    }
    Gui->update();
}

void TLotteryPanel::_updateState() {
    if (state == "BEGIN") {
        // The cycling starts only after the bouncing has died (jump 0) and easeToward reports
        // gAlpha at 1; clicks made during the drop are flushed so they cannot stop the cards at
        // once.
        if (jump == 0.0f && easeToward(gAlpha, 1.0f, 0.05f * frameDelta)) {
            state = "RANDOM";
            platform::flushMouse();
        }
    } else if (state == "RANDOM") {
        _updateRandom();
    } else if (state == "PICKED" || state == "MOVE") {
        _updatePicked();
    }
}

void TLotteryPanel::_updateRandom() {
    // Steps once every stepTime ms of the millisecond clock, wrapping ind back to 0; at 100 ms a
    // deck of five cycles twice a second.
    if (pickedEvent || gAlpha == 0.0f || events.empty()) return;
    const int now = platform::millisecs();
    if (now <= time) return;
    time = now + stepTime;
    ind += 1;
    if (playsPanelSounds()) playSound("card-random");
    if (ind >= static_cast<int>(events.size())) ind = 0;
}

void TLotteryPanel::_updatePicked() {
    if (state == "PICKED") {
        // The card grows while ps eases to 1, then ps restarts at 0 for MOVE, which eases it back
        // to 1 to slide the card and fade in its text.
        if (easeToward(ps, dps, 0.05f * frameDelta) && ps == 1.0f) {
            ps = 0.0f;
            state = "MOVE";
        }
    } else {
        easeToward(ps, 1.0f, 0.05f * frameDelta);
    }
}

// --- the player's choices --------------------------------------------------------------------

void TLotteryPanel::stopEvent() {
    // Only while cycling with cards visible; the clamp keeps ind inside events.
    if (state != "RANDOM" || gAlpha == 0.0f || events.empty()) return;
    pickedEvent = events[static_cast<size_t>(std::clamp(ind, 0, static_cast<int>(events.size()) - 1))];
    dps = 1.0f;
    platform::flushMouse();
    state = "PICKED";
    // onPicked runs after pickedEvent is set so a panel can read the stopped card.
    onPicked();
}

void TLotteryPanel::useEvent() { goExit(); }

void TLotteryPanel::goExit() {
    // Repeated calls (escape and "ok" together) cannot restart the flight.
    if (state == "END") return;
    state = "END";
    // Sends the panel up a 1000-pixel rise from rest at 0.05 speed; reaching the top sets the exit
    // flag in _updateJump, and dFade 0 lifts the darkening.
    jump = 1000.0f;
    jumpPer = 0.0f;
    dJumpPer = 1.0f;
    jSpeed = 0.05f;
    dFade = 0.0f;
    if (playsPanelSounds()) playSound("window-hide");
}

void TLotteryPanel::autoPlay(TAutoHand& hand) {
    // Stepping first and deciding only when idle keeps one action queued at a time.
    hand.step();
    if (hand.busy() || !Gui) return;
    // A tip over the panel is read first and closed with a click on it.
    if (const TipRef tip = tipOnScreen()) {
        // The tip is clicked at its centre only once fully shown, after 60 to 120 frames of
        // reading.
        if (tip->a >= 1.0f)
            hand.click((tip->dim.x1 + tip->dim.x2) / 2.0f, (tip->dim.y1 + tip->dim.y2) / 2.0f, randomInt(60, 120));
        return;
    }
    auto clickOn = [&hand, this](const std::string& id, int delay) {
        const TGuiObject* o = Gui->getItem(id);
        if (o) hand.click((o->dim.x1 + o->dim.x2) / 2.0f, (o->dim.y1 + o->dim.y2) / 2.0f, delay);
    };
    // The stop click comes 20 to 150 frames after the cycling settles, so the hand does not aim at
    // any card.
    if (state == "RANDOM" && gAlpha == 1.0f && !pickedEvent) {
        // Stopped at a moment of the person's choosing: any card may come up.
        clickOn("stop", randomInt(20, 150));
    } else if (state == "MOVE" && ps == 1.0f) {
        clickOn("ok", randomInt(30, 90));
    }
}

void TLotteryPanel::runPanel() {
    prepare();
    runFrames(
        [this] {
            if (Gui && Gui->clickedItem("stop")) stopEvent();
            if (Gui && pickedEvent && Gui->clickedItem("ok")) useEvent();
            if (escapeLeaves() && platform::keyHit(platform::KEY_ESCAPE)) goExit();
            developerKeys();
            if (TAutoHand* hand = autoHand()) autoPlay(*hand);
        },
        nullptr);
    // Lets go of any button the hand still holds and drops its queue once the panel has closed.
    if (TAutoHand* hand = autoHand()) hand->reset();
    platform::flushKeys();
    platform::flushKeys();
    // A tip about this panel closes with it rather than showing on over the
    // table it leaves.
    if (tutorialObj && tutorialObj->actTip && tutorialObj->actTip->screen == id) tutorialObj->hideAll();
}

// --- drawing ---------------------------------------------------------------------------------

void TLotteryPanel::_updateTutorial() { updateTutorial(this); }

void TLotteryPanel::_drawTutorial() { drawTutorial(this); }

// Back to front: the screen behind and its darkening, panel, cycling card, picked card, buttons,
// tips, then the pointer.
void TLotteryPanel::draw() {
    _drawBack();
    _drawPanel();
    _drawCards();
    _drawPicked();
    platform::resetDrawState();
    _drawGui();
    _drawTutorial();
    _drawMouse();
}

void TLotteryPanel::_drawBack() {
    TEkran* behind = backdrop();
    if (behind) behind->draw();
    // The darkening is skipped when the screen behind is remis.
    if (behind != static_cast<TEkran*>(remis)) _drawFade();
}

void TLotteryPanel::_drawPanel() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(img, platform::virtualWidth() / 2.0f, platform::virtualHeight() / 2.0f - jumpH);
}

void TLotteryPanel::_drawCards() {
    if (pickedEvent || gAlpha <= 0.0f || events.empty()) return;
    const EventCardRef& card = events[static_cast<size_t>(std::clamp(ind, 0, static_cast<int>(events.size()) - 1))];
    platform::resetDrawState();
    platform::setAlpha(gAlpha);
    platform::drawImage(card->img, 512.0f, kCardY - jumpH);
}

void TLotteryPanel::_drawPicked() {
    if (!pickedEvent) return;
    if (state == "PICKED") _drawPickedScale();
    if (state == "MOVE" || state == "END") _drawPickedMove();
}

void TLotteryPanel::_drawPickedScale() {
    platform::resetDrawState();
    // The picked card swells from 1 to 1.2 times its size as ps goes 0 to 1; at ps 0.5 it is about
    // 1.14.
    const float s = 1.0f + 0.2f * sinDeg(90.0f * ps);
    platform::setScale(s, s);
    platform::drawImage(pickedEvent->img, 512.0f, kCardY - jumpH);
    platform::setScale(1.0f, 1.0f);
}

void TLotteryPanel::_drawWrappedText() {
    platform::resetDrawState();
    platform::setFont(fontTitle);
    const float w = static_cast<float>(platform::textWidth(pickedEvent->name));
    // The title is centred on a 1024-wide screen and fades in with ps.
    drawShadowedText(pickedEvent->name, (1024.0f - w) / 2.0f, 205.0f - jumpH, ps);
    const int top = static_cast<int>(260.0f - jumpH);
    platform::setColor(0, 0, 0);
    platform::setAlpha(ps * 0.5f);
    // The description's shadow is offset 2 pixels and drawn at half alpha, as in drawShadowedText.
    drawWrappedText(pickedEvent->opis, 442, top + 2, 300.0f, "JUSTIFY", 0.0f, fontOpis, 1);
    platform::setColor(255, 255, 255);
    platform::setAlpha(ps);
    drawWrappedText(pickedEvent->opis, 440, top, 300.0f, "JUSTIFY", 0.0f, fontOpis, 1);
}

void TLotteryPanel::_drawPickedMove() {
    _drawWrappedText();
    platform::resetDrawState();
    // During MOVE the card shrinks back from 1.2 to 1 while sliding from x 512 to 330; at ps 1 it
    // rests at 330 at normal size.
    const float s = 1.0f + 0.2f * sinDeg(90.0f * (1.0f - ps));
    platform::setScale(s, s);
    platform::drawImage(pickedEvent->img, 512.0f + (330.0f - 512.0f) * sinDeg(90.0f * ps), kCardY - jumpH);
    platform::setScale(1.0f, 1.0f);
}

void drawEventPanelBackdrop(TEkran* behind, float alpha) {
    // Uses the same fallback to the card game and the same skip of the darkening over remis as the
    // panel's own backdrop.
    TEkran* screen = behind ? behind : static_cast<TEkran*>(mainGame);
    if (screen) screen->draw();
    platform::resetDrawState();
    // The table darkens under the mini-game as it did under the panel.
    if (screen != static_cast<TEkran*>(remis)) {
        platform::setColor(0, 0, 0);
        platform::setAlpha(0.7f * alpha);
        platform::drawRect(0.0f, 0.0f, platform::virtualWidth(), platform::virtualHeight());
        platform::setColor(255, 255, 255);
    }
    platform::setAlpha(alpha);
    // The picture is centred at (512, 384), with no bounce lift.
    if (eventPanel) platform::drawImage(eventPanel->img, 512.0f, 384.0f);
    platform::setAlpha(1.0f);
}
