// The user's side of a trade: the table of the trade screens, the checks of a
// submitted offer, the counterpart's answer, the goodwill, the hint and the
// counter offer.
#include "managers/user_trades.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/depth_charts.h"
#include "managers/roster_list.h"
#include "managers/valuation_support.h"
#include "managers/viewed_team.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The most cash Describe_Trade_Side writes out in dollars without overflow.
constexpr int32_t MAX_DESCRIBED_MILLIONS = 2147;
// Needs above this make the hint.
constexpr int32_t HINT_NEED = 1400;
// The counter offer gives up after this many failed additions in a row.
constexpr int COUNTER_ATTEMPTS = 1000;

// Trade_Item_Text reduces its product modulo a literal 7 to index this table, so an entry added or
// taken away here means changing that 7 as well.
constexpr const char* JOKE_ITEMS[] = {"a bag of footballs", "a shiny new helmet", "some ointment",
                                      "a paperweight",      "magic beans",        "a lucky penny",
                                      "a stuffed armadillo"};

// The row is the band from Trade_Reply_Band. In bands 1 to 5 the column comes from the value
// itself, so moving a sentence within its row changes which values are answered with it; in band 0
// the column is drawn at random.
constexpr const char* REPLIES[TRADE_REPLY_BANDS][TRADE_REPLIES_PER_BAND] = {
    {"You call that a 'trade'?", "C'mon, this has gotta be give and take.", "Do I look like Santa Claus?",
     "Is it Christmas already?", "There's no such thing as a free lunch.",
     "Gee, I thought trade meant BOTH sides offer something.",
     "Are we here to play games, or to make a deal?", "If you want a free lunch, try a soup kitchen.",
     "Get real. Try putting SOMETHING on the table.", "You can't get something for nothing.",
     "You're new at this, aren't you?", "It's hard to stay in business by giving stuff away.",
     "I think you forgot something.", "Next time, have a deal in mind when you call me.",
     "Give me a real offer, I'll give you a real response.", "Try putting SOMEONE on the trading block."},
    {"You've got to be kidding! Have you looked at the numbers on this deal?",
     "Gee, I didn't know I had MORON painted on my forehead.", "Are you trying to insult me?",
     "That's ludicrous. Get out of my face!", "I'm sorry - I'm not in the not-for-profit sector.",
     "I've seen better deals at your mom's house.", "You're trying to fleece me!",
     "Whaddaya think this is, charity?", "Throw in Fort Knox and I'll reconsider.",
     "The military gets better deals on toilet seats.",
     "I just figured something out. You're clinically insane, aren't you?",
     "If I accepted that, the board would mutilate me.", "You're new at this, aren't you?",
     "I don't THINK so!", "That's not a deal. It's highway robbery!", "That's not even in the ballpark."},
    {"My Grandma can put together better deals than that.", "Stop wasting my time.",
     "Call me back when you get a clue.", "C'mon, this has gotta be give and take.",
     "That seems pretty one-sided in your favor.", "You better take that offer elsewhere.",
     "I'd like to strike a deal. But frankly, your offer stinks.",
     "Add a first round draft pick and then we can talk.", "We're not interested.",
     "If you add a good player, you might have something.", "Throw in several million and it might work.",
     "You'll have to cough up more than that before I part with those resources.",
     "That's really not the kind of deal we're looking for.",
     "Don't call back until you've got something reasonable to work with.",
     "Add a good player and we could have a deal.",
     "I really need some more talent to get this by the board."},
    {"Add a solid player and you've got a deal.", "If you add a few million, we might have a deal.",
     "Add another player and that deal could fly.", "You might want to try that offer on some other team.",
     "It looks like we're getting the short end of the stick.",
     "Add an early round draft pick and you may have a deal.", "It's not the worst offer I've seen today.",
     "A creative offer - but there's not enough in it for us.",
     "That's not really what we're looking for right now.", "Help me out here. Improve your offer.",
     "I think we're getting there. What else can you put together.",
     "We could work this out. What else have you got?", "That's a good start. Give me more.",
     "Let me consider that. I'll get back to you.", "That's interesting. But not interesting enough.",
     "You'll have to put a bit more on the table before I agree to that."},
    {"Maybe next year, if business picks up.", "That's a tempting offer but I think we'll pass.",
     "The best offer I've seen today. But still not good enough.", "Throw in a few million and I might bite.",
     "I'm intrigued. But the owners want a bit more.", "Hmmm... I think I'll need a little more.",
     "We're getting there, but we don't quite have a deal.", "That's close. Give me a tad more to work with.",
     "Give me some young talent and I'll sign on the dotted line.",
     "Top it off with a couple million and we've got a deal.",
     "A fair deal. But not one I'm prepared to sign right now.",
     "That trade seems fair but isn't really what we're looking for.",
     "That sounds really good - but there are so many unknowns involved.",
     "I like the basic terms but I need a bit more.", "Add a rookie and this could work.",
     "Another million will clinch it."},
    {"A good end to a long day.", "You drive a hard bargain but I'll take it!",
     "Finally... a deal I can sign with a clear conscience.", "I knew we could work this out.",
     "That looks good to me.", "Sounds good. I'll send the lawyers over to write it up.",
     "I'll take it. It's a pleasure doing business with you.",
     "Sounds right. We'll let the legal department work out the details.",
     "No problem, I'll see you in the post-season.", "Done deal!",
     "That seem's mutually beneficial. Let's do it!", "A \"win-win\" situation. I love this job!",
     "It's great working with someone who thinks the way I do.", "Great, I'll fax the paperwork right away.",
     "Now that's the kind of deal I've been looking for.", "The board should be impressed with this deal."},
};

