/*
 * Lists the picks of one college draft round and opens a scouting report for a listed player. No
 * list of picks is kept: drawing and hit testing rebuild it by scanning the rosters for matching
 * draft fields. The year and round shown live in two settings that are clamped whenever the page
 * reads them and that the buttons move by one. Draft_Page_Spot decides what lies at a point, and
 * both the click and the cursor go through it, so they agree. Prepare_Draft_Page aims the two
 * settings at the current season's draft.
 */
#include "base/arithmetic.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "lifecycle/college_draft.h"
#include "news/league_pages.h"
#include "news/scouting_report.h"
#include "platform/page.h"
#include "resources/dialog_numbers.h"
#include "ui/back_buffer.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <array>
#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Draft.jpg";

constexpr int TITLE_FONT = 3;
constexpr int BUTTON_FONT = 1;
constexpr int PICK_FONT = 8;

constexpr int SETTING_DRAFT_PAGE_ROUND = 38;
constexpr int SETTING_DRAFT_PAGE_YEAR = 39;
// The page counts rounds from 1, so this is both the number of rounds and the last one that can be
// shown.
constexpr int32_t ROUNDS = NO_DRAFT_ROUND;

constexpr Rect TITLE_BOX{110, 0, 530, 59};
constexpr int32_t SHADOW_OFFSET = 2;
constexpr Colour NOTICE_COLOUR{255, 255, 128};
constexpr Colour TITLE_COLOUR{255, 153, 153};
constexpr Colour BUTTON_GREY{128, 128, 128};
constexpr Colour HUMAN_PICK{128, 255, 128};
constexpr Colour COMPUTER_PICK{255, 255, 128};
constexpr Colour PICK_TO_COME{255, 191, 191};
constexpr Colour PICK_GONE{191, 191, 191};

enum BUTTON : int { PREVIOUS_YEAR, NEXT_YEAR, PREVIOUS_ROUND, NEXT_ROUND, NUM_BUTTONS };
struct DRAFT_BUTTON {
    const char* label;
    Rect rect;
    int setting;
    int32_t step;
};
// The rows must stay in the order of BUTTON: the index Button_At finds here is the value
// Button_Usable switches on.
constexpr DRAFT_BUTTON BUTTONS[NUM_BUTTONS] = {
    {"Previous Year", {2, 2, 102, 29}, SETTING_DRAFT_PAGE_YEAR, -1},
    {"Next Year", {2, 31, 102, 58}, SETTING_DRAFT_PAGE_YEAR, 1},
    {"Previous Round", {533, 2, 633, 29}, SETTING_DRAFT_PAGE_ROUND, -1},
    {"Next Round", {533, 31, 633, 58}, SETTING_DRAFT_PAGE_ROUND, 1},
};

// Picks are listed in columns of 18 rows.
constexpr int PICKS_PER_COLUMN = 18;
constexpr int32_t PICK_LEFT = 20;
constexpr int32_t PICK_TOP = 70;
constexpr int32_t PICK_WIDTH = 300;
constexpr int32_t PICK_HEIGHT = 20;

// The draft fields of a drafted player: team + 1 and year, round and pick.
constexpr int32_t DRAFT_FIELD_SCALE = 10000;

// A player's current roster place. The default value stands for no player, and that is what an
// unfilled pick holds.
struct PLACE {
    int nTeam = NO_TEAM;
    int nPlayer = NO_PLAYER;
};

// The year of the first college draft of the game.
int32_t First_Draft_Year() {
    return Get_League_Value(LV_BASE_YEAR) + 1;
}

// The year and round shown, brought into the drafts held so far: a saved
// game may hold any values there (one resumed on this page before it was
// ever opened holds 0).
int32_t Shown_Year() {
    // Clamp takes the two bounds before the value. With a base year of 2000 and a season year of
    // 2003, a stored 0 shows 2001.
    return Clamp(First_Draft_Year(), Get_Season_Year(), Get_Setting(SETTING_DRAFT_PAGE_YEAR));
}
int32_t Shown_Round() {
    return Clamp(1, ROUNDS, Get_Setting(SETTING_DRAFT_PAGE_ROUND));
}

// The team that made a drafted player's pick, NO_TEAM for a player never drafted.
int Drafting_Team(int nTeam, int nPlayer) {
    // Dividing drops the year: 52003 / 10000 - 1 names team 4, drafting in 2003. A field of 0
    // gives -1, which is no team.
    return Stored_League_Team(Get_Vital_Stat(nTeam, nPlayer, VS_DRAFT_TEAM_YEAR) / DRAFT_FIELD_SCALE - 1);
}

// The limits match the clamps in Shown_Year and Shown_Round, so a step by a usable button stays
// inside the range shown.
bool Button_Usable(int button) {
    switch (button) {
    case PREVIOUS_YEAR:
        return Shown_Year() > First_Draft_Year();
    case NEXT_YEAR:
        return Shown_Year() < Get_Season_Year();
    case PREVIOUS_ROUND:
        return Shown_Round() > 1;
    case NEXT_ROUND:
        return Shown_Round() < ROUNDS;
    default:
        return false;
    }
}

