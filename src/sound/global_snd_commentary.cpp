// Commentary: requests pick a line of a category at random and queue it; the
// queue plays one line after another from update. Most requests are refused
// for ten seconds after the last one that went ahead, so the commentator does
// not talk over every move.
#include "sound/global_snd.h"

#include <array>

#include "app/numbers.h"
#include "app/random.h"
#include "platform/system.h"
#include "sound/sound_settings.h"

namespace {

// The gap the commentary keeps after every request that went ahead.
constexpr int kCommentGapMs = 10000;

// The lines an opponent's goal may get, equally likely.
constexpr std::array<int, 3> kOpponentGoalLines = {1, 5, 7};

}  // namespace

void TGlobalSnd::resetCommentTime() { commentTime = addSaturated(platform::millisecs(), kCommentGapMs); }

void TGlobalSnd::playWaitingComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Neutral, "neutral-", Draw::FromCategorySize);
}

void TGlobalSnd::playToMuchDeckComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Neutral, "neutral-", Draw::FromCategorySize);
}

void TGlobalSnd::playNeutralComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Neutral, "neutral-", Draw::FromCategorySize);
}

void TGlobalSnd::playRestoreComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Bad, "bad-", Draw::FromCategorySize);
}

void TGlobalSnd::playBadComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Bad, "bad-", Draw::FromCategorySize);
}

void TGlobalSnd::playPassComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Good, "good-", Draw::FromCategorySize);
}

void TGlobalSnd::playGoodComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Good, "good-", Draw::FromCategorySize);
}

void TGlobalSnd::playBeginComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::RateLimited, CommentCategory::Begin, "begin-", Draw::UpToSix);
}

void TGlobalSnd::playOpponentGool(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::Always, CommentCategory::Bad, "bad-", Draw::OpponentGoal);
}

void TGlobalSnd::playIntroComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::Always, CommentCategory::Intro, "intro-", Draw::UpToFive);
}

void TGlobalSnd::playGoalComment(const std::string& prefix, int interrupt) {
    requestComment(prefix, interrupt, Gate::Always, CommentCategory::Goal, "goal-", Draw::UpToFive);
}

void TGlobalSnd::requestComment(const std::string& prefix, int interrupt, Gate gate, CommentCategory category,
                                const std::string& stem, Draw draw) {
    if (gate == Gate::RateLimited && platform::millisecs() < commentTime) return;
    SoundList& lines = feedbacks(category);
    // An empty category has no line to find; nothing is drawn for it.
    if (!lines.empty()) {
        // The category holds the lines of both voices, so a number drawn from
        // its size may name no line of this voice.
        int number = 0;
        switch (draw) {
            case Draw::FromCategorySize: number = randomInt(1, static_cast<int>(lines.size())); break;
            case Draw::UpToFive: number = randomInt(1, 5); break;
            case Draw::UpToSix: number = randomInt(1, 6); break;
            case Draw::OpponentGoal:
                number = kOpponentGoalLines[static_cast<size_t>(
                    randomInt(0, static_cast<int>(kOpponentGoalLines.size()) - 1))];
                break;
        }
        if (SoundDataRef line = getCommentData(prefix + stem + std::to_string(number), &lines)) {
            if (interrupt != 0) interruptCommentary();
            comList.push_back(line);
        }
    }
    resetCommentTime();
}

void TGlobalSnd::interruptCommentary() {
    comList.clear();
    platform::stopChannel(commentChn);
    commentChn = nullptr;
}

SoundDataRef TGlobalSnd::getNextComment() {
    if (comList.empty()) return nullptr;
    SoundDataRef line = comList.front();
    comList.pop_front();
    commentChn = line->startChannel(commentVolumeSetting());
    if (!commentChn) line->reportMissingSound();
    return line;
}

void TGlobalSnd::_updateComment() {
    if (!platform::channelPlaying(commentChn)) getNextComment();
}
