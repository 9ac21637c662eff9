// Four news pages about the league as a whole: the Leaders page (the top ten
// players in four statistics the user picks), the Playoffs page (the
// bracket, projected from the standings during the regular season), the
// Draft page (the picks of any college draft of the game, round by round)
// and the Champions page (the best season finish of a human team).
#pragma once

#include "news/news_page.h"

#include <cstddef>
#include <cstdint>

// Leaders page.
inline constexpr int NUM_LEADER_HEADINGS = 30;
inline constexpr int LEADER_BOXES = 4;
inline constexpr int LEADER_ROWS = 10;
inline constexpr HEADING_LABEL LEADER_HEADINGS[NUM_LEADER_HEADINGS] = {
    {"Passes", "Passes"},
    {"Completions", "Completions"},
    {"Pass Yards", "Pass Yards"},
    {"Completion %", "Completion %"},
    {"Pass TDs", "Pass TDs"},
    {"Yards/Attempt", "Yards/Attempt"},
    {"QB Rating", "QB Rating"},
    {"Passing/Game", "Passing/Game"},
    {"Kick Return Avg.", "Kick Return Avg."},
    {"Kick Return TDs", "Kick Return TDs"},
    {"Rushes", "Rushes"},
    {"Rush Yards", "Rush Yards"},
    {"Rushing TDs", "Rushing TDs"},
    {"Yards/Rush", "Yards/Rush"},
    {"Receptions", "Receptions"},
    {"Receiving Yards", "Receiving Yards"},
    {"Receiving TDs", "Receiving TDs"},
    {"Yards/Recept", "Yards/Recept"},
    {"Punt Return Avg.", "Punt Return Avg."},
    {"Punt Return TDs", "Punt Return TDs"},
    {"Tackles", "Tackles"},
    {"Assists", "Assists"},
    {"Knockdowns", "Knockdowns"},
    {"Fumbles Forced", "Fumbles Forced"},
    {"Sacks", "Sacks"},
    {"Interceptions", "Interceptions"},
    {"Field Goals", "Field Goals"},
    {"Field Goal %", "Field Goal %"},
    {"Punt Average", "Punt Average"},
    {"Cap Impact", "Cap Impact"},
};

// One row of a leader list; an empty row is NO_TEAM, slot -1, value 0.
struct LEADER_ENTRY {
    int nTeam;
    int nPlayer;
    int32_t value;
};

void Draw_Leaders_Page(Draw_Context& dc);
// Ranks the players of the league of setting 13 (both leagues, and the free
// agents, for 2) in the headings of settings 9..12, ten a list. The lists
// live in program memory until the next build.
void Build_Leader_Lists();
// A row of a list as last built (an empty row for a box or row out of range).
LEADER_ENTRY Get_Leader_Entry(int box, int row);
// The player's value in a heading over the period of setting 14; 0 when he
// does not qualify or does not play in the heading's position groups.
int32_t Leader_Value(int nTeam, int nPlayer, int32_t heading);
// Whether the player meets the heading's minimum over a period (0 this
// season, prorated to the share of the regular season played; 1 last
// season; 2 career).
bool Leader_Qualifies(int nTeam, int nPlayer, int32_t period, int32_t heading);
void Leader_Value_Text(int32_t value, int32_t heading, char* dst, std::size_t capacity = PAGE_TEXT_SIZE);
// Opens the scouting report of a row's player when he still exists; true
// when it was opened.
bool Leader_Row_Click(int box, int row);
// The page's own spots: the two header areas cycle the league filter and
// the period, a row opens its leader (the box titles are heading spots of
// the main window).
bool Leaders_Page_Click(int32_t x, int32_t y);
int Leaders_Page_Cursor(int32_t x, int32_t y);
// The Leader Heading dialog 144.
extern const DIALOG_ENTRY LEADER_HEADING_DIALOG;

// Playoffs page.
void Draw_Playoffs_Page(Draw_Context& dc);
// A bracket slot opens its team's calendar (first round, or a bye) or the
// game that filled it.
bool Playoffs_Page_Click(int32_t x, int32_t y);
int Playoffs_Page_Cursor(int32_t x, int32_t y);

// Draft page.
enum DRAFT_SPOT : int { DRAFT_SPOT_NONE = 0, DRAFT_SPOT_BUTTON = 1, DRAFT_SPOT_PICK = 2 };
void Draw_Draft_Page(Draw_Context& dc);
bool Draft_Page_Click(int32_t x, int32_t y);
// DRAFT_SPOT_BUTTON over a usable button, DRAFT_SPOT_PICK over a pick whose
// player can be found.
int Draft_Page_Spot(int32_t x, int32_t y);
int Draft_Page_Cursor(int32_t x, int32_t y);
// Run when the page is opened: the running draft's round (else the round
// last shown) of the current season year.
void Prepare_Draft_Page();

// Champions page.
void Draw_Champions_Page(Draw_Context& dc);
// The celebration of the finish: "celeb1.wav", "celeb2.wav" or "celeb3.wav".
void Play_Champions_Sound();
