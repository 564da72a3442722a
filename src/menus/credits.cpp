/*
 * Runs the credits screen. setup loads the background, one font in three sizes and the text lines,
 * and readLines turns each line into a row with its font. mainLoop resets the scroll through
 * prepare, then runs frames until the fade to black, started by a click or a key, has finished.
 * Each frame, update moves y upward and draw lays the rows downward from y, each row's height
 * setting where the next one begins.
 */
#include "menus/credits.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"

namespace {

constexpr float kColumnCentreX = 795.0f;
constexpr int kRowGap = 2;
constexpr float kFirstVisitTop = 768.0f;  // the first line starts at the bottom edge
constexpr float kRoundAgainTop = 800.0f;  // and comes round again from below it
constexpr float kScrollSpeed = 1.0f;

}  // namespace

void TCreditData::draw(int top) {
    platform::setColor(0, 0, 0);
    platform::setFont(font);
    const int w = platform::fontWidth(font, txt);
    platform::drawText(txt, kColumnCentreX - static_cast<float>(w / 2), static_cast<float>(top));
}

int TCreditData::rowHeight() const { return platform::fontHeight(font) + kRowGap; }

void TCredits::setup() {
    img = loadImageChecked(contentpath::kCreditsBack);
    font1 = loadFontChecked(contentpath::kDisplayFont, 26, platform::FONT_SMOOTH);
    font2 = loadFontChecked(contentpath::kDisplayFont, 42, platform::FONT_SMOOTH);
    font3 = loadFontChecked(contentpath::kDisplayFont, 60, platform::FONT_SMOOTH);
    readLines(loadTxtFile(contentpath::kCreditsTexts).txt);
}

void TCredits::readLines(const std::vector<std::string>& lines) {
    lista.clear();
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        TCreditData row;
        row.txt = line;
        row.font = font1;
        if (row.txt[0] == '#') {
            row.txt.erase(0, 1);
            row.font = font2;
        }
        // The emptiness test is needed because a line of just "#" is empty once its mark is
        // erased; "#$Title" ends as "Title" in font3.
        if (!row.txt.empty() && row.txt[0] == '$') {
            row.txt.erase(0, 1);
            row.font = font3;
        }
        lista.push_back(std::move(row));
    }
}

int TCredits::columnHeight() const {
    int h = 0;
    for (const TCreditData& row : lista) h += row.rowHeight();
    return h;
}

void TCredits::prepare() {
    fade = 1.0f;
    dFade = 0.0f;
    y = kFirstVisitTop;
    _exit = 0;
}

int TCredits::mainLoop() {
    prepare();
    runFrames(
        [this] {
            // A null mouse counts as no click.
            const bool clicked = mouse && mouse->leftPressed;
            // Every key is asked, so none is left over for the menu.
            const bool enter = platform::keyHit(platform::KEY_ENTER) > 0;
            const bool space = platform::keyHit(platform::KEY_SPACE) > 0;
            const bool escape = platform::keyHit(platform::KEY_ESCAPE) > 0;
            if (clicked || enter || space || escape) dFade = 1.0f;
        },
        [this] { return fadeOutComplete(); });
    return 0;
}

void TCredits::update() {
    standardUpdate();
    _updateFade();
    _updateMove();
}

void TCredits::_updateMove() {
    y -= kScrollSpeed * frameDelta;
    // Example: with a column 600 high, the wrap happens once y falls below -600, which puts y at
    // 800, just under the bottom edge. columnHeight adds up every row again on each frame.
    if (y + static_cast<float>(columnHeight()) < 0.0f) y = kRoundAgainTop;
}

void TCredits::draw() {
    _drawBack();
    _drawCredits();
    _drawFade();
}

void TCredits::_drawBack() {
    platform::resetDrawState();
    platform::drawImage(img, 0.0f, 0.0f);
}

void TCredits::_drawCredits() {
    float c = y;
    for (TCreditData& row : lista) {
        row.draw(static_cast<int>(c));
        c += static_cast<float>(row.rowHeight());
    }
    platform::resetDrawState();
}
