/*
 * Plays a card layout on the game's own screen loop without a window, with random input and with
 * checks on every frame. ChaosRun prepares a run: it seeds the randomness, sets a manual clock,
 * clears what an earlier run left, starts a trial match, sets the assist counters and the wild
 * cards, and installs a frame hook. Its destructor removes the hook and restores the earlier
 * settings. On each frame the hook calls ChaosDriver::frame, which checks the game and then gives
 * careless input until chaosFrames, and calm play through TAutoInput after that. chaosPlayLevel
 * handles each outcome of the screen loop, and any failure prints the report and ends the process.
 */
#include "cardgame/chaos_player.h"

#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <typeinfo>

#include "app/delta_time.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/auto_input.h"
#include "cardgame/auto_player.h"
#include "cardgame/chaos_checks.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "cardgame/trial_match.h"
#include "datafile/rcm_file.h"
#include "effects/captions.h"
#include "effects/emitter.h"
#include "effects/particles.h"
#include "events/auto_hand.h"
#include "events/remis.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "menus/in_game_menu.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "tournament/mecz.h"
#include "tutorial/tutorial_obj.h"

namespace {

// Frames of a spell in which the table is left alone; long enough for the
// longest animation (a shuffle of a large layout, cards an event adds).
constexpr int kLeastIdleFrames = 500;
// The upper bound of an idle spell: a spell lasts kLeastIdleFrames plus roll(400), so between 500
// and 899 frames.
constexpr int kMostIdleFrames = 900;
// A shuffle still under way after this many frames of the game screen never
// ends.
constexpr int kMostShuffleFrames = 3000;
// Only this many of the latest notes are kept; older ones are dropped from the front of trace_.
constexpr size_t kTraceLength = 60;

// The kind of a screen, readable: its class name.
std::string screenKind(const TEkran& screen) {
    // typeid on a reference to a polymorphic screen gives the name of its dynamic class, not of
    // TEkran.
    const char* mangled = typeid(screen).name();
    int status = 0;
    // The demangler allocates the result with malloc, so it is freed with std::free; freeing null
    // is harmless.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A nonzero status or a null result falls back to the mangled name, so a name is always
    // returned.
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// Coordinates are truncated toward zero, so 12.7,-3.4 becomes "12,-3".
std::string at(const TDim& d) {
    return std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y));
}

// Holds a run's random source, its trace, its timers for idle spells and held buttons, and the
// result. Each frame goes through frame(); the rest of the code calls note and fail.
class ChaosDriver {
public:
    ChaosDriver(uint32_t seed, const ChaosOptions& options, TrialMatch& trial, std::string levelPath)
        : rng_(seed), seed_(seed), options_(options), trial_(trial), levelPath_(std::move(levelPath)) {}

    // Public, so chaosPlayLevel and chaosShootOut can set decided and return the result.
    ChaosResult result;

