/*
 * Turns a player's record into editable texts and writes back only what the user changed.
 * Read_Player_Entry builds a PLAYER_ENTRY for one statistics line; the caller later hands
 * Store_Player_Entry that entry as shown together with the typed one, and the difference between
 * the two decides what is stored. Around that pair stand the changes to a whole player: position,
 * history rows, clearing, copying and deletion, of which the destructive ones ask first. History
 * rows and roster slots can move when a list is sorted or regrouped, so several functions return
 * the new line or slot, and the caller must go on with that one.
 */
#include "game/player_editing.h"

#include "base/arithmetic.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "lifecycle/player_generation.h"
#include "managers/depth_chart_edits.h"
#include "managers/depth_charts.h"
#include "platform/messages.h"

#include <string_view>

namespace {

// Vital statistics 13 and 16 pack two numbers: team entry x 10000 + year,
// round x 10000 + pick.
constexpr int32_t DRAFT_FIELD_UNIT = 10000;
constexpr int32_t DOLLARS_PER_THOUSAND = 1000;
// Compared with the count before the deletion: a team of 54 drops to 53 with the plain question, a
// team of 53 gets the warning.
constexpr int PLAYERS_KEPT_WITHOUT_WARNING = 54;
// These sizes include the terminating zero, which is why Player_Field_Limit takes one off.
constexpr std::size_t FIRST_NAME_SIZE = sizeof(PLAYER_RECORD::szFirstName);
constexpr std::size_t LAST_NAME_SIZE = sizeof(PLAYER_RECORD::szLastName);
constexpr std::size_t COLLEGE_SIZE = sizeof(PLAYER_RECORD::szCollege);

// What a numeric field accepts, and the name the refusal gives it. A field
// that raises to its lowest value takes anything below it as that value.
struct FIELD_RANGE {
    const char* label;
    int64_t lo;
    int64_t hi;
    // When set, a value below lo is replaced by lo without a message; a value above hi is still
    // refused.
    bool bRaisesToLowest = false;
};
// Holds the place of the text fields. Store_Names handles those, so they never reach Typed_Number.
constexpr FIELD_RANGE NO_RANGE = {"", 0, 0};
// Nine digits, so a dollar amount that passes also fits an int32_t, before and after the
// conversion to thousands.
constexpr int64_t MOST_DOLLARS = 999999999;
// Indexed by PLAYER_FIELD, as is FIELD_VITALS below: a field added to or moved in the enum needs
// the same change in both tables.
constexpr FIELD_RANGE FIELD_RANGES[PLAYER_FIELDS] = {
    NO_RANGE,
    NO_RANGE,
    NO_RANGE,
    {"Age", 15, 60},
    {"Height", 60, 96},
    {"Weight", 120, 450},
    {"Seasons Played", -4, 40},
    {"Salary", 0, MOST_DOLLARS},
    {"Signing Bonus", 0, MOST_DOLLARS},
    {"Contract Years", 1, 20, true},
    {"Years Remaining", 1, 20, true},
    {"Draft Year", 0, DRAFT_FIELD_UNIT - 1},
    {"Draft Round", 0, 20},
    {"Draft Pick", 0, DRAFT_FIELD_UNIT - 1},
    {"Year", 1, DRAFT_FIELD_UNIT - 1},
};
// The vital statistic behind each plain numeric field (-1: none or packed).
constexpr int FIELD_VITALS[PLAYER_FIELDS] = {-1,
                                             -1,
                                             -1,
                                             VS_AGE,
                                             VS_HEIGHT,
                                             VS_WEIGHT,
                                             VS_EXPERIENCE,
                                             VS_SALARY,
                                             VS_BONUS,
                                             VS_CONTRACT_LENGTH,
                                             VS_CONTRACT_YEARS,
                                             -1,
                                             -1,
                                             -1,
                                             -1};

constexpr const char* VERIFY_TITLE = "Please verify";
constexpr const char* VERIFY_TEXT =
    "This will clear all the player's real, simulated, and 'typical' statistics.";

// Checks the lower bound only. A negative line counts as no history line, so callers that index by
// it must handle that case themselves.
bool Is_History_Line(int line) {
    return line >= SEASON_LINES;
}

// One entry more than there are teams, for "<Unknown>" at 0: with 30 teams the valid entries are 0
// to 30.
int Draft_Team_Entries() {
    return Count_Teams() + 1;
}

// The team list of a history row shows league teams; other team numbers
// stand for college seasons.
int Listed_History_Team(int32_t row) {
    const int nTeam = Get_History_Team(row);
    return nTeam >= 0 && nTeam < Count_Teams() ? nTeam : -1;
}

// Converts a line to a position in the player's history list: line SEASON_LINES + 2 is position 2.
// Season lines give NO_HISTORY_ROW, which callers use as their test for having a row to work on.
int32_t History_Row(int nTeam, int nPlayer, int line) {
    return Is_History_Line(line) ? Get_History_Entry(nTeam, nPlayer, line - SEASON_LINES) : NO_HISTORY_ROW;
}

// A number typed into a field, or false after telling the user what the
// field accepts. Text that is no number reads as 0.
bool Typed_Number(int field, const std::string& text, int64_t* pValue) {
    // Starting from 0 is what gives unreadable text its meaning: "abc" is refused as an age (0 is
    // below 15), accepted as a signing bonus of 0, and raised to 1 as contract years.
    int64_t value = 0;
    const bool bNumber = Parse_Whole_Number(text, &value);
    // Digits beyond 64 bits are a number too large for any field.
    const bool bTooLarge = !bNumber && text.find_first_of("0123456789") != std::string::npos &&
                           text.find_first_not_of(" +-0123456789") == std::string::npos;
    // Without bTooLarge, a number of thirty digits would fail to parse, read as 0 and be accepted
    // wherever 0 is in range.
    const FIELD_RANGE& range = FIELD_RANGES[field];
    if (value < range.lo && range.bRaisesToLowest) value = range.lo;
    if (!bTooLarge && value >= range.lo && value <= range.hi) {
        *pValue = value;
        return true;
    }
    // *pValue is not written on this path, so the caller's stored value stays in force.
    Show_Message("Invalid Entry", "'%s' must be from %lld to %lld.", range.label,
                 static_cast<long long>(range.lo), static_cast<long long>(range.hi));
    return false;
}

std::string Number_Text(int64_t v) {
    return std::to_string(v);
}

// Compares typed with shown text, not with the record, so an untouched name is not written at all.
void Store_Names(int nTeam, int nPlayer, const PLAYER_ENTRY& shown, const PLAYER_ENTRY& typed) {
    if (typed.fields[PF_FIRST_NAME] != shown.fields[PF_FIRST_NAME])
        Set_First_Name(nTeam, nPlayer, typed.fields[PF_FIRST_NAME].c_str());
    if (typed.fields[PF_LAST_NAME] != shown.fields[PF_LAST_NAME])
        Set_Last_Name(nTeam, nPlayer, typed.fields[PF_LAST_NAME].c_str());
    if (typed.fields[PF_COLLEGE] != shown.fields[PF_COLLEGE]) {
        // The college is first cut to the size of its field, terminator included, before it is
        // handed on.
        char college[COLLEGE_SIZE];
        Write_Text(college, sizeof college, "%s", typed.fields[PF_COLLEGE].c_str());
        Set_College(nTeam, nPlayer, college);
    }
}

// Each field stands alone: a refused one shows its message and is skipped, and the rest are still
// stored. Typed_Number comes last in the condition so that an unchanged field is never checked; a
// stored value outside its range therefore stays without a message.
void Store_Vitals(int nTeam, int nPlayer, const PLAYER_ENTRY& shown, const PLAYER_ENTRY& typed) {
    for (int field = 0; field < PLAYER_FIELDS; ++field) {
        const int vital = FIELD_VITALS[field];
        int64_t value = 0;
        if (vital < 0 || typed.fields[field] == shown.fields[field] ||
            !Typed_Number(field, typed.fields[field], &value))
            continue;
        // 1234567 becomes (1234567 + 500) / 1000 = 1235. Adding half a unit rounds correctly
        // because the range has already excluded negative amounts. A salary of 100000 becomes 100
        // and is then lifted to MINIMUM_SALARY.
        if (field == PF_SALARY || field == PF_BONUS) {
            // Dollars, rounded to thousands; a salary is never below the minimum.
            value = (value + DOLLARS_PER_THOUSAND / 2) / DOLLARS_PER_THOUSAND;
            if (field == PF_SALARY) value = Max(MINIMUM_SALARY, static_cast<int32_t>(value));
        }
        Set_Vital_Stat(nTeam, nPlayer, vital, static_cast<int32_t>(value));
    }
}

// Team entry and year, round and pick: each part keeps its stored value
// unless the user changed it and it was accepted.
void Store_Draft(int nTeam, int nPlayer, const PLAYER_ENTRY& shown, const PLAYER_ENTRY& typed) {
    // Describes one packed statistic: the source of its upper part and the field of its lower
    // part.
    struct PACKED {
        int vital;
        int highField; // -1: the team entry of the list
        int lowField;
    };
    constexpr PACKED PACKED_FIELDS[] = {{VS_DRAFT_TEAM_YEAR, -1, PF_DRAFT_YEAR},
                                        {VS_DRAFT_ROUND_PICK, PF_DRAFT_ROUND, PF_DRAFT_PICK}};
    for (const PACKED& packed : PACKED_FIELDS) {
        const int32_t stored = Get_Vital_Stat(nTeam, nPlayer, packed.vital);
        // A stored 51995 splits into team entry 5 and year 1995; a stored 20040 into round 2 and
        // pick 40.
        int32_t high = stored / DRAFT_FIELD_UNIT;
        int32_t low = stored % DRAFT_FIELD_UNIT;
        bool bChanged = false;
        int64_t value = 0;
        if (packed.highField < 0) {
            // A choice of -1 is not stored, so a draft team the list could not show keeps its
            // number even when the year beside it changes.
            if (typed.draftTeam != shown.draftTeam && typed.draftTeam >= 0 &&
                typed.draftTeam < Draft_Team_Entries()) {
                high = typed.draftTeam;
                bChanged = true;
            }
        } else if (typed.fields[packed.highField] != shown.fields[packed.highField] &&
                   Typed_Number(packed.highField, typed.fields[packed.highField], &value)) {
            high = static_cast<int32_t>(value);
            bChanged = true;
        }
        // The ranges cap year and pick at DRAFT_FIELD_UNIT - 1, so the lower part can't carry into
        // the upper one.
        if (typed.fields[packed.lowField] != shown.fields[packed.lowField] &&
            Typed_Number(packed.lowField, typed.fields[packed.lowField], &value)) {
            low = static_cast<int32_t>(value);
            bChanged = true;
        }
        // Both parts are settled before the single write: changing only the year of 51995 to 1996
        // gives 5 x 10000 + 1996 = 51996. If one part is refused, the other is still stored.
        if (bChanged) Set_Vital_Stat(nTeam, nPlayer, packed.vital, high * DRAFT_FIELD_UNIT + low);
    }
}

} // namespace

