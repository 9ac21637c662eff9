#include "database/league_builder.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "base/text_format.h"
#include "database/financial_stats.h"
#include "database/generation_tables.h"
#include "database/player_record.h"
#include "database/stadium_value.h"
#include "database/universe_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {

// A season line of an average full-time starter over a 16-game season; every
// Predicted line is this line scaled by the player's workload and talent.
// Returns are left out: they go to the players chosen as returners. The
// lines are tuned to a simulated season like the real league's: per team and
// game about 28 rushes at 4.1 yards and 34 passes, 59 % of them completed
// for 6.8 gross yards an attempt, 2.2 sacks and 21 points. The play calling
// weighs the rushes of the players on the field (for a lineman the runs
// behind him) against their receptions, so the linemen's runs and run yards
// are scaled down together (the rush-blocking rating reads their ratio), the
// backs run a little less and the receivers catch a little more than real
// starters do; the passers' yards a
// completion set the gross yards, and the front seven's sacks and the
// linemen's sacks allowed the sacks.
constexpr int32_t STARTER_LINES[NUM_POSITIONS][SEASON_STATS] = {
    {16, 16, 440, 305, 10, 3350, 26, 35, 220, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, // QB
    {16, 16, 0, 0, 0, 0, 0, 215, 1130, 9, 48, 370, 2, 2, 0, 0, 0, 0, 0, 0},     // RB
    {16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 84, 790, 5, 1, 0, 0, 0, 0, 0, 0},          // TE
    {16, 16, 0, 0, 0, 0, 0, 5, 30, 0, 97, 1170, 8, 1, 0, 0, 0, 0, 0, 0},        // WR
    {16, 16, 0, 0, 11, 0, 0, 69, 312, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},      // T
    {16, 16, 0, 0, 18, 0, 0, 186, 696, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},     // G
    {16, 16, 0, 0, 20, 0, 0, 117, 384, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},     // C
    {16, 16, 40, 20, 15, 3, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DE
    {16, 16, 75, 30, 10, 2, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DT
    {16, 16, 100, 35, 6, 1, 12, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // LB
    {16, 16, 60, 8, 2, 0, 21, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           // CB
    {16, 16, 80, 10, 5, 0, 12, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // S
    {16, 16, 0, 0, 0, 0, 0, 0, 40, 39, 8, 8, 10, 9, 8, 6, 3, 1, 52, 0},         // K
    {16, 16, 75, 3200, 22, 62, 6, 520, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // P
};

// How a statistic moves with talent, in percent of the talent per mille, by
// position group (skill players, linemen, defenders, kickers). A positive
// weight grows with talent, a negative one shrinks (interceptions thrown,
// fumbles, sacks allowed, penalties, touchbacks and return yards allowed).
constexpr int32_t TALENT_WEIGHTS[4][SEASON_STATS] = {
    {0, 0, 30, 80, -150, 120, 180, 30, 100, 150, 70, 120, 150, -120, 0, 30, 100, 0, 30, 100},
    {0, 0, 0, 0, -150, 0, 0, 0, 90, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 80, 80, 150, 130, 150, 150, 100, 130, 0, 0, 0, 0, 0, 30, 100, 0, 30, 100},
    {0, 0, 0, 35, 120, 20, -80, -60, 0, 8, 0, 10, 0, 35, 0, 70, 20, 150, 25, 0},
};

// What a player of each position earns, relative to the others.
constexpr int32_t POSITION_PAY[NUM_POSITIONS] = {35, 11, 8, 13, 9, 7, 8, 10, 8, 7, 12, 9, 4, 3};

// One spot per line: position, depth, share of a starter's workload.
constexpr ROSTER_SPOT Spot(int position, int depth, int share) {
    return {static_cast<int8_t>(position), static_cast<int8_t>(depth), static_cast<int16_t>(share)};
}

constexpr int STARTERS_IN_CLASS[3] = {11, 11, 2};
constexpr int FULL_SEASON_GAMES = 16;
constexpr int32_t DATABASE_SALARY_CAP = 71100000;
constexpr int32_t FIRST_PLAYER_ID = 100001;
constexpr int32_t TALENT_LO = -700;
constexpr int32_t TALENT_HI = 600;
constexpr int DRAFT_PICK_TRADES = 10;

// Everything the generation keeps between players.
struct BUILD_STATE {
    const LEAGUE_SOURCES* pSources;
    int32_t nextPlayerId;
    int32_t nextHistoryRow;
    int teams;
    std::set<std::string> names;
};

int32_t Triangle(int32_t half) {
    return Random(half + 1) + Random(half + 1) - half;
}

// The predicted line (or a past season's line) of a player.
void Make_Line(int32_t* line, int position, int32_t talent, int32_t share, int32_t games, int32_t starts) {
    const int32_t* base = STARTER_LINES[position];
    const int32_t* weights = TALENT_WEIGHTS[Group_Of_Position(position)];
    // Linemen are measured per game and start, everybody else by workload.
    int32_t volume = Group_Of_Position(position) == GROUP_LINE
                         ? Mul_Div(1000, games + starts, 2 * FULL_SEASON_GAMES)
                         : share;
    line[0] = games;
    line[1] = starts;
    for (int i = 2; i < SEASON_STATS; ++i) {
        int32_t v = Is_Longest_Stat(position, i) ? base[i] : Mul_Div(base[i], volume, 1000);
        v = Mul_Div(v, Max(50, 1000 + Mul_Div(talent, weights[i], 100)), 1000);
        line[i] = Max(0, Random_Factor(v, 60, 1));
    }
    if (position == POS_K) {
        for (int i = 8; i <= 16; i += 2) line[i + 1] = Min(line[i + 1], line[i]);
    }
}

// Adds a past season to the career line: counters add up, longest kicks and
// punts keep the best.
void Add_To_Career(int32_t* career, const int32_t* season, int position) {
    for (int i = 0; i < SEASON_STATS; ++i) {
        career[i] = Is_Longest_Stat(position, i) ? Max(career[i], season[i]) : career[i] + season[i];
    }
}

void Set_Name(BUILD_STATE& state, PLAYER_RECORD& player) {
    const LEAGUE_SOURCES& src = *state.pSources;
    std::string first, last;
    for (int attempt = 0; attempt < 50; ++attempt) {
        first = src.firstNames[Random_Index(static_cast<int32_t>(src.firstNames.size()))];
        last = src.lastNames[Random_Index(static_cast<int32_t>(src.lastNames.size()))];
        if (state.names.insert(first + " " + last).second) break;
    }
    Copy_Fixed_String(player.szFirstName, sizeof(player.szFirstName), first.c_str());
    Copy_Fixed_String(player.szLastName, sizeof(player.szLastName), last.c_str());
}

void Set_Key(PLAYER_RECORD& player, int position) {
    char key[16];
    std::snprintf(key, sizeof(key), "%c%03d", KEY_LETTER[position], Random(KEY_RANGE[position]) + 1);
    if (Random(100) < 50) std::strcat(key, "a");
    Copy_Fixed_String(player.szKey, sizeof(player.szKey), key);
}

// Height, weight and 40-yard time; the second running back on a depth chart
// is a fullback with a tight end's frame.
void Set_Body(PLAYER_RECORD& player, int position, bool bFullback, int32_t talent) {
    int32_t height = (bFullback ? AVERAGE_HEIGHT[POS_TE] : AVERAGE_HEIGHT[position]) + Random(4) + Random(4) -
                     Random(4) - Random(4);
    int32_t build = bFullback ? BUILD_PERCENT[POS_TE] : BUILD_PERCENT[position];
    int32_t weight = Mul_Div(
        Mul_Div(height * height, 37, 1000) + Random(10) - Random(10) + Random(10) - Random(10), build, 100);
    player.vital[VS_HEIGHT] = height;
    player.vital[VS_WEIGHT] = weight;
    if (FORTY_BASE_TIME[position] == 0) return;
    int32_t forty = FORTY_BASE_TIME[position] - talent / 20 + (weight - Typical_Weight(position)) / 4 +
                    Random(6) - Random(6);
    player.vital[VS_FORTY] = Clamp(420, 600, forty);
}

void Set_Birth_Date(PLAYER_RECORD& player, int32_t baseYear) {
    int32_t day = Random_Index(365);
    int32_t month = Month_Of_Day(day);
    int32_t year = baseYear - player.vital[VS_AGE] - (month >= 8 ? 1 : 0);
    player.vital[VS_BIRTH_DATE] = year * 10000 + (month + 1) * 100 + Day_Of_Month(day) + 1;
}

void Set_College(BUILD_STATE& state, PLAYER_RECORD& player) {
    int32_t college = Min(Random_Index(NUM_COLLEGES), Random_Index(NUM_COLLEGES));
    player.vital[VS_COLLEGE] = college;
    Copy_Fixed_String(player.szCollege, sizeof(player.szCollege), state.pSources->colleges[college].c_str());
}

// Peak and decline ages and the development and decline rates.
void Set_Development(PLAYER_RECORD& player) {
    int32_t peak = 26 + Random(5) - Random(5);
    int32_t decline = 31 + Random(5) - Random(5);
    player.vital[VS_PEAK_AGE] = peak;
    player.vital[VS_DECLINE_AGE] = Max(decline, peak + 1);
    player.vital[VS_DEVELOPMENT_2] = 1000 / (10 + Random(7) - Random(7));
    player.vital[VS_DEVELOPMENT_1] = 1000 / (10 + Random(7) - Random(7));
}

// The draft that brought the player into the league: the better the player,
// the earlier the round.
void Set_Draft(BUILD_STATE& state, PLAYER_RECORD& player, int32_t draftTeam, int32_t talent) {
    int32_t year = state.pSources->baseYear - player.vital[VS_EXPERIENCE];
    int32_t round = Clamp(0, DRAFT_ROUNDS - 1, (300 - talent) / 90 + Random(3) - 1);
    int32_t pick = round * state.teams + Random_Index(state.teams) + 1;
    player.vital[VS_DRAFT_TEAM_YEAR] = (draftTeam + 1) * 10000 + year;
    player.vital[VS_DRAFT_ROUND_PICK] = (round + 1) * 10000 + pick;
}

// One history row per season played, the last one also as Last Season and all
// of them added up as Career. The player was weaker before his peak age and
// stronger before his decline, and played less in his first seasons.
void Set_History(BUILD_STATE& state, PLAYER_RECORD& player, int32_t talent, int32_t share,
                 int32_t currentTeam, int32_t draftTeam) {
    int position = player.vital[VS_POSITION];
    int32_t age = player.vital[VS_AGE];
    int32_t peak = player.vital[VS_PEAK_AGE];
    int32_t decline = player.vital[VS_DECLINE_AGE];
    int32_t seasons = Min(player.vital[VS_EXPERIENCE], HISTORY_LIST_LENGTH);
    int32_t withTeam = 1 + Random_Index(Max(1, seasons));
    int32_t* career = player.season[CAREER];
    int listed = 0;
    for (int32_t ago = seasons; ago >= 1; --ago) {
        if (state.nextHistoryRow >= HISTORY_ROWS) return;
        int32_t ageThen = age - ago;
        int32_t then = talent;
        if (ageThen < peak) then -= 40 * (Min(age, peak) - ageThen);
        if (age > decline) then += 30 * (age - Max(ageThen, decline));
        int32_t seasonNumber = player.vital[VS_EXPERIENCE] - ago;
        int32_t shareThen = Mul_Div(share, Min(1000, 400 + 300 * seasonNumber), 1000);
        int32_t games = Clamp(1, FULL_SEASON_GAMES, player.season[PREDICTED][0] + Random(4) - Random(4));
        int32_t starts = Clamp(0, games, Mul_Div(player.season[PREDICTED][1], shareThen, Max(1, share)));
        HISTORY_ROW& row = Universe().historyRows[state.nextHistoryRow];
        row.year = state.pSources->baseYear - ago;
        row.experience = seasonNumber;
        row.team = static_cast<int8_t>(ago <= withTeam ? currentTeam : draftTeam);
        Make_Line(row.stats, position, Clamp(TALENT_LO, TALENT_HI, then), shareThen, games, starts);
        Add_To_Career(career, row.stats, position);
        if (ago == 1) std::memcpy(player.season[LAST_SEASON], row.stats, sizeof(row.stats));
        player.history[listed++] = state.nextHistoryRow++;
    }
}

// A new player in an empty slot, complete but for his contract.
void Make_Player(BUILD_STATE& state, int nTeam, int nPlayer, int position, int depth, int32_t talent,
                 int32_t share, bool bStarter, int32_t age, int32_t draftTeam) {
    PLAYER_RECORD& player = Player_Record(nTeam, nPlayer);
    std::memset(&player, 0, sizeof(player));
    std::fill(std::begin(player.history), std::end(player.history), -1);
    std::fill(std::begin(player.reservedList), std::end(player.reservedList), -1);
    player.currentHistory = -1;
    player.vital[VS_ID] = state.nextPlayerId++;
    player.vital[VS_POSITION] = position;
    player.vital[VS_AGE] = age;
    player.vital[VS_EXPERIENCE] = Clamp(0, Max(0, age - 21), age - 22 + Random(3) - 1);
    player.vital[VS_INJURY] = -1;
    player.vital[VS_LAST_INJURY] = -1;
    Set_Development(player);

    int32_t starts = bStarter ? 13 + Random(4) : Min(12, Mul_Div(share, 8, 1000) + Random(3));
    int32_t games = bStarter ? Max(starts, 14 + Random(3))
                             : Clamp(starts, FULL_SEASON_GAMES, 6 + Mul_Div(share, 10, 1000) + Random(5));
    Make_Line(player.season[PREDICTED], position, talent, share, games, starts);

    Set_Body(player, position, position == POS_RB && depth == 1, talent);
    Set_Birth_Date(player, state.pSources->baseYear);
    Set_College(state, player);
    Set_Name(state, player);
    Set_Key(player, position);
    if (player.vital[VS_EXPERIENCE] == 0 && nTeam < LEAGUE_TEAMS) draftTeam = nTeam;
    Set_Draft(state, player, draftTeam, talent - 40 * Max(0, player.vital[VS_PEAK_AGE] - age));
    Set_History(state, player, talent, share, nTeam < LEAGUE_TEAMS ? nTeam : draftTeam, draftTeam);
    if (player.vital[VS_EXPERIENCE] >= 3 && talent > 150)
        player.vital[VS_DISTINCTION] = Min(8, (talent - 150) / 50 + Random(2));

    // The cached Blocking rating of runners and receivers, then the player's
    // overall rating as his college score.
    if (position == POS_RB || position == POS_TE || position == POS_WR)
        Get_Season_Stat(nTeam, nPlayer, PREDICTED, 208);
    player.vital[VS_COLLEGE_SCORE] = Get_Season_Stat(nTeam, nPlayer, PREDICTED, 225);
}

// Stores a contract worth annual (thousands a year, bonus spread included)
// over length years, of which years remain.
void Set_Contract(PLAYER_RECORD& player, int32_t annual, int32_t length, int32_t years) {
    int32_t bonus = annual > 1000 ? Mul_Div(annual - MINIMUM_SALARY, 30, 100) * length : 0;
    player.vital[VS_BONUS] = bonus;
    player.vital[VS_SALARY] = annual - (length > 0 ? bonus / length : 0);
    player.vital[VS_CONTRACT_LENGTH] = length;
    player.vital[VS_CONTRACT_YEARS] = years;
}

// Rookies earn by draft round; the veterans share the rest of a payroll of
// 54 to 66 million by position and talent.
void Set_Team_Contracts(int nTeam, const int32_t* talents) {
    int32_t budget = 54000 + Random(12001);
    int64_t weights[LEAGUE_ROSTER_SIZE] = {};
    int64_t total = 0;
    int veterans = 0;
    for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) {
        PLAYER_RECORD& player = Player_Record(nTeam, s);
        if (player.vital[VS_EXPERIENCE] == 0) {
            int32_t round = player.vital[VS_DRAFT_ROUND_PICK] / 10000 - 1;
            int32_t length = round < 1 ? 5 : (round < 3 ? 4 : 3);
            int32_t annual = MINIMUM_SALARY + (DRAFT_ROUNDS - round) * (DRAFT_ROUNDS - round) * 45;
            Set_Contract(player, annual, length, length);
            budget -= annual;
            continue;
        }
        int32_t q = Clamp(1, 120, (talents[s] + 700) / 10);
        weights[s] = static_cast<int64_t>(POSITION_PAY[player.vital[VS_POSITION]]) * q * q;
        total += weights[s];
        ++veterans;
    }
    int64_t spread = Max(0, budget - veterans * MINIMUM_SALARY);
    for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) {
        PLAYER_RECORD& player = Player_Record(nTeam, s);
        if (player.vital[VS_EXPERIENCE] == 0) continue;
        int32_t annual = MINIMUM_SALARY + static_cast<int32_t>(total ? spread * weights[s] / total : 0);
        int32_t length = player.vital[VS_AGE] >= 31 ? 1 + Random(2) : 1 + Random(5);
        Set_Contract(player, annual, length, 1 + Random_Index(length));
    }
}

// Gives kick and punt returns to two players each among the backs, receivers
// and corners behind the starters, and names the first of each the team's
// returner.
void Set_Returners(int nTeam, const int32_t* talents) {
    int candidates[LEAGUE_ROSTER_SIZE];
    int n = 0;
    for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) {
        const ROSTER_SPOT& spot = ROSTER_ORDER[s];
        bool bReturner = (spot.position == POS_WR && spot.depth >= 2 && spot.depth <= 3) ||
                         (spot.position == POS_CB && spot.depth >= 1 && spot.depth <= 2) ||
                         (spot.position == POS_RB && spot.depth == 2);
        if (bReturner) candidates[n++] = s;
    }
    int32_t scores[LEAGUE_ROSTER_SIZE];
    for (int i = 0; i < n; ++i) scores[i] = talents[candidates[i]] + Random(200);
    // Best first.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (scores[j] > scores[i]) {
                std::swap(scores[i], scores[j]);
                std::swap(candidates[i], candidates[j]);
            }
    struct RETURN_DUTY {
        int stat;   // first of the three return statistics
        int32_t lo; // returns
        int32_t span;
        int32_t average; // yards per return x 10
    };
    constexpr RETURN_DUTY DUTIES[4] = {{14, 38, 12, 205}, {17, 26, 10, 80}, {14, 10, 8, 200}, {17, 6, 6, 75}};
    for (int k = 0; k < 4 && k < n; ++k) {
        int s = candidates[k];
        int32_t* line = Player_Record(nTeam, s).season[PREDICTED];
        const RETURN_DUTY& duty = DUTIES[k];
        int32_t returns = duty.lo + Random(duty.span);
        int32_t average = duty.average + talents[s] / (duty.stat == 14 ? 8 : 15) + Random(30);
        line[duty.stat] = returns;
        line[duty.stat + 1] = Mul_Div(returns, average, 10);
        line[duty.stat + 2] = Random(4) == 0 ? 1 : 0;
    }
    Team_Block(nTeam).returners[0] = static_cast<int8_t>(n > 0 ? candidates[0] : 0);
    Team_Block(nTeam).returners[1] = static_cast<int8_t>(n > 1 ? candidates[1] : 0);
}

int32_t Roster_Age(int position, bool bStarter) {
    if (position == POS_K || position == POS_P) return 23 + Random_Index(8) + Random_Index(8);
    if (bStarter) return 23 + Random_Index(5) + Random_Index(6);
    if (Random(100) < 12) return 29 + Random_Index(6);
    return 21 + Random_Index(4) + Random_Index(5);
}

void Build_Roster(BUILD_STATE& state, int nTeam) {
    int32_t strength = Random(401) - 200;
    int32_t units[3] = {strength + Random(161) - 80, strength + Random(161) - 80, Random(301) - 150};
    int32_t talents[LEAGUE_ROSTER_SIZE];
    int classStart = 0;
    for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) {
        const ROSTER_SPOT& spot = ROSTER_ORDER[s];
        int positionClass = Class_Of_Position(spot.position);
        if (s == 0 || positionClass != Class_Of_Position(ROSTER_ORDER[s - 1].position)) classStart = s;
        bool bStarter = s - classStart < STARTERS_IN_CLASS[positionClass];
        int32_t unit = units[positionClass];
        int32_t talent;
        if (bStarter) {
            talent = unit + Triangle(250);
            if (Random(100) < 8) talent += Random(250);
        } else {
            talent = unit / 2 - 120 - 40 * spot.depth + Triangle(150);
        }
        talents[s] = Clamp(TALENT_LO, TALENT_HI, talent);
        int32_t age = Roster_Age(spot.position, bStarter);
        int32_t draftTeam = Random(100) < 60 ? nTeam : Random_Index(state.teams);
        Make_Player(state, nTeam, s, spot.position, spot.depth, talents[s], spot.share, bStarter, age,
                    draftTeam);
    }
    Set_Returners(nTeam, talents);
    Set_Team_Contracts(nTeam, talents);
}

// Journeymen without a team, at positions drawn by the roster's make-up.
void Build_Free_Agents(BUILD_STATE& state) {
    for (int s = 0; s < DATABASE_FREE_AGENTS; ++s) {
        const ROSTER_SPOT& spot = ROSTER_ORDER[Random_Index(LEAGUE_ROSTER_SIZE)];
        int32_t talent = Clamp(TALENT_LO, TALENT_HI, -330 + Triangle(170));
        int32_t age = 24 + Random_Index(6) + Random_Index(6);
        Make_Player(state, FREE_AGENTS, s, spot.position, 2, talent, 250, false, age,
                    Random_Index(state.teams));
        Set_Contract(Player_Record(FREE_AGENTS, s), MINIMUM_SALARY + Random(500) + Max(0, talent + 400), 1,
                     1);
    }
    Sort_Free_Agents();
}

void Build_Cities(const LEAGUE_SOURCES& sources, std::vector<std::string>& order) {
    for (const SOURCE_CITY& city : sources.cities) order.push_back(city.name);
    std::sort(order.begin(), order.end()); // byte order, as the city table keeps it
    for (std::size_t i = 0; i < order.size(); ++i) {
        CITY_RECORD& record = Universe().cities[i];
        const SOURCE_CITY& city = *std::find_if(sources.cities.begin(), sources.cities.end(),
                                                [&](auto& c) { return c.name == order[i]; });
        Copy_Fixed_String(record.szName, sizeof(record.szName), city.name.c_str());
        Copy_Fixed_String(record.szPhoto, sizeof(record.szPhoto), "Default");
        std::copy(std::begin(city.values), std::end(city.values), record.values);
    }
}

void Build_Teams(const LEAGUE_SOURCES& sources, const std::vector<std::string>& cityOrder) {
    // Numbered in the order a load sorts them: by city, then nickname.
    std::vector<const SOURCE_TEAM*> teams;
    for (const SOURCE_TEAM& team : sources.teams) teams.push_back(&team);
    std::sort(teams.begin(), teams.end(), [](const SOURCE_TEAM* a, const SOURCE_TEAM* b) {
        return a->city != b->city ? a->city < b->city : a->nickname < b->nickname;
    });
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const SOURCE_TEAM& team = *teams[t];
        TEAM_BLOCK& block = Team_Block(static_cast<int>(t));
        const std::string* strings[4] = {&team.abbreviation, &team.city, &team.nickname, &team.stadium};
        for (int i = 0; i < 4; ++i)
            Copy_Fixed_String(block.strings[i], sizeof(block.strings[i]), strings[i]->c_str());
        int32_t city = static_cast<int32_t>(std::find(cityOrder.begin(), cityOrder.end(), team.city) -
                                            cityOrder.begin());
        block.values[TEAM_DIVISION] = team.division;
        block.values[TEAM_CONTROL] = CONTROL_COMPUTER;
        block.values[TEAM_CITY] = city;
        const CITY_RECORD& home = Universe().cities[city];
        int32_t stadium[8] = {team.capacity,    team.structure, team.surface,   team.built, 0,
                              team.convenience, team.comfort,   team.sightLines};
        stadium[4] = Compute_Stadium_Value({team.capacity, team.structure, team.surface, team.convenience,
                                            team.comfort, team.sightLines, home.values[0], home.values[3]});
        std::copy(std::begin(stadium), std::end(stadium), block.stadium);
        // The fans and the gate: loyalty (per mille) spread a little around
        // the league norm, and a ticket price in whole dollars that follows
        // the city's income ($30.00 at the reference income of $25,000).
        block.financial[FS_LOYALTY] = 1000 + (static_cast<int32_t>(t * 37 % 7) - 3) * 40;
        block.financial[FS_TICKET_PRICE] = Max(1500, Mul_Div(30, home.values[3], 25000) * 100);
    }
}

// Every team holds its own picks, but for a few traded away.
void Build_Draft_Picks(int teams) {
    UNIVERSE& u = Universe();
    for (int y = 0; y < DRAFT_YEARS; ++y)
        for (int r = 0; r < DRAFT_ROUNDS; ++r)
            for (int t = 0; t < LEAGUE_TEAMS; ++t) u.draftPickOwners[y][r][t] = static_cast<int8_t>(t);
    for (int i = 0; i < DRAFT_PICK_TRADES; ++i) {
        int y = Random_Index(DRAFT_YEARS);
        int r = 1 + Random_Index(DRAFT_ROUNDS - 1);
        int from = Random_Index(teams);
        int to = (from + 1 + Random_Index(teams - 1)) % teams;
        u.draftPickOwners[y][r][from] = static_cast<int8_t>(to);
    }
    std::fill(std::begin(u.draftOrder), std::end(u.draftOrder), NO_TEAM);
}

// A database as a new game expects it: the first season about to start.
void Build_Settings(const LEAGUE_SOURCES& sources, int teams) {
    UNIVERSE& u = Universe();
    u.leagueValues[LV_GAMES_PER_SEASON] = FULL_SEASON_GAMES;
    u.leagueValues[LV_SALARY_CAP] = DATABASE_SALARY_CAP;
    u.leagueValues[LV_BASE_YEAR] = sources.baseYear;
    constexpr int32_t PAGE_COLUMNS[19] = {2, 0, 7, 8, 5, 11, 8, 13, 15, 2, 11, 15, 24, 0, 0, 2, 3, 4, 5};
    std::copy(std::begin(PAGE_COLUMNS), std::end(PAGE_COLUMNS), u.settings);
    u.settings[SETTING_GAMES_PAGE_SLOT] = -1;
    u.settings[SETTING_NEWS_PAGE] = 40030;
    u.settings[SETTING_TRADE_PARTNER] = NO_TEAM;
    u.settings[SETTING_DRAFT_ROUND] = 7;
    u.settings[SETTING_DRAFT_PICK] = teams;
    u.settings[SETTING_PLAYER_STAT_KIND] = PREDICTED;
    u.settings[SETTING_SOUND] = 1;
    u.settings[SETTING_DATABASE_KIND] = 0;
    u.settings[SETTING_COMPUTER_OFFERS] = 1;
    for (int i = 64; i <= 69; ++i) u.settings[i] = 50;
    u.settings[70] = 20000;
    u.settings[SETTING_FIRST_NAME_LINES] = static_cast<int32_t>(sources.firstNames.size());
    u.settings[SETTING_LAST_NAME_LINES] = static_cast<int32_t>(sources.lastNames.size());
    // 17 weeks of regular season, then wild cards, division and conference
    // rounds, the championship and the all-star week.
    for (int i = 0; i < PHASE_WEEKS; ++i) u.phaseWeeks[i] = 17 + i;
    // Standings in team order until games are played; an empty bracket.
    std::memset(u.standings, NO_TEAM, sizeof(u.standings));
    int placed[NUM_DIVISIONS] = {};
    for (int t = 0; t < teams; ++t) {
        int d = Team_Block(t).values[TEAM_DIVISION];
        u.standings[d][placed[d]++] = static_cast<int8_t>(t);
    }
    std::memset(u.playoffTeams, NO_TEAM, sizeof(u.playoffTeams));
}

} // namespace

