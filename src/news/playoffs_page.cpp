#include "database/game_record.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "news/league_pages.h"
#include "platform/page.h"
#include "season/playoffs.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Playoffs.jpg";

constexpr int TITLE_FONT = 3;
constexpr int CHAMPIONS_FONT = 3;
constexpr int SLOT_FONT = 8;

constexpr Rect PROJECTION_BOX{160, 20, 461, 45};
constexpr Rect CHAMPIONS_BOX{476, 32, 622, 105};
constexpr int NUM_SLOTS = CHAMPION_SLOT + 1;
constexpr int FIRST_LATER_ROUND_SLOT = 16;
// Each slot is two lines of text 97 wide and 17 high.
constexpr int32_t SLOT_INSET = 2;
constexpr int32_t SLOT_TEXT_WIDTH = 97;
constexpr int32_t SLOT_LINE_HEIGHT = 17;

// The top left corner of a slot in page coordinates; its text starts SLOT_INSET further right and
// down.
struct SLOT_POSITION {
    int32_t x;
    int32_t y;
};
// Slots the bracket never fills (the second team of a first-round pair that
// has a bye) are placed at the corner.
constexpr SLOT_POSITION SLOT_POSITIONS[NUM_SLOTS] = {
    {20, 40},  {20, 80},   {0, 0},     {0, 0},     {20, 130},  {20, 170},  {0, 0},     {0, 0},
    {20, 395}, {20, 355},  {0, 0},     {0, 0},     {20, 305},  {20, 265},  {0, 0},     {0, 0},
    {140, 60}, {140, 105}, {140, 150}, {140, 195}, {140, 375}, {140, 330}, {140, 285}, {140, 240},
    {260, 85}, {260, 171}, {260, 346}, {260, 261}, {380, 126}, {380, 304}, {500, 220},
};

constexpr Colour HUMAN_SLOT{137, 255, 190};
constexpr Colour COMPUTER_SLOT{251, 252, 184};
constexpr Colour HUMAN_ELIMINATED{103, 191, 142};
constexpr Colour COMPUTER_ELIMINATED{126, 189, 92};

Rect Slot_Line(int slot, int line) {
    const SLOT_POSITION& p = SLOT_POSITIONS[slot];
    const int32_t top = p.y + SLOT_INSET + SLOT_LINE_HEIGHT * line;
    return {p.x + SLOT_INSET, top, p.x + SLOT_INSET + SLOT_TEXT_WIDTH, top + SLOT_LINE_HEIGHT};
}

int Slot_Team(int slot) {
    // Reduces every unusable number to NO_TEAM, so callers need only that one test for an empty
    // slot.
    const int team = Get_Playoff_Team(slot);
    return League_Team_Number(team) && Valid_Team(team) ? team : NO_TEAM;
}

// The first slot of the pair whose game filled a later-round slot.
int Source_Slot(int slot) {
    // Holds for every later round because the slots are numbered round after round: 16 comes from
    // 0 and 1, 17 from 2 and 3, 24 from 16 and 17, 30 from 28 and 29. A slot below 16 would give a
    // negative number, so Shows_Season has to rule those out first.
    return 2 * (slot - FIRST_LATER_ROUND_SLOT);
}

// A first-round slot, or a later one its team reached by a bye: it stands
// for the team's season rather than a game.
bool Shows_Season(int slot) {
    // The order of the tests matters: the feeding pair is looked up only for a later slot. Both
    // feeding slots being empty marks a bye, as for slot 17, whose pair 2 and 3 is not filled.
    return slot < FIRST_LATER_ROUND_SLOT ||
           (Slot_Team(Source_Slot(slot)) == NO_TEAM && Slot_Team(Source_Slot(slot) + 1) == NO_TEAM);
}

void Slot_Second_Line(int slot, int nTeam, char* dst, std::size_t capacity) {
    if (Shows_Season(slot)) {
        Get_Team_Record_Text(nTeam, dst, capacity);
        return;
    }
    const int32_t a = Get_Playoff_Score(Source_Slot(slot));
    const int32_t b = Get_Playoff_Score(Source_Slot(slot) + 1);
    // The higher score goes first whichever slot it came from, so 17 and 24 read "24-17".
    std::snprintf(dst, capacity, "%d-%d", a > b ? a : b, a > b ? b : a);
}

Colour Slot_Colour(int nTeam) {
    // The colour depends on the team, not the slot, so one playoff loss dims the team in every
    // slot it holds, including rounds it won.
    const bool bOut = Get_Team_Playoff_Losses(nTeam) >= 1;
    if (Is_Human_Team(nTeam)) return bOut ? HUMAN_ELIMINATED : HUMAN_SLOT;
    return bOut ? COMPUTER_ELIMINATED : COMPUTER_SLOT;
}

