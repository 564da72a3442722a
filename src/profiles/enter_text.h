// The dialog in which the player types a profile name over another screen.
// The answer is the name, or "//" when the player cancelled.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"

class TEnterText : public TEkran {
public:
    static constexpr int kLongestName = 15;

    std::string entry;  // the text typed so far
    int time = 0;       // clock time of the next cursor blink
    int switch_ = 0;    // 1 while the cursor shows
    platform::FontRef font;
    std::vector<std::string> forbiddenChars;
    std::string txtAlready;  // "this name is taken"
    std::string txtStart;    // the starting text upper-cased: keeping it is allowed

    void setup() override;
    void draw() override;
    void update() override;
    virtual void _drawBack();
    virtual void _drawEntry();
    virtual void _updateEntry();
    virtual void prepare(TEkran* background, const std::string& title, const std::string& start, int hideCancel);
    virtual std::string mainloop(TEkran* background, const std::string& title, const std::string& start,
                                 int hideCancel);
    virtual void _controlGUI();
    virtual void _controlKeyboard();
    virtual void goOk();
    virtual void goCancel();
    // 1 when the entry is a name another profile has already (in any letter
    // case) and not the starting text.
    virtual int checkEntry();
    // Takes one typed character: Enter, Escape, Backspace or a character of
    // the name.
    void takeCharacter(int code);
};
