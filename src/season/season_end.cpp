/*
 * Works out whose season ended from the week just played and the playoff bracket, and shows the
 * user a message for each team. No list is kept between calls: Seasons_Ended compares the pairs of
 * a round with the slots their winners moved to, so it has to run after the results and the
 * seeding have gone into the bracket.
 */
#include "season/season_end.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "platform/messages.h"
#include "season/playoffs.h"

namespace {

constexpr const char* ROUND_NAMES[PLAYOFF_ROUNDS] = {"wild-card round", "divisional round",
                                                     "conference championship", "league championship game"};

// The playoff round whose games a bracket slot's pair plays (slots 0..15 the
// first round, 16..23 the second, 24..27 the conference round, 28 and 29 the
// championship game).
int Round_Of_Slot(int slot) {
    if (slot < 16) return 0;
    if (slot < 24) return 1;
    if (slot < CONFERENCE_CHAMPION_SLOT) return 2;
    return 3;
}

bool Human_League_Team(int nTeam) {
    return League_Team_Number(nTeam) && Valid_Team(nTeam) && Is_Human_Team(nTeam);
}

} // namespace

std::vector<SEASON_END> Seasons_Ended(int32_t weekPlayed) {
    std::vector<SEASON_END> ends;
    const int32_t firstPlayoffWeek = Get_Regular_Season_Weeks();
    if (weekPlayed == firstPlayoffWeek - 1) {
        for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
            if (Human_League_Team(nTeam) && Get_Playoff_Slot(nTeam) < 0)
                ends.push_back({nTeam, MISSED_PLAYOFFS});
        }
        return ends;
    }
    // With 17 regular weeks, week 17 is round 0 and week 20 is round 3; earlier weeks give a
    // negative round and an empty list.
    const int round = weekPlayed - firstPlayoffWeek;
    if (round < 0 || round >= PLAYOFF_ROUNDS) return ends;
    // A team of a pair of this round lost when its partner moved on.
    for (int slot = 0; slot < CHAMPION_SLOT; ++slot) {
        if (Round_Of_Slot(slot) != round) continue;
        const int nTeam = Get_Playoff_Team(slot);
        // Flipping the lowest bit gives the other slot of the pair: 4 and 5 lead to each other. A
        // team without a partner had no game to lose.
        const int partner = Get_Playoff_Team(slot ^ 1);
        if (!Human_League_Team(nTeam) || partner == NO_TEAM) continue;
        if (Get_Playoff_Team(Next_Round_Slot(slot)) == partner) ends.push_back({nTeam, round});
    }
    return ends;
}

std::string Season_End_Text(const SEASON_END& end) {
    char team[TEXT_HELPER_SIZE];
    Get_Team_Label(end.nTeam, team);
    // MISSED_PLAYOFFS is -1, so it has to be sorted out before ROUND_NAMES is indexed.
    const std::string how = end.round == MISSED_PLAYOFFS
                                ? " missed the playoffs."
                                : std::string(" were eliminated in the ") + ROUND_NAMES[end.round] + ".";
    return "The " + std::string(team) + how + " Their season is over.";
}

void Tell_Season_Ends(int32_t weekPlayed) {
    for (const SEASON_END& end : Seasons_Ended(weekPlayed)) {
        // Read again for each message, so that Cancel on the first also silences the rest.
        if (Get_Setting(SETTING_NO_SEASON_END_MESSAGES) != 0) return;
        if (Ask_Question("Season Over", MB_OK_CANCEL, "%s\n(Click 'Cancel' to stop showing these messages)",
                         Season_End_Text(end).c_str()) == ID_CANCEL) {
            Set_Setting(SETTING_NO_SEASON_END_MESSAGES, 1);
        }
    }
}
