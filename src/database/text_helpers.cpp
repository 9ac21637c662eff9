#include "database/text_helpers.h"

#include "base/arithmetic.h"
#include "base/string_table.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void Write(char* dst, std::size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Write(char* dst, std::size_t capacity, const char* format, ...) {
    if (capacity == 0) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(dst, capacity, format, args);
    va_end(args);
}

uint32_t Magnitude(int32_t n) {
    return n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
}

const char* const DIFFICULTY_LABELS[] = {"Fan", "Coach", "Manager", "Brixo"};

} // namespace

void Format_Thousands(int32_t n, char* dst, std::size_t capacity) {
    // Digits from the right, a comma before every group of three.
    char reversed[16];
    std::size_t k = 0;
    uint32_t m = Magnitude(n);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) reversed[k++] = ',';
        reversed[k++] = static_cast<char>('0' + m % 10);
        m /= 10;
        ++digits;
    } while (m != 0);
    if (n < 0) reversed[k++] = '-';
    char text[16];
    for (std::size_t i = 0; i < k; ++i) text[i] = reversed[k - 1 - i];
    text[k] = 0;
    Write(dst, capacity, "%s", text);
}

void Format_Thousandths(int32_t v, char* dst, std::size_t capacity) {
    const char* sign = v < 0 ? "-" : "";
    uint32_t m = Magnitude(v);
    if (m < 1000) {
        Write(dst, capacity, "%s.%03u", sign, m);
    } else {
        Write(dst, capacity, "%s%u.%03u", sign, m / 1000, m % 1000);
    }
}

void Format_Millions(int32_t v, char* dst, std::size_t capacity) {
    uint32_t m = Magnitude(v);
    Write(dst, capacity, "%s$%u.%uM", v < 0 ? "-" : "", m / 1000000, (m % 1000000) / 100000);
}

void Ordinal_Number(int32_t n, char* dst, std::size_t capacity) {
    uint32_t m = Magnitude(n);
    // The teens (last two digits 10..19) all take "th".
    int suffix = (m % 100) / 10 == 1 ? 0 : static_cast<int>(Min(static_cast<int32_t>(m % 10), 4));
    Write(dst, capacity, "%d%s", n, Get_String(STR_ORDINAL_SUFFIXES + suffix));
}

void Cardinal_Words(int32_t n, char* dst, std::size_t capacity) {
    if (n < 0) {
        Write(dst, capacity, "Cardinal error: %d", n);
        return;
    }
    char high[TEXT_HELPER_SIZE];
    char low[TEXT_HELPER_SIZE];
    if (n < 20) {
        Write(dst, capacity, "%s", Get_String(STR_CARDINAL_WORDS + n));
    } else if (n < 100) {
        const char* tens = Get_String(STR_CARDINAL_TENS - 2 + n / 10);
        if (n % 10 == 0) {
            Write(dst, capacity, "%s", tens);
        } else {
            Write(dst, capacity, "%s-%s", tens, Get_String(STR_CARDINAL_WORDS + n % 10));
        }
    } else if (n < 1000) {
        Cardinal_Words(n / 100, high, sizeof high);
        Cardinal_Words(n % 100, low, sizeof low);
        if (n % 100 == 0) {
            Write(dst, capacity, "%s hundred", high);
        } else {
            Write(dst, capacity, "%s hundred and %s", high, low);
        }
    } else if (n < 1000000) {
        Cardinal_Words(n / 1000, high, sizeof high);
        Cardinal_Words(n % 1000, low, sizeof low);
        if (n % 1000 == 0) {
            Write(dst, capacity, "%s thousand", high);
        } else {
            Write(dst, capacity, n % 1000 < 100 ? "%s thousand and %s" : "%s thousand %s", high, low);
        }
    } else {
        int32_t unit = n < 1000000000 ? 1000000 : 1000000000;
        const char* word = n < 1000000000 ? "million" : "billion";
        Cardinal_Words(n / unit, high, sizeof high);
        Cardinal_Words(n % unit, low, sizeof low);
        if (n % unit == 0) {
            Write(dst, capacity, "%s %s", high, word);
        } else {
            Write(dst, capacity, "%s %s %s", high, word, low);
        }
    }
}

