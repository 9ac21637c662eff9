// The Finances page: one row per team of the league shown (setting 42) with
// five columns (settings 4..8) chosen among 36 measures of the franchise,
// its money, its staff and the letter grades of its roster's units.
#pragma once

#include "news/news_page.h"

#include <cstddef>
#include <cstdint>

inline constexpr int NUM_FINANCIAL_STAT_HEADINGS = 36;
inline constexpr HEADING_LABEL FINANCIAL_STAT_HEADINGS[NUM_FINANCIAL_STAT_HEADINGS] = {
    {"Rating", "Brixo Rating"},
    {"Titles", "World Championships"},
    {"Championships", "Conference Championships"},
    {"Playoffs", "Playoff Appearances"},
    {"Loyalty", "Fan Loyalty"},
    {"Attendance", "Average Attendance"},
    {"Ticket Price", "Average Ticket Price"},
    {"Avg. Salary", "Average Salary"},
    {"Payroll", "Total Payroll"},
    {"Avg. Age", "Average Age"},
    {"Contract", "Average Contract"},
    {"Revenue", "Revenue (YTD)"},
    {"Expenses", "Expenses (YTD)"},
    {"Profit", "Profit (YTD)"},
    {"Franchise", "Franchise Value"},
    {"Cash", "Cash"},
    {"Liquidity", "Liquidity"},
    {"Cap Room", "Salary Cap Room"},
    {"Medical", "Medical Staff"},
    {"Scouting", "Scouting Staff"},
    {"Bonus", "Brixo Rating Bonus"},
    {"Broadcast", "Total Broadcast Revenue"},
    {"Local", "Local Broadcast"},
    {"National", "National Broadcast"},
    {"Quarterbacks", "Quarterbacks"},
    {"Running Backs", "Running Backs"},
    {"Tight Ends", "Tight Ends"},
    {"Receivers", "Wide Receivers"},
    {"Off. Line", "Offensive Line"},
    {"Def. Line", "Defensive Line"},
    {"Linebackers", "Linebackers"},
    {"Cornerbacks", "Cornerbacks"},
    {"Safeties", "Safeties"},
    {"Return Teams", "Return Teams"},
    {"Kickers", "Kicking"},
    {"Punters", "Punting"},
};
// The first of the twelve unit columns (Quarterbacks); unit = stat - this.
inline constexpr int32_t FIRST_UNIT_STAT = 24;
inline constexpr int NUM_UNITS = 12;

void Draw_Finances_Page(Draw_Context& dc);

// The text of a column of the page for a team ("" for an index outside the list).
void Finance_Stat_Text(int nTeam, int32_t stat, char* dst, std::size_t capacity = PAGE_TEXT_SIZE);
// How good a unit (0..11) of a team's depth chart is, per mille: 1000 when
// its players are worth what their positions weigh.
int32_t Unit_Strength(int nTeam, int unit);
// The k-th (0-based) existing team of a league in team-number order, NO_TEAM
// when the league has no more teams.
int Team_Of_League(int league, int k);

// The league toggle button (its clicks only switch when there are two leagues).
bool Finances_Page_Click(int32_t x, int32_t y);
int Finances_Page_Cursor(int32_t x, int32_t y);

// The heading dialog 145 (Financial Stat), as the other heading dialogs.
extern const DIALOG_ENTRY FINANCIAL_STAT_DIALOG;
