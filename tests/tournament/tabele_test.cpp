// The tables screen: which tab the mouse is on and which group a click
// shows, what the group's table and fixtures say (and which are the
// player's), the knock-out names written stage by stage, and where the
// screen leads when it is left.
#include "tournament/tabele.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/delta_time.h"
#include "app/globals.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tournament/tournament_test_support.h"
#include "tournament/world_cup.h"

namespace {

// Builds a w by h RGBA image with every byte 255, so 4 bytes a pixel: a 90 x 30 tab takes 10800
// bytes. The tests use only its size, for the tab boxes.
platform::ImageRef blankImage(int w, int h) {
    return platform::Image::fromRGBA(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255),
                                     platform::IMAGE_NONE);
}

// Each test gets a fresh group-phase cup and a default TTabele whose images and texts the test
// sets itself before calling prepare or the layout queries.
class TabeleTest : public tournamenttest::TournamentTest {
protected:
    void SetUp() override {
        // Seed 3, two layouts per match template, the player on side 7, and every side attacking
        // with 100, so the drawn groups are the same on every run.
        setUpTournament(3, 2, 7, [](int) { return 100; });
        // The frame timer is created only when none exists yet, and is then kept for later tests.
        if (!frameTimer) frameTimer = TDeltaTime::Create(60.0f);
        platform::setDiagnosticsQuiet(true);  // the tournament's trace lines
        profile->levelId = 1;
        profile->meczID = 1;
        profile->worldCup = newWorldCup();
        cup = profile->worldCup.get();
        // The player's current fixture is the cup's match 1. It is the single fixture the screen
        // should mark as the player's.
        profile->mecz = cup->getMecz(1);
        // The screen reads the pointer through currentMouse, so moving the shared mouse below
        // steers the screen.
        currentMouse = mouse;
    }
    void TearDown() override {
        // Position and button are cleared so the next test does not start over a tab or with a
        // click pending. flushKeys drops any queued key events.
        mouse->x = mouse->y = 0;
        mouse->leftPressed = 0;
        platform::flushKeys();
        platform::setDiagnosticsQuiet(false);
        TournamentTest::TearDown();
    }

    // Compares pointers across the eight group slots. Returns -1 when g matches none, which is how
    // "no group under the mouse" is checked.
    int groupIndex(const GrupaRef& g) const {
        for (int i = 0; i < 8; ++i)
            if (cup->grupa[static_cast<size_t>(i)] == g) return i;
        return -1;
    }

    TTabele screen;
    TWorldCup* cup = nullptr;
};

TEST_F(TabeleTest, TheMouseOverATabMarksItsGroupAndAClickShowsIt) {
    // Tabs of 90 x 30; the picked one 100 x 40 and 13 higher. With group 2
    // picked the hover boxes run from x 79, 6 apart:
    //   0: 79..169 / 60..90   1: 175..265 / 60..90   2: 271..371 / 47..87   3: 377..467 / 60..90
    screen.tab_normal = blankImage(90, 30);
    screen.tab_picked = blankImage(100, 40);
    screen.prepare();
    // Opening the screen shows the player's own group.
    EXPECT_EQ(screen.grupa, cup->grupaGracza);
    screen.grupa = cup->grupa[2];

    struct Case {
        int x, y, pressed;
        int over;     // group under the mouse (-1: none)
        int showing;  // group shown afterwards
    };
    // The cases run in order and the shown group carries over, so the last case is laid out with
    // tab 3 picked. Tab 7 then spans 761..851, and x 801 falls inside it.
    const Case cases[] = {
        {80, 61, 0, 0, 2},    {80, 55, 0, -1, 2},   // an unpicked tab starts at y 60
        {300, 48, 0, 2, 2},                          // the picked tab reaches up to 47
        {172, 70, 0, -1, 2},                         // between two tabs
        {380, 100, 1, -1, 2},                        // a click below the tabs changes nothing
        {380, 70, 1, 3, 3},                          // a click on tab 3 shows group 3
        {79 + 7 * 96 + 50, 70, 1, 7, 7},             // the last tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        mouse->x = c.x;
        mouse->y = c.y;
        mouse->leftPressed = c.pressed;
        // Reads the mouse, records the hovered group, and switches the shown group only while the
        // button is pressed over a tab.
        screen._updateGrupowa();
        EXPECT_EQ(groupIndex(screen.overGrupa), c.over);
        EXPECT_EQ(groupIndex(screen.grupa), c.showing);
    }
}

