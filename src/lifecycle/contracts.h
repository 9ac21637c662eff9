// Contracts: what a player asks for (salary, bonus, length), the rookie
// scale of the college draft, and the renewal of a league player whose
// contract runs out. The free-agent and negotiation screens use the same
// demands.
#pragma once

#include <cstdint>

// Salary demands by age, percent: index age - 20 for ages 20..39 (ages
// outside are clamped).
inline constexpr int SALARY_AGE_FACTOR_FIRST_AGE = 20;
inline constexpr int SALARY_AGE_FACTORS = 20;
inline constexpr int32_t SALARY_AGE_FACTOR[SALARY_AGE_FACTORS] = {
    90, 93, 96, 99, 102, 105, 108, 111, 114, 117, 120, 120, 118, 116, 114, 112, 110, 108, 105, 100};
int32_t Salary_Age_Factor(int32_t age);

// The rookie scale, entries by draft slot score / 50 (scores 0..699 during a
// draft); salaries and bonuses in thousands of dollars.
inline constexpr int ROOKIE_SCALE_ENTRIES = 15;
inline constexpr int32_t ROOKIE_SALARY[ROOKIE_SCALE_ENTRIES] = {4000, 1750, 1000, 700, 550, 450, 350, 325,
                                                                300,  290,  280,  270, 260, 250, 250};
inline constexpr int32_t ROOKIE_BONUS[ROOKIE_SCALE_ENTRIES] = {9500, 3500, 1500, 800, 600, 400, 300, 200,
                                                               100,  100,  0,    0,   0,   0,   0};
inline constexpr int32_t ROOKIE_YEARS[ROOKIE_SCALE_ENTRIES] = {6, 5, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// A rookie-scale table read at a score, interpolated linearly towards the
// next entry. Scores beyond the table (outside a draft) read its last entry,
// negative scores its first.
int32_t Rookie_Scale_Value(const int32_t (&table)[ROOKIE_SCALE_ENTRIES], int32_t score);

// 100 x round + Mul_Div(100, pick within the round, number of teams), from the
// draft round and pick settings.
int32_t Get_Draft_Slot_Score();
int32_t Get_Rookie_Salary();
int32_t Get_Rookie_Bonus();
int32_t Get_Rookie_Years();

// A computed salary as contracts pay it: 225 below 226, otherwise rounded up
// to a multiple of 10 (thousands of dollars).
int32_t Round_Salary(int32_t salary);

// Demands, in thousands of dollars and in years.
// Salary: at least 225, a multiple of 10 above it.
int32_t Get_Salary_Demand(int nTeam, int nPlayer);
// Signing bonus: a multiple of 100, at least 0.
int32_t Get_Bonus_Demand(int nTeam, int nPlayer);
// Contract length: 2..7 years.
int32_t Get_Contract_Length_Demand(int nTeam, int nPlayer);
// The contract on the table for the player's current contract years: the
// bonus raised to his bonus demand, and the salary that goes with that bonus
// and that length (a player under 28 wants more for every year beyond his
// ideal length and less for every year short of it; a bonus, grown by 12 % a
// year, is taken off the salary). College players start from the rookie scale.
void Set_Contract_Demand(int nTeam, int nPlayer);

// The renewal of a league player whose contract ends: 1 if he re-signed, 0 if
// he was released to the free agents. A human team negotiates through
// Offer_Contract on his demands, unless it is in debt. A computer team with
// room on its roster meets the player halfway between his demand and its
// offer, unless he is past his decline age; otherwise it keeps him only if
// its offer covers his demand.
int Check_Renew_Contract(int nTeam, int nPlayer);
