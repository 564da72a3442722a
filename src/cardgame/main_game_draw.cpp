// The look of the game screen: the pictures, fonts and texts it loads once,
// the order in which a frame is drawn, the panels with their counters, the
// pass meter, the sliding scoreboard, the outlined texts, the panels lent to
// the level editor and the developer overlay. Drawing only reads the game.
#include <string>

#include "app/content_paths.h"
#include "app/geometry.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "cardgame/game_screen_layout.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "effects/captions.h"
#include "gui/bitmap_font.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text_draw.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/window.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tutorial/tutorial_obj.h"

using namespace gamescreen;

namespace {

// Fixed colours handed to pen(); the green is the one for the panel captions and values, while
// _drawLevel builds its deck counter green separately.
const TRGB kWhite = newRGB(255, 255, 255);
const TRGB kBlack = newRGB(0, 0, 0);
const TRGB kPanelGreen = newRGB(0, 255, 0);

// Only the colour changes: alpha, scale, rotation and blending stay as the last draw left them, so
// callers reset those themselves.
void pen(const TRGB& c) { platform::setColor(c.r, c.g, c.b); }

// Scale 1, no rotation, opaque, white, alpha blending.
void plainPen() { platform::resetDrawState(); }

// A text centred on a point (integer halves), in the current font and pen.
void drawCentred(const std::string& text, float x, float y) {
    // Both the point and the half sizes are truncated to integers: a text 25 wide centred at x
    // 100.7 starts at 100 - 12 = 88.
    const int w = platform::textWidth(text), h = platform::textHeight(text);
    platform::drawText(text, static_cast<float>(static_cast<int>(x) - w / 2),
                       static_cast<float>(static_cast<int>(y) - h / 2));
}

// Rotated text centred on its point, in the panel's green.
void drawPanelValue(const std::string& text, float x, float y, float degrees) {
    // The rotation stays set after the call, and the colour comes from whatever pen the caller
    // chose, so _drawInfo sets the green before and the rotation back to 0 after its values.
    platform::setRotation(degrees);
    drawCentred(text, x, y);
}

// A card shrinks to the pair row's size on its way there and keeps that size
// as it drops off.
float pairRowScale(const TCard& c) {
    // Linear in moveP: 1 at moveP 0, kPairRowScale at moveP 1, and halfway between the two at
    // moveP 0.5; states other than the four named keep full size.
    if (c.state == "ERASE" || c.state == "ERASE-3") return 1.0f - (1.0f - kPairRowScale) * c.moveP;
    if (c.state == "LIE" || c.state == "ERASE-2") return kPairRowScale;
    return 1.0f;
}

}  // namespace

// --- set-up --------------------------------------------------------------------------------------

void TMainGame::setup() {
    // Loads everything draw() reads, so it must run before the first frame; the text lines are
    // read last and only fill strings.
    _setupGUI();
    _setupGFX();
    _setupFonts();
    _setupTxt();
}

void TMainGame::_setupGUI() {
    Gui = loadGui(contentpath::kMainGameGui);
    pilka = loadImageCentred(contentpath::kPassBall);
    // driveDim is the ellipse arcAt walks along (centre x, y and radii w, h); maxPass 2 matches
    // the highest flag _drawPass puts on the meter.
    driveDim = newDim(528.0f, 744.0f, 161.0f, 83.0f);
    maxPass = 2.0f;
}

void TMainGame::_setupGFX() {
    setCardFrameImage(loadImageCentred(contentpath::kCardFrame));
    panelGorny = loadImageChecked(contentpath::kScorePanel);
    panelDolny = loadImageChecked(contentpath::kBottomPanel);
    panelCzasu = loadImageChecked(contentpath::kClockPanel);
    imgRestore[0] = loadImageCentred(contentpath::kDeckRestoresLeft);
    imgRestore[1] = loadImageCentred(contentpath::kDeckRestoresNone);
    driveImg = loadImageChecked(contentpath::kDriveImage);
    kickAnim = loadAnimImageChecked(contentpath::kKickAnim, 62, 93, 0, 10);
    // The handle is the point of each frame placed at the drawing position, so _drawPass's (326,
    // 756) is where that point lands.
    platform::setImageHandle(kickAnim, 23.0f, 88.0f);
    flag = loadImageChecked(contentpath::kGameFlag);
    platform::setImageHandle(flag, 27.0f, 23.0f);
    mask = loadImageChecked(contentpath::kTableMask);
    holderImg[0] = loadImageChecked(contentpath::kDeckHolder);
    holderImg[1] = loadImageChecked(contentpath::kDeckHolderGreen);
    // Both holder looks share one handle, so switching between them in _drawLevel keeps the holder
    // in the same place.
    for (const platform::ImageRef& img : holderImg) platform::setImageHandle(img, 140.0f, 57.0f);
    singleHolder[0] = loadImageCentred(contentpath::kDeckSpot1);
    singleHolder[1] = loadImageCentred(contentpath::kDeckSpot2);
    panelWynikow = loadImageCentred(contentpath::kScoreboardPanel);
    scoreline = loadImageChecked(contentpath::kScoreline);
    goalMeterFill = loadImageChecked(contentpath::kGoalMeterFill);
}

