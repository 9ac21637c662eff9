/*
 * Fills the active block with a made-up league whose names, players, teams and games come from one
 * seeded generator. The entry function clears the block, writes the fixed settings and lets the
 * builder fill cities, teams, player pools and game records in turn. The builder carries the
 * generator, the next player ID and the next free history row from one call to the next. The order
 * of the draws is therefore part of the result: adding or moving one changes what comes after it.
 */
#include "sample_league.h"

#include "database/development_tables.h"
#include "database/player_record.h"
#include "database/universe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Name draws an index from 0 to 24, so this list must keep its 25 entries or that range must
// change with it.
constexpr const char* SYLLABLES[] = {"an",  "ber", "cor", "dal", "el",  "fin", "gar", "hol",  "is",
                                     "jen", "kel", "lor", "mor", "nev", "os",  "par", "quin", "ros",
                                     "sel", "tor", "ul",  "var", "wes", "yor", "zan"};
// Positions of a 53-man roster, offence first as rosters are ordered.
constexpr int ROSTER_POSITIONS[] = {POS_QB, POS_QB, POS_QB, POS_RB, POS_RB, POS_RB, POS_RB, POS_TE, POS_TE,
                                    POS_TE, POS_WR, POS_WR, POS_WR, POS_WR, POS_WR, POS_WR, POS_T,  POS_T,
                                    POS_T,  POS_T,  POS_G,  POS_G,  POS_G,  POS_G,  POS_C,  POS_C,  POS_DE,
                                    POS_DE, POS_DE, POS_DE, POS_DT, POS_DT, POS_DT, POS_DT, POS_LB, POS_LB,
                                    POS_LB, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_CB, POS_CB, POS_CB,
                                    POS_S,  POS_S,  POS_S,  POS_S,  POS_K,  POS_K,  POS_P,  POS_P};
constexpr int ROSTER_LENGTH = sizeof ROSTER_POSITIONS / sizeof ROSTER_POSITIONS[0];

class Sample_Builder {
  public:
    explicit Sample_Builder(uint32_t seed) : m_Engine(seed) {}

    // Both ends are included, and lo must not exceed hi. The standard fixes the engine's numbers
    // but not how the distribution maps them, so another standard library may give a different
    // league for the same seed.
    int32_t Between(int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(m_Engine);
    }

    void Name(char* dst, std::size_t size, int syllables) {
        std::string s;
        for (int i = 0; i < syllables; ++i) s += SYLLABLES[Between(0, 24)];
        // Turns the first letter into a capital, which relies on the lower-case ASCII syllables
        // and on at least one of them being asked for.
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
        Copy_Fixed_String(dst, size, s.c_str());
    }

    // A season line: the typical line of the position scaled by percent.
    void Season_Line(int32_t (&stats)[SEASON_STATS], int position, int32_t percent) {
        for (int s = 0; s < SEASON_STATS; ++s) {
            int32_t typical = TYPICAL_STATS[position][s];
            // Each column gets its own shift of up to 15 points: a typical 200 at 90 percent with
            // a draw of -5 gives 200 x 85 / 100 = 170. The floor of 0 matters at low percentages,
            // where the shift can make the factor negative.
            stats[s] = typical == 0 ? 0 : std::max(0, typical * (percent + Between(-15, 15)) / 100);
        }
        // Column 0 is held to the 16 games of a season and column 1 to column 0, since scaling
        // above 100 percent could push them past that.
        stats[0] = std::min(stats[0], 16);
        stats[1] = std::min(stats[1], stats[0]);
    }

