#include "database/team_record.h"
#include "database/text_helpers.h"
#include "finance/finance.h"
#include "news/league_pages.h"
#include "season/playoffs.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cstdio>

namespace {

constexpr int YEAR_FONT = 9;
constexpr int TEAM_FONT = 5;

constexpr Rect YEAR_BOX{140, 30, 500, 95};
constexpr Rect TEAM_BOX{140, 350, 500, 404};

// The celebration of each finish: picture, text colour and sound.
struct CELEBRATION {
    int32_t finish;
    const char* picture;
    Colour colour;
    const char* sound;
};
constexpr CELEBRATION CELEBRATIONS[] = {
    {FINISH_DIVISION_WINNER, "News\\Divchamp.jpg", BLACK, "celeb1.wav"},
    {FINISH_CONFERENCE_CHAMPION, "News\\Conferen.jpg", {128, 0, 0}, "celeb2.wav"},
    {FINISH_LEAGUE_CHAMPION, "News\\Champs.jpg", {0, 0, 128}, "celeb3.wav"},
};
constexpr const CELEBRATION& LEAGUE_TITLE = CELEBRATIONS[2];

// The team celebrated and its finish: the human team with the best finish
// of the season; without one (a saved game resumed on this page after a
// season of no human title) the league champion, when there is one.
struct CHAMPION {
    int nTeam;
    const CELEBRATION* pCelebration;
};

CHAMPION Champion() {
    const int team = Best_Human_Finish();
    if (team == NO_TEAM) return {Get_League_Champion(), &LEAGUE_TITLE};
    const int32_t code = Season_Result_Code(team);
    const int32_t finish =
        code == FINISH_CONFERENCE_CHAMPION || code == FINISH_LEAGUE_CHAMPION ? code : FINISH_DIVISION_WINNER;
    for (const CELEBRATION& c : CELEBRATIONS) {
        if (c.finish == finish) return {team, &c};
    }
    return {team, &CELEBRATIONS[0]};
}

} // namespace

void Draw_Champions_Page(Draw_Context& dc) {
    const CHAMPION champion = Champion();
    const CELEBRATION& c = *champion.pCelebration;
    Draw_Page_Picture(&dc, c.picture);
    char text[TEXT_HELPER_SIZE];
    std::snprintf(text, sizeof text, "%d", Get_Season_Year());
    dc.Select_Font(YEAR_FONT);
    Draw_Coloured_Page_Text(dc, text, c.colour, YEAR_BOX, CELL);
    if (champion.nTeam == NO_TEAM) return;
    Get_Team_Label(champion.nTeam, text, sizeof text);
    dc.Select_Font(TEAM_FONT);
    Draw_Coloured_Page_Text(dc, text, c.colour, TEAM_BOX, CELL);
}

void Play_Champions_Sound() {
    if (Best_Human_Finish() == NO_TEAM) return;
    Play_Sound(Champion().pCelebration->sound);
}