void TMainGame::_setupFonts() {
    // Removes as many characters as the folder prefix has, leaving the name that Init joins to the
    // folder again.
    const std::string fontFile = std::string(contentpath::kScoreBitmapFont).substr(std::string("gfx/fonts/").size());
    // Three separate font objects read the same file, each set to Align 0; the score font alone is
    // then switched to 1, which _drawWyniki treats as right-aligned.
    std::unique_ptr<TBMFont>* bitmapFonts[] = {&scoreFont, &cardFont, &deckFont};
    for (std::unique_ptr<TBMFont>* f : bitmapFonts) {
        *f = std::make_unique<TBMFont>();
        (*f)->Init("gfx/fonts/", fontFile);
        (*f)->Align = 0;
    }
    scoreFont->Align = 1;
    const int smooth = platform::FONT_SMOOTH;
    scorePanelFont = loadFontChecked(contentpath::kTerminalFont, 12, smooth);
    timeFont = loadFontChecked(contentpath::kTerminalFont, 16, smooth);
    ballFont = loadFontChecked(contentpath::kDisplayFont, 20, smooth);
    passFont = loadFontChecked(contentpath::kDisplayFont, 16, smooth);
    pairsFont = loadFontChecked(contentpath::kDisplayFont, 20, smooth);
    infoFont = loadFontChecked(contentpath::kDisplayFont, 26, smooth);
    scoreInfoFont = loadFontChecked(contentpath::kPlainFont, 36, smooth);
    capFont = loadFontChecked(contentpath::kCaptionFont, 48, smooth);
}

void TMainGame::_setupTxt() {
    const TTxtFile t = loadTxtFile(contentpath::kMainGameTexts);
    std::string* lines[] = {&txtPass,     &txtScore,   &txtSeqCard,     &txtNone,       &txtCardsLeft,
                            &txtTime,     &txtPaires,  &txtPointsMatch, &txtColorMatch, &txtPerfectMatch,
                            &txtCzyRetry, &txtWinInfo, &txtRestore,     &txtNoRestore};
    int n = 1;
    for (std::string* line : lines) *line = txtLine(t, n++);
    for (std::string& label : txtCounterLabels) label = txtLine(t, n++);
    txtNextGoal = txtLine(t, n++);
}

// --- the frame -----------------------------------------------------------------------------------

void TMainGame::draw() {
    // Back to front: each step draws over the ones before, so the table and cards come first and
    // the fade, pointer and overlay end on top.
    _drawBack();
    _drawMask();
    _drawLevel();
    _drawPicked();
    _drawRezerwowi();
    _drawPanel();
    _drawScoreline();
    _drawWyniki();
    _drawPass();
    _drawGui();
    _drawInfo();
    _drawErasedCards();
    _drawBackCards();
    _drawSpecCards();
    _drawPanel2();
    drawCaptions();
    drawParticles();
    _drawPair();
    _drawPairesInfo();
    // The tips and labels over the table; a screen over the game draws its
    // own.
    if (TEkran::running() == this) {
        // Drawn only while this screen is the running one, so a screen shown in front does not get
        // these under its own.
        _drawCounterLabel();
        drawTutorial(this);
    }
    _drawFade();
    _drawMouse();
    _drawDEBUG();
}

// While the table's darkening stands still, the background and the
// darkening are one picture: the darkened table is kept from the first frame
// that draws it and drawn in one pass afterwards, which saves a software
// renderer a whole screen of blending every frame.
TMainGame::TableCacheKey TMainGame::tableCacheKey() const {
    // Every field that changes the kept picture: another background image, another darkening or
    // another window size makes the key differ and the cache unusable.
    TableCacheKey key;
    key.background = level && level->backGround ? level->backGround->img.get() : nullptr;
    key.maskA = maskA;
    platform::windowSize(key.windowW, key.windowH);
    return key;
}