// Sides are numbered 0 for A and 1 for B. The items are positions in that team's own list, so they
// mean nothing without the team number from Side_Team for the same side.
const int8_t* Side_Items(const TRADE_OFFER& offer, int side) {
    return side == 0 ? offer.itemsA : offer.itemsB;
}
int Side_Team(const TRADE_OFFER& offer, int side) {
    return side == 0 ? offer.teamA : offer.teamB;
}

// The salaries of the players one side gives.
int32_t Side_Salaries(const TRADE_OFFER& offer, int side) {
    const int nTeam = Side_Team(offer, side);
    int32_t total = 0;
    for (int i = 0; i < Count_Trade_Items(offer, side); ++i) {
        const TRADE_ITEM item = Resolve_Trade_Item(nTeam, Side_Items(offer, side)[i]);
        // Draft picks add nothing to the total, so a side that gives only picks has salaries of 0.
        if (item.kind == ITEM_PLAYER) total += Get_Vital_Stat(nTeam, item.nPlayer, VS_SALARY);
    }
    return total;
}

// The first league team other than nTeam (NO_TEAM when there is none).
int First_Other_Team(int nTeam) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        if (t != nTeam && Valid_Team(t)) return t;
    return NO_TEAM;
}

// Both numbers are checked for range before Valid_Team sees them. The functions that order a depth
// chart or build a counter offer rely on this check, including the rule that the two teams differ.
bool Valid_Trade_Teams(const TRADE_OFFER& offer) {
    return Team_In_Range(offer.teamA) && Team_In_Range(offer.teamB) && offer.teamA != offer.teamB &&
           Valid_Team(offer.teamA) && Valid_Team(offer.teamB);
}

// Each side's player items by the ID of the player and its pick items by
// their place among the team's picks, so that they can be found again after
// the rosters moved.
struct ITEM_IDENTITY {
    TRADE_ITEM_KIND kind;
    int32_t value; // the player's ID or the pick's index
};
// The first index is the side, 0 for A and 1 for B. Only the first count[side] entries of a side
// hold remembered items; the rest stay zeroed.
struct OFFER_IDENTITY {
    ITEM_IDENTITY items[2][TRADE_ITEMS];
    int count[2];
};