    // One frame, after the screen has drawn it: checks, then input for the
    // next frame.
    void frame() {
        ++result.frames;
        // Frames come unevenly, as on a busy machine.
        if (roll(3) == 0) platform::advanceManualClock(static_cast<int>(roll(34)));
        TEkran* screen = TEkran::running();
        // A screen is counted only when it changes, so a panel open for many frames counts once;
        // the game screen itself is never counted.
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            if (screen && screen != mainGame) ++result.screens[screenKind(*screen)];
        }
        check(screen);
        // releaseAt_ is set by press-and-hold in gameInput; 0 means no button is held.
        if (releaseAt_ != 0 && result.frames >= releaseAt_) {
            platform::inputMouseButton(1, false);
            releaseAt_ = 0;
        }
        // Frames before chaosFrames get careless input, and every later frame gets the calm
        // play-out.
        if (result.frames < options_.chaosFrames) carelessStep(screen);
        else calmStep(screen);
    }

    // What a closing window does (put the layout away, save), with the save
    // read back and compared; the game then goes on from the put-away table.
    void putAwayAndReadBack(const char* why) {
        TMainGame& game = *mainGame;
        if (!game.level) return;
        ++result.putAways;
        note(std::string("put away and save (") + why + ")");
        // The credit still on its way is read before finalizeLevel, so the counters can be
        // compared afterwards: with allScore 1200 and 50 pending points, 1250 is expected.
        const PendingCredit pending = pendingCredit(game);
        TProfile& profile = *trial_.profile;
        const int allScore = trial_.mecz->allScore;
        // Slot 0 is unused, so slots 1 to 4 line up with PendingCredit::bonuses by bonus code.
        const int counters[5] = {0, profile.CReshuffle, profile.CRetry, profile.CUndo, profile.CRestore};
        game.finalizeLevel();
        // After finalizeLevel nothing may still move; the report names the first moving card, or a
        // shuffle if no card moves.
        if (!game.tableAtRest()) {
            const TCard* moving = game.firstMovingCard();
            fail("put away, the table still moves (" + (moving ? moving->state : std::string("a shuffle")) + ")");
        }
        if (trial_.mecz->allScore != allScore + pending.points)
            fail("points on their way were lost when the layout was put away");
        const int after[5] = {0, profile.CReshuffle, profile.CRetry, profile.CUndo, profile.CRestore};
        for (int kind = 1; kind <= 4; ++kind)
            if (after[kind] != counters[kind] + pending.bonuses[kind])
                fail("a bonus on its way was lost when the layout was put away");
        // The save is checked last, after the counters have been credited.
        if (std::string fault = checkSaveReadsBack(game, profile); !fault.empty()) fail(fault);
    }

    // After the layout was left for the menu: it is resumed as it is, or
    // read back from its save as a new start of the game would.
    void resume() {
        // The save is checked whichever way the game then goes on.
        ++result.leaves;
        if (std::string fault = checkSaveReadsBack(*mainGame, *trial_.profile); !fault.empty())
            fail("left for the menu: " + fault);
        // Half the time the layout simply goes on as it was left.
        if (roll(2) == 0) {
            note("resume");
            return;
        }
        note("resume from the save");
        TProfile& profile = *trial_.profile;
        const std::vector<platform::FileJob> jobs = profile.saveJobs();
        const platform::FileJob* layoutJob = savedLayoutJob(jobs);
        // With no layout job, level stays null and the check below fails before jobs.back() is
        // reached, so back() is only read when jobs is not empty.
        const LevelRef level = layoutJob ? loadLevelText(layoutJob->bytes, "the saved layout") : nullptr;
        TRCMFile f;
        // The bytes of the last job are read as the profile file.
        if (!level || f.loadFromBytes(jobs.back().bytes) != 1) fail("the save does not read back");
        const ProfileRef back = readProfile(f, "");
        // The hand cards read back point to the freshly loaded level, not to the old one.
        for (const CardRef& c : back->specCards) c->level = level;
        profile.specCards = back->specCards;
        // Called after specCards is replaced, so the positions are those of the read-back hand.
        profile.setWildCardsPosition();
        profile.CReshuffle = back->CReshuffle;
        profile.CUndo = back->CUndo;
        profile.CRetry = back->CRetry;
        profile.CRestore = back->CRestore;
        trial_.mecz->punkty = back->punktyMeczu;
        trial_.level = level;
        profile.questLevel = level;
        // setLevel comes last, after the trial and the profile both refer to the new level.
        mainGame->setLevel(level, trial_.mecz);
    }

    // Sets result.failure with the situation, writes the report to standard error, flushes it and
    // ends the process.
    [[noreturn]] void fail(const std::string& what) {
        result.failure = what + "\n  " + situation();
        std::fprintf(stderr, "%s", chaosReport(levelPath_, seed_, result).c_str());
        std::fflush(stderr);
        // The loop of the screen holding the broken state cannot be left in
        // any other way.
        platform::exitProcess(1);
    }

    // Each note is prefixed with the frame and the running screen's id. result.trace is copied on
    // every note, so the report holds the latest actions even when fail ends the process.
    void note(const std::string& what) {
        TEkran* screen = TEkran::running();
        trace_.push_back("frame " + std::to_string(result.frames) + " " + (screen ? screen->id : std::string("-")) +
                         ": " + what);
        if (trace_.size() > kTraceLength) trace_.pop_front();
        // CHAOS_TRACE=1 writes every action as it happens.
        static const bool live = platform::environment("CHAOS_TRACE") == "1";
        if (live) std::fprintf(stderr, "seed %u %s\n", seed_, trace_.back().c_str());
        result.trace.assign(trace_.begin(), trace_.end());
        ++result.actions;
    }