// The kept picture is used only while the darkening has reached its target (maskA equals dMaskA)
// and nothing in the key has changed.
bool TMainGame::tableCacheFits() const { return tableCache && maskA == dMaskA && tableCacheKey() == tableCacheFor; }

void TMainGame::drawStill() {
    int w = 0, h = 0;
    platform::windowSize(w, h);
    // A picture captured for the same window size is reused as it is; any resize draws and
    // captures the frame again.
    if (stillPicture && w == stillWindowW && h == stillWindowH) {
        plainPen();
        platform::drawImage(stillPicture, 0.0f, 0.0f);
        return;
    }
    // The pointer belongs to the dialog in front, not to the kept picture.
    const int pointerShown = currentMouse ? currentMouse->_v : 0;
    // _v is cleared for the draw and put back afterwards, so the capture holds no pointer and the
    // game's own pointer setting is left as it was.
    if (currentMouse) currentMouse->_v = 0;
    draw();
    if (currentMouse) currentMouse->_v = pointerShown;
    // Captures a fixed 1024 by 768 area; releaseStill drops it so the next drawStill draws a fresh
    // frame.
    stillPicture = platform::captureImage(0, 0, 1024, 768);
    stillWindowW = w;
    stillWindowH = h;
}

void TMainGame::releaseStill() { stillPicture.reset(); }

void TMainGame::_drawBack() {
    plainPen();
    // With a fitting cache the kept picture already holds both background and darkening, and
    // _drawMask then draws nothing.
    if (tableCacheFits()) {
        platform::drawImage(tableCache, 0.0f, 0.0f);
        return;
    }
    if (level) level->drawBack();
}

void TMainGame::_drawMask() {
    if (tableCacheFits()) return;  // the darkening is in the kept picture
    pen(kBlack);
    platform::setBlend(platform::Blend::ALPHA);
    // Opacity follows sin(90 x maskA) x 0.6: maskA 0 gives 0, 0.5 gives about 0.42, 1 gives 0.6.
    platform::setAlpha(sinDeg(90.0 * maskA) * 0.6f);
    platform::drawImage(mask, 0.0f, 0.0f);
    pen(kWhite);
    platform::setAlpha(1.0f);
    // The old picture is dropped before any new capture, so an outdated one is never kept while
    // the darkening moves.
    tableCache.reset();
    if (maskA == dMaskA && level && level->backGround) {
        // Captured right after background and darkening and before _drawLevel, so the picture
        // holds no cards; without a background nothing is kept.
        tableCache = platform::captureImage(0, 0, 1024, 768);
        tableCacheFor = tableCacheKey();
    }
}

void TMainGame::_drawRestore() {
    if (!level) return;
    platform::setAlpha(0.5f);
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    TProfile* profile = currentProfile();
    // Any non-zero count, negative ones included, picks the first picture.
    const bool restoresLeft = profile && profile->CRestore != 0;
    platform::drawImage(imgRestore[restoresLeft ? 0 : 1], static_cast<float>(level->deckX),
                        static_cast<float>(level->deckY));
    platform::setAlpha(1.0f);
}

void TMainGame::_drawLevel() {
    if (!level) return;
    _drawRestore();
    level->drawCards();
    plainPen();
    // A deckImg of 1 picks the second holder and spot pictures; every other value picks the first.
    const int look = level->deckImg == 1 ? 1 : 0;
    platform::drawImage(holderImg[look], static_cast<float>(level->deckX), static_cast<float>(level->deckY));
    for (const TDim& spot : level->spot) platform::drawImage(singleHolder[look], spot.x, spot.y);
    level->drawDeck();
    level->drawDeckCards();
    level->drawErasedCards();

    const TDim top = level->getDeckDim();
    platform::setFont(infoFont);
    // A non-empty deck shows how many cards remain, centred on the deck's top; an empty one shows
    // the restore message, shifted 35 to the left and wrapped by _drawInfoText2.
    if (!level->deck.empty()) {
        const TRGB green = newRGB(0, 255, 0);
        _drawInfoText(std::to_string(level->deck.size()), static_cast<int>(top.x), static_cast<int>(top.y), &green);
    } else {
        TProfile* profile = currentProfile();
        const bool restoresLeft = profile && profile->CRestore != 0;
        const TRGB colour = restoresLeft ? newRGB(0, 200, 0) : newRGB(200, 0, 0);
        _drawInfoText2(restoresLeft ? txtRestore : txtNoRestore, static_cast<int>(top.x - 35.0f),
                       static_cast<int>(top.y), &colour);
    }
    TProfile* profile = currentProfile();
    const TRGB yellow = newRGB(255, 255, 0);
    // The raw CRestore count, or 0 without a profile, drawn 120 pixels left of the deck position.
    _drawInfoText(std::to_string(profile ? profile->CRestore : 0), level->deckX - 120, level->deckY - 3, &yellow);
    pen(kWhite);
}

