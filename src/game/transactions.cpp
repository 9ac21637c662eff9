/*
 * Decides whether the user may trade, sign a free agent or act on a player, and carries out the
 * signing. The answers come from the league's settings, the week and the teams' records, so
 * nothing is held here between calls. A signing passes its refusals first, then the negotiation,
 * and only an accepted contract moves the player. Going after a player fills the shared trade
 * offer, which the trade screens then work on.
 */
#include "game/transactions.h"

#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"
#include "lifecycle/fantasy_draft.h"
#include "managers/trades.h"
#include "platform/messages.h"
#include "season/playoffs.h"
#include "season/season_driver.h"

bool Transaction_Window_Open() {
    return Get_Setting(SETTING_COMMISSIONER) != 0 || Get_Week() < TRADING_DEADLINE_WEEK || Is_Season_Over();
}

bool Check_Trading_Deadline() {
    if (Transaction_Window_Open()) return true;
    Show_Message("Trading Deadline", "No trades are allowed after week %d of the season.",
                 TRADING_DEADLINE_WEEK);
    return false;
}

int Free_Agent_Signing_Team() {
    // The inner lookup picks which setting to read, the outer one reads the team number from it.
    return Get_Setting(Get_Setting(SETTING_COMMISSIONER) != 0 ? SETTING_SHOWN_TEAM
                                                              : SETTING_ACTIVE_HUMAN_TEAM);
}

SIGNING_RESULT Sign_Free_Agent_For_User(int nSigningTeam, int nPlayer) {
    if (!Transaction_Window_Open()) {
        Show_Message("Trading Deadline",
                     "You cannot sign a free agent after the transaction deadline. Wait until the end of the "
                     "season.");
        return SIGNING_CLOSED;
    }
    // Cash of exactly 0 still passes.
    if (Get_Team_Financial_Stat(nSigningTeam, FS_CASH) < 0) {
        Show_Message("Debt", "Because you are currently in debt, you are not allowed to sign free agents or "
                             "increase your payroll.");
        return SIGNING_IN_DEBT;
    }
    // A full roster is told before the negotiation, so that no bonus is paid
    // for a player who cannot join.
    if (Count_Players(nSigningTeam) >= PLAYERS_PER_TEAM) {
        Report_Full_Roster(FREE_AGENTS, nPlayer);
        return SIGNING_ROSTER_FULL;
    }
    // Any answer but ID_OK ends here, with the player still in his free-agent slot.
    if (Negotiate_Contract(FREE_AGENTS, nPlayer, nSigningTeam) != ID_OK) return SIGNING_DECLINED;
    Move_Player_To_Team(nSigningTeam, FREE_AGENTS, nPlayer);
    return SIGNING_DONE;
}

PLAYER_ACTION_STATE Player_Action(int nTeam, int nPlayer) {
    // The tests run in order of precedence: commissioner mode hides a running fantasy draft, and a
    // running draft hides negotiation even for the user's own players.
    if (Get_Setting(SETTING_COMMISSIONER) != 0) return {ACTION_EDIT_PLAYER, false};
    if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
        const int onClock = Fantasy_Team_On_Clock();
        return {ACTION_DRAFT_PLAYER, Get_Vital_Stat(nTeam, nPlayer, VS_DESTINATION_TEAM) == NO_TEAM &&
                                         onClock != NO_TEAM && Is_Human_Team(onClock)};
    }
    if (nTeam == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)) {
        return {ACTION_NEGOTIATE,
                Get_Salary_Demand(nTeam, nPlayer) > Get_Vital_Stat(nTeam, nPlayer, VS_SALARY) ||
                    Contract_Expiring(nTeam, nPlayer)};
    }
    // Team numbers past FREE_AGENTS get the same action, but disabled.
    return {ACTION_GO_GET, nTeam >= 0 && nTeam <= FREE_AGENTS};
}

void Start_Trade_For_Player(int nTeam, int nPlayer) {
    TRADE_OFFER& offer = Current_Trade_Offer();
    // The offer is shared, so whatever an earlier one left must go before the new teams and player
    // are entered.
    Clear_Trade_Offer(offer);
    offer.teamA = static_cast<TNUM>(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM));
    offer.teamB = static_cast<TNUM>(nTeam);
    Add_Trade_Item(offer, 1, nPlayer);
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
}
