/*
 * Runs a message screen as a fade and a panel animation around a title and body. setup loads
 * texts, GUI, images and font, and mainLoop then calls prepare and runs frames until the fade-out
 * completes. On entry the screen fades in, the panel grows (per toward 1), and then the text alpha
 * rises. Escape, Enter or the "ok" item reverse this: the text fades, the panel shrinks, and the
 * screen fades out. The kind record picks the content, confetti, the lost-match music, whether the
 * quest layout is dropped, and the returned result.
 */
#include "tournament/message_screen.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/easing.h"
#include "app/geometry.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "effects/confetti.h"
#include "gui/gui.h"
#include "gui/text_draw.h"
#include "platform/input.h"
#include "platform/render.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"

namespace {

// 0.02 × 50 = 1, scaled each frame by frameDelta.
constexpr float kPanelSpeed = 0.02f;  // per frame: the panel grows in 50 frames
constexpr int kFontSize = 24;
constexpr float kCentreX = 512.0f, kCentreY = 384.0f;
constexpr float kTitleY = 240.0f;
constexpr int kBodyX = 310, kBodyY = 320, kBodyWidth = 400;
constexpr float kPanelTurn = 180.0f;  // the panel spins in by half a turn

}  // namespace

TMessageScreen::TMessageScreen(const TMessageScreenKind& kind) : kind(kind) {}

void TMessageScreen::setup() {
    _readTexts(loadTxtFile(kind.texts));
    Gui = loadGui(kind.gui);
    img = loadImageChecked(kind.back);
    panel = loadImageCentred(kind.panel);
    font = loadFontChecked(contentpath::kPlainFont, kFontSize, platform::FONT_SMOOTH);
}

void TMessageScreen::_readTexts(const TTxtFile& texts) {
    txtGratulacje = txtLine(texts, 1);
    txtInfo = txtLine(texts, 2);
}

// --- a visit -------------------------------------------------------------------------------------

void TMessageScreen::prepare() {
    _exit = 0;
    // The result is reset from the kind on every visit.
    wynik = kind.result;
    // The screen starts fully covered (fade 1) with its target at 0, so it fades in first.
    fade = 1.0f;
    dFade = 0.0f;
    alpha = 0.0f;
    dAlpha = 0.0f;
    // A visit always ends with the panel gone; set anyway, so no visit can
    // begin with it half grown.
    per = 0.0f;
    dPer = 0.0f;
    TKonfetti::reset();
    in = 1;
    _onEntry();
}

void TMessageScreen::_onEntry() {
    // The music starts only when a global sound manager exists, and the layout is dropped only
    // when there is a current profile.
    if (kind.loseMusic && globalSnd) globalSnd->loseLevel();
    if (kind.dropsLayout)
        if (TProfile* profile = currentProfile()) profile->questLevel = nullptr;
}

std::string TMessageScreen::mainLoop() {
    prepare();
    // Input is read each frame until the fade-out test passes, and then the result is returned.
    runFrames([this] { _controlInput(); }, [this] { return fadeOutComplete(); });
    return wynik;
}

void TMessageScreen::_controlInput() {
    const bool escape = platform::keyHit(platform::KEY_ESCAPE) > 0;
    const bool enter = platform::keyHit(platform::KEY_ENTER) > 0;
    const bool ok = Gui && Gui->clickedItem("ok");
    // Any one of the three leaves. A screen without a GUI still answers to the keys.
    if (escape || enter || ok) goOut();
}

void TMessageScreen::goOut() {
    // Only the targets change here; _updateEfekt carries the exit on step by step.
    dAlpha = 0.0f;
    in = 0;
}

// --- per frame -----------------------------------------------------------------------------------

void TMessageScreen::update() {
    // _updateEfekt runs after fade, per and alpha have moved, so it reacts to states reached in
    // this frame.
    standardUpdate();
    _updateFade();
    _updatePer();
    _updateAlpha();
    _updateEfekt();
    _updateExtras();
    _updateGui();
}

// per moves toward dPer by kPanelSpeed × frameDelta.
void TMessageScreen::_updatePer() { easeToward(per, dPer, kPanelSpeed * frameDelta); }

void TMessageScreen::_updateEfekt() {
    if (in == 1) {
        // On entry: fade reaching 0 sets the panel's target to 1, and per reaching 1 sets the
        // alpha target to 1. Each step needs the value to land exactly on its target.
        if (fade == 0.0f && dFade == 0.0f) dPer = 1.0f;
        if (per == 1.0f && dPer == 1.0f) dAlpha = 1.0f;
    } else {
        // On leaving: alpha reaching 0 shrinks the panel, and per reaching 0 starts the fade-out.
        if (alpha == 0.0f && dAlpha == 0.0f) dPer = 0.0f;
        if (per == 0.0f && dPer == 0.0f) dFade = 1.0f;
    }
}

void TMessageScreen::_updateExtras() {
    if (kind.confetti) TKonfetti::_updateAll();
}

// --- drawing -------------------------------------------------------------------------------------

void TMessageScreen::draw() {
    // The fade cover is drawn above everything but the mouse pointer.
    _drawBack();
    _drawBehindPanel();
    _drawPanel();
    _drawInfo();
    _drawGui();
    _drawFade();
    _drawMouse();
}

void TMessageScreen::_drawBack() {
    platform::resetDrawState();
    platform::drawImage(img, 0.0f, 0.0f);
}

void TMessageScreen::_drawBehindPanel() {
    if (kind.confetti) TKonfetti::_drawAll();
}

void TMessageScreen::_drawPanel() {
    // s = sin(90° × per): per 0 gives 0, per 0.5 about 0.71, per 1 gives 1. Scale and alpha follow
    // s, and the rotation runs from 180° down to 0° at full size.
    const float s = sinDeg(90.0 * per);
    platform::resetDrawState();
    platform::setScale(s, s);
    platform::setAlpha(s);
    platform::setRotation(kPanelTurn * (1.0f - s));
    platform::drawImage(panel, kCentreX, kCentreY);
    // The state is reset again so later draws are not scaled, faded or turned.
    platform::resetDrawState();
}

void TMessageScreen::_drawInfo() { _drawTitleAndBody(txtGratulacje, txtInfo); }

void TMessageScreen::_drawTitleAndBody(const std::string& title, const std::string& body) {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(font);
    // The title is centred on x = 512 at y = 240. The body is wrapped and centred in the 400
    // pixels from x = 310.
    platform::drawText(title, kCentreX - static_cast<float>(platform::textWidth(title) / 2), kTitleY);
    drawWrappedText(body, kBodyX, kBodyY, static_cast<float>(kBodyWidth), "CENTER", 0.0f, font, 1);
}