void TMainGame::_drawPicked() {
    if (!picked) return;
    // The picked card's own draw settings place and scale the frame the same way as the card, and
    // the frame is tinted red.
    picked->_drawSettings();
    platform::setColor(255, 0, 0);
    platform::drawImage(cardFrameImage(), picked->dim.x, picked->dim.y);
    pen(kWhite);
}

void TMainGame::_drawRezerwowi() {
    if (level) level->drawRezerwa();
}

void TMainGame::drawPanelPictures(float alpha, int bottomEdge) {
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setAlpha(alpha);
    // The bottom panel's lower edge sits on bottomEdge: the game passes 768 and full opacity, the
    // editor 772 and 0.3.
    platform::drawImage(panelDolny, 0.0f, static_cast<float>(bottomEdge - platform::imageHeight(panelDolny)));
    platform::drawImage(panelGorny, 800.0f, 0.0f);
    platform::drawImage(panelCzasu, 60.0f, 0.0f);
    platform::setAlpha(1.0f);
}

void TMainGame::_drawPanel() {
    drawPanelPictures(1.0f, 768);
    platform::setFont(scorePanelFont);
    pen(kPanelGreen);
    // Each caption has its own rotation, and the rotation is set back to 0 once they are drawn.
    platform::setRotation(6.0f);
    platform::drawText(txtCardsLeft, 818.0f, 24.0f);
    platform::setRotation(10.0f);
    platform::drawText(txtScore, 910.0f, 36.0f);
    platform::setFont(timeFont);
    platform::setRotation(-9.0f);
    platform::drawText(txtTime, 105.0f, 33.0f);
    platform::setRotation(0.0f);
    pen(kWhite);
}

void TMainGame::_drawWyniki() {
    // wP 0 means the scoreboard is hidden; in testing it is never drawn.
    if (testing || wP == 0.0f) return;
    const float s = sinDeg(90.0 * wP);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setAlpha(s);
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
    // Slides and fades on the same curve: wP 0 puts the panel at y -93 and transparent, wP 1 at y
    // 47 and opaque.
    const float y = -93.0f + 140.0f * s;
    platform::drawImage(panelWynikow, 512.0f, y);
    if (!mecz || !scoreFont) return;
    const std::string left = mecz->sideA ? mecz->sideA->nameShort : "";
    const std::string right = mecz->sideB ? mecz->sideB->nameShort : "";
    const std::string line =
        left + " " + std::to_string(mecz->wynik1) + ":" + std::to_string(mecz->wynik2) + " " + right;
    // The font is right-aligned: half its width to the right centres the line.
    scoreFont->DrawText(line, 512.0f + scoreFont->TextWidth(line, -1) / 2.0f, y - 18.0f);
}

namespace {

// The point of the pass meter's arc at an angle.
TDim arcAt(const TDim& ellipse, float angle) {
    // Adding 180 degrees starts the arc at the ellipse's left end: angle 0 lands at (x - w, y), 90
    // at the top (x, y - h), 162 on the upper right.
    return newDimAt(ellipse.x + ellipse.w * cosDeg(angle + 180.0f), ellipse.y + ellipse.h * sinDeg(angle + 180.0f));
}

}  // namespace

