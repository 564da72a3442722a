// The tutorial tips shown over the game screens: the card game, the event
// panel, the opponent's attack and the tables. The tips are read from
// "data/tutorial.dat" and wait in file order; at most one runs at a time, and
// a tip that has started is recorded in the current profile and never shown
// again. Nothing runs while the profile has its tips switched off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tutorial/tutorial_tip.h"

using TipRef = std::shared_ptr<TTutorialTip>;

class TTutorialObj : public TEkran {
public:
    platform::ImageRef back[2];  // panel pictures: SMALL, NORMAL
    platform::FontRef font[3];   // body fonts: 16, 20 and 24 points
    TEkran* ekr = nullptr;       // the screen the tips run on this frame
    TipRef actTip;               // the tip showing, or null

    // Loads the pictures and fonts and reads the tips afresh (every tip
    // pending, none showing).
    void setup() override;
    // Reads the tips from a data file (the tip file's format); its texts from
    // the text file it names. For tests and setup.
    void readTips(const std::string& dataPath);
    // With no tip showing, starts the first pending tip of this screen whose
    // start conditions hold; else runs the tip showing.
    void update() override;
    void draw() override;
    // Starts a tip (a pending one, or the pending tip with this id): it
    // leaves the pending tips, is recorded as seen by the current profile and
    // shows from its first action.
    virtual void startTutorial(const TipRef& tip);
    virtual void startTutorial(const std::string& tipId);
    // The first pending tip with the id (upper-cased), or null.
    virtual TipRef getTipById(const std::string& tipId) const;
    // 1 when no pending tip has the id (it has been shown, or never existed).
    virtual int bylTutorial(const std::string& tipId) const;
    // Closes the tip showing.
    virtual void hideAll();

    // Every tip is pending again and no tip is showing (a new tournament, or
    // before another profile's record of seen tips is applied).
    virtual void resetTips();
    // Marks the tip with this id as already seen; false when no tip has it.
    virtual bool takeSeenTip(const std::string& tipId);

    const std::vector<TipRef>& pending() const { return pendingTips; }

private:
    std::vector<TipRef> allTips;      // as read, for making every tip pending again
    std::vector<TipRef> pendingTips;  // not shown yet, in file order
};

// The pictures, fonts and prompt every tip draws with.
extern platform::FontRef tipTitleFont;
extern platform::ImageRef arrowImage;
extern std::string tipClickText;

// Called by the four screens in their update and draw (draw last): when the
// current profile has its tips on, the tips run on that screen.
void updateTutorial(TEkran* screen);
void drawTutorial(TEkran* screen);
// The tip the player has in front of them (tips on, showing, not closing),
// or null. The automatic players read it and close it with a click on it
// once it is fully shown (its `a` at 1), as a person does.
TipRef tipOnScreen();