// While the season index is 0, the page is only a notice and none of its spots react.
bool Page_Live() {
    return Get_Season_Index() != 0;
}

// The league players drafted in the shown year and round, by pick.
std::array<PLACE, LEAGUE_TEAMS> Drafted_Players(int nTeams) {
    std::array<PLACE, LEAGUE_TEAMS> picks{};
    // Picks are numbered through the whole draft. With 32 teams, round 3 starts at 32 * 2 + 1 =
    // 65, and overall pick 70 gets index 5.
    const int32_t first = nTeams * (Shown_Round() - 1) + 1;
    // The scan goes by the team a player is on now, which may differ from the team that drafted
    // him. A player on no league roster is not found.
    for (int t = 0; t < nTeams; ++t) {
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (!Player_Exists(t, slot) || Drafting_Team(t, slot) == NO_TEAM) continue;
            if (Get_Vital_Stat(t, slot, VS_DRAFT_TEAM_YEAR) % DRAFT_FIELD_SCALE != Shown_Year()) continue;
            const int32_t i = Get_Vital_Stat(t, slot, VS_DRAFT_ROUND_PICK) % DRAFT_FIELD_SCALE - first;
            // The range test drops players of other rounds. If two players carry the same pick,
            // the first one found keeps it. The index also requires nTeams to be no more than
            // LEAGUE_TEAMS.
            if (i >= 0 && i < nTeams && picks[static_cast<std::size_t>(i)].nTeam == NO_TEAM)
                picks[static_cast<std::size_t>(i)] = {t, slot};
        }
    }
    return picks;
}

// Fills the left column downwards first: index 17 sits at left 20, top 410, and index 18 starts
// the next column at left 320, top 70.
Rect Pick_Box(int i) {
    const int32_t left = PICK_LEFT + PICK_WIDTH * (i / PICKS_PER_COLUMN);
    const int32_t top = PICK_TOP + PICK_HEIGHT * (i % PICKS_PER_COLUMN);
    return {left, top, left + PICK_WIDTH, top + PICK_HEIGHT};
}

void Drafted_Text(int32_t overall, const PLACE& p, char* dst, std::size_t capacity) {
    char abbreviation[TEXT_HELPER_SIZE];
    Team_Abbreviation(Drafting_Team(p.nTeam, p.nPlayer), abbreviation, sizeof abbreviation);
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(p.nTeam, p.nPlayer, name);
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(p.nTeam, p.nPlayer, VS_POSITION), position, sizeof position);
    char college[sizeof(PLAYER_RECORD::szCollege) + 1];
    Get_College(p.nTeam, p.nPlayer, college);
    std::snprintf(dst, capacity, "%3d) %s: %s, %s (%s)", overall, abbreviation, name, position, college);
}

// The team holding a pick still to be made in the running draft; false when
// the draft order names no team.
bool Holder_Text(int32_t overall, int i, char* dst, std::size_t capacity) {
    const int issuer = Stored_League_Team(Get_Draft_Order(i));
    if (issuer == NO_TEAM || !Valid_Team(issuer)) return false;
    // The round is passed counting from 0, one less than the round shown.
    const int owner = Stored_League_Team(Get_Pick_Owner(0, Shown_Round() - 1, issuer));
    char label[TEXT_HELPER_SIZE];
    // Without another existing owner the pick stays with the team named in the draft order; only a
    // traded pick gets the "(from ...)" form.
    if (owner == NO_TEAM || owner == issuer || !Valid_Team(owner)) {
        Get_Team_Label(issuer, label, sizeof label);
        std::snprintf(dst, capacity, "%3d) %s", overall, label);
        return true;
    }
    Get_Team_Label(owner, label, sizeof label);
    char from[TEXT_HELPER_SIZE];
    Team_Abbreviation(issuer, from, sizeof from);
    std::snprintf(dst, capacity, "%3d) %s (from %s)", overall, label, from);
    return true;
}

void Draw_Shadowed(Draw_Context& dc, const char* text, Colour colour, uint32_t format) {
    // The shadow goes first so that the coloured text covers it.
    Draw_Coloured_Page_Text(dc, text, BLACK, TITLE_BOX.Moved(SHADOW_OFFSET, SHADOW_OFFSET), format);
    Draw_Coloured_Page_Text(dc, text, colour, TITLE_BOX, format);
}

