// Weeks of games on the default league: real rosters and depth charts, every
// team playing, injuries healing between the weeks.
#include "base/random.h"
#include "database/league_builder.h"
#include "platform/platform.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"
#include "sim/injuries.h"
#include "test_support.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

TEST(LeagueGames, FourWeeksOfTheDefaultLeague) {
    std::filesystem::path savedData = Data_Folder();
    // The data folder is a global setting. It points to the source data only while the league is
    // read and built, and is put back before any game is played.
    Set_Data_Folder(BRIXO_DATA_SOURCES);
    LEAGUE_SOURCES sources;
    std::string error;
    ASSERT_TRUE(Read_League_Sources(sources, error)) << error;
    Build_League(sources, 2003);
    Set_Data_Folder(savedData);
    // Cleared after the build, so the empty log expected at the end speaks for the games alone.
    Clear_Log();
    Seed_Random(6);

    int teams = Count_Teams();
    ASSERT_EQ(32, teams);
    int slot = 0;
    int injuries = 0;
    for (int week = 0; week < 4; ++week) {
        Set_Week(week);
        for (int t = 0; t < teams / 2; ++t) {
            // The halves of the league meet each other and take turns at home. The shift by the
            // week changes the opponents while each team still plays once a week: in week 1 team
            // 16 hosts team 1, in week 2 team 15 hosts team 17.
            int home = week % 2 == 0 ? t : teams / 2 + t;
            int visitor = week % 2 == 0 ? teams / 2 + (t + week) % (teams / 2) : (t + week) % (teams / 2);
            Set_Setting(SETTING_CURRENT_GAME, slot);
            // The slot runs on through all the weeks, giving 64 separate records. It is already
            // advanced here, so the file name below uses slot - 1.
            GAME_RECORD& g = Game_Record(slot++);
            ASSERT_TRUE(Play_Game(home, visitor, week, &g));
            Sort_Box_Score(g);
            EXPECT_EQ(Elapsed(g), g.teamStats[VISITOR_SIDE][TGS_TIME_OF_POSSESSION] +
                                      g.teamStats[HOME_SIDE][TGS_TIME_OF_POSSESSION]);
            EXPECT_GE(Elapsed(g), GAME_SECONDS);
            EXPECT_GT(g.score[HOME_SIDE] + g.score[VISITOR_SIDE], 0);
            EXPECT_GT(g.boxIds[HOME_SIDE][0], 0);
            EXPECT_GT(g.attendance, 0);

            char name[32];
            std::snprintf(name, sizeof name, "Output\\G-03-%03d.txt", slot - 1);
            std::ifstream in(Game_Path(name));
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(std::string::npos, text.str().find("UNHANDLED"));
            // Counts the injuries from the text of the log, moving one character past each find so
            // that none is counted twice.
            for (std::size_t at = text.str().find("was injured"); at != std::string::npos;
                 at = text.str().find("was injured", at + 1))
                ++injuries;
        }
        // Healing comes after the whole week, so an injury can still keep a player out of the next
        // one.
        Heal_Injuries();
    }
    EXPECT_GT(injuries, 32) << "a few injuries a game";
    EXPECT_EQ("", Read_Log());
}
