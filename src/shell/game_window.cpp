/*
 * Connects the main window's events to the news page on display. Painting goes through the back
 * buffer, where a page is drawn again only if its number differs from the one last drawn. Mouse
 * positions are converted from client to page coordinates, tried first against the tables of
 * heading rectangles and then handed to the page's own cursor or click function. Cursor and click
 * code test the spots in the same order, and must be kept in step for the pointer to match what a
 * click does.
 */
#include "shell/game_window.h"

#include "database/universe.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "lifecycle/fantasy_draft.h"
#include "news/fame_page.h"
#include "news/finances_page.h"
#include "news/games_page.h"
#include "news/league_pages.h"
#include "news/news_page.h"
#include "platform/messages.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "resources/menu_resources.h"
#include "shell/commands.h"
#include "shell/dialog_dispatcher.h"
#include "ui/back_buffer.h"
#include "ui/fonts.h"
#include "ui/sound.h"
#include "ui/updater.h"

#include <span>

namespace {

// Heading columns the user picks through a heading dialog: the column's
// setting, the value it holds while the dialog is open, the dialog.
struct HEADING_SPOT {
    // In page coordinates, so a client point must be converted before it is compared.
    Rect rect;
    int setting;
    int32_t temporary;
    int32_t idDialog;
};
// Four columns, each 83 wide, run without a gap from 301 to 633. Neighbours share an edge value
// such as 384; the search stops at the first hit, so the row order would settle a tie.
constexpr HEADING_SPOT STANDINGS_HEADING_SPOTS[] = {
    {{301, 71, 384, 96}, 0, NUM_STANDINGS_HEADINGS, IDD_STANDINGS_HEADING},
    {{384, 71, 467, 96}, 1, NUM_STANDINGS_HEADINGS, IDD_STANDINGS_HEADING},
    {{467, 71, 550, 96}, 2, NUM_STANDINGS_HEADINGS, IDD_STANDINGS_HEADING},
    {{550, 71, 633, 96}, 3, NUM_STANDINGS_HEADINGS, IDD_STANDINGS_HEADING},
};
constexpr HEADING_SPOT CALENDAR_HEADING_SPOTS[] = {
    {{370, 54, 435, 87}, 15, NUM_SCHEDULE_STATS, IDD_SCHEDULE_STAT},
    {{435, 54, 500, 87}, 16, NUM_SCHEDULE_STATS, IDD_SCHEDULE_STAT},
    {{500, 54, 565, 87}, 17, NUM_SCHEDULE_STATS, IDD_SCHEDULE_STAT},
    {{565, 54, 630, 87}, 18, NUM_SCHEDULE_STATS, IDD_SCHEDULE_STAT},
};
// A two by two grid: settings 9 and 10 are the upper left and right headings, 11 and 12 the lower
// ones.
constexpr HEADING_SPOT LEADERS_HEADING_SPOTS[] = {
    {{59, 63, 289, 83}, 9, NUM_LEADER_HEADINGS, IDD_LEADER_HEADING},
    {{333, 63, 563, 83}, 10, NUM_LEADER_HEADINGS, IDD_LEADER_HEADING},
    {{59, 250, 289, 270}, 11, NUM_LEADER_HEADINGS, IDD_LEADER_HEADING},
    {{333, 250, 563, 270}, 12, NUM_LEADER_HEADINGS, IDD_LEADER_HEADING},
};
// Ends at y 40, above the calendar's heading row that starts at 54, so the two kinds of spot do
// not overlap.
constexpr Rect CALENDAR_OTHER_TEAM_SPOT{450, 0, PAGE_WIDTH, 40};
// The columns start 70 apart but are 63 wide, which leaves gaps of 7. A point at x 226 lies
// between the first two, hits no heading and goes on to the page's own function.
constexpr HEADING_SPOT FINANCES_HEADING_SPOTS[] = {
    {{160, 44, 223, 74}, 4, NUM_FINANCIAL_STAT_HEADINGS, IDD_FINANCIAL_STAT},
    {{230, 44, 293, 74}, 5, NUM_FINANCIAL_STAT_HEADINGS, IDD_FINANCIAL_STAT},
    {{300, 44, 363, 74}, 6, NUM_FINANCIAL_STAT_HEADINGS, IDD_FINANCIAL_STAT},
    {{370, 44, 433, 74}, 7, NUM_FINANCIAL_STAT_HEADINGS, IDD_FINANCIAL_STAT},
    {{440, 44, 503, 74}, 8, NUM_FINANCIAL_STAT_HEADINGS, IDD_FINANCIAL_STAT},
};

// The spans refer to the constant tables above, so they stay valid after the return. A page
// without pickable headings gets an empty span, and a loop over it does nothing.
std::span<const HEADING_SPOT> Heading_Spots(int32_t page) {
    if (page == PAGE_STANDINGS) return STANDINGS_HEADING_SPOTS;
    if (page == PAGE_CALENDAR) return CALENDAR_HEADING_SPOTS;
    if (page == PAGE_LEADERS) return LEADERS_HEADING_SPOTS;
    if (page == PAGE_FINANCES) return FINANCES_HEADING_SPOTS;
    return {};
}

// Returns a pointer into the constant tables, which the caller must not free, or null when no
// heading is hit.
const HEADING_SPOT* Heading_Spot_At(int32_t page, int32_t x, int32_t y) {
    for (const HEADING_SPOT& spot : Heading_Spots(page)) {
        if (spot.rect.Contains(x, y)) return &spot;
    }
    return nullptr;
}

// The page drawn into the back buffer unless it is there already (straight
// into dc when there is no back buffer).
void Paint_News_Page(Draw_Context& dc) {
    // Creation is tried again on each paint as long as there is no buffer, so a failed attempt
    // costs only the direct drawing below.
    if (!Has_Back_Buffer()) Create_Back_Buffer();
    const int32_t page = Shown_Page();
    Draw_Context* pBuffer = Acquire_Back_Buffer();
    if (!pBuffer) {
        Draw_News_Page(dc, page);
        return;
    }
    // Only the page number is compared. New content on the same page is not noticed here, so
    // whoever changes it must also see that the last-drawn number is reset.
    if (Page_Last_Drawn() != page) {
        Draw_News_Page(*pBuffer, page);
        Set_Page_Last_Drawn(page);
    }
    // Pairs with the successful acquire above, whether or not the page had to be drawn. The early
    // return for a null buffer has nothing to release.
    Release_Back_Buffer();
}

// The pages' hot spots at a client point: the cursor to show, and a click.
int Page_Cursor_At(int32_t clientX, int32_t clientY) {
    // Comes before any spot is tested, because Mouse ignores clicks during a simulation and a
    // spot's cursor would promise an action.
    if (Simulation_Running()) return CURSOR_HOURGLASS;
    const int32_t page = Shown_Page();
    const int32_t x = Client_To_Page_X(clientX);
    const int32_t y = Client_To_Page_Y(clientY);
    if (Heading_Spot_At(page, x, y)) return CURSOR_130;
    if (page == PAGE_STANDINGS) return Standings_Page_Cursor(x, y);
    if (page == PAGE_CALENDAR) {
        if (CALENDAR_OTHER_TEAM_SPOT.Contains(x, y)) return CURSOR_132;
        return Calendar_Page_Cursor(x, y);
    }
    if (page == PAGE_BRIXO_HALL_OF_FAME) return Fame_Page_Cursor(x, y);
    if (page == PAGE_GAMES) return Games_Page_Cursor(x, y);
    if (page == PAGE_LEADERS) return Leaders_Page_Cursor(x, y);
    if (page == PAGE_PLAYOFFS) return Playoffs_Page_Cursor(x, y);
    if (page == PAGE_DRAFT) return Draft_Page_Cursor(x, y);
    if (page == PAGE_FINANCES) return Finances_Page_Cursor(x, y);
    return CURSOR_ARROW;
}

// Makes no check of its own for a game in play or a running simulation; Mouse does both before
// calling, and a new caller would have to do the same.
void Page_Click_At(int32_t clientX, int32_t clientY) {
    const int32_t page = Shown_Page();
    const int32_t x = Client_To_Page_X(clientX);
    const int32_t y = Client_To_Page_Y(clientY);
    if (const HEADING_SPOT* pSpot = Heading_Spot_At(page, x, y)) {
        Play_Sound("button.wav");
        Choose_Heading(pSpot->setting, pSpot->temporary, pSpot->idDialog);
        // A heading click ends here, so the page's own click function does not act on the same
        // point as well.
        return;
    }
    if (page == PAGE_STANDINGS) {
        Standings_Page_Click(x, y);
    } else if (page == PAGE_CALENDAR) {
        if (CALENDAR_OTHER_TEAM_SPOT.Contains(x, y)) {
            Play_Sound("button.wav");
            Do_Dialog_Simple(IDD_OTHER_TEAM);
            return;
        }
        Calendar_Page_Click(x, y);
    } else if (page == PAGE_BRIXO_HALL_OF_FAME) {
        Fame_Page_Click(x, y);
    } else if (page == PAGE_GAMES) {
        Games_Page_Click_At(x, y);
    } else if (page == PAGE_LEADERS) {
        Leaders_Page_Click(x, y);
    } else if (page == PAGE_PLAYOFFS) {
        Playoffs_Page_Click(x, y);
    } else if (page == PAGE_DRAFT) {
        Draft_Page_Click(x, y);
    } else if (page == PAGE_FINANCES) {
        Finances_Page_Click(x, y);
    }
}

} // namespace