TEST_F(TabeleTest, TheTabDrawnPickedIsTheGroupShownAndTheOneClicked) {
    screen.tab_normal = blankImage(90, 30);
    screen.tab_picked = blankImage(100, 40);
    screen.txtGroupTitle = "Group ";
    // In the group phase, and after an exit in the groups (the knock-out
    // phase begun without the player, no stage filled).
    for (const bool exited : {false, true}) {
        SCOPED_TRACE(exited ? "out in the groups" : "group phase");
        // Phase 1 with stage 0 is a knock-out phase not yet filled, and the groups must still be
        // shown.
        cup->faza = exited ? 1 : 0;
        cup->poziom = 0;
        screen.prepare();
        ASSERT_TRUE(screen.showsGroups());
        for (int clicked = 0; clicked < 8; ++clicked) {
            SCOPED_TRACE("tab " + std::to_string(clicked));
            if (clicked > 0) {
                // The click point is the centre of the tab's own area, taken from tabAreas, so it
                // follows the wider picked tab.
                const TDim area = screen.tabAreas()[static_cast<size_t>(clicked)];
                mouse->x = static_cast<int>(area.x + area.w / 2.0f);
                mouse->y = static_cast<int>(area.y + area.h / 2.0f);
                mouse->leftPressed = 1;
                screen._updateGrupowa();
                // Released again so the next check does not see a held button.
                mouse->leftPressed = 0;
            }
            // Opened, the screen shows the player's group; then the one clicked.
            const int shown = clicked > 0 ? clicked : groupIndex(cup->grupaGracza);
            const std::vector<TTabele::Tab> tabs = screen.tabs();
            ASSERT_EQ(tabs.size(), 8u);
            int picked = -1;
            for (int i = 0; i < 8; ++i)
                if (tabs[static_cast<size_t>(i)].picked) picked = picked < 0 ? i : 99;
            EXPECT_EQ(picked, shown);
            const TGrupa& group = *cup->grupa[static_cast<size_t>(shown)];
            EXPECT_EQ(tabs[static_cast<size_t>(shown)].label, "Group " + group.nazwa);
            if (clicked > 0) {  // the click fell on the tab drawn for that group
                const TTabele::Tab& tab = tabs[static_cast<size_t>(shown)];
                EXPECT_GE(mouse->x, tab.x);
                // 100 is the picked tab's width.
                EXPECT_LE(mouse->x, tab.x + 100.0f);
            }
            const std::vector<TTabele::TableRow> rows = screen.tableRows();
            ASSERT_EQ(rows.size(), 4u);
            // Rows come out in the group's own slot order.
            for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].team, group.team[r]);
        }
    }
}

// The winner's name is upper-cased after txtZwyciezca: "Costa Rica" gives "CUP WINNERS: COSTA
// RICA". Before a winner exists, the plain stage title is shown.
TEST_F(TabeleTest, TheTreeOfAPlayedFinalNamesItsWinner) {
    cup->goToPucharowa(*profile);
    screen.txtFazaPucharowa = "KNOCK-OUT STAGE";
    screen.txtZwyciezca = "CUP WINNERS: ";
    EXPECT_FALSE(screen.showsGroups());
    EXPECT_EQ(screen.treeTitle(), "KNOCK-OUT STAGE");
    cup->zwyciezca = teamsList[3];
    cup->zwyciezca->name = "Costa Rica";
    EXPECT_EQ(screen.treeTitle(), "CUP WINNERS: COSTA RICA");
}

