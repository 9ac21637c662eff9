// Vital statistics, stored season counters, names, slots and rosters, and the
// record-level operations (clear, copy, swap, compact, remove, release).
#include "database/player_record.h"

#include "database/player_lines.h"
#include "platform/error_log.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Works on player records in place, addressed by team and slot: reads and writes vitals, counters
// and names, and moves whole records between slots. Accessors go through Checked_Player, and
// counters through Season_Line, which picks the record's own line or a history row. Rosters are
// kept without gaps, so the first empty slot marks the end; removals zero a slot and let Close_Gap
// push it to the end by repeated swaps. History rows live outside the record, so each removal must
// decide whether they are freed. The two hooks below are consulted by Release_Player when the
// free-agent pool is full.
Trim_Function g_pTrimFunction = nullptr;
Career_End_Function g_pCareerEnd = nullptr;

// Positions are compared against the record's vital 1 only, so an unknown
// position simply never matches.
int32_t Position_Of(const PLAYER_RECORD& record) {
    return record.vital[VS_POSITION];
}

// Argument checks shared by Clear_Player, Zero_Player, Remove_Player and Delete_Player.
bool Clear_Arguments_Valid(int nTeam, int nPlayer) {
    // The two sentinels are tested before the ranges so that they get messages of their own. The
    // texts name Clear_Player whichever of the four callers failed.
    if (nTeam == NO_TEAM) {
        Log_Error("'NO_TEAM' passed to Clear_Player()");
        return false;
    }
    if (nPlayer == NO_PLAYER) {
        Log_Error("'NO_PLAYER' passed to Clear_Player()");
        return false;
    }
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Clear_Player(%d,%d)", nTeam, nPlayer);
        return false;
    }
    if (!Slot_In_Range(nPlayer)) {
        Log_Error("nPlayer out of bounds in Clear_Player()");
        return false;
    }
    return true;
}

// Moves the record at nPlayer to slot 79, shifting the later slots down by one.
// A returner designation of the emptied slot is dropped: it would follow the
// empty record to the end of the roster and name whoever fills that slot next.
void Close_Gap(int nTeam, int nPlayer) {
    // This must come before the swaps: Swap_Players carries designations along with the records,
    // so the number nPlayer would no longer mean the emptied slot afterwards.
    for (int8_t& returner : Team_Block(nTeam).returners) {
        if (returner == nPlayer) returner = static_cast<int8_t>(NO_PLAYER);
    }
    // For slot 77 of 80 the swaps are 77/78 and 78/79: the empty record ends in 79, the other two
    // each move down one, and a returner in 78 is renumbered to 77. For slot 79 the loop does
    // nothing.
    for (int slot = nPlayer; slot < PLAYERS_PER_TEAM - 1; ++slot) Swap_Players(nTeam, slot, nTeam, slot + 1);
}

// Walks all slots instead of stopping at the first empty one, so a gap in the roster does not hide
// later players. The callbacks are plain function pointers, so the lambdas passed in cannot
// capture; the value to compare travels as an argument.
int Count_Matching(int nTeam, const char* op, bool (*pMatches)(const PLAYER_RECORD&, int), int value) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in %s(%d)", op, nTeam);
        return 0;
    }
    int n = 0;
    for (const PLAYER_RECORD& record : Team_Block(nTeam).players) {
        // Occupied must be tested too: a zeroed slot has position 0 and would otherwise count as a
        // quarterback.
        if (Occupied(record) && pMatches(record, value)) ++n;
    }
    return n;
}

// The key by which the pool is sorted, highest first. The salary is read through Get_Vital_Stat,
// so the minimum already applies to it.
int64_t Free_Agent_Sort_Key(int nPlayer) {
    int64_t salary = Get_Vital_Stat(FREE_AGENTS, nPlayer, VS_SALARY);
    if (Get_Setting(SETTING_FREE_AGENTS_BY_POSITION) != 1) return salary;
    // Each position gets a band 100000 wide, lower positions higher up: at salary 500 a
    // quarterback (0) gets 1400500, a running back (1) 1300500 and a punter (13) 100500. The
    // grouping holds while salaries within the pool differ by less than 100000.
    return salary + 1400000 - int64_t{Position_Of(Player_Record(FREE_AGENTS, nPlayer))} * 100000;
}

} // namespace