// The slot of the league champion, or -1 before there is one: slot 30, or
// slot 28 in a league of one conference.
int Champion_Slot() {
    if (Slot_Team(CHAMPION_SLOT) != NO_TEAM) return CHAMPION_SLOT;
    return Get_League_Champion() != NO_TEAM ? CONFERENCE_CHAMPION_SLOT : -1;
}

// The slot holding a team whose lines lie at the point, or -1. The "World
// Champions" plate stands for the champion's slot.
int Slot_At(int32_t x, int32_t y) {
    if (CHAMPIONS_BOX.Contains(x, y)) return Champion_Slot();
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        const Rect first = Slot_Line(slot, 0);
        const Rect lines{first.left, first.top, first.right, first.bottom + SLOT_LINE_HEIGHT};
        if (lines.Contains(x, y) && Slot_Team(slot) != NO_TEAM) return slot;
    }
    return -1;
}

// The latest game record between the teams of a pair of slots, or -1.
int Pair_Game(int firstSlot) {
    const int a = Slot_Team(firstSlot);
    const int b = Slot_Team(firstSlot + 1);
    // Searches from the last record down, so that a playoff game is found before an earlier
    // meeting of the same teams. Either team may be the visitor, since slot order does not tell
    // who was at home.
    for (int nGame = NUM_GAME_RECORDS - 1; nGame >= 0; --nGame) {
        const GAME_RECORD& g = Game_Record(nGame);
        const int visitor = Game_Team(g, VISITOR_SIDE);
        const int home = Game_Team(g, HOME_SIDE);
        if ((visitor == a && home == b) || (visitor == b && home == a)) return nGame;
    }
    return -1;
}

// What a click on a slot opens: the team's calendar or the game.
enum SLOT_TARGET : int { TARGET_NONE, TARGET_CALENDAR, TARGET_GAME };
SLOT_TARGET Slot_Target(int slot) {
    // Has to come first: Shows_Season would take -1 for a first-round slot and make every empty
    // point of the page open a calendar.
    if (slot < 0) return TARGET_NONE;
    if (Shows_Season(slot)) return TARGET_CALENDAR;
    // Without a game record between the two teams the slot is still drawn but does not react.
    return Pair_Game(Source_Slot(slot)) >= 0 ? TARGET_GAME : TARGET_NONE;
}

} // namespace

void Draw_Playoffs_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    if (Get_Week() < Get_Regular_Season_Weeks()) {
        dc.Select_Font(TITLE_FONT);
        Draw_Shadowed_Text(dc, "If the season ended today...", HIGHLIGHT_TEXT, PROJECTION_BOX, CELL);
    }
    dc.Select_Font(CHAMPIONS_FONT);
    Draw_Coloured_Page_Text(dc, "World\nChampions", BLACK, CHAMPIONS_BOX, TEXT_CENTRE | TEXT_VCENTRE);
    dc.Select_Font(SLOT_FONT);
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        const int team = Slot_Team(slot);
        if (team == NO_TEAM) continue;
        const Colour colour = Slot_Colour(team);
        char text[PAGE_TEXT_SIZE];
        Team_Nickname(team, text, sizeof text);
        // The name is drawn before Slot_Second_Line reuses the same buffer for the record or
        // score.
        Draw_Coloured_Page_Text(dc, text, colour, Slot_Line(slot, 0), CELL);
        Slot_Second_Line(slot, team, text, sizeof text);
        Draw_Coloured_Page_Text(dc, text, colour, Slot_Line(slot, 1), CELL);
    }
}

bool Playoffs_Page_Click(int32_t x, int32_t y) {
    const int slot = Slot_At(x, y);
    switch (Slot_Target(slot)) {
    case TARGET_CALENDAR:
        Play_Sound("button.wav");
        // The setting is stored before the page is opened, so the choice is in place when the page
        // is shown. The slot cannot be -1 here, as Slot_Target gives TARGET_NONE for it.
        Set_Setting(SETTING_SHOWN_TEAM, Slot_Team(slot));
        Show_Page(PAGE_CALENDAR);
        return true;
    case TARGET_GAME:
        Play_Sound("button.wav");
        Set_Setting(SETTING_GAMES_PAGE_SLOT, Pair_Game(Source_Slot(slot)));
        Show_Page(PAGE_GAMES);
        return true;
    case TARGET_NONE:
        break;
    }
    return false;
}

int Playoffs_Page_Cursor(int32_t x, int32_t y) {
    // Uses the same test as the click, so the cursor changes only where a click would open
    // something.
    return Slot_Target(Slot_At(x, y)) != TARGET_NONE ? CURSOR_131 : CURSOR_ARROW;
}
