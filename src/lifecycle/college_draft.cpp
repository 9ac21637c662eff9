// The college draft: order, picks, report and the end of the draft.
#include "lifecycle/college_draft.h"

#include "base/arithmetic.h"
#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"
#include "lifecycle/player_generation.h"
#include "managers/free_agency.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/progress_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Null until installed. While it is null, Run_Computer_Picks lets the computer pick for human
// teams too, since it has nobody to ask.
Human_Draft_Pick_Function g_pHumanPick = nullptr;
New_Season_Function g_pNewSeason = nullptr;
Draft_Page_Function g_pDraftPage = nullptr;

// The bases put teams into bands for Compute_Draft_Order, where the highest key picks first. They
// lie 10000 apart so that league rank and 100 points per game of win margin order teams within a
// band without carrying one into the next.
constexpr int32_t CHAMPION_BASE = 10000;
constexpr int32_t FINALIST_BASE = 20000;
constexpr int32_t OTHER_BASE = 30000;
// Progress steps of the signing round at the end of the draft.
constexpr int32_t SPREE_STEPS = 2 * LEAGUE_TEAMS;
// College years by experience -4..-1.
constexpr const char* COLLEGE_YEARS[] = {"Fr", "So", "Jr", "Sr"};

// The college scores of the class being drafted, by position, lowest first:
// the players still in the pool and those drafted from it, who stay college
// players (negative experience) wherever they are until the draft ends. So
// a prospect's rank in his class is the same at every pick.
using CLASS_SCORES = std::array<std::vector<int32_t>, NUM_POSITIONS>;

// Walks league teams, free agents and the pool, because a drafted prospect leaves the pool but
// must still count in his class. Outside the pool, negative experience is what tells him from a
// professional.
CLASS_SCORES Collect_Class_Scores() {
    CLASS_SCORES scores;
    for (int t = 0; t <= COLLEGE_POOL_LAST; ++t) {
        if (t == HALL_OF_FAME) continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Player_Exists(t, s) || (!College_Pool_Team(t) && Get_Vital_Stat(t, s, VS_EXPERIENCE) >= 0))
                continue;
            int32_t position = Get_Vital_Stat(t, s, VS_POSITION);
            if (position >= 0 && position < NUM_POSITIONS)
                scores[static_cast<size_t>(position)].push_back(Get_Vital_Stat(t, s, VS_COLLEGE_SCORE));
        }
    }
    // Class_Rank searches these lists by bisection, so they must be sorted.
    for (std::vector<int32_t>& list : scores) std::sort(list.begin(), list.end());
    return scores;
}

// Per mille of the class's players at a position whose college score is
// below the given one, the equal ones counted half. College scores are not
// comparable across positions; ranks within a position are.
int32_t Class_Rank(const std::vector<int32_t>& scores, int32_t score) {
    // For scores 500, 600, 600, 700 and a score of 600, below is 1 and upTo is 3, giving 1000 * 4
    // / 8 = 500. A position's only prospect gets 500 as well. The list must not be empty, for its
    // size is the divisor; a prospect taken from the pool is in his own list.
    auto below = std::lower_bound(scores.begin(), scores.end(), score) - scores.begin();
    auto upTo = std::upper_bound(scores.begin(), scores.end(), score) - scores.begin();
    return Mul_Div(1000, static_cast<int32_t>(below + upTo), 2 * static_cast<int32_t>(scores.size()));
}

int Draft_Round() {
    return Get_Setting(SETTING_DRAFT_ROUND);
}
int Draft_Pick() {
    return Get_Setting(SETTING_DRAFT_PICK);
}