// Searches by row number because a position in the list changes with sorting, while the row number
// is what the callers keep hold of.
int Line_Of_History_Row(int nTeam, int nPlayer, int32_t row) {
    for (int position = 0; position < Count_History_Entries(nTeam, nPlayer); ++position) {
        if (Get_History_Entry(nTeam, nPlayer, position) == row) return SEASON_LINES + position;
    }
    return -1;
}

int Count_Statistics_Lines(int nTeam, int nPlayer) {
    return SEASON_LINES + Count_History_Entries(nTeam, nPlayer);
}

// Corrects the setting as well as the result. With four season lines and two history rows the last
// line is 5, so a setting of 9 becomes 5; a negative setting becomes 0.
int Shown_Statistics_Line(int nTeam, int nPlayer) {
    const int last = Count_Statistics_Lines(nTeam, nPlayer) - 1;
    const int32_t line = Get_Setting(SETTING_PLAYER_STAT_KIND);
    return line >= 0 && line <= last ? line : Set_Setting(SETTING_PLAYER_STAT_KIND, line < 0 ? 0 : last);
}

// Season lines take their names from consecutive strings starting at STR_PERIOD_NAMES, so the line
// number is the offset; a negative line gives an empty text.
void Statistics_Line_Label(int nTeam, int nPlayer, int line, char* dst, std::size_t capacity) {
    if (!Is_History_Line(line)) {
        Write_Text(dst, capacity, "%s", line >= 0 ? Get_String(STR_PERIOD_NAMES + line) : "");
        return;
    }
    const int32_t row = History_Row(nTeam, nPlayer, line);
    char team[TEXT_HELPER_SIZE];
    Team_Abbreviation(Get_History_Team(row), team);
    Write_Text(dst, capacity, "%d (%s)", Get_History_Year(row), team);
}

