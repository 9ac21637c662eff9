/*
 * Checks the operations that renumber teams: sorting by name, erasing one and closing gaps. A
 * team's number is stored in many places, among them schedules, game records, standings, draft
 * picks, players and settings, and each has to follow its team when the blocks move. The tests
 * therefore give every team a tag that travels inside its block and compare references by tag
 * instead of number. The last test fills random leagues, takes a snapshot before and after each
 * operation, and compares the result with a simple model of what erasing should leave.
 */
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_permutation.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Each test team carries a tag in the unused team value 1, so that a test can
// tell which team a number names after the blocks have moved.
constexpr int TAG_VALUE = 1;
// Tags are 1000 plus the number the team was made with; a block that has been cleared reads 0.
int32_t Tag(int nTeam) {
    return Team_Block(nTeam).values[TAG_VALUE];
}

void Make_Tagged_Team(int nTeam, const char* city, const char* nickname) {
    Make_Team(nTeam, city, nickname, nTeam % 8);
    Team_Block(nTeam).values[TAG_VALUE] = 1000 + nTeam;
}

std::vector<std::string> Cities_In_Order() {
    std::vector<std::string> cities;
    for (int t = 0; t < Count_Teams(); ++t) {
        char text[TEAM_STRING_SIZE];
        Get_Team_String(text, t, TS_CITY);
        cities.push_back(text);
    }
    return cities;
}

TEST(TeamPermutationTest, SortByCityThenNicknameInByteOrder) {
    Start_Test_League();
    Make_Tagged_Team(0, "Orlando", "Suns");
    Make_Tagged_Team(1, "New York", "Titans");
    Make_Tagged_Team(2, "New York", "Knights");
    Make_Tagged_Team(3, "dallas", "Rangers");
    Make_Tagged_Team(4, "Dallas", "Rangers");
    // Capitals sort before small letters, so "dallas" comes last, and equal cities are ordered by
    // nickname. Old team 0 becomes number 3 and old team 3 becomes number 4, so both settings have
    // to change.
    Set_Setting(SETTING_SHOWN_TEAM, 0);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 3);
    Sort_Teams_By_Name();
    EXPECT_EQ(Cities_In_Order(),
              (std::vector<std::string>{"Dallas", "New York", "New York", "Orlando", "dallas"}));
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, 1, TS_NICKNAME);
    EXPECT_STREQ(nickname, "Knights");
    // The shown team and the active human team follow their blocks.
    EXPECT_EQ(Tag(Get_Setting(SETTING_SHOWN_TEAM)), 1000);
    EXPECT_EQ(Tag(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)), 1003);
}

TEST(TeamPermutationTest, EraseMovesTheLaterTeamsDown) {
    Start_Test_League();
    for (int t = 0; t < 10; ++t) Make_Tagged_Team(t, "C", "N");
    Set_Setting(SETTING_SHOWN_TEAM, 3);
    Set_Setting(SETTING_VIEW_TEAM, 3);
    Set_Setting(SETTING_TRADE_PARTNER, 7);
    Erase_Team(3);
    EXPECT_EQ(Count_Teams(), 9);
    // Teams 0 to 2 keep their numbers; from 3 on each number holds the team that was one higher,
    // so number 3 carries tag 1004.
    for (int t = 0; t < 9; ++t) EXPECT_EQ(Tag(t), 1000 + (t < 3 ? t : t + 1)) << t;
    EXPECT_FALSE(Valid_Team(9));
    EXPECT_EQ(Tag(9), 0);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 8); // the erased team was shown: the last team
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 8);
    // The partner was number 7 and is now 6, but it is still the same team.
    EXPECT_EQ(Tag(Get_Setting(SETTING_TRADE_PARTNER)), 1007);

    Clear_Log();
    // Number 9 has been empty since the erase and FREE_AGENTS is a pool, not a league team.
    // Neither may be erased, so the count stays at nine.
    Erase_Team(9);
    Erase_Team(FREE_AGENTS);
    EXPECT_NE(Read_Log().find("Invalid nTeam passed to Erase_Team()."), std::string::npos);
    EXPECT_EQ(Count_Teams(), 9);
}

