#include "lifecycle/fantasy_draft.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe_file.h"
#include "managers/player_valuation.h"
#include "platform/atomic_file.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/progress_window.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

Fantasy_Draft_Observer g_pObserver = nullptr;

void Tell_Observer(bool bActive) {
    if (g_pObserver) g_pObserver(bActive);
}

FANTASY_DRAFT_STATE g_State;
Human_Fantasy_Pick_Function g_pHumanPick = nullptr;
// A pick message is on its way to the main window (one at a time).
bool g_bPickPosted = false;

int32_t Phase() {
    return Get_League_Value(LV_FANTASY_DRAFT_STATE);
}
void Set_Phase(int32_t phase) {
    Set_League_Value(LV_FANTASY_DRAFT_STATE, phase);
}

void Post_Next_Pick() {
    if (g_bPickPosted) return;
    g_bPickPosted = true;
    Platform().Post_Message(FANTASY_PICK_MESSAGE);
}

bool Occupied(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_ID] != 0;
}
int32_t& Destination(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_DESTINATION_TEAM];
}

template <typename F> void For_Each_Player(F f) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s)) f(t, s);
        }
    }
}

// A value weighed by a factor num / den (both above 0) that favours the
// player: a positive value grows with the factor, and a negative one (a
// player below replacement) shrinks towards 0, so that a greater need or a
// lower cost never makes a player look worse.
int32_t Favour(int32_t v, int32_t num, int32_t den) {
    return v >= 0 ? Mul_Div(v, num, den) : Mul_Div(v, den, num);
}

void Reset_Destinations() {
    For_Each_Player([](int t, int s) { Destination(t, s) = NO_TEAM; });
}

// Team-number order, shuffled when bShuffle: entry i is exchanged with entry
// i + Random(teams - i) for each i in turn.
void Team_Order(int8_t* order, int teams, bool bShuffle) {
    for (int i = 0; i < teams; ++i) order[i] = static_cast<int8_t>(i);
    if (!bShuffle) return;
    for (int i = 0; i < teams; ++i) std::swap(order[i], order[i + Random_Index(teams - i)]);
}

// Every round's order. The first round is shuffled or in team-number order
// (the order of every kind without one of its own); a later round is a new
// shuffle, the first round reversed (on odd rounds only for the snake), or
// else the first round repeated.
void Build_Pick_Order(int teams) {
    const int8_t* first = g_State.pickTeams[0];
    Team_Order(g_State.pickTeams[0], teams, g_State.firstOrder == ORDER_RANDOM);
    for (int r = 1; r < FANTASY_ROUNDS; ++r) {
        int8_t* order = g_State.pickTeams[r];
        int32_t kind = g_State.laterOrder;
        if (kind == ORDER_RANDOM) {
            Team_Order(order, teams, true);
        } else if (kind == ORDER_REVERSE_FIRST || (kind == ORDER_SNAKE && r % 2 == 1)) {
            for (int i = 0; i < teams; ++i) order[i] = first[teams - 1 - i];
        } else {
            std::memcpy(order, first, static_cast<std::size_t>(teams));
        }
    }
}

std::string Report_Path() {
    return Game_Path(FANTASY_DRAFT_REPORT).string();
}

void Start_Report() {
    std::FILE* f = std::fopen(Report_Path().c_str(), "w");
    if (!f) {
        Log_Warning("Couldn't create \"%s\"", FANTASY_DRAFT_REPORT);
        return;
    }
    std::fprintf(f, " #   %-25s %-25s %s\n", "TEAM", "PLAYER", "POS");
    std::fclose(f);
}

// The words of a pick: the picking team's city and nickname, the player's
// full name and his position's abbreviation.
struct PICK_WORDS {
    char team[TEXT_HELPER_SIZE];
    char name[PLAYER_NAME_SIZE];
    char position[TEXT_HELPER_SIZE];
};
PICK_WORDS Pick_Words(int nTeamOfPlayer, int nPlayer, int nPickingTeam) {
    PICK_WORDS words;
    Get_Team_Label(nPickingTeam, words.team);
    Get_Player_Full_Name(nTeamOfPlayer, nPlayer, words.name);
    Position_Abbreviation(Get_Vital_Stat(nTeamOfPlayer, nPlayer, VS_POSITION), words.position);
    return words;
}

