/*
 * Makes a small league of two identical teams and the game record that the simulation tests play
 * in. Rosters come from tables of position and depth, and each player's predicted line is a
 * typical starter's line scaled down by his depth. Tests either take the hand-set record and run
 * single steps on it, or seed the generator and play a whole game. The league has to be started
 * first, since the record refers to its teams.
 */
#include "game_builder.h"

#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "sim/game_driver.h"
#include "sim/game_reads.h"
#include "sim/predicted_stats.h"

#include <cstdio>
#include <cstring>

namespace {

// A roster place. Depth counts from 0 and indexes DEPTH_SHARE, so it may not exceed 5.
struct PLACE {
    int position;
    int depth;
};

// Starters first (in the order of their formation places), then the backups.
constexpr PLACE OFFENCE[] = {
    {POS_QB, 0}, {POS_RB, 0}, {POS_RB, 1}, {POS_TE, 0}, {POS_WR, 0}, {POS_WR, 1}, {POS_T, 0},
    {POS_G, 0},  {POS_C, 0},  {POS_G, 1},  {POS_T, 1},  {POS_QB, 1}, {POS_QB, 2}, {POS_RB, 2},
    {POS_RB, 3}, {POS_TE, 1}, {POS_TE, 2}, {POS_TE, 3}, {POS_WR, 2}, {POS_WR, 3}, {POS_WR, 4},
    {POS_WR, 5}, {POS_T, 2},  {POS_T, 3},  {POS_G, 2},  {POS_G, 3},  {POS_C, 1},
};
// These players follow the 27 of the offence, so they take slots 27 to 49, with the kicker at 50
// and the punter at 51.
constexpr PLACE DEFENCE[] = {
    {POS_DE, 0}, {POS_DT, 0}, {POS_DT, 1}, {POS_DE, 1}, {POS_LB, 0}, {POS_LB, 1}, {POS_LB, 2}, {POS_CB, 0},
    {POS_CB, 1}, {POS_S, 0},  {POS_S, 1},  {POS_DE, 2}, {POS_DE, 3}, {POS_DT, 2}, {POS_DT, 3}, {POS_LB, 3},
    {POS_LB, 4}, {POS_LB, 5}, {POS_CB, 2}, {POS_CB, 3}, {POS_CB, 4}, {POS_S, 2},  {POS_S, 3},
};
constexpr PLACE KICKING[] = {{POS_K, 0}, {POS_P, 0}};

// Indexed by position code, so the order must follow the POS_ constants.
constexpr int32_t WEIGHTS[NUM_POSITIONS] = {220, 215, 250, 195, 315, 310, 300,
                                            270, 300, 240, 190, 205, 190, 200};
// Per mille of a typical starter's line by depth.
constexpr int32_t DEPTH_SHARE[] = {1000, 500, 250, 150, 100, 100};

void Make_Test_Player(int nTeam, int nPlayer, const PLACE& place) {
    PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    // The added 1 keeps 0 from being an ID: slot 0 of team 0 gets 1, and slot 3 of team 1 gets
    // 1004.
    record.vital[VS_ID] = nTeam * 1000 + nPlayer + 1;
    record.vital[VS_POSITION] = place.position;
    // History entries are row numbers and 0 is a real row, so -1 marks them as unused.
    for (int32_t& row : record.history) row = -1;
    record.currentHistory = -1;
    char last[20];
    std::snprintf(last, sizeof last, "Player%d", nPlayer);
    Set_Last_Name(nTeam, nPlayer, last);
    Set_First_Name(nTeam, nPlayer, "Test");
    Set_Vital_Stat(nTeam, nPlayer, VS_HEIGHT, 74);
    Set_Vital_Stat(nTeam, nPlayer, VS_WEIGHT, WEIGHTS[place.position]);
    Set_Vital_Stat(nTeam, nPlayer, VS_AGE, 26);
    Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, 4);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, -1);
    Set_Vital_Stat(nTeam, nPlayer, VS_LAST_INJURY, -1);
    int32_t share = DEPTH_SHARE[place.depth];
    for (int s = 0; s < SEASON_STATS; ++s) {
        int32_t typical = TYPICAL_STATS[place.position][s];
        // Column 0 keeps its full value at any depth, while the others shrink: a typical 400
        // becomes 100 for a player at depth 2.
        Set_Season_Stat(nTeam, nPlayer, PREDICTED, s, s == 0 ? typical : typical * share / 1000);
    }
}

} // namespace