    void Player(int nTeam, int nPlayer, int position, int32_t experience) {
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        Name(p.szLastName, sizeof p.szLastName, Between(2, 3));
        Name(p.szFirstName, sizeof p.szFirstName, 2);
        // The letter string is indexed by position code and needs one letter for each position.
        std::snprintf(p.szKey, sizeof p.szKey, "%c%03d%s", "QBRRLLLLLLRRKP"[position], Between(0, 999),
                      Between(0, 1) ? "a" : "");
        // College players come with an experience of -1, which counts as 0 here, so they are 22 or
        // 23.
        int32_t age = std::max(experience, 0) + 22 + Between(0, 1);
        p.vital[VS_ID] = ++m_NextId;
        p.vital[VS_POSITION] = position;
        p.vital[VS_HEIGHT] = 68 + Between(0, 10);
        p.vital[VS_WEIGHT] = 180 + Between(0, 140);
        p.vital[VS_FORTY] = 440 + Between(0, 90);
        // Packed as year, month, day: age 25 with month 5 and day 14 gives 19760514. Days stop at
        // 28 so that the date exists in any month.
        p.vital[VS_BIRTH_DATE] = (2001 - age) * 10000 + Between(1, 12) * 100 + Between(1, 28);
        p.vital[VS_AGE] = age;
        p.vital[VS_EXPERIENCE] = experience;
        p.vital[VS_COLLEGE] = Between(0, 74);
        p.vital[VS_BONUS] = Between(0, 40) * 50;
        p.vital[VS_SALARY] = 225 + Between(0, 60) * 50;
        p.vital[VS_CONTRACT_YEARS] = Between(1, 5);
        // Team and year share one number: team index 4 and three years of experience give 5 x
        // 10000 + 1998 = 51998.
        p.vital[VS_DRAFT_TEAM_YEAR] = (Between(0, 31) + 1) * 10000 + 2001 - std::max(experience, 0);
        // About one player in ten is hurt. Injury codes start at 0, so -1 means none, and the
        // weeks below are drawn only for a hurt player.
        p.vital[VS_INJURY] = Between(0, 9) == 0 ? Between(0, 40) : -1;
        p.vital[VS_INJURY_WEEKS] = p.vital[VS_INJURY] >= 0 ? Between(1, 6) : 0;
        // Round and pick packed the same way: round 3 and pick 70 give 30070.
        p.vital[VS_DRAFT_ROUND_PICK] = (Between(0, 6) + 1) * 10000 + Between(1, 224);
        // The divisor runs from 4 to 16, so the value lies between 62 and 250 and the division
        // can't be by zero.
        p.vital[VS_DEVELOPMENT_1] = 1000 / (10 + Between(-6, 6));
        p.vital[VS_DEVELOPMENT_2] = 1000 / (10 + Between(-6, 6));
        p.vital[VS_PEAK_AGE] = Between(22, 30);
        p.vital[VS_DECLINE_AGE] = Between(27, 35);
        // Adding to the years left keeps the whole contract at least as long as what remains of
        // it.
        p.vital[VS_CONTRACT_LENGTH] = p.vital[VS_CONTRACT_YEARS] + Between(0, 2);
        p.vital[VS_COLLEGE_SCORE] = Between(40, 95);
        Copy_Fixed_String(p.szCollege, sizeof p.szCollege, "Sample State");

        // One quality serves the player's predicted, current, last and earlier seasons, so his
        // lines agree with each other. The current season is cut to 5/16 of it: 96 becomes 30
        // percent.
        int32_t quality = Between(40, 130);
        Season_Line(p.season[PREDICTED], position, quality);
        Season_Line(p.season[THIS_SEASON], position, quality * 5 / 16);
        Season_Line(p.season[LAST_SEASON], position, quality);
        for (int32_t& entry : p.history) entry = -1;
        for (int32_t& entry : p.reservedList) entry = -1;
        p.currentHistory = -1;
        // One row for each season played, up to 8: experience -1 gives none, 0 gives one and 12
        // gives eight.
        int rows = std::clamp(experience + 1, 0, 8);
        // The history table is shared by the whole league. When it is full the player keeps the
        // rows he has, and currentHistory stays -1 because his last row was not reached.
        for (int i = 0; i < rows && m_NextRow < HISTORY_ROWS; ++i) {
            HISTORY_ROW& row = Universe().historyRows[m_NextRow];
            // The rows end in 2001: three rows for a player with an experience of 2 cover 1999 to
            // 2001 with experience 0 to 2.
            row.year = 2001 - rows + 1 + i;
            row.experience = experience - rows + 1 + i;
            // Players in the pools beyond the league's teams get a random league team, because
            // their block isn't a team they could have played for.
            row.team = static_cast<int8_t>(nTeam < LEAGUE_TEAMS ? nTeam : Between(0, 31));
            Season_Line(row.stats, position, quality);
            // Sums the rows into the career line, which starts at 0 because the block was cleared
            // first.
            for (int s = 0; s < SEASON_STATS; ++s) p.season[CAREER][s] += row.stats[s];
            p.history[i] = m_NextRow;
            if (i == rows - 1) p.currentHistory = m_NextRow;
            ++m_NextRow;
        }
    }