void TMainGame::_drawPassFlag(float value, int tilt, int dx, int dy) {
    // The flag's angle grows with its value: with maxPass 2, value 0.5 sits at 51.75 degrees and
    // value 2 at 162.
    const float a = 15.0f + 147.0f * value / maxPass;
    TDim p = arcAt(driveDim, a);
    p.x += static_cast<float>(dx);
    p.y += static_cast<float>(dy);
    platform::setRotation(a - static_cast<float>(tilt));
    platform::setFont(passFont);
    // The label shows value plus one, so the flags at 0.5 to 2.0 read one higher.
    const std::string label = formatOneDecimal(value + 1.0f);
    const int w = platform::textWidth(label), h = platform::textHeight(label);
    const float x = static_cast<float>(static_cast<int>(p.x) - w / 2);
    const float y = static_cast<float>(static_cast<int>(p.y) - h / 2);
    pen(kBlack);
    // The black copy one pixel down and right is the shadow under the white label.
    platform::drawText(label, x + 1.0f, y + 1.0f);
    pen(kWhite);
    platform::drawText(label, x, y);
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
}

void TMainGame::_drawPass() {
    plainPen();
    platform::drawImage(kickAnim, 326.0f, 756.0f, static_cast<int>(kickFrame));
    _drawPassFlag(0.5f, 75, -14, 2);
    _drawPassFlag(1.0f, 89, -7, -5);
    _drawPassFlag(1.5f, 105, 2, -8);
    _drawPassFlag(2.0f, 160, -4, -6);
    // pass is taken as a share of maxPass, with 0 when maxPass is 0; pass 1 out of 2 gives share
    // 0.5, the ball at 88.5 degrees and drawn at scale 0.7.
    const float share = maxPass != 0.0f ? pass / maxPass : 0.0f;
    const TDim ball = arcAt(driveDim, 15.0f + 147.0f * share);
    pen(kWhite);
    // The ball grows from 0.4 at no pass to full size at a full meter.
    platform::setScale(0.4f + 0.6f * share, 0.4f + 0.6f * share);
    platform::drawImage(pilka, ball.x, ball.y);
    platform::setScale(1.0f, 1.0f);
    pen(kBlack);
    platform::setFont(passFont);
    platform::drawText(txtPass + std::to_string(seqCombo), 512.0f, 680.0f);
    pen(kWhite);
}

void TMainGame::_drawInfo() {
    plainPen();
    platform::setFont(scorePanelFont);
    pen(kPanelGreen);
    // The values take the green pen set just above and each is rotated close to its caption in
    // _drawPanel.
    if (level) drawPanelValue(std::to_string(level->countOnlyPlayableCards()), 860.0f, 55.0f, 7.0f);
    if (mecz) drawPanelValue(std::to_string(mecz->punkty), 925.0f, 65.0f, 9.0f);
    drawPanelValue(getLevelTime(), 129.0f, 59.0f, -9.0f);
    platform::setRotation(0.0f);

    TProfile* profile = currentProfile();
    if (!profile) return;
    platform::setFont(pairsFont);
    pen(kBlack);
    // Counters come straight from the profile and are not drawn without one; undo is upright,
    // retry and shuffle are bracketed at -10 degrees.
    platform::drawText(std::to_string(profile->CUndo), kUndoCounter.x, kUndoCounter.y);
    platform::setRotation(-10.0f);
    platform::drawText("(" + std::to_string(profile->CRetry) + ")", kRetryCounter.x, kRetryCounter.y);
    platform::drawText("(" + std::to_string(profile->CReshuffle) + ")", kShuffleCounter.x, kShuffleCounter.y);
    platform::setRotation(0.0f);
    pen(kWhite);
}

void TMainGame::_drawErasedCards() {
    // Shadows are drawn for the first two entries only, and only when the list holds at least two.
    if (erasedCards.size() > 1) {
        for (size_t i = 0; i < 2; ++i) {
            TCard& c = *erasedCards[i];
            c._drawSettings();
            const float k = pairRowScale(c);
            platform::setScale(c.sx * k, c.sy * k);
            c._drawShadow();
        }
    }
    const CardList pile = erasedCards;
    for (const CardRef& c : pile) c->_drawErased(pairRowScale(*c));
    const CardList arriving = additionalCards;
    for (const CardRef& c : arriving) {
        c->_drawSettings();
        c->_drawShadow();
        c->_drawSide();
    }
}

void TMainGame::_drawBackCards() {
    const CardList cards = backCards;
    for (const CardRef& c : cards) c->draw();
}

void TMainGame::_drawSpecCards() {
    TProfile* profile = currentProfile();
    if (!profile) return;
    // Drawn after the table and its cards, so the hand lies over them.
    const CardList hand = profile->specCards;
    for (const CardRef& c : hand) c->draw();
}

void TMainGame::_drawPanel2() {
    // Leaves scale, rotation and alpha neutral for the captions and particles drawn next.
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setAlpha(1.0f);
}

