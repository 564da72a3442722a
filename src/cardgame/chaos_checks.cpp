/*
 * Consistency checks for a running game, each returning an empty string when all holds or a
 * sentence naming the first fault found. One check ensures that every card sits in at most one
 * place, with finite positions, counters that are not negative and resting cards on the picture.
 * Another ensures that, at rest, a table card is face up exactly when nothing covers it.
 * pendingCredit sums points and bonuses still in flight. The last check builds the save, reads its
 * layout and profile back and compares them with the live game, restoring the run card and pass
 * meter that reading overwrote.
 */
#include "cardgame/chaos_checks.h"

#include <cmath>
#include <map>
#include <vector>

#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "datafile/rcm_file.h"
#include "effects/bow.h"
#include "effects/particles.h"
#include "platform/files.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"

namespace {

// Example: "card 12 [MOVE] at 300,140"; the coordinates are truncated to whole numbers.
std::string describe(const TCard& c) {
    return "card " + std::to_string(c.cardId()) + " [" + c.state + "] at " + std::to_string(static_cast<int>(c.dim.x)) +
           "," + std::to_string(static_cast<int>(c.dim.y));
}

// Resting table cards lie on the picture (with room for a card's half).
bool onThePicture(const TCard& c) {
    // The bounds are strict: a card at exactly −80 counts as off the picture.
    return c.dim.x > -80.0f && c.dim.x < 1104.0f && c.dim.y > -80.0f && c.dim.y < 848.0f;
}

// Only the empty state and "NORMAL" count as resting; "LIE" and all moving states do not.
bool idle(const TCard& c) { return c.state.empty() || c.state == "NORMAL"; }

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

// Returns at the first fault, so one report names one problem; no level means nothing to check.
std::string checkCardPlaces(const TMainGame& game, const TProfile& profile) {
    if (!game.level) return "";
    const TLevel& level = *game.level;
    const std::pair<const char*, const CardList*> places[] = {
        {"table", &level.cards},
        {"reserve", &level.listaRezerwowych},
        {"pair pile", &game.erasedCards},
        {"flying back", &game.backCards},
        {"flying to the deck", &game.additionalCards},
        {"hand", &profile.specCards},
    };
    // Keyed by the raw card pointer, so the same card in two lists is reported with both list
    // names.
    std::map<const TCard*, const char*> seen;
    for (const auto& [name, list] : places) {
        for (const CardRef& c : *list) {
            // The null test comes before any use of the entry.
            if (!c) return std::string("an empty entry in the ") + name;
            auto [it, fresh] = seen.emplace(c.get(), name);
            if (!fresh) return describe(*c) + " is in the " + it->second + " and in the " + name;
            if (!std::isfinite(c->dim.x) || !std::isfinite(c->dim.y) || !std::isfinite(c->rot))
                return describe(*c) + " in the " + name + " has a position that is not a number";
        }
    }
    for (const CardDataRef& cd : level.deck)
        if (!cd) return "an empty entry in the deck";
    // Off-picture resting cards are allowed once the layout is decided.
    if (!level.decided) {
        for (const CardRef& c : level.cards)
            if (idle(*c) && !onThePicture(*c)) return describe(*c) + " rests on the table off the picture";
    }
    const std::pair<const char*, int> counters[] = {
        {"shuffles", profile.CReshuffle}, {"undos", profile.CUndo},
        {"retries", profile.CRetry},      {"restores", profile.CRestore},
        {"pairs", game.matchesCounter},   {"run", game.seqCombo},
        {"layout goals", level.wynik1},   {"opponent's layout goals", level.wynik2},
    };
    for (const auto& [name, value] : counters)
        if (value < 0) return std::string("the counter of ") + name + " is " + std::to_string(value);
    // The match scores are checked only when a match is running.
    if (game.mecz && (game.mecz->wynik1 < 0 || game.mecz->wynik2 < 0)) return "a match score is below zero";
    return "";
}

// Checked only at rest, when no card is between states.
std::string checkFaces(const TMainGame& game) {
    if (!game.level || !game.tableAtRest()) return "";
    const CardList& cards = game.level->cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        const TCard& c = *cards[i];
        if (c.state == "ERASE") continue;
        const TCard* cover = nullptr;
        // Only later cards in the list are tested as covers; the search stops at the first one.
        for (size_t j = i + 1; j < cards.size() && !cover; ++j) {
            const TCard& upper = *cards[j];
            // The 150 px distance test skips coveredBy for cards far apart.
            if (std::hypot(c.dim.x - upper.dim.x, c.dim.y - upper.dim.y) < 150.0f && c.coveredBy(upper)) cover = &upper;
        }
        const bool covered = cover != nullptr;
        if (covered && c.side == 1) return describe(c) + " lies face up under " + describe(*cover);
        // Padlocks may lie face down uncovered.
        if (!covered && c.side == 0 && !c.isPadlock()) return describe(c) + " lies face down with nothing on it";
    }
    return "";
}

PendingCredit pendingCredit(const TMainGame& game) {
    PendingCredit credit;
    // The cast is needed only because forEach takes a non-const list; the visitor only reads
    // scores.
    const_cast<BowList&>(game.bowsList).forEach([&](TBonusBow& bow) { credit.points += bow.score; });
    particleList.forEach([&](TParticle& p) {
        // Only bonus codes 1..4 are counted; particles with other codes are ignored.
        if (p.giveBonusC >= 1 && p.giveBonusC <= 4) credit.bonuses[p.giveBonusC] += 1;
    });
    return credit;
}