void Ordinal_Words(int32_t n, char* dst, std::size_t capacity) {
    if (n < 1 || n > 999999) {
        Write(dst, capacity, "Ordinal error: %d", n);
        return;
    }
    char high[TEXT_HELPER_SIZE];
    char low[TEXT_HELPER_SIZE];
    if (n < 20) {
        Write(dst, capacity, "%s", Get_String(STR_ORDINAL_WORDS - 1 + n));
    } else if (n < 100) {
        const char* stem = Get_String(STR_ORDINAL_TENS_STEMS - 2 + n / 10);
        if (n % 10 == 0) {
            Write(dst, capacity, "%sieth", stem);
        } else {
            Ordinal_Words(n % 10, low, sizeof low);
            Write(dst, capacity, "%sy-%s", stem, low);
        }
    } else if (n < 1000) {
        Cardinal_Words(n / 100, high, sizeof high);
        if (n % 100 == 0) {
            Write(dst, capacity, "%s hundredth", high);
        } else {
            Ordinal_Words(n % 100, low, sizeof low);
            Write(dst, capacity, "%s hundred and %s", high, low);
        }
    } else {
        Cardinal_Words(n / 1000, high, sizeof high);
        if (n % 1000 == 0) {
            Write(dst, capacity, "%s thousandth", high);
        } else {
            Ordinal_Words(n % 1000, low, sizeof low);
            Write(dst, capacity, n % 1000 < 100 ? "%s thousand and %s" : "%s thousand %s", high, low);
        }
    }
}

void Loyalty_Word(int32_t v, char* dst, std::size_t capacity) {
    Write(dst, capacity, "%s", Get_String(STR_LOYALTY_WORDS + Clamp(0, 7, v / 100 - 6)));
}

void Week_Label(int32_t w, char* dst, std::size_t capacity) {
    if (w == -1) w = Get_Week();
    int64_t n = static_cast<int64_t>(w) + 1;
    const int32_t* phase = Universe().phaseWeeks;
    if (n < phase[1]) {
        Write(dst, capacity, "Week %lld", static_cast<long long>(n));
        return;
    }
    static const char* const PHASE_LABELS[] = {"Wild Card", "Division Game", "Conference", "Super Bowl",
                                               "Pro Bowl"};
    for (int i = 1; i < PHASE_WEEKS; ++i) {
        if (n == phase[i]) {
            Write(dst, capacity, "%s", PHASE_LABELS[i - 1]);
            return;
        }
    }
    Write(dst, capacity, "Off Season");
}

void Year_Text(char* dst, std::size_t capacity) {
    Write(dst, capacity, "%d", Get_Season_Year());
}

void Date_Label(int32_t day, char* dst, std::size_t capacity) {
    Write(dst, capacity, "%s %d", Get_String(STR_MONTH_NAMES + Month_Of_Day(day)), Day_Of_Month(day) + 1);
}

void Difficulty_Label(int32_t level, char* dst, std::size_t capacity) {
    Write(dst, capacity, "%s", DIFFICULTY_LABELS[Clamp(0, 3, level)]);
}

void Manager_Face_File(int nTeam, char* dst, std::size_t capacity) {
    int32_t c = ((nTeam * 11) % 36 + 36) % 36;
    if (c < Get_Season_Index() - 15) c += 36;
    Write(dst, capacity, "dialogs/faces/gm%d.jpg", c);
}

void Position_Name(int p, char* dst, std::size_t capacity) {
    if (p >= 0 && p < NUM_POSITIONS) {
        Write(dst, capacity, "%s", Get_String(STR_POSITION_NAMES + p));
    } else {
        Write(dst, capacity, "%s", p == POS_ANY ? "Any Position" : "<Error>");
    }
}

void Position_Name_Lower(int p, char* dst, std::size_t capacity) {
    Position_Name(p, dst, capacity);
    if (capacity > 0) Lower_Case(dst);
}

void Position_At(int p, char* dst, std::size_t capacity) {
    char name[TEXT_HELPER_SIZE];
    Position_Name_Lower(p, name, sizeof name);
    Write(dst, capacity, "at %s", name);
}

void Position_Abbreviation(int p, char* dst, std::size_t capacity) {
    if (p < 0) p = 0;
    if (p < NUM_POSITIONS) {
        Write(dst, capacity, "%s", Get_String(STR_POSITION_ABBREVIATIONS + p));
    } else {
        Write(dst, capacity, "%s", p == POS_ANY ? "Any" : "");
    }
}

