#include "lifecycle/retirement.h"

#include "base/arithmetic.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"
#include "lifecycle/development.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"
#include "platform/messages.h"

namespace {

constexpr int32_t HALL_OF_FAME_SEASONS = 10;
constexpr int32_t HALL_OF_FAME_SCORE = 75;
// Votes from which a player is inducted at the earliest, 5 years after retiring.
constexpr int32_t FIRST_BALLOT_VOTES = 85;
constexpr int32_t INDUCTION_WAIT = 5;
// Players voted in at one season's ballot, at the most: a better candidate
// takes the place of the class's lowest vote.
constexpr int HALL_OF_FAME_CLASS = 5;

// The hall of fame reuses the development fields for its induction data.
constexpr int VS_INDUCTION_YEAR = VS_DEVELOPMENT_1;
constexpr int VS_INDUCTION_VOTES = VS_DEVELOPMENT_2;

Retirement_Observer g_pRetirementObserver = nullptr;

bool Retires(int nTeam, int nPlayer, int32_t age, int32_t threshold) {
    return age >= threshold && Get_Player_Worth(nTeam, nPlayer) + 2000 < (age - threshold) * 1000;
}

// The player leaves the game; a hall-of-fame copy keeps his history rows.
void Retire(int nTeam, int nPlayer) {
    if (g_pRetirementObserver) g_pRetirementObserver(nTeam, nPlayer);
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    bool bInducted = End_Career(nTeam, nPlayer);
    // Only the user hears of his own players (a league without a human team
    // still names team 0 as the active one).
    if (nTeam == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM) && Is_Human_Team(nTeam)) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        Show_Message("Retiring Player", "%s is retiring from football at the age of %d.", name, age);
    }
    if (bInducted)
        Remove_Player(nTeam, nPlayer);
    else
        Delete_Player(nTeam, nPlayer);
}

int32_t Induction_Year(int nPlayer) {
    return Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_INDUCTION_YEAR);
}

// Clears the hall-of-fame slot (its history rows with it) and lets the
// players from nFrom on move one slot towards nTo, which becomes empty.
void Open_Hall_Of_Fame_Slot(int nFrom, int nTo) {
    Clear_Player(HALL_OF_FAME, nTo);
    int step = nFrom < nTo ? 1 : -1;
    for (int s = nTo; s != nFrom; s -= step) Swap_Players(HALL_OF_FAME, s, HALL_OF_FAME, s - step);
}

int32_t Induction_Votes(int nPlayer) {
    return Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_INDUCTION_VOTES);
}

// The induction year of a vote at the ballot of a season.
int32_t Induction_Year_Of(int32_t ballotYear, int32_t votes) {
    int32_t year = ballotYear + INDUCTION_WAIT;
    if (votes < FIRST_BALLOT_VOTES) year += (FIRST_BALLOT_VOTES - votes) / 2;
    return year;
}

// The member of this season's class with the fewest votes (the latest of
// equals), or -1 while the class has room.
int Weakest_Of_This_Class() {
    const int32_t ballot = Get_Season_Year();
    int members = 0;
    int weakest = -1;
    for (int s = 0; s < PLAYERS_PER_TEAM && Player_Exists(HALL_OF_FAME, s); ++s) {
        if (Induction_Year(s) != Induction_Year_Of(ballot, Induction_Votes(s))) continue;
        ++members;
        if (weakest < 0 || Induction_Votes(s) <= Induction_Votes(weakest)) weakest = s;
    }
    return members < HALL_OF_FAME_CLASS ? -1 : weakest;
}

} // namespace

int Process_Player_Year(int nTeam, int nPlayer) {
    if (nTeam > FREE_AGENTS || !Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Process_Player_Year(%d,%d)", nTeam, nPlayer);
        return 0;
    }
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    int32_t years = Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS);
    int32_t bonus = Get_Vital_Stat(nTeam, nPlayer, VS_BONUS);
    int32_t experience = Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE);
    Develop_Player(nTeam, nPlayer);

    bool bLeague = nTeam < LEAGUE_TEAMS;
    int32_t threshold = bLeague ? LEAGUE_RETIREMENT_AGE : FREE_AGENT_RETIREMENT_AGE;
    if (Retires(nTeam, nPlayer, age, threshold)) {
        Retire(nTeam, nPlayer);
        return 0;
    }

    Set_Vital_Stat(nTeam, nPlayer, VS_AGE, age + 1);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS, 0);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, -1);
    // A season counts once he has played: a rookie without a game stays a rookie.
    if (experience > 0)
        Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, experience + 1);
    else if (Get_Season_Stat(nTeam, nPlayer, CAREER, 0) >= 1)
        Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, 1);

    if (bLeague) {
        if (years <= 1) {
            int result = Check_Renew_Contract(nTeam, nPlayer);
            if (result && Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) < 0)
                Log_Error("Check_Renew_Contract yielded negative contract length.");
            return result;
        }
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, years - 1);
        if (bonus != 0) Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, bonus / years);
        return 1;
    }

    Refresh_Asking_Terms(nTeam, nPlayer);
    if (!Retires(nTeam, nPlayer, age + 1, threshold)) return 1;
    Retire(nTeam, nPlayer);
    return 0;
}

