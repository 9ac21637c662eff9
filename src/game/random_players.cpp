#include "game/random_players.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "game/new_game.h"
#include "lifecycle/contract_tools.h"
#include "lifecycle/development.h"
#include "lifecycle/player_generation.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "managers/trades.h"
#include "platform/progress_window.h"

namespace {

// The computer teams' trades after the players are dealt.
constexpr int RANDOM_LEAGUE_TRADES = 59;
// Rows of one season are joined at most this often per player.
constexpr int MAX_MERGES = 3;
// Every counter of a past season moves by up to a tenth either way; a
// starter's season (more than 13 starts) a tenth lower on average.
constexpr int32_t MOVE_PERCENT = 10;
constexpr int32_t STARTER_STARTS = 13;
constexpr int STAT_GAMES = 0;
constexpr int STAT_STARTS = 1;
// A player without a professional season has just finished college.
constexpr int32_t COLLEGE_SENIOR = -1;
constexpr int32_t LAST_ROUND = DRAFT_ROUNDS - 1;
constexpr int32_t KICKER_ROUND_OFFSET = 3;

// No fictional player starts with a record last season.
struct STAT_CAP {
    int group;
    int stat;
    int32_t cap;
};
constexpr STAT_CAP LAST_SEASON_CAPS[] = {
    {GROUP_DEFENCE, 4, 25}, // half sacks
    {GROUP_SKILL, 5, 3900}, // passing yards
    {GROUP_SKILL, 8, 1600}, // rushing yards
};

// The history row at a list position; NO_HISTORY_ROW for a free entry or
// one that names no row of the table.
int32_t Listed_Row(int nTeam, int nPlayer, int position) {
    const int32_t row = Player_Record(nTeam, nPlayer).history[position];
    return row >= 0 && row < HISTORY_ROWS ? row : NO_HISTORY_ROW;
}

int Count_Listed_Rows(int nTeam, int nPlayer) {
    int rows = 0;
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) rows += Listed_Row(nTeam, nPlayer, i) != NO_HISTORY_ROW;
    return rows;
}

// Stints of the same season (a trade, a move) become one row.
void Merge_Season_Rows(int nTeam, int nPlayer) {
    int merges = 0;
    for (int i = 0; i < HISTORY_LIST_LENGTH && merges < MAX_MERGES; ++i) {
        const int32_t keep = Listed_Row(nTeam, nPlayer, i);
        if (keep == NO_HISTORY_ROW) continue;
        for (int j = i + 1; j < HISTORY_LIST_LENGTH && merges < MAX_MERGES;) {
            const int32_t row = Listed_Row(nTeam, nPlayer, j);
            if (row == NO_HISTORY_ROW || row == keep || Get_History_Year(row) != Get_History_Year(keep)) {
                ++j;
                continue;
            }
            for (int stat = 0; stat < SEASON_STATS; ++stat)
                Add_History_Stat(keep, stat, Get_History_Stat(row, stat));
            PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
            if (record.currentHistory == row) record.currentHistory = keep;
            // The joined row is freed and the list closes up over it.
            Delete_History_Entry(nTeam, nPlayer, j);
            ++merges;
        }
    }
}

// The last season the player brings along is his row of the year before the
// start year, capped (the row and his career with it).
void Bring_Last_Season(int nTeam, int nPlayer, int32_t lastYear) {
    const int group = Position_Group(nTeam, nPlayer);
    Clear_Season_Stats(nTeam, nPlayer, LAST_SEASON);
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) {
        const int32_t row = Listed_Row(nTeam, nPlayer, i);
        if (row == NO_HISTORY_ROW || Get_History_Year(row) != lastYear) continue;
        for (const STAT_CAP& cap : LAST_SEASON_CAPS) {
            const int32_t value = Get_History_Stat(row, cap.stat);
            if (cap.group != group || value <= cap.cap) continue;
            Set_History_Stat(row, cap.stat, cap.cap);
            Add_Season_Stat(nTeam, nPlayer, CAREER, cap.stat, cap.cap - value);
        }
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            Add_Season_Stat(nTeam, nPlayer, LAST_SEASON, stat, Get_History_Stat(row, stat));
    }
}