void Draw_Picks(Draw_Context& dc) {
    const int n = Count_Teams();
    const std::array<PLACE, LEAGUE_TEAMS> drafted = Drafted_Players(n);
    // Only the current season's draft can have picks still to come. In an earlier year, a pick
    // without a player means that he is on no roster any more.
    const bool bRunning = Draft_Is_Running() && Shown_Year() == Get_Season_Year();
    dc.Select_Font(PICK_FONT);
    for (int i = 0; i < n && i < LEAGUE_TEAMS; ++i) {
        const int32_t overall = n * (Shown_Round() - 1) + 1 + i;
        const PLACE& p = drafted[static_cast<std::size_t>(i)];
        // Room for two short texts, the name and the college, with 16 more for the number and
        // punctuation.
        char text[2 * TEXT_HELPER_SIZE + PLAYER_NAME_SIZE + sizeof(PLAYER_RECORD::szCollege) + 16];
        Colour colour = PICK_GONE;
        if (p.nTeam != NO_TEAM) {
            Drafted_Text(overall, p, text, sizeof text);
            // The colour follows the team that made the pick, not the team the player is on now.
            colour = Is_Human_Team(Drafting_Team(p.nTeam, p.nPlayer)) ? HUMAN_PICK : COMPUTER_PICK;
        } else if (bRunning && Holder_Text(overall, i, text, sizeof text)) {
            colour = PICK_TO_COME;
        } else {
            std::snprintf(text, sizeof text, "%3d) Player no longer in league", overall);
        }
        Draw_Coloured_Page_Text(dc, text, colour, Pick_Box(i), LEFT_CELL);
    }
}

int Button_At(int32_t x, int32_t y) {
    for (int b = 0; b < NUM_BUTTONS; ++b) {
        if (BUTTONS[b].rect.Contains(x, y)) return b;
    }
    return -1;
}

// The drafted player listed at a point.
PLACE Pick_At(int32_t x, int32_t y) {
    const int n = Count_Teams();
    for (int i = 0; i < n && i < LEAGUE_TEAMS; ++i) {
        // The box is tested first, so the roster scan runs only for a point on a pick. A pick
        // without a player gives the default PLACE, just like a point outside the list.
        if (Pick_Box(i).Contains(x, y)) return Drafted_Players(n)[static_cast<std::size_t>(i)];
    }
    return {};
}

} // namespace

void Draw_Draft_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    dc.Select_Font(TITLE_FONT);
    if (!Page_Live()) {
        Draw_Shadowed(dc,
                      "The Draft Page is not available until the first off-season college draft has "
                      "commenced.",
                      NOTICE_COLOUR, TEXT_CENTRE | TEXT_VCENTRE | TEXT_WORD_BREAK);
        return;
    }
    char title[PAGE_TEXT_SIZE];
    std::snprintf(title, sizeof title, "%d College Draft: Round %d", Shown_Year(), Shown_Round());
    Draw_Shadowed(dc, title, TITLE_COLOUR, CELL);
    dc.Select_Font(BUTTON_FONT);
    for (int b = 0; b < NUM_BUTTONS; ++b)
        Draw_Coloured_Page_Text(dc, BUTTONS[b].label, Button_Usable(b) ? BLACK : BUTTON_GREY, BUTTONS[b].rect,
                                CELL);
    Draw_Picks(dc);
}

int Draft_Page_Spot(int32_t x, int32_t y) {
    if (!Page_Live()) return DRAFT_SPOT_NONE;
    const int button = Button_At(x, y);
    // A greyed button is a dead spot.
    if (button >= 0) return Button_Usable(button) ? DRAFT_SPOT_BUTTON : DRAFT_SPOT_NONE;
    return Pick_At(x, y).nTeam != NO_TEAM ? DRAFT_SPOT_PICK : DRAFT_SPOT_NONE;
}

bool Draft_Page_Click(int32_t x, int32_t y) {
    switch (Draft_Page_Spot(x, y)) {
    case DRAFT_SPOT_BUTTON: {
        const DRAFT_BUTTON& b = BUTTONS[Button_At(x, y)];
        Play_Sound("button.wav");
        // The step starts from the clamped value on screen, not from the raw setting: a stored
        // round of 0 shows as 1, and "Next Round" then stores 2.
        Set_Setting(b.setting,
                    (b.setting == SETTING_DRAFT_PAGE_YEAR ? Shown_Year() : Shown_Round()) + b.step);
        Redraw_Main_Window();
        return true;
    }
    case DRAFT_SPOT_PICK: {
        const PLACE p = Pick_At(x, y);
        Play_Sound("button.wav");
        // The report is asked for by the player's present team and slot, which is what PLACE
        // holds.
        Show_Scouting_Report(p.nTeam, p.nPlayer);
        return true;
    }
    default:
        return false;
    }
}

int Draft_Page_Cursor(int32_t x, int32_t y) {
    return Draft_Page_Spot(x, y) != DRAFT_SPOT_NONE ? CURSOR_131 : CURSOR_ARROW;
}

void Prepare_Draft_Page() {
    if (Draft_Is_Running()) {
        // The draft's own round counts from 0 and the page's from 1, hence the 1 added.
        Set_Setting(SETTING_DRAFT_PAGE_ROUND, Get_Setting(SETTING_DRAFT_ROUND) + 1);
    } else {
        // With no draft running, the round last shown is kept and only brought into range; the
        // year below moves to the current season in both cases.
        Set_Setting(SETTING_DRAFT_PAGE_ROUND, Shown_Round());
    }
    Set_Setting(SETTING_DRAFT_PAGE_YEAR, Get_Season_Year());
}