// Sorts team numbers 0..N-1 by a key, highest first, with the adjacent
// exchanges of a bubble sort, so that equal keys keep team-number order.
template <typename Key> std::array<int, LEAGUE_TEAMS> Order_By(int n, Key key) {
    // n may be at most LEAGUE_TEAMS; entries from n on stay 0 and mean nothing. The key is
    // computed anew at each comparison, so it must give the same answer throughout the sort.
    std::array<int, LEAGUE_TEAMS> order{};
    for (int k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
    for (int pass = n - 1; pass > 0; --pass) {
        for (int k = 0; k < pass; ++k) {
            auto a = static_cast<size_t>(k);
            // Only a strictly smaller key moves back; exchanging equal ones would lose the
            // team-number order.
            if (key(order[a]) < key(order[a + 1])) std::swap(order[a], order[a + 1]);
        }
    }
    return order;
}

std::filesystem::path Report_Path() {
    char name[32];
    // The season index is cut to its last two digits, so seasons 100 apart share a report name.
    std::snprintf(name, sizeof name, DRAFT_REPORT_FORMAT, Get_Season_Index() % 100);
    return Game_Path(name);
}

void Append_Report(const std::string& text) {
    std::filesystem::path path = Report_Path();
    std::FILE* pFile = std::fopen(path.string().c_str(), "a");
    // The first failure may only mean that the folder does not exist yet, so it is made and the
    // file tried once more. A second failure is logged and the draft goes on without the text.
    if (!pFile) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        pFile = std::fopen(path.string().c_str(), "a");
    }
    if (!pFile) {
        Log_Error("Cannot write the draft report %s", path.string().c_str());
        return;
    }
    // The file is opened and closed for each piece of text, so the report on disk is complete up
    // to the last pick while the draft waits for a user.
    std::fputs(text.c_str(), pFile);
    std::fclose(pFile);
}

void Write_Round_Header(int round) {
    char word[TEXT_HELPER_SIZE];
    // Rounds are stored from 0 but written from 1.
    Ordinal_Words(round + 1, word);
    Upper_Case(word);
    char line[TEXT_HELPER_SIZE + 64];
    std::snprintf(line, sizeof line, "\n================= %s ROUND =================\n", word);
    Append_Report(line);
}

// Reads the player from his pool slot, so it must run before he is moved. Human teams stand out by
// their nickname in capitals.
void Write_Pick_Line(int nTeam, int nPoolTeam, int nPlayer) {
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(nTeam, nickname);
    if (Is_Human_Team(nTeam)) Upper_Case(nickname);
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(nPoolTeam, nPlayer, name);
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(nPoolTeam, nPlayer, VS_POSITION), position);
    char line[2 * TEXT_HELPER_SIZE + PLAYER_NAME_SIZE + 32];
    std::snprintf(line, sizeof line, " %-15s %-25s (%s)\n", nickname, name, position);
    Append_Report(line);
}

// The part of a pick that the computer's and the user's picks share: the
// report line, the draft fields, the move into the team after the last
// player of his unit and his first history row.
void Place_Draft_Pick(int nTeam, int nPoolTeam, int nPlayer) {
    // The report line and both draft fields are written while the player is still at nPoolTeam and
    // nPlayer; once moved, only the returned slot finds him. The round and pick settings must
    // still be those of this pick, so callers advance the draft afterwards.
    Write_Pick_Line(nTeam, nPoolTeam, nPlayer);
    int round = Draft_Round();
    int32_t overall = round * Count_Teams() + Draft_Pick() + 1;
    // Two numbers share one field: team 7 drafting in 2001 stores 8 * 10000 + 2001 = 82001.
    Set_Vital_Stat(nPoolTeam, nPlayer, VS_DRAFT_TEAM_YEAR, (nTeam + 1) * 10000 + Get_Season_Year());
    // With 30 teams, the fifth pick of the second round has overall 1 * 30 + 4 + 1 = 35 and is
    // stored as 20035.
    Set_Vital_Stat(nPoolTeam, nPlayer, VS_DRAFT_ROUND_PICK, (round + 1) * 10000 + overall);
    int slot = Move_Player_To_Team(nTeam, nPoolTeam, nPlayer);
    // No history row is opened when the move gave no slot.
    if (slot != NO_PLAYER) Open_History_Row(nTeam, slot, true);
}

