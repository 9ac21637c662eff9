/*
 * Credits what happens in a game to the database and to the game record, and ranks the box score.
 * Increment_Stat is the main path: it finds the player's position and group, filters by class,
 * adds to his season, career and history figures, then to the totals of both teams' units, and
 * last to his box-score row. The other entry points run single parts of that path. Database values
 * kept in g_GameReads for the game in progress spare repeated lookups, with a fall back to the
 * database for other teams or slots. Sort_Box_Score belongs after the last credit, because it
 * moves the rows that crediting searches.
 */
#include "sim/game_statistics.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"
#include "sim/formations.h"
#include "sim/game_driver.h"

#include <array>
#include <utility>

namespace {

// Each credit goes to both lines, so the career figure already includes the season in progress.
constexpr int SEASON_TOTAL_TYPES[] = {THIS_SEASON, CAREER};

// Eleven places on offence, then eleven on defence, with no kicker or punter. Depth counts from 1
// here.
constexpr FORMATION_PLACE GAME_STARTERS[] = {
    {POS_QB, 1}, {POS_RB, 1}, {POS_RB, 2}, {POS_TE, 1}, {POS_WR, 1}, {POS_WR, 2}, {POS_T, 1},  {POS_G, 1},
    {POS_C, 1},  {POS_G, 2},  {POS_T, 2},  {POS_DE, 1}, {POS_DT, 1}, {POS_DT, 2}, {POS_DE, 2}, {POS_LB, 1},
    {POS_LB, 2}, {POS_LB, 3}, {POS_CB, 1}, {POS_CB, 2}, {POS_S, 1},  {POS_S, 2},
};

// Rows follow the position numbering and columns follow Box_Score_Column, so a change to either
// must be made here too. For position 0, a row of 20, 30, 250, 2, 1 is worth 100 - 60 + 250 + 90 -
// 25 = 355.
constexpr int32_t BOX_SCORE_WEIGHTS[NUM_POSITIONS][BOX_SCORE_COLUMNS] = {
    {5, -2, 1, 45, -25}, {0, 2, 5, 3, 45},   {0, 2, 5, 3, 45},   {0, 2, 5, 3, 45},   {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},    {20, 75, 0, 0, 45}, {20, 75, 0, 0, 45}, {20, 75, 0, 0, 45},
    {20, 75, 0, 0, 45},  {20, 75, 0, 0, 45}, {10, 2, 40, 15, 0}, {0, 0, 0, 0, 0},
};

bool Class_Accepts(int positionClass, int group) {
    if (positionClass == STAT_ANY_CLASS) return true;
    if (positionClass == STAT_RETURNER_CLASS) return group == GROUP_SKILL || group == GROUP_DEFENCE;
    return positionClass == group;
}

// The player part: regular-season games only. keptSide is
// Game_Read_Side(nTeam).
inline void Credit_Player_Season(const GAME_RECORD& g, int keptSide, int nTeam, int nPlayer, int stat,
                                 int32_t amount) {
    // Playoff games leave a player's season, career and history untouched. The unit totals and the
    // box score are credited elsewhere and do not stop here.
    if (Is_Playoff_Game(g)) return;
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer) || stat < 0 || stat >= SEASON_STATS) {
        // The checked setters report the bad argument.
        Add_To_Current_History(nTeam, nPlayer, stat, amount);
        for (int type : SEASON_TOTAL_TYPES) Add_Season_Stat(nTeam, nPlayer, type, stat, amount);
        return;
    }
    // The history row and both lines are credited for every statistic of
    // every play, so written straight into them; the game in progress keeps
    // where its players' rows are.
    if (keptSide < 0 || g_GameReads.bHistoryChecked[keptSide][nPlayer])
        Add_To_Current_History(nTeam, nPlayer, stat, amount);
    else if (int32_t* pHistory = g_GameReads.history[keptSide][nPlayer])
        pHistory[stat] += amount;
    // Reached even when the kept history pointer is null: the player then has no history credit,
    // but his season and career lines still grow.
    PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    for (int type : SEASON_TOTAL_TYPES) record.season[type][stat] += amount;
}

// The season totals of a team's unit: credited for every statistic of every
// play, so written straight into the valid team's block.
void Add_Unit_Stat(int nTeam, int unit, int stat, int32_t amount) {
    // Bad teams and statistics are dropped without a message. The unit is not checked, so callers
    // must pass a position's class, or that class plus 3.
    if (!Team_In_Range(nTeam) || stat < 0 || stat >= SEASON_STATS) return;
    for (int type : SEASON_TOTAL_TYPES) Team_Block(nTeam).unitStats[unit][type][stat] += amount;
}