void Report_Pick(const PICK_WORDS& words, int overall) {
    char line[512];
    std::snprintf(line, sizeof line, "%3d. %-25s %-25s %s", overall, words.team, words.name, words.position);
    Append_Log_Line(Report_Path(), line);
}

void Pick_Title(char* title, std::size_t capacity) {
    std::snprintf(title, capacity, "Round %d / Pick %d", g_State.round + 1, g_State.pick + 1);
}

void Announce_Pick(const PICK_WORDS& words) {
    char title[64];
    Pick_Title(title, sizeof title);
    if (Ask_Question(title, MB_OK_CANCEL, "%s pick %s (%s)\n(Click 'Cancel' to stop showing these messages)",
                     words.team, words.name, words.position) == ID_CANCEL) {
        Set_League_Value(LV_ANNOUNCE_PICKS, 0);
    }
}

// The state read from a ".draft" file fits the league: known order kinds,
// the pick on the clock within the draft, and a league team at every pick.
bool Fits_League(const FANTASY_DRAFT_STATE& state) {
    int teams = Count_Teams();
    auto known = [](int32_t kind) { return kind >= ORDER_RANDOM && kind <= ORDER_REVERSE_FIRST; };
    if (teams < 1 || !known(state.firstOrder) || !known(state.laterOrder)) return false;
    if (state.round < 0 || state.round > FANTASY_ROUNDS || state.pick < 0 || state.pick >= teams)
        return false;
    for (int r = 0; r < FANTASY_ROUNDS; ++r) {
        for (int p = 0; p < teams; ++p) {
            int t = state.pickTeams[r][p];
            if (t < 0 || t >= teams || !Valid_Team(t)) return false;
        }
    }
    return true;
}

enum STATE_READ : int { STATE_READ_OK, STATE_UNREADABLE, STATE_OF_ANOTHER_SAVE };

// The state of a ".draft" file for the game now loaded.
STATE_READ Read_State(const std::filesystem::path& path, FANTASY_DRAFT_STATE& state) {
    std::vector<uint8_t> bytes;
    // One byte more than the file holds tells a longer file, which is not one of ours.
    if (Read_Regular_File(path, sizeof(FANTASY_DRAFT_FILE) + 1, bytes) != FILE_READ_OK)
        return STATE_UNREADABLE;
    if (bytes.size() == sizeof(FANTASY_DRAFT_STATE)) {
        std::memcpy(&state, bytes.data(), sizeof state);
        return STATE_READ_OK;
    }
    if (bytes.size() != sizeof(FANTASY_DRAFT_FILE)) return STATE_UNREADABLE;
    FANTASY_DRAFT_FILE file;
    std::memcpy(&file, bytes.data(), sizeof file);
    if (file.gameChecksum != Get_Setting(SETTING_CHANGE_CHECKSUM)) return STATE_OF_ANOTHER_SAVE;
    state = file.state;
    return STATE_READ_OK;
}

} // namespace

const FANTASY_DRAFT_STATE& Get_Fantasy_Draft_State() {
    return g_State;
}

int32_t Get_Fantasy_Draft_Phase() {
    return Phase();
}

int Fantasy_Team_On_Clock() {
    int teams = Count_Teams();
    if (Phase() == FANTASY_NONE || g_State.round < 0 || g_State.round >= FANTASY_ROUNDS || g_State.pick < 0 ||
        g_State.pick >= teams) {
        return NO_TEAM;
    }
    int t = g_State.pickTeams[g_State.round][g_State.pick];
    return t >= 0 && t < teams ? t : NO_TEAM;
}

bool Fantasy_Pick_Made(int round, int pick) {
    return round < g_State.round || (round == g_State.round && pick < g_State.pick);
}