// The caller's name serves only the log line, so that a bad argument can be traced to the function
// that received it.
bool Draft_Arguments_Valid(int nTeam, int nPoolTeam, int nPlayer, const char* caller) {
    if (League_Team_Number(nTeam) && Valid_Team(nTeam) && College_Pool_Team(nPoolTeam) && nPlayer >= 0 &&
        nPlayer < PLAYERS_PER_TEAM && Player_Exists(nPoolTeam, nPlayer))
        return true;
    Log_Error("Invalid argument in %s(%d,%d,%d)", caller, nTeam, nPoolTeam, nPlayer);
    return false;
}

void Pause_For_Human_Pick(int nTeam) {
    char city[TEXT_HELPER_SIZE];
    char nickname[TEXT_HELPER_SIZE];
    Team_City(nTeam, city);
    Team_Nickname(nTeam, nickname);
    char title[64];
    std::snprintf(title, sizeof title, "Round %d: Overall Pick #%d", Draft_Round() + 1,
                  Draft_Round() * Count_Teams() + Draft_Pick() + 1);
    Show_Message(title, "%s %s: Make your draft pick.\n\n(Choose 'College Draft' from 'Players' menu.)", city,
                 nickname);
}

} // namespace

POOL_LIST Collect_College_Pool() {
    POOL_LIST pool;
    // Slots are gathered by pool team and then by player number, which is the order
    // Sort_College_Pool arranges the players in.
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Player_Exists(t, s)) pool.slots[static_cast<size_t>(pool.count++)] = {t, s};
    }
    return pool;
}

void College_Pool_Row_Text(int nPoolTeam, int nPlayer, char* dst, std::size_t capacity) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Sort_Name(nPoolTeam, nPlayer, name);
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(nPoolTeam, nPlayer, VS_POSITION), position);
    Pad_Left_Double(position, sizeof position, 2);
    const int32_t experience = Get_Vital_Stat(nPoolTeam, nPlayer, VS_EXPERIENCE);
    char year[TEXT_HELPER_SIZE] = "";
    // Experience -4 picks "Fr" and -1 picks "Sr"; any other value leaves the year blank rather
    // than reading outside the table.
    if (experience >= -4 && experience <= -1)
        std::snprintf(year, sizeof year, "%s", COLLEGE_YEARS[experience + 4]);
    Pad_Left_Double(year, sizeof year, 2);
    const int32_t inches = Get_Vital_Stat(nPoolTeam, nPlayer, VS_HEIGHT);
    char height[TEXT_HELPER_SIZE];
    // 74 inches become "6-2".
    std::snprintf(height, sizeof height, "%d-%d", inches / 12, inches % 12);
    Pad_Left_Double(height, sizeof height, 3);
    char weight[TEXT_HELPER_SIZE];
    std::snprintf(weight, sizeof weight, "%d", Get_Vital_Stat(nPoolTeam, nPlayer, VS_WEIGHT));
    Pad_Left_Double(weight, sizeof weight, 3);
    char college[TEXT_HELPER_SIZE];
    Get_College(nPoolTeam, nPlayer, college);
    // Each column ends with a tab, the last one included.
    std::snprintf(dst, capacity, "%s\t%s\t%s\t%s\t%s\t%s\t", name, position, year, height, weight, college);
}

void Set_Human_Draft_Pick_Function(Human_Draft_Pick_Function pFunction) {
    g_pHumanPick = pFunction;
}
void Set_New_Season_Function(New_Season_Function pFunction) {
    g_pNewSeason = pFunction;
}
void Set_Draft_Page_Function(Draft_Page_Function pFunction) {
    g_pDraftPage = pFunction;
}

void Start_College_Draft() {
    // Takes the order from the season just finished and must come before the picks, since
    // Current_Pick_Owner reads it.
    Compute_Draft_Order();
    // Whoever is still in the pool is cleared first, so that the new class is the only one drafted
    // and ranked.
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(t, s);
    }
    Create_College_Class();
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    std::error_code ec;
    // The report is only ever appended to, so one left under the same name has to go first. A
    // missing file is no error here.
    std::filesystem::remove(Report_Path(), ec);
    char title[64];
    std::snprintf(title, sizeof title, "\n               %d COLLEGE DRAFT\n", Get_Season_Year());
    Append_Report(title);
    // Advance_Draft_Pick writes the headers from the second round on; the first one is written
    // here.
    Write_Round_Header(0);
    Run_Computer_Picks();
}

