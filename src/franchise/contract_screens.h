// The screens of signing players: Contract Offer (132), the negotiation
// every contract the user gives goes through, and Free Agents (130), the
// pool of unsigned players and their signing.
#pragma once

#include "ui/navigation.h"

#include <cstdint>
#include <string>

extern const DIALOG_ENTRY CONTRACT_OFFER_DIALOG;
extern const DIALOG_ENTRY FREE_AGENTS_DIALOG;

// The Contract Offer screen for the player Offer_Contract remembered in
// settings 29 and 30, paid by nPayingTeam: ID_OK when the user accepted, 0
// otherwise. The shell installs it as Offer_Contract's screen.
int Run_Contract_Offer(int nTeam, int nPlayer, int nPayingTeam);

// Contract Offer controls; "&DECLINE" is the cancel button (Escape declines too).
enum CONTRACT_OFFER_CONTROL : int32_t {
    IDC_OFFER_PLAYER = 1056, // the player's name and ratings
    IDC_OFFER_TERMS = 1057,  // the contract, the cap room and the cash
    IDC_OFFER_FEWER_YEARS = 1060,
    IDC_OFFER_MORE_YEARS = 1061,
    IDC_OFFER_SMALLER_BONUS = 1062,
    IDC_OFFER_BIGGER_BONUS = 1063,
    IDC_OFFER_ACCEPT = 1064,
    IDC_OFFER_SCOUTING = 1065,
};

// Free Agents controls.
enum FREE_AGENTS_CONTROL : int32_t {
    IDC_FREE_AGENT_LIST = 1040,
    IDC_FREE_AGENT_SCOUTING = 1045,
    IDC_FREE_AGENT_SIGN = 1046,
    IDC_FREE_AGENT_BY_COST = 1047,
    IDC_FREE_AGENT_BY_POSITION = 1048,
    IDC_FREE_AGENT_ROSTER = 1049,   // the team's roster count
    IDC_FREE_AGENT_CAP_ROOM = 1050, // the team's room under the cap
    IDC_FREE_AGENT_HEADINGS = 1051, // first of the four column headings
    IDC_FREE_AGENT_ORDER = 1055,    // the frame of the two orders
};

// A team's room under the salary cap in thousands of dollars: "Room Under
// Salary Cap:" and the amount when it is at least $1,000, otherwise
// "Exceeding Salary Cap by:" and the excess; the amount as "$%s,000" after
// the separator (a blank, or a line break).
std::string Cap_Room_Text(int32_t room, const char* separator);