// Every counter of every row moves at random; his career and last season
// follow their rows, his predicted line moves by the average change.
void Move_Career(int nTeam, int nPlayer, int32_t lastYear) {
    const int32_t rows = Count_Listed_Rows(nTeam, nPlayer);
    const int32_t games = Get_Games_Per_Season();
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) {
        const int32_t row = Listed_Row(nTeam, nPlayer, i);
        if (row == NO_HISTORY_ROW) continue;
        const bool bStarter = Get_History_Stat(row, STAT_STARTS) > STARTER_STARTS;
        const bool bLastSeason = Get_History_Year(row) == lastYear;
        for (int stat = 0; stat < SEASON_STATS; ++stat) {
            const int32_t value = Get_History_Stat(row, stat);
            const int32_t r = Mul_Div(value, MOVE_PERCENT, 100);
            const int32_t up = Random(r);
            const int32_t down = Random(r);
            const int32_t t = up - down - (bStarter ? r : 0);
            int32_t moved = value + t;
            if (stat == STAT_GAMES || stat == STAT_STARTS) moved = Min(moved, games);
            Set_History_Stat(row, stat, moved);
            Add_Season_Stat(nTeam, nPlayer, CAREER, stat, moved - value);
            if (bLastSeason) Add_Season_Stat(nTeam, nPlayer, LAST_SEASON, stat, moved - value);
            Add_Season_Stat(nTeam, nPlayer, PREDICTED, stat, Mul_Div(t, 1, rows));
        }
    }
}

// Experience from his past seasons, a college career for a player without
// one, and a draft that fits: the year he started, his team, a round by his
// potential (kickers and punters go late).
void Draw_Draft(int nTeam, int nPlayer, int32_t startYear) {
    int32_t experience = 0;
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) {
        const int32_t row = Listed_Row(nTeam, nPlayer, i);
        if (row != NO_HISTORY_ROW && Get_History_Year(row) < startYear) ++experience;
    }
    if (experience == 0) {
        Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, COLLEGE_SENIOR);
        Generate_College_History(nTeam, nPlayer);
    }
    Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, experience);
    Set_Vital_Stat(nTeam, nPlayer, VS_DRAFT_TEAM_YEAR, (nTeam + 1) * 10000 + startYear - experience);
    const int32_t grade = Get_Potential_Grade(nTeam, nPlayer);
    int32_t round = Clamp(0, LAST_ROUND, LAST_ROUND - (grade + Random(5)) / 2);
    const int32_t position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    if (position == POS_K || position == POS_P) round = (round + 1) / 2 + KICKER_ROUND_OFFSET;
    const int32_t teams = Count_Teams();
    const int32_t pick = teams * round + Random_Index(teams) + 1;
    Set_Vital_Stat(nTeam, nPlayer, VS_DRAFT_ROUND_PICK, (round + 1) * 10000 + pick);
}

// Created veterans in the first free slots until the team has its starters
// at every position; the league teams and the free-agent pool only.
void Fill_Starters(int nTeam) {
    if (nTeam != FREE_AGENTS && (nTeam >= LEAGUE_TEAMS || !Valid_Team(nTeam))) return;
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        while (Count_Players_At_Position(nTeam, position) < STARTERS_AT_POSITION[position]) {
            const int slot = Find_Empty_Slot(nTeam);
            if (slot == NO_PLAYER || !Create_Veteran(nTeam, slot, position)) break;
        }
    }
}

void Make_Fictional_Players(int nTeam) {
    Fill_Starters(nTeam);
    const int32_t startYear = Get_League_Value(LV_BASE_YEAR);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (!Player_Exists(nTeam, s)) continue;
        Assign_Name(nTeam, s);
        Assign_College(nTeam, s);
        Assign_Key_Code(nTeam, s);
        Merge_Season_Rows(nTeam, s);
        for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) {
            const int32_t row = Listed_Row(nTeam, s, i);
            if (row != NO_HISTORY_ROW) Set_History_Team(row, nTeam);
        }
        Bring_Last_Season(nTeam, s, startYear - 1);
        Move_Career(nTeam, s, startYear - 1);
        Draw_Draft(nTeam, s, startYear);
    }
}

} // namespace

void Create_Random_Players() {
    Open_Progress("Analyzing League Data...", PROGRESS_PERCENT,
                  REDISTRIBUTION_PROGRESS + RANDOM_LEAGUE_TRADES);
    Redistribute_Players();
    for (int k = 0; k < RANDOM_LEAGUE_TRADES; ++k) {
        Try_Computer_Trade();
        Step_Progress(1);
    }
    Close_Progress();

    Open_Progress("Creating Random Players...", PROGRESS_PERCENT, TOTAL_NUMBER_OF_TEAMS);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        Make_Fictional_Players(t);
        Step_Progress(1);
    }
    // College careers were added behind the seasons already listed.
    Sort_Player_Histories();
    Order_All_Depth_Charts();
    Balance_Payrolls();
    Close_Progress();
}