// The result serves as the "shown" side of Store_Player_Entry, so each text here must be formed
// the same way every time: any difference from the typed side counts as a change by the user.
PLAYER_ENTRY Read_Player_Entry(int nTeam, int nPlayer, int line) {
    PLAYER_ENTRY entry;
    char text[COLLEGE_SIZE];
    Get_First_Name(nTeam, nPlayer, text);
    entry.fields[PF_FIRST_NAME] = text;
    Get_Last_Name(nTeam, nPlayer, text);
    entry.fields[PF_LAST_NAME] = text;
    Get_College(nTeam, nPlayer, text);
    entry.fields[PF_COLLEGE] = text;
    for (int field = 0; field < PLAYER_FIELDS; ++field) {
        const int vital = FIELD_VITALS[field];
        if (vital < 0) continue;
        int64_t value = Get_Vital_Stat(nTeam, nPlayer, vital);
        // Stored thousands become dollars, 225 showing as 225000. The product is taken in 64 bits
        // so that a large stored amount can't overflow.
        if (field == PF_SALARY || field == PF_BONUS) value *= DOLLARS_PER_THOUSAND;
        entry.fields[field] = Number_Text(value);
    }
    const int32_t draft = Get_Vital_Stat(nTeam, nPlayer, VS_DRAFT_TEAM_YEAR);
    const int32_t draftTeam = draft / DRAFT_FIELD_UNIT;
    // With 30 teams, a stored 311990 has entry 31, beyond the last entry 30, and shows as -1.
    entry.draftTeam = draftTeam >= 0 && draftTeam < Draft_Team_Entries() ? draftTeam : -1;
    entry.fields[PF_DRAFT_YEAR] = Number_Text(draft % DRAFT_FIELD_UNIT);
    const int32_t pick = Get_Vital_Stat(nTeam, nPlayer, VS_DRAFT_ROUND_PICK);
    entry.fields[PF_DRAFT_ROUND] = Number_Text(pick / DRAFT_FIELD_UNIT);
    entry.fields[PF_DRAFT_PICK] = Number_Text(pick % DRAFT_FIELD_UNIT);
    // For a season line the year text stays empty and historyTeam stays -1, the defaults of
    // PLAYER_ENTRY.
    const int32_t row = History_Row(nTeam, nPlayer, line);
    if (row != NO_HISTORY_ROW) {
        entry.fields[PF_HISTORY_YEAR] = Number_Text(Get_History_Year(row));
        entry.historyTeam = Listed_History_Team(row);
    }
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        entry.counters[stat] = Number_Text(Get_Season_Stat(nTeam, nPlayer, line, stat));
    return entry;
}

