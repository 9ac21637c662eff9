/*
 * Bargains over one player's contract, keeping the terms on the table in the player's own record
 * instead of a separate offer object. Changing the years or the bonus stores the new value and
 * then calls Set_Contract_Demand, which derives the salary from what is stored. Offer_Contract
 * opens the talks through the installed screen or a plain question, and Negotiate_Contract wraps
 * it to put the old terms back. Salaries, bonuses and payrolls are in thousands of dollars, but
 * team cash and the league cap are in dollars, hence the conversions by 1000.
 */
#include "lifecycle/contract_offer.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "lifecycle/contracts.h"
#include "platform/error_log.h"
#include "platform/messages.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// While this is null, Offer_Contract falls back to Ask_To_Sign.
Contract_Offer_Function g_pOfferScreen = nullptr;

int32_t Vital(int nTeam, int nPlayer, int index) {
    return Get_Vital_Stat(nTeam, nPlayer, index);
}

// Without the screen: one question on the terms that stand in the record.
int Ask_To_Sign(int nTeam, int nPlayer, int nPayingTeam) {
    char title[TEXT_HELPER_SIZE];
    char name[PLAYER_NAME_SIZE];
    Get_Team_Label(nPayingTeam, title);
    Get_Player_Full_Name(nTeam, nPlayer, name);
    char salary[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(Vital(nTeam, nPlayer, VS_SALARY), salary);
    const int answer = Ask_Question(title, MB_YES_NO, "%s asks for %d years at %s a season. Sign him?", name,
                                    Vital(nTeam, nPlayer, VS_CONTRACT_YEARS), salary);
    // Yes becomes ID_OK so that callers test one value whichever way the user was asked.
    return answer == ID_YES ? ID_OK : 0;
}

} // namespace

void Refresh_Asking_Terms(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Refresh_Asking_Terms(%d,%d)", nTeam, nPlayer);
        return;
    }
    const int32_t length = Get_Contract_Length_Demand(nTeam, nPlayer);
    // The years must be stored before Set_Contract_Demand runs, because it reads them from the
    // record to work out the salary.
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, length);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, length);
    // Set_Contract_Demand keeps the larger of the stored bonus and the demanded one, so an old
    // bonus left here could survive into the new terms.
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, 0);
    Set_Contract_Demand(nTeam, nPlayer);
}

void Refresh_Free_Agent_Terms() {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Player_Exists(FREE_AGENTS, s)) Refresh_Asking_Terms(FREE_AGENTS, s);
    }
}

int32_t Minimum_Contract_Years() {
    return Championship_Decided() ? 2 : 1;
}

int Contract_Paying_Team(int nTeam, int nSigningTeam) {
    return League_Team_Number(nTeam) ? nTeam : nSigningTeam;
}

int32_t Contract_Cap_Room(int nTeam, int nPlayer, int nPayingTeam) {
    // With a cap of 71,100,000, a payroll of 70,000 and an outside player costing 1,500 a year,
    // the room is 71,100 - 70,000 - 1,500 = -400, which is 400,000 dollars over.
    int32_t room = Get_League_Value(LV_SALARY_CAP) / 1000 - Get_Team_Financial_Stat(nPayingTeam, FS_PAYROLL);
    if (nTeam != nPayingTeam) room -= Vital(nTeam, nPlayer, VS_ANNUAL_COST);
    return room;
}

void Offer_Contract_Years(int nTeam, int nPlayer, int32_t years) {
    years = Clamp(Minimum_Contract_Years(), MAXIMUM_CONTRACT_YEARS, years);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, years);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, years);
    Set_Contract_Demand(nTeam, nPlayer);
}

void Offer_Contract_Bonus(int nTeam, int nPlayer, int32_t bonus) {
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, bonus);
    // Offering the standing years again reruns the clamp and the demand, which lifts a bonus below
    // the player's demand back up to it.
    Offer_Contract_Years(nTeam, nPlayer, Vital(nTeam, nPlayer, VS_CONTRACT_YEARS));
}