void Compute_Draft_Order() {
    int n = Count_Teams();
    // The yearly statistics are read one season back from the current index.
    int32_t year = Get_Season_Index() - 1;
    auto key = [year](int t) {
        int32_t finish = Get_Team_Yearly_Stat(t, year, SR_FINISH);
        int32_t base = finish == FINISH_LEAGUE_CHAMPION       ? CHAMPION_BASE
                       : finish == FINISH_CONFERENCE_CHAMPION ? FINALIST_BASE
                                                              : OTHER_BASE;
        // A team at 4-12 with rank 25 gets 30000 + 25 + 800 = 30825 and picks before one at 12-4
        // with rank 3, which gets 30000 + 3 - 800 = 29203. Any finalist comes after both, and the
        // champion last.
        return base + Get_Team_Yearly_Stat(t, year, SR_LEAGUE_RANK) -
               100 * (Get_Team_Yearly_Stat(t, year, SR_WINS) - Get_Team_Yearly_Stat(t, year, SR_LOSSES));
    };
    auto order = Order_By(n, key);
    for (int k = 0; k < n; ++k) Set_Draft_Order(k, order[static_cast<size_t>(k)]);
}

// Goes from the pick number to the team whose pick it was by the draft order, then to the team
// that owns it now. If team 5's pick was traded to team 9, the result is 9. NO_TEAM means no draft
// is running or the stored numbers name no league team.
int Current_Pick_Owner() {
    if (!Draft_Is_Running()) return NO_TEAM;
    int pick = Draft_Pick();
    if (pick < 0 || pick >= Count_Teams() || Draft_Round() < 0) return NO_TEAM;
    int issuer = Get_Draft_Order(pick);
    if (!League_Team_Number(issuer)) return NO_TEAM;
    return Stored_League_Team(Get_Pick_Owner(0, Draft_Round(), issuer));
}

void Run_Computer_Picks() {
    // Shows the draft page once before the first pick, then after each pick while the draft still
    // runs.
    if (g_pDraftPage) g_pDraftPage();
    while (Draft_Is_Running()) {
        int owner = Current_Pick_Owner();
        if (owner != NO_TEAM && Valid_Team(owner) && Is_Human_Team(owner) && g_pHumanPick) {
            int poolTeam = NO_TEAM;
            int player = NO_PLAYER;
            // An empty pool passes the pick, a human owner's too.
            if (Choose_Draft_Player(owner, &poolTeam, &player)) {
                Pause_For_Human_Pick(owner);
                // A false result stops the run with the settings still on this pick unless the
                // function moved them, so a later call takes up from there. A true result is
                // advanced below, so the function must not advance the draft itself in that case.
                if (!g_pHumanPick(owner)) return;
            }
        } else if (owner != NO_TEAM && Valid_Team(owner)) {
            Make_Computer_Pick(owner);
        }
        // Also passes a pick that has no valid owner; otherwise the loop would stay on it forever.
        Advance_Draft_Pick();
        if (g_pDraftPage && Draft_Is_Running()) g_pDraftPage();
    }
}