TEST(TeamPermutationTest, ErasedPlayersTakeTheirHistoryRowsWithThem) {
    Start_Test_League();
    for (int t = 0; t < 3; ++t) {
        Make_Tagged_Team(t, "C", "N");
        Make_Player(t, 0, t + 1, POS_QB);
    }
    int32_t rows[3][2];
    for (int t = 0; t < 3; ++t) {
        // Each team's one player opens two rows. The year marks a row as in use, so a year of 0
        // after the erase shows that it was freed.
        rows[t][0] = Open_History_Row(t, 0, false);
        rows[t][1] = Open_History_Row(t, 0, true);
        for (int32_t row : rows[t]) Set_History_Year(row, 2001);
    }
    Erase_Team(1);
    for (int32_t row : rows[1]) EXPECT_EQ(Get_History_Year(row), 0) << "freed: " << row;
    for (int t : {0, 2}) {
        for (int32_t row : rows[t]) EXPECT_EQ(Get_History_Year(row), 2001) << "kept: " << row;
    }
    // The rows themselves stay where they are; only the player block that lists them has moved
    // from team 2 to team 1.
    EXPECT_EQ(Count_History_Entries(1, 0), 2) << "the third team, now number 1, keeps its list";
}

TEST(TeamPermutationTest, CompactMovesExistingTeamsDownInOrder) {
    Start_Test_League();
    // The cities run backwards through the alphabet, so a result in name order would show that the
    // teams had been sorted and not just moved down.
    Make_Tagged_Team(2, "C", "N");
    Make_Tagged_Team(5, "B", "N");
    Make_Tagged_Team(6, "A", "N");
    // An opponent is stored as its number plus one, positive at home and negative on the road,
    // which leaves 0 for a week without a game. After the move this word has to name team 0.
    Set_Schedule_Value(6, 0, SCHED_OPPONENT, 3); // home against team 2
    Compact_Teams();
    EXPECT_EQ(Tag(0), 1002);
    EXPECT_EQ(Tag(1), 1005);
    EXPECT_EQ(Tag(2), 1006);
    EXPECT_EQ(Get_Opponent(2, 0), 0);
}

// Every place that stores a team number, read as the tag of the team it names
// (other values as themselves, offset so that they cannot look like tags).
constexpr int32_t NOT_A_TEAM = -100000;
// Number 5 gives the tag of team 5, while -1 gives -100001. Real tags start at 1000, so the two
// kinds cannot be confused, and a value that names no team can be checked for staying unchanged.
int32_t Ref(int v) {
    return League_Team_Number(v) && Valid_Team(v) ? Tag(v) : NOT_A_TEAM + v;
}

// Whatever moves with a team or player is keyed by tag or player id, so renumbering does not
// disturb the comparison. The lists are compared by position, because sorting may rename their
// entries but not reorder them.
struct REFERENCES {
    std::map<std::pair<int32_t, int>, std::pair<int, int32_t>> schedule; // (team, week) -> (site, opponent)
    std::vector<std::tuple<int32_t, int32_t, int32_t>> games;            // visitor, home, possession
    std::vector<std::vector<int32_t>> standings;
    std::vector<int32_t> bracket;
    std::map<std::tuple<int, int, int32_t>, int32_t> picks; // (year, round, issuer) -> owner
    std::vector<int32_t> draftOrder;
    std::vector<int32_t> settings;
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> players; // id -> drafter, year, destination
    std::vector<int32_t> history;
};

constexpr int SETTINGS_CHECKED[] = {SETTING_SHOWN_TEAM, SETTING_VIEW_TEAM, SETTING_TRADE_PARTNER,
                                    SETTING_ACTIVE_HUMAN_TEAM};
constexpr int HISTORY_ROWS_USED = 200;