const ROSTER_SPOT ROSTER_ORDER[LEAGUE_ROSTER_SIZE] = {
    // Offence: QB, RB, RB, TE, WR, WR, T, G, C, G, T, then the reserves.
    Spot(POS_QB, 0, 1000),
    Spot(POS_RB, 0, 1000),
    Spot(POS_RB, 1, 300),
    Spot(POS_TE, 0, 1000),
    Spot(POS_WR, 0, 1000),
    Spot(POS_WR, 1, 850),
    Spot(POS_T, 0, 1000),
    Spot(POS_G, 0, 1000),
    Spot(POS_C, 0, 1000),
    Spot(POS_G, 1, 1000),
    Spot(POS_T, 1, 1000),
    Spot(POS_QB, 1, 70),
    Spot(POS_QB, 2, 15),
    Spot(POS_RB, 2, 250),
    Spot(POS_RB, 3, 100),
    Spot(POS_RB, 4, 50),
    Spot(POS_TE, 1, 350),
    Spot(POS_TE, 2, 150),
    Spot(POS_TE, 3, 60),
    Spot(POS_TE, 4, 30),
    Spot(POS_WR, 2, 450),
    Spot(POS_WR, 3, 220),
    Spot(POS_WR, 4, 100),
    Spot(POS_WR, 5, 50),
    Spot(POS_T, 2, 150),
    Spot(POS_T, 3, 80),
    Spot(POS_T, 4, 40),
    Spot(POS_G, 2, 150),
    Spot(POS_G, 3, 80),
    Spot(POS_G, 4, 40),
    Spot(POS_C, 1, 150),
    Spot(POS_C, 2, 60),
    // Defence: DE, DT, DT, DE, LB, LB (the best, in the middle), LB, CB, CB,
    // S, S, then the reserves.
    Spot(POS_DE, 0, 1000),
    Spot(POS_DT, 0, 1000),
    Spot(POS_DT, 1, 1000),
    Spot(POS_DE, 1, 1000),
    Spot(POS_LB, 1, 1000),
    Spot(POS_LB, 0, 1000),
    Spot(POS_LB, 2, 1000),
    Spot(POS_CB, 0, 1000),
    Spot(POS_CB, 1, 1000),
    Spot(POS_S, 0, 1000),
    Spot(POS_S, 1, 1000),
    Spot(POS_DE, 2, 450),
    Spot(POS_DE, 3, 250),
    Spot(POS_DE, 4, 120),
    Spot(POS_DT, 2, 400),
    Spot(POS_DT, 3, 200),
    Spot(POS_DT, 4, 100),
    Spot(POS_LB, 3, 350),
    Spot(POS_LB, 4, 200),
    Spot(POS_LB, 5, 100),
    Spot(POS_LB, 6, 50),
    Spot(POS_CB, 2, 550),
    Spot(POS_CB, 3, 250),
    Spot(POS_CB, 4, 120),
    Spot(POS_S, 2, 350),
    Spot(POS_S, 3, 200),
    Spot(POS_S, 4, 100),
    // Kicking.
    Spot(POS_K, 0, 1000),
    Spot(POS_P, 0, 1000),
};

