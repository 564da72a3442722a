// The tournament lost in the groups ("LOSE-THE-WHOLE-GAME"): the lost-match
// music, and the tournament can no longer be resumed.
#pragma once

#include "app/content_paths.h"
#include "tournament/message_screen.h"

class TLoseGame : public TMessageScreen {
public:
    TLoseGame()
        : TMessageScreen({.gui = contentpath::kLoseGameGui,
                          .back = contentpath::kLoseGameBack,
                          .panel = contentpath::kLoseGamePanel,
                          .texts = contentpath::kLoseGameTexts,
                          .confetti = false,
                          .loseMusic = true,
                          .dropsLayout = true,
                          .result = "TABELE"}) {}
};