namespace {
void Team_String_Text(int nTeam, int index, char* dst, std::size_t capacity) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    Write(dst, capacity, "%s", text);
}
} // namespace

void Team_City(int nTeam, char* dst, std::size_t capacity) {
    if (nTeam == NO_TEAM || nTeam > FREE_AGENTS) {
        Write(dst, capacity, "%s", "");
        return;
    }
    Team_String_Text(nTeam, TS_CITY, dst, capacity);
}

void Team_Nickname(int nTeam, char* dst, std::size_t capacity) {
    if (nTeam < 0 || nTeam > HALL_OF_FAME) {
        Write(dst, capacity, "%s", "");
        return;
    }
    Team_String_Text(nTeam, TS_NICKNAME, dst, capacity);
}

void Team_Abbreviation(int nTeam, char* dst, std::size_t capacity) {
    Team_String_Text(nTeam, TS_ABBREVIATION, dst, capacity);
}

void Get_Team_Label(int nTeam, char* dst, std::size_t capacity) {
    if (nTeam >= COLLEGE_POOL_FIRST && nTeam <= COLLEGE_POOL_LAST) {
        char round[TEXT_HELPER_SIZE];
        Ordinal_Words(Get_Setting(SETTING_DRAFT_ROUND) + 1, round, sizeof round);
        round[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(round[0])));
        Write(dst, capacity, "%s Round Draft Pick", round);
    } else if (nTeam == FREE_AGENTS) {
        Write(dst, capacity, "%s", "Free Agent");
    } else if (nTeam == HALL_OF_FAME) {
        Write(dst, capacity, "%s", "Hall Of Fame Inductee");
    } else if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && Valid_Team(nTeam)) {
        char city[TEAM_STRING_SIZE];
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(city, nTeam, TS_CITY);
        Get_Team_String(nickname, nTeam, TS_NICKNAME);
        Write(dst, capacity, "%s %s", city, nickname);
    } else {
        Write(dst, capacity, "%s", "");
    }
}

bool Pluralize(char* word, std::size_t capacity) {
    std::size_t n = std::strlen(word);
    char last = n > 0 ? word[n - 1] : 0;
    const char* ending = last == 'y' ? "ies" : (last == 's' ? "es" : "s");
    std::size_t keep = last == 'y' ? n - 1 : n;
    if (keep + std::strlen(ending) + 1 > capacity) return false;
    std::strcpy(word + keep, ending);
    return true;
}

bool Is_Vowel(char ch) {
    switch (std::tolower(static_cast<unsigned char>(ch))) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return true;
    default:
        return false;
    }
}

bool Replace_Char(char* text, char from, char to) {
    bool replaced = false;
    for (char* p = text; *p; ++p) {
        if (*p == from) {
            *p = to;
            replaced = true;
        }
    }
    return replaced;
}

void Upper_Case(char* text) {
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

void Lower_Case(char* text) {
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
}

namespace {
// Prefixes the given number of blanks, or as many as the buffer takes.
void Prefix_Blanks(char* text, std::size_t capacity, std::size_t blanks) {
    std::size_t n = std::strlen(text);
    if (capacity == 0 || n + 1 >= capacity) return;
    if (blanks > capacity - 1 - n) blanks = capacity - 1 - n;
    std::memmove(text + blanks, text, n + 1);
    std::memset(text, ' ', blanks);
}
} // namespace

int Pad_Left(char* text, std::size_t capacity, int width) {
    int missing = width - static_cast<int>(std::strlen(text));
    if (missing > 0) Prefix_Blanks(text, capacity, static_cast<std::size_t>(missing));
    return missing;
}

int Pad_Left_Double(char* text, std::size_t capacity, int width) {
    int missing = width - static_cast<int>(std::strlen(text));
    if (missing > 0) Prefix_Blanks(text, capacity, 2 * static_cast<std::size_t>(missing));
    return missing;
}

int Split_Field(char* field, std::size_t fieldCapacity, char* text, char separator) {
    const char* end = separator ? std::strchr(text, separator) : nullptr;
    std::size_t n = end ? static_cast<std::size_t>(end - text) : std::strlen(text);
    if (fieldCapacity > 0) {
        std::size_t copied = n < fieldCapacity - 1 ? n : fieldCapacity - 1;
        std::memmove(field, text, copied);
        field[copied] = 0;
    }
    if (!end) return 1;
    std::memmove(text, end + 1, std::strlen(end + 1) + 1);
    return 0;
}
