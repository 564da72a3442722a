// The dialog in which the player types a profile name over another screen.
// The answer is the name, or "//" when the player cancelled.
//
// A name holds letters, digits and a few other signs: the characters in
// forbiddenChars (the space, quoting and bracketing marks, operators,
// punctuation) cannot be typed, and a name has at most kLongestName
// characters. A key refused for either reason writes a short line under the
// entry saying why; it stays while the player types on (so a name typed
// quickly still shows why a character is missing) until Backspace. A long
// name of wide letters is drawn smaller so that it stays inside its field.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"

class TEnterText : public TEkran {
public:
    static constexpr int kLongestName = 15;

    TEnterText();

    std::string entry;  // the text typed so far
    int time = 0;       // clock time of the next cursor blink
    int switch_ = 0;    // 1 while the cursor shows
    platform::FontRef font;
    platform::FontRef hintFont;  // the line under the entry
    std::vector<std::string> forbiddenChars;
    std::string txtAlready;     // "this name is taken"
    std::string txtStart;       // the starting text upper-cased: keeping it is allowed
    std::string txtNotInAName;  // the line for a character a name cannot hold
    std::string txtNameIsFull;  // the line for a character past kLongestName
    std::string refusal;        // the line shown under the entry now ("" for none)
    float okX = 0.0f;           // where the GUI file puts "ok" (beside "cancel")

    void setup() override;
    void draw() override;
    void update() override;
    virtual void _drawBack();
    virtual void _drawEntry();
    virtual void _drawRefusal();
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
    // the name; a refused character sets the refusal line, Backspace clears
    // it.
    void takeCharacter(int code);
};