int List_Fantasy_Board(int teamFilter, int positionFilter, FANTASY_BOARD_ROW* pRows) {
    const int teams = Count_Teams();
    const bool bByTeam = teamFilter >= 0 && teamFilter < teams;
    const bool bByPosition = positionFilter >= 0 && positionFilter < NUM_POSITIONS;
    int count = 0;
    for (int r = 0; r < FANTASY_ROUNDS; ++r) {
        for (int k = 0; k < teams; ++k) {
            FANTASY_BOARD_ROW row{r, k, g_State.pickTeams[r][k], Fantasy_Pick_Made(r, k), {NO_TEAM, 0}};
            if (bByTeam && row.nTeam != teamFilter) continue;
            if (row.bMade) Find_Player_ID(row.player, g_State.pickIds[r][k]);
            if (bByPosition && (!row.bMade || row.player[0] == NO_TEAM ||
                                Get_Vital_Stat(row.player[0], row.player[1], VS_POSITION) != positionFilter))
                continue;
            pRows[count++] = row;
        }
    }
    return count;
}

void Fantasy_Board_Row_Text(const FANTASY_BOARD_ROW& row, char* dst, std::size_t capacity) {
    char round[TEXT_HELPER_SIZE];
    std::snprintf(round, sizeof round, "%d", row.round + 1);
    Pad_Left_Double(round, sizeof round, 2);
    if (!row.bMade) {
        char team[TEXT_HELPER_SIZE];
        Get_Team_Label(row.nTeam, team);
        std::snprintf(dst, capacity, "%s\t[%s]\t", round, team);
        return;
    }
    char name[PLAYER_NAME_SIZE] = "";
    char position[TEXT_HELPER_SIZE] = "";
    if (row.player[0] != NO_TEAM) {
        Get_Player_Sort_Name(row.player[0], row.player[1], name);
        Position_Abbreviation(Get_Vital_Stat(row.player[0], row.player[1], VS_POSITION), position);
    }
    Pad_Left_Double(position, sizeof position, 2);
    std::snprintf(dst, capacity, "%s\t%s\t%s", round, name, position);
}

void Start_Fantasy_Draft(int32_t firstOrder, int32_t laterOrder) {
    int teams = Count_Teams();
    if (teams < 1) {
        Log_Error("No teams in Start_Fantasy_Draft()");
        return;
    }
    Set_Phase(FANTASY_RUNNING);
    g_State = {};
    g_State.firstOrder = firstOrder;
    g_State.laterOrder = laterOrder;
    Build_Pick_Order(teams);
    Set_Setting(SETTING_BOARD_TEAM, teams);
    Set_Setting(SETTING_BOARD_POSITION, POS_ANY);
    Tell_Observer(true);
    For_Each_Player([](int t, int s) {
        Destination(t, s) = NO_TEAM;
        Player_Record(t, s).vital[VS_DESTINATION_SLOT] = 0;
    });
    Start_Report();
    Next_Fantasy_Pick();
}

void Next_Fantasy_Pick() {
    g_bPickPosted = false;
    int32_t phase = Phase();
    if (phase == FANTASY_NONE) return;
    // Long work (saving or loading the game, moving the players) lets window
    // messages through between its steps; a pick then waits until the work is
    // done, so that a saved game and its draft hold the same picks, a load is
    // never overtaken by a pick, and the end of the draft is not entered twice.
    if (Progress_Is_Open() || Universe_File_Busy()) {
        Post_Next_Pick();
        return;
    }
    int nTeam = Fantasy_Team_On_Clock();
    if (nTeam == NO_TEAM) {
        Complete_Fantasy_Draft();
        return;
    }
    int8_t slot[2];
    if (phase == FANTASY_AUTOMATIC || Get_Team_Stat(nTeam, TEAM_CONTROL) != CONTROL_HUMAN) {
        if (Choose_Fantasy_Player(nTeam, slot)) {
            Record_Fantasy_Pick(slot[0], slot[1], nTeam);
        } else {
            Complete_Fantasy_Draft();
        }
        return;
    }
    char title[64];
    char team[TEXT_HELPER_SIZE];
    Pick_Title(title, sizeof title);
    Get_Team_Label(nTeam, team);
    Show_Message(title, "%s, please make your pick.", team);
    if (g_pHumanPick && g_pHumanPick(nTeam, slot)) Record_Fantasy_Pick(slot[0], slot[1], nTeam);
}