    void Team(int nTeam, int nPlayers) {
        TEAM_BLOCK& team = Team_Block(nTeam);
        std::snprintf(team.strings[0], 32, "T%02d", nTeam);
        Name(team.strings[1], 32, 3);
        Name(team.strings[2], 32, 2);
        std::string stadium = std::string(team.strings[1]) + " Stadium";
        Copy_Fixed_String(team.strings[3], 32, stadium.c_str());
        std::snprintf(team.strings[4], 32, "stad%02d.jpg", nTeam);
        team.values[TEAM_DIVISION] = nTeam / 4;
        team.values[TEAM_CONTROL] = nTeam == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER;
        team.values[TEAM_CITY] = nTeam;
        team.stadium[0] = 50000 + Between(0, 30) * 1000;
        team.stadium[1] = Between(0, 2);
        team.stadium[2] = Between(0, 1);
        team.stadium[3] = 1950 + Between(0, 50);
        team.stadium[4] = Between(100, 400) * 1000000;
        for (int i = 5; i < 8; ++i) team.stadium[i] = 800 + 100 * Between(0, 4);
        for (int i = 0; i < FINANCIAL_STATS; ++i)
            team.financial[i] = Between(0, 3) ? Between(-5000000, 90000000) : 0;
        for (int year = 0; year < 4; ++year) {
            int32_t* record = team.seasonRecords[year];
            record[0] = Between(2, 14);
            // Keeps the first two entries at a sum of 16, the number of games in a season.
            record[1] = 16 - record[0];
            record[3] = record[0] / 2;
            record[4] = record[1] / 2;
            record[8] = Between(400000, 600000);
            record[9] = Between(-10000000, 30000000);
            record[10] = Between(0, 31);
            record[11] = Between(0, 8);
        }
        for (int week = 0; week < 17; ++week) {
            // The sign carries a second fact besides the opponent, so the team number is stored
            // plus 1; team 0 could not hold a sign otherwise. Opponents are drawn separately for
            // each team, so two schedules need not agree.
            team.schedule[week][0] = (Between(0, 1) ? 1 : -1) * (Between(0, 31) + 1);
            team.schedule[week][2] = 100 + 300 * Between(0, 1);
            team.schedule[week][3] = Between(0, NUM_GAME_RECORDS - 1);
        }
        for (int unit = 0; unit < TEAM_UNITS; ++unit) {
            for (int s = 0; s < SEASON_STATS; ++s) {
                team.unitStats[unit][THIS_SEASON][s] = Between(0, 400);
                team.unitStats[unit][CAREER][s] = Between(0, 4000);
            }
        }
        // The positions start over when a roster is longer than the 53 in the table.
        for (int p = 0; p < nPlayers; ++p)
            Player(nTeam, p, ROSTER_POSITIONS[p % ROSTER_LENGTH], Between(0, 12));
        // In the roster table slot 3 is the first running back and slot 10 the first receiver.
        team.returners[0] = 3;
        team.returners[1] = 10;
    }

    // Spreads the players over consecutive blocks starting at first, moving to the next when one
    // is full, and stops quietly after the last block.
    void Pool(int first, int count, int32_t lowExperience, int32_t highExperience) {
        for (int n = 0; n < count; ++n) {
            int nTeam = first + n / PLAYERS_PER_TEAM;
            if (nTeam >= TOTAL_NUMBER_OF_TEAMS) return;
            Player(nTeam, n % PLAYERS_PER_TEAM, Between(0, NUM_POSITIONS - 1),
                   Between(lowExperience, highExperience));
        }
    }

