// The playoff bracket of a season: seeding from the standings, the games of
// each round, the results and the champion. Bracket slots 0..15 hold the
// first round, 16..23 the second, 24..27 the conference round, 28 and 29 the
// conference champions and 30 the league champion; the winner of the pair
// (2k, 2k + 1) moves on to slot 16 + k.
#pragma once

#include <cstdint>

inline constexpr int PLAYOFF_ROUNDS = 4;            // wild card, division, conference, championship
inline constexpr int CONFERENCE_CHAMPION_SLOT = 28; // + conference
inline constexpr int CHAMPION_SLOT = 30;
inline constexpr int SEEDS_PER_CONFERENCE = 6;
// The bracket slot of seeds 1..6 of each conference.
inline constexpr int SEED_SLOTS[2][SEEDS_PER_CONFERENCE] = {{17, 19, 5, 1, 0, 4}, {21, 23, 13, 9, 8, 12}};

// The slot the winner of a slot's pair moves on to.
inline constexpr int Next_Round_Slot(int slot) {
    return slot / 2 + 16;
}

// Every slot empty (NO_TEAM), every score 0.
void Clear_Playoff_Bracket();
// Fills the seed slots from the standings: a conference of one division sends
// its winner straight to the championship game, one of two divisions both
// winners to the conference round, one of three or four divisions six seeds
// (the division winners first, then the wild cards), each group ordered by
// the league key.
void Seed_Playoffs();
// Schedules the games of the current playoff week whose two teams are known,
// the team with the higher league key at home (the first slot's on a tie).
// A team whose partner slot is empty when its round comes moves on with a bye.
void Schedule_Playoff_Round();
// Books a played playoff game between the teams of one bracket pair: both
// scores, and the winner into the next round's slot. A game between teams
// that do not form a pair changes nothing.
void Record_Playoff_Result(int nVisitor, int nHome, int32_t visitorScore, int32_t homeScore);
// The league champion, NO_TEAM until there is one. A league of one
// conference crowns the winner of its conference.
int Get_League_Champion();
// Once the playoffs have begun, the season is over when there is a champion.
bool Is_Season_Over();
// The human-controlled team with the best finish (league champion, then
// conference champion, then division winner), NO_TEAM when none has one.
int Best_Human_Finish();
