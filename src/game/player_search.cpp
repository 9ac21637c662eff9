/*
 * Scans the teams slot by slot for players who meet a set of criteria, describes a player found in
 * a list row and two status lines, and works out and carries out the step that gets him. The
 * criteria travel in a PLAYER_SEARCH, which apart from the name can be loaded from and stored in
 * the game settings. A player found is handed on as a team and slot pair, so the pair is good only
 * while he stays in that slot. A running fantasy draft changes the filter, the status lines and
 * the action alike.
 */
#include "game/player_search.h"

#include "base/text_format.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/transactions.h"
#include "lifecycle/fantasy_draft.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"

#include <cctype>

namespace {

// A position the team wants: the three needs of a position added up above this.
constexpr int32_t WISH_THRESHOLD = 1400;
constexpr int MOST_WISHES = 2;
// Room under the cap (thousands) from which the team line tells the payroll.
constexpr int32_t COMFORTABLE_ROOM = 5000;

// Apart from the two pools named here a team number passes without a check that the team is valid,
// so the search relies on Player_Exists to drop empty slots.
bool Searched_Team(int nTeam) {
    if (nTeam == HALL_OF_FAME) return false;
    if (College_Pool_Team(nTeam)) return Draft_Is_Running();
    return true;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char from 128 up can
    // be, hence the cast to unsigned char.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// Thousands of dollars as "$1,250,000".
std::string Money_Text(int32_t thousands) {
    char text[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(thousands, text);
    return text;
}

// Up to two positions, the team's greatest needs, or "anyone who can help
// the team".
std::string Wish_List(int nTeam) {
    TEAM_NEEDS needs;
    Get_Team_Needs(nTeam, needs);
    std::string wishes;
    // Each round takes the position with the greatest total and then clears its needs, so the next
    // round finds the runner-up.
    for (int wish = 0; wish < MOST_WISHES; ++wish) {
        int best = -1;
        // Starting from the threshold makes it a floor. Totals of 1500, 1400 and 1900 name the
        // third position and then the first; the 1400 isn't above the floor. With equal totals the
        // lower position number wins.
        int32_t bestTotal = WISH_THRESHOLD;
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            int32_t total = 0;
            for (int category = 0; category < PLAYER_CATEGORIES; ++category)
                total += needs.need[Need_Index(p, category)];
            if (total > bestTotal) {
                best = p;
                bestTotal = total;
            }
        }
        if (best < 0) break;
        // Its total becomes 0, below the threshold, so the same position can't be named twice.
        for (int category = 0; category < PLAYER_CATEGORIES; ++category)
            needs.need[Need_Index(best, category)] = 0;
        if (!wishes.empty()) wishes += ", ";
        wishes += Plural_Position_Name(best);
    }
    return wishes.empty() ? "anyone who can help the team" : wishes;
}

std::string Team_Cap_Line(int nTeam) {
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(nTeam, nickname);
    const int32_t payroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    // In thousands, like the payroll; the cap is divided by 1000 to match. A cap of 80,000,000 and
    // a payroll of 76,000 leave 4,000, so the line tells the room. A payroll of 75,000 leaves
    // 5,000 and the line tells the payroll instead. A room of exactly 0 still counts as under the
    // cap.
    const int32_t room = Get_League_Value(LV_SALARY_CAP) / 1000 - payroll;
    char line[2 * TEXT_HELPER_SIZE];
    if (room < 0) {
        Write_Text(line, sizeof line, "The %s are exceeding the salary cap", nickname);
    } else if (room >= COMFORTABLE_ROOM) {
        Write_Text(line, sizeof line, "The %s currently have a %s total payroll", nickname,
                   Money_Text(payroll).c_str());
    } else {
        Write_Text(line, sizeof line, "The %s are %s under the salary cap", nickname,
                   Money_Text(room).c_str());
    }
    return line;
}

// How a scout would put a rating in a word.
const char* Rating_Word(int32_t rating) {
    // The tests run from the top down, so each needs just its lower bound: 89 is Great, and
    // whatever is below 60 is Poor.
    if (rating >= 90) return "Elite";
    if (rating >= 80) return "Great";
    if (rating >= 70) return "Good";
    if (rating >= 60) return "Fair";
    return "Poor";
}

// "Smith (Great/Good/Fair/Poor) is 24, earning $1,250,000 thru 2005.": his
// position's first four ratings in words, his salary and the last season of
// his contract.
std::string Fantasy_Player_Line(int nTeam, int nPlayer) {
    char lastName[PLAYER_NAME_SIZE];
    Get_Last_Name(nTeam, nPlayer, lastName);
    const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    // A rating the position lacks keeps its empty word and the slashes stay, so a position with
    // two ratings reads like (Great/Good//).
    const char* words[4] = {"", "", "", ""};
    for (int i = 0; i < 4; ++i) {
        // Rating 0 marks an unused entry. A position outside the table gets it too, which keeps
        // the index within POSITION_RATINGS.
        const int rating = position >= 0 && position < NUM_POSITIONS ? POSITION_RATINGS[position][i] : 0;
        if (rating != 0) words[i] = Rating_Word(Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating));
    }
    char line[2 * TEXT_HELPER_SIZE];
    // The contract years are added to the current season: 2 years in 2003 give "thru 2005". The
    // string from Money_Text lives until the whole call is done, so its c_str() stays valid while
    // the line is formatted.
    Write_Text(line, sizeof line, "%s (%s/%s/%s/%s) is %d, earning %s thru %d.", lastName, words[0], words[1],
               words[2], words[3], Get_Vital_Stat(nTeam, nPlayer, VS_AGE),
               Money_Text(Get_Vital_Stat(nTeam, nPlayer, VS_SALARY)).c_str(),
               Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) + Get_Season_Year());
    return line;
}

} // namespace