// The quarterback is tested before the class because his row has its own column layout.
int Box_Row_Kind(int position) {
    if (position == POS_QB) return BOX_QUARTERBACK;
    switch (Class_Of_Position(position)) {
    case CLASS_OFFENCE:
        return BOX_OFFENSE;
    case CLASS_DEFENCE:
        return BOX_DEFENSE;
    default:
        return BOX_SPECIAL_TEAMS;
    }
}

// Where a statistic credited to a player at a position goes: his team's
// unit and the box-score column (-1 for none), found once for all.
struct POSITION_CREDIT {
    int8_t unit;
    int8_t column[SEASON_STATS];
};

// Adds to the row of a player's ID (id not 0): the first row holding it or
// still empty. Rows are taken in order and kept through the game, so the
// game in progress keeps each player's row once found.
void Add_To_Box_Row(GAME_RECORD& g, int side, int nPlayer, int32_t id, int column, int amount) {
    // The kept row may be used when the team on this side is the one g_GameReads holds for the
    // same side. The slot test comes first because nPlayer indexes the array.
    int8_t* pKept = Slot_In_Range(nPlayer) && Game_Read_Side(Side_Team(g, side)) == side
                        ? &g_GameReads.boxRow[side][nPlayer]
                        : nullptr;
    int row = pKept ? *pKept : -1;
    // A kept row counts only while it still carries the player's ID. Sort_Box_Score swaps rows
    // without updating boxRow, and this comparison sends such a player back to the search.
    if (row < 0 || g.boxIds[side][row] != id) {
        for (row = 0; row < BOX_SCORE_ROWS; ++row)
            if (g.boxIds[side][row] == id || g.boxIds[side][row] == 0) break;
        // With every row taken by other players, the credit is dropped; nobody is displaced.
        if (row == BOX_SCORE_ROWS) return;
        g.boxIds[side][row] = id;
        if (pKept) *pKept = static_cast<int8_t>(row);
    }
    g.box[side][row][column] = static_cast<int16_t>(g.box[side][row][column] + amount);
}

} // namespace

// The same statistic number means different things by row kind, so the kind is settled first: 7
// goes to column 0 for offence but column 1 for defence, and 4 to column 4 for a quarterback but
// column 0 for defence.
int Box_Score_Column(int position, int stat) {
    if (position < 0 || position >= NUM_POSITIONS) return -1;
    switch (Box_Row_Kind(position)) {
    case BOX_QUARTERBACK:
        switch (stat) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        case 4:
            return 4;
        default:
            return -1;
        }
    case BOX_OFFENSE:
        switch (stat) {
        case 7:
            return 0;
        case 8:
            return 1;
        case 10:
            return 2;
        case 11:
            return 3;
        // Several statistics share this column, so it shows their sum.
        case 9:
        case 12:
        case 16:
        case 19:
            return 4;
        default:
            return -1;
        }
    case BOX_DEFENSE:
        switch (stat) {
        case 4:
            return 0;
        case 7:
            return 1;
        case 9:
        case 16:
        case 19:
            return 4;
        default:
            return -1;
        }
    default:
        switch (stat) {
        case 8:
            return 0;
        case 9:
            return 1;
        // Field_Goal_Play counts attempts by distance in 10, 12, 14 and 16 and successes in the
        // number after each. The four distances are added up here into one attempts column and one
        // made column.
        case 10:
        case 12:
        case 14:
        case 16:
            return 2;
        case 11:
        case 13:
        case 15:
        case 17:
            return 3;
        default:
            return -1;
        }
    }
}

namespace {

// Filled once during static initialization from Box_Score_Column, so that crediting a play costs
// one array read instead of two switches.
const auto POSITION_CREDITS = [] {
    std::array<POSITION_CREDIT, NUM_POSITIONS> credits{};
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        credits[position].unit = static_cast<int8_t>(Class_Of_Position(position));
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            credits[position].column[stat] = static_cast<int8_t>(Box_Score_Column(position, stat));
    }
    return credits;
}();

} // namespace

