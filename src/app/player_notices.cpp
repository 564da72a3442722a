/*
 * Holds one process-wide queue of player messages, which tellPlayer fills and takePlayerNotice
 * empties oldest first.
 */
#include "app/player_notices.h"

#include <algorithm>
#include <deque>

namespace {

std::deque<std::string>& waiting() {
    static std::deque<std::string> queue;
    return queue;
}

}  // namespace

void tellPlayer(const std::string& text) {
    if (text.empty()) return;
    auto& q = waiting();
    // Only texts still waiting are compared, so a text already taken can be queued again.
    if (std::find(q.begin(), q.end(), text) == q.end()) q.push_back(text);
}

std::string takePlayerNotice() {
    auto& q = waiting();
    if (q.empty()) return "";
    std::string text = q.front();
    q.pop_front();
    return text;
}
