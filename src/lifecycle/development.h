// Development: the yearly growth, prime-age regression and decline of a
// player, the off-season adjustment by his team's results, the random
// development at a new season and the potential grade the scouts give.
// Every change is a move of the predicted line (Modify_Predicted_Player_Stats).
#pragma once

#include <cstdint>

// The age-based modifier in per mille, with its noise: growth before the
// peak age, decline after the decline age, 0 in between (plus the noise).
int32_t Get_Development_Modifier(int nTeam, int nPlayer);
// The yearly development step of one player.
void Develop_Player(int nTeam, int nPlayer);
// After a season: the players of losing teams improve, of winning teams
// decline, the more so the higher the difficulty level.
void Apply_Team_Development();
// The per-mille modifier a team's players get from its record of the season.
int32_t Get_Team_Development_Modifier(int nTeam);
// At a new season: random development of the league's younger players;
// nothing in simulation mode (league value 6).
void Apply_Random_Development();

// 0..9: how many of the grade thresholds the player's potential exceeds.
inline constexpr int POTENTIAL_GRADES = 10;
inline constexpr int32_t POTENTIAL_GRADE_THRESHOLDS[POTENTIAL_GRADES - 1] = {50,   150,  300,  500, 900,
                                                                             1500, 2500, 4000, 5500};
int Get_Potential_Grade(int nTeam, int nPlayer);
// The grade of a potential at a position: kickers and punters count double,
// quarterbacks two thirds.
int Grade_Potential(int position, int32_t potential);
