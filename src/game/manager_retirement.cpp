/*
 * Ends a manager's career and records it in the hall of fame. Retire picks the best human team,
 * reads the permanent file and compares the team's rating with the last entry of the list for the
 * current difficulty. After the user agrees, Enter_Hall_Of_Fame changes only the copy in memory,
 * and Retire then writes the whole file. The lists must stay sorted by falling rating, since both
 * the comparison and the search for a place depend on it.
 */
#include "game/manager_retirement.h"

#include "database/financial_stats.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "platform/messages.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int BRIXO_LEVEL = 3;
constexpr char RETIREMENT_TITLE[] = "Retirement";

// The place a rating takes: below every entry from the top rated at least as
// high; FAME_ENTRIES when it takes none.
int Place_For(const FAME_ENTRY (&list)[FAME_ENTRIES], int32_t rating) {
    // Among ratings 900, 850, 850 and 700 a new 850 takes place 3, below its equals. The index is
    // tested first, so the search stops at the list's end without reading past it.
    int d = 0;
    while (d < FAME_ENTRIES && list[d].rating >= rating) ++d;
    return d;
}

} // namespace

int Best_Human_Team() {
    int best = 0;
    int32_t bestRating = 0;
    // Without this flag a first human team with a negative rating would lose to the starting 0 and
    // team 0 would be returned instead.
    bool bFound = false;
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Is_Human_Team(nTeam)) continue;
        const int32_t rating = Get_Franchise_History(nTeam, FH_SCORE);
        if (!bFound || rating >= bestRating) {
            best = nTeam;
            bestRating = rating;
            bFound = true;
        }
    }
    return best;
}

int32_t Fame_Secret_Code(const char* name) {
    // FNV-1a over the upper-cased name, folded into six decimal digits.
    uint32_t hash = 2166136261u;
    for (const char* p = name; *p; ++p) {
        hash ^= static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(*p)));
        hash *= 16777619u;
    }
    // The remainder is at most 899999, so the code lies between 100000 and 999999 and has six
    // digits without leading zeros.
    return static_cast<int32_t>(hash % 900000u + 100000u);
}

int Enter_Hall_Of_Fame(FAME_FILE& file, int32_t valid) {
    const int team = Best_Human_Team();
    const int32_t rating = Get_Franchise_History(team, FH_SCORE);
    const int32_t level = Get_Difficulty(); // 0..3
    FAME_ENTRY(&list)[FAME_ENTRIES] = file.lists[level];
    const int d = Place_For(list, rating);
    if (d >= FAME_ENTRIES) return -1;
    // Runs from the bottom up so that each entry is copied before it is overwritten; the tenth
    // drops out. For d = 9 nothing moves and the last entry is simply replaced.
    for (int r = FAME_ENTRIES - 1; r > d; --r) list[r] = list[r - 1];

    FAME_ENTRY& e = list[d];
    std::memset(&e, 0, sizeof e);
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, team, TS_MANAGER);
    Copy_Fixed_String(e.szName, sizeof e.szName, manager);
    Team_City(team, e.szCity, sizeof e.szCity);
    e.firstYear = Get_League_Value(LV_BASE_YEAR);
    e.lastYear = Get_Season_Year() - 1;
    e.wins = Get_Franchise_History(team, FH_WINS);
    e.losses = Get_Franchise_History(team, FH_LOSSES);
    e.ties = Get_Franchise_History(team, FH_TIES);
    e.playoffWins = Get_Franchise_History(team, FH_PLAYOFF_WINS);
    e.playoffLosses = Get_Franchise_History(team, FH_PLAYOFF_LOSSES);
    e.rating = rating;
    e.bonus = Get_Team_Financial_Stat(team, FS_RATING_BONUS);

    if (valid != 0) {
        e.status = FAME_EARNED;
        if (d == 0 && level == BRIXO_LEVEL) {
            Show_Message(
                "Congratulations!",
                "You have earned the #1 spot at the BRIXO level of difficulty. Your secret code is %d.",
                Fame_Secret_Code(e.szName));
        }
    } else {
        e.status = FAME_WITH_HELP;
        Show_Message(
            "Brixo Rating",
            "You used either Commissioner Mode, Advanced Game Options, or Resume Game to achieve your "
            "Brixo Rating. It will be shown in gray. Brixo Ratings earned without these features are "
            "shown in white.");
    }
    return d;
}

bool Retire() {
    const int team = Best_Human_Team();
    const int32_t rating = Get_Franchise_History(team, FH_SCORE);
    const int32_t level = Get_Difficulty(); // 0..3
    const int32_t valid = Get_Setting(SETTING_RATING_WARNING);

    // A file that exists but cannot be read reads as zeros and is never overwritten.
    static FAME_FILE s_File;
    const bool bReadable = Read_Fame_File_For_Change(s_File);
    // In a sorted list this is the same test as Place_For finding no place, so the call below does
    // enter the career. Ratings are in tenths: 853 is shown as 85.3. Retiring without qualifying
    // leaves the file untouched.
    if (s_File.lists[level][FAME_ENTRIES - 1].rating >= rating) {
        return Ask_Question(RETIREMENT_TITLE, MB_YES_NO,
                            "Your Brixo Rating of %d.%d does not qualify for the Brixo Hall Of Fame. Retire "
                            "anyway?",
                            rating / 10, rating % 10) == ID_YES;
    }
    if (Ask_Question(
            RETIREMENT_TITLE, MB_YES_NO,
            "Congratulations. Your score qualifies for the Brixo Hall Of Fame. Are you sure you want to "
            "retire?") != ID_YES)
        return false;
    Enter_Hall_Of_Fame(s_File, valid);
    // Unless the career is kept, the user goes on playing and can retire again.
    return bReadable && Write_Fame_File(s_File);
}
