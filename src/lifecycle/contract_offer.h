// The contract on the table. A player states his demand for the contract
// years offered; the user moves two levers, the length and the signing bonus,
// and the salary follows. Every contract the user gives (a renewal, a free
// agent, a drafted college player, a renegotiation) goes through
// Offer_Contract and the Contract Offer screen, which applies the rules
// below; the free agents' asking terms follow the same demand.
#pragma once

#include <cstdint>

inline constexpr int32_t MAXIMUM_CONTRACT_YEARS = 7;
// The bonus levers move the signing bonus by this much (thousands of dollars).
inline constexpr int32_t BONUS_STEP = 100;

// The asking terms of a player without a contract of a league team (a free
// agent, a college player being drafted): his ideal length, no bonus beyond
// his demand, and the salary Set_Contract_Demand (lifecycle/contracts.h)
// gives for them.
void Refresh_Asking_Terms(int nTeam, int nPlayer);
// The asking terms of every free agent, in slot order.
void Refresh_Free_Agent_Terms();

// The fewest contract years: 1, or 2 once the championship game has been
// decided (the season just ended then counts as one of the years).
int32_t Minimum_Contract_Years();

// The team that pays a contract: a league team's player is paid by his team,
// anyone else by the team that signs him (nSigningTeam).
int Contract_Paying_Team(int nTeam, int nSigningTeam);

// The paying team's room under the salary cap with the contract as it stands,
// in thousands of dollars: the cap less its payroll, less the player's annual
// cost when he does not already belong to it. Negative when the contract
// would break the cap.
int32_t Contract_Cap_Room(int nTeam, int nPlayer, int nPayingTeam);

// Offers the years (kept within Minimum_Contract_Years..7; the length
// follows) and recomputes the demand.
void Offer_Contract_Years(int nTeam, int nPlayer, int32_t years);
// Offers a signing bonus and recomputes the demand (which keeps the bonus at
// least at the player's bonus demand).
void Offer_Contract_Bonus(int nTeam, int nPlayer, int32_t bonus);

// Which levers can move the contract as it stands.
struct CONTRACT_LEVERS {
    bool bFewerYears;   // above the fewest years
    bool bMoreYears;    // below 7 years
    bool bSmallerBonus; // above the bonus demand
    bool bBiggerBonus;  // salary above the minimum, and the team's cash covers a bigger bonus
    bool bAccept;       // the team's cash covers the bonus
};
CONTRACT_LEVERS Contract_Levers(int nTeam, int nPlayer, int nPayingTeam);

// The user accepts the contract as it stands: when it would break the cap
// the message "That contract would violate the salary cap by $%s,000" titled
// "Salary Cap" is shown and the result is false; when the paying team's
// cash does not cover the bonus the result is false as well. Otherwise the
// paying team pays the bonus and the result is true.
bool Accept_Contract(int nTeam, int nPlayer, int nPayingTeam);

// The paying team's cash falls by a signing bonus (thousands of dollars).
void Pay_Signing_Bonus(int nTeam, int32_t bonus);

// The negotiation with the user on the terms the caller has stored (salary
// and contract years): the player is remembered in settings 29 and 30, his
// signing bonus becomes 0 and the Contract Offer screen opens. ID_OK when
// the user accepted (the contract then stands in the record and the bonus is
// paid), 0 otherwise; what a refusal means is the caller's.
int Offer_Contract(int nTeam, int nPlayer, int nSigningTeam);
// The screen of the negotiation; the shell installs the Contract Offer
// screen. Without one (a program without screens) the user is asked whether
// the player signs on the terms that stand.
using Contract_Offer_Function = int (*)(int nTeam, int nPlayer, int nPayingTeam);
void Set_Contract_Offer_Function(Contract_Offer_Function pFunction);
// The user's signing refused before any negotiation because the team that
// would take the player already holds 80: "Your team is currently full. You
// must release a player before you add %s." (his full name), titled "Too
// Many Players".
void Report_Full_Roster(int nTeam, int nPlayer);
// Offer_Contract on the player's present terms; when the user does not
// accept, his salary, contract years, length and bonus are as they were.
int Negotiate_Contract(int nTeam, int nPlayer, int nSigningTeam);