// This has to run before any roster is reordered, because an item number can be turned into the
// right player only while the slots still stand as they did when the offer was made.
OFFER_IDENTITY Remember_Items(const TRADE_OFFER& offer) {
    OFFER_IDENTITY identity{};
    for (int side = 0; side < 2; ++side) {
        const int nTeam = Side_Team(offer, side);
        identity.count[side] = Count_Trade_Items(offer, side);
        for (int i = 0; i < identity.count[side]; ++i) {
            // Picks are numbered after the players: on a team of 45 players, item 47 is remembered
            // as pick index 2. Anything that does not resolve to a player takes this same path.
            const int item = Side_Items(offer, side)[i];
            const TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, item);
            if (resolved.kind == ITEM_PLAYER)
                identity.items[side][i] = {ITEM_PLAYER, Get_Vital_Stat(nTeam, resolved.nPlayer, VS_ID)};
            else
                identity.items[side][i] = {ITEM_PICK, item - Count_Players(nTeam)};
        }
    }
    return identity;
}

// Existence is tested before the ID, so that whatever an empty slot holds cannot match. NO_PLAYER
// tells Restore_Items that the player has left the team.
int Slot_Of_Id(int nTeam, int32_t id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Player_Exists(nTeam, s) && Get_Vital_Stat(nTeam, s, VS_ID) == id) return s;
    return NO_PLAYER;
}

// Each side is emptied and refilled in its remembered order, so an item that is dropped leaves no
// gap. The player count is read afresh for picks: pick index 2 becomes item 47 with 45 players,
// but item 48 with 46.
void Restore_Items(TRADE_OFFER& offer, const OFFER_IDENTITY& identity) {
    for (int side = 0; side < 2; ++side) {
        const int nTeam = Side_Team(offer, side);
        Clear_Trade_Side(offer, side);
        for (int i = 0; i < identity.count[side]; ++i) {
            const ITEM_IDENTITY& item = identity.items[side][i];
            const int slot =
                item.kind == ITEM_PLAYER ? Slot_Of_Id(nTeam, item.value) : Count_Players(nTeam) + item.value;
            if (slot != NO_PLAYER) Add_Trade_Item(offer, side, slot);
        }
    }
}

// The hint's words for one need: a starter, a backup or a young player at
// the position.
void Hint_Text(int cell, char* dst, std::size_t capacity) {
    // The needs are read as one flat run, category by category, with one cell for each position.
    // With 14 positions, cell 16 is category 1, position 2.
    const int position = cell % NUM_POSITIONS;
    const int category = cell / NUM_POSITIONS;
    char name[TEXT_HELPER_SIZE];
    Position_Name_Lower(position, name);
    if (category == NEED_STARTER) {
        Write_Text(dst, capacity, "A starting %s", name);
    } else if (category == NEED_YOUNG) {
        Write_Text(dst, capacity, "A young %s", name);
    } else if (STARTERS_AT_POSITION[position] == 1) {
        Write_Text(dst, capacity, "A backup %s", name);
    } else {
        // Where the lineup does not have exactly one starter, a single backup would be the wrong
        // wording, so the hint asks for depth and needs the position's name in its "at" form.
        char at[TEXT_HELPER_SIZE];
        Position_At(position, at);
        Write_Text(dst, capacity, "More depth %s", at);
    }
}

} // namespace

int User_Trade_Team() {
    return Get_Setting(SETTING_COMMISSIONER) != 0 ? Viewed_Team() : Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
}

// The partner setting is both a signal and a result. NO_TEAM together with two valid teams means
// that a prepared offer is waiting; any other state starts a fresh table.
void Open_Trade_Table(TRADE_OFFER& offer) {
    // An offer left for the screen keeps its own side A: its items are slots
    // of that team, whichever team the user views now.
    if (Get_Setting(SETTING_TRADE_PARTNER) != NO_TEAM || !Valid_Trade_Teams(offer)) {
        Clear_Trade_Offer(offer);
        offer.teamA = static_cast<TNUM>(User_Trade_Team());
        int nPartner = Get_Setting(SETTING_TRADE_PARTNER);
        // The stored partner may have become the user's own team, for example when a commissioner
        // now views that team, so it is replaced then as well as when it is out of range or not
        // valid.
        if (!Team_In_Range(nPartner) || nPartner == offer.teamA || !Valid_Team(nPartner))
            nPartner = First_Other_Team(offer.teamA);
        offer.teamB = static_cast<TNUM>(nPartner);
    }
    // This also uses up the signal for a waiting offer: unless the setting is put back to NO_TEAM,
    // the next opening starts with an empty table and the same partner.
    Set_Setting(SETTING_TRADE_PARTNER, offer.teamB);
    // When no other team was found, side B is still NO_TEAM, and there is no depth chart to order.
    if (Valid_Trade_Teams(offer)) Order_Trade_Partner(offer);
}

