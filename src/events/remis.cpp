/*
 * Plays a penalty shoot-out as one screen of the frame loop. mainLoop resets the counts and runs
 * frames until the fade-out completes, then returns wynik, "WIN" or "LOSE". On each frame where no
 * fade is under way, update calls _updateGame, which plays a whole phase inside that one call.
 * Each shot runs the kick's own loop with this screen as its backdrop. draw lays a darkened
 * background, the title, the turn's headline and hint, and both sides' counts; it reads kto,
 * ile1/ile2 and wynik1/wynik2 as takeShot changes them.
 */
#include "events/remis.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "events/enemy_goal.h"
#include "events/penalty_kick.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

// Point sizes of the two fonts, and the heights of the centred title and headline.
constexpr int kTitleSize = 54, kDataSize = 30;
constexpr float kTitleY = 10.0f, kHeadlineY = 74.0f;

// Draws a black copy two units right and down first, then the coloured text over it, so the text
// keeps an outline on any background.
void drawOutlined(const std::string& text, float x, float y, int r, int g, int b) {
    platform::setColor(0, 0, 0);
    platform::drawText(text, x + 2.0f, y + 2.0f);
    platform::setColor(r, g, b);
    platform::drawText(text, x, y);
}

// Centres on x 512, half the 1024-unit screen width used by the dark overlay; a text 200 wide
// starts at 412.
void drawCentred(const std::string& text, float y, int r, int g, int b) {
    drawOutlined(text, 512.0f - platform::textWidth(text) / 2.0f, y, r, g, b);
}

}  // namespace

TRemis::TRemis() { id = "REMIS"; }

void TRemis::setup() {
    const TTxtFile t = loadTxtFile(contentpath::kDrawDeciderTexts);
    txtTitle = txtLine(t, 1);
    for (int i = 0; i < 2; ++i) {
        txtInfo[i] = txtLine(t, 2 + i);
        txtPorada[i] = txtLine(t, 4 + i);
        txtShots[i] = txtLine(t, 6 + i);
        txtGoals[i] = txtLine(t, 8 + i);
    }
    back = loadImageChecked(contentpath::kDrawDeciderBackground, platform::IMAGE_DEFAULT);
    // Sized so the title, the headline and the counts all fit above the
    // panel the kicks are played on, none over another.
    titlefont = loadFontChecked(contentpath::kDisplayFont, kTitleSize, platform::FONT_SMOOTH);
    dataFont = loadFontChecked(contentpath::kDisplayFont, kDataSize, platform::FONT_SMOOTH);
}

// An empty wynik means undecided. The player shoots first, five shots a side, with no fade in
// progress.
void TRemis::prepare() {
    wynik.clear();
    _exit = 0;
    kto = 1;
    faza = 0;
    wynik1 = wynik2 = 0;
    ile1 = ile2 = 5;
    fade = dFade = 0.0f;
}

std::string TRemis::mainLoop() {
    prepare();
    runFrames(nullptr, [this] { return fadeOutComplete(); });
    return wynik;
}

void TRemis::update() {
    standardUpdate();
    _updateFade();
    _updateGame();
}

// The side's shot count drops before its kick runs. When the kick screen is absent, the shot
// counts as a miss.
int TRemis::takeShot() {
    int scored = 0;
    if (kto == 1) {
        ile1 -= 1;
        scored = penaltyKick ? penaltyKick->mainLoop(this) : 0;
        wynik1 += scored;
        kto = 2;
    } else {
        ile2 -= 1;
        scored = enemyGoal ? enemyGoal->mainLoop(this) : 0;
        wynik2 += scored;
        kto = 1;
    }
    platform::printLine("ROZ 2 = 0");
    platform::printLine("ROZ  - ILE1 = " + std::to_string(ile1) + "  ILE2 : " + std::to_string(ile2));
    return scored;
}

int TRemis::_updateFirstPhase() {
    // Every one of the ten shots is taken, even once the outcome is certain.
    while (ile1 > 0 || ile2 > 0) {
        // Passes the turn when the side due to shoot has none left, so uneven counts still drain
        // both to zero.
        if ((kto == 1 && ile1 == 0) || (kto == 2 && ile2 == 0)) kto = kto == 1 ? 2 : 1;
        takeShot();
    }
    if (wynik1 > wynik2) return 1;
    if (wynik2 > wynik1) return 2;
    return 0;
}

// Each round is a pair: the player always kicks first. Goals are compared only within the pair,
// because the counts were level before it.
int TRemis::_updateSecondPhase() {
    for (;;) {
        kto = 1;
        takeShot();
        takeShot();
        if (wynik1 > wynik2) return 1;
        if (wynik2 > wynik1) return 2;
        // Level again: the next pair, its counts shown afresh.
        ile1 = ile2 = 1;
        wynik1 = wynik2 = 0;
    }
}

void TRemis::_updateGame() {
    // Nothing is played while a fade is under way; fade must be exactly 0.
    if (fade != 0.0f) return;
    if (faza == 0) {
        const int r = _updateFirstPhase();
        if (r == 1) wynik = "WIN";
        if (r == 2) wynik = "LOSE";
        // Level after five each: sudden death starts on a later update, with one shot a side and
        // goals cleared. wynik stays empty, so no fade starts yet.
        if (r == 0) {
            faza = 1;
            wynik.clear();
            ile1 = ile2 = 1;
            wynik1 = wynik2 = 0;
        }
    } else {
        const int r = _updateSecondPhase();
        wynik = r == 1 ? "WIN" : "LOSE";
    }
    // Setting the fade target starts the fade-out that ends mainLoop.
    if (!wynik.empty()) dFade = 1.0f;
}

void TRemis::draw() {
    _drawBack();
    _drawInfo();
    _drawFade();
}

void TRemis::_drawBack() {
    platform::resetDrawState();
    platform::drawImage(back, 0.0f, 0.0f);
    _drawSFade();
}

void TRemis::_drawSFade() {
    platform::resetDrawState();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.25f);
    platform::drawRect(0.0f, 0.0f, 1024.0f, 768.0f);
    platform::setAlpha(1.0f);
    // Texts index 1 on the opponent's turn, 0 on the player's.
    const int turn = kto == 2 ? 1 : 0;
    platform::setFont(titlefont);
    drawCentred(txtTitle, kTitleY, 255, 255, 255);
    platform::setFont(dataFont);
    drawCentred(txtInfo[turn], kHeadlineY, 255, 255, 255);
    // The player's counts are drawn green at the left edge. The opponent's are drawn red and
    // right-aligned to x 982 by subtracting each text's width.
    drawOutlined(txtShots[0] + std::to_string(ile1), 38.0f, 68.0f, 0, 200, 0);
    drawOutlined(txtGoals[0] + std::to_string(wynik1), 38.0f, 98.0f, 0, 200, 0);
    const std::string shots2 = txtShots[1] + std::to_string(ile2);
    const std::string goals2 = txtGoals[1] + std::to_string(wynik2);
    drawOutlined(shots2, 982.0f - platform::textWidth(shots2), 68.0f, 255, 0, 0);
    drawOutlined(goals2, 982.0f - platform::textWidth(goals2), 98.0f, 255, 0, 0);
    platform::setFont(titlefont);
    // The turn's hint goes near the bottom in the title font, in yellow.
    drawCentred(txtPorada[turn], 675.0f, 255, 255, 0);
    // Leaves the colour white for whatever is drawn next.
    platform::setColor(255, 255, 255);
}
