/*
 * Turns league numbers into display text, written into the caller's buffer within the capacity
 * given. The words come from the string table, from literals here or from the active universe
 * block. Position texts build on one another, from the plain name to lower case to the "at" form.
 * Team texts first fetch the stored string into a local buffer of full field size and then format
 * it.
 */
#include "database/text_helpers.h"

#include "base/arithmetic.h"
#include "base/string_table.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"

namespace {

const char* const DIFFICULTY_LABELS[] = {"Fan", "Coach", "Manager", "Brixo"};

} // namespace

// Each word spans 100 points: 700 to 799 gives word 1 and 850 gives word 2. Everything below 700
// shares word 0, and 1300 or more gives word 7.
void Loyalty_Word(int32_t v, char* dst, std::size_t capacity) {
    Write_Text(dst, capacity, "%s", Get_String(STR_LOYALTY_WORDS + Clamp(0, 7, v / 100 - 6)));
}

// n is the 1-based week, held in 64 bits so the addition cannot overflow. If phase[1] is 18, week
// index 16 reads "Week 17" and index 17 reads "Wild Card". Later weeks that match no phase week
// fall through to "Off Season".
void Week_Label(int32_t w, char* dst, std::size_t capacity) {
    if (w == -1) w = Get_Week();
    int64_t n = static_cast<int64_t>(w) + 1;
    const int32_t* phase = Universe().phaseWeeks;
    if (n < phase[1]) {
        Write_Text(dst, capacity, "Week %lld", static_cast<long long>(n));
        return;
    }
    static const char* const PHASE_LABELS[] = {"Wild Card", "Division Game", "Conference", "Super Bowl",
                                               "Pro Bowl"};
    for (int i = 1; i < PHASE_WEEKS; ++i) {
        if (n == phase[i]) {
            Write_Text(dst, capacity, "%s", PHASE_LABELS[i - 1]);
            return;
        }
    }
    Write_Text(dst, capacity, "Off Season");
}

void Year_Text(char* dst, std::size_t capacity) {
    Write_Text(dst, capacity, "%d", Get_Season_Year());
}

void Difficulty_Label(int32_t level, char* dst, std::size_t capacity) {
    Write_Text(dst, capacity, "%s", DIFFICULTY_LABELS[Clamp(0, 3, level)]);
}

void Manager_Face_File(int nTeam, char* dst, std::size_t capacity) {
    // 11 and 36 share no factor, so the 36 league teams get 36 different pictures: team 3 gets 33.
    // The second remainder keeps negative team numbers in 0..35.
    int32_t c = ((nTeam * 11) % 36 + 36) % 36;
    // From season index 16 on, one more picture per season moves to the second set of 36: at index
    // 20, numbers 0 to 4 become 36 to 40.
    if (c < Get_Season_Index() - 15) c += 36;
    Write_Text(dst, capacity, "dialogs/faces/gm%d.jpg", c);
}

void Position_Name(int p, char* dst, std::size_t capacity) {
    if (p >= 0 && p < NUM_POSITIONS) {
        Write_Text(dst, capacity, "%s", Get_String(STR_POSITION_NAMES + p));
    } else {
        Write_Text(dst, capacity, "%s", p == POS_ANY ? "Any Position" : "<Error>");
    }
}

void Position_Name_Lower(int p, char* dst, std::size_t capacity) {
    Position_Name(p, dst, capacity);
    if (capacity > 0) Lower_Case(dst);
}

void Position_At(int p, char* dst, std::size_t capacity) {
    char name[TEXT_HELPER_SIZE];
    Position_Name_Lower(p, name, sizeof name);
    Write_Text(dst, capacity, "at %s", name);
}

// A negative position gets the abbreviation of position 0, whereas Position_Name writes "<Error>"
// for it.
void Position_Abbreviation(int p, char* dst, std::size_t capacity) {
    if (p < 0) p = 0;
    if (p < NUM_POSITIONS) {
        Write_Text(dst, capacity, "%s", Get_String(STR_POSITION_ABBREVIATIONS + p));
    } else {
        Write_Text(dst, capacity, "%s", p == POS_ANY ? "Any" : "");
    }
}

namespace {
void Team_String_Text(int nTeam, int index, char* dst, std::size_t capacity) {
    // Get_Team_String needs a full-size buffer, so the text goes through this one and a caller may
    // pass a smaller capacity.
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    Write_Text(dst, capacity, "%s", text);
}
} // namespace

void Team_City(int nTeam, char* dst, std::size_t capacity) {
    if (nTeam == NO_TEAM || nTeam > FREE_AGENTS) {
        Write_Text(dst, capacity, "%s", "");
        return;
    }
    Team_String_Text(nTeam, TS_CITY, dst, capacity);
}

void Team_Nickname(int nTeam, char* dst, std::size_t capacity) {
    if (nTeam < 0 || nTeam > HALL_OF_FAME) {
        Write_Text(dst, capacity, "%s", "");
        return;
    }
    Team_String_Text(nTeam, TS_NICKNAME, dst, capacity);
}

void Team_Abbreviation(int nTeam, char* dst, std::size_t capacity) {
    Team_String_Text(nTeam, TS_ABBREVIATION, dst, capacity);
}

void Get_Team_Label(int nTeam, char* dst, std::size_t capacity) {
    // The special team numbers are handled before the league teams. The draft round setting counts
    // from 0, so 2 gives "Third Round Draft Pick".
    if (College_Pool_Team(nTeam)) {
        char round[TEXT_HELPER_SIZE];
        Ordinal_Words(Get_Setting(SETTING_DRAFT_ROUND) + 1, round, sizeof round);
        Capitalise_First(round);
        Write_Text(dst, capacity, "%s Round Draft Pick", round);
    } else if (nTeam == FREE_AGENTS) {
        Write_Text(dst, capacity, "%s", "Free Agent");
    } else if (nTeam == HALL_OF_FAME) {
        // The range test runs before Valid_Team, so an unknown number gives an empty text without
        // being logged.
        Write_Text(dst, capacity, "%s", "Hall Of Fame Inductee");
    } else if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && Valid_Team(nTeam)) {
        char city[TEAM_STRING_SIZE];
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(city, nTeam, TS_CITY);
        Get_Team_String(nickname, nTeam, TS_NICKNAME);
        Write_Text(dst, capacity, "%s %s", city, nickname);
    } else {
        Write_Text(dst, capacity, "%s", "");
    }
}