void Choose_Trade_Partner(TRADE_OFFER& offer, int nPartner) {
    offer.teamB = static_cast<TNUM>(nPartner);
    Set_Setting(SETTING_TRADE_PARTNER, nPartner);
    // The items of side B are slots of the former partner and would name strangers on the new
    // team. They must go before the ordering below, which would otherwise look them up on the new
    // roster and keep them.
    Clear_Trade_Items(offer);
    if (Valid_Trade_Teams(offer)) Order_Trade_Partner(offer);
}

void Order_Trade_Partner(TRADE_OFFER& offer) {
    // The three steps cannot change places. If the ordering moves a player from slot 12 to slot 3,
    // item 12 names somebody else until Restore_Items finds him by his ID and enters slot 3. The
    // callers make sure that both teams are valid.
    const OFFER_IDENTITY identity = Remember_Items(offer);
    Order_Team_Depth_Chart(offer.teamB);
    Restore_Items(offer, identity);
}

bool Payrolls_Allow_Trade(int nTeamA, int nTeamB) {
    if (Get_Setting(SETTING_COMMISSIONER) != 0) return true;
    // The sum is widened to 64 bits before the addition. Payrolls are in thousands and the cap is
    // in dollars, hence the division by 1000: with a cap of 40,000,000, payrolls of 41,000 and
    // 38,500 give 79,500, below 80,000, and pass, while a sum of exactly 80,000 does not.
    const int64_t payrolls = static_cast<int64_t>(Get_Team_Financial_Stat(nTeamA, FS_PAYROLL)) +
                             Get_Team_Financial_Stat(nTeamB, FS_PAYROLL);
    return payrolls < 2 * static_cast<int64_t>(Get_League_Value(LV_SALARY_CAP) / 1000);
}

int Count_Trade_Rows(int nTeam) {
    if (!Team_In_Range(nTeam)) return 0;
    // Picks are asked for by index from 0 until one is not found, so the count doubles as the next
    // index. The year, round and issuer are required by the call but not used here.
    int picks = 0;
    int year = 0, round = 0, issuer = 0;
    while (Find_Owned_Pick(nTeam, picks, &year, &round, &issuer)) ++picks;
    return Count_Players(nTeam) + picks;
}

bool Trade_Roster_Row(int nTeam, int item, char* dst, std::size_t capacity) {
    // The text is emptied first, so an item that names nothing leaves an empty row along with the
    // false result. The buffer must have room for at least one character.
    dst[0] = '\0';
    const TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, item);
    if (resolved.kind == ITEM_PLAYER) {
        Roster_Row_Text(nTeam, resolved.nPlayer, dst, capacity);
        return true;
    }
    if (resolved.kind != ITEM_PICK) return false;
    char round[TEXT_HELPER_SIZE];
    // Rounds are stored from 0, so 1 is added before the ordinal is made.
    Ordinal_Number(resolved.round + 1, round);
    char issuer[TEXT_HELPER_SIZE];
    Team_Nickname(resolved.nIssuingTeam, issuer);
    Write_Text(dst, capacity, "  %s Round Pick\t (%d)\t(%s)", round, Draft_Year_Shown(resolved.year), issuer);
    return true;
}

