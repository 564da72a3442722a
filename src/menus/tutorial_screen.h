// The illustrated help pages: two pictures with blocks of instructions and
// titles written on them, shown one after the other with a fade through
// black. A key or a click turns the page; on the second page it ends.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TTutorialScreen : public TEkran {
public:
    using Lines = std::vector<std::string>;

    std::array<platform::ImageRef, 2> img;
    int page = 0;  // the page shown, 0 or 1
    platform::FontRef font, font2, titleFont;
    Lines txtPage0Info1, txtPage0Info2, txtPage0Info3;
    std::string txtPage0Title1, txtPage0Title2;
    Lines txtPage1Info1, txtPage1Info2, txtPage1Info3, txtPage1Info4, txtPage1Info5;
    std::string txtPage1Title1, txtPage1Title2, txtPage1Title3;
    std::string txtContinue;   // the prompt at the bottom
    std::array<TDim, 3> dim1;  // top-left corners of the first page's blocks
    std::array<TDim, 5> dim2;  // and of the second page's

    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    // In titleFont: a black shadow 2 units down and right, then in white.
    virtual void _drawTitle(const std::string& text, int x, int y);
    // One line under the other, a line of "A" apart, in the current font.
    virtual void _drawTexts(const Lines& lines, int x, int y);
    virtual void _drawInfo1();
    virtual void _drawInfo2();
    virtual void _drawInfo();
    // The first page, once black, gives way to the second.
    virtual void _updatePages();
    virtual void prepare();
    // From the first page to the end of the second; returns "".
    virtual std::string mainLoop();
    virtual void nextInfo();

    // This frame's keys and click.
    void _controlInput();
    // The visit is over: the second page has gone black.
    bool finished() const;
};
