// "Random Players" on the default league: every player fictional, every team
// able to field its starters, careers and drafts that fit together, and
// every payroll balanced.
#include "../lifecycle/lifecycle_support.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "finance/finance.h"
#include "game/random_players.h"
#include "lifecycle/contract_tools.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "managers/player_valuation.h"
#include "test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Index of the one team under human control; the rest are run by the computer.
constexpr int HUMAN = 4;

struct NAME {
    std::string first;
    std::string last;
};

NAME Name_Of(int nTeam, int nPlayer) {
    const PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
    return {p.szFirstName, p.szLastName};
}

// Gives each test a fresh copy of the default league with the hooks and tables that player
// creation uses. The random state is saved first and restored last, so the fixed seed does not
// reach other tests.
class RandomPlayersTest : public ::testing::Test {
  protected:
    // The league is copied before the player index and the templates are built, because both are
    // made from its players. The platform and the log are cleared near the end, so that a test
    // sees only the captions and log lines it caused itself.
    void SetUp() override {
        m_Saved = Get_Random_State();
        Copy_Default_League();
        Set_Team_Count_Cache(false);
        Rebuild_Player_Index();
        Install_Valuation_Hooks();
        Install_Player_Creation_Hook();
        Build_Player_Templates();
        Count_Name_Lines();
        // As a new game leaves the league: one human team, the rest computer-run.
        for (int t = 0; t < Count_Teams(); ++t)
            Set_Team_Stat(t, TEAM_CONTROL, t == HUMAN ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Test_Platform().Clear();
        Clear_Log();
        Seed_Random(11);
    }
    void TearDown() override {
        End_Default_League_Season();
        Set_Random_State(m_Saved);
    }

  private:
    RANDOM_STATE m_Saved;
};

TEST_F(RandomPlayersTest, TheLeagueBecomesFictionalAndStaysConsistent) {
    Data_Folder_Scope names(BRIXO_DATA_SOURCES);
    // Keyed by player ID, because a player may stand in another team or slot afterwards.
    std::map<int32_t, NAME> before;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < Count_Players(t); ++s) before[Get_Vital_Stat(t, s, VS_ID)] = Name_Of(t, s);

    // Two stints in the last season join into one row; of five, three merges
    // leave two.
    const int32_t lastYear = Get_League_Value(LV_BASE_YEAR) - 1;
    // A player given extra rows for last season: how many are added, how many should remain after
    // joining, and the experience that follows from them.
    struct STINTS {
        int32_t id;
        int extra;
        int32_t experience;
        int lastSeasonRows;
    };
    STINTS stints[] = {{Get_Vital_Stat(0, 0, VS_ID), 1, 0, 1}, {Get_Vital_Stat(1, 0, VS_ID), 4, 0, 2}};
    for (int k = 0; k < 2; ++k) {
        // The player must already have a row for last season, so one extra row makes two stints
        // and four extra rows make five.
        ASSERT_TRUE(Has_History_Year(k, 0, lastYear));
        // Taken before rows are added. The present count already includes one row for last season,
        // hence the minus 1: a player with 6 rows should end with 6 seasons if one row remains,
        // and with 7 if two remain.
        stints[k].experience = Count_History_Entries(k, 0) + stints[k].lastSeasonRows - 1;
        for (int n = 0; n < stints[k].extra; ++n) {
            const int32_t row = Open_History_Row(k, 0, false);
            Set_History_Year(row, lastYear);
            Set_History_Stat(row, 0, 1);
        }
    }

    Create_Random_Players();

    const auto& captions = Test_Platform().progressCaptions;
    for (const char* caption : {"Analyzing League Data...", "Creating Random Players..."})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    EXPECT_EQ(Check_Block_Invariants(), "") << "rosters contiguous, IDs unique, each history row owned once";
    EXPECT_EQ(Get_League_Value(LV_LOADED), 1);