// Weighs each prospect's rank in his class by the team's needs at his position and keeps the
// highest product. Returns 0 with NO_TEAM and NO_PLAYER when the team is invalid or nobody
// qualifies. It changes no record, so Run_Computer_Picks can use it merely to ask whether a pick
// is possible.
int Choose_Draft_Player(int nTeam, int* pPoolTeam, int* pPlayer) {
    *pPoolTeam = NO_TEAM;
    *pPlayer = NO_PLAYER;
    if (!League_Team_Number(nTeam) || !Valid_Team(nTeam)) {
        Log_Error("Invalid team in Choose_Draft_Player(%d)", nTeam);
        return 0;
    }
    TEAM_NEEDS needs;
    Get_Team_Needs(nTeam, needs);
    POOL_LIST pool = Collect_College_Pool();
    CLASS_SCORES classScores = Collect_Class_Scores();
    int64_t best = 0;
    for (int i = 0; i < pool.count; ++i) {
        const POOL_SLOT& slot = pool.slots[static_cast<size_t>(i)];
        int32_t position = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION);
        if (position < 0 || position >= NUM_POSITIONS) continue;
        // The three needs are added to a base of 1000, so a position without any need still weighs
        // 25. Needs totalling 600 give 1600 / 40 = 40, and a rank of 500 then scores 20000.
        int32_t weight =
            (1000 + needs.need[Need_Index(position, NEED_STARTER)] +
             needs.need[Need_Index(position, NEED_BACKUP)] + needs.need[Need_Index(position, NEED_YOUNG)]) /
            40;
        int32_t rank = Class_Rank(classScores[static_cast<size_t>(position)],
                                  Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_COLLEGE_SCORE));
        int64_t value = int64_t{rank} * weight;
        // On equal values the prospect found first in the pool stays chosen.
        if (value > best) {
            best = value;
            *pPoolTeam = slot.nTeam;
            *pPlayer = slot.nPlayer;
        }
    }
    return *pPoolTeam != NO_TEAM;
}

// Picks for any valid team, human ones included when End_College_Draft asks. It may return without
// a pick; moving on to the next one is left to the caller.
void Make_Computer_Pick(int nTeam) {
    int poolTeam = NO_TEAM;
    int player = NO_PLAYER;
    if (!Choose_Draft_Player(nTeam, &poolTeam, &player)) return;
    // Only in the first four rounds (0 to 3) does a full team release a player to make room, the
    // last one in the prospect's position class.
    if (Draft_Round() <= 3 && Count_Players(nTeam) >= PLAYERS_PER_TEAM) {
        int last = Last_Slot_Of_Class(nTeam, Position_Class(poolTeam, player));
        if (last != NO_PLAYER) Release_Player(nTeam, last);
    }
    // A full roster loses the pick.
    if (Count_Players(nTeam) >= PLAYERS_PER_TEAM) return;
    // The terms are refreshed before the length is read from them, and the contract is written
    // into the pool record before Place_Draft_Pick moves the player.
    Refresh_Asking_Terms(poolTeam, player);
    int32_t years = Get_Contract_Length_Demand(poolTeam, player);
    Set_Vital_Stat(poolTeam, player, VS_CONTRACT_YEARS, years);
    Set_Vital_Stat(poolTeam, player, VS_CONTRACT_LENGTH, years);
    // The cash index shifts the rookie bonus in ten-thousandths: index 0 pays it unchanged, 2000
    // pays 12000 / 10000 or 1.2 times as much.
    Set_Vital_Stat(poolTeam, player, VS_BONUS,
                   Mul_Div(Get_Rookie_Bonus(), Get_Team_Financial_Stat(nTeam, FS_CASH_INDEX) + 10000, 10000));
    Place_Draft_Pick(nTeam, poolTeam, player);
}

// Records a pick whose contract is already settled and returns 1, or 0 with nothing moved. It does
// not advance the draft; Draft_For_User does so after it succeeds.
int Record_Draft_Pick(int nTeam, int nPoolTeam, int nPlayer) {
    if (!Draft_Arguments_Valid(nTeam, nPoolTeam, nPlayer, "Record_Draft_Pick")) return 0;
    if (Count_Players(nTeam) >= PLAYERS_PER_TEAM) {
        Report_Full_Roster(nPoolTeam, nPlayer);
        return 0;
    }
    Place_Draft_Pick(nTeam, nPoolTeam, nPlayer);
    return 1;
}

int Human_Pick_On_Clock() {
    const int owner = Current_Pick_Owner();
    return owner != NO_TEAM && Valid_Team(owner) && Is_Human_Team(owner) ? owner : NO_TEAM;
}

