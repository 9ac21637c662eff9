// The user's side of a trade: the table of the trade screens (who trades
// with whom, what the lists show, how much cash each side may put in), the
// order in which a submitted offer is checked, the counterpart's answer and
// its words, the goodwill that moves with it, the counter offer, the hint,
// and carrying out the trade the user made.
#pragma once

#include "base/text_format.h"
#include "managers/trades.h"

#include <cstddef>
#include <cstdint>

// Set to 1 whenever the Trades screen carries out a trade, so that the
// screen that opened it knows. It is the setting that also counts the weeks
// for the computer teams' offers, which every Play command starts from 0.
inline constexpr int SETTING_TRADE_MADE = SETTING_TRADE_ACCUMULATOR;

// A counterpart accepts an offer he values above this.
inline constexpr int32_t TRADE_ACCEPT_VALUE = 1000;
// How far the goodwill moves per difficulty level, and its bounds.
inline constexpr int32_t TRADE_GOODWILL_STEP = 150;
inline constexpr int32_t TRADE_GOODWILL_LIMIT = 2000;
// The cash boxes hold whole millions up to this.
inline constexpr int32_t MAX_TRADE_CASH = 999;

// --- The table.
// The team the user trades for: the viewed team in commissioner mode,
// otherwise the active human team.
int User_Trade_Team();
// Sets the offer up as the Trades screen opens. An offer left on the table
// for it (setting 31 NO_TEAM, both teams set) is kept with its own two teams,
// and its partner becomes setting 31; otherwise the table starts empty, side
// A the user's team and side B the partner of setting 31 (the first other
// team when that is none). Then the partner's depth chart is ordered, keeping
// every item on the player it named.
void Open_Trade_Table(TRADE_OFFER& offer);
// A new partner: side B and setting 31, the items and the cash cleared, his
// depth chart ordered.
void Choose_Trade_Partner(TRADE_OFFER& offer, int nPartner);
// Orders the depth chart of side B's team (Order_Team_Depth_Chart, for
// human teams too) and keeps each player item of both sides on the player it
// named before, found again by his ID; an item whose player is gone is taken
// off and the gap closed.
void Order_Trade_Partner(TRADE_OFFER& offer);
// False when the two payrolls together reach twice the salary cap outside
// commissioner mode: no trade between the teams could keep both under it.
bool Payrolls_Allow_Trade(int nTeamA, int nTeamB);

// --- Texts of the lists.
// The rows of a team's roster list: its players, then the draft picks it
// holds and can still trade. Row i is the offer item i.
int Count_Trade_Rows(int nTeam);
// A player row ("last, first", in parentheses while his contract is
// expiring, position, age, salary and contract years, tab-separated) or a
// pick row ("  %s Round Pick\t (%d)\t(%s)": round, draft year, the issuing
// team's nickname); false for an item that names nothing.
bool Trade_Roster_Row(int nTeam, int item, char* dst, std::size_t capacity);
// An item as the offer lists show it: "%s (%s)" for a player (full name,
// position), "%d - %s Round (%s)" for a pick (draft year, round, the issuing
// team's abbreviation), and a joke item for one that no longer names a pick.
void Trade_Item_Text(int nTeam, int item, char* dst, std::size_t capacity);
// The calendar year of a draft year (0 = the coming draft).
int32_t Draft_Year_Shown(int year);
// A side of an offer in one sentence: its items ("A, B and C", "A, B, C,
// D ..." from the fifth on), or its money ("$3,000,000") when it has none;
// the first letter in capitals.
void Describe_Trade_Side(const TRADE_OFFER& offer, int side, char* dst, std::size_t capacity);
// "Room Under Salary Cap: $%s,000" or "Exceeding Salary Cap by: $%s,000".
void Cap_Room_Text(int nTeam, char* dst, std::size_t capacity);

// --- Cash.
// What the team can pay: its cash in whole millions (nothing in debt), at
// most MAX_TRADE_CASH.
int32_t Trade_Cash_Limit(int nTeam);
// A cash box after one spin step (+1 or -1) for the team that pays from it.
int32_t Step_Trade_Cash(int32_t box, int step, int nTeam);

// --- Submitting.
// The debt rule: false when side A is the active human team, its cash is
// negative and the salaries of the players it receives add up to more than
// those it gives.
bool Debt_Allows_Trade(const TRADE_OFFER& offer);
// What happens to a submitted offer, in the order it is checked.
enum TRADE_SUBMISSION : int {
    SUBMIT_ILLEGAL,     // Validate_Trade refuses it: message holds the reason
    SUBMIT_FORCE,       // commissioner mode: carried out as it stands
    SUBMIT_ASK_PARTNER, // a human partner gives his permission or not
    SUBMIT_IN_DEBT,     // the debt rule refuses it
    SUBMIT_TO_COMPUTER, // the computer partner values it and answers
};
TRADE_SUBMISSION Check_Trade_Submission(const TRADE_OFFER& offer, char* message);
// How the partner (side B) values the offer, with his needs as they stand.
int32_t Partner_Trade_Value(const TRADE_OFFER& offer);
// Carries the trade out. When Implement_Trade refuses it, false with the
// reason in message (TRADE_MESSAGE_SIZE bytes) and the offer kept; otherwise
// the items and the cash are cleared (the teams kept) and setting 94 is 1.
bool Carry_Out_User_Trade(TRADE_OFFER& offer, char* message);
// The user signs a deal the partner accepted: valued again, an offer that is
// no longer worth more than TRADE_ACCEPT_VALUE to him is refused and costs
// goodwill; otherwise it is carried out and, when that succeeds, the
// goodwill rises.
enum SIGNED_DEAL : int { DEAL_DONE, DEAL_CHANGED, DEAL_REFUSED };
SIGNED_DEAL Sign_Trade_Deal(TRADE_OFFER& offer, char* message);
// The computer managers' goodwill towards the user (league value 7) moves by
// 150 x the difficulty level up (raise) or down, within -2000..2000.
void Change_Trade_Goodwill(bool bRaise);

// --- The answer.
inline constexpr int TRADE_REPLY_BANDS = 6;
inline constexpr int TRADE_REPLIES_PER_BAND = 16;
// The band of a value: 0 for NO_TRADE_VALUE, 1 up to 250, 2 up to 500, 3 up
// to 750, 4 up to 1000 and 5 above.
int Trade_Reply_Band(int32_t value);
// The sentence's place in bands 1..5: the value's part above the band's
// start (v mod 250, keeping its sign) in sixteenths, 0..15.
int Trade_Reply_Entry(int32_t value);
const char* Trade_Reply_Sentence(int band, int entry);
// The counterpart's sentence for a value; band 0 draws its entry at random.
void Trade_Reply_Text(int32_t value, char* dst, std::size_t capacity);

// --- The hint: the partner's greatest needs above 1400 (at most five, each
// "(%d) %s" numbered from 1), or the single line "Anyone who can help the
// team".
inline constexpr int TRADE_HINT_LINES = 5;
struct TRADE_HINT {
    int count = 0;
    char lines[TRADE_HINT_LINES][TEXT_HELPER_SIZE] = {};
};
TRADE_HINT Trade_Hint(const TEAM_NEEDS& needs);

// --- The counter offer: more of side A's players, drawn by how much side B
// wants them and by their worth, until side B values the offer above
// TRADE_ACCEPT_VALUE. False when 1000 additions in a row failed; the
// players added before stay.
bool Build_Counter_Offer(TRADE_OFFER& offer);