    void Games(int count) {
        for (int g = 0; g < count; ++g) {
            // Fills the first 120 words with small numbers, about a quarter of them forced to 0.
            // The result is data of a plausible density, not a game that could be replayed.
            auto* words = reinterpret_cast<int32_t*>(Universe().games[g].bytes);
            for (int i = 0; i < 120; ++i) words[i] = Between(0, 3) ? Between(0, 60) : 0;
        }
    }

  private:
    std::mt19937 m_Engine;
    int32_t m_NextId = 0;
    int32_t m_NextRow = 0;
};

} // namespace

// The sizes for rosters, free agents, hall of fame and games are cut to what the block can hold,
// while the college pool relies on Pool to stop at the last block. Teams beyond size.teams stay
// empty.
void Build_Sample_League(uint32_t seed, const SAMPLE_LEAGUE_SIZE& size) {
    Clear_Universe();
    Sample_Builder b(seed);
    UNIVERSE& u = Universe();
    Copy_Fixed_String(u.szSavedGameName, sizeof u.szSavedGameName, "Sample League");
    Copy_Fixed_String(u.szManagerName, sizeof u.szManagerName, "Pat Sample");
    Copy_Fixed_String(u.szNotes, sizeof u.szNotes, "A league made up for tests and benchmarks.");
    u.leagueValues[LV_GAMES_PER_SEASON] = 16;
    u.leagueValues[LV_SALARY_CAP] = 71100000;
    u.leagueValues[LV_BASE_YEAR] = 1998;
    u.leagueValues[LV_LOADED] = 1;
    Set_League_Name(0, "Eastern League");
    Set_League_Name(1, "Western League");
    for (int d = 0; d < NUM_DIVISIONS; ++d) b.Name(u.divisionNames[d], sizeof u.divisionNames[d], 2);
    for (int c = 0; c < NUM_CITIES; ++c) {
        b.Name(u.cities[c].szName, sizeof u.cities[c].szName, 3);
        std::snprintf(u.cities[c].szPhoto, sizeof u.cities[c].szPhoto, "city%02d.jpg", c);
        for (int32_t& v : u.cities[c].values) v = b.Between(0, 5000000);
    }
    for (int t = 0; t < size.teams && t < LEAGUE_TEAMS; ++t)
        b.Team(t, std::min(size.playersPerTeam, PLAYERS_PER_TEAM));
    for (int t = LEAGUE_TEAMS; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    b.Pool(FREE_AGENTS, std::min(size.freeAgents, PLAYERS_PER_TEAM), 0, 10);
    b.Pool(HALL_OF_FAME, std::min(size.hallOfFame, PLAYERS_PER_TEAM), 10, 16);
    b.Pool(COLLEGE_POOL_FIRST, size.collegePlayers, -1, -1);
    for (auto& year : u.draftPickOwners) {
        for (auto& round : year) {
            // Each team owns its own picks, and places without a team are marked NO_TEAM, since a
            // 0 left there would name team 0 as the owner.
            for (int t = 0; t < LEAGUE_TEAMS; ++t)
                round[t] = static_cast<int8_t>(t < size.teams ? t : NO_TEAM);
        }
    }
    b.Games(std::min(size.playedGames, NUM_GAME_RECORDS));
    u.settings[SETTING_SEASON_INDEX] = 3;
    u.settings[SETTING_WEEK] = 9;
    u.settings[SETTING_DIFFICULTY] = 1;
    u.settings[SETTING_NEWS_PAGE] = 40030;
    u.settings[SETTING_DRAFT_ROUND] = 7;
    u.settings[SETTING_DATABASE_KIND] = 1;
    for (int i = 0; i < PHASE_WEEKS; ++i) u.phaseWeeks[i] = 17 + i;
}