REFERENCES Read_References() {
    REFERENCES r;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
            int32_t v = Get_Schedule_Value(t, w, SCHED_OPPONENT);
            // Undoes the stored form: 6 and -6 both name team 5. The site is kept beside the
            // opponent so that a lost sign shows up too.
            int opponent = v == 0 ? NO_TEAM : (v < 0 ? -v : v) - 1;
            r.schedule[{Tag(t), w}] = {Get_Game_Site(t, w), v == 0 ? 0 : Ref(opponent)};
        }
        // The column is the team that issued the pick and the value is its present owner, so a
        // renumbering has to move the column and translate the value.
        for (int y = 0; y < DRAFT_YEARS; ++y) {
            for (int round = 0; round < DRAFT_ROUNDS; ++round)
                r.picks[{y, round, Tag(t)}] = Ref(Universe().draftPickOwners[y][round][t]);
        }
    }
    for (int n = 0; n < NUM_GAME_RECORDS; ++n) {
        const GAME_RECORD& g = Game_Record(n);
        if (!Game_Played(g)) continue; // records not yet used name no teams
        r.games.emplace_back(Ref(Game_Team(g, VISITOR_SIDE)), Ref(Game_Team(g, HOME_SIDE)),
                             Ref(Game_Possession(g)));
    }
    for (const auto& row : Universe().standings) {
        std::vector<int32_t> refs;
        for (int8_t v : row) refs.push_back(Ref(v));
        r.standings.push_back(refs);
    }
    for (int8_t v : Universe().playoffTeams) r.bracket.push_back(Ref(v));
    for (int8_t v : Universe().draftOrder) r.draftOrder.push_back(Ref(v));
    for (int n : SETTINGS_CHECKED) r.settings.push_back(Ref(Get_Setting(n)));
    // The pools are read as well, since free agents also name the team that drafted them and a
    // destination.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (const auto& p : Team_Block(t).players) {
            if (p.vital[0] == 0) continue;
            // This word packs the drafting team plus one, times 10000, and the year: 62001 is team
            // 5 in 2001. A bare 1999 gives team -1, so no team.
            int32_t draft = p.vital[13];
            r.players[p.vital[0]] = {Ref(draft / 10000 - 1), draft % 10000, Ref(p.vital[26])};
        }
    }
    for (int i = 0; i < HISTORY_ROWS_USED; ++i) r.history.push_back(Ref(Universe().historyRows[i].team));
    return r;
}

// What the references of the league must read after the team with the given
// tag has been erased (0: none was).
REFERENCES Expected_After_Erase(REFERENCES r, int32_t erased) {
    // This is what Ref returns for NO_TEAM, the value left wherever a reference is simply dropped.
    const int32_t dropped = NOT_A_TEAM + NO_TEAM;
    auto drop = [&](int32_t& ref) {
        if (ref == erased) ref = dropped;
    };
    // The erased team's own weeks vanish with its block. A week in which another team was to play
    // it becomes a week without a game, in the form Read_References gives for a stored 0.
    for (auto it = r.schedule.begin(); it != r.schedule.end();) {
        if (it->first.first == erased) {
            it = r.schedule.erase(it);
            continue;
        }
        if (it->second.second == erased) it->second = {SITE_NONE, 0};
        ++it;
    }
    for (auto& [v, h, p] : r.games) {
        drop(v);
        drop(h);
        drop(p);
    }
    // Standings close up: first, erased, third becomes first, third, and the freed place at the
    // end holds no team. The bracket and the draft order below keep their positions and get a hole
    // instead.
    for (auto& row : r.standings) {
        std::vector<int32_t> kept;
        for (int32_t ref : row) {
            if (ref != erased) kept.push_back(ref);
        }
        kept.resize(STANDING_PLACES, dropped);
        row = kept;
    }
    for (auto& ref : r.bracket) drop(ref);
    // Picks issued by the erased team disappear with its column. Picks it had obtained from others
    // go back to the teams that issued them, so each remaining pick still has an owner.
    for (auto it = r.picks.begin(); it != r.picks.end();) {
        if (std::get<2>(it->first) == erased) {
            it = r.picks.erase(it);
            continue;
        }
        if (it->second == erased) it->second = std::get<2>(it->first); // back to its issuer
        ++it;
    }
    for (auto& ref : r.draftOrder) drop(ref);
    for (auto it = r.players.begin(); it != r.players.end(); ++it) {
        // The draft year is kept although the team is gone, so 62001 turns into 2001.
        auto& [drafter, year, destination] = it->second;
        if (drafter == erased) drafter = NOT_A_TEAM - 1; // stored as no team, -1
        drop(destination);
    }
    // The settings are left as they were, because the test checks their fallbacks separately.
    for (auto& ref : r.history) drop(ref);
    return r;
}