bool Choose_Fantasy_Player(int nTeam, int8_t* pSlot) {
    pSlot[0] = NO_TEAM;
    pSlot[1] = static_cast<int8_t>(NO_PLAYER);
    if (!League_Team_Number(nTeam) || !Valid_Team(nTeam)) {
        Log_Error("Invalid team in Choose_Fantasy_Player(%d)", nTeam);
        return false;
    }
    // Cap room left after the players already drafted, and the depth drafted
    // at each position.
    int64_t room = Get_League_Value(LV_SALARY_CAP) / 1000;
    int drafted[NUM_POSITIONS] = {};
    For_Each_Player([&](int t, int s) {
        if (Destination(t, s) != nTeam) return;
        room -= Get_Vital_Stat(t, s, VS_ANNUAL_COST);
        int position = Player_Record(t, s).vital[VS_POSITION];
        if (position >= 0 && position < NUM_POSITIONS) ++drafted[position];
    });
    int32_t need[NUM_POSITIONS];
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        need[p] = Max(0, Mul_Div(FANTASY_NEED_BASE[p], DEPTH_TARGET[p] - drafted[p], DEPTH_TARGET[p]));
    }
    // Richer teams weigh the players' trade value more.
    int32_t k = Rank_Team_Financial_Stat(nTeam, FS_REVENUE_LAST_YEAR);

    bool bFound = false;
    int32_t best = 0;
    For_Each_Player([&](int t, int s) {
        int position = Player_Record(t, s).vital[VS_POSITION];
        if (t == HALL_OF_FAME || Destination(t, s) != NO_TEAM || position < 0 || position >= NUM_POSITIONS)
            return;
        int32_t f = Get_Player_Trade_Value(t, s);
        int32_t g = Get_Blended_Worth(t, s);
        int32_t v = Favour(g + Mul_Div(f, 2 * k + 20, 100), Max(need[position], 1), 1000);
        int32_t cost = Max(Get_Vital_Stat(t, s, VS_ANNUAL_COST), 1);
        if (room < 5000) {
            v = Favour(v, 1000000, cost);
        } else if (room < 15000) {
            v = Favour(v, 2000000, cost + 1000000);
        }
        if (!bFound || v > best || (v == best && (nTeam + t) % 2 == 0)) {
            bFound = true;
            best = v;
            pSlot[0] = static_cast<int8_t>(t);
            pSlot[1] = static_cast<int8_t>(s);
        }
    });
    return bFound;
}

bool Record_Fantasy_Pick(int nTeamOfPlayer, int nPlayer, int nPickingTeam) {
    if (Phase() == FANTASY_NONE || nPickingTeam == NO_TEAM || nPickingTeam != Fantasy_Team_On_Clock()) {
        Log_Error("Team %d is not on the clock in Record_Fantasy_Pick()", nPickingTeam);
        return false;
    }
    if (!Player_Exists(nTeamOfPlayer, nPlayer) || nTeamOfPlayer == HALL_OF_FAME ||
        Destination(nTeamOfPlayer, nPlayer) != NO_TEAM) {
        Log_Error("Invalid player in Record_Fantasy_Pick(%d,%d,%d)", nTeamOfPlayer, nPlayer, nPickingTeam);
        return false;
    }
    int teams = Count_Teams();
    Destination(nTeamOfPlayer, nPlayer) = nPickingTeam;
    PICK_WORDS words = Pick_Words(nTeamOfPlayer, nPlayer, nPickingTeam);
    Report_Pick(words, g_State.round * teams + g_State.pick + 1);
    g_State.pickIds[g_State.round][g_State.pick] = Get_Vital_Stat(nTeamOfPlayer, nPlayer, VS_ID);
    if (Get_League_Value(LV_ANNOUNCE_PICKS)) Announce_Pick(words);
    if (++g_State.pick >= teams) {
        g_State.pick = 0;
        ++g_State.round;
    }
    Post_Next_Pick();
    return true;
}

