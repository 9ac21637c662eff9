/*
 * Carries the playoffs through one array of bracket slots, from the standings to the champion.
 * Seed_Playoffs empties the bracket and places the qualified teams; then, week by week,
 * Schedule_Playoff_Round turns slot pairs into games and Record_Playoff_Result copies each winner
 * into a later slot. A round can only be scheduled properly once the results of the round before
 * are recorded, because its teams are read from those slots. The champion and the end of the
 * season are derived from the bracket and the current week, not stored separately.
 */
#include "season/playoffs.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"

#include <array>

namespace {

struct PAIR {
    int first;
    int second;
};

// The bracket pairs played in each round (the first slot of a pair is the
// lower-numbered one).
constexpr PAIR ROUND_0_PAIRS[] = {{0, 1}, {4, 5}, {8, 9}, {12, 13}};
// The odd slots here are where SEED_SLOTS puts seeds 1 and 2 of each conference, which therefore
// skip round 0. Slots 0 and 1 hold seeds 5 and 4, and their winner reaches slot 16 to meet seed 1
// in slot 17.
constexpr PAIR ROUND_1_PAIRS[] = {{16, 17}, {18, 19}, {20, 21}, {22, 23}};
constexpr PAIR ROUND_2_PAIRS[] = {{24, 25}, {26, 27}};
constexpr PAIR ROUND_3_PAIRS[] = {{28, 29}};

struct ROUND {
    const PAIR* pairs;
    int count;
};
// Indexed by round from 0; each count must match the length of its pair array.
constexpr ROUND ROUNDS[PLAYOFF_ROUNDS] = {
    {ROUND_0_PAIRS, 4}, {ROUND_1_PAIRS, 4}, {ROUND_2_PAIRS, 2}, {ROUND_3_PAIRS, 1}};

constexpr int CONFERENCE_ROUND_SLOT = 24; // + 2 x conference

struct CANDIDATE {
    int nTeam;
    int64_t key;
};

// The conference's divisions that have teams, in division order.
int Conference_Divisions(int conference, std::array<int, DIVISIONS_PER_LEAGUE>& divisions) {
    // Divisions without teams are left out, so the list is packed from index 0 and only its first
    // n entries count.
    int n = 0;
    for (int d = conference * DIVISIONS_PER_LEAGUE; d < (conference + 1) * DIVISIONS_PER_LEAGUE; ++d) {
        if (Count_Teams_In_Division(d) > 0) divisions[n++] = d;
    }
    return n;
}

// The standings entry at a place when it is an existing team.
int Listed_Team(int division, int place) {
    int nTeam = Get_Standing_Entry(division, place);
    return nTeam != NO_TEAM && Valid_Team(nTeam) ? nTeam : NO_TEAM;
}

// Takes the candidate with the highest key out of the list; the first one
// examined keeps a tie. NO_TEAM when the list is used up.
int Take_Best(CANDIDATE* candidates, int count) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (candidates[i].nTeam == NO_TEAM) continue;
        if (best < 0 || candidates[i].key > candidates[best].key) best = i;
    }
    if (best < 0) return NO_TEAM;
    int nTeam = candidates[best].nTeam;
    // Marking the entry as used makes repeated calls hand out the teams in descending key order.
    candidates[best].nTeam = NO_TEAM;
    return nTeam;
}

void Seed_Conference(int conference, const std::array<int, DIVISIONS_PER_LEAGUE>& divisions, int j) {
    CANDIDATE winners[DIVISIONS_PER_LEAGUE];
    // Sized for every place of every division, though place 0 goes to the winners instead.
    CANDIDATE others[DIVISIONS_PER_LEAGUE * STANDING_PLACES];
    int wildCards = 0;
    for (int i = 0; i < j; ++i) {
        int nTeam = Listed_Team(divisions[i], 0);
        // The key 0 of a missing winner is never compared, since Take_Best skips NO_TEAM entries.
        winners[i] = {nTeam, nTeam == NO_TEAM ? 0 : League_Key(nTeam)};
        for (int place = 1; place < STANDING_PLACES; ++place) {
            int other = Listed_Team(divisions[i], place);
            if (other != NO_TEAM) others[wildCards++] = {other, League_Key(other)};
        }
    }
    for (int seed = 0; seed < SEEDS_PER_CONFERENCE; ++seed) {
        // With three divisions, seeds 1 to 3 are winners and 4 to 6 wild cards; with four it is 1
        // to 4 and 5 to 6. A missing winner is not replaced by a wild card: the last winner seed
        // stays empty and its opponent gets a bye.
        int nTeam = seed < j ? Take_Best(winners, j) : Take_Best(others, wildCards);
        if (nTeam != NO_TEAM) Set_Playoff_Team(SEED_SLOTS[conference][seed], nTeam);
    }
}