void Fill_Random_League(std::mt19937& rng, int teams) {
    Start_Test_League();
    // Repeated cities and names differing only in case produce ties and byte-order cases. Two
    // teams may even share both names; comparing by tag makes their order irrelevant.
    const char* cities[] = {"Atlanta", "Boston", "Boston",  "Chicago",
                            "boston",  "Denver", "El Paso", "Atlanta"};
    const char* nicknames[] = {"Bears", "Bulls", "Comets", "bears", "Zephyrs"};
    // The standard fixes the output of std::mt19937 but not that of its distributions, so taking
    // the remainder gives the same leagues with every library.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto any_team = [&]() { return pick(teams); };
    for (int t = 0; t < teams; ++t) {
        Make_Tagged_Team(t, cities[pick(8)], nicknames[pick(5)]);
        if (pick(4) == 0) Team_Block(t).values[TEAM_CONTROL] = CONTROL_HUMAN;
        for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
            int kind = pick(4);
            int32_t v = kind == 0 ? 0 : (kind == 1 ? 38 : any_team() + 1); // 38 names no league team
            // The sign is drawn freely and the opponent's schedule is not made to match, since
            // each stored word has to be translated on its own.
            Team_Block(t).schedule[w][SCHED_OPPONENT] = pick(2) ? v : -v;
            Team_Block(t).schedule[w][SCHED_GAME_RECORD] = pick(300);
        }
        for (int s = 0; s < 3; ++s) {
            PLAYER_RECORD& p = Player_Record(t, s);
            // The players own no history rows, so erasing a team frees none of those filled below
            // and only the team numbers in them may change.
            for (auto& h : p.history) h = NO_HISTORY_ROW;
            p.currentHistory = NO_HISTORY_ROW;
            // The id holds the original team, 701 to 703 for team 7, which later tells whose
            // players must be gone. Free agents start at 9000, clear of these.
            p.vital[0] = t * 100 + s + 1;
            p.vital[13] = (any_team() + 1) * 10000 + 1990 + pick(20);
            p.vital[26] = pick(3) ? any_team() : FREE_AGENTS;
        }
    }
    for (int s = 0; s < 5; ++s) {
        Player_Record(FREE_AGENTS, s).vital[0] = 9000 + s;
        Player_Record(FREE_AGENTS, s).vital[13] = pick(2) ? 1999 : (any_team() + 1) * 10000 + 2000;
        Player_Record(FREE_AGENTS, s).vital[26] = any_team();
    }
    for (int g = 0; g < 120; ++g) {
        GAME_RECORD& rec = Game_Record(g);
        Set_Game_Team(rec, VISITOR_SIDE, any_team());
        Set_Game_Team(rec, HOME_SIDE, any_team());
        Set_Game_Possession(rec, pick(2) ? Game_Team(rec, HOME_SIDE) : Game_Team(rec, VISITOR_SIDE));
        // The full 3600 seconds stand for a finished game; Read_References skips records that do
        // not count as played.
        Set_Game_Elapsed_Seconds(rec, 3600);
    }
    for (auto& row : Universe().standings) {
        for (auto& v : row) v = pick(3) ? static_cast<int8_t>(any_team()) : NO_TEAM;
    }
    for (auto& v : Universe().playoffTeams) v = pick(2) ? static_cast<int8_t>(any_team()) : NO_TEAM;
    for (int y = 0; y < DRAFT_YEARS; ++y) {
        for (int round = 0; round < DRAFT_ROUNDS; ++round) {
            for (int t = 0; t < teams; ++t) Set_Pick_Owner(y, round, t, pick(3) ? t : any_team());
        }
    }
    for (auto& v : Universe().draftOrder) v = static_cast<int8_t>(any_team());
    for (int n : SETTINGS_CHECKED) Set_Setting(n, any_team());
    for (int i = 0; i < HISTORY_ROWS_USED; ++i) {
        Universe().historyRows[i].year = 2000;
        // About one row in five names 38, which is no league team and has to come through
        // unchanged.
        Universe().historyRows[i].team = static_cast<int8_t>(pick(5) ? any_team() : 38);
    }
}