// Counts characters without the terminator. Ten hold any accepted dollar amount, five any other
// accepted number, the largest being 9999; the exact bounds are left to Typed_Number.
int Player_Field_Limit(int field) {
    switch (field) {
    case PF_FIRST_NAME:
        return static_cast<int>(FIRST_NAME_SIZE) - 1;
    case PF_LAST_NAME:
        return static_cast<int>(LAST_NAME_SIZE) - 1;
    case PF_COLLEGE:
        return static_cast<int>(COLLEGE_SIZE) - 1;
    case PF_SALARY:
    case PF_BONUS:
        return 10;
    default:
        return 5;
    }
}

// The counters are written before the history is sorted, because line refers to the old order and
// could name another season afterwards. A refused field doesn't stop the others, and the result
// doesn't report it.
int Store_Player_Entry(int nTeam, int nPlayer, int line, const PLAYER_ENTRY& shown,
                       const PLAYER_ENTRY& typed) {
    if (!Player_Exists(nTeam, nPlayer)) return line;
    Store_Names(nTeam, nPlayer, shown, typed);
    Store_Vitals(nTeam, nPlayer, shown, typed);
    Store_Draft(nTeam, nPlayer, shown, typed);
    // Counters have no range check and no refusal message, unlike the fields above.
    for (int stat = 0; stat < SEASON_STATS; ++stat) {
        if (typed.counters[stat] != shown.counters[stat])
            Set_Season_Stat(nTeam, nPlayer, line, stat, Typed_Whole_Number(typed.counters[stat]));
    }
    // Season lines end here, having neither a year nor a team to store.
    const int32_t row = History_Row(nTeam, nPlayer, line);
    if (row == NO_HISTORY_ROW) return line;
    // A row's team is stored only when the user chose one: a college
    // season shows none and keeps its own.
    if (typed.historyTeam != shown.historyTeam && typed.historyTeam >= 0 && typed.historyTeam < Count_Teams())
        Set_History_Team(row, typed.historyTeam);
    int64_t year = 0;
    if (typed.fields[PF_HISTORY_YEAR] != shown.fields[PF_HISTORY_YEAR] &&
        Typed_Number(PF_HISTORY_YEAR, typed.fields[PF_HISTORY_YEAR], &year)) {
        // The new year may move the row within the list, so its line is looked up again by row
        // number.
        Set_History_Year(row, static_cast<int32_t>(year));
        Sort_Player_History(nTeam, nPlayer);
        return Line_Of_History_Row(nTeam, nPlayer, row);
    }
    return line;
}

