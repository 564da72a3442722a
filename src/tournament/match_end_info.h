// The end of a match, after its last layout: a title and a body chosen by the
// result, the score line under them, and confetti whatever the result. A lost
// match plays the lost-match music. Its caller goes on by itself.
#pragma once

#include <string>
#include <utility>

#include "tournament/message_screen.h"

class TMecz;

class TMatchEndInfo : public TMessageScreen {
public:
    TMatchEndInfo();

    std::string txtDraw;   // title of a draw
    std::string txtUpss;   // title of a loss
    std::string txtInfo2;  // body of a loss
    std::string txtInfo3;  // body of a draw
    // (txtGratulacje and txtInfo are the title and body of a win.)

    // Title and body for the match as the player's side sees it.
    virtual std::pair<std::string, std::string> textsFor(const TMecz& mecz) const;
    // "ABC 2:2 DEF": the short names with side A's and side B's goals.
    static std::string scoreLine(const TMecz& mecz);

    void _drawInfo() override;
    virtual void _drawWyniki();

protected:
    void _readTexts(const TTxtFile& texts) override;
    void _onEntry() override;
};