PLAYER_RECORD* Checked_Player(int nTeam, int nPlayer, const char* op) {
    if (Team_In_Range(nTeam) && Slot_In_Range(nPlayer)) return &Player_Record(nTeam, nPlayer);
    Log_Error("Invalid player position in %s(%d,%d)", op, nTeam, nPlayer);
    return nullptr;
}

// Returns a pointer into the live data, so a write through it changes the record or the history
// table directly. A type that has no listed row gives nullptr, which callers must test.
int32_t* Season_Line(PLAYER_RECORD& record, int type, const char* op) {
    if (type < 0) {
        Log_Error("Invalid season type in %s(%d)", op, type);
        return nullptr;
    }
    if (type < SEASON_TYPES) return record.season[type];
    // History types count from the oldest listed season: type 4 is list position 0, type 6 is
    // position 2.
    int32_t row = Listed_History_Row(record, type - FIRST_HISTORY_TYPE);
    return row == NO_HISTORY_ROW ? nullptr : Universe().historyRows[row].stats;
}

// ---------------------------------------------------------------------------
// Vital statistics

int32_t Get_Vital_Stat(int nTeam, int nPlayer, int index) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Get_Vital_Stat");
    if (!pRecord) return 0;
    if (index == VS_SALARY) {
        // A salary below the league minimum is raised to it on reading.
        if (pRecord->vital[VS_SALARY] < MINIMUM_SALARY) pRecord->vital[VS_SALARY] = MINIMUM_SALARY;
        return pRecord->vital[VS_SALARY];
    }
    if (index >= 0 && index < VITAL_STATS) return pRecord->vital[index];
    // The annual cost is computed, not stored: salary plus the bonus spread over the contract
    // length, in integer division. Salary 1000, bonus 1000 and length 3 give 1000 + 333 = 1333. A
    // length of 0 would divide by zero, so the salary alone is returned.
    if (index == VS_ANNUAL_COST) {
        int32_t salary = Get_Vital_Stat(nTeam, nPlayer, VS_SALARY);
        int32_t length = pRecord->vital[VS_CONTRACT_LENGTH];
        return length == 0 ? salary : salary + pRecord->vital[VS_BONUS] / length;
    }
    Log_Error("Unrecognized VITAL_STAT: %d", index);
    return 0;
}

// Stores the value as given; a salary below the minimum is only raised by the next read. The
// computed VS_ANNUAL_COST is rejected as out of range. Writing 0 to VS_ID makes the slot count as
// empty.
void Set_Vital_Stat(int nTeam, int nPlayer, int index, int32_t value) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Set_Vital_Stat");
    if (!pRecord) return;
    if (index < 0 || index >= VITAL_STATS) {
        Log_Error("Unrecognized VITAL_STAT: %d", index);
        return;
    }
    pRecord->vital[index] = value;
}

// ---------------------------------------------------------------------------
// Stored season counters

namespace {

// The counter a setter writes, or nullptr (no row, bad argument).
int32_t* Writable_Counter(int nTeam, int nPlayer, int type, int stat, const char* op) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, op);
    if (!pRecord) return nullptr;
    // Only stored counters pass; rating selectors from 200 up are refused here, since they have no
    // place in the line.
    if (stat < 0 || stat >= SEASON_STATS) {
        Log_Error("Unrecognized SEASON_STAT: %d", stat);
        return nullptr;
    }
    int32_t* pLine = Season_Line(*pRecord, type, op);
    return pLine ? pLine + stat : nullptr;
}

} // namespace

void Set_Season_Stat(int nTeam, int nPlayer, int type, int stat, int32_t value) {
    if (int32_t* p = Writable_Counter(nTeam, nPlayer, type, stat, "Set_Season_Stat")) *p = value;
}

void Add_Season_Stat(int nTeam, int nPlayer, int type, int stat, int32_t delta) {
    if (int32_t* p = Writable_Counter(nTeam, nPlayer, type, stat, "Add_Season_Stat")) *p += delta;
}

// Goes through the single-counter calls, so the arguments are checked again for each counter and a
// bad one is logged each time. Nothing is written when the destination type has no row.
void Copy_Season_Stats(int nTeam, int nPlayer, int dstType, int srcType) {
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        Set_Season_Stat(nTeam, nPlayer, dstType, stat, Get_Season_Stat(nTeam, nPlayer, srcType, stat));
}

void Add_Season_Stats(int nTeam, int nPlayer, int dstType, int srcType) {
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        Add_Season_Stat(nTeam, nPlayer, dstType, stat, Get_Season_Stat(nTeam, nPlayer, srcType, stat));
}

