// The tournament's data model: the group table's order, simulated results,
// fixtures and the templates the player's matches take, the teams file, and
// exact round trips of groups and knock-out stages through a profile file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/singletons.h"
#include "cardgame/level_manager.h"
#include "datafile/rcm_file.h"
#include "platform/files.h"
#include "platform/system.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "support/scratch_folder.h"
#include "tournament/grupa.h"
#include "tournament/mecz.h"
#include "tournament/team.h"
#include "tournament/tournament_test_support.h"

namespace {

class TournamentModelTest : public tournamenttest::TournamentTest {
protected:
    // Side n attacks with 100 n: side 32 is by far the strongest.
    void SetUp() override {
        setUpTournament(11, 1, 5, [](int id) { return 100 * id; });
    }
};

TEST_F(TournamentModelTest, TableIsOrderedByPointsAloneAndLevelSidesKeepTheirOrder) {
    TGrupa g;
    for (int i = 0; i < 4; ++i) g.team[static_cast<size_t>(i)] = teamsList[static_cast<size_t>(i)];
    // 3, 4, 3, 1 points; the first two with 3 differ in goals, which plays no part.
    const float points[4] = {3.0f, 4.0f, 3.0f, 1.0f};
    for (int i = 0; i < 4; ++i) g.team[static_cast<size_t>(i)]->punkty = points[i];
    g.team[2]->bramki1 = 9;
    g.posortuj();
    EXPECT_EQ(g.team[0]->id, 2);
    EXPECT_EQ(g.team[1]->id, 1);
    EXPECT_EQ(g.team[2]->id, 3);
    EXPECT_EQ(g.team[3]->id, 4);
}

TEST_F(TournamentModelTest, SimulatedMatchesHaveAtMostFourGoalsAndAreDecided) {
    maxGoalScore = 50;
    minGoalScore = 10;
    int level = 0;
    for (int i = 0; i < 400; ++i) {
        TMecz m;
        m.sideA = teamsList[0];
        m.sideB = teamsList[31];
        simulateMatch(m);
        EXPECT_EQ(m.roztrzygniety, 1);
        EXPECT_LE(m.wynik1 + m.wynik2, 4);
        if ((m.wynik1 + m.wynik2) % 2 == 1) {
            EXPECT_NE(m.wynik1, m.wynik2);
        }
        level += m.wynik1 == m.wynik2;
        // The far stronger attack of side B wins every goal.
        EXPECT_EQ(m.wynik1, 0);
    }
    EXPECT_GT(level, 0);  // 0:0 comes up

    // Two equal sides whose draws can only be equal still come to an end.
    maxGoalScore = 0;
    minGoalScore = 0;
    TMecz even;
    even.sideA = teamsList[0];
    even.sideB = teamsList[0];
    for (int i = 0; i < 20; ++i) simulateMatch(even);
    EXPECT_EQ(even.roztrzygniety, 1);
}

TEST_F(TournamentModelTest, ThePlayersGroupPlaysFixturesOneThreeAndSixOnTheFirstTemplates) {
    TeamList pool = cupTeamPool();
    pool.erase(pool.begin() + 4);  // the player's side is not drawn again
    std::vector<MeczRef> templates = levelManager->mecze;
    GrupaRef mine = createGroup(3, 3, pool, templates);
    EXPECT_EQ(mine->team[0], profile->team);
    EXPECT_EQ(mine->playersGroup(), 1);
    ASSERT_EQ(mine->mecze.size(), 6u);
    const int ids[6] = {1, 0, 2, 0, 0, 3};
    for (size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(mine->mecze[m]->id, ids[m]) << m;
        EXPECT_EQ(mine->mecze[m]->fake, ids[m] == 0 ? 1 : 0) << m;
        EXPECT_EQ(mine->mecze[m]->levels.empty(), ids[m] == 0) << m;
    }
    EXPECT_EQ(templates.size(), 4u);
    GrupaRef other = createGroup(4, 3, pool, templates);
    EXPECT_EQ(other->playersGroup(), 0);
    EXPECT_EQ(templates.size(), 4u);  // no template consumed
    EXPECT_EQ(pool.size(), 31u - 7u);
}

TEST_F(TournamentModelTest, GroupsAndStagesRoundTripThroughAProfileFile) {
    TeamList pool = cupTeamPool();
    pool.erase(pool.begin() + 4);
    std::vector<MeczRef> templates = levelManager->mecze;
    GrupaRef g = createGroup(2, 2, pool, templates);
    g->nazwa = " B ";
    g->team[1]->punkty = 4.0f;
    g->team[1]->zwyciestwa = 1;
    g->team[1]->bramki1 = 5;
    g->team[1]->bramki2 = 2;
    g->mecze[1]->wynik1 = 3;
    g->mecze[1]->roztrzygniety = 1;
    g->mecze[0]->allScore = 777;
    TPoziom stage;
    stage.id = 2;
    for (int n = 0; n < 4; ++n) stage.mecze.push_back(std::make_shared<TMecz>());
    stage.mecze[0]->id = 5;
    stage.mecze[0]->sideA = teamsList[9];
    stage.mecze[0]->sideB = profile->team;
    stage.mecze[0]->wynik2 = 2;

    std::unique_ptr<TRCMFile> file = newRCMFile();
    g->save(*file, 2);
    stage.save(*file, 2);
    // Read back from the written text, as a profile file would be.
    TRCMFile again;
    again.loadFromBytes(file->saveText());
    for (const TeamRef& t : teamsList) t->reset();

    TGrupa back;
    back.Load(again, 2);
    EXPECT_EQ(back.nazwa, "B");
    for (size_t t = 0; t < 4; ++t) EXPECT_EQ(back.team[t], g->team[t]);
    EXPECT_EQ(back.team[1]->punkty, 4.0f);
    EXPECT_EQ(back.team[1]->bramki2, 2);
    ASSERT_EQ(back.mecze.size(), 6u);
    // The player's match is a match of its own on the template's layouts;
    // the template, shared by every profile, is left as it was.
    EXPECT_NE(back.mecze[0], levelManager->getMecz(1));
    EXPECT_EQ(back.mecze[0]->id, 1);
    EXPECT_EQ(back.mecze[0]->levels, levelManager->getMecz(1)->levels);
    EXPECT_EQ(back.mecze[0]->allScore, 777);
    EXPECT_EQ(levelManager->getMecz(1)->allScore, 0);
    EXPECT_EQ(back.mecze[1]->wynik1, 3);
    EXPECT_EQ(back.mecze[1]->sideA, g->mecze[1]->sideA);

    testing::internal::CaptureStdout();
    TPoziom stageBack;
    stageBack.Load(again, 2);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(stageBack.mecze.size(), 4u);
    EXPECT_EQ(stageBack.mecze[0]->sideB, profile->team);
    EXPECT_EQ(stageBack.mecze[0]->wynikGracza(), 2);  // the player is side B
    EXPECT_EQ(stageBack.mecze[0]->levels, levelManager->getMecz(5)->levels);
    EXPECT_FALSE(stageBack.mecze[1]->sideA);  // an unfilled slot keeps its sides empty
}

TEST_F(TournamentModelTest, TeamsFileGivesNamesFromItsTextFileAndMissingFlagsStayEmpty) {
    ScratchFolder folder;
    const std::string here = platform::currentFolder();
    folder.write("txt/names.txt", "Northland\nNOR\nSouthport\nSOU\n");
    folder.write("data/teams.dat",
                                        "teams {\n\ttxt = \"txt/names.txt\"\n\tmaxGoalScore = 400\n\tminGoalScore = 40\n"
                                        "\ti = 2\n\tteam1 {\n\t\tid = 7\n\t\tname = 1\n\t\tgoal = 900\n\t\tprocent = 120\n"
                                        "\t\tflag = \"gfx/flags/none\"\n\t}\n\tteam2 {\n\t\tid = 8\n\t\tname = 3\n\t}\n}\n");
    ASSERT_TRUE(platform::changeFolder(folder.path()));
    testing::internal::CaptureStdout();
    loadTeams();
    const std::string out = testing::internal::GetCapturedStdout();
    platform::changeFolder(here);
    ASSERT_EQ(teamsList.size(), 2u);
    EXPECT_EQ(maxGoalScore, 400);
    EXPECT_EQ(minGoalScore, 40);
    EXPECT_EQ(teamsList[0]->name, "Northland");
    EXPECT_EQ(teamsList[0]->nameShort, "NOR");
    EXPECT_EQ(teamsList[0]->goalScore, 900);
    EXPECT_EQ(teamsList[0]->procent, 120);
    EXPECT_FALSE(teamsList[0]->img);
    EXPECT_EQ(findTeamById(8)->nameShort, "SOU");
    EXPECT_FALSE(findTeamById(9));
    EXPECT_NE(out.find("TEAMS : 2"), std::string::npos);
}

}  // namespace