void Make_Game_Team(int nTeam, const char* city, const char* nickname, const char* abbreviation,
                    int division) {
    Team_Block(nTeam).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Team_Block(nTeam).values[TEAM_DIVISION] = division;
    Set_Team_String(city, nTeam, TS_CITY);
    Set_Team_String(nickname, nTeam, TS_NICKNAME);
    Set_Team_String(abbreviation, nTeam, TS_ABBREVIATION);
    Team_Block(nTeam).values[TEAM_CITY] = nTeam;
    Universe().cities[nTeam].values[4] = 600;   // altitude
    Universe().cities[nTeam].values[6] = 40000; // latitude
    Set_Stadium_Value(nTeam, SV_CAPACITY, 60000);
    int slot = 0;
    for (const PLACE& p : OFFENCE) Make_Test_Player(nTeam, slot++, p);
    for (const PLACE& p : DEFENCE) Make_Test_Player(nTeam, slot++, p);
    for (const PLACE& p : KICKING) Make_Test_Player(nTeam, slot++, p);
    // The returners are the third receiver and the third cornerback, neither of them a starter.
    // They are looked up by position, so the roster must already be filled.
    Set_Returner_Slot(nTeam, 0, Test_Slot(nTeam, POS_WR, 2));
    Set_Returner_Slot(nTeam, 1, Test_Slot(nTeam, POS_CB, 2));
}

// Counts the players of the position in slot order, which matches their depth because the tables
// list each position from depth 0 upward. The search ends at the first empty slot and gives
// NO_PLAYER when the team has too few.
int Test_Slot(int nTeam, int position, int depth) {
    int found = 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM && Player_Exists(nTeam, slot); ++slot) {
        if (Get_Vital_Stat(nTeam, slot, VS_POSITION) != position) continue;
        if (found++ == depth) return slot;
    }
    return NO_PLAYER;
}

void Start_Game_League() {
    Clear_Universe();
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_League_Value(LV_GAMES_PER_SEASON, 16);
    Set_Phase_Week(0, 17);
    for (int i = 1; i < PHASE_WEEKS; ++i) Set_Phase_Week(i, 17 + i);
    Set_League_Value(LV_BASE_YEAR, 2003);
    Make_Game_Team(TEST_HOME, "Harbor City", "Gulls", "HAR", 0);
    Make_Game_Team(TEST_VISITOR, "Prairie", "Bison", "PRA", 0);
    Rebuild_Player_Index();
}

GAME_RECORD& Test_Game() {
    return Game_Record(TEST_GAME_SLOT);
}

GAME_RECORD& Hand_Set_Game() {
    End_Game_Reads();
    GAME_RECORD& g = Test_Game();
    // Clears whatever the previous test or game left in the slot, so the fields not set below are
    // 0, among them the score, the week and the team statistics.
    std::memset(&g, 0, sizeof g);
    g.teams[HOME_SIDE] = TEST_HOME;
    g.teams[VISITOR_SIDE] = TEST_VISITOR;
    g.year = 2003;
    g.timeouts[HOME_SIDE] = 3;
    g.timeouts[VISITOR_SIDE] = 3;
    Give_Ball_To_Side(g, HOME_SIDE);
    Set_Ball_Position(g, 80);
    Set_Yards_To_Go(g, 10);
    Set_Down_Flag(g, DOWN_FIRST);
    Reset_Current_Play(g);
    return g;
}

bool Play_Seeded_Game(uint32_t seed, int nHome, int nVisitor) {
    Seed_Random(seed);
    Set_Setting(SETTING_CURRENT_GAME, TEST_GAME_SLOT);
    return Play_Game(nHome, nVisitor, Get_Week(), &Test_Game());
}
