// One tutorial tip: a small panel with a title, a wrapped text and a prompt
// line, and the bouncing arrows that point at cards. A tip waits until its
// screen is up and every start condition holds, then runs its actions one
// after another (fade in, wait, point, fade out) and closes when its erase
// conditions hold. See tutorial_obj.h for the manager that picks the tips.
#pragma once

#include <string>
#include <vector>

#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TEkran;

// The words of one condition or action: the keyword first, then its
// arguments. A word past the end reads as empty (a number as 0).
using TipWords = std::vector<std::string>;

// A pulsing arrow that marks a point; it bobs along the way it points.
class TArrow {
public:
    float x = 0.0f, y = 0.0f;   // the point it marks
    float p = 0.0f, dP = 1.0f;  // pulse and its target
    float a = 0.0f, dA = 1.0f;  // alpha and its target
    float rot = 0.0f;           // degrees; 180 points down

    void update();
    void draw() const;
};

class TTutorialTip {
public:
    std::string id;
    TDim dim;  // the panel's centre
    std::vector<TipWords> conditions, actions, eraseConds;
    std::vector<TArrow> arrows;
    std::string screen, title, txt;
    platform::ImageRef img;      // kept, not drawn
    platform::FontRef font;      // the body font
    platform::ImageRef back;     // the panel picture
    float a = 0.0f, dA = 0.0f;   // panel alpha and its target
    int time = 0;                // clock value at which the current WAIT ends
    int erase = 0;               // 1 while the tip closes
    int tx = 0, ty = 0, tw = 0;  // the body text box: top-left corner and width
    int titleX = 0, titleY = 0;  // the title's centre x and its top
    TipWords actAction;          // the action under way (empty: none)

    virtual ~TTutorialTip() = default;

    virtual void resetAction() { actAction.clear(); }
    // Takes the next action off the front of the list; a WAIT sets its end.
    virtual void getNextAction();
    virtual void createArrow(const TipWords& words);
    virtual bool checkEraseCond_Mouse(const TipWords& words) const;
    // Every erase condition holds (true for a tip without any).
    virtual bool checkEraseCond() const;
    virtual void _updateErase();
    virtual void _updateActions();
    virtual void _updateAlpha();
    virtual void _updateArrows();
    virtual void update(TEkran* screen);
    virtual void _drawBack(float s) const;
    virtual void _drawTxt(float s) const;
    virtual void _drawArrows() const;
    virtual void _drawClick(float s) const;
    virtual void draw(TEkran* screen) const;
    static std::vector<TipWords> compileConditions(const std::vector<std::string>& lines);
    static std::vector<TipWords> compileActions(const std::vector<std::string>& lines);
    static std::vector<TipWords> compileEraseConditions(const std::vector<std::string>& lines);
    virtual bool checkCondition(const TipWords& words, TEkran* screen) const;
    // Every start condition holds on this screen.
    virtual bool check(TEkran* screen) const;
    virtual void reset();
    // Starts closing: the panel and every arrow fade out.
    virtual void hide();
    // The title and text boxes from the panel, the body font and the centre.
    virtual void countDims();

    // Whether the action under way is the keyword.
    bool actionIs(const char* keyword) const;
};

// The word at index of a word list, "" past its end.
const std::string& tipWord(const TipWords& words, size_t index);
// The word at index as a whole number (0 when missing or not a number).
int tipNumber(const TipWords& words, size_t index);