std::string Plural_Position_Name(int position) {
    char name[TEXT_HELPER_SIZE];
    Position_Name(position, name);
    // The ending is added in place, so the buffer needs room beyond the bare name; the capacity is
    // passed for that reason.
    Pluralize(name, sizeof name);
    return name;
}

PLAYER_SEARCH Saved_Player_Search() {
    PLAYER_SEARCH search;
    search.position = Get_Setting(SETTING_FIND_POSITION);
    // A stored position out of range falls back to any position. The other criteria are taken as
    // they are stored.
    if (search.position < 0 || search.position > FIND_ANY_POSITION) search.position = FIND_ANY_POSITION;
    search.ageLimit = Get_Setting(SETTING_FIND_AGE);
    for (int i = 0; i < FIND_MINIMUMS; ++i) search.minimums[i] = Get_Setting(SETTING_FIND_MINIMUM + i);
    search.salaryLimit = Get_Setting(SETTING_FIND_SALARY);
    return search;
}

void Save_Player_Search(const PLAYER_SEARCH& search) {
    Set_Setting(SETTING_FIND_POSITION, search.position);
    Set_Setting(SETTING_FIND_AGE, search.ageLimit);
    // The minimums occupy consecutive settings in the order in which Saved_Player_Search reads
    // them back, so the two loops must change together.
    for (int i = 0; i < FIND_MINIMUMS; ++i) Set_Setting(SETTING_FIND_MINIMUM + i, search.minimums[i]);
    Set_Setting(SETTING_FIND_SALARY, search.salaryLimit);
}

void Open_Player_Search() {
    Set_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED, 0);
}

bool Player_Matches(const PLAYER_SEARCH& search, int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return false;
    const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    const bool bAnyPosition = search.position == FIND_ANY_POSITION;
    if (!bAnyPosition && position != search.position) return false;
    if (!search.name.empty()) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        if (Upper(name).find(Upper(search.name)) == std::string::npos) return false;
    }
    // The two limits differ at the edge: a salary equal to salaryLimit passes, while an age equal
    // to ageLimit fails. An age limit of 24 takes players up to 23.
    if (Get_Vital_Stat(nTeam, nPlayer, VS_SALARY) > search.salaryLimit) return false;
    if (Get_Vital_Stat(nTeam, nPlayer, VS_AGE) >= search.ageLimit) return false;
    if (Get_Fantasy_Draft_Phase() != FANTASY_NONE &&
        Get_Vital_Stat(nTeam, nPlayer, VS_DESTINATION_TEAM) != NO_TEAM)
        return false;
    // The minimums belong to the ratings of one position, so they are ignored when any position
    // will do. Below this line the player's position equals search.position, which the caller must
    // keep in 0..13 for the table index to hold.
    if (bAnyPosition) return true;
    for (int i = 0; i < FIND_MINIMUMS; ++i) {
        const int rating = POSITION_RATINGS[position][i];
        if (rating != 0 && Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating) < search.minimums[i])
            return false;
    }
    return true;
}

