#include "news/news_page.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "news/finances_page.h"
#include "shell/commands.h"
#include "shell/pictures.h"
#include "shell/text_drawing.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int HEADING_FONT = 1;
constexpr uint32_t HEADING_FORMAT = TEXT_CENTRE | TEXT_VCENTRE | TEXT_WORD_BREAK;

// "%d.%0*d" of the magnitude, the sign in front.
void Format_Fixed(int32_t v, int32_t scale, int digits, char* dst, std::size_t capacity) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(v));
    std::snprintf(dst, capacity, "%s%lld.%0*lld", v < 0 ? "-" : "", static_cast<long long>(magnitude / scale),
                  digits, static_cast<long long>(magnitude % scale));
}

} // namespace

Colour League_Colour(int league) {
    return league == 1 ? LEAGUE_COLOURS[1] : LEAGUE_COLOURS[0];
}

Colour Team_Colour(int nTeam) {
    return Is_Human_Team(nTeam) ? HUMAN_GREEN : COMPUTER_YELLOW;
}

void Draw_News_Page(Draw_Context& dc, int32_t page) {
    switch (page) {
    case PAGE_STANDINGS:
        Draw_Standings_Page(dc);
        break;
    case PAGE_CALENDAR:
        Draw_Calendar_Page(dc);
        break;
    case PAGE_FINANCES:
        Draw_Finances_Page(dc);
        break;
    default:
        Draw_Page_Picture(&dc, LOGO_PICTURE);
        break;
    }
}

const char* Heading_Column_Label(std::span<const HEADING_LABEL> list, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(list.size())
               ? list[static_cast<std::size_t>(index)].column
               : "";
}

void Draw_Heading_Label(Draw_Context& dc, std::span<const HEADING_LABEL> list, int32_t index,
                        const Rect& pageBox) {
    dc.Select_Font(HEADING_FONT);
    Draw_Shadowed_Text(dc, Heading_Column_Label(list, index), WHITE, pageBox, HEADING_FORMAT);
}

void League_Tag(int league, char* dst, std::size_t capacity) {
    char name[sizeof Universe().leagueNames[0] + 1] = "";
    Get_League_Name(league, name);
    std::snprintf(dst, capacity, "%cFC", name[0] ? name[0] : '?');
}

void Format_Tenths(int32_t v, char* dst, std::size_t capacity) {
    Format_Fixed(v, 10, 1, dst, capacity);
}

void Format_Hundredths(int32_t v, char* dst, std::size_t capacity) {
    Format_Fixed(v, 100, 2, dst, capacity);
}

void Format_Signed(int32_t v, char* dst, std::size_t capacity) {
    std::snprintf(dst, capacity, v >= 1 ? "+%d" : "%d", v);
}