void Trade_Item_Text(int nTeam, int item, char* dst, std::size_t capacity) {
    const TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, item);
    if (resolved.kind == ITEM_PLAYER) {
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, resolved.nPlayer, name);
        char position[TEXT_HELPER_SIZE];
        Position_Abbreviation(Get_Vital_Stat(nTeam, resolved.nPlayer, VS_POSITION), position);
        Write_Text(dst, capacity, "%s (%s)", name, position);
    } else if (resolved.kind == ITEM_PICK) {
        char round[TEXT_HELPER_SIZE];
        Ordinal_Number(resolved.round + 1, round);
        char issuer[TEXT_HELPER_SIZE];
        Team_Abbreviation(resolved.nIssuingTeam, issuer);
        Write_Text(dst, capacity, "%d - %s Round (%s)", Draft_Year_Shown(resolved.year), round, issuer);
    } else {
        // A pick traded or used since the offer was made.
        const int64_t pick = static_cast<int64_t>(item) - (Team_In_Range(nTeam) ? Count_Players(nTeam) : 0);
        // The product may be negative when the item lies below the player count, and C++ then
        // gives a negative remainder; adding 7 and reducing again brings it into 0 to 6. Pick 3 of
        // team 5 gives 15 and entry 1; pick -2 of team 5 gives -10, remainder -3 and entry 4. The
        // same numbers always give the same joke, so the text does not change between redraws.
        const auto joke = static_cast<std::size_t>(((pick * nTeam) % 7 + 7) % 7);
        Write_Text(dst, capacity, "%s", JOKE_ITEMS[joke]);
    }
}

int32_t Draft_Year_Shown(int year) {
    // Year 0 normally lies one year after the season year, but while the draft is running it is
    // the season year itself: in season 2000 it shows as 2001, and as 2000 during the draft.
    return Get_Season_Year() + 1 + year - (Draft_Is_Running() ? 1 : 0);
}

void Describe_Trade_Side(const TRADE_OFFER& offer, int side, char* dst, std::size_t capacity) {
    if (capacity == 0) return;
    dst[0] = '\0';
    const int count = Count_Trade_Items(offer, side);
    if (count == 0) {
        // The sign of the cash is dropped, since only the amount is described. The limit keeps the
        // multiplication below within 32 bits: 2147 million is 2,147,000,000, just under the
        // largest value of 2,147,483,647.
        const int32_t millions =
            static_cast<int32_t>(std::min<int64_t>(std::llabs(offer.cash), MAX_DESCRIBED_MILLIONS));
        Format_Dollars(millions * 1000000, dst, capacity);
        return;
    }
    const int nTeam = Side_Team(offer, side);
    std::size_t used = 0;
    for (int i = 0; i < count; ++i) {
        char item[TEXT_HELPER_SIZE];
        Trade_Item_Text(nTeam, Side_Items(offer, side)[i], item, sizeof item);
        const int following = count - 1 - i;
        // The separator depends on how many items follow. Three items get ", " then " and " then
        // nothing. With five or more, the fourth is written with " ..." and the loop ends; with
        // exactly four, the fourth is simply the last.
        const bool bCut = i == 3 && count > 4;
        const char* format = bCut ? "%s ..." : following >= 2 ? "%s, " : following == 1 ? "%s and " : "%s";
        Write_Text(dst + used, capacity - used, format, item);
        // The length is measured from the text itself, so the next piece starts on the terminator
        // of the last one.
        used = std::strlen(dst);
        if (bCut) break;
    }
    // This matters for joke items, which begin with a small letter.
    Capitalise_First(dst);
}

void Cap_Room_Text(int nTeam, char* dst, std::size_t capacity) {
    // The cap is brought from dollars to the thousands of the payroll, which is why the texts
    // below end in ",000": a room of 1500 stands for 1,500,000 dollars.
    const int32_t room = Get_League_Value(LV_SALARY_CAP) / 1000 - Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    char amount[TEXT_HELPER_SIZE];
    Format_Thousands(room > 0 ? room : -room, amount);
    Write_Text(dst, capacity,
               room > 0 ? "Room Under Salary Cap: $%s,000" : "Exceeding Salary Cap by: $%s,000", amount);
}

int32_t Trade_Cash_Limit(int nTeam) {
    // Clamp takes the lower bound, the upper bound and then the value. The division drops the part
    // below a million, so 3,900,000 in cash allows 3, and a debt ends at 0.
    return Clamp(0, MAX_TRADE_CASH, Get_Team_Financial_Stat(nTeam, FS_CASH) / 1000000);
}

int32_t Step_Trade_Cash(int32_t box, int step, int nTeam) {
    // Only the sign of the step counts, and zero counts as down. Since the result is held to the
    // team's present limit, a box of 3 at a limit of 3 stays there on a step up, and a box left
    // above a lowered limit falls to it.
    return Clamp(0, Trade_Cash_Limit(nTeam), box + (step > 0 ? 1 : -1));
}