bool End_Career(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in End_Career(%d,%d)", nTeam, nPlayer);
        return false;
    }
    // The peak-age field keeps the age at which he came into the league.
    Set_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE,
                   Get_Vital_Stat(nTeam, nPlayer, VS_AGE) - Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE));
    return Consider_For_Hall_Of_Fame(nTeam, nPlayer);
}

void Install_Career_End_Hook() {
    Set_Career_End_Function(End_Career);
}

void Set_Retirement_Observer(Retirement_Observer pObserver) {
    g_pRetirementObserver = pObserver;
}

void Process_Team_Year(int nTeam) {
    if (!Team_In_Range(nTeam) || nTeam > FREE_AGENTS) {
        Log_Error("Invalid team in Process_Team_Year(%d)", nTeam);
        return;
    }
    for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM && Player_Exists(nTeam, nPlayer);)
        nPlayer += Process_Player_Year(nTeam, nPlayer);
}

int32_t Hall_Of_Fame_Score(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Hall_Of_Fame_Score(%d,%d)", nTeam, nPlayer);
        return 0;
    }
    auto career = [nTeam, nPlayer](int stat) { return Get_Season_Stat(nTeam, nPlayer, CAREER, stat); };
    int32_t score = 0;
    switch (Class_Of_Position(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION))) {
    case CLASS_OFFENCE:
        score = (career(5) / 2 + career(8) + career(11) + 10 * career(6) + 20 * career(9) + 30 * career(12)) /
                200;
        break;
    case CLASS_DEFENCE:
        score = Get_Player_Stat_Worth(nTeam, nPlayer, CAREER) / 200;
        break;
    default: // kickers, punters and unknown positions
        break;
    }
    return score + 3 * Get_Vital_Stat(nTeam, nPlayer, VS_DISTINCTION);
}

bool Consider_For_Hall_Of_Fame(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Consider_For_Hall_Of_Fame(%d,%d)", nTeam, nPlayer);
        return false;
    }
    if (Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE) < HALL_OF_FAME_SEASONS) return false;
    int32_t score = Hall_Of_Fame_Score(nTeam, nPlayer);
    if (score < HALL_OF_FAME_SCORE) return false;
    const int32_t votes = Min((score - HALL_OF_FAME_SCORE) / 2 + HALL_OF_FAME_SCORE, 100);
    if (const int weakest = Weakest_Of_This_Class(); weakest >= 0) {
        if (votes <= Induction_Votes(weakest)) return false;
        Open_Hall_Of_Fame_Slot(PLAYERS_PER_TEAM - 1, weakest);
    }
    Induct_Into_Hall_Of_Fame(nTeam, nPlayer, votes);
    return true;
}

void Induct_Into_Hall_Of_Fame(int nTeam, int nPlayer, int32_t votes) {
    if (nTeam == HALL_OF_FAME || !Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Induct_Into_Hall_Of_Fame(%d,%d)", nTeam, nPlayer);
        return;
    }
    const int32_t year = Induction_Year_Of(Get_Season_Year(), votes);
    int slot = 0;
    while (slot < PLAYERS_PER_TEAM && Player_Exists(HALL_OF_FAME, slot) && Induction_Year(slot) <= year)
        ++slot;
    if (slot < PLAYERS_PER_TEAM) {
        // The later inductees move down one slot; the last one drops out.
        Open_Hall_Of_Fame_Slot(slot, PLAYERS_PER_TEAM - 1);
    } else {
        // He is the latest of a full hall: the earliest inductee drops out.
        slot = PLAYERS_PER_TEAM - 1;
        Open_Hall_Of_Fame_Slot(slot, 0);
    }
    Copy_Player(HALL_OF_FAME, slot, nTeam, nPlayer);
    Set_Vital_Stat(HALL_OF_FAME, slot, VS_INDUCTION_YEAR, year);
    Set_Vital_Stat(HALL_OF_FAME, slot, VS_INDUCTION_VOTES, votes);
}
