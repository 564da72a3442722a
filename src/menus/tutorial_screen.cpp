/*
 * A two-page tutorial: each page is a picture with blocks of text and shadowed titles, under a
 * centred prompt. Pages change through the fade. Enter, Space, Escape or a click sets the fade's
 * target to 1. Once page 0 has faded out, _updatePages switches to page 1 and fades it back in.
 * Once page 1 has faded out, finished ends the loop, and mainLoop returns an empty string. setup
 * has to run first, since drawing uses the texts, images and fonts it loads.
 */
#include "menus/tutorial_screen.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/render.h"

namespace {

constexpr int kShadowOffset = 2;
constexpr int kPromptY = 735;

void setBlack() { platform::setColor(0, 0, 0); }
void setWhite() { platform::setColor(255, 255, 255); }

}  // namespace

void TTutorialScreen::setup() {
    const auto lines = [](const char* path) { return loadTxtFile(path).txt; };
    txtPage0Info1 = lines(contentpath::kPage1Text1);
    txtPage0Info2 = lines(contentpath::kPage1Text2);
    txtPage0Info3 = lines(contentpath::kPage1Text3);
    txtPage1Info1 = lines(contentpath::kPage2Text1);
    txtPage1Info2 = lines(contentpath::kPage2Text2);
    txtPage1Info3 = lines(contentpath::kPage2Text3);
    txtPage1Info4 = lines(contentpath::kPage2Text4);
    txtPage1Info5 = lines(contentpath::kPage2Text5);
    const TTxtFile titles = loadTxtFile(contentpath::kTutorialTexts);
    txtPage0Title1 = txtLine(titles, 1);
    txtPage0Title2 = txtLine(titles, 2);
    txtPage1Title1 = txtLine(titles, 3);
    txtPage1Title2 = txtLine(titles, 4);
    txtPage1Title3 = txtLine(titles, 5);
    txtContinue = txtLine(titles, 6);
    img[0] = loadImageChecked(contentpath::kTutorialPage1);
    img[1] = loadImageChecked(contentpath::kTutorialPage2);
    font = loadFontChecked(contentpath::kDisplayFont, 30, platform::FONT_SMOOTH);
    font2 = loadFontChecked(contentpath::kDisplayFont, 26, platform::FONT_SMOOTH);
    titleFont = loadFontChecked(contentpath::kDisplayFont, 72, platform::FONT_SMOOTH);
    // Top-left corners of the text blocks. dim1 holds page 0's three blocks. dim2 holds page 1's
    // five blocks, matched by index to the five txtPage1Info lists, which _drawInfo2 walks using
    // dim2's size.
    dim1 = {newDimAt(235, 100), newDimAt(84, 237), newDimAt(570, 291)};
    dim2 = {newDimAt(331, 100), newDimAt(104, 256), newDimAt(632, 295), newDimAt(173, 612), newDimAt(544, 555)};
}

void TTutorialScreen::prepare() {
    page = 0;
    dFade = 0.0f;
    // fade 1 with target 0.
    fade = 1.0f;  // the first page comes out of black
    _exit = 0;
}

std::string TTutorialScreen::mainLoop() {
    prepare();
    runFrames([this] { _controlInput(); }, [this] { return finished(); });
    return "";
}

void TTutorialScreen::_controlInput() {
    // Every key is asked, so none is left over for the screen below.
    const bool escape = platform::keyHit(platform::KEY_ESCAPE) > 0;
    const bool space = platform::keyHit(platform::KEY_SPACE) > 0;
    const bool enter = platform::keyHit(platform::KEY_ENTER) > 0;
    if (escape || space || enter) dFade = 1.0f;
    // A click turns the page only while it is fully shown.
    if (mouse && mouse->leftPressed && fade == 0.0f) nextInfo();
}

bool TTutorialScreen::finished() const { return fadeOutComplete() && page == 1; }