private:
    // Where the game stands, for the report.
    std::string situation() const {
        const TMainGame& game = *mainGame;
        TEkran* screen = TEkran::running();
        std::string text = "screen " + (screen ? screen->id : std::string("-")) + ", game state " + game.state;
        if (!game.level) return text;
        const TCard* moving = game.firstMovingCard();
        if (moving)
            text += ", moving card " + std::to_string(moving->cardId()) + " moveP " + std::to_string(moving->moveP) +
                    " waits until " + std::to_string(moving->time) + " (now " + std::to_string(platform::millisecs()) +
                    ")";
        text += ", shuffle " + std::to_string(game._shuffle) + ", moving " +
                (moving ? moving->state : std::string("none")) + ", table " + std::to_string(game.level->cards.size()) +
                ", deck " + std::to_string(game.level->deck.size()) + ", reserve " +
                std::to_string(game.level->listaRezerwowych.size()) + ", hand " +
                std::to_string(trial_.profile->specCards.size()) + ", pairs on offer " +
                std::to_string(game.getPairesList().size()) + ", flying back " + std::to_string(game.backCards.size()) +
                ", to the deck " + std::to_string(game.additionalCards.size()) + ", decided " +
                std::to_string(game.level->decided);
        if (tutorialObj && tutorialObj->actTip) {
            const TTutorialTip& tip = *tutorialObj->actTip;
            text += "; tip " + tip.id + " showing at " + std::to_string(tip.a) + (tip.erase ? " (closing)" : "") +
                    " until " + std::to_string(tip.time) + " now " + std::to_string(platform::millisecs()) +
                    ", action \"" + (tip.actAction.empty() ? std::string() : tip.actAction[0]) + "\"";
        }
        // During a shuffle, the first table card that is neither a help-deck card nor in state
        // SHUFFLE2 is named as the one the shuffle waits for.
        if (game._shuffle)
            for (const CardRef& c : game.level->cards)
                if (!c->helpDeck && c->state != "SHUFFLE2") {
                    text += "; the shuffle waits for card " + std::to_string(c->cardId()) + " [" + c->state + "] at " +
                            at(c->dim);
                    break;
                }
        return text;
    }

    // A number in [0, n); roll(0) gives 0 without touching the generator.
    uint32_t roll(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng_() % n); }

    template <class T>
    const T* pick(const std::vector<T>& v) {
        // Returns a pointer into v, which stays valid only while v is unchanged; null for an empty
        // vector.
        return v.empty() ? nullptr : &v[roll(static_cast<uint32_t>(v.size()))];
    }

    void check(TEkran* screen) {
        TMainGame& game = *mainGame;
        // This limit holds even during the calm play-out, so a layout that never ends fails here.
        if (result.frames > options_.mostFrames)
            fail("still running after " + std::to_string(options_.mostFrames) + " frames");
        if (!game.level) return;
        if (std::string fault = checkCardPlaces(game, *trial_.profile); !fault.empty()) fail(fault);
        // Faces are checked only every 8th frame, and only in state GAME.
        if (result.frames % 8 == 0 && game.state == "GAME")
            if (std::string fault = checkFaces(game); !fault.empty()) fail(fault);
        if (screen == &game) {
            // Counts consecutive frames of a running shuffle; any frame without one resets the
            // count. While another screen runs, the count is left as it was.
            shuffleFrames_ = game.shuffleUnderWay() ? shuffleFrames_ + 1 : 0;
            if (shuffleFrames_ > kMostShuffleFrames) fail("a shuffle never ends");
        }
    }

    // Press and release are queued on the same frame, as one click.
    void click(float x, float y, const std::string& what) {
        note("click " + what + " at " + std::to_string(static_cast<int>(x)) + "," +
             std::to_string(static_cast<int>(y)));
        platform::inputMouseMove(x, y);
        platform::inputMouseButton(1, true);
        platform::inputMouseButton(1, false);
    }

    void key(int code, const char* name) {
        note(std::string("key ") + name);
        platform::inputKeyEvent(code, true);
        platform::inputKeyEvent(code, false);
    }

    void clickCard(const CardRef* c, const char* where) {
        // Both a null pointer (an empty list) and a null card reference are skipped.
        if (!c || !*c) return;
        const TCard& card = **c;
        click(card.dim.x, card.dim.y,
              std::string(where) + " card " + std::to_string(card.cardId()) + " [" + card.state + "]");
    }

    void clickWidget(TEkran& screen) {
        if (!screen.Gui || screen.Gui->_listaObiektow.empty()) return;
        const auto* o = pick(screen.Gui->_listaObiektow);
        const TDim& d = (*o)->dim;
        // Clicks the centre of the widget's box: x1 100 and x2 200 give x 150.
        click((d.x1 + d.x2) / 2.0f, (d.y1 + d.y2) / 2.0f, "button " + (*o)->_id);
    }

    // Input a careless player gives: now and then, at anything.
    void carelessStep(TEkran* screen) {
        // Every frame in which another screen runs over the table is recorded, for the idle-spell
        // rule below.
        if (screen != mainGame) lastOtherScreen_ = result.frames;
        if (idleUntil_ != 0) {
            if (result.frames < idleUntil_) return;
            // A panel that opened meanwhile (an event card landing, the
            // question what to do) had the table wait: the spell goes on
            // until the table has had its time alone.
            if (result.frames - lastOtherScreen_ < kLeastIdleFrames) {
                // Example: with idle until 2000 and a panel last seen at 1800, 200 < 500, so the
                // spell is extended to 2300.
                idleUntil_ = lastOtherScreen_ + kLeastIdleFrames;
                return;
            }
            idleUntil_ = 0;
            checkLeftAlone(screen);
        }
        // Input comes on about 18 frames in 100, and never when no screen runs.
        if (roll(100) >= 18 || !screen) return;
        // r picks the action: 0-1 put away, 2-4 an idle spell, and 5-99 go on to gameInput or
        // otherScreenInput with the same r, so their thresholds start at 5.
        const uint32_t r = roll(100);
        if (r < 2) {
            putAwayAndReadBack("the window closes");
            return;
        }
        if (r < 5) {
            idleUntil_ = result.frames + kLeastIdleFrames + roll(kMostIdleFrames - kLeastIdleFrames);
            note("leave the table alone");
            return;
        }
        if (screen == mainGame) gameInput(r);
        else otherScreenInput(*screen, r);
    }

    // r is in [5, 100), so clicks on table cards take 25 of those 95 values.
    void gameInput(uint32_t r) {
        TMainGame& game = *mainGame;
        TLevel& level = *game.level;
        if (r < 30) {
            clickCard(pick(level.cards), "table");
        } else if (r < 40) {
            const TDim d = level.getDeckDim();
            click(d.x, d.y, "the deck");
        } else if (r < 47) {
            clickCard(pick(level.listaRezerwowych), "reserve");
        } else if (r < 54) {
            clickCard(pick(trial_.profile->specCards), "hand");
        } else if (r < 66) {
            clickWidget(game);
        } else if (r < 69) {
            key(platform::KEY_ESCAPE, "Escape");
        } else if (r < 74) {
            click(static_cast<float>(roll(1024)), static_cast<float>(roll(768)), "anywhere");
        } else if (r < 78) {
            // Pressed now, let go a few frames later.
            if (const CardRef* c = pick(level.cards)) {
                note("press and hold card " + std::to_string((*c)->cardId()));
                platform::inputMouseMove((*c)->dim.x, (*c)->dim.y);
                platform::inputMouseButton(1, true);
                // The button is released 1 to 20 frames later, in frame().
                releaseAt_ = result.frames + 1 + roll(20);
            }
        } else if (r < 82) {
            // The same card is clicked twice within one frame.
            const CardRef* c = pick(level.cards);
            clickCard(c, "table (twice)");
            clickCard(c, "table (twice)");
        } else {
            if (const CardRef* c = pick(level.cards)) {
                note("point at " + at((*c)->dim));
                platform::inputMouseMove((*c)->dim.x, (*c)->dim.y);
            }
        }
    }

    // Values of 77 and above give no input.
    void otherScreenInput(TEkran& screen, uint32_t r) {
        if (r < 45) {
            clickWidget(screen);
        } else if (r < 60) {
            click(static_cast<float>(roll(1024)), static_cast<float>(roll(768)), "anywhere");
        } else if (r < 67) {
            key(platform::KEY_ESCAPE, "Escape");
        } else if (r < 73) {
            key(platform::KEY_ENTER, "Enter");
        } else if (r < 77) {
            key(platform::KEY_SPACE, "Space");
        }
    }

    // After a spell without input: a layout left alone has come to rest and
    // can be played on, or the question of what to do has been asked.
    void checkLeftAlone(TEkran* screen) {
        TMainGame& game = *mainGame;
        // Checked only when the game screen itself runs in state GAME with a level.
        if (screen != &game || game.state != "GAME" || !game.level) return;
        if (!game.tableAtRest()) {
            const TCard* moving = game.firstMovingCard();
            fail("left alone, the table never comes to rest (" + (moving ? moving->state : std::string("a shuffle")) +
                 ")");
        }
        // No pair on offer and no deck card left means the player is stuck, and the game should
        // have asked what to do.
        if (game.getPairesList().empty() && !game.level->isDeckCard())
            fail("left alone, the layout has no move and nobody asked what to do");
    }

    // After the careless part: the layout is played out to its end.
    void calmStep(TEkran* screen) {
        if (!screen) return;
        if (screen == mainGame) {
            // On the table the calm player acts; on any other screen it is told to finish, and
            // that screen gets slow input.
            calm_.step(*mainGame);
            takeHandPairWhenOnlyOneIsLeft();
            // CHAOS_DEBUG set to any value dumps the auto player's state every 500 frames.
            if (getenv("CHAOS_DEBUG") && result.frames % 500 == 0) {
                const TProfile& p = *trial_.profile;
                std::fprintf(stderr,
                             "f%lld busy %d bows %d state %s picked %p spec %p over %p clicks %zu mouse %d,%d\n",
                             result.frames, (int)autoPlayerBusy(*mainGame, p), (int)mainGame->bowsList.size(),
                             mainGame->state.c_str(), (void*)mainGame->picked.get(), (void*)mainGame->specClicked.get(),
                             (void*)mainGame->over.get(), autoPlayerClicks(*mainGame, p).size(),
                             currentMouse ? currentMouse->x : -1, currentMouse ? currentMouse->y : -1);
                if (const CardRef& c = mainGame->over)
                    std::fprintf(stderr,
                                 "  over %p id %d side %d state '%s' help %d wild %d at %d,%d table %d res %d hand %d "
                                 "numer %d\n",
                                 (void*)c.get(), c->cardId(), c->side, c->state.c_str(), c->helpDeck, c->wild,
                                 (int)c->dim.x, (int)c->dim.y, (int)containsCard(mainGame->level->cards, c.get()),
                                 (int)containsCard(mainGame->level->listaRezerwowych, c.get()),
                                 (int)containsCard(p.specCards, c.get()), c->numer);
                for (const auto& pr : mainGame->getPairesList()) {
                    for (const CardRef& c : {pr->card1, pr->card2})
                        std::fprintf(
                            stderr,
                            "   %p id %d side %d state '%s' help %d wild %d at %d,%d table %d res %d hand %d ph %d\n",
                            (void*)c.get(), c->cardId(), c->side, c->state.c_str(), c->helpDeck, c->wild, (int)c->dim.x,
                            (int)c->dim.y, (int)containsCard(mainGame->level->cards, c.get()),
                            (int)containsCard(mainGame->level->listaRezerwowych, c.get()),
                            (int)containsCard(p.specCards, c.get()), c->cd ? (int)c->cd->placeholder : -1);
                    // Only the first pair on offer is dumped.
                    break;
                }
            }
            return;
        }
        calm_.finish();
        // Only one frame in twenty gives input to a screen over the table.
        if (roll(20) != 0) return;
        // The in-game menu is always left with Escape, so the play-out goes on.
        if (screen == inGameMenu) {
            key(platform::KEY_ESCAPE, "Escape (calm)");
            return;
        }
        if (roll(4) == 0) key(platform::KEY_ENTER, "Enter (calm)");
        else clickWidget(*screen);
    }

    // The calm player's pointer takes no pair with a card of the hand; when
    // such a pair is all the table offers, it is taken as the hand takes it.
    void takeHandPairWhenOnlyOneIsLeft() {
        TMainGame& game = *mainGame;
        const TProfile& profile = *trial_.profile;
        // Acts only when the auto player is idle and has nothing left to click.
        if (game.state != "GAME" || autoPlayerBusy(game, profile) || !autoPlayerClicks(game, profile).empty()) return;
        for (const CardPairRef& pair : game.getPairesList()) {
            CardRef hand = pair->card1, other = pair->card2;
            // After the swap, hand holds the pair's hand card if either card is in the hand; pairs
            // with none are skipped.
            if (!containsCard(profile.specCards, hand.get())) std::swap(hand, other);
            if (!containsCard(profile.specCards, hand.get())) continue;
            note("take the pair of hand card " + std::to_string(hand->cardId()));
            // Any earlier selection is cleared, so the two clicks form exactly this pair.
            game.picked = game.specClicked = nullptr;
            game.clickSpecCardUse(hand);
            game.clickCard(other);
            return;
        }
    }

    // Seeded once; every random choice of the run comes from it, which makes a run repeat under
    // the same seed.
    std::mt19937 rng_;
    uint32_t seed_;
    ChaosOptions options_;
    TrialMatch& trial_;
    std::string levelPath_;
    std::deque<std::string> trace_;
    TAutoInput calm_;
    // The frame at which an idle spell ends; 0 means none.
    long long idleUntil_ = 0;
    long long releaseAt_ = 0;
    int shuffleFrames_ = 0;
    TEkran* lastScreen_ = nullptr;
    long long lastOtherScreen_ = 0;  // the last frame a screen over the table ran
};

}  // namespace

