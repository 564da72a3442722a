// The credits: a column of text lines scrolling upwards over a picture, in
// three sizes, until the player presses a key or clicks. Once the whole
// column has left the top of the picture it comes round again from below.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"

// One line of the credits in its font.
class TCreditData {
public:
    std::string txt;
    platform::FontRef font;

    virtual ~TCreditData() = default;
    // In black, centred on x = 795, its top at y.
    virtual void draw(int y);
    // The room the line takes in the column: its height and a gap of 2.
    int rowHeight() const;
};

class TCredits : public TEkran {
public:
    platform::ImageRef img;                 // the background
    std::vector<TCreditData> lista;         // the lines in file order
    float y = 0.0f;                         // top of the first line
    platform::FontRef font1, font2, font3;  // plain, "#" and "$" lines

    void setup() override;
    void draw() override;
    void update() override;

    virtual void _drawBack();
    virtual void _drawCredits();
    // Scrolls the column one unit a frame; once all of it is above the top
    // of the picture it starts again from below the bottom.
    virtual void _updateMove();
    virtual void prepare();
    // Until a key (Enter, Space, Escape) or a click, then a fade to black.
    // Returns 0.
    virtual int mainLoop();

    // The lines of a credits text: empty lines left out; a leading "#" makes
    // a line large and a leading "$" (also after the "#") larger, the marks
    // themselves not shown.
    void readLines(const std::vector<std::string>& lines);
    // The height of the whole column.
    int columnHeight() const;
};