TEST_F(TabeleTest, FixturesShowTheirScoreOnlyOnceDecided) {
    struct Case {
        int decided, goalsA, goalsB;
        const char* shown;
    };
    // An undecided match shows "-:-" even when goals are set; a decided 0:0 shows its score.
    const Case cases[] = {{0, 0, 0, "-:-"}, {0, 2, 1, "-:-"}, {1, 0, 0, "0:0"}, {1, 3, 1, "3:1"}};
    for (const Case& c : cases) {
        TMecz m;
        m.roztrzygniety = c.decided;
        m.wynik1 = c.goalsA;
        m.wynik2 = c.goalsB;
        EXPECT_EQ(fixtureScoreText(m), c.shown);
    }
}

// Rows sit 33 apart from y 165 (165, 198, 231, 264). Fixtures sit 34 apart from y 360, so the
// sixth is at 530.
TEST_F(TabeleTest, ThePlayersRowAndCurrentFixtureAreMarkedInTheShownGroup) {
    screen.prepare();
    TGrupa& g = *cup->grupaGracza;
    g.team[1]->bramki1 = 5;
    g.team[1]->bramki2 = 2;
    g.team[1]->punkty = 4.0f;

    const std::vector<TTabele::TableRow> rows = screen.tableRows();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].team, g.team[r]);
        EXPECT_EQ(rows[r].y, 165.0f + 33.0f * static_cast<float>(r));
        EXPECT_EQ(rows[r].players, g.team[r] == profile->team) << r;
        EXPECT_EQ(rows[r].cells[0], g.team[r]->name);
    }
    const auto second = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.team == g.team[1]; });
    // Column 5 is goals for and against, and column 6 the points written without decimals.
    EXPECT_EQ(second->cells[5], "5:2");
    EXPECT_EQ(second->cells[6], "4");

    const std::vector<TTabele::FixtureLine> fixtures = screen.fixtureLines();
    ASSERT_EQ(fixtures.size(), 6u);
    int marked = 0;
    for (size_t c = 0; c < fixtures.size(); ++c) {
        EXPECT_EQ(fixtures[c].y, 360.0f + 34.0f * static_cast<float>(c));
        EXPECT_EQ(fixtures[c].sideA, g.mecze[c]->sideA->name);
        EXPECT_EQ(fixtures[c].players, g.mecze[c] == profile->mecz) << c;
        marked += fixtures[c].players ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);

    // Another group: neither the player's row nor the player's fixture.
    screen.grupa = cup->grupa[static_cast<size_t>((groupIndex(cup->grupaGracza) + 1) % 8)];
    for (const auto& r : screen.tableRows()) EXPECT_FALSE(r.players);
    for (const auto& f : screen.fixtureLines()) EXPECT_FALSE(f.players);
}

