// The stuck test of the game screen: once every card has come to rest with no
// pair left to make, the ranks of the single face-up cards (table and
// reserve) are compared with the ranks the deck still holds. When none
// matches, drawing cannot help and the decision screen asks the player to end
// the layout, shuffle or retry.
//
// Only ranks of single face-up cards against the deck are compared: face-down
// cards, the wild-card hand and pairs two deck cards could make between
// themselves are not considered.
#include <string>

#include "app/reports.h"
#include "app/singletons.h"
#include "cardgame/decision.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profiles/profile.h"

namespace {

// The developer report of the test, built only while it is wanted: the
// switch file "CHEATS.txt" is in the working folder and M is held. It goes to
// "log.txt" through the atomic writer.
class StuckReport {
public:
    StuckReport()
        : wanted_(platform::keyDown(platform::KEY_M) && platform::pathKind("CHEATS.txt") == platform::PathKind::FILE) {}

    bool wanted() const { return wanted_; }

    void examined(const TCard& card, bool reserve) {
        if (!wanted_) return;
        text_ += std::string(reserve ? "BADANIE KARTY REZERWOWYCH 'C': " : "BADANIE KARTY 'C': ") +
                 std::to_string(card.cardId()) + " helpDeck: " + std::to_string(card.helpDeck) +
                 " side = " + std::to_string(card.side) + "\n";
    }
    void comparingWithDeck() {
        if (wanted_) text_ += "  ___________KARTY DECKU_______________\n";
    }
    void compared(const CardDataRef& candidate, bool same) {
        if (!wanted_) return;
        text_ += "  POROWNUJE KARTE 'C' z karta 'CD' : " + std::to_string(candidate ? candidate->id : 0) + "\n";
        text_ += same ? "----PASUJE! OK----\n" : "----NIE PASUJE! OK----\n";
    }
    void write() const {
        if (!wanted_) return;
        const platform::WriteResult r = platform::writeTextFile("log.txt", text_);
        if (!r.ok) reportOnce("Napotkano problem : log.txt could not be written: " + r.error);
    }

private:
    bool wanted_;
    std::string text_;
};

}  // namespace

int TMainGame::_GAME_update_match(const CardDataRef& a, const CardDataRef& b) const {
    return a && b && a->seqN == b->seqN ? 1 : 0;
}

void TMainGame::_GAME_update_checkDeck() {
    if (!nothingIsHappening()) {
        textTwo = "CIAGLE COS SIE DZIEJE";
        return;
    }
    if (_shuffle != 0 || state != "GAME" || !level) return;
    // A layout at its end (nothing left to play, or decided before it was
    // put away and read back) ends in the next frame's state step; there is
    // nothing to ask. The frame in which a resumed layout turns to "GAME"
    // comes here before any state step of "GAME" has run.
    if (level->decided || level->playerWins()) return;

    // What the deck can still bring: with a restore left, the dealt cards on
    // the deck spots (a restore turns them back into the deck), then the deck
    // from the bottom up.
    const TProfile* profile = currentProfile();
    CardDataList candidates;
    if (profile && profile->CRestore > 0)
        for (const CardRef& c : level->cards)
            if (c->helpDeck) candidates.push_back(c->cd);
    candidates.insert(candidates.end(), level->deck.begin(), level->deck.end());
    textFour.clear();
    for (const CardDataRef& cd : candidates) textFour += (cd ? cd->nazwa : std::string()) + " ";

    StuckReport report;
    bool passed = false;
    // A face-up card of a rank the deck holds: drawing can still pair it.
    auto compare = [&](const TCard& card) {
        report.comparingWithDeck();
        for (const CardDataRef& cd : candidates) {
            const bool same = _GAME_update_match(card.cd, cd) == 1;
            report.compared(cd, same);
            if (same) {
                passed = true;
                if (!report.wanted()) return;  // the answer is known; the report wants every line
            }
        }
    };
    for (const CardRef& c : level->cards) {
        report.examined(*c, false);
        if (!c->helpDeck && c->side == 1) compare(*c);
        if (passed && !report.wanted()) break;
    }
    for (const CardRef& c : level->listaRezerwowych) {
        if (passed && !report.wanted()) break;
        report.examined(*c, true);
        if (c->side == 1) compare(*c);
    }
    report.write();

    if (passed) {
        textTwo = "W DEKU JEST KARTA DO SPASOWANIA";
        return;
    }
    textTwo = "W DECKU NIE MA KART, DO SPASOWANIA Z JAKAKOLWIEK Z POLA";
    // The question runs its own frames (drawing this screen behind it); no
    // walk over the game's lists is open across it.
    const std::string answer = decision ? decision->mainLoop() : std::string("END");
    platform::printLine("ZWROCONO : " + answer);
    if (answer == "END") {
        WIN();
    } else if (answer == "RETRY") {
        retry();
        platform::printLine("WYBRANO RETRY");
    } else if (answer == "SHUFFLE") {
        shuffle();
    }
    _prepareHint();
}
