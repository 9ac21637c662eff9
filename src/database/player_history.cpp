// The season-history table: one row per player and past season (or per team
// within a season), referenced from the player's history list and his current
// row field.
#include "database/player_lines.h"
#include "database/player_record.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// A row checked for a row accessor: NO_HISTORY_ROW is ignored quietly, any
// other number outside the table is logged.
HISTORY_ROW* Checked_Row(int32_t row, const char* op) {
    if (History_Row_In_Range(row)) return &Universe().historyRows[row];
    if (row != NO_HISTORY_ROW) Log_Error("Invalid history row in %s(%d)", op, row);
    return nullptr;
}

bool Checked_Stat(int stat, const char* op) {
    if (stat >= 0 && stat < SEASON_STATS) return true;
    Log_Error("Invalid history statistic in %s(%d)", op, stat);
    return false;
}

bool Is_Listed(const PLAYER_RECORD& record, int32_t row) {
    for (int32_t entry : record.history) {
        if (entry == row) return true;
    }
    return false;
}

bool List_Is_Full(const PLAYER_RECORD& record) {
    return !Is_Listed(record, NO_HISTORY_ROW);
}

bool Row_Has_Counters(int32_t row) {
    for (int32_t value : Universe().historyRows[row].stats) {
        if (value != 0) return true;
    }
    return false;
}

// Every row below the hint is in use, so the search for the lowest free row
// starts there instead of walking the whole used part of the table for every
// new row. The hint belongs to one block; freeing a row lowers it, and a
// cleared or loaded block starts again from row 0. Should a row below the hint
// be freed behind these functions' back, the search still returns a free row,
// only not the lowest, and it wraps around before giving up.
struct FREE_ROW_HINT {
    const UNIVERSE* pBlock = nullptr;
    int32_t row = 0;
};
FREE_ROW_HINT g_FreeRowHint;

int32_t& Free_Row_Hint() {
    if (g_FreeRowHint.pBlock != &Universe()) g_FreeRowHint = {&Universe(), 0};
    return g_FreeRowHint.row;
}

void Row_Freed(int32_t row) {
    int32_t& hint = Free_Row_Hint();
    if (row < hint) hint = row;
}

int32_t First_Free_Row() {
    int32_t& hint = Free_Row_Hint();
    const HISTORY_ROW* rows = Universe().historyRows;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const int32_t first = pass == 0 ? hint : 0;
        const int32_t last = pass == 0 ? HISTORY_ROWS : hint;
        for (int32_t row = first; row < last; ++row) {
            if (rows[row].year == 0) {
                hint = row;
                return row;
            }
        }
    }
    return NO_HISTORY_ROW;
}

template <typename Action> void For_Each_Occupied_Player(Action action) {
    for (TEAM_BLOCK& team : Universe().teams) {
        for (PLAYER_RECORD& record : team.players) {
            if (Occupied(record)) action(record);
        }
    }
}

} // namespace

int32_t Listed_History_Row(const PLAYER_RECORD& record, int position) {
    if (!Occupied(record) || position < 0 || position >= HISTORY_LIST_LENGTH) return NO_HISTORY_ROW;
    int32_t row = record.history[position];
    if (row == NO_HISTORY_ROW || History_Row_In_Range(row)) return row;
    Log_Error("Invalid history row %d in the history list of player %d", row, record.vital[VS_ID]);
    return NO_HISTORY_ROW;
}

int32_t Current_History_Row(const PLAYER_RECORD& record) {
    if (!Occupied(record)) return NO_HISTORY_ROW;
    int32_t row = record.currentHistory;
    if (row == NO_HISTORY_ROW || History_Row_In_Range(row)) return row;
    Log_Error("Invalid current history row %d of player %d", row, record.vital[VS_ID]);
    return NO_HISTORY_ROW;
}

void Clear_History_Row(int32_t row) {
    std::memset(&Universe().historyRows[row], 0, sizeof(HISTORY_ROW));
    Row_Freed(row);
}

void Forget_Free_History_Row() {
    g_FreeRowHint = {};
}