TEST_F(TabeleTest, TheTreeShowsTheStagesReachedSoFarAtTheirPlaces) {
    cup->goToPucharowa(*profile);
    ASSERT_EQ(cup->faza, 1);
    // Where side A of match n of each stage is written, side B's y, the
    // step between matches.
    struct Place {
        float x, yA, yB, step;
        size_t matches;
    };
    // Stage 1 has eight matches at x 155: match 2 writes side A at 135 + 2 x 63 = 261 and side B
    // at 286. The final has one match at x 705.
    const Place places[] = {{155, 135, 160, 63, 8}, {365, 145, 210, 126, 4}, {565, 178, 304, 251, 2},
                            {705, 240, 493, 260, 1}};
    // Stage 0 gives an empty list, and each further stage adds two names per match.
    for (int reached = 0; reached <= 4; ++reached) {
        SCOPED_TRACE("stage reached " + std::to_string(reached));
        cup->poziom = reached;
        std::vector<TTabele::TreeName> expected;
        for (int k = 1; k <= reached; ++k) {
            const Place& p = places[k - 1];
            const auto& stage = cup->getPoziom(k)->mecze;
            ASSERT_EQ(stage.size(), p.matches);
            for (size_t n = 0; n < stage.size(); ++n) {
                const float down = p.step * static_cast<float>(n);
                // Both names of the player's match carry the mark.
                const bool players = stage[n] == cup->meczGracza;
                expected.push_back({stage[n]->sideA, p.x, p.yA + down, players});
                expected.push_back({stage[n]->sideB, p.x, p.yB + down, players});
            }
        }
        const std::vector<TTabele::TreeName> names = screen.treeNames();
        ASSERT_EQ(names.size(), expected.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i].team, expected[i].team) << i;
            EXPECT_EQ(names[i].x, expected[i].x) << i;
            EXPECT_EQ(names[i].y, expected[i].y) << i;
            EXPECT_EQ(names[i].players, expected[i].players) << i;
        }
    }
    // The player's match is marked, in the newest stage.
    size_t marked = 0;
    for (const auto& n : screen.treeNames()) marked += n.players ? 1 : 0;
    // With all four stages shown, only the two sides of one match are marked.
    EXPECT_EQ(marked, 2u);

    // A side not known yet is skipped, and so is its flag.
    cup->getPoziom(4)->mecze[0]->sideB = nullptr;
    // Stages 1 to 3 give 2 x 14 = 28 names, and the final now gives only side A, so 29.
    EXPECT_EQ(screen.treeNames().size(), 2u * (8 + 4 + 2) + 1);
}

TEST_F(TabeleTest, LeavingGoesToTheGameOnlyWhileThereIsALayoutToPlay) {
    struct Case {
        const char* what;
        bool withProfile, withCup, withLayout;
        const char* next;
    };
    const Case cases[] = {
        {"a layout to play", true, true, true, "MAIN-GAME"},
        {"the tournament is over", true, true, false, "MAIN-MENU"},
        {"no tournament", true, false, true, "MAIN-MENU"},
        {"no profile", false, false, false, "MAIN-MENU"},
    };
    // kept holds the cup so the cases that drop it can hand it back to the next case.
    const auto kept = profile->worldCup;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no current profile, the local profile is still reachable, so the following lines
        // only change a profile the screen no longer sees.
        profileManager->profile = c.withProfile ? profile : nullptr;
        profile->worldCup = c.withCup ? kept : nullptr;
        profile->questLevel = c.withLayout ? std::make_shared<TLevel>() : nullptr;
        // A full press and release of Escape is queued before the loop, which leaves the screen at
        // once.
        platform::inputKeyEvent(platform::KEY_ESCAPE, true);
        platform::inputKeyEvent(platform::KEY_ESCAPE, false);
        EXPECT_EQ(screen.mainLoop(), c.next);
        EXPECT_TRUE(screen.fadeOutComplete());  // ends at once
    }
}

TEST_F(TabeleTest, KeyNSettlesTheGroupsAndOpensTheKnockOutPhaseOnlyForDevelopers) {
    profile->questLevel = std::make_shared<TLevel>();
    auto pressNThenEscape = [this] {
        platform::inputKeyEvent(platform::KEY_N, true);
        platform::inputKeyEvent(platform::KEY_N, false);
        platform::inputKeyEvent(platform::KEY_ESCAPE, true);
        platform::inputKeyEvent(platform::KEY_ESCAPE, false);
        return screen.mainLoop();
    };
    // Without the developer file, N is ignored and the cup stays in phase 0.
    EXPECT_EQ(pressNThenEscape(), "MAIN-GAME");
    EXPECT_EQ(cup->faza, 0);  // a player's N does nothing

    // With cheats.txt present in the scratch folder, N settles every group fixture as 4:2 and
    // moves the cup to phase 1.
    ScratchFolder developer(true);
    developer.write("cheats.txt", "");
    EXPECT_EQ(pressNThenEscape(), "MAIN-GAME");
    EXPECT_EQ(cup->faza, 1);
    for (const GrupaRef& g : cup->grupa)
        for (const MeczRef& m : g->mecze) EXPECT_EQ(fixtureScoreText(*m), "4:2");
}

}  // namespace