// Only starts the fade out; the page itself changes in _updatePages.
void TTutorialScreen::nextInfo() { dFade = 1.0f; }

void TTutorialScreen::update() {
    standardUpdate();
    _updatePages();
    _updateGui();
    _updateFade();
}

void TTutorialScreen::_updatePages() {
    // The switch waits until the page is fully black, so the change of picture is never seen.
    if (page == 0 && fadeOutComplete()) {
        page = 1;
        dFade = 0.0f;  // the second page comes out of black
    }
}

void TTutorialScreen::draw() {
    _drawBack();
    _drawInfo();
    _drawGui();
    _drawFade();
}

void TTutorialScreen::_drawBack() {
    platform::resetDrawState();
    // Any page other than 1 shows the first picture.
    platform::drawImage(img[static_cast<size_t>(page == 1 ? 1 : 0)], 0.0f, 0.0f);
}

void TTutorialScreen::_drawInfo() {
    if (page == 0) {
        _drawInfo1();
    } else {
        _drawInfo2();
    }
    platform::setFont(font);
    const int w = platform::textWidth(txtContinue);
    setBlack();
    // The prompt is centred on x 512, with a black copy one pixel right and down as its shadow.
    // For a width of 200, white is drawn at (412, 735) and black at (413, 736).
    platform::drawText(txtContinue, static_cast<float>(513 - w / 2), static_cast<float>(kPromptY + 1));
    setWhite();
    platform::drawText(txtContinue, static_cast<float>(512 - w / 2), static_cast<float>(kPromptY));
}

void TTutorialScreen::_drawInfo1() {
    setBlack();
    platform::setFont(font);
    _drawTexts(txtPage0Info1, static_cast<int>(dim1[0].x), static_cast<int>(dim1[0].y));
    _drawTexts(txtPage0Info2, static_cast<int>(dim1[1].x), static_cast<int>(dim1[1].y));
    // The third block on page 0 uses the smaller 26-point font.
    platform::setFont(font2);
    _drawTexts(txtPage0Info3, static_cast<int>(dim1[2].x), static_cast<int>(dim1[2].y));
    // _drawTitle leaves titleFont and white set, so each page draws its text blocks before its
    // titles.
    _drawTitle(txtPage0Title1, 254, 33);
    _drawTitle(txtPage0Title2, 530, 222);
}

void TTutorialScreen::_drawInfo2() {
    setBlack();
    platform::setFont(font);
    const Lines* blocks[] = {&txtPage1Info1, &txtPage1Info2, &txtPage1Info3, &txtPage1Info4, &txtPage1Info5};
    for (size_t i = 0; i < dim2.size(); ++i)
        _drawTexts(*blocks[i], static_cast<int>(dim2[i].x), static_cast<int>(dim2[i].y));
    _drawTitle(txtPage1Title1, 271, 35);
    _drawTitle(txtPage1Title2, 533, 225);
    platform::setFont(titleFont);
    // Right-aligned to x 493. titleFont is set first so the width is measured in the font the
    // title is drawn in; a width of 300 puts it at x 193.
    _drawTitle(txtPage1Title3, 493 - platform::textWidth(txtPage1Title3), 536);
}

void TTutorialScreen::_drawTexts(const Lines& lines, int x, int y) {
    // The line spacing is the height of "A" in the font currently set.
    const int step = platform::textHeight("A");
    for (const std::string& line : lines) {
        platform::drawText(line, static_cast<float>(x), static_cast<float>(y));
        y += step;
    }
}

// The black shadow is drawn first, 2 pixels right and down, and the white text over it.
void TTutorialScreen::_drawTitle(const std::string& text, int x, int y) {
    platform::setFont(titleFont);
    setBlack();
    platform::drawText(text, static_cast<float>(x + kShadowOffset), static_cast<float>(y + kShadowOffset));
    setWhite();
    platform::drawText(text, static_cast<float>(x), static_cast<float>(y));
}