// True as soon as one counter is not 0, negative values included. A type without a row counts as
// having no statistics.
bool Has_Season_Stats(int nTeam, int nPlayer, int type) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Has_Season_Stats");
    if (!pRecord) return false;
    const int32_t* pLine = Season_Line(*pRecord, type, "Has_Season_Stats");
    if (!pLine) return false;
    for (int stat = 0; stat < SEASON_STATS; ++stat) {
        if (pLine[stat] != 0) return true;
    }
    return false;
}

// For a history type only the row's counters are zeroed; the row stays in the player's list.
// Clear_History_Row is what frees a row.
void Clear_Season_Stats(int nTeam, int nPlayer, int type) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Clear_Season_Stats");
    if (!pRecord) return;
    if (int32_t* pLine = Season_Line(*pRecord, type, "Clear_Season_Stats"))
        std::memset(pLine, 0, sizeof(int32_t) * SEASON_STATS);
}

void Clear_All_Season_Stats(int type) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) Clear_Season_Stats(nTeam, nPlayer, type);
    }
}

// Clears three of the record's four own lines and frees the whole history; the remaining line
// keeps its values.
void Reset_Player_Stats(int nTeam, int nPlayer) {
    if (!Checked_Player(nTeam, nPlayer, "Reset_Player_Stats")) return;
    for (int type : {THIS_SEASON, LAST_SEASON, CAREER}) Clear_Season_Stats(nTeam, nPlayer, type);
    Free_Player_History(nTeam, nPlayer);
}

// ---------------------------------------------------------------------------
// Names

void Set_Last_Name(int nTeam, int nPlayer, const char* src) {
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Set_Last_Name"))
        Copy_Fixed_String(p->szLastName, sizeof p->szLastName, src);
}

void Set_First_Name(int nTeam, int nPlayer, const char* src) {
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Set_First_Name"))
        Copy_Fixed_String(p->szFirstName, sizeof p->szFirstName, src);
}

void Set_Player_Key(int nTeam, int nPlayer, const char* src) {
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Set_Player_Key"))
        Copy_Fixed_String(p->szKey, sizeof p->szKey, src);
}

void Set_College(int nTeam, int nPlayer, char* src) {
    PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Set_College");
    if (!p) return;
    // '&' would start a mnemonic in the dialogs that show the college.
    for (char* c = src; c && *c; ++c) {
        if (*c == '&') *c = '+';
    }
    Copy_Fixed_String(p->szCollege, sizeof p->szCollege, src);
}

// Unlike the other name getters, this one gives an empty string for an unoccupied slot, and
// returns without calling Checked_Player when the team is not valid. The terminator is written
// first so that every early exit leaves a usable string.
void Get_Last_Name(int nTeam, int nPlayer, char* dst) {
    dst[0] = 0;
    if (!Valid_Team(nTeam)) return;
    PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Get_Last_Name");
    if (p && Occupied(*p)) Read_Fixed_String(dst, p->szLastName, sizeof p->szLastName - 1);
}

void Get_First_Name(int nTeam, int nPlayer, char* dst) {
    dst[0] = 0;
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Get_First_Name"))
        Read_Fixed_String(dst, p->szFirstName, sizeof p->szFirstName - 1);
}

void Get_Player_Key(int nTeam, int nPlayer, char* dst) {
    dst[0] = 0;
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Get_Player_Key"))
        Read_Fixed_String(dst, p->szKey, sizeof p->szKey - 1);
}

