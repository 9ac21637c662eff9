// Small leagues for tests: teams, players and played games written straight
// into a cleared universe block.
#pragma once

#include <cstdint>

// Clears the block and the log, and sets up a season without a draft: 17
// regular weeks, then the playoff weeks 18..22 (1-based), 16 games a team.
void Start_Test_League();
// An existing computer team with the given names in a division.
void Make_Team(int nTeam, const char* city, const char* nickname, int division,
               const char* abbreviation = "");
// A player with an ID and a position in a slot (and no bulk-move destination).
void Make_Player(int nTeam, int nPlayer, int32_t id, int position);
// A played game in a game record slot; the team's records are not touched.
void Make_Game(int slot, int visitor, int home, int32_t visitorScore, int32_t homeScore, int32_t week = 0);
// A played game that also counts in both teams' season records.
void Play_Test_Game(int slot, int visitor, int home, int32_t visitorScore, int32_t homeScore);