// Every refusal leaves the same team on the clock, so the user can choose again. Only a recorded
// pick advances the draft, and the computer picks that follow are not run from here.
USER_DRAFT_RESULT Draft_For_User(int nPoolTeam, int nPlayer) {
    const int nTeam = Human_Pick_On_Clock();
    if (nTeam == NO_TEAM) return USER_PICK_NOT_ON_CLOCK;
    if (!College_Pool_Team(nPoolTeam) || !Player_Exists(nPoolTeam, nPlayer)) return USER_PICK_NOT_IN_POOL;
    // A full roster is told before any negotiation, so that no bonus is paid
    // for a player who cannot join.
    if (Count_Players(nTeam) >= PLAYERS_PER_TEAM) {
        Report_Full_Roster(nPoolTeam, nPlayer);
        return USER_PICK_ROSTER_FULL;
    }
    Refresh_Asking_Terms(nPoolTeam, nPlayer);
    if (Negotiate_Contract(nPoolTeam, nPlayer, nTeam) != ID_OK) return USER_PICK_DECLINED;
    if (!Record_Draft_Pick(nTeam, nPoolTeam, nPlayer)) return USER_PICK_ROSTER_FULL;
    Advance_Draft_Pick();
    return USER_PICK_MADE;
}

// The single step from pick to pick. With 30 teams, pick 29 is followed by pick 0 of the next
// round. After the last round it runs Finish_College_Draft before returning, so callers must test
// Draft_Is_Running again.
void Advance_Draft_Pick() {
    if (!Draft_Is_Running()) return;
    int pick = Draft_Pick() + 1;
    int round = Draft_Round();
    if (pick >= Count_Teams()) {
        pick = 0;
        ++round;
    }
    Set_Setting(SETTING_DRAFT_PICK, pick);
    Set_Setting(SETTING_DRAFT_ROUND, round);
    if (pick == 0 && round >= 1 && round < NO_DRAFT_ROUND) Write_Round_Header(round);
    if (round >= NO_DRAFT_ROUND) Finish_College_Draft();
}

void End_College_Draft() {
    if (!Draft_Is_Running()) return;
    if (Ask_Question(
            "End College Draft?", MB_YES_NO,
            "Ending the College Draft will cause the computer to decide all remaining draft picks. Are "
            "you sure?") != ID_YES)
        return;
    // Human owners are treated like the others here. The loop ends because the last advance
    // finishes the draft.
    while (Draft_Is_Running()) {
        int owner = Current_Pick_Owner();
        if (owner != NO_TEAM && Valid_Team(owner)) Make_Computer_Pick(owner);
        Advance_Draft_Pick();
    }
}

void Finish_College_Draft() {
    // Closes the draft before anything else, so that the steps below no longer count as part of a
    // running draft.
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    char caption[64];
    std::snprintf(caption, sizeof caption, "Setting up %d season...", Get_Season_Year());
    Open_Progress(caption, PROGRESS_PERCENT, SPREE_STEPS);

    for (int round = 0; round < DRAFT_ROUNDS; ++round) {
        for (int t = 0; t < LEAGUE_TEAMS; ++t) {
            // Pick ownership moves up one year: next year's becomes this year's, and the new last
            // year starts with each team owning its own picks. Each year must be copied before it
            // is overwritten, so the three lines cannot be reordered.
            Set_Pick_Owner(0, round, t, Get_Pick_Owner(1, round, t));
            Set_Pick_Owner(1, round, t, Get_Pick_Owner(2, round, t));
            Set_Pick_Owner(2, round, t, t);
        }
    }
    for (GAME_RECORD_BYTES& game : Universe().games) game = {};
    Clear_Team_Totals();
    Free_Agent_Spree(true);
    // Releases whoever was not drafted. Slot 0 is tested again after each release, which relies on
    // the release taking the player out of that slot.
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        while (Player_Exists(t, 0)) Release_Player(t, 0);
    }
    Manage_Computer_Rosters();
    // Ends the college status of drafted and released prospects alike. It comes last because
    // negative experience marks the class until then. Free agents are included, unused league
    // teams skipped.
    for (int t = 0; t <= FREE_AGENTS; ++t) {
        if (t < LEAGUE_TEAMS && !Valid_Team(t)) continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Player_Exists(t, s) && Get_Vital_Stat(t, s, VS_EXPERIENCE) < 0)
                Set_Vital_Stat(t, s, VS_EXPERIENCE, 0);
        }
    }
    Close_Progress();
    // Called once the rosters, picks and experience are final.
    if (g_pNewSeason) g_pNewSeason();
}

