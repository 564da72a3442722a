// The message screens between the matches of the tournament: out in the
// groups, the knock-out phase begins, a knock-out match lost, the end of a
// match, the cup won. One pattern serves them all: the screen comes out of
// black over its background, a panel spins in while it grows, the title, the
// body and the "ok" button fade in; Escape, Enter or "ok" (at any stage) runs
// the same chain backwards from where it is, and the screen ends in black.
//
// What tells the screens apart is a small table (TMessageScreenKind): their
// files, whether confetti fall behind the panel, what they do on entry and
// where they lead. The match-end and cup screens add their own pieces on top.
#pragma once

#include <string>

#include "app/ekran.h"
#include "app/texts.h"
#include "platform/font.h"
#include "platform/image.h"

struct TMessageScreenKind {
    const char* gui;     // GUI file with the button "ok"
    const char* back;    // full-screen background
    const char* panel;   // the panel, drawn centred
    const char* texts;   // title on line 1, body on line 2
    bool confetti;       // confetti fall behind the panel
    bool loseMusic;      // the lost-match music on entry
    bool dropsLayout;    // the tournament is over: the profile's saved layout goes
    const char* result;  // the next screen's id
};

class TMessageScreen : public TEkran {
public:
    explicit TMessageScreen(const TMessageScreenKind& kind);

    const TMessageScreenKind kind;
    platform::ImageRef img;    // the background
    platform::ImageRef panel;  // handle at its centre
    int in = 1;                // 1 while the screen comes in, 0 once the player asked to leave
    platform::FontRef font;
    float per = 0.0f;           // growth of the panel, 0..1
    float dPer = 0.0f;          // target of per
    std::string txtGratulacje;  // the title
    std::string txtInfo;        // the body

    void setup() override;
    void update() override;
    void draw() override;
    // Moves per toward dPer, 50 frames from 0 to 1.
    void _updatePer() override;

    // Out of black, "in" again, no confetti left from before, then the
    // screen's own entry actions.
    virtual void prepare();
    virtual std::string mainLoop();
    // Runs the stages of the visit: black clears, panel grows, texts fade in;
    // after the player's request the same backwards.
    virtual void _updateEfekt();
    // The player wants to go on: the chain turns back from the stage reached.
    virtual void goOut();

    virtual void _drawBack();
    virtual void _drawPanel();
    virtual void _drawInfo();

protected:
    // Reads the screen's texts from its text file.
    virtual void _readTexts(const TTxtFile& texts);
    virtual void _onEntry();
    // What moves and what is drawn between the background and the panel.
    virtual void _updateExtras();
    virtual void _drawBehindPanel();
    // Escape, Enter and "ok", each asked once a frame.
    virtual void _controlInput();
    // Title centred at y 240, body wrapped under it.
    void _drawTitleAndBody(const std::string& title, const std::string& body);
};
