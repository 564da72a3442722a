// A knock-out match lost ("FAZA-PUCHAROWA-LOSE"): the lost-match music, and
// the tournament can no longer be resumed.
#pragma once

#include "app/content_paths.h"
#include "tournament/message_screen.h"

class TPucharowaLose : public TMessageScreen {
public:
    TPucharowaLose()
        : TMessageScreen({.gui = contentpath::kKnockoutLostGui,
                          .back = contentpath::kKnockoutLostBack,
                          .panel = contentpath::kKnockoutLostPanel,
                          .texts = contentpath::kKnockoutLostTexts,
                          .confetti = false,
                          .loseMusic = true,
                          .dropsLayout = true,
                          .result = "TABELE"}) {}
};