namespace {

// A chaos run: everything an earlier run left is cleared, a trial match is
// made, and the driver watches every frame until the run ends.
class ChaosRun {
public:
    // framesBefore and handBefore are declared before trial, so they capture the settings before
    // startRun and the lines below change them.
    ChaosRun(const std::string& levelPath, uint32_t seed, const ChaosOptions& options)
        : trial(startRun(levelPath, seed, options)), driver(seed, options, trial, levelPath) {
        platform::setFramesWithoutWindow(true);
        setAutoHandOn(true);
        // The hook captures this, so the object must not move or be copied while it is installed.
        platform::setFrameHook([this] { driver.frame(); });
    }
    // The hook is removed first, so no frame reaches the driver while the input and settings are
    // restored.
    ~ChaosRun() {
        platform::setFrameHook(nullptr);
        platform::flushKeys();
        platform::flushMouse();
        platform::inputMouseButton(1, false);
        setAutoHandOn(handBefore);
        platform::setFramesWithoutWindow(framesBefore);
    }
    // A copy would leave the hook pointing at the original object.
    ChaosRun(const ChaosRun&) = delete;
    ChaosRun& operator=(const ChaosRun&) = delete;

    const bool framesBefore = platform::framesWithoutWindow();
    const bool handBefore = autoHand() != nullptr;
    TrialMatch trial;
    ChaosDriver driver;

private:
    // Runs in the member initializer list, before the hook is installed, so preparing the run sees
    // no driver checks.
    static TrialMatch startRun(const std::string& levelPath, uint32_t seed, const ChaosOptions& options) {
        platform::seedRandom(seed);
        // The clock is set by hand, so timings depend only on the seed and the frames.
        platform::setManualClock(1000);
        if (frameTimer) frameTimer->Update();
        // Nothing of an earlier run may reach into this one: a run is the
        // same whether it comes first or after a thousand others.
        captionList.clear();
        particleList.clear();
        emitterList.clear();
        mainGame->bowsList.clear();
        platform::flushKeys();
        platform::flushMouse();
        // The pointer is moved off the screen, so no card is hovered at the start.
        platform::inputMouseMove(-100.0f, -100.0f);
        if (mouse) mouse->clear();

        TrialMatchSettings settings;
        settings.goalScore = options.goalScore;
        settings.procent = options.opponentProcent;
        settings.knockOut = options.knockOut;
        settings.matchNumber = options.matchNumber;
        TrialMatch trial = startTrialMatch(levelPath, settings);
        TProfile& profile = *trial.profile;
        // All four assist counters start at the same value.
        profile.CReshuffle = profile.CUndo = profile.CRetry = profile.CRestore = options.assists;
        for (int i = 0; i < options.wildCards; ++i) mainGame->giveNewRandomSpecCard();
        return trial;
    }
};

}  // namespace