int32_t Open_History_Row(int nTeam, int nPlayer, bool bMakeCurrent) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Open_History_Row");
    if (!pRecord) return NO_HISTORY_ROW;
    if (!Occupied(*pRecord)) {
        Log_Error("Empty slot in Open_History_Row(%d,%d)", nTeam, nPlayer);
        return NO_HISTORY_ROW;
    }
    // A current row that already holds statistics belongs to another stint
    // (another team this season): the player gets a new row.
    int32_t row = Current_History_Row(*pRecord);
    bool bNew = row == NO_HISTORY_ROW || Row_Has_Counters(row);
    if (bNew && row != NO_HISTORY_ROW && List_Is_Full(*pRecord) && !Is_Listed(*pRecord, row)) {
        // A full list takes no new row, so the new row lives only as the
        // current one. The current row is such a row already: it is used
        // again instead of being left behind with nobody referring to it.
        Clear_History_Row(row);
    } else if (bNew) {
        row = First_Free_Row();
    }
    if (row == NO_HISTORY_ROW) return NO_HISTORY_ROW;
    HISTORY_ROW& history = Universe().historyRows[row];
    history.year = Get_Season_Year();
    history.team = static_cast<int8_t>(nTeam);
    if (bNew) {
        for (int32_t& entry : pRecord->history) {
            if (entry == NO_HISTORY_ROW) {
                entry = row;
                break;
            }
        }
    }
    if (bMakeCurrent) pRecord->currentHistory = row;
    return row;
}

void Record_Season_History(int nTeam, int nPlayer, int type) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Record_Season_History");
    if (!pRecord) return;
    if (type < 0) {
        Log_Error("Invalid season type in Record_Season_History(%d)", type);
        return;
    }
    if (type == LAST_SEASON && Get_Season_Stat(nTeam, nPlayer, LAST_SEASON, 0) == 0) return;
    int32_t row = Current_History_Row(*pRecord);
    if (row == NO_HISTORY_ROW) row = Open_History_Row(nTeam, nPlayer, true);
    if (row == NO_HISTORY_ROW) return;
    HISTORY_ROW& history = Universe().historyRows[row];
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        history.stats[stat] = Get_Season_Stat(nTeam, nPlayer, type, stat);
    if (type == LAST_SEASON) history.year = Get_Season_Year() - 1;
}

void Free_Player_History(int nTeam, int nPlayer) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Free_Player_History");
    if (!pRecord) return;
    for (int position = 0; position < HISTORY_LIST_LENGTH; ++position) {
        int32_t row = Listed_History_Row(*pRecord, position);
        if (row != NO_HISTORY_ROW) Clear_History_Row(row);
        pRecord->history[position] = NO_HISTORY_ROW;
    }
    // The current row may be unlisted (full list); a freed row must not stay
    // current, or the next player to open a row would share it.
    int32_t current = Current_History_Row(*pRecord);
    if (current != NO_HISTORY_ROW) Clear_History_Row(current);
    pRecord->currentHistory = NO_HISTORY_ROW;
}

int Delete_History_Entry(int nTeam, int nPlayer, int position) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Delete_History_Entry");
    if (!pRecord || position >= HISTORY_LIST_LENGTH) return 0;
    if (position < 0) {
        Log_Error("Invalid position in Delete_History_Entry(%d)", position);
        return 0;
    }
    if (pRecord->history[position] == NO_HISTORY_ROW) return 0;
    int32_t row = Listed_History_Row(*pRecord, position);
    if (row != NO_HISTORY_ROW) {
        Clear_History_Row(row);
        if (pRecord->currentHistory == row) pRecord->currentHistory = NO_HISTORY_ROW;
    }
    for (int i = position; i < HISTORY_LIST_LENGTH - 1; ++i) pRecord->history[i] = pRecord->history[i + 1];
    pRecord->history[HISTORY_LIST_LENGTH - 1] = NO_HISTORY_ROW;
    return 1;
}

void Collect_History_Rows() {
    bool referenced[HISTORY_ROWS] = {};
    For_Each_Occupied_Player([&referenced](PLAYER_RECORD& record) {
        for (int position = 0; position < HISTORY_LIST_LENGTH; ++position) {
            int32_t row = Listed_History_Row(record, position);
            if (row != NO_HISTORY_ROW) referenced[row] = true;
        }
        // An unlisted current row (the list was full) is still in use.
        int32_t current = Current_History_Row(record);
        if (current != NO_HISTORY_ROW) referenced[current] = true;
    });
    for (int32_t row = 0; row < HISTORY_ROWS; ++row) {
        if (!referenced[row]) Clear_History_Row(row);
    }
}