void End_Fantasy_Draft() {
    int answer = Ask_Question("End Fantasy Draft", MB_YES_NO_CANCEL,
                              "The computer will end the Fantasy Draft by making all remaining picks "
                              "automatically. Is this OK?\n(Click 'Cancel' to abort the Fantasy Draft now)");
    if (answer == ID_YES) {
        Set_Phase(FANTASY_AUTOMATIC);
        Next_Fantasy_Pick();
    } else if (answer == ID_CANCEL) {
        Abandon_Fantasy_Draft();
    }
}

void Complete_Fantasy_Draft() {
    if (Phase() == FANTASY_RUNNING) {
        Show_Message("Fantasy Draft Complete",
                     "All players have been drafted. The Football Brixo Fantasy Draft is complete.");
    }
    // When the rounds run out before the players do, the league players left
    // over go to the free-agent pool, so that no roster overflows.
    int teams = Count_Teams();
    for (int t = 0; t < teams; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s) && Destination(t, s) == NO_TEAM) Destination(t, s) = FREE_AGENTS;
        }
    }
    Implement_Draft_Teams();
    Abandon_Fantasy_Draft();
}

void Abandon_Fantasy_Draft() {
    Reset_Destinations();
    Tell_Observer(false);
    Set_Phase(FANTASY_NONE);
}

std::filesystem::path Fantasy_Draft_File(const std::string& savedFileName) {
    std::filesystem::path saved = Game_Path(savedFileName);
    return saved.parent_path() / (saved.stem().string() + ".draft");
}

bool Save_Fantasy_Draft(const std::string& savedFileName, Atomic_File_Writer& file) {
    if (Phase() == FANTASY_NONE) return true;
    std::filesystem::path path = Fantasy_Draft_File(savedFileName);
    const FANTASY_DRAFT_FILE content = {g_State, Get_Setting(SETTING_CHANGE_CHECKSUM)};
    if (file.Open(path) && file.Write(&content, sizeof content)) return true;
    file.Discard();
    Quick_Message("Couldn't read %s for writing.", path.filename().string().c_str());
    return false;
}

void Load_Fantasy_Draft(const std::string& loadedFileName) {
    int32_t phase = Phase();
    if (phase == FANTASY_NONE) return;
    std::filesystem::path path = Fantasy_Draft_File(loadedFileName);
    FANTASY_DRAFT_STATE state;
    const STATE_READ read =
        phase == FANTASY_RUNNING || phase == FANTASY_AUTOMATIC ? Read_State(path, state) : STATE_UNREADABLE;
    if (read == STATE_OF_ANOTHER_SAVE) {
        Quick_Message("%s was written with another save of this game, so the fantasy draft cannot go on from "
                      "it. The draft is abandoned.",
                      path.filename().string().c_str());
        Abandon_Fantasy_Draft();
        return;
    }
    if (read != STATE_READ_OK || !Fits_League(state)) {
        Quick_Message("Couldn't read %s.", path.filename().string().c_str());
        Abandon_Fantasy_Draft();
        return;
    }
    g_State = state;
    Continue_Fantasy_Draft();
}

void Continue_Fantasy_Draft() {
    if (Phase() == FANTASY_NONE) return;
    Tell_Observer(true);
    // The draft goes on from the message loop.
    Post_Next_Pick();
}

void Set_Fantasy_Draft_Observer(Fantasy_Draft_Observer pObserver) {
    g_pObserver = pObserver;
}

void Install_Fantasy_Draft_Hooks() {
    Set_Fantasy_Draft_Load_Step(Load_Fantasy_Draft);
    Set_Fantasy_Draft_Save_Step(Save_Fantasy_Draft);
}

void Set_Human_Fantasy_Pick_Function(Human_Fantasy_Pick_Function pFunction) {
    g_pHumanPick = pFunction;
}