const char* Counter_Label(int nTeam, int nPlayer, int stat) {
    return Season_Stat_Label(Position_Group(nTeam, nPlayer), stat);
}

// A 0 in POSITION_RATINGS marks an unused place. A position or index outside the table is turned
// into the same 0, so both give a blank line.
void Rating_Line_Text(int nTeam, int nPlayer, int i, char* dst, std::size_t capacity) {
    const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    const int rating =
        position >= 0 && position < NUM_POSITIONS && i >= 0 && i < 5 ? POSITION_RATINGS[position][i] : 0;
    if (rating == 0) {
        Write_Text(dst, capacity, "%s", "");
        return;
    }
    Write_Text(dst, capacity, "%s: %d", Rating_Label(rating),
               Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating));
}

// The quarterback is tested separately so that a move to or from that position asks even within
// one group. Other moves inside a group go through silently and keep the statistics.
bool Position_Change_Asks(int p, int q) {
    return Group_Of_Position(p) != Group_Of_Position(q) || p == POS_QB || q == POS_QB;
}

// False means an empty slot or a Cancel. Choosing the present position, or a number that is no
// position, returns true with nothing changed. The question comes before any write, so Cancel
// leaves the record whole.
bool Change_Player_Position(int nTeam, int* pPlayer, int position) {
    const int nPlayer = *pPlayer;
    if (!Player_Exists(nTeam, nPlayer)) return false;
    const int old = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    if (position == old || position < 0 || position >= NUM_POSITIONS) return true;
    if (Position_Change_Asks(old, position)) {
        char from[TEXT_HELPER_SIZE];
        char to[TEXT_HELPER_SIZE];
        Position_Name(old, from);
        Position_Name(position, to);
        if (Ask_Question(
                "Position Change", MB_OK_CANCEL,
                "Changing this player from %s to %s will clear the player's stats and cause a re-sorting "
                "of your team.",
                from, to) != ID_OK)
            return false;
        // The reset must come first: it covers the Predicted line too and would otherwise undo the
        // norms written next.
        Reset_Player_Stats(nTeam, nPlayer);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            Set_Season_Stat(nTeam, nPlayer, PREDICTED, stat, RATING_NORMS[position][stat]);
    }
    // A league roster keeps its units together; the pools keep their order.
    if (nTeam < LEAGUE_TEAMS) {
        *pPlayer = Change_Position(nTeam, nPlayer, position);
    } else {
        Set_Vital_Stat(nTeam, nPlayer, VS_POSITION, position);
    }
    return true;
}