void Sort_Player_Histories() {
    For_Each_Occupied_Player([](PLAYER_RECORD& record) {
        for (int pass = 0; pass < HISTORY_LIST_LENGTH; ++pass) {
            bool bSwapped = false;
            for (int i = 0; i + 1 < HISTORY_LIST_LENGTH; ++i) {
                int32_t a = Listed_History_Row(record, i);
                int32_t b = Listed_History_Row(record, i + 1);
                if (a == NO_HISTORY_ROW || b == NO_HISTORY_ROW) continue;
                if (Universe().historyRows[a].year > Universe().historyRows[b].year) {
                    record.history[i] = b;
                    record.history[i + 1] = a;
                    bSwapped = true;
                }
            }
            if (!bSwapped) break;
        }
    });
}

void Reset_Current_History_Rows() {
    For_Each_Occupied_Player([](PLAYER_RECORD& record) { record.currentHistory = NO_HISTORY_ROW; });
}

int32_t Get_History_Year(int32_t row) {
    const HISTORY_ROW* p = Checked_Row(row, "Get_History_Year");
    return p ? p->year : 0;
}

void Set_History_Year(int32_t row, int32_t year) {
    if (HISTORY_ROW* p = Checked_Row(row, "Set_History_Year")) {
        p->year = year;
        if (year == 0) Row_Freed(row);
    }
}

int32_t Get_History_Experience(int32_t row) {
    const HISTORY_ROW* p = Checked_Row(row, "Get_History_Experience");
    return p ? p->experience : 0;
}

void Set_History_Experience(int32_t row, int32_t experience) {
    if (HISTORY_ROW* p = Checked_Row(row, "Set_History_Experience")) p->experience = experience;
}

int Get_History_Team(int32_t row) {
    const HISTORY_ROW* p = Checked_Row(row, "Get_History_Team");
    return p ? p->team : NO_TEAM;
}

void Set_History_Team(int32_t row, int nTeam) {
    if (HISTORY_ROW* p = Checked_Row(row, "Set_History_Team")) p->team = static_cast<int8_t>(nTeam);
}

int32_t Get_History_Stat(int32_t row, int stat) {
    const HISTORY_ROW* p = Checked_Row(row, "Get_History_Stat");
    return p && Checked_Stat(stat, "Get_History_Stat") ? p->stats[stat] : 0;
}

void Set_History_Stat(int32_t row, int stat, int32_t value) {
    HISTORY_ROW* p = Checked_Row(row, "Set_History_Stat");
    if (p && Checked_Stat(stat, "Set_History_Stat")) p->stats[stat] = value;
}

void Add_History_Stat(int32_t row, int stat, int32_t delta) {
    HISTORY_ROW* p = Checked_Row(row, "Add_History_Stat");
    if (p && Checked_Stat(stat, "Add_History_Stat")) p->stats[stat] += delta;
}

void Add_To_Current_History(int nTeam, int nPlayer, int stat, int32_t delta) {
    const PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Add_To_Current_History");
    if (pRecord) Add_History_Stat(Current_History_Row(*pRecord), stat, delta);
}

int32_t* Current_History_Counters(int nTeam, int nPlayer, bool* pReported) {
    *pReported = true;
    if (!Team_In_Range(nTeam) || !Slot_In_Range(nPlayer)) return nullptr;
    const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    int32_t row = record.currentHistory;
    *pReported = Occupied(record) && row != NO_HISTORY_ROW && !History_Row_In_Range(row);
    if (!Occupied(record) || !History_Row_In_Range(row)) return nullptr;
    return Universe().historyRows[row].stats;
}

void Set_Current_History_Stat(int nTeam, int nPlayer, int stat, int32_t value) {
    const PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Set_Current_History_Stat");
    if (pRecord) Set_History_Stat(Current_History_Row(*pRecord), stat, value);
}

int Count_History_Entries(int nTeam, int nPlayer) {
    const PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Count_History_Entries");
    if (!pRecord) return 0;
    int n = 0;
    for (int position = 0; position < HISTORY_LIST_LENGTH; ++position) {
        if (Listed_History_Row(*pRecord, position) != NO_HISTORY_ROW) ++n;
    }
    return n;
}

int32_t Get_History_Entry(int nTeam, int nPlayer, int position) {
    const PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Get_History_Entry");
    if (!pRecord || position < 0 || position >= HISTORY_LIST_LENGTH) return NO_HISTORY_ROW;
    return Listed_History_Row(*pRecord, position);
}

bool Has_History_Year(int nTeam, int nPlayer, int32_t year) {
    const PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Has_History_Year");
    if (!pRecord) return false;
    for (int position = 0; position < HISTORY_LIST_LENGTH; ++position) {
        int32_t row = Listed_History_Row(*pRecord, position);
        if (row != NO_HISTORY_ROW && Universe().historyRows[row].year == year) return true;
    }
    return false;
}