// Built on the first call and kept until the program ends, so the address given to the platform in
// Create_Game_Window stays valid.
Game_Window& The_Game_Window() {
    static Game_Window s_Window;
    return s_Window;
}

bool Create_Game_Window() {
    return Platform().Create_Main_Window(
        {PRODUCT_NAME, MENU_101, ACCELERATORS_101, Get_Fame_Window_Rect(), &The_Game_Window()});
}

void Game_Window::Command(int32_t command) {
    Main_Window_Command(command);
}

void Game_Window::Paint(Draw_Context& windowDc) {
    Paint_News_Page(windowDc);
}

void Game_Window::Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY) {
    if (event == MOUSE_MOVE) {
        const int kind = Page_Cursor_At(clientX, clientY);
        // Settings are written only while a game is in play; the visible cursor is set in either
        // case.
        if (Game_In_Play()) Set_Setting(SETTING_CURSOR_KIND, kind);
        Set_Cursor_Kind(kind);
        return;
    }
    // A double click acts like a single one. The other mouse events are ignored.
    if ((event == MOUSE_LEFT_CLICK || event == MOUSE_LEFT_DOUBLE_CLICK) && Game_In_Play() &&
        !Simulation_Running())
        Page_Click_At(clientX, clientY);
}

bool Game_Window::Close_Requested() {
    return Close_Checks();
}

void Game_Window::Size_Changed() {
    // The rebuild comes first so that the redraw already works with the new size.
    Rebuild_For_Window_Size();
    Redraw_Main_Window();
}

void Game_Window::Posted_Message(int32_t message) {
    // Messages other than these two are dropped without effect.
    if (message == MSG_UPDATE_CHECKED) Record_Update_Check();
    if (message == FANTASY_PICK_MESSAGE) Next_Fantasy_Pick();
}