void TMainGame::_drawPairesInfo() {
    plainPen();
    platform::setRotation(9.0f);
    pen(kBlack);
    platform::setFont(pairsFont);
    // The count of pairs is drawn in black, rotated 9 degrees.
    platform::drawText(std::to_string(countedPaires), kPairsCounter.x, kPairsCounter.y);
    platform::setRotation(0.0f);
    pen(kWhite);
}

// --- outlined texts ------------------------------------------------------------------------------

void TMainGame::_drawInfoText(const std::string& text, int x, int y, const TRGB* rgb) {
    // Upright whatever the cards drawn before left in the pen.
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
    const int w = platform::textWidth(text), h = platform::textHeight(text);
    const float left = static_cast<float>(x - w / 2), top = static_cast<float>(y - h / 2);
    pen(kBlack);
    // A soft shadow 3 pixels down and right at 0.35 opacity, then four black copies one pixel off
    // diagonally as an outline, then the text in its colour, white when rgb is null.
    platform::setAlpha(0.35f);
    platform::drawText(text, left + 3.0f, top + 3.0f);
    platform::setAlpha(1.0f);
    for (const auto& [ox, oy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}})
        platform::drawText(text, left + ox, top + oy);
    pen(rgb ? *rgb : kWhite);
    platform::drawText(text, left, top);
}

void TMainGame::_drawInfoText2(const std::string& text, int x, int y, const TRGB* rgb) {
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
    const platform::FontRef font = platform::getFont();
    // Every copy is wrapped centred in a 120 wide box: the text sits at (x - 60, y - 30), the
    // outline copies one pixel around it and the shadow 3 pixels down and right.
    auto box = [&](int left, int top) { drawWrappedText(text, left, top, 120.0f, "CENTER", 0.0f, font, 1); };
    pen(kBlack);
    platform::setAlpha(0.35f);
    box(x - 57, y - 27);
    platform::setAlpha(1.0f);
    for (const auto& [ox, oy] : {std::pair{-61, -31}, {-61, -29}, {-59, -31}, {-59, -29}}) box(x + ox, y + oy);
    pen(rgb ? *rgb : kWhite);
    box(x - 60, y - 30);
}

// --- the level editor's view and the developer overlay -------------------------------------------

void TMainGame::_drawOnEditor() { drawPanelPictures(0.3f, 772); }

void TMainGame::_drawDEBUG() {
    // Shown only while M is held down and cheats are on.
    if (!platform::keyDown(platform::KEY_M) || !cheatsOn()) return;
    plainPen();
    platform::setFont(scorePanelFont);
    pen(kBlack);
    const std::string lines[] = {"TXT1 = " + textOne, "TXT2 = " + textTwo, "TXT3 = " + textTree, "TXT4 = " + textFour};
    float y = 140.0f;
    for (const std::string& line : lines) {
        platform::drawText(line, 100.0f, y);
        y += 20.0f;
    }
    TProfile* profile = currentProfile();
    const TRGB white = kWhite;
    _drawInfoText("SPEC CARDS : " + std::to_string(profile ? profile->specCards.size() : 0), 800, 750, &white);
    pen(kBlack);
    if (level) {
        y = 230.0f;
        // Rows start at y 230, 14 apart, and stop before 740, so at most 37 cards are listed.
        for (size_t i = 0; i < level->cards.size() && y < 740.0f; ++i, y += 14.0f) {
            const TCard& c = *level->cards[i];
            platform::drawText("CARD " + std::to_string(i) + " POS : " + std::to_string(static_cast<int>(c.dim.x)) +
                                   ", " + std::to_string(static_cast<int>(c.dim.y)) + "  STATE : " + c.state,
                               100.0f, y);
        }
    }
    if (!currentMouse) return;
    const float mx = currentMouse->x, my = currentMouse->y;
    platform::setAlpha(0.5f);
    // A half-transparent box 10 pixels right of and below the pointer holds its position and the
    // game's state.
    platform::drawRect(mx + 10.0f, my + 10.0f, 130.0f, 36.0f);
    platform::setAlpha(1.0f);
    pen(kWhite);
    platform::drawText(std::to_string(static_cast<int>(mx)) + ":" + std::to_string(static_cast<int>(my)), mx + 14.0f,
                       my + 12.0f);
    platform::drawText("STATE: " + state, mx + 14.0f, my + 28.0f);
}
