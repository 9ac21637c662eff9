/*
 * Writes small leagues straight into the universe block. Start_Test_League has to come first,
 * because it clears whatever teams, players and games were set before it. Each helper fills just
 * the entries tests commonly need and leaves the rest as they were.
 */
#include "test_league.h"

#include "database/game_record_access.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "test_support.h"

void Start_Test_League() {
    Clear_Universe();
    Clear_Log();
    Test_Platform().Clear();
    Set_Setting(SETTING_DRAFT_ROUND, 7);
    Set_League_Value(LV_GAMES_PER_SEASON, 16);
    Set_Phase_Week(0, 17);
    // Each phase starts one week after the last, from 17 up, which leaves no gap for a draft.
    for (int i = 1; i < PHASE_WEEKS; ++i) Set_Phase_Week(i, 17 + i);
}

void Make_Team(int nTeam, const char* city, const char* nickname, int division, const char* abbreviation) {
    Team_Block(nTeam).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Team_Block(nTeam).values[TEAM_DIVISION] = division;
    Set_Team_String(city, nTeam, TS_CITY);
    Set_Team_String(nickname, nTeam, TS_NICKNAME);
    Set_Team_String(abbreviation, nTeam, TS_ABBREVIATION);
}

void Make_Player(int nTeam, int nPlayer, int32_t id, int position) {
    PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
    p.vital[0] = id;
    p.vital[1] = position;
    p.vital[26] = NO_TEAM; // no bulk-move destination
    // History row 0 is a real row, so an empty history is filled with -1.
    for (auto& h : p.history) h = -1;
    p.currentHistory = -1;
}

void Make_Game(int slot, int visitor, int home, int32_t visitorScore, int32_t homeScore, int32_t week) {
    GAME_RECORD& g = Game_Record(slot);
    Set_Game_Team(g, VISITOR_SIDE, visitor);
    Set_Game_Team(g, HOME_SIDE, home);
    Set_Game_Score(g, VISITOR_SIDE, visitorScore);
    Set_Game_Score(g, HOME_SIDE, homeScore);
    Set_Game_Week(g, week);
    // 3600 seconds are a full sixty minutes of play.
    Set_Game_Elapsed_Seconds(g, 3600);
}

void Play_Test_Game(int slot, int visitor, int home, int32_t visitorScore, int32_t homeScore) {
    Make_Game(slot, visitor, home, visitorScore, homeScore);
    Record_Game_Result(visitor, home, visitorScore, homeScore);
}
