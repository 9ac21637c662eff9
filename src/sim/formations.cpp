/*
 * Chooses the formations of both sides for each down, turns a formation into eleven roster slots,
 * and picks single players from those on the field. Set_Team_Formations writes the codes from
 * down, distance, lead and time; Fill_Lineup then reads a side's code and fills its places through
 * Get_Team_Position. Pick_Player_On_Field draws from the result, weighted by a statistic. For the
 * teams of the game being played, rosters, lineups, kicker values and pick weights are kept in
 * g_GameReads; other teams are looked up afresh. Codes must be set before the lineups are filled,
 * and lineups filled before players are picked.
 */
#include "sim/formations.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/team_record.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "sim/game_driver.h"
#include "sim/injuries.h"
#include "sim/kicking_plays.h"

#include <cstring>

namespace {

// These short helpers only make FORMATION_TABLE readable. The depth they take counts from 1, so
// RB(2) is the second running back; Compute_Lineup turns it into index 1.
constexpr FORMATION_PLACE QB(int d) {
    return {POS_QB, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE RB(int d) {
    return {POS_RB, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE TE(int d) {
    return {POS_TE, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE WR(int d) {
    return {POS_WR, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE T(int d) {
    return {POS_T, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE G(int d) {
    return {POS_G, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE C(int d) {
    return {POS_C, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE DE(int d) {
    return {POS_DE, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE DT(int d) {
    return {POS_DT, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE LB(int d) {
    return {POS_LB, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE CB(int d) {
    return {POS_CB, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE S(int d) {
    return {POS_S, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE K(int d) {
    return {POS_K, static_cast<int8_t>(d)};
}
constexpr FORMATION_PLACE P(int d) {
    return {POS_P, static_cast<int8_t>(d)};
}
// RET(1) and RET(2) name the two designated returners, which Find_Returner receives as 0 and 1.
constexpr FORMATION_PLACE RET(int d) {
    return {POS_RETURNER, static_cast<int8_t>(d)};
}

// Index of the last column of SUBSTITUTE_POSITION. Step 0 is the position asked for, and steps 1
// to 7 are substitutes.
constexpr int LAST_SUBSTITUTE_STEP = 7;

// The players placed so far are a bit set in 64-bit words: slot 130 is bit 2 of word 2. Without a
// set nobody counts as used.
bool Is_Used(const USED_PLACES* pUsed, int nPlayer) {
    if (!pUsed || nPlayer < 0 || nPlayer > UINT8_MAX) return false;
    return (pUsed->listed[nPlayer / 64] >> (nPlayer % 64) & 1u) != 0;
}

void Mark_Used(USED_PLACES* pUsed, int nPlayer) {
    // An empty place is not recorded, and once the list is full further players stay unmarked.
    if (!pUsed || nPlayer == NO_PLAYER || pUsed->count >= USED_PLACES_CAPACITY) return;
    uint8_t slot = static_cast<uint8_t>(nPlayer);
    pUsed->slots[pUsed->count++] = slot;
    pUsed->listed[slot / 64] |= uint64_t{1} << (slot % 64);
}

// Returns what the lookups looked at (LINEUP_READ::probed).
uint16_t Compute_Lineup(const GAME_RECORD& g, int side, int code, bool bDecided, uint8_t* places) {
    int nTeam = Side_Team(g, side);
    USED_PLACES used;
    Clear_Used_Places(used);
    // Places are filled in table order and share one set of used players, so an earlier place has
    // the first choice of a man whom two places could take.
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k) {
        const FORMATION_PLACE& place = FORMATION_TABLE[code][k];
        int depth = place.depth - 1;
        // In a decided game the reserves play: QB(1) becomes index 1, the second quarterback, and
        // LB(1) becomes index 3, the fourth linebacker. The limit on the code also keeps
        // POS_RETURNER, which has no entry in the shift table, from being used as an index. A
        // roster too thin for the shift is handled by Search_Position, which steps back to
        // shallower players.
        if (bDecided && code <= LAST_DEFENSIVE_FORMATION) depth += GARBAGE_TIME_SHIFT[place.position];
        int nPlayer = Get_Team_Position(nTeam, place.position, depth, &used, 0);
        places[k] = nPlayer == NO_PLAYER ? EMPTY_PLACE : static_cast<uint8_t>(nPlayer);
    }
    return used.probed;
}

// The part of a kicker's range his kick percentages give.
int32_t Kicker_Range_Base(int nTeam, int kicker) {
    // Each division drops its remainder. With pct 800, pct40 700 and pct50 500 this gives (60 + 80
    // - 100) / 10 - 17 = -13. The base is usually negative; Kicker_Range adds the part that
    // depends on the longest kick.
    int32_t pct = Predicted_Stat(nTeam, kicker, 122);
    int32_t pct40 = Predicted_Stat(nTeam, kicker, 125);
    int32_t pct50 = Predicted_Stat(nTeam, kicker, 126);
    return ((pct40 / 10 + pct50 / 10) / 2 + pct / 10 - 100) / 10 - 17;
}

// Besides finding the kicker, this fills the kept values that Kicker_Range reads, so it must be
// called before they are used. A team outside the current game has no kept side and is searched
// each time.
int Team_Kicker(int nTeam) {
    int side = Game_Read_Side(nTeam);
    if (side < 0) return Get_Team_Position(nTeam, POS_K, 0, nullptr, 0);
    if (!g_GameReads.bKickerKnown[side]) {
        int kicker = Get_Team_Position(nTeam, POS_K, 0, nullptr, 0);
        g_GameReads.kicker[side] = kicker;
        g_GameReads.kickerRangeBase[side] = Kicker_Range_Base(nTeam, kicker);
        g_GameReads.kickerLongestBase[side] = Kicker_Longest_Base(nTeam, kicker);
        g_GameReads.bKickerMade50[side] = Predicted_Stat(nTeam, kicker, 17) > 0;
        // Set last, after every value it vouches for. While it stays set the kicker is not looked
        // up again, so a change of kicker shows only once it is cleared.
        g_GameReads.bKickerKnown[side] = true;
    }
    return g_GameReads.kicker[side];
}

// The depth-chart search of Get_Team_Position: the nIndex-th healthy player
// at the position unless he is placed already, then shallower, then the
// substitute positions; at the last step the last player listed there.
int Search_Position(const ROSTER_INDEX& index, int position, int nIndex, USED_PLACES* pUsed, int depth) {
    // The column is read from the row of the position tried last, not of the one first asked for.
    // A search that starts at QB goes on to RB, then to RB's second substitute TE, then to TE's
    // third substitute CB.
    if (depth > 0) position = SUBSTITUTE_POSITION[position][depth];
    // Noted before the test, so a position where nobody was free still counts as looked at.
    if (pUsed) pUsed->probed |= POSITION_PROBED(position);
    if (nIndex >= 0 && nIndex < index.healthyCount[position]) {
        int j = index.healthy[position][nIndex];
        if (!Is_Used(pUsed, j)) {
            Mark_Used(pUsed, j);
            return j;
        }
    }
    // Asking for index 3 with two healthy players tries 3, 2, 1 and 0 before any substitute. At a
    // substitute position only its first healthy player is tried.
    if (depth == 0) {
        if (nIndex > 0) return Search_Position(index, position, nIndex - 1, pUsed, 0);
        return Search_Position(index, position, 0, pUsed, 1);
    }
    if (depth < LAST_SUBSTITUTE_STEP) return Search_Position(index, position, 0, pUsed, depth + 1);
    // The last resort takes the last man listed, even if he is injured or already placed, so one
    // player can fill two places. NO_PLAYER comes back only when nobody is listed at this final
    // position.
    int count = index.count[position];
    int last = count > 0 ? index.slots[position][count - 1] : NO_PLAYER;
    Mark_Used(pUsed, last);
    return last;
}

// A designated returner who can take the field: the slot holds a healthy player.
bool Returner_Available(int nTeam, int nPlayer) {
    return Player_Exists(nTeam, nPlayer) && !Is_Injured(nTeam, nPlayer);
}

// Tries the designated returner, then the other one. If neither can play, or the one found is a
// kicker or punter, the fourth receiver (index 3) or his substitute returns the kick.
int Find_Returner(int nTeam, int which, USED_PLACES* pUsed) {
    if (pUsed) pUsed->probed |= RETURNERS_PROBED;
    which = which == 1 ? 1 : 0;
    int c = Get_Returner_Slot(nTeam, which);
    if (!Returner_Available(nTeam, c)) c = Get_Returner_Slot(nTeam, 1 - which);
    int position = Position_Of(nTeam, c);
    if (!Returner_Available(nTeam, c) || position == POS_K || position == POS_P)
        c = Get_Team_Position(nTeam, POS_WR, 3, pUsed, 0);
    Mark_Used(pUsed, c);
    return c;
}

// The running weights of a pick among the eleven on the field of a side.
void Running_Weights(const GAME_RECORD& g, int side, int positionClass, int stat, bool bPenaltyWeighting,
                     int64_t* running) {
    // running[k] is the sum of the weights of places 0 to k, so it never falls: weights 30, 0 and
    // 20 give 30, 30 and 50. Empty places and players outside positionClass add 0.
    int nTeam = Side_Team(g, side);
    int64_t total = 0;
    // During a game the weights come straight from the kept reads; a slot
    // outside the roster goes through the checked reads.
    int index = stat == -1 ? -1 : Game_Read_Index(stat);
    bool bKeptSide = Game_Read_Side(nTeam) == side && (stat == -1 || index >= 0);
    constexpr int PENALTIES = 10;
    constexpr int PENALTIES_INDEX = GAME_READ_INDEX[PENALTIES];
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k) {
        int nPlayer = On_Field(g, side, k);
        int64_t w = 0;
        if (nPlayer != NO_PLAYER) {
            bool bKept = bKeptSide && Slot_In_Range(nPlayer);
            auto predicted = [&](int s, int i) {
                return bKept ? Kept_Predicted_Stat(side, nTeam, nPlayer, i, s)
                             : Predicted_Stat(nTeam, nPlayer, s);
            };
            if (stat == -1)
                w = 1000;
            else if ((bKept ? g_GameReads.groups[side][nPlayer] : Group_Of_Player(nTeam, nPlayer)) ==
                     positionClass)
                w = Max(0, predicted(stat, index));
            // The added 1 keeps a player whose penalty value is 0 in the draw. A weight of 1000
            // with a value of 4 becomes 5000.
            if (bPenaltyWeighting) w *= Max(0, predicted(PENALTIES, PENALTIES_INDEX)) + 1;
        }
        total += w;
        running[k] = total;
    }
}

// Codes are stored by side, so the offence's code lands in a different element whenever the ball
// changes hands.
void Set_Codes(GAME_RECORD& g, int offense, int defense) {
    g.formation[Offense_Side(g)] = offense;
    g.formation[Defense_Side(g)] = defense;
}

// The downs both pickers treat alike: kickoffs and tries.
void Set_Kick_Or_Try_Formations(GAME_RECORD& g, int down) {
    switch (down) {
    case DOWN_KICKOFF:
    case DOWN_SAFETY_KICK:
        Set_Codes(g, FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN);
        break;
    case DOWN_CONVERSION:
        if (Go_For_Two(g))
            Set_Codes(g, 0, 4);
        else
            Set_Codes(g, FORMATION_EXTRA_POINT, FORMATION_FIELD_GOAL_BLOCK);
        break;
    default:
        // An unknown down leaves both formation codes as they were.
        Show_Message("Set_Team_Formations()", "Unrecognized Down Flag: %d", down);
        break;
    }
}

void Set_Normal_Formations(GAME_RECORD& g, int down) {
    int toGo = Yards_To_Go(g);
    int position = Ball_Position(g);
    // Five yards are added when the offence trails by at most three points, is level or leads,
    // that is, when a field goal would at least tie.
    int range = Kicker_Range(Offense_Team(g)) + (Offense_Lead(g) >= -3 ? 5 : 0);
    // Well inside the range the kick is taken on any of the four downs: with a range of 40, from
    // position 19 or closer.
    if (Game_Phase(g) == 2 && down <= DOWN_FOURTH && position < range / 2) {
        Set_Codes(g, FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK);
        return;
    }
    // The numbers are rows of FORMATION_TABLE. Offence codes 0 to 3 bring on one to four
    // receivers, and defence codes 4 to 10 go from one cornerback to four. More yards to go means
    // higher codes: third and 8 gives 2 against 8, three receivers against three cornerbacks.
    switch (down) {
    case DOWN_FIRST:
        Set_Codes(g, 1, 6);
        break;
    case DOWN_SECOND:
        if (toGo > 6)
            Set_Codes(g, 2, 7);
        else if (toGo >= 4)
            Set_Codes(g, 1, 7);
        else
            Set_Codes(g, 0, 6);
        break;
    case DOWN_THIRD:
        if (toGo >= 10)
            Set_Codes(g, 3, 9);
        else if (toGo >= 7)
            Set_Codes(g, 2, 8);
        else if (toGo >= 4)
            Set_Codes(g, 1, 7);
        else
            Set_Codes(g, 0, 5);
        break;
    case DOWN_FOURTH:
        // The nearer the ball, the more yards are risked. With range 35 and position 20 the limit
        // is 4 - 50 / 25 = 2, so only fourth and 1 is played. At position 45 it is 4 - 75 / 25 =
        // 1, and the ball is punted.
        if (toGo < 4 - (range + position - 5) / 25)
            Set_Codes(g, 0, 4);
        else if (position < range)
            Set_Codes(g, FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK);
        else
            Set_Codes(g, FORMATION_PUNT, FORMATION_PUNT_RETURN);
        break;
    default:
        Set_Kick_Or_Try_Formations(g, down);
        break;
    }
}

void Set_Two_Minute_Formations(GAME_RECORD& g, int down) {
    int toGo = Yards_To_Go(g);
    int position = Ball_Position(g);
    int phase = Game_Phase(g);
    int lead = Offense_Lead(g);
    // True when a field goal is worth taking: in phase 0 whatever the score, later only if the
    // offence is no more than three points behind.
    bool f = phase == 0 || lead >= -3;
    int range = Kicker_Range(Offense_Team(g)) + (f ? 3 : 0);
    // With a timeout left the last-seconds rules start at 30, without one at 15. With 20 left, a
    // team that has a timeout and is within range kicks even on first down, while a team without
    // one still plays by the down.
    int window = g.timeouts[Offense_Side(g)] > 0 ? 30 : 15;
    if (down <= DOWN_FOURTH && Time_Left(g) < window) {
        if (f && position <= range) {
            Set_Codes(g, FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK);
            return;
        }
        // Too far to kick, or too far behind for three points to help: the offence keeps throwing
        // from inside 50, on fourth down too. Cases that match neither test go on to the choice by
        // down.
        if (phase >= 1 && position < 50) {
            Set_Codes(g, 3, 10);
            return;
        }
    }
    switch (down) {
    case DOWN_FIRST:
        Set_Codes(g, 3, 10);
        break;
    case DOWN_SECOND:
    case DOWN_THIRD:
        if (toGo > 5)
            Set_Codes(g, 3, 10);
        else
            Set_Codes(g, 2, 9);
        break;
    case DOWN_FOURTH:
        if (f && position <= range)
            Set_Codes(g, FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK);
        else if (phase >= 1 && lead < 0)
            Set_Codes(g, 3, 10);
        else
            Set_Codes(g, FORMATION_PUNT, FORMATION_PUNT_RETURN);
        break;
    default:
        Set_Kick_Or_Try_Formations(g, down);
        break;
    }
}

} // namespace

// The row number is the formation code: 0 to 3 offence, 4 to 10 defence, then the kicking plays.
// In rows 0 to 3 place 0 is the quarterback, places 1 to 5 are the backs, ends and receivers, and
// the line follows. Pick_Player_On_Field relies on that order, so places cannot be rearranged
// freely.
const FORMATION_PLACE FORMATION_TABLE[NUM_FORMATIONS][PLAYERS_ON_FIELD] = {
    {QB(1), RB(1), RB(2), TE(1), TE(2), WR(1), T(1), G(1), C(1), G(2), T(2)},
    {QB(1), RB(1), RB(2), TE(1), WR(1), WR(2), T(1), G(1), C(1), G(2), T(2)},
    {QB(1), RB(1), TE(1), WR(1), WR(2), WR(3), T(1), G(1), C(1), G(2), T(2)},
    {QB(1), RB(1), WR(1), WR(2), WR(3), WR(4), T(1), G(1), C(1), G(2), T(2)},
    {DE(1), DT(1), DT(2), DE(2), LB(1), LB(2), LB(3), LB(4), CB(1), S(1), S(2)},
    {DE(1), DT(1), DT(2), DT(3), DE(2), LB(1), LB(2), CB(1), CB(2), S(1), S(2)},
    {DE(1), DT(1), DT(2), DE(2), LB(1), LB(2), LB(3), CB(1), CB(2), S(1), S(2)},
    {DE(1), DT(1), DE(2), LB(1), LB(2), LB(3), LB(4), CB(1), CB(2), S(1), S(2)},
    {DE(1), DT(1), DT(2), DE(2), LB(1), LB(2), CB(1), CB(2), CB(3), S(1), S(2)},
    {DE(1), DT(1), DT(2), DE(2), LB(1), CB(1), CB(2), CB(3), S(1), S(2), S(3)},
    {DE(1), DT(1), DE(2), LB(1), CB(1), CB(2), CB(3), CB(4), S(1), S(2), S(3)},
    {K(1), LB(4), LB(5), LB(6), TE(2), TE(3), RB(4), S(3), S(4), CB(3), CB(4)},
    {P(1), TE(2), TE(3), RB(3), RB(4), S(4), T(3), G(3), C(2), G(4), T(4)},
    {K(1), P(1), TE(2), TE(3), RB(3), RB(4), T(3), G(3), C(2), G(4), T(4)},
    {K(1), P(1), TE(2), TE(3), RB(3), RB(4), T(3), G(3), C(2), G(4), T(4)},
    {RET(1), WR(4), RB(3), T(3), T(4), G(3), G(4), TE(3), TE(4), LB(4), LB(5)},
    {RET(2), RB(3), LB(4), LB(5), DE(3), DT(3), DE(4), CB(3), CB(4), S(3), S(4)},
    {DE(3), DT(3), DT(4), DE(4), LB(4), LB(5), LB(6), CB(3), CB(4), S(3), S(4)},
};

// Indexed by position in the row order of SUBSTITUTE_POSITION. Kickers and punters have 0 and stay
// in even when the game is decided.
const int8_t GARBAGE_TIME_SHIFT[NUM_POSITIONS] = {1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 0, 0};

// The row is a position and the column a search step. Column 0 repeats the position itself and is
// not read, because Search_Position consults the table only from step 1.
const int8_t SUBSTITUTE_POSITION[NUM_POSITIONS][8] = {
    {POS_QB, POS_RB, POS_WR, POS_TE, POS_K, POS_P, POS_CB, POS_S},
    {POS_RB, POS_WR, POS_TE, POS_QB, POS_T, POS_G, POS_C, POS_CB},
    {POS_TE, POS_WR, POS_RB, POS_CB, POS_S, POS_QB, POS_LB, POS_DE},
    {POS_WR, POS_TE, POS_RB, POS_CB, POS_S, POS_QB, POS_LB, POS_DE},
    {POS_T, POS_G, POS_C, POS_TE, POS_DT, POS_DE, POS_LB, POS_RB},
    {POS_G, POS_C, POS_T, POS_TE, POS_DT, POS_DE, POS_LB, POS_RB},
    {POS_C, POS_G, POS_T, POS_TE, POS_DT, POS_DE, POS_LB, POS_RB},
    {POS_DE, POS_DT, POS_LB, POS_S, POS_CB, POS_T, POS_G, POS_C},
    {POS_DT, POS_DE, POS_LB, POS_S, POS_CB, POS_T, POS_G, POS_C},
    {POS_LB, POS_S, POS_DE, POS_DT, POS_CB, POS_TE, POS_RB, POS_T},
    {POS_CB, POS_S, POS_LB, POS_WR, POS_TE, POS_RB, POS_DE, POS_DT},
    {POS_S, POS_CB, POS_LB, POS_WR, POS_TE, POS_RB, POS_DE, POS_DT},
    {POS_K, POS_P, POS_QB, POS_WR, POS_RB, POS_TE, POS_CB, POS_S},
    {POS_P, POS_K, POS_QB, POS_WR, POS_RB, POS_TE, POS_CB, POS_S},
};

// A USED_PLACES starts out uninitialised, so this has to run before the first lookup that uses it.
void Clear_Used_Places(USED_PLACES& used) {
    std::memset(used.slots, EMPTY_PLACE, sizeof used.slots);
    used.count = 0;
    std::memset(used.listed, 0, sizeof used.listed);
    used.probed = 0;
}

int32_t This_Season_Stat(int nTeam, int nPlayer, int stat) {
    // An empty place or a slot outside the roster counts as 0, so callers can pass NO_PLAYER.
    return Slot_In_Range(nPlayer) ? Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, stat) : 0;
}

int32_t Career_Stat(int nTeam, int nPlayer, int stat) {
    return Slot_In_Range(nPlayer) ? Get_Season_Stat(nTeam, nPlayer, CAREER, stat) : 0;
}

// Only the two codes change here. The players follow when Fill_Lineup is called for each side.
void Set_Team_Formations(GAME_RECORD& g) {
    int down = Down_Flag(g);
    if (Is_Hurry_Up(g))
        Set_Two_Minute_Formations(g, down);
    else
        Set_Normal_Formations(g, down);
}

void Fill_Lineup(GAME_RECORD& g, int side) {
    int code = g.formation[side];
    int nTeam = Side_Team(g, side);
    // Cleared before the code is checked, so that a bad code leaves an empty lineup and not the
    // players of the previous play.
    std::memset(g.lineup[side], EMPTY_PLACE, PLAYERS_ON_FIELD);
    // The pointer is dropped together with the old lineup; otherwise picks could go on using that
    // lineup's weights.
    if (Game_Read_Side(nTeam) == side) g_GameReads.pOnField[side] = nullptr;
    if (code < 0 || code >= NUM_FORMATIONS) {
        Log_Error("Bad formation code in Fill_Lineup(%d)", code);
        return;
    }
    bool bDecided = Is_Game_Decided(g);
    // The players of a lineup are flagged as they are placed; a kept lineup's
    // players were flagged when it was filled.
    LINEUP_READ* pMemo =
        Game_Read_Side(nTeam) == side ? &g_GameReads.lineups[side][code][bDecided ? 1 : 0] : nullptr;
    // A kept lineup is found by side, code and whether the game is decided, so the regulars and
    // the reserves of one formation are stored separately.
    if (!pMemo || !pMemo->bKnown) {
        uint8_t places[PLAYERS_ON_FIELD];
        uint16_t probed = Compute_Lineup(g, side, code, bDecided, places);
        for (uint8_t slot : places)
            if (slot != EMPTY_PLACE) Player_Record(nTeam, slot).vital[VS_PLAYED] = 1; // a roster slot
        if (!pMemo) {
            std::memcpy(g.lineup[side], places, PLAYERS_ON_FIELD);
            return;
        }
        std::memcpy(pMemo->places, places, PLAYERS_ON_FIELD);
        pMemo->probed = probed;
        // Weights found for an earlier filling of this entry belong to other players and must go
        // before the entry is marked as known.
        Clear_Lineup_Finds(*pMemo);
        pMemo->bKnown = true;
    }
    std::memcpy(g.lineup[side], pMemo->places, PLAYERS_ON_FIELD);
    g_GameReads.pOnField[side] = pMemo;
}

int Get_Team_Position(int nTeam, int position, int nIndex, USED_PLACES* pUsed, int depth) {
    // A negative index is only logged. The search still runs, finds nothing at the position itself
    // and goes on to the substitutes.
    if (nIndex < 0)
        Log_Error("Bad nIndex in Get_Team_Position(%d,%d,<%d>,--,%d)", nTeam, position, nIndex, depth);
    if (!Team_In_Range(nTeam) || position < 0 || position > POS_RETURNER || depth < 0 ||
        depth > LAST_SUBSTITUTE_STEP) {
        Log_Error("Bad argument in Get_Team_Position(%d,%d,%d,--,%d)", nTeam, position, nIndex, depth);
        return NO_PLAYER;
    }
    if (!Valid_Team(nTeam)) return NO_PLAYER;
    if (position == POS_RETURNER) return Find_Returner(nTeam, nIndex, pUsed);
    int side = Game_Read_Side(nTeam);
    // A team in the current game is searched in its kept roster index. For another team an index
    // is built for this one lookup and then thrown away.
    if (side >= 0) return Search_Position(g_GameReads.rosters[side], position, nIndex, pUsed, depth);
    ROSTER_INDEX index;
    Index_Roster(nTeam, index);
    return Search_Position(index, position, nIndex, pUsed, depth);
}

int Pick_Player_On_Field(const GAME_RECORD& g, int positionClass, int stat, bool bPenaltyWeighting) {
    int side = positionClass == GROUP_DEFENCE ? Defense_Side(g) : Offense_Side(g);
    // Most picks are made over a kept lineup, which keeps their weights.
    LINEUP_READ* pLineup = bPenaltyWeighting ? nullptr : Kept_Lineup_On_Field(g, side);
    // A negative index means the weights have no kept place and are worked out in the local array
    // for this call.
    int pick = pLineup ? Kept_Pick_Index(positionClass, stat) : -1;
    int64_t weights[PLAYERS_ON_FIELD];
    const int64_t* running = weights;
    if (pick < 0) {
        Running_Weights(g, side, positionClass, stat, bPenaltyWeighting, weights);
    } else {
        // Kept weights are worked out at the first pick of their kind and reused while the lineup
        // stands.
        if (!pLineup->bPickKnown[pick]) {
            Running_Weights(g, side, positionClass, stat, false, pLineup->running[pick]);
            pLineup->bPickKnown[pick] = true;
        }
        running = pLineup->running[pick];
    }
    int64_t total = running[PLAYERS_ON_FIELD - 1];
    int place;
    if (total > 0) {
        // Random takes 32 bits, so a larger total is capped. With running weights 30, 30 and 50 on
        // the first three places, a draw of 30 gives place 0 and a draw of 31 gives place 2.
        int32_t x = Random(static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total));
        // The first place whose running weight reaches x: the weights never
        // fall, so it is the count of places below x, counted without a
        // branch on the draw (the last place when none reaches it).
        int below = 0;
        for (int k = 0; k < PLAYERS_ON_FIELD; ++k) below += running[k] < x ? 1 : 0;
        place = Min(below, PLAYERS_ON_FIELD - 1);
    } else if (positionClass == GROUP_SKILL && stat == 10) {
        // With no weight at all, this statistic falls to one of places 1 to 5, the backs, ends and
        // receivers of an offensive row. Other picks take any of the eleven places, even an empty
        // one.
        place = 1 + Random_Index(5);
    } else {
        place = Random_Index(PLAYERS_ON_FIELD);
    }
    return On_Field(g, side, place);
}

int Kicker_Range(int nTeam) {
    // Called before the kept values are read, because this call fills them in.
    int kicker = Team_Kicker(nTeam);
    int side = Game_Read_Side(nTeam);
    if (side < 0) {
        int longest = Kicker_Longest(nTeam, kicker);
        // With a base of -13 and a longest kick of 50 the range is -13 + 85 / 2 = 29, the half
        // being dropped.
        return Kicker_Range_Base(nTeam, kicker) + (longest + 35) / 2;
    }
    // Asked before every play: the game keeps what the kicker's statistics give.
    int longest = Draw_Kicker_Longest(g_GameReads.kickerLongestBase[side], g_GameReads.bKickerMade50[side]);
    return g_GameReads.kickerRangeBase[side] + (longest + 35) / 2;
}

bool Go_For_Two(const GAME_RECORD& g) {
    // Leads beyond -17 or 6 are pulled to those ends, neither of which is listed, so they mean a
    // kick. In the listed cases two points turn -2 into a tie, -5 into -3, 1 into 3 and 5 into 7.
    switch (Clamp(-17, 6, Offense_Lead(g))) {
    case -16:
    case -12:
    case -9:
    case -5:
    case -2:
    case 1:
    case 5:
        return true;
    default:
        return false;
    }
}