void Get_College(int nTeam, int nPlayer, char* dst) {
    dst[0] = 0;
    if (PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Get_College"))
        Read_Fixed_String(dst, p->szCollege, sizeof p->szCollege - 1);
}

namespace {

// The two names of an occupied slot of a valid team, read bounded; false otherwise.
bool Read_Names(int nTeam, int nPlayer, char (&first)[12], char (&last)[20]) {
    if (!Valid_Team(nTeam) || !Slot_In_Range(nPlayer)) return false;
    const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    if (!Occupied(record)) return false;
    Read_Fixed_String(first, record.szFirstName, sizeof record.szFirstName - 1);
    Read_Fixed_String(last, record.szLastName, sizeof record.szLastName - 1);
    return true;
}

} // namespace

void Get_Player_Full_Name(int nTeam, int nPlayer, char* dst) {
    // Tested here although Read_Names tests it again, so that a bad team and a bad or empty slot
    // give different texts.
    if (!Valid_Team(nTeam)) {
        Log_Error("Invalid team in Get_Player_Full_Name()");
        std::snprintf(dst, PLAYER_NAME_SIZE, "INVALID-TEAM");
        return;
    }
    char first[12];
    char last[20];
    if (!Read_Names(nTeam, nPlayer, first, last)) {
        Log_Error("Invalid player in Get_Player_Full_Name()");
        std::snprintf(dst, PLAYER_NAME_SIZE, "INVALID-PLAYER");
        return;
    }
    std::snprintf(dst, PLAYER_NAME_SIZE, "%s %s", first, last);
}

void Get_Player_Sort_Name(int nTeam, int nPlayer, char* dst) {
    char first[12];
    char last[20];
    if (!Read_Names(nTeam, nPlayer, first, last)) {
        dst[0] = 0;
        return;
    }
    // This is the longer of the two forms and just fits PLAYER_NAME_SIZE: 19 characters of last
    // name, 2 of separator, 11 of first name and the terminator make 33.
    std::snprintf(dst, PLAYER_NAME_SIZE, "%s, %s", last, first);
}

// ---------------------------------------------------------------------------
// Slots and rosters

bool Player_Exists(int nTeam, int nPlayer) {
    // NO_PLAYER is an ordinary answer meaning nobody, so it is turned away before the range check
    // that would log it.
    if (!Valid_Team(nTeam) || nPlayer == NO_PLAYER) return false;
    if (!Slot_In_Range(nPlayer)) {
        Log_Error("Invalid player in Player_Exists(%d,%d)", nTeam, nPlayer);
        return false;
    }
    return Occupied(Player_Record(nTeam, nPlayer));
}

bool Is_League_Player(int nTeam, int nPlayer) {
    return Player_Exists(nTeam, nPlayer) && nTeam < LEAGUE_TEAMS;
}

// Counts up to the first empty slot, not all occupied ones. The result is the roster size only
// while the roster has no gaps; run Compact_Roster first when it may have some.
int Count_Players(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Count_Players(%d)", nTeam);
        return 0;
    }
    int n = 0;
    while (n < PLAYERS_PER_TEAM && Occupied(Player_Record(nTeam, n))) ++n;
    return n;
}

int Find_Empty_Slot(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Find_Empty_Slot(%d)", nTeam);
        return NO_PLAYER;
    }
    int n = Count_Players(nTeam);
    // With no gaps the count is also the number of the first free slot: 53 players fill 0..52, so
    // 53 is free.
    return n < PLAYERS_PER_TEAM ? n : NO_PLAYER;
}

int Count_Players_At_Position(int nTeam, int position) {
    return Count_Matching(
        nTeam, "Count_Players_At_Position",
        [](const PLAYER_RECORD& r, int pos) { return Position_Of(r) == pos; }, position);
}

int Count_Healthy_Players_At_Position(int nTeam, int position) {
    return Count_Matching(
        nTeam, "Count_Healthy_Players_At_Position",
        [](const PLAYER_RECORD& r, int pos) {
            return Position_Of(r) == pos && r.vital[VS_INJURY_WEEKS] == 0;
        },
        position);
}

// A player with a position outside 0..13 is logged by Class_Of_Position and yields NO_GROUP, so he
// matches none of the real classes.
int Count_Players_In_Class(int nTeam, int positionClass) {
    return Count_Matching(
        nTeam, "Count_Players_In_Class",
        [](const PLAYER_RECORD& r, int cls) { return Class_Of_Position(Position_Of(r)) == cls; },
        positionClass);
}

void Clear_Player(int nTeam, int nPlayer) {
    if (!Clear_Arguments_Valid(nTeam, nPlayer)) return;
    // The history goes first, because the list and the current row that lead to it are fields of
    // the record about to be zeroed.
    Free_Player_History(nTeam, nPlayer);
    Zero_Player(nTeam, nPlayer);
}

// Leaves the history rows in the table and the slot as a gap. Use it where another copy of the
// record still owns those rows.
void Zero_Player(int nTeam, int nPlayer) {
    if (!Clear_Arguments_Valid(nTeam, nPlayer)) return;
    std::memset(&Player_Record(nTeam, nPlayer), 0, sizeof(PLAYER_RECORD));
}

// For a player who lives on elsewhere: the slot is closed but his history rows are kept.
// Delete_Player frees them as well.
void Remove_Player(int nTeam, int nPlayer) {
    if (!Clear_Arguments_Valid(nTeam, nPlayer)) return;
    Zero_Player(nTeam, nPlayer);
    Close_Gap(nTeam, nPlayer);
}

