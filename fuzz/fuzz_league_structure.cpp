// A league whose team values, records, schedules, game records, standings,
// bracket, picks, draft order and team settings come from the input, as a
// loaded file may hold them: the standings, counts and renumbering never read
// or write outside the block, and sorting and erasing keep the existing teams
// together at the lowest numbers.
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/standings_text.h"
#include "database/team_record.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Hands out the fuzz input one byte at a time. Past its end every byte reads as 0, so an input of
// any length, even an empty one, still fills the whole league.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : m_pData(data), m_Size(size) {}
    uint8_t Byte() { return m_Position < m_Size ? m_pData[m_Position++] : 0; }
    int8_t Team_Byte() { return static_cast<int8_t>(Byte()); }
    // Mostly small values, now and then any value.
    int32_t Int() {
        uint8_t b = Byte();
        // Bytes below 240 give -4..35, so small negatives turn up too: 50 becomes 50 % 40 - 4 = 6.
        // The other sixteen values make the next four bytes a full 32-bit number, high byte first.
        if (b < 240) return b % 40 - 4;
        int32_t v = 0;
        // The shift is done unsigned, so a set top bit cannot overflow a signed value.
        for (int i = 0; i < 4; ++i) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | Byte());
        return v;
    }

  private:
    const uint8_t* m_pData;
    size_t m_Size;
    size_t m_Position = 0;
};

bool Existing_Teams_Are_Lowest() {
    int n = Count_Teams();
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        // A team must exist exactly when its number is below the count. With teams 0, 1 and 3 the
        // count is 3, and number 2 fails the test.
        if (Valid_Team(t) != (t < n)) return false;
    }
    return true;
}

Headless_Platform g_Platform;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Set_Platform(&g_Platform);
    auto folder = std::filesystem::temp_directory_path() / "brixo-fuzz-league";
    std::filesystem::create_directories(folder);
    Set_Game_Folder(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    // The universe is global and outlives the call, so it is cleared first to keep a result
    // dependent on this input alone.
    Clear_Universe();
    // The extra 1 lets both an empty and a completely full league occur.
    int teams = in.Byte() % (LEAGUE_TEAMS + 1);
    for (int t = 0; t < teams; ++t) {
        TEAM_BLOCK& b = Team_Block(t);
        b.values[TEAM_CONTROL] = in.Byte() % 2;
        b.values[TEAM_DIVISION] = in.Int();
        b.values[TEAM_CITY] = in.Int();
        // Only four letters are possible, so among five or more teams at least two share this
        // first letter.
        b.strings[TS_CITY][0] = static_cast<char>('A' + in.Byte() % 4);
        for (int f = 0; f < 3; ++f) b.seasonRecords[0][f] = in.Int();
        for (int w = 0; w < 4; ++w) b.schedule[w][SCHED_OPPONENT] = in.Int();
        b.players[0].vital[0] = t + 1;
        b.players[0].vital[13] = in.Int();
        b.players[0].vital[26] = in.Int();
    }
    for (int g = 0; g < 12; ++g) {
        // The index is reduced to a real record while the contents stay arbitrary. A repeated
        // index overwrites the earlier record.
        GAME_RECORD& rec = Game_Record(in.Byte() % NUM_GAME_RECORDS);
        Set_Game_Team(rec, VISITOR_SIDE, in.Team_Byte());
        Set_Game_Team(rec, HOME_SIDE, in.Team_Byte());
        Set_Game_Score(rec, VISITOR_SIDE, in.Int());
        Set_Game_Score(rec, HOME_SIDE, in.Int());
        Set_Game_Elapsed_Seconds(rec, in.Int());
    }
    for (auto& row : Universe().standings) {
        for (auto& v : row) v = in.Team_Byte();
    }
    for (auto& v : Universe().playoffTeams) v = in.Team_Byte();
    for (auto& v : Universe().draftOrder) v = in.Team_Byte();
    for (int r = 0; r < DRAFT_ROUNDS; ++r) {
        for (int t = 0; t < LEAGUE_TEAMS; ++t) Universe().draftPickOwners[0][r][t] = in.Team_Byte();
    }
    const int settings[] = {SETTING_SHOWN_TEAM,        SETTING_VIEW_TEAM,   SETTING_TRADE_PARTNER,
                            SETTING_ACTIVE_HUMAN_TEAM, SETTING_DRAFT_ROUND, SETTING_DRAFT_PICK,
                            SETTING_SEASON_INDEX};
    for (int n : settings) Universe().settings[n] = in.Int();
    for (int i = 0; i < 8; ++i) {
        HISTORY_ROW& row = Universe().historyRows[in.Byte()];
        row.year = 2000;
        row.team = in.Team_Byte();
    }
    Universe().leagueValues[LV_GAMES_PER_SEASON] = in.Int();

    Compute_Standings();
    // The range runs from one below the first team to one past the last block, so the queries also
    // meet numbers that name no team. Their results are dropped, as only a bad access counts here.
    for (int t = -1; t <= TOTAL_NUMBER_OF_TEAMS; ++t) {
        Get_Magic_Number(t);
        Winning_Streak(t);
        Count_Results(t, RESULT_WIN, ANY_DIVISION_OPPONENT);
        Roster_Room(t);
        Get_Opponent(t, 2);
        int year = 0;
        int round = 0;
        int issuer = 0;
        Find_Owned_Pick(t, 3, &year, &round, &issuer);
    }
    Standings_Text_Lines();

    // Sorting may reorder the teams but must not change their number, so the count is taken
    // beforehand.
    int before = Count_Teams();
    Sort_Teams_By_Name();
    if (Count_Teams() != before || !Existing_Teams_Are_Lowest()) std::abort();
    // An empty league has no team to erase, and the remainder by zero would itself crash.
    if (before > 0) {
        Erase_Team(in.Byte() % before);
        if (Count_Teams() != before - 1 || !Existing_Teams_Are_Lowest()) std::abort();
    }
    return 0;
}
