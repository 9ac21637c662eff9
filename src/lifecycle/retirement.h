// The yearly step of a player in the off-season (development, retirement,
// aging, the contract running down), and the hall of fame that the best
// retiring veterans are voted into.
#pragma once

#include <cstdint>

// Nobody retires younger: league players and free agents.
inline constexpr int32_t LEAGUE_RETIREMENT_AGE = 41;
inline constexpr int32_t FREE_AGENT_RETIREMENT_AGE = 38;

// The yearly step of one league player or free agent: 1 if he is still in
// the slot afterwards, 0 if he retired or was released (the slot then holds
// the next player of the roster, or is empty).
int Process_Player_Year(int nTeam, int nPlayer);
// The yearly step of every player of one team, slot by slot; a slot whose
// player left is processed again, as it now holds the next player.
void Process_Team_Year(int nTeam);
// Told of every player who retires, before he leaves his slot (a record of
// who retired at what age, for reports); null: nobody is told.
using Retirement_Observer = void (*)(int nTeam, int nPlayer);
void Set_Retirement_Observer(Retirement_Observer pObserver);

// The end of a career, by retirement or by being dropped from the full
// free-agent pool: the peak-age field is overwritten with the age at which he
// came into the league, and he is considered for the hall of fame. True when
// he was inducted (his record is then copied there, his history rows shared).
bool End_Career(int nTeam, int nPlayer);
// Makes End_Career the end of a career in the full free-agent pool.
void Install_Career_End_Hook();

// The hall-of-fame score of a retiring player: production over his career
// plus 3 points for each unit of his career distinction; 0 for kickers and
// punters without distinction.
int32_t Hall_Of_Fame_Score(int nTeam, int nPlayer);
// At the end of a career: a player with at least 10 seasons whose score is
// above 74 is voted in, but one season's ballot elects five at the most: when
// its class is full he takes the place of its lowest vote if he has more
// votes, and is not inducted otherwise. True when he was inducted.
bool Consider_For_Hall_Of_Fame(int nTeam, int nPlayer);
// Copies the player into the hall of fame (team 37), which stays ordered by
// induction year; the year is 5 seasons away with 85 votes or more, later
// with fewer. His record and history rows stay where they are.
void Induct_Into_Hall_Of_Fame(int nTeam, int nPlayer, int32_t votes);
