// Messages the player must read whatever screen is running: a save that
// failed, a damaged save put aside. They are queued where they arise (often
// deep inside a save or a load, where no dialog may open) and the running
// screen shows them as pop-up messages between two of its frames.
#pragma once

#include <string>

// Queues a message; one already waiting is not queued twice.
void tellPlayer(const std::string& text);
// The oldest message waiting, taken from the queue; "" when none waits.
std::string takePlayerNotice();
