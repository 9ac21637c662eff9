// The statistics a game credits: players (this season, career, the season's
// history row), teams (their units and what opponents did against them), the
// team game statistics and the 16-row box score of each team.
#pragma once

#include "database/game_record.h"

#include <cstdint>

// Position classes accepted by Increment_Stat: the four-class groups 0..3,
// any player, or returners (skill players and defenders).
inline constexpr int STAT_ANY_CLASS = -1;
inline constexpr int STAT_RETURNER_CLASS = 4;

// Box-score row kinds.
enum BOX_ROW_KIND : int { BOX_QUARTERBACK = 0, BOX_OFFENSE = 1, BOX_DEFENSE = 2, BOX_SPECIAL_TEAMS = 3 };

// Credits one player statistic during a game. Players outside the class are
// silently not credited; so is an empty lineup place (NO_PLAYER).
void Increment_Stat(GAME_RECORD& g, int nTeam, int nPlayer, int positionClass, int stat, int32_t amount);
// The player part of Increment_Stat alone: this season, career and history
// row in the regular season, no class filter, team totals or box score.
void Increment_Season_Only_Stat(const GAME_RECORD& g, int nTeam, int nPlayer, int stat, int32_t amount);
void Add_Team_Game_Stat(GAME_RECORD& g, int side, int stat, int amount);
void Add_Box_Score_Stat(GAME_RECORD& g, int side, int nPlayer, int column, int amount);
// The box-score column a statistic goes to for a player at a position, or -1.
int Box_Score_Column(int position, int stat);
// Games started for the 22 starters of both teams.
void Credit_Game_Starters(GAME_RECORD& g);
// Orders each team's rows by Box_Score_Value, highest first.
void Sort_Box_Score(GAME_RECORD& g);
int32_t Box_Score_Value(const GAME_RECORD& g, int side, int row);