void Build_League(const LEAGUE_SOURCES& sources, uint32_t seed) {
    Seed_Random(seed);
    Clear_Universe();
    UNIVERSE& u = Universe();
    for (int i = 0; i < NUM_LEAGUES; ++i)
        Copy_Fixed_String(u.leagueNames[i], sizeof(u.leagueNames[i]), sources.leagueNames[i].c_str());
    for (int i = 0; i < NUM_DIVISIONS; ++i)
        Copy_Fixed_String(u.divisionNames[i], sizeof(u.divisionNames[i]), sources.divisionNames[i].c_str());
    Copy_Fixed_String(u.szNotes, sizeof(u.szNotes), sources.notes.c_str());

    std::vector<std::string> cityOrder;
    Build_Cities(sources, cityOrder);
    Build_Teams(sources, cityOrder);

    BUILD_STATE state{&sources, FIRST_PLAYER_ID, 0, static_cast<int>(sources.teams.size()), {}};
    for (int t = 0; t < state.teams; ++t) Build_Roster(state, t);
    Build_Free_Agents(state);
    Build_Draft_Picks(state.teams);
    Build_Settings(sources, state.teams);
}

bool Make_League_Database(uint32_t seed, const std::string& fileName, std::string& error) {
    LEAGUE_SOURCES sources;
    if (!Read_League_Sources(sources, error)) return false;
    Build_League(sources, seed);
    if (Save_Universe(fileName) != SAVE_OK) {
        error = "Couldn't write " + fileName;
        return false;
    }
    return true;
}