void Sort_College_Pool() {
    Open_Progress("Sorting College Players...", PROGRESS_PERCENT, 1);
    bool bByPosition = Get_Setting(SETTING_FREE_AGENTS_BY_POSITION) != 0;
    // The list of slots is gathered once and stays valid, for the sort exchanges players between
    // occupied slots and the keys are read afresh from the records.
    POOL_LIST pool = Collect_College_Pool();
    auto key = [bByPosition](const POOL_SLOT& slot) {
        int32_t css = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_COLLEGE_SCORE);
        // By position, a score of 850 at position 3 gives 850 + 14000 - 3000 = 11850, ahead of 900
        // at position 4 with 10900. Lower position numbers therefore come first, each group by
        // score.
        return bByPosition ? css + 14000 - 1000 * Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION) : css;
    };
    for (bool bExchanged = true; bExchanged;) {
        bExchanged = false;
        for (int i = 0; i + 1 < pool.count; ++i) {
            const POOL_SLOT& a = pool.slots[static_cast<size_t>(i)];
            const POOL_SLOT& b = pool.slots[static_cast<size_t>(i) + 1];
            // Equal keys are not exchanged; if they were, the passes would never come to an end.
            if (key(a) < key(b)) {
                Swap_Players(a.nTeam, a.nPlayer, b.nTeam, b.nPlayer);
                bExchanged = true;
            }
        }
    }
    Step_Progress(1);
    Close_Progress();
}

void Reset_Draft_Picks() {
    // Gives each pick of every stored draft year back to the team that issued it, undoing all
    // trades of picks.
    for (int year = 0; year < DRAFT_YEARS; ++year) {
        for (int round = 0; round < DRAFT_ROUNDS; ++round) {
            for (int t = 0; t < LEAGUE_TEAMS; ++t) Set_Pick_Owner(year, round, t, t);
        }
    }
}

// Returns nTeam's place from 0 as the current season stands, or the number of teams when it is not
// among them. Outside a draft it also overwrites the stored order; Start_College_Draft computes
// that anew from the finished season.
int Get_Projected_Draft_Position(int nTeam) {
    int n = Count_Teams();
    auto key = [](int t) {
        int32_t finish = Get_Team_Record_Stat(t, SR_FINISH);
        // The bonus stays at 400 for a team with none of the finishes below, so such teams come
        // first. One ranked 20 gets 420, while a champion ranked 1 gets 1 and goes to the end.
        int32_t bonus = 400;
        if (finish == FINISH_WILD_CARD || finish == FINISH_DIVISION_WINNER) bonus = 300;
        if (finish == FINISH_DIVISIONAL_ROUND) bonus = 200;
        if (finish == FINISH_CONFERENCE_CHAMPION) bonus = 100;
        if (finish == FINISH_LEAGUE_CHAMPION) bonus = 0;
        return Get_Team_Record_Stat(t, SR_LEAGUE_RANK) + bonus;
    };
    auto order = Order_By(n, key);
    // Valuing a pick while the draft runs must never change who picks.
    if (!Draft_Is_Running()) {
        for (int k = 0; k < n; ++k) Set_Draft_Order(k, order[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < n; ++k)
        if (order[static_cast<size_t>(k)] == nTeam) return k;
    return n;
}

// Hands the two functions to code that calls them through stored pointers; it has to run before
// that code needs a draft position or a sorted pool.
void Install_College_Draft_Hooks() {
    Set_Draft_Position_Function(Get_Projected_Draft_Position);
    Set_College_Pool_Sort_Function(Sort_College_Pool);
}