bool Debt_Allows_Trade(const TRADE_OFFER& offer) {
    if (offer.teamA != Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)) return true;
    if (Get_Team_Financial_Stat(offer.teamA, FS_CASH) >= 0) return true;
    // Side 1 gives what side A receives. Equal salaries pass, so a team in debt may still swap
    // players as long as its payroll does not grow; cash and picks in the offer play no part.
    return Side_Salaries(offer, 1) <= Side_Salaries(offer, 0);
}

TRADE_SUBMISSION Check_Trade_Submission(const TRADE_OFFER& offer, char* message) {
    // Every path checks the offer first: a human partner is never asked to
    // permit a trade that cannot be made.
    if (!Validate_Trade(offer, message)) return SUBMIT_ILLEGAL;
    // Commissioner mode returns before both the partner's question and the debt rule, and a human
    // partner is asked before the debt rule is looked at. So only an offer to a computer partner
    // can end as SUBMIT_IN_DEBT.
    if (Get_Setting(SETTING_COMMISSIONER) != 0) return SUBMIT_FORCE;
    if (Is_Human_Team(offer.teamB)) return SUBMIT_ASK_PARTNER;
    if (!Debt_Allows_Trade(offer)) return SUBMIT_IN_DEBT;
    return SUBMIT_TO_COMPUTER;
}

int32_t Partner_Trade_Value(const TRADE_OFFER& offer) {
    // The needs are worked out anew on each call, so a roster change between the first answer and
    // the signing shows up in the value. Sign_Trade_Deal depends on this.
    TEAM_NEEDS needs;
    Get_Team_Needs(offer.teamB, needs);
    return Evaluate_Trade_Offer(offer, needs);
}

bool Carry_Out_User_Trade(TRADE_OFFER& offer, char* message) {
    if (!Implement_Trade(offer)) {
        // Implement_Trade answers only yes or no, so the offer is validated again to obtain the
        // reason as text.
        Validate_Trade(offer, message);
        // A legal offer that is refused all the same has no room for an
        // arriving player.
        if (message[0] == '\0')
            Write_Text(message, TRADE_MESSAGE_SIZE, "Unable to fit traded player onto team.");
        return false;
    }
    message[0] = '\0';
    // After the trade the old slot numbers no longer name the players that were offered, so the
    // items must not stay on the table.
    Clear_Trade_Items(offer);
    Set_Setting(SETTING_TRADE_MADE, 1);
    return true;
}

SIGNED_DEAL Sign_Trade_Deal(TRADE_OFFER& offer, char* message) {
    message[0] = '\0';
    // The comparison matches the top edge of reply band 4: a value of exactly 1000 is still a
    // refusal, and 1001 is accepted.
    if (Partner_Trade_Value(offer) <= TRADE_ACCEPT_VALUE) {
        Change_Trade_Goodwill(false);
        return DEAL_CHANGED;
    }
    // A trade that cannot be carried out leaves the goodwill where it was; only a change in the
    // partner's valuation lowers it.
    if (!Carry_Out_User_Trade(offer, message)) return DEAL_REFUSED;
    Change_Trade_Goodwill(true);
    return DEAL_DONE;
}

void Change_Trade_Goodwill(bool bRaise) {
    // At difficulty 2 the step is 300, so a goodwill of 1900 rises only to the limit of 2000. At
    // difficulty 0 the step is 0 and nothing moves.
    const int32_t step = TRADE_GOODWILL_STEP * Get_Difficulty();
    Adjust_League_Value(LV_TRADE_GOODWILL, bRaise ? step : -step, -TRADE_GOODWILL_LIMIT,
                        TRADE_GOODWILL_LIMIT);
}

int Trade_Reply_Band(int32_t value) {
    // The marker must be tested before the ranges, because every number falls into one of the
    // bands 1 to 5 below. Negative values land in band 1, and band 5 begins exactly where
    // TRADE_ACCEPT_VALUE is exceeded.
    if (value == NO_TRADE_VALUE) return 0;
    if (value <= 250) return 1;
    if (value <= 500) return 2;
    if (value <= 750) return 3;
    if (value <= 1000) return 4;
    return 5;
}

