// The commissioner's changes to the league: when its shape may change, the
// figures typed for a team or the league brought within their limits (each
// correction told to the user), new and erased teams, the control of every
// team, and the closing up of empty leagues and divisions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Limits of the league (with MAX_DATABASE_TEAMS and MAX_TEAMS_PER_LEAGUE of
// database/league_structure.h).
inline constexpr int MIN_LEAGUE_TEAMS = 2;
// Longer nicknames are kept, with a warning: the pages have room for 10.
inline constexpr std::size_t NICKNAME_DISPLAY_LENGTH = 10;
inline constexpr int32_t CASH_LIMIT = 1000000000; // dollars, either way
inline constexpr int32_t MIN_GAMES_PER_SEASON = 8;
inline constexpr int32_t MAX_GAMES_PER_SEASON = 16;
inline constexpr int32_t MIN_SALARY_CAP = 30000000; // dollars
inline constexpr int32_t MAX_SALARY_CAP = 999000000;
inline constexpr int32_t MIN_START_YEAR = 1900;
inline constexpr int32_t MAX_START_YEAR = 2100;
inline constexpr int32_t MAX_RECORD_GAMES = 999; // wins or losses typed for a team

// A new team: its stadium and ticket price.
inline constexpr char NEW_TEAM_CITY[] = "[Empty";
inline constexpr char NEW_TEAM_NICKNAME[] = "Team]";
inline constexpr char NEW_TEAM_ABBREVIATION[] = "XXX";
inline constexpr char NEW_TEAM_STADIUM[] = "Generic Stadium";
inline constexpr int32_t NEW_STADIUM_CAPACITY = 55000;
inline constexpr int32_t NEW_STADIUM_QUALITY = 1000;   // convenience, comfort and sight lines
inline constexpr int32_t NEW_TEAM_TICKET_PRICE = 2500; // cents

// A week has been played and the league champion is not decided yet.
bool Season_In_Progress();
// The league's shape and the teams' figures may change: commissioner mode is
// on and no season is in progress. Names may change at any time.
bool League_Editing_Allowed();

// Fan loyalty as a grade of the loyalty list: grade k stands for 650 + 50 k
// per mille.
inline constexpr int LOYALTY_GRADES = 13;
int Loyalty_Grade(int32_t loyalty);
int32_t Grade_Loyalty(int grade);
// The team's loyalty becomes the grade's, unless its loyalty already has
// that grade: an untouched list keeps the exact value.
void Set_Loyalty_Grade(int nTeam, int grade);

// Team fields as typed; each tells the user what it corrected.
// Kept as typed; a new nickname longer than NICKNAME_DISPLAY_LENGTH is
// warned of first (one already stored is not, each time it is stored again).
void Store_Team_Nickname(int nTeam, const std::string& nickname);
// Whole dollars, within CASH_LIMIT either way.
void Store_Team_Cash(int nTeam, int64_t dollars);
// The current season's wins and losses, within 0..MAX_RECORD_GAMES.
void Store_Team_Record(int nTeam, int64_t wins, int64_t losses);

// League fields as typed; each returns the value now stored.
// An even number 8..16 (league value 0).
int32_t Store_Games_Per_Season(int64_t games);
// Dollars within MIN_SALARY_CAP..MAX_SALARY_CAP (league value 2).
int32_t Store_Salary_Cap(int64_t dollars);
// A new start year (league value 3) resets the seasons simulated: the user
// is asked first, and a year outside MIN_START_YEAR..MAX_START_YEAR is refused.
int32_t Store_Start_Year(int64_t year);

// Control of the teams.
// The team is the one human-controlled team of the league.
bool Is_Only_Human_Team(int nTeam);
// The recommendation shown when the league is left without a human team.
void Warn_Last_Human_Team();
// Every existing team human-controlled (CONTROL_HUMAN) or run by the computer.
void Set_All_Team_Control(int32_t control);

// Adds a computer-controlled team after the last one, from an empty block:
// the new-team names, stadium and ticket price, its own draft picks and 53
// new players grouped by unit. It plays in division 0, or in the smallest
// division of the second league when the first is full, and becomes the
// viewed team. Its number, or NO_TEAM (after the message) when the database
// holds MAX_DATABASE_TEAMS teams.
int Add_League_Team();
// Asks before erasing a team with its players; true when it was erased.
// Erasing the one human-controlled team is warned of.
bool Erase_League_Team(int nTeam);

// True when every league holds at most MAX_TEAMS_PER_LEAGUE teams; otherwise
// the user is told and the caller undoes the change.
bool League_Sizes_Allowed();
// Closes the gaps after teams moved or left: names of empty leagues and
// divisions are cleared; when the first league is empty the second becomes
// it, with its names (and the Team Names screen shows it); within each
// league the divisions with teams move up over the empty ones, with their
// names.
void Close_Up_League();

// The n-th (0-based) existing team of a division in team-number order, or
// NO_TEAM.
int Division_Team(int division, int n);