// Each return of the screen loop is dispatched: the next level ends the run as decided, a restart
// deals the layout anew, and the main menu resumes it; any other outcome fails.
ChaosResult chaosPlayLevel(const std::string& levelPath, uint32_t seed, const ChaosOptions& options) {
    ChaosRun run(levelPath, seed, options);
    ChaosDriver& driver = run.driver;
    for (;;) {
        // The frame hook runs inside this loop, so checks and input happen while it runs.
        const std::string outcome = mainGame->mainLoop(0);
        if (outcome == "GET-NEXT-LEVEL") {
            driver.result.decided = true;
            break;
        }
        if (outcome == "RESTART-LEVEL") {
            driver.note("the layout is dealt anew");
            restartTrialLayout(run.trial, levelPath);
            continue;
        }
        if (outcome == "MAIN-MENU") {
            driver.resume();
            continue;
        }
        driver.fail("the game screen ended with \"" + outcome + "\"");
    }
    return driver.result;
}

// Runs the draw screen's loop under the same hook; with no remis object the outcome counts as a
// win.
ChaosResult chaosShootOut(const std::string& levelPath, uint32_t seed, const ChaosOptions& options) {
    ChaosRun run(levelPath, seed, options);
    run.driver.note("the shoot-out of a drawn knock-out match");
    const std::string outcome = remis ? remis->mainLoop() : "WIN";
    // Only WIN or LOSE count as an end; anything else fails with the outcome named.
    if (outcome != "WIN" && outcome != "LOSE") run.driver.fail("the shoot-out ended with \"" + outcome + "\"");
    run.driver.result.decided = true;
    return run.driver.result;
}

// The trace lines come oldest first, each indented under the failure.
std::string chaosReport(const std::string& levelPath, uint32_t seed, const ChaosResult& result) {
    std::string text = "CHAOS FAILURE : " + levelPath + " seed " + std::to_string(seed) + " frame " +
                       std::to_string(result.frames) + "\n  " + result.failure + "\n  the last actions:\n";
    for (const std::string& line : result.trace) text += "    " + line + "\n";
    return text;
}
