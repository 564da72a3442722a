// The lottery panels of a match. An event card opens the event panel
// ("EVENT-PANEL"): a panel drops in over the table, a deck of event cards
// cycles in its middle, the player stops it, the picked card grows, slides
// aside and shows its title and description, and after "ok" the panel flies
// away and the event acts on the game. An opponent-goal card opens the
// opponent's attack panel ("OPPONENT-GOAL"): the same lottery over the attack
// deck, where the card with id 1 is the opponent's goal. Both are one panel
// (TLotteryPanel); the two differ only in their deck, pace, sounds, the
// screen behind them and what a picked card does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"

class TBMFont;
class TAutoHand;

// One card of a lottery deck.
struct TEventCard {
    int id = 0;
    std::string name;  // title line
    std::string opis;  // description line
    platform::ImageRef img;
};
using EventCardRef = std::shared_ptr<TEventCard>;

// Reads a deck file ("events::i" cards of "events::evI::id/img/name/opis")
// with its text file; a missing file or count gives an empty deck.
std::vector<EventCardRef> loadEventDeck(const std::string& dataPath, const std::string& textPath);

class TLotteryPanel : public TEkran {
public:
    TLotteryPanel();
    ~TLotteryPanel() override;

    std::vector<EventCardRef> listaEventow;  // the deck read at setup
    std::vector<EventCardRef> events;        // this opening's candidates, shuffled
    platform::FontRef fontTitle, fontOpis;
    platform::ImageRef img;  // the panel, handle at its centre
    float jump = 0.0f;       // bounce height (1000 = out of sight)
    float jumpH = 0.0f;      // current lift of panel, cards and buttons
    float lastJump = 0.0f;   // not used
    float jSpeed = 0.0f;
    std::string state;  // "BEGIN", "RANDOM", "PICKED", "MOVE", "END"
    int showCard = 0;
    std::unique_ptr<TBMFont> titleFont, opisFont;
    float ps = 0.0f, dps = 0.0f;  // picked card's animation and its target
    EventCardRef pickedEvent;
    int ind = 0;          // the card shown while cycling
    float gAlpha = 0.0f;  // alpha of the cycling cards and buttons
    int time = 0;         // clock time of the next cycling step
    int stepTime = 100;
    float jumpPer = 0.0f, dJumpPer = 0.0f;

    void setup() override;
    void draw() override;
    void update() override;
    void _updateGUI();

    virtual void _drawBack();
    virtual void _drawPanel();
    virtual void _drawPickedScale();
    virtual void _drawWrappedText();
    virtual void _drawPickedMove();
    virtual void _drawPicked();
    virtual void _drawCards();
    virtual void _updateBack();
    virtual void _updateJump();
    virtual void _updateRandom();
    virtual void _updatePicked();
    virtual void _updateState();
    virtual void cutJump();
    virtual void _prepareStart();
    virtual void _prepareCards();
    virtual void _preparePick();
    virtual void _prepareGui();
    virtual void prepare();
    virtual void stopEvent();
    virtual void useEvent();
    virtual void goExit();

    // The screen drawn behind the panel.
    virtual TEkran* backdrop() const;
    // Whether an opening now would have any card to show (the deck may be
    // empty, or every card left out for this layout).
    bool hasCards() const;
    // Runs one opening until the panel has flown out.
    void runPanel();
    // The automatic player's choice for this frame: stop the cycling after a
    // random while, confirm the picked card once it is shown.
    void autoPlay(TAutoHand& hand);

protected:
    // What the two panels differ in.
    virtual std::string deckDataPath() const = 0;
    virtual std::string deckTextPath() const = 0;
    virtual int cyclingStepTime() const = 0;
    virtual bool playsPanelSounds() const = 0;
    // Drops candidates this opening must not offer.
    virtual void filterCandidates(std::vector<EventCardRef>& candidates) const { (void)candidates; }
    // A card has just been stopped.
    virtual void onPicked() {}
    // Escape leaves the panel (the attack panel only).
    virtual bool escapeLeaves() const { return false; }
    // Keys of the developer switch file.
    virtual void developerKeys() {}
    // The tutorial tips shown over the panel: updated after the panel's own
    // work, drawn last.
    virtual void _updateTutorial();
    virtual void _drawTutorial();
    // The once-only report of a deck that has no card to show.
    void reportEmptyDeck();
    bool emptyDeckReported = false;
};

class TEventPanel : public TLotteryPanel {
public:
    TEventPanel();
    // Runs the panel until it has left, then applies the picked card's
    // effect to the card game. Returns 0.
    virtual int mainLoop();
    // The effect of an event id on the card game; unknown ids do nothing.
    virtual void applyEvent(int eventId);

protected:
    std::string deckDataPath() const override;
    std::string deckTextPath() const override;
    int cyclingStepTime() const override { return 100; }
    bool playsPanelSounds() const override { return true; }
    void filterCandidates(std::vector<EventCardRef>& candidates) const override;
    void developerKeys() override;
};

// What the mini-games draw behind themselves: the screen behind (the card
// game when null), the event panel's darkening and its panel picture at the
// centre of the screen with the given alpha.
void drawEventPanelBackdrop(TEkran* behind, float alpha);