void Increment_Stat(GAME_RECORD& g, int nTeam, int nPlayer, int positionClass, int stat, int32_t amount) {
    if (!Valid_Team(nTeam)) {
        Log_Error("Invalid nTeam in Increment_Stat");
        return;
    }
    int keptSide = Game_Read_Side(nTeam);
    bool bKept = keptSide >= 0 && Slot_In_Range(nPlayer);
    int position = bKept ? g_GameReads.positions[keptSide][nPlayer] : Position_Of(nTeam, nPlayer);
    // This also guards the POSITION_CREDITS index below.
    if (position < 0 || position >= NUM_POSITIONS) return;
    int group = bKept ? g_GameReads.groups[keptSide][nPlayer] : Group_Of_Player(nTeam, nPlayer);
    if (!Class_Accepts(positionClass, group)) return;

    Credit_Player_Season(g, keptSide, nTeam, nPlayer, stat, amount);
    // Linemen stop here with their personal figures only. An out-of-range statistic stops here
    // too, after Credit_Player_Season has passed it to the checked setters.
    if (group == GROUP_LINE || stat < 0 || stat >= SEASON_STATS) return;

    const POSITION_CREDIT& credit = POSITION_CREDITS[position];
    int side = Side_Of_Team(g, nTeam);
    Add_Unit_Stat(nTeam, credit.unit, stat, amount);
    // Units from 3 up hold what opponents did. A statistic of class 1 goes to unit 1 of the
    // player's team and to unit 4 of the other team.
    Add_Unit_Stat(Side_Team(g, 1 - side), credit.unit + 3, stat, amount);

    int column = credit.column[stat];
    if (column < 0) return;
    // The kept ID is used only if this side really is nTeam; otherwise the ID is looked up for the
    // team that plays on the side.
    int32_t id = bKept && Side_Team(g, side) == nTeam ? g_GameReads.ids[keptSide][nPlayer]
                                                      : Player_ID_Of(Side_Team(g, side), nPlayer);
    if (id != 0) Add_To_Box_Row(g, side, nPlayer, id, column, amount);
}

void Increment_Season_Only_Stat(const GAME_RECORD& g, int nTeam, int nPlayer, int stat, int32_t amount) {
    if (!Valid_Team(nTeam)) {
        Log_Error("Invalid nTeam in Increment_Stat");
        return;
    }
    if (!Player_Exists(nTeam, nPlayer)) return;
    Credit_Player_Season(g, Game_Read_Side(nTeam), nTeam, nPlayer, stat, amount);
}

void Add_Team_Game_Stat(GAME_RECORD& g, int side, int stat, int amount) {
    if (side < 0 || side >= GAME_SIDES || stat < 0 || stat >= TEAM_GAME_STATS) return;
    g.teamStats[side][stat] = static_cast<int16_t>(g.teamStats[side][stat] + amount);
}

// Takes the column directly, without Box_Score_Column, and changes no season or unit figure.
void Add_Box_Score_Stat(GAME_RECORD& g, int side, int nPlayer, int column, int amount) {
    if (side < 0 || side >= GAME_SIDES || column < 0 || column >= BOX_SCORE_COLUMNS) return;
    int32_t id = Player_ID_Of(Side_Team(g, side), nPlayer);
    if (id != 0) Add_To_Box_Row(g, side, nPlayer, id, column, amount);
}

// Statistic 1 has no box-score column, so crediting starts opens no box rows. A place nobody can
// fill is logged and the rest go on.
void Credit_Game_Starters(GAME_RECORD& g) {
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        int nTeam = Side_Team(g, side);
        USED_PLACES used;
        // One record of used places serves all lookups of a side and must start empty for the next
        // team.
        Clear_Used_Places(used);
        for (const FORMATION_PLACE& starter : GAME_STARTERS) {
            // The table's depth starts at 1 and the lookup's at 0, so the second running back is
            // asked for as 1.
            int nPlayer = Get_Team_Position(nTeam, starter.position, starter.depth - 1, &used, 0);
            if (nPlayer == NO_PLAYER)
                Log_Error("Bad nPlayer in Credit_Game_Starters()");
            else
                Increment_Stat(g, nTeam, nPlayer, STAT_ANY_CLASS, 1, 1);
        }
    }
}

// The weights come from the position the player has in the database now, found through his ID. An
// empty row, an ID no longer found or a bad position is worth 0.
int32_t Box_Score_Value(const GAME_RECORD& g, int side, int row) {
    int32_t id = g.boxIds[side][row];
    if (id == 0) return 0;
    int8_t slot[2];
    if (!Find_Player_ID(slot, id)) return 0;
    int position = Get_Vital_Stat(slot[0], slot[1], VS_POSITION);
    if (position < 0 || position >= NUM_POSITIONS) return 0;
    int32_t value = 0;
    for (int c = 0; c < BOX_SCORE_COLUMNS; ++c) value += g.box[side][row][c] * BOX_SCORE_WEIGHTS[position][c];
    return value;
}

// A bubble sort with as many passes as rows, which is enough for any starting order. A row of
// negative value ends up below the empty ones.
void Sort_Box_Score(GAME_RECORD& g) {
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        for (int pass = 0; pass < BOX_SCORE_ROWS; ++pass) {
            for (int k = 0; k + 1 < BOX_SCORE_ROWS; ++k) {
                // Equal rows are not swapped, so ties keep the order in which the players first
                // appeared.
                if (Box_Score_Value(g, side, k) >= Box_Score_Value(g, side, k + 1)) continue;
                // The ID and all columns must move together, or figures would pass to another
                // player.
                std::swap(g.boxIds[side][k], g.boxIds[side][k + 1]);
                for (int c = 0; c < BOX_SCORE_COLUMNS; ++c)
                    std::swap(g.box[side][k][c], g.box[side][k + 1][c]);
            }
        }
    }
}