namespace {

// Table cards must match in order within 0.01 px and degree, reserve cards within 1 px, and the
// deck by id in order.
std::string compareLayouts(const TLevel& live, const TLevel& read) {
    if (read.cards.size() != live.cards.size())
        return "the save holds " + std::to_string(read.cards.size()) + " table cards, the table " +
               std::to_string(live.cards.size());
    for (size_t i = 0; i < live.cards.size(); ++i) {
        const TCard& a = *live.cards[i];
        const TCard& b = *read.cards[i];
        if (a.cardId() != b.cardId() || a.helpDeck != b.helpDeck || a.wild != b.wild || a.bonusC != b.bonusC)
            return "table card " + std::to_string(i + 1) + " is saved as card " + std::to_string(b.cardId()) +
                   ", it is " + describe(a);
        if (!near(a.dim.x, b.dim.x) || !near(a.dim.y, b.dim.y) || !near(a.rot, b.rot))
            return "table card " + std::to_string(i + 1) + " is saved at " + std::to_string(b.dim.x) + "," +
                   std::to_string(b.dim.y) + ", it is " + describe(a);
    }
    if (read.listaRezerwowych.size() != live.listaRezerwowych.size()) return "the save holds another reserve";
    for (size_t i = 0; i < live.listaRezerwowych.size(); ++i) {
        const TCard& a = *live.listaRezerwowych[i];
        const TCard& b = *read.listaRezerwowych[i];
        if (a.cardId() != b.cardId() || std::fabs(a.dim.x - b.dim.x) > 1.0f || std::fabs(a.dim.y - b.dim.y) > 1.0f)
            return "reserve entry " + std::to_string(i + 1) + " is saved as " + std::to_string(b.cardId()) +
                   ", it is " + describe(a);
    }
    if (read.deck.size() != live.deck.size())
        return "the save holds " + std::to_string(read.deck.size()) + " deck cards, the deck " +
               std::to_string(live.deck.size());
    for (size_t i = 0; i < live.deck.size(); ++i)
        if (read.deck[i]->id != live.deck[i]->id) return "deck card " + std::to_string(i + 1) + " is saved as another";
    if (read.decided != live.decided) return "the save does not say whether the layout is decided";
    return "";
}

}  // namespace

const platform::FileJob* savedLayoutJob(const std::vector<platform::FileJob>& jobs) {
    for (const platform::FileJob& job : jobs)
        if (!job.remove && job.path.size() > 4 && job.path.compare(job.path.size() - 4, 4, ".lvl") == 0) return &job;
    return nullptr;
}

std::string checkSaveReadsBack(TMainGame& game, TProfile& profile) {
    if (!game.level || !profile.questLevel) return "";
    // The layout must be the very object being played, not an equal copy.
    if (profile.questLevel != game.level) return "the profile keeps another layout than the one played";
    const std::vector<platform::FileJob> jobs = profile.saveJobs();
    const platform::FileJob* layout = savedLayoutJob(jobs);
    if (!layout) return "the save holds no layout";
    const LevelRef read = loadLevelText(layout->bytes, "the saved layout");
    if (std::string fault = compareLayouts(*game.level, *read); !fault.empty()) return fault;

    // The profile file: the hand and the counters. Reading it sets the run
    // and the pass meter of the game, as a start of the game would; they
    // must come back as they are.
    TRCMFile f;
    // The last job is taken as the profile file; the list holds at least the layout job found
    // above.
    if (f.loadFromBytes(jobs.back().bytes) != 1) return "the profile file of the save does not read back";
    // Snapshots taken before readProfile, which sets these fields on the game.
    const int seqCombo = game.seqCombo, lastSeqN = game.lastSeqN;
    const float pass = game.pass, dPass = game.dPass;
    const CardDataRef sequenceCard = game.sequenceCard;
    const ProfileRef back = readProfile(f, "");
    std::string fault;
    // Run cards are compared by id, with 0 standing for no card.
    const int runCard = sequenceCard ? sequenceCard->id : 0;
    if (game.seqCombo != seqCombo || game.dPass != dPass || game.lastSeqN != lastSeqN ||
        (game.sequenceCard ? game.sequenceCard->id : 0) != runCard)
        fault = "the run or the pass meter does not read back";
    // The game goes on with what it had (a card of the hand stays the run's
    // card rather than the table card of its name).
    game.sequenceCard = sequenceCard;
    game.pass = pass;
    if (!fault.empty()) return fault;
    if (back->specCards.size() != profile.specCards.size()) return "the save holds another hand";
    for (size_t i = 0; i < profile.specCards.size(); ++i)
        if (back->specCards[i]->cardId() != profile.specCards[i]->cardId()) return "the save holds another hand";
    if (back->CReshuffle != profile.CReshuffle || back->CUndo != profile.CUndo || back->CRetry != profile.CRetry ||
        back->CRestore != profile.CRestore)
        return "the assist counters do not read back";
    // Saved match points are compared with the live points clamped at 0.
    if (game.mecz && back->punktyMeczu != std::max(0, game.mecz->punkty)) return "the match points do not read back";
    return "";
}
