/*
 * Maps fixed numbers to the program's short texts. The entries are written as a sparse list of
 * number and text, which is spread at compile time into a flat table, so that Get_String needs
 * just a bounds test and one array read. A compile-time check of the list guards the numbering,
 * and a number without a text yields an empty string.
 */
#include "base/string_table.h"

#include <array>
#include <utility>

namespace {

// Within a group the numbers follow the order of the values they name, so a text is found by
// adding an index to the group's first number: position 9 is 28 + 9 = 37, "Linebacker", and 60 + 9
// = 69, "LB". Inserting or moving an entry inside a group shifts that match.
constexpr std::pair<int, const char*> ENTRIES[] = {
    // Broadcast policies 0..2: their names, then what each does.
    {1, "Normal Broadcast"},
    {2, "Pay Only"},
    {3, "Blackout"},
    {4, "A normal broadcast contract with a local station raises some TV revenue and also ensures that any "
        "fan who wants to can see your team play."},
    {5, "Selling an exclusive contract to a paid TV channel will raise a big hunk of broadcast revenue but "
        "will lower your team's overall exposure."},
    {6, "Blacking out your home games to local fans will help bring them into the ballpark. But it slashes "
        "local TV revenue in half and may engender some resentment."},
    // Fan-loyalty words, from the lowest loyalty up.
    {13, "Apathetic"},
    {14, "Disinterested"},
    {15, "Fickle"},
    {16, "Casual"},
    {17, "Enthusiastic"},
    {18, "Loyal"},
    {19, "Devoted"},
    {20, "Fanatic"},
    // Position names, positions 0..13.
    {28, "Quarterback"},
    {29, "Running Back"},
    {30, "Tight End"},
    {31, "Wide Receiver"},
    {32, "Tackle"},
    {33, "Guard"},
    {34, "Center"},
    {35, "Defensive End"},
    {36, "Defensive Tackle"},
    {37, "Linebacker"},
    {38, "Cornerback"},
    {39, "Safety"},
    {40, "Kicker"},
    {41, "Punter"},
    // Month names.
    {42, "January"},
    {43, "February"},
    {44, "March"},
    {45, "April"},
    {46, "May"},
    {47, "June"},
    {48, "July"},
    {49, "August"},
    {50, "September"},
    {51, "October"},
    {52, "November"},
    {53, "December"},
    // Position abbreviations, positions 0..13.
    {60, "QB"},
    {61, "RB"},
    {62, "TE"},
    {63, "WR"},
    {64, "T"},
    {65, "G"},
    {66, "C"},
    {67, "DE"},
    {68, "DT"},
    {69, "LB"},
    {70, "CB"},
    {71, "S"},
    {72, "K"},
    {73, "P"},
    // Ordinal words 1..19.
    {74, "first"},
    {75, "second"},
    {76, "third"},
    {77, "fourth"},
    {78, "fifth"},
    {79, "sixth"},
    {80, "seventh"},
    {81, "eighth"},
    {82, "ninth"},
    {83, "tenth"},
    {84, "eleventh"},
    {85, "twelfth"},
    {86, "thirteenth"},
    {87, "fourteenth"},
    {88, "fifteenth"},
    {89, "sixteenth"},
    {90, "seventeenth"},
    {91, "eighteenth"},
    {92, "nineteenth"},
    // Stems of the ordinal tens 20..90 ("twent" + "ieth", "twent" + "y-first").
    {93, "twent"},
    {94, "thirt"},
    {95, "fort"},
    {96, "fift"},
    {97, "sixt"},
    {98, "sevent"},
    {99, "eight"},
    {100, "ninet"},
    // Cardinal words 0..19.
    {101, "zero"},
    {102, "one"},
    {103, "two"},
    {104, "three"},
    {105, "four"},
    {106, "five"},
    {107, "six"},
    {108, "seven"},
    {109, "eight"},
    {110, "nine"},
    {111, "ten"},
    {112, "eleven"},
    {113, "twelve"},
    {114, "thirteen"},
    {115, "fourteen"},
    {116, "fifteen"},
    {117, "sixteen"},
    {118, "seventeen"},
    {119, "eighteen"},
    {120, "nineteen"},
    // Cardinal tens 20..90.
    {121, "twenty"},
    {122, "thirty"},
    {123, "forty"},
    {124, "fifty"},
    {125, "sixty"},
    {126, "seventy"},
    {127, "eighty"},
    {128, "ninety"},
    // Ordinal suffixes by last digit 0, 1, 2, 3 and 4..9.
    {129, "th"},
    {130, "st"},
    {131, "nd"},
    {132, "rd"},
    {133, "th"},
    // Statistics periods of the player lists.
    {143, "This Season"},
    {144, "Last Season"},
    {145, "Career"},
    {146, "Predicted"},
};

// Well above the highest number in use, 146, so new entries fit without a change here. A larger
// number needs a larger table.
constexpr int TABLE_SIZE = 1024;

constexpr std::array<const char*, TABLE_SIZE> Build_Table() {
    std::array<const char*, TABLE_SIZE> table{};
    // The array starts out with null pointers. Filling it with empty strings first means that gaps
    // such as 7..12 can be printed or compared like any other text.
    for (auto& e : table) e = "";
    for (const auto& [n, text] : ENTRIES) table[n] = text;
    return table;
}

// Being a compile-time constant, the table is ready before any code runs, including the
// initializers of other static objects.
constexpr auto TABLE = Build_Table();

// Every entry number appears once and fits the table.
constexpr bool Entries_Are_Unique() {
    // Each entry is compared with the later ones only, which covers every pair once. Without this
    // check a repeated number would compile, and the later text would silently replace the earlier
    // one.
    for (std::size_t i = 0; i < std::size(ENTRIES); ++i) {
        if (ENTRIES[i].first < 0 || ENTRIES[i].first >= TABLE_SIZE) return false;
        for (std::size_t j = i + 1; j < std::size(ENTRIES); ++j) {
            if (ENTRIES[i].first == ENTRIES[j].first) return false;
        }
    }
    return true;
}
static_assert(Entries_Are_Unique(), "string table entries must be unique");

} // namespace

const char* Get_String(int n) {
    // Both bounds are tested before the array is read, so -1 and 1024 give an empty string. The
    // result is never null and points to a literal, so it stays valid for the whole run and is not
    // to be freed.
    return (n >= 0 && n < TABLE_SIZE) ? TABLE[n] : "";
}
