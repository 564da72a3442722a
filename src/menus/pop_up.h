// Pop-up messages and yes/no questions over any screen: a themed window
// holding the text, sized to it, with a "yes" button and, for a question, a
// "no" button under the text. The screen behind keeps being drawn (veiled
// when it is a dialog itself, gui/dialog_backdrop.h) but does not run.
#pragma once

#include <memory>
#include <string>

#include "app/ekran.h"
#include "platform/font.h"

class TGui;

class TPopUp : public TEkran {
public:
    TPopUp();
    ~TPopUp() override;

    std::unique_ptr<TGui> gui;  // its own widgets: window "main", text "t1", buttons "yes" and "no"
    std::string txt;            // the message
    platform::FontRef _font;
    float yesX = 0.0f;  // where the GUI file puts "yes" (a question's place)

    void setup() override;
    void draw() override;
    void update() override;

    // Sizes the window to the text and puts the buttons under it.
    virtual void oblicz();
    virtual void prepare(const std::string& text, TEkran* screen, int withNo);
    // 1 when the player confirmed ("yes" or Enter), 0 when declined ("no" or
    // Escape); a message (withNo 0) has no "no" button.
    virtual int mainLoop(const std::string& text, TEkran* screen, int withNo);

    // This frame's answer: 1, 0, or -1 while the player has not answered.
    int answerThisFrame();
};

// The question over a screen: 1 for yes, 0 for no.
int popUpQuestion(const std::string& text, TEkran* screen);
// The message over a screen; callers ignore the answer.
int popUpMessage(const std::string& text, TEkran* screen);
// Shows the messages waiting for the player (app/player_notices.h), one
// pop-up each, over screen; each is also written as "NOTICE : " + text on
// standard output. Without a window (the balance tools) they are only
// written.
void showPlayerNotices(TEkran* screen);
