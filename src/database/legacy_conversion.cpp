/*
 * Rebuilds a current universe block from an old one by copying byte ranges at fixed offsets.
 * Convert_Legacy_Block drives the work: it makes the target the active universe, clears it, copies
 * the league-wide fields and has Convert_Team spread each old team over the wider current layout.
 * Only then are the season histories built, because that step reads the copied players through the
 * accessors of the active universe.
 */
#include "database/legacy_conversion.h"

#include "database/colleges.h"
#include "database/file_migrations.h"
#include "database/player_record.h"

#include <cstring>

namespace {

// Offsets in the old block.
constexpr std::size_t OLD_HEADER_SIZE = 2352; // names, notes, reserved, league values
constexpr std::size_t OLD_LEAGUE_NAMES = 2352;
constexpr std::size_t OLD_DIVISION_NAMES = 2384;
constexpr int OLD_DIVISIONS = 6;
constexpr std::size_t OLD_DIVISION_NAME_SIZE = 12;
constexpr std::size_t OLD_TEAMS = 2480;
constexpr std::size_t OLD_TEAM_SIZE = 47012;
constexpr std::size_t OLD_CITIES = 1929972;
constexpr std::size_t OLD_DRAFT_PICK_OWNERS = 1937172;
constexpr std::size_t OLD_DRAFT_ORDER = 1937928;
constexpr std::size_t OLD_GAMES = 1937964;
constexpr std::size_t OLD_SETTINGS = 2275164;
constexpr std::size_t OLD_STANDINGS = 2275564;
constexpr std::size_t OLD_PLAYOFF_TEAMS = 2275668;
constexpr std::size_t OLD_PLAYOFF_SCORES = 2275700;
constexpr std::size_t OLD_PHASE_WEEKS = 2275824;
// Ties the offsets to the team count: 2480 + 41 * 47012 = 1929972.
static_assert(OLD_TEAMS + TOTAL_NUMBER_OF_TEAMS * OLD_TEAM_SIZE == OLD_CITIES);
static_assert(OLD_PHASE_WEEKS + sizeof(UNIVERSE::phaseWeeks) == LEGACY_UNIVERSE_SIZE);

// Offsets in an old team block: the strings, 80 short player records, the
// returner slots, then the statistics, values, stadium, finances, season
// records and schedule in the current order and sizes.
constexpr std::size_t OLD_PLAYERS = 256;
// The old record equals the current one up to its history list, so a field added before history
// would break the assertion below: (39296 - 256) / 80 = 488 bytes per player.
constexpr std::size_t OLD_PLAYER_SIZE = offsetof(PLAYER_RECORD, history);
constexpr std::size_t OLD_RETURNERS = 39296;
constexpr std::size_t OLD_TEAM_TAIL = 39300;
constexpr std::size_t TEAM_TAIL_SIZE = sizeof(TEAM_BLOCK) - offsetof(TEAM_BLOCK, unitStats);
static_assert(OLD_PLAYERS + PLAYERS_PER_TEAM * OLD_PLAYER_SIZE == OLD_RETURNERS);
static_assert(OLD_TEAM_TAIL + TEAM_TAIL_SIZE == OLD_TEAM_SIZE);

// The division names as a 2.000 file holds them: six fields of 16 bytes.
constexpr std::size_t DIVISION_NAME_STRIDE = 16;

void Copy_Bytes(void* dst, const uint8_t* old, std::size_t offset, std::size_t size) {
    std::memcpy(dst, old + offset, size);
}

void Convert_Team(const uint8_t* oldTeam, TEAM_BLOCK& team) {
    std::memcpy(team.strings, oldTeam, sizeof team.strings);
    for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
        PLAYER_RECORD& player = team.players[p];
        std::memcpy(&player, oldTeam + OLD_PLAYERS + p * OLD_PLAYER_SIZE, OLD_PLAYER_SIZE);
        // The old record ends before these fields. They need -1 because 0 is a valid row number
        // and would tie every player to row 0.
        for (int32_t& entry : player.history) entry = -1;
        for (int32_t& entry : player.reservedList) entry = -1;
        player.currentHistory = -1; // no row yet: the history starts below
    }
    std::memcpy(team.returners, oldTeam + OLD_RETURNERS, sizeof team.returners);
    // One copy fills every member from unitStats to the end of the team block, so their order and
    // sizes must stay as they were.
    std::memcpy(team.unitStats, oldTeam + OLD_TEAM_TAIL, TEAM_TAIL_SIZE);
}

void Start_Player_Histories() {
    For_Each_Occupied_Slot([](int nTeam, int nPlayer) {
        // Last season (when he played) and this season each get a row of their own.
        Record_Season_History(nTeam, nPlayer, LAST_SEASON);
        // A last-season row holds counters, so this call takes a fresh row and makes it current;
        // without it the next call would overwrite last season's figures. A player who has no such
        // row gets his first one here.
        Open_History_Row(nTeam, nPlayer, true);
        Record_Season_History(nTeam, nPlayer, THIS_SEASON);
        char college[sizeof(PLAYER_RECORD::szCollege)];
        Copy_Fixed_String(college, sizeof college, College_Name(Get_Vital_Stat(nTeam, nPlayer, VS_COLLEGE)));
        Set_College(nTeam, nPlayer, college);
    });
}

} // namespace

void Convert_Legacy_Block(const uint8_t* old, UNIVERSE& block) {
    // Must precede the clearing, which would otherwise hit whichever universe was active before.
    Universe_Scope scope(block);
    Clear_Universe();
    Copy_Bytes(&block, old, 0, OLD_HEADER_SIZE);
    Copy_Bytes(block.leagueNames, old, OLD_LEAGUE_NAMES, sizeof block.leagueNames);
    auto* divisionNames = reinterpret_cast<char*>(block.divisionNames);
    for (int i = 0; i < OLD_DIVISIONS; ++i) {
        // Widens each name from 12 to 16 bytes: name 1 moves from old offset 2396 to byte 16 of
        // the array.
        Copy_Bytes(divisionNames + i * DIVISION_NAME_STRIDE, old,
                   OLD_DIVISION_NAMES + i * OLD_DIVISION_NAME_SIZE, OLD_DIVISION_NAME_SIZE);
    }
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        Convert_Team(old + OLD_TEAMS + t * OLD_TEAM_SIZE, block.teams[t]);
    Copy_Bytes(block.cities, old, OLD_CITIES, sizeof block.cities);
    Copy_Bytes(block.draftPickOwners, old, OLD_DRAFT_PICK_OWNERS, sizeof block.draftPickOwners);
    Copy_Bytes(block.draftOrder, old, OLD_DRAFT_ORDER, sizeof block.draftOrder);
    Copy_Bytes(block.games, old, OLD_GAMES, sizeof block.games);
    Copy_Bytes(block.settings, old, OLD_SETTINGS, sizeof block.settings);
    Copy_Bytes(block.standings, old, OLD_STANDINGS, sizeof block.standings);
    Copy_Bytes(block.playoffTeams, old, OLD_PLAYOFF_TEAMS, sizeof block.playoffTeams);
    Copy_Bytes(block.playoffScores, old, OLD_PLAYOFF_SCORES, sizeof block.playoffScores);
    Copy_Bytes(block.phaseWeeks, old, OLD_PHASE_WEEKS, sizeof block.phaseWeeks);
    Start_Player_Histories();
    // Set after the header copy, which brings in the old league values and would overwrite it.
    Set_League_Value(LV_FANTASY_DRAFT_STATE, 0);
}