void Delete_Player(int nTeam, int nPlayer) {
    // Checked here as well, because Clear_Player returns nothing and Close_Gap would go on to
    // index the team with bad arguments.
    if (!Clear_Arguments_Valid(nTeam, nPlayer)) return;
    Clear_Player(nTeam, nPlayer);
    Close_Gap(nTeam, nPlayer);
}

void Set_Free_Agent_Trim_Function(Trim_Function pFunction) {
    g_pTrimFunction = pFunction;
}

void Set_Career_End_Function(Career_End_Function pFunction) {
    g_pCareerEnd = pFunction;
}

// Makes room in the pool if needed, swaps the player into its first empty slot, closes the hole he
// leaves and sorts the pool. Slot numbers on both sides can change, so any held by the caller are
// stale afterwards.
void Release_Player(int nTeam, int nPlayer) {
    PLAYER_RECORD* pRecord = Checked_Player(nTeam, nPlayer, "Release_Player");
    if (!pRecord) return;
    if (!Occupied(*pRecord)) {
        Log_Error("Empty slot in Release_Player(%d,%d)", nTeam, nPlayer);
        return;
    }
    if (nTeam == FREE_AGENTS) return;
    if (Find_Empty_Slot(FREE_AGENTS) == NO_PLAYER) {
        // Without an installed rule the last slot goes, which in a sorted pool holds the lowest
        // key. The same slot replaces an out-of-range answer below.
        int trimmed = g_pTrimFunction ? g_pTrimFunction() : PLAYERS_PER_TEAM - 1;
        if (!Slot_In_Range(trimmed)) {
            Log_Error("Invalid trimmed slot in Release_Player(%d)", trimmed);
            trimmed = PLAYERS_PER_TEAM - 1;
        }
        // His career ends here; a copy kept elsewhere keeps his history rows.
        if (g_pCareerEnd && g_pCareerEnd(FREE_AGENTS, trimmed))
            Remove_Player(FREE_AGENTS, trimmed);
        else
            Delete_Player(FREE_AGENTS, trimmed);
    }
    // A swap, not a copy, so that at no time do two records list the same history rows. The pool's
    // empty record lands in the old slot. Designations are not touched between two teams; the
    // Remove_Player below drops his.
    Swap_Players(nTeam, nPlayer, FREE_AGENTS, Find_Empty_Slot(FREE_AGENTS));
    // Must not be Delete_Player: the history rows now belong to the record in the pool.
    Remove_Player(nTeam, nPlayer);
    Sort_Free_Agents();
}

void Sort_Free_Agents() {
    // Insertion sort: stable, so players of equal salary keep their order.
    int n = Count_Players(FREE_AGENTS);
    for (int i = 1; i < n; ++i) {
        // The strict comparison keeps equal keys in order. Salaries 300, 500, 500 become 500, 300,
        // 500 and then 500, 500, 300, where the two equal ones are not exchanged.
        for (int j = i; j > 0 && Free_Agent_Sort_Key(j - 1) < Free_Agent_Sort_Key(j); --j)
            Swap_Players(FREE_AGENTS, j - 1, FREE_AGENTS, j);
    }
}

void Compact_Roster(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Compact_Roster(%d)", nTeam);
        return;
    }
    for (;;) {
        int gap = 0;
        // Looks for an empty slot directly followed by an occupied one; empty slots at the end do
        // not count. With 1 and 2 empty and 3 occupied, slot 2 is closed first and slot 1 in the
        // next pass.
        while (gap < PLAYERS_PER_TEAM - 1 &&
               (Occupied(Player_Record(nTeam, gap)) || !Occupied(Player_Record(nTeam, gap + 1))))
            ++gap;
        if (gap == PLAYERS_PER_TEAM - 1) return;
        // An empty slot is only known to have ID 0; zeroing it keeps leftover fields from
        // travelling to the end of the roster.
        Zero_Player(nTeam, gap);
        Close_Gap(nTeam, gap);
    }
}

