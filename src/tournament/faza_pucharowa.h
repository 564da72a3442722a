// The knock-out phase begins ("FAZA-PUCHAROWA-START"), with confetti.
#pragma once

#include "app/content_paths.h"
#include "tournament/message_screen.h"

class TFazaPucharowa : public TMessageScreen {
public:
    // Confetti plays, the lost-match music is not started, and the profile's quest layout is kept.
    // After the fade-out, mainLoop returns "TABELE". Texts, images and GUI come from the knock-out
    // start paths when setup runs.
    TFazaPucharowa()
        : TMessageScreen({.gui = contentpath::kKnockoutStartGui,
                          .back = contentpath::kKnockoutStartBack,
                          .panel = contentpath::kKnockoutStartPanel,
                          .texts = contentpath::kKnockoutStartTexts,
                          .confetti = true,
                          .loseMusic = false,
                          .dropsLayout = false,
                          .result = "TABELE"}) {}
};