TEST(TeamPermutationTest, EveryTeamReferenceFollowsItsTeam) {
    std::mt19937 rng(20030901);
    for (int trial = 0; trial < 60; ++trial) {
        // Gives 2 to 36 teams, so at least one is left after the erase.
        int teams = 2 + static_cast<int>(rng() % 35);
        Fill_Random_League(rng, teams);
        REFERENCES before = Read_References();

        Sort_Teams_By_Name();
        EXPECT_EQ(Count_Teams(), teams);
        REFERENCES afterSort = Read_References();
        // Sorting only renumbers, so with references read as tags the whole snapshot has to stay
        // equal.
        ASSERT_EQ(afterSort.schedule, before.schedule) << "trial " << trial;
        ASSERT_EQ(afterSort.games, before.games) << "trial " << trial;
        ASSERT_EQ(afterSort.standings, before.standings) << "trial " << trial;
        ASSERT_EQ(afterSort.bracket, before.bracket) << "trial " << trial;
        ASSERT_EQ(afterSort.picks, before.picks) << "trial " << trial;
        ASSERT_EQ(afterSort.draftOrder, before.draftOrder) << "trial " << trial;
        ASSERT_EQ(afterSort.settings, before.settings) << "trial " << trial;
        ASSERT_EQ(afterSort.players, before.players) << "trial " << trial;
        ASSERT_EQ(afterSort.history, before.history) << "trial " << trial;
        for (int t = 0; t + 1 < teams; ++t) {
            char a[TEAM_STRING_SIZE];
            char b[TEAM_STRING_SIZE];
            Get_Team_String(a, t, TS_CITY);
            Get_Team_String(b, t + 1, TS_CITY);
            ASSERT_LE(std::string(a), std::string(b));
        }

        int victim = static_cast<int>(rng() % static_cast<unsigned>(teams));
        // The tag is taken before the erase, while the number still leads to this team's block.
        int32_t erased = Tag(victim);
        REFERENCES expected = Expected_After_Erase(afterSort, erased);
        Erase_Team(victim);
        EXPECT_EQ(Count_Teams(), teams - 1);
        REFERENCES afterErase = Read_References();
        ASSERT_EQ(afterErase.schedule, expected.schedule) << "trial " << trial;
        ASSERT_EQ(afterErase.games, expected.games) << "trial " << trial;
        ASSERT_EQ(afterErase.standings, expected.standings) << "trial " << trial;
        ASSERT_EQ(afterErase.bracket, expected.bracket) << "trial " << trial;
        ASSERT_EQ(afterErase.picks, expected.picks) << "trial " << trial;
        ASSERT_EQ(afterErase.draftOrder, expected.draftOrder) << "trial " << trial;
        ASSERT_EQ(afterErase.history, expected.history) << "trial " << trial;
        // The erased team's players are gone; every other player keeps his references.
        for (auto it = expected.players.begin(); it != expected.players.end();) {
            it = (it->first / 100 == erased - 1000 && it->first < 9000) ? expected.players.erase(it)
                                                                        : std::next(it);
        }
        ASSERT_EQ(afterErase.players, expected.players) << "trial " << trial;
        // The screens' teams still name the same teams, or fall back to existing ones.
        for (std::size_t i = 0; i < std::size(SETTINGS_CHECKED); ++i) {
            int32_t now = afterErase.settings[i];
            // A setting that named another team must still name it. If it named the erased one,
            // the trade partner becomes no team, while the others must fall back to a team that
            // exists.
            if (afterSort.settings[i] != erased) {
                EXPECT_EQ(now, afterSort.settings[i])
                    << "trial " << trial << " setting " << SETTINGS_CHECKED[i];
            } else if (SETTINGS_CHECKED[i] == SETTING_TRADE_PARTNER) {
                EXPECT_EQ(now, NOT_A_TEAM + NO_TEAM);
            } else {
                EXPECT_TRUE(Valid_Team(Get_Setting(SETTINGS_CHECKED[i]))) << "trial " << trial;
            }
        }
    }
}

} // namespace