void Copy_Player(int dstTeam, int dstSlot, int srcTeam, int srcSlot) {
    if (dstTeam < 0 || dstSlot < 0) {
        Log_Error("Negative destination in Copy_Player()");
        return;
    }
    if (srcTeam < 0 || srcSlot < 0) {
        Log_Error("Negative source in Copy_Player()");
        return;
    }
    if (!Team_In_Range(dstTeam) || !Slot_In_Range(dstSlot)) {
        Log_Error("Invalid destination in Copy_Player()");
        return;
    }
    if (!Team_In_Range(srcTeam) || !Slot_In_Range(srcSlot)) {
        Log_Error("Invalid source in Copy_Player()");
        return;
    }
    // Overwrites the destination without freeing its history rows. Both records then list the same
    // rows, so drop one of them with Zero_Player or Remove_Player; Clear_Player or Delete_Player
    // would free the rows under the other.
    Player_Record(dstTeam, dstSlot) = Player_Record(srcTeam, srcSlot);
}

void Copy_Player_To_Memory(PLAYER_RECORD* dst, int nTeam, int nPlayer) {
    if (nTeam < 0 || nPlayer < 0) {
        Log_Error("Negative source in Copy_Player_To_Memory()");
        return;
    }
    if (!dst || !Team_In_Range(nTeam) || !Slot_In_Range(nPlayer)) {
        Log_Error("Invalid source in Copy_Player_To_Memory()");
        return;
    }
    // The copy holds history row numbers, not the rows themselves, so it depends on those rows
    // staying in the table.
    std::memcpy(dst, &Player_Record(nTeam, nPlayer), sizeof(PLAYER_RECORD));
}

void Copy_Player_From_Memory(int nTeam, int nPlayer, const PLAYER_RECORD* src) {
    if (nTeam < 0 || nPlayer < 0) {
        Log_Error("Negative destination in Copy_Player_From_Memory()");
        return;
    }
    if (!src || !Team_In_Range(nTeam) || !Slot_In_Range(nPlayer)) {
        Log_Error("Invalid destination in Copy_Player_From_Memory()");
        return;
    }
    std::memcpy(&Player_Record(nTeam, nPlayer), src, sizeof(PLAYER_RECORD));
}

void Swap_Players(int team1, int slot1, int team2, int slot2) {
    if (team1 >= TOTAL_NUMBER_OF_TEAMS || team2 >= TOTAL_NUMBER_OF_TEAMS) {
        Log_Error("Invalid Swap_Players() Team");
        return;
    }
    if (team1 < 0 || team2 < 0) {
        Log_Error("Negative Swap_Players() Team");
        return;
    }
    if (slot1 >= PLAYERS_PER_TEAM || slot2 >= PLAYERS_PER_TEAM) {
        Log_Error("Invalid Swap_Players() Slot");
        return;
    }
    if (slot1 < 0 || slot2 < 0) {
        Log_Error("Negative Swap_Players() Slot");
        return;
    }
    // Within a team a designation is renumbered with its player. Between teams it stays as it is,
    // so callers handle it themselves, as Close_Gap does.
    if (team1 == team2) {
        // The kick and punt returner designations follow the players.
        for (int8_t& returner : Team_Block(team1).returners) {
            // The else matters: with two separate tests a returner just changed to slot2 would be
            // changed straight back to slot1.
            if (returner == slot1)
                returner = static_cast<int8_t>(slot2);
            else if (returner == slot2)
                returner = static_cast<int8_t>(slot1);
        }
    }
    std::swap(Player_Record(team1, slot1), Player_Record(team2, slot2));
}

// ---------------------------------------------------------------------------
// Position classes

int Group_Of_Position(int position) {
    // Group_Of is constexpr and silent, so the logging is done here; the call still goes on and
    // returns NO_GROUP.
    if (!Valid_Position(position)) Log_Error("Invalid position in Group_Of_Position(%d)", position);
    return Group_Of(position);
}

int Class_Of_Position(int position) {
    if (!Valid_Position(position)) Log_Error("Invalid position in Class_Of_Position(%d)", position);
    return Class_Of(position);
}

// Occupancy is not tested: a zeroed slot has position 0 and reads as CLASS_OFFENCE. Ask
// Player_Exists first where that matters; Position_Group behaves the same way, with GROUP_SKILL.
int Position_Class(int nTeam, int nPlayer) {
    const PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Position_Class");
    return p ? Class_Of_Position(Position_Of(*p)) : NO_GROUP;
}

int Position_Group(int nTeam, int nPlayer) {
    const PLAYER_RECORD* p = Checked_Player(nTeam, nPlayer, "Position_Group");
    return p ? Group_Of_Position(Position_Of(*p)) : NO_GROUP;
}