    const int teams = Count_Teams();
    const int32_t startYear = Get_League_Value(LV_BASE_YEAR);
    int players = 0;
    int renamed = 0;
    // Players whose ID was there before. Comparing this with the renamed count shows that none of
    // them kept both names.
    int kept = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            ++players;
            const int32_t id = Get_Vital_Stat(t, s, VS_ID);
            auto it = before.find(id);
            if (it != before.end()) {
                ++kept;
                const NAME now = Name_Of(t, s);
                // A change in either the first or the last name is enough to count.
                renamed += now.first != it->second.first || now.last != it->second.last;
            }
            // Past seasons are professional seasons with this team; only a
            // player without one has a college career.
            const int32_t experience = Get_Vital_Stat(t, s, VS_EXPERIENCE);
            int seasons = 0;
            int collegeSeasons = 0;
            int32_t lastSeason[SEASON_STATS] = {};
            for (int32_t row : Player_Record(t, s).history) {
                if (row == NO_HISTORY_ROW) continue;
                // A row without a team is a college season. It is counted apart and skipped, as
                // the checks below hold for professional rows only.
                if (Get_History_Team(row) == NO_TEAM) {
                    ++collegeSeasons;
                    continue;
                }
                EXPECT_EQ(Get_History_Team(row), t) << id;
                // Joined rows add up their numbers, so this limit also catches a merge that went
                // too far.
                EXPECT_LE(Get_History_Stat(row, 0), 16) << id;
                EXPECT_LE(Get_History_Stat(row, 1), 16) << id;
                // A row for the starting year itself is not a past season and adds nothing to
                // experience.
                if (Get_History_Year(row) < startYear) ++seasons;
                if (Get_History_Year(row) != startYear - 1) continue;
                // Added up rather than copied, because a player can still have two rows for last
                // season, as the second stint player does.
                for (int stat = 0; stat < SEASON_STATS; ++stat)
                    lastSeason[stat] += Get_History_Stat(row, stat);
            }
            ASSERT_EQ(experience, seasons) << id;
            if (experience > 0) {
                EXPECT_EQ(collegeSeasons, 0) << id;
            }
            for (int stat = 0; stat < SEASON_STATS; ++stat)
                ASSERT_EQ(Get_Season_Stat(t, s, LAST_SEASON, stat), lastSeason[stat])
                    << id << " stat " << stat;
            // Drafted by this team in the year his career started, in one of the seven rounds.
            EXPECT_EQ(Get_Vital_Stat(t, s, VS_DRAFT_TEAM_YEAR), (t + 1) * 10000 + startYear - experience);
            // Round and pick share one number, with the round from 1 in front, and the pick counts
            // through the whole draft. With 32 teams, 30070 gives round index 2 and pick 70, which
            // lies within the 65 to 96 of that round.
            const int32_t draft = Get_Vital_Stat(t, s, VS_DRAFT_ROUND_PICK);
            const int32_t round = draft / 10000 - 1;
            const int32_t pick = draft % 10000;
            ASSERT_GE(round, 0) << id;
            ASSERT_LE(round, 6) << id;
            EXPECT_GE(pick, teams * round + 1) << id;
            EXPECT_LE(pick, teams * (round + 1)) << id;
            const int32_t position = Get_Vital_Stat(t, s, VS_POSITION);
            if (position == POS_K || position == POS_P) {
                // Round indexes start at 0, so kickers and punters are drafted in the fourth round
                // at the earliest.
                EXPECT_GE(round, 3) << id;
            }
        }
    }
    // Guards the comparison of renamed and kept further down, which would also hold if hardly any
    // player had been found again.
    EXPECT_GT(kept, 1700);
    for (const STINTS& player : stints) {
        // Receives the team and the slot. The players are looked up by ID because they need not be
        // at slot 0 of teams 0 and 1 any more.
        int8_t where[2];
        ASSERT_TRUE(Find_Player_ID(where, player.id));
        EXPECT_EQ(Get_Vital_Stat(where[0], where[1], VS_EXPERIENCE), player.experience) << player.id;
        int rows = 0;
        for (int32_t row : Player_Record(where[0], where[1]).history)
            rows += row != NO_HISTORY_ROW && Get_History_Year(row) == lastYear;
        EXPECT_EQ(rows, player.lastSeasonRows) << player.id;
    }
    EXPECT_EQ(renamed, kept) << "every player has a new name";

    // Only the real teams are checked here; the loop over rosters above also covers the blocks
    // beyond them.
    for (int t = 0; t < teams; ++t) {
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            EXPECT_GE(Count_Players_At_Position(t, p), STARTERS_AT_POSITION[p])
                << "team " << t << " position " << p;
        }
        // Rounding moves each contract by less than 10 thousand, and by less
        // than a minimum salary's cut where the minimum holds.
        const int32_t payroll = Get_Team_Financial_Stat(t, FS_PAYROLL);
        // The margin grows with the roster and is wider upwards: with 50 players the payroll may
        // lie 50 below the target or 1,000 above it.
        EXPECT_GE(payroll, BALANCED_PAYROLL - Count_Players(t)) << "team " << t;
        EXPECT_LE(payroll, BALANCED_PAYROLL + 20 * Count_Players(t)) << "team " << t;
    }
    // Created players log the warnings of their making; nothing went wrong.
    EXPECT_EQ(Read_Log().find("ERROR"), std::string::npos);
}

} // namespace