CONTRACT_LEVERS Contract_Levers(int nTeam, int nPlayer, int nPayingTeam) {
    const int32_t years = Vital(nTeam, nPlayer, VS_CONTRACT_YEARS);
    const int32_t bonus = Vital(nTeam, nPlayer, VS_BONUS);
    const int32_t cash = Get_Team_Financial_Stat(nPayingTeam, FS_CASH) / 1000;
    // The test for a bigger bonus is strict: with cash of 550 a bonus of 400 may still grow, but
    // one of 450 may not.
    return {
        .bFewerYears = years > Minimum_Contract_Years(),
        .bMoreYears = years<MAXIMUM_CONTRACT_YEARS, .bSmallerBonus = bonus> Get_Bonus_Demand(nTeam, nPlayer),
        .bBiggerBonus = Vital(nTeam, nPlayer, VS_SALARY) > MINIMUM_SALARY && bonus < cash - BONUS_STEP,
        .bAccept = cash >= bonus,
    };
}

bool Accept_Contract(int nTeam, int nPlayer, int nPayingTeam) {
    if (!Contract_Levers(nTeam, nPlayer, nPayingTeam).bAccept) return false;
    const int32_t room = Contract_Cap_Room(nTeam, nPlayer, nPayingTeam);
    if (room < 0) {
        char over[TEXT_HELPER_SIZE];
        // Widened before the sign changes, since negating the lowest int32_t would overflow.
        Format_Thousands_Of_Dollars(-static_cast<int64_t>(room), over);
        Show_Message("Salary Cap", "That contract would violate the salary cap by %s", over);
        return false;
    }
    // Paid only after both the cash and the cap test have passed; each successful call takes the
    // bonus from the cash again.
    Pay_Signing_Bonus(nPayingTeam, Vital(nTeam, nPlayer, VS_BONUS));
    return true;
}

void Pay_Signing_Bonus(int nTeam, int32_t bonus) {
    // Computed in 64 bits because a bonus in thousands times 1000 can exceed int32_t; the result
    // is clamped to that range when stored and may be negative.
    const int64_t cash =
        static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_CASH)) - 1000 * static_cast<int64_t>(bonus);
    Set_Team_Financial_Stat(
        nTeam, FS_CASH,
        static_cast<int32_t>(std::clamp<int64_t>(cash, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max())));
}

int Offer_Contract(int nTeam, int nPlayer, int nSigningTeam) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Offer_Contract(%d,%d)", nTeam, nPlayer);
        return 0;
    }
    const int nPayingTeam = Contract_Paying_Team(nTeam, nSigningTeam);
    if (!League_Team_Number(nPayingTeam)) {
        Log_Error("No paying team in Offer_Contract(%d,%d,%d)", nTeam, nPlayer, nSigningTeam);
        return 0;
    }
    Set_Setting(SETTING_VIEW_TEAM, nTeam);
    Set_Setting(SETTING_VIEW_SLOT, nPlayer);
    // Only the bonus is reset; the salary the caller stored is not recomputed here.
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, 0);
    return g_pOfferScreen ? g_pOfferScreen(nTeam, nPlayer, nPayingTeam)
                          : Ask_To_Sign(nTeam, nPlayer, nPayingTeam);
}

void Set_Contract_Offer_Function(Contract_Offer_Function pFunction) {
    g_pOfferScreen = pFunction;
}

void Report_Full_Roster(int nTeam, int nPlayer) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(nTeam, nPlayer, name);
    Show_Message("Too Many Players",
                 "Your team is currently full. You must release a player before you add %s.", name);
}

int Negotiate_Contract(int nTeam, int nPlayer, int nSigningTeam) {
    constexpr int TERMS[] = {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS};
    int32_t kept[std::size(TERMS)];
    // The terms are copied before the offer because Offer_Contract clears the bonus at once and
    // the levers overwrite the rest.
    for (std::size_t i = 0; i < std::size(TERMS); ++i) kept[i] = Vital(nTeam, nPlayer, TERMS[i]);
    const int result = Offer_Contract(nTeam, nPlayer, nSigningTeam);
    // Terms are written back only if the slot still holds a player, and directly, without
    // recomputing the demand, so the old salary returns unchanged.
    if (result != ID_OK && Player_Exists(nTeam, nPlayer)) {
        for (std::size_t i = 0; i < std::size(TERMS); ++i) Set_Vital_Stat(nTeam, nPlayer, TERMS[i], kept[i]);
    }
    return result;
}