bool One_Conference() {
    return Count_Leagues() < 2;
}

} // namespace

void Clear_Playoff_Bracket() {
    for (int slot = 0; slot < PLAYOFF_SLOTS; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
}

void Seed_Playoffs() {
    // Slots that seeding does not fill must read NO_TEAM, or a team left from an earlier bracket
    // would be scheduled.
    Clear_Playoff_Bracket();
    for (int conference = 0; conference < NUM_LEAGUES; ++conference) {
        std::array<int, DIVISIONS_PER_LEAGUE> divisions{};
        int j = Conference_Divisions(conference, divisions);
        if (j == 1) {
            int nTeam = Listed_Team(divisions[0], 0);
            if (nTeam != NO_TEAM) Set_Playoff_Team(CONFERENCE_CHAMPION_SLOT + conference, nTeam);
        } else if (j == 2) {
            for (int i = 0; i < 2; ++i) {
                int nTeam = Listed_Team(divisions[i], 0);
                if (nTeam != NO_TEAM) Set_Playoff_Team(CONFERENCE_ROUND_SLOT + 2 * conference + i, nTeam);
            }
        } else if (j >= 3) {
            Seed_Conference(conference, divisions, j);
        }
    }
}

void Schedule_Playoff_Round() {
    int32_t week = Get_Week();
    // With 17 regular weeks, week 17 is round 0 and week 20 round 3; other weeks schedule nothing.
    int round = week - Get_Regular_Season_Weeks();
    if (round < 0 || round >= PLAYOFF_ROUNDS) return;
    for (int i = 0; i < ROUNDS[round].count; ++i) {
        const PAIR& pair = ROUNDS[round].pairs[i];
        int c = Get_Playoff_Team(pair.first);
        int d = Get_Playoff_Team(pair.second);
        if (c == NO_TEAM && d == NO_TEAM) continue;
        if (c == NO_TEAM || d == NO_TEAM) {
            // The lone team is put into the next slot at once, without a game or a score.
            Set_Playoff_Team(Next_Round_Slot(pair.first), c == NO_TEAM ? d : c);
            continue;
        }
        if (League_Key(d) > League_Key(c)) {
            Schedule_Game(d, c, week);
        } else {
            Schedule_Game(c, d, week);
        }
    }
}

void Record_Playoff_Result(int nVisitor, int nHome, int32_t visitorScore, int32_t homeScore) {
    // A team that has advanced also keeps its earlier slots, so this relies on Get_Playoff_Slot
    // giving the slot of the round being played.
    int visitorSlot = Get_Playoff_Slot(nVisitor);
    int homeSlot = Get_Playoff_Slot(nHome);
    // Two slots form a pair when halving them gives the same number: 18 and 19 both give 9, and
    // the winner goes to slot 9 + 16 = 25. The champion's slot has no next round and is refused.
    if (visitorSlot < 0 || homeSlot < 0 || visitorSlot == homeSlot || visitorSlot / 2 != homeSlot / 2 ||
        visitorSlot >= CHAMPION_SLOT || homeSlot >= CHAMPION_SLOT)
        return;
    Set_Playoff_Score(visitorSlot, visitorScore);
    Set_Playoff_Score(homeSlot, homeScore);
    // A playoff game is played until it has a winner; a tie that a stored
    // game might still show sends the home team on.
    bool bVisitorWon = visitorScore > homeScore;
    Set_Playoff_Team(Next_Round_Slot(homeSlot), bVisitorWon ? nVisitor : nHome);
}

int Get_League_Champion() {
    int nTeam = Get_Playoff_Team(CHAMPION_SLOT);
    if (nTeam == NO_TEAM && One_Conference()) nTeam = Get_Playoff_Team(CONFERENCE_CHAMPION_SLOT);
    return nTeam;
}

bool Is_Season_Over() {
    int32_t week = Get_Week();
    return week > 0 && Is_Playoff_Week(week) && Get_League_Champion() != NO_TEAM;
}

int Best_Human_Finish() {
    int best = NO_TEAM;
    int bestValue = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam) || Get_Team_Stat(nTeam, TEAM_CONTROL) != CONTROL_HUMAN) continue;
        // Only the two champion codes count directly; a team that went out earlier is judged by
        // its division place, so a beaten wild card stays at 0.
        int32_t code = Season_Result_Code(nTeam);
        int value = 0;
        if (code == FINISH_CONFERENCE_CHAMPION || code == FINISH_LEAGUE_CHAMPION) {
            value = code;
        } else if (Get_Team_Standing(nTeam) == 0) {
            value = FINISH_DIVISION_WINNER;
        }
        // This works because the finish codes rise with the better finish. The strict comparison
        // leaves a tie with the lowest team number and keeps teams of value 0 out.
        if (value > bestValue) {
            best = nTeam;
            bestValue = value;
        }
    }
    return best;
}
