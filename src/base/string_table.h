// The program's string table: texts addressed by number.
#pragma once

// The text of entry n, or "" when the entry is empty.
const char* Get_String(int n);

// First entries of the runs of related texts.
enum STRING_ENTRY : int {
    STR_BROADCAST_POLICY_NAMES = 1,  // 3 names, policies 0..2
    STR_BROADCAST_POLICY_TEXTS = 4,  // 3 descriptions, policies 0..2
    STR_LOYALTY_WORDS = 13,          // 8 words, lowest loyalty first
    STR_POSITION_NAMES = 28,         // 14 names, positions 0..13
    STR_MONTH_NAMES = 42,            // 12 names, January first
    STR_POSITION_ABBREVIATIONS = 60, // 14 abbreviations, positions 0..13
    STR_ORDINAL_WORDS = 74,          // "first" .. "nineteenth"
    STR_ORDINAL_TENS_STEMS = 93,     // "twent" .. "ninet", for 20..90
    STR_CARDINAL_WORDS = 101,        // "zero" .. "nineteen"
    STR_CARDINAL_TENS = 121,         // "twenty" .. "ninety"
    STR_ORDINAL_SUFFIXES = 129,      // by last digit: 0, 1, 2, 3, then 4..9
    STR_PERIOD_NAMES = 143,          // "This Season", "Last Season", "Career", "Predicted"
};