int Find_Players(const PLAYER_SEARCH& search, FOUND_PLAYER (&found)[MOST_FOUND_PLAYERS]) {
    // Set again right after the ordering, the flag lets later searches of the same dialog skip
    // that work.
    if (Get_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED) == 0) {
        Order_Computer_Depth_Charts();
        Set_Setting(SETTING_FIND_DEPTH_CHARTS_ORDERED, 1);
    }
    int count = 0;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        if (!Searched_Team(nTeam)) continue;
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            if (!Player_Matches(search, nTeam, nPlayer)) continue;
            found[count++] = {nTeam, nPlayer};
            // Testing right after each store keeps the index inside the array. A full list doesn't
            // tell whether further players would have matched.
            if (count == MOST_FOUND_PLAYERS) return count;
        }
    }
    return count;
}

void Found_Player_Row(int nTeam, int nPlayer, char* dst, std::size_t capacity) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Sort_Name(nTeam, nPlayer, name);
    char team[TEXT_HELPER_SIZE] = "Undrafted";
    if (!College_Pool_Team(nTeam)) Get_Team_Label(nTeam, team);
    Write_Text(dst, capacity, "%s\t%s", name, team);
}

void Found_Player_Status(int nTeam, int nPlayer, std::string* pLine1, std::string* pLine2) {
    if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
        *pLine1 = FANTASY_SEARCH_NOTE;
        *pLine2 = Fantasy_Player_Line(nTeam, nPlayer);
        return;
    }
    char line[2 * TEXT_HELPER_SIZE];
    // The pools have the numbers from LEAGUE_TEAMS up. They are dealt with here, so the city and
    // the wish list below are asked for league numbers only.
    if (nTeam >= LEAGUE_TEAMS) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        Write_Text(line, sizeof line, "%s is seeking a %s salary", name,
                   Money_Text(Get_Vital_Stat(nTeam, nPlayer, VS_SALARY)).c_str());
        *pLine1 = line;
        *pLine2 = Team_Cap_Line(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM));
        return;
    }
    char city[TEXT_HELPER_SIZE];
    Team_City(nTeam, city);
    Write_Text(line, sizeof line, "%s is seeking %s...", city, Wish_List(nTeam).c_str());
    *pLine1 = line;
    *pLine2 = Team_Cap_Line(nTeam);
}

GO_GET_ACTION Go_Get_Action(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer) || nTeam == HALL_OF_FAME) return GO_GET_NOTHING;
    // This branch returns in either case, so the rule below about the user's own players doesn't
    // apply during a fantasy draft.
    if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
        // The user picks for his own teams only, and only the undrafted.
        const int onClock = Fantasy_Team_On_Clock();
        const bool bUsersPick = onClock != NO_TEAM && Is_Human_Team(onClock) &&
                                Get_Vital_Stat(nTeam, nPlayer, VS_DESTINATION_TEAM) == NO_TEAM;
        return bUsersPick ? GO_GET_DRAFT : GO_GET_NOTHING;
    }
    // A trade with himself, or a player no screen can sign now.
    if (nTeam == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)) return GO_GET_NOTHING;
    if (nTeam == FREE_AGENTS) return GO_GET_FREE_AGENT;
    // The free agents are already handled, so a number from LEAGUE_TEAMS up is a pool from which
    // nobody can be signed.
    return nTeam < LEAGUE_TEAMS ? GO_GET_TRADE : GO_GET_NOTHING;
}

GO_GET_ACTION Go_Get_Player(int nTeam, int nPlayer) {
    const GO_GET_ACTION action = Go_Get_Action(nTeam, nPlayer);
    switch (action) {
    case GO_GET_DRAFT:
        // A pick returns at once and leaves the view settings alone. One that Record_Fantasy_Pick
        // turns down is reported as nothing done.
        return Record_Fantasy_Pick(nTeam, nPlayer, Fantasy_Team_On_Clock()) ? action : GO_GET_NOTHING;
    case GO_GET_TRADE:
        // Checked before the offer is prepared, so a refusal leaves no new offer and the view
        // settings as they were.
        if (!Check_Trading_Deadline()) return GO_GET_NOTHING;
        Start_Trade_For_Player(nTeam, nPlayer);
        break;
    case GO_GET_FREE_AGENT:
        break;
    case GO_GET_NOTHING:
        return action;
    }
    // Only the trade and the free agent get here, the two actions that are followed by a screen
    // showing the player.
    Set_Setting(SETTING_VIEW_TEAM, nTeam);
    Set_Setting(SETTING_VIEW_SLOT, nPlayer);
    return action;
}