// Two limits apply: the player's own list, checked here, and the shared table, whose lack of room
// shows as NO_HISTORY_ROW. The new row is sorted into place before its line is looked up.
int Add_History_Line(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer) || Count_History_Entries(nTeam, nPlayer) >= HISTORY_LIST_LENGTH)
        return -1;
    const int32_t row = Open_History_Row(nTeam, nPlayer, false);
    if (row == NO_HISTORY_ROW) return -1;
    Sort_Player_History(nTeam, nPlayer);
    return Line_Of_History_Row(nTeam, nPlayer, row);
}

// The row is looked up before the question, so a season line or a missing entry never brings up
// the box.
bool Erase_History_Line(int nTeam, int nPlayer, int line) {
    if (History_Row(nTeam, nPlayer, line) == NO_HISTORY_ROW) return false;
    if (Ask_Question(VERIFY_TITLE, MB_OK_CANCEL, "%s", VERIFY_TEXT) != ID_OK) return false;
    return Delete_History_Entry(nTeam, nPlayer, line - SEASON_LINES) != 0;
}

bool Clear_Player_Statistics(int nTeam, int nPlayer, int line) {
    if (!Player_Exists(nTeam, nPlayer)) return false;
    if (Ask_Question(VERIFY_TITLE, MB_OK_CANCEL, "%s", VERIFY_TEXT) != ID_OK) return false;
    Reset_Player_Stats(nTeam, nPlayer);
    // Runs after the reset, so the line shown ends at zero whatever the reset leaves in it.
    for (int stat = 0; stat < SEASON_STATS; ++stat) Set_Season_Stat(nTeam, nPlayer, line, stat, 0);
    return true;
}

int Copy_Edited_Player(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return NO_PLAYER;
    // The slot is found before anything is written, so a full team is left unchanged.
    const int slot = Find_Empty_Slot(nTeam);
    if (slot == NO_PLAYER) {
        char nickname[TEXT_HELPER_SIZE];
        Team_Nickname(nTeam, nickname);
        Show_Message("Cannot Copy Player", "The %s do not have space for another player.", nickname);
        return NO_PLAYER;
    }
    // The whole record is copied first; the history, ID and names taken over from the original are
    // then replaced one by one.
    Copy_Player(nTeam, slot, nTeam, nPlayer);
    // The rows stay the original's: two owners of one row would lose it to
    // either's erasing and be credited both with every game in it.
    Detach_Player_History(nTeam, slot);
    // The copy needs its own ID before the regrouping below, since a shared one could lead the
    // search back to the original.
    Assign_Player_ID(nTeam, slot);
    Set_First_Name(nTeam, slot, "New");
    Set_Last_Name(nTeam, slot, "Player");
    if (nTeam >= LEAGUE_TEAMS) return slot;
    // He stands after the kickers now: a league roster keeps its units together.
    const int32_t id = Get_Vital_Stat(nTeam, slot, VS_ID);
    // Regrouping can move the copy to another slot, so he is found again by ID; found[1] is his
    // slot there. The old slot is returned only if the search fails.
    Group_Roster_By_Unit(nTeam);
    int8_t found[2];
    return Find_Player_ID(found, id) ? found[1] : slot;
}

bool Delete_Edited_Player(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return false;
    const char* text =
        Count_Players(nTeam) >= PLAYERS_KEPT_WITHOUT_WARNING
            ? "Completely eliminate player from game?"
            : "This will reduce the number of players below those required for a team, and may "
              "cause serious errors if not rectified.";
    // The count only chooses the wording; the user can confirm the deletion in either case.
    if (Ask_Question("Delete Player", MB_OK_CANCEL, "%s", text) != ID_OK) return false;
    Delete_Player(nTeam, nPlayer);
    return true;
}
