/*
 * Shows the end of the profile's current match. _readTexts takes six lines of the texts file, and
 * _onEntry starts the lost-match music when the player's side scored fewer goals. Each frame,
 * _drawInfo picks the title and body with textsFor and then draws the score line through
 * _drawWyniki. Every lookup goes through currentProfile, so with no profile or no current match no
 * text or score is drawn.
 */
#include "tournament/match_end_info.h"

#include "app/content_paths.h"
#include "app/singletons.h"
#include "platform/render.h"
#include "profiles/profile.h"
#include "sound/global_snd.h"
#include "tournament/mecz.h"
#include "tournament/team.h"

namespace {

constexpr float kScoreY = 405.0f;

// The profile's current match, or null.
const TMecz* currentMatch() {
    const TProfile* profile = currentProfile();
    // A plain pointer held by the profile, fetched anew on each use rather than kept.
    return profile ? profile->mecz.get() : nullptr;
}

// A missing side shows as an empty name, so the line reads, for example, " 1:0 DEF".
std::string shortName(const std::shared_ptr<TTeam>& team) { return team ? team->nameShort : std::string(); }

}  // namespace

TMatchEndInfo::TMatchEndInfo()
    : TMessageScreen({.gui = contentpath::kMatchEndGui,
                      .back = contentpath::kMatchEndBack,
                      .panel = contentpath::kMatchEndPanel,
                      .texts = contentpath::kMatchEndTexts,
                      .confetti = true,
                      .loseMusic = false,  // only for a lost match: see _onEntry
                      .dropsLayout = false,
                      .result = "TABELE"}) {}

void TMatchEndInfo::_readTexts(const TTxtFile& texts) {
    txtGratulacje = txtLine(texts, 1);
    txtUpss = txtLine(texts, 2);
    txtDraw = txtLine(texts, 3);
    txtInfo = txtLine(texts, 4);
    txtInfo2 = txtLine(texts, 5);
    txtInfo3 = txtLine(texts, 6);
}

void TMatchEndInfo::_onEntry() {
    // The base entry runs first, then the loss check is added. This kind turns the lost-match
    // music off, so it starts only here.
    TMessageScreen::_onEntry();
    const TMecz* mecz = currentMatch();
    if (mecz && mecz->wynikGracza() < mecz->wynikWroga() && globalSnd) globalSnd->loseLevel();
}

std::pair<std::string, std::string> TMatchEndInfo::textsFor(const TMecz& mecz) const {
    const int mine = mecz.wynikGracza(), theirs = mecz.wynikWroga();
    // Example: the player 1, the opponent 2 gives txtUpss and txtInfo2; 2:2 gives the draw texts;
    // 3:1 gives the win texts.
    if (mine < theirs) return {txtUpss, txtInfo2};
    if (mine == theirs) return {txtDraw, txtInfo3};
    return {txtGratulacje, txtInfo};
}

std::string TMatchEndInfo::scoreLine(const TMecz& mecz) {
    // Side A comes first whichever side is the player's, e.g. "ABC 2:1 DEF".
    return shortName(mecz.sideA) + " " + std::to_string(mecz.wynik1) + ":" + std::to_string(mecz.wynik2) + " " +
           shortName(mecz.sideB);
}

void TMatchEndInfo::_drawInfo() {
    const TMecz* mecz = currentMatch();
    if (!mecz) return;  // nothing to tell without a match
    const auto [title, body] = textsFor(*mecz);
    _drawTitleAndBody(title, body);
    _drawWyniki();
}

void TMatchEndInfo::_drawWyniki() {
    const TMecz* mecz = currentMatch();
    if (!mecz) return;
    const std::string line = scoreLine(*mecz);
    // Scale, rotation, blend and alpha are all set here rather than taken from earlier draws.
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    platform::setBlend(platform::Blend::ALPHA);
    platform::setAlpha(alpha);
    platform::setFont(font);
    // The line is centred on x = 512, half its width to the left.
    platform::drawText(line, 512.0f - static_cast<float>(platform::textWidth(line) / 2), kScoreY);
}
