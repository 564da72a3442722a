// The decision screen: when no pair is left on the table and the deck cannot
// bring one, the game stops and this panel asks, over the frozen table,
// whether to end the layout, spend a shuffle or spend a retry. It answers
// "END", "SHUFFLE" or "RETRY".
//
// The panel, the question, the font and the GUI are loaded once (setup); each
// question only resets the buttons (prepare): their texts carry the assists
// left, a button with nothing left is shown greyed and cannot be clicked, and
// the shuffle button is hidden when no shuffle could make a pair at all.
#pragma once

#include <string>
#include <vector>

#include "app/ekran.h"
#include "cardgame/card_data.h"
#include "cardgame/main_game.h"
#include "gui/dim.h"
#include "platform/font.h"
#include "platform/image.h"

class TButton;

class TDecision : public TEkran {
public:
    TDecision();

    platform::ImageRef panel;              // centred on the screen
    std::string txtInfo;                   // the question
    std::string txtShuffle1, txtShuffle2;  // before / after the number of shuffles left
    std::string txtRetry1, txtRetry2;      // before / after the number of retries left
    platform::FontRef font;                // the question's font

    // The texts, the panel, the GUI and the font, once while the game loads.
    void setup() override;
    // Only the GUI moves; the game behind is frozen.
    void update() override;
    void draw() override;

    // The frozen game, the panel and the question.
    virtual void _drawBack();
    // The game's developer overlay; M held without the developer switch file
    // draws the table cards above the panel, to look at the table.
    virtual void _drawDebug();

    // The first identity of the list other than cd itself with cd's figure
    // name, paired with cd; both leave the list. Null when there is none.
    virtual CardPairRef getPaire(CardDataList& list, const CardDataRef& cd) const;
    // Every such pair, walking the list in order while it shrinks.
    virtual std::vector<CardPairRef> getPairesList(CardDataList list) const;
    // 1 when no shuffle can make a pair: no two identities of the table, the
    // deck and the wild-card hand share a figure name.
    virtual int shuffleBezSensu() const;

    // Resets the question: fade-in, the buttons' texts and states, "END".
    virtual void prepare();
    // Asks the question and returns the answer once the panel has faded out.
    virtual std::string mainLoop();
    virtual void goEnd();
    virtual void goShuffle();
    virtual void goRETRY();
    // Turns this frame's click on a button into the answer (once answered,
    // clicks during the fade-out change nothing).
    virtual void _controlGUI();

private:
    // The colour each assist button has in the GUI file, given back when it
    // is offered again after a question that greyed it.
    TRGB shuffleColour, retryColour;
    // Sets an assist button for this question: its text with the count left,
    // visible, and clickable (in its own colour) only when count > 0.
    void offerAssist(const std::string& id, const std::string& text, int count, const TRGB& colour);
};
