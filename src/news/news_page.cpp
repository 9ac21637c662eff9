/*
 * Picks the drawing function for a news page from its command number and supplies the small pieces
 * the pages share: league and team colours, heading labels and league tags. A heading goes from an
 * index through Heading_Column_Label to Draw_Heading_Label, which chooses the font by measuring.
 * The functions keep no state of their own, but drawing a heading leaves its font selected in the
 * context.
 */
#include "news/news_page.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "news/fame_page.h"
#include "news/finances_page.h"
#include "news/games_page.h"
#include "news/league_pages.h"
#include "platform/page.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/text_drawing.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int HEADING_FONT = 1;
constexpr int SMALL_HEADING_FONT = 0;
constexpr uint32_t HEADING_FORMAT = TEXT_CENTRE | TEXT_VCENTRE | TEXT_WORD_BREAK;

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
    case PAGE_BRIXO_HALL_OF_FAME:
        Draw_Fame_Page(dc);
        break;
    case PAGE_GAMES:
        Draw_Games_Page(dc);
        break;
    case PAGE_LEADERS:
        Draw_Leaders_Page(dc);
        break;
    case PAGE_PLAYOFFS:
        Draw_Playoffs_Page(dc);
        break;
    case PAGE_DRAFT:
        Draw_Draft_Page(dc);
        break;
    case PAGE_CHAMPIONS:
        Draw_Champions_Page(dc);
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
    // The sign is tested first because the cast to size_t would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int32_t>(list.size())
               ? list[static_cast<std::size_t>(index)].column
               : "";
}

void Draw_Heading_Label(Draw_Context& dc, std::span<const HEADING_LABEL> list, int32_t index,
                        const Rect& pageBox) {
    const char* label = Heading_Column_Label(list, index);
    // A label too big for its box in the heading font takes the smaller one,
    // and a long word may reach a little past the box's sides, still centred.
    dc.Select_Font(HEADING_FONT);
    const Rect box = Page_Rect_To_Client(pageBox);
    // The measuring is done on the box in client coordinates, while the drawing call below still
    // takes the page box.
    const Rect used = dc.Measure_Text(label, box, HEADING_FORMAT);
    uint32_t format = HEADING_FORMAT;
    if (used.Width() > box.Width() || used.Height() > box.Height()) {
        dc.Select_Font(SMALL_HEADING_FONT);
        format |= TEXT_NO_CLIP;
    }
    Draw_Shadowed_Text(dc, label, WHITE, pageBox, format);
}

void League_Tag(int league, char* dst, std::size_t capacity) {
    // The extra byte leaves room for a terminator after a name that fills its whole field; sizeof
    // does not evaluate Universe().
    char name[sizeof Universe().leagueNames[0] + 1] = "";
    Get_League_Name(league, name);
    // A name beginning with N gives "NFC", and an empty one gives "?FC".
    std::snprintf(dst, capacity, "%cFC", name[0] ? name[0] : '?');
}
