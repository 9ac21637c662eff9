// What the user may do with a player he looks at: sign a free agent,
// renegotiate with one of his own players, go after another team's player,
// draft him in a fantasy draft; and the season's window for trades and
// signings. The screens show these choices and call the rules here.
#pragma once

// Trades and signings are open in commissioner mode, before the trading
// deadline (week 12) and once the season is over.
bool Transaction_Window_Open();
// True when a trade may be made now; otherwise the message "No trades are
// allowed after week 12 of the season." titled "Trading Deadline" is shown.
bool Check_Trading_Deadline();

// The team the Free Agents screen signs for: the viewed team in
// commissioner mode, otherwise the active human team.
int Free_Agent_Signing_Team();

enum SIGNING_RESULT : int {
    SIGNING_DONE,        // he joined the team
    SIGNING_CLOSED,      // after the deadline
    SIGNING_IN_DEBT,     // the team's cash is below 0
    SIGNING_ROSTER_FULL, // the team already has 80 players
    SIGNING_DECLINED,    // the user did not accept the contract
};
// The user signs free agent nPlayer for nSigningTeam: the refusals (each
// with its message, nothing changed), then the Contract Offer screen; an
// accepted contract moves him into the team after the last player of his
// unit. A declined one leaves his asking terms as they were.
SIGNING_RESULT Sign_Free_Agent_For_User(int nSigningTeam, int nPlayer);

// The action the scouting report offers for a player, and whether it can be
// taken now.
enum PLAYER_ACTION : int {
    ACTION_GO_GET,       // another team's player (the Trades screen) or a free agent (Free Agents)
    ACTION_EDIT_PLAYER,  // commissioner mode
    ACTION_DRAFT_PLAYER, // a fantasy draft runs
    ACTION_NEGOTIATE,    // a player of the active human team
};
struct PLAYER_ACTION_STATE {
    PLAYER_ACTION action;
    bool bEnabled;
};
// Commissioner mode: Edit Player, never enabled (the program has no player
// editor). A fantasy draft: Draft Player while he is undrafted and a human
// team is on the clock. A player of the active human team: Negotiate when he
// asks for more than his salary or his contract is expiring. Anyone else:
// Go Get, for the players of league teams and free agents.
PLAYER_ACTION_STATE Player_Action(int nTeam, int nPlayer);

// A new offer on the trade screens' table: the active human team asks the
// player's team for him (setting 31 becomes NO_TEAM, so that the Trades
// screen takes this offer).
void Start_Trade_For_Player(int nTeam, int nPlayer);