int Trade_Reply_Entry(int32_t value) {
    // For 625 the remainder is 125, and 125 x 16 / 250 gives entry 8 of band 3. Band 5 has no
    // upper end, so its entries repeat every 250: 1375 also gives entry 8. A negative value keeps
    // a negative remainder, which the clamp turns into entry 0.
    return Clamp(0, TRADE_REPLIES_PER_BAND - 1, Mul_Div(value % 250, TRADE_REPLIES_PER_BAND, 250));
}

const char* Trade_Reply_Sentence(int band, int entry) {
    // Both indices are clamped, so a number outside the table takes the nearest row or column
    // instead of reading past it.
    return REPLIES[Clamp(0, TRADE_REPLY_BANDS - 1, band)][Clamp(0, TRADE_REPLIES_PER_BAND - 1, entry)];
}

void Trade_Reply_Text(int32_t value, char* dst, std::size_t capacity) {
    const int band = Trade_Reply_Band(value);
    // Band 0 stands for the absence of a value, so there is nothing to derive an entry from. In
    // the other bands the same value always brings the same sentence.
    const int entry = band == 0 ? Random_Index(TRADE_REPLIES_PER_BAND) : Trade_Reply_Entry(value);
    Write_Text(dst, capacity, "%s", Trade_Reply_Sentence(band, entry));
}

TRADE_HINT Trade_Hint(const TEAM_NEEDS& needs) {
    TRADE_HINT hint;
    // The search works on a copy because it strikes out each need it has reported; the caller's
    // needs stay as they were.
    TEAM_NEEDS left = needs;
    while (hint.count < TRADE_HINT_LINES) {
        // The first of equal needs wins: starters, backups, then young
        // players, each from the quarterbacks on.
        const int32_t* pLargest = std::max_element(std::begin(left.need), std::end(left.need));
        // A need of exactly 1400 is not reported. As the largest need left is tested, none of the
        // others can qualify either, and the search may stop.
        if (*pLargest <= HINT_NEED) break;
        const int cell = static_cast<int>(pLargest - std::begin(left.need));
        char text[TEXT_HELPER_SIZE];
        Hint_Text(cell, text, sizeof text);
        Write_Text(hint.lines[hint.count], TEXT_HELPER_SIZE, "(%d) %s", hint.count + 1, text);
        ++hint.count;
        // Without this the same need would be found again and fill every line. Needs of 1800, 1500
        // and 1400 give two lines: the first two are struck out in turn, and the third ends the
        // loop.
        left.need[cell] = 0;
    }
    if (hint.count == 0) {
        Write_Text(hint.lines[0], TEXT_HELPER_SIZE, "Anyone who can help the team");
        hint.count = 1;
    }
    return hint;
}

bool Build_Counter_Offer(TRADE_OFFER& offer) {
    if (!Valid_Trade_Teams(offer)) return false;
    TEAM_NEEDS needsA, needsB;
    Get_Team_Needs(offer.teamA, needsA);
    Get_Team_Needs(offer.teamB, needsB);
    DESIRABILITY desirability;
    // The result is indexed by the slots of side A's team. It is worked out once, so the weights
    // of the draw do not change as players are added.
    Compute_Desirability(offer.teamA, needsA, offer.teamB, needsB, desirability);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        desirability[s] += 10 * Square_Root(Get_Player_Worth(offer.teamA, s));
    // The offer is valued again after each added player, so the loop stops at the first addition
    // that satisfies side B. An offer already above the limit gets no additions.
    while (Evaluate_Trade_Offer(offer, needsB) <= TRADE_ACCEPT_VALUE) {
        // The count starts afresh after each player added, so the limit applies to one addition
        // and not to the whole search.
        int failures = 0;
        while (!Add_Weighted_Player(offer, 0, desirability))
            if (++failures == COUNTER_ATTEMPTS) return false;
    }
    // The partner setting is changed only on success; when the search gives up, it keeps its
    // former value.
    Set_Setting(SETTING_TRADE_PARTNER, offer.teamB);
    return true;
}
