/*
 * Creates players from templates: the yearly college class, veterans and free agents.
 * Fabricate_Player does the common work in a fixed order, since each step reads what earlier ones
 * stored in the player's record: template, body, ability, college history, name and key. The
 * PREDICTED line holds his ability throughout, and THIS_SEASON serves as scratch space while
 * college seasons are played. Veterans pass through the same steps as college players and are then
 * aged and given a contract by Make_Veteran. The random draws are taken one by one in a set order,
 * so moving a step changes the players that follow from the same random sequence.
 */
#include "lifecycle/player_generation.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "base/text_format.h"
#include "database/colleges.h"
#include "database/generation_tables.h"
#include "database/team_record.h"
#include "lifecycle/development.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_templates.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/progress_window.h"
#include "sim/predicted_stats.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

// Choose_Rookie_Position relies on this sum: if the weights fell short of the total, some draws
// would pass every position and end as punters.
static_assert(std::accumulate(ROOKIE_DRAW_WEIGHT.begin(), ROOKIE_DRAW_WEIGHT.end(), 0) == ROOKIE_DRAW_TOTAL);

constexpr int TEMPLATE_DRAWS = 5000;
constexpr int32_t FULLBACK_PERCENT = 25;
// What making a fullback of a running back costs him as a runner and receiver.
constexpr int32_t FULLBACK_MODIFIER = -600;
constexpr int32_t COLLEGE_GAMES = 12;
constexpr int32_t FULL_SEASON_GAMES = 16;
// The playing share of a college season, by seasons before now (1..4).
constexpr int MAX_COLLEGE_SEASONS = 4;
constexpr int32_t COLLEGE_SHARE[MAX_COLLEGE_SEASONS] = {110, 90, 50, 10};
// How much better a player looks against college opposition, per mille.
constexpr int32_t COLLEGE_BOOST[NUM_POSITIONS] = {600,  800,  400,  800,  1000, 1000, 1000,
                                                  1000, 1000, 1000, 1000, 1000, 1000, 1000};
// The first college class value: freshmen hold -4, seniors -1.
constexpr int32_t FRESHMAN = -4;

// Stays null until Set_College_Pool_Sort_Function is called; a null pointer means the finished
// class is left in the order it was made.
College_Pool_Sort_Function g_pSortCollegePool = nullptr;

bool Known_Position(int position) {
    return position >= 0 && position < NUM_POSITIONS;
}

// The player's stored position, checked; -1 (logged) when the slot is empty
// or the stored position is unknown.
int Checked_Position(int nTeam, int nPlayer, const char* op) {
    if (Player_Exists(nTeam, nPlayer)) {
        int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
        if (Known_Position(position)) return position;
    }
    Log_Error("Invalid player in %s(%d,%d)", op, nTeam, nPlayer);
    return -1;
}

// centre + Random(n) - Random(n), the two draws in that order.
int32_t Spread(int32_t centre, int32_t n) {
    // The draws are separate statements because C++ leaves the order of evaluation within one
    // expression open, and swapping them would mirror the result.
    int32_t up = Random(n);
    int32_t down = Random(n);
    return centre + up - down;
}

void Modify(int nTeam, int nPlayer, int season, int32_t modifier, int kind) {
    Modify_Predicted_Player_Stats(nTeam, nPlayer, season, modifier, kind);
}

// Picks templates at random until one has the wanted position; empty entries and other positions
// use up a try. After TEMPLATE_DRAWS misses it gives null, and Fabricate_Player then fails before
// it has touched the slot.
const PLAYER_TEMPLATE* Draw_Template(int position) {
    for (int attempt = 0; attempt < TEMPLATE_DRAWS; ++attempt) {
        const PLAYER_TEMPLATE* pTemplate = Get_Player_Template(Random_Index(MAX_PLAYER_TEMPLATES));
        if (pTemplate && pTemplate->vital[VS_POSITION] == position) return pTemplate;
    }
    return nullptr;
}

// The slot starts as the template: its vitals and predicted line, no history.
void Start_From_Template(int nTeam, int nPlayer, const PLAYER_TEMPLATE& source) {
    // The old history must be freed before the record is cleared, because clearing also wipes the
    // row numbers that lead to it.
    if (Player_Exists(nTeam, nPlayer)) Free_Player_History(nTeam, nPlayer);
    PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.vital, source.vital, sizeof record.vital);
    std::memcpy(record.season[PREDICTED], source.predicted, sizeof record.season[PREDICTED]);
    // The template lends his body of work, not his career: a new player has
    // not been drafted, is not hurt and is not on his way anywhere.
    for (int index : {VS_DRAFT_TEAM_YEAR, VS_DRAFT_ROUND_PICK, VS_INJURY_WEEKS, VS_INJURY_LOSS,
                      VS_DESTINATION_TEAM, VS_DESTINATION_SLOT, VS_PLAYED})
        record.vital[index] = 0;
    // These two fields mark "no injury" with -1, so they cannot join the list of zeroed fields
    // above.
    record.vital[VS_INJURY] = -1;
    record.vital[VS_LAST_INJURY] = -1;
    for (int32_t& entry : record.history) entry = NO_HISTORY_ROW;
    for (int32_t& entry : record.reservedList) entry = NO_HISTORY_ROW;
    record.currentHistory = NO_HISTORY_ROW;
}

// Height around the average and the weight of that height and build.
void Draw_Frame(int nTeam, int nPlayer, int32_t averageHeight, int32_t build) {
    int32_t r[4];
    for (int32_t& draw : r) draw = Random(4);
    // Two draws are added and two taken away, so heights gather around the average and extremes
    // are rare.
    int32_t height = averageHeight + r[2] + r[3] - r[0] - r[1];
    int32_t q[4];
    for (int32_t& draw : q) draw = Random(10);
    // Weight grows with the square of height: a height of 74 gives 74 * 74 * 37 / 1000, about 203,
    // before the four draws. The build percentage then scales the whole, draws included.
    int32_t weight = Mul_Div(Mul_Div(height * height, 37, 1000) + q[0] + q[2] - q[1] - q[3], build, 100);
    Set_Vital_Stat(nTeam, nPlayer, VS_HEIGHT, height);
    Set_Vital_Stat(nTeam, nPlayer, VS_WEIGHT, weight);
}

// Peak and decline ages, development and decline rates.
void Draw_Development_Profile(int nTeam, int nPlayer) {
    Set_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE, Spread(26, 5));
    Set_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE, Spread(31, 5));
    // The rate is the inverse of the draw: a spread of 10 gives 100, a spread of 8 gives 125. The
    // centre of 10 lies above the width of 7, which keeps the divisor away from zero.
    Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2, 1000 / Spread(10, 7));
    Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_1, 1000 / Spread(10, 7));
}

// The better the player, the likelier he leaves college early.
void Draw_College_Class(int nTeam, int nPlayer) {
    int32_t score = Get_Vital_Stat(nTeam, nPlayer, VS_COLLEGE_SCORE);
    int32_t m = Random(100);
    // A score of 92 gives n = 42, so m below 6 makes a freshman, below 14 a sophomore, below 42 a
    // junior, and the rest are seniors. The score / 10 floor keeps a small chance of leaving early
    // for weaker players: a score of 50 still gives n = 5.
    int32_t n = Max(score - 50, score / 10);
    int32_t experience = m < n / 7 ? -4 : m < n / 3 ? -3 : m < n ? -2 : -1;
    Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, experience);
    // Age follows the class: a freshman starts from 18 and a senior from 21, before the small
    // random addition.
    Set_Vital_Stat(nTeam, nPlayer, VS_AGE, 22 + experience + Random(2));
}

// Limits the yards in stat 8, then raises stat 7 until there are at most about five yards to each
// unit of it. With 1,800 yards and 250 in stat 7, the yards drop to 1,500, and because 5 * 250 is
// less than that, stat 7 becomes 300.
void Cap_Rushing(int nTeam, int nPlayer) {
    constexpr int32_t MAX_RUSH_YARDS = 1500;
    if (Get_Season_Stat(nTeam, nPlayer, PREDICTED, 8) > MAX_RUSH_YARDS)
        Set_Season_Stat(nTeam, nPlayer, PREDICTED, 8, MAX_RUSH_YARDS);
    int32_t yards = Get_Season_Stat(nTeam, nPlayer, PREDICTED, 8);
    if (5 * Get_Season_Stat(nTeam, nPlayer, PREDICTED, 7) < yards)
        Set_Season_Stat(nTeam, nPlayer, PREDICTED, 7, yards / 5);
}

// One college season from the line in This Season: a share of 12 games,
// every counter scaled from a 16-game season to the full games he played.
void Play_College_Season(int nTeam, int nPlayer, int position, int32_t share) {
    int32_t r[5];
    for (int32_t& draw : r) draw = Random(6);
    // Two draws are added and three subtracted, so the sum leans below zero and the clamp often
    // leaves him with no missed games.
    int32_t missed = Clamp(0, COLLEGE_GAMES, r[0] + r[4] - r[1] - r[2] - r[3]);
    // The boost less a fast developer's small yearly growth may pass the
    // largest move a line takes; it is held there.
    Modify(nTeam, nPlayer, THIS_SEASON,
           Min(MAXIMUM_MODIFIER,
               COLLEGE_BOOST[position] - Mul_Div(50, 100, Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2))),
           MODIFY_GROWTH);
    int32_t down = Random(20);
    int32_t up = Random(20);
    // The cap matters for the latest season, whose share is 110: with up 5 and down 8 it comes to
    // 107 and is held at 100, so he starts every game he plays.
    int32_t d = Min(100, share + up - down);
    int32_t games = COLLEGE_GAMES - missed;
    int32_t starts = Mul_Div(games, d, 100);
    // A game he did not start counts as a fifth of a full one: 12 games at 50 percent are 6 starts
    // plus 6 * 20 / 100, about 7 full games.
    int32_t fullGames = starts + Mul_Div(games - starts, 20, 100);
    if (position == POS_WR) fullGames = Mul_Div(fullGames, 120, 100);
    // With 12 full games the divisor is 1000 * 16 / 12, about 1,333, so a counter of 1,000 with
    // equal draws becomes about 750, which is 12 sixteenths of a full season.
    int32_t divisor = Mul_Div(1000, FULL_SEASON_GAMES, fullGames);
    // Stats 0 and 1 are games and starts; they are not scaled but set directly after the loop.
    for (int stat = 2; stat < SEASON_STATS; ++stat) {
        int32_t plus = Random(200);
        int32_t minus = Random(200);
        Set_Season_Stat(
            nTeam, nPlayer, THIS_SEASON, stat,
            Mul_Div(Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, stat), 1000 + plus - minus, divisor));
    }
    Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, 0, games);
    Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, 1, starts);
    if (Group_Of_Position(position) == GROUP_LINE) {
        // Penalties and their yards were scaled with separate draws and may no longer fit
        // together, so the yards are held between 6 and 9 per penalty. Five penalties with 50
        // yards become 45.
        int32_t penalties = Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, 10);
        int32_t yards = Clamp(6 * penalties, 9 * penalties, Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, 11));
        Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, 11, Round_To_Multiple(yards, 5));
    }
    if (position == POS_K) {
        // Made kicks (9, 11, ..., 17) never exceed their attempts (8, 10, ..., 16).
        for (int made = 9; made <= 17; made += 2) {
            // Each made count stands one index after its attempts, and the two were scaled by
            // different draws, so the made count can overtake the attempts.
            int32_t attempts = Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, made - 1);
            if (Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, made) > attempts)
                Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, made, attempts);
        }
    }
}

// Copies the THIS_SEASON line into a new history row, so it has to run after the season is played
// and before that line is cleared. When no row can be opened, the season is dropped without a
// message.
void Record_College_Season(int nTeam, int nPlayer, int32_t year, int32_t experience) {
    int32_t row = Open_History_Row(nTeam, nPlayer, false);
    if (row == NO_HISTORY_ROW) return;
    Set_History_Year(row, year);
    Set_History_Team(row, NO_TEAM);
    Set_History_Experience(row, experience);
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        Set_History_Stat(row, stat, Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, stat));
}

// The first slot of the pool teams 38..40 still below its size.
bool Next_College_Slot(int* pTeam, int* pPlayer) {
    for (int nTeam = COLLEGE_POOL_FIRST; nTeam <= COLLEGE_POOL_LAST; ++nTeam) {
        // A free slot at or beyond the pool's size counts as no slot, and the search moves to the
        // next pool team.
        int slot = Find_Empty_Slot(nTeam);
        if (slot != NO_PLAYER && slot < COLLEGE_POOL_SIZE[nTeam - COLLEGE_POOL_FIRST]) {
            *pTeam = nTeam;
            *pPlayer = slot;
            return true;
        }
    }
    return false;
}

// A college player turned professional at a random age.
void Make_Veteran(int nTeam, int nPlayer) {
    int32_t d = Random_Index(20);
    Set_Vital_Stat(nTeam, nPlayer, VS_AGE, 22 + d);
    // The cut shrinks with age: at 22 (d = 0) it is -380, at 32 (d = 10) it is -280. The birth
    // date has to be drawn again afterwards, because the one from Assign_Body matched his college
    // age.
    Modify(nTeam, nPlayer, PREDICTED, 10 * d - 380, MODIFY_GROWTH);
    Assign_Birth_Date(nTeam, nPlayer);
    // Replaces the negative college class. Generate_College_History refuses such a player, so the
    // history must already be written by now.
    Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, 0);
    Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, MINIMUM_SALARY);
    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, 0);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, 3);
    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, 3);
}

// The line count comes from a stored setting, not from the file itself, so the drawn line may no
// longer exist. The fallback covers that case as well as a zero count, a file that cannot be
// opened and a blank line.
void Draw_Name(int kind, char* dst, std::size_t size, const char* fallback) {
    int32_t count = Name_Line_Count(kind);
    int32_t line = Random_Index(count);
    dst[0] = 0;
    if (count > 0) Read_Name_Line(kind, line, dst, size);
    if (dst[0] == 0) Copy_Fixed_String(dst, size, fallback);
}

} // namespace

// Returns 1 on success and 0 for a bad argument or when no template turns up; in both failures the
// slot keeps its old content. On success any player already in the slot is replaced.
int Fabricate_Player(int nTeam, int nPlayer, int position) {
    if (!Valid_Team(nTeam) || !Slot_In_Range(nPlayer) || !Known_Position(position)) {
        Log_Error("Invalid argument in Fabricate_Player(%d,%d,%d)", nTeam, nPlayer, position);
        return 0;
    }
    const PLAYER_TEMPLATE* pTemplate = Draw_Template(position);
    if (!pTemplate) return 0;
    Start_From_Template(nTeam, nPlayer, *pTemplate);
    // Needs the position and predicted line from the template, and sets the age, peak age,
    // development rates and college class that the steps below read.
    Assign_Body(nTeam, nPlayer);
    // Spread his ability around the template's ...
    Modify(nTeam, nPlayer, PREDICTED, 30 - Random(ABILITY_SPREAD[position]), MODIFY_GROWTH);
    // ... and roll it back, so that he needs to grow to his peak age to regain it.
    int32_t years =
        Max(0, Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE) - Get_Vital_Stat(nTeam, nPlayer, VS_AGE));
    int32_t m = years * Get_Development_Modifier(nTeam, nPlayer);
    // A player at or past his peak has years = 0 and so m = 0; he is still rolled back by at least
    // 100. Five years at a modifier of 40 give 200, which stays as it is.
    if (m < 100) m = 100 + Random(100);
    Modify(nTeam, nPlayer, PREDICTED, -m, MODIFY_GROWTH);
    // The cap comes after both ability changes and before the college seasons, which are played
    // from this same line.
    if (Group_Of_Position(position) == GROUP_SKILL) Cap_Rushing(nTeam, nPlayer);
    Generate_College_History(nTeam, nPlayer);
    Open_History_Row(nTeam, nPlayer, true);
    Assign_Name(nTeam, nPlayer);
    Assign_Key_Code(nTeam, nPlayer);
    return 1;
}

// Each attempt draws a new position, so one position without a matching template does not make the
// whole creation fail.
int Create_Player(int nTeam, int nPlayer) {
    for (int attempt = 0; attempt < CREATION_ATTEMPTS; ++attempt) {
        if (Fabricate_Player(nTeam, nPlayer, Random_Index(NUM_POSITIONS))) return 1;
    }
    return 0;
}

void Create_College_Class() {
    Open_Progress("Setting Up College Draft...", PROGRESS_PERCENT, COLLEGE_CLASS_SIZE);
    for (int n = 0; n < COLLEGE_CLASS_SIZE; ++n) {
        int nTeam = NO_TEAM;
        int nPlayer = NO_PLAYER;
        // Running out of room is not an error: the loop ends and the players made so far are still
        // sorted.
        if (!Next_College_Slot(&nTeam, &nPlayer)) break;
        bool bMade = false;
        for (int attempt = 0; attempt < CREATION_ATTEMPTS && !bMade; ++attempt)
            bMade = Fabricate_Player(nTeam, nPlayer, Choose_Rookie_Position()) != 0;
        // After a failure the players already made stay in the pool, and the sort at the end is
        // skipped.
        if (!bMade) {
            Close_Progress();
            Show_Message("Error in Fabricate_Player()", "Unable to create rookie player. Please restore %s.",
                         "Universe.dat");
            return;
        }
        Step_Progress(1);
    }
    Close_Progress();
    if (g_pSortCollegePool) g_pSortCollegePool();
}

int Create_Veteran(int nTeam, int nPlayer, int position) {
    if (!Fabricate_Player(nTeam, nPlayer, position)) return 0;
    Make_Veteran(nTeam, nPlayer);
    return 1;
}

int Create_Free_Agent(int nTeam, int nPlayer) {
    if (!Create_Player(nTeam, nPlayer)) return 0;
    Make_Veteran(nTeam, nPlayer);
    return 1;
}

int Choose_Rookie_Position() {
    int32_t r = Random_Index(ROOKIE_DRAW_TOTAL);
    // Position p owns the draws from the sum of the weights before it up to its own sum: with
    // weights 5 and 10 first, r = 4 gives position 0 and r = 5 position 1. A weight of 0 is never
    // chosen.
    int32_t sum = 0;
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        sum += ROOKIE_DRAW_WEIGHT[position];
        if (sum > r) return position;
    }
    return POS_P;
}

void Assign_Body(int nTeam, int nPlayer) {
    int position = Checked_Position(nTeam, nPlayer, "Assign_Body");
    if (position < 0) return;
    for (int index : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS, VS_INJURY_WEEKS})
        Set_Vital_Stat(nTeam, nPlayer, index, 0);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, -1);
    Set_Vital_Stat(nTeam, nPlayer, VS_LAST_INJURY, -1);
    Assign_Player_ID(nTeam, nPlayer);
    Draw_Frame(nTeam, nPlayer, AVERAGE_HEIGHT[position], BUILD_PERCENT[position]);
    if (position == POS_RB && Random(100) < FULLBACK_PERCENT) {
        // A fullback: a tight end's frame, a blocker more than a runner.
        Draw_Frame(nTeam, nPlayer, AVERAGE_HEIGHT[POS_TE], BUILD_PERCENT[POS_TE]);
        Modify(nTeam, nPlayer, PREDICTED, FULLBACK_MODIFIER, MODIFY_REGRESSION);
        Random(10);
    }
    // The time depends on weight and on a predicted rating, so it has to wait until a fullback's
    // new frame and lowered line are in place.
    Set_Vital_Stat(nTeam, nPlayer, VS_FORTY, Get_Forty_Time(nTeam, nPlayer));
    if (position == POS_RB || position == POS_TE || position == POS_WR) {
        // The cached Blocking rating follows the new body.
        Set_Season_Stat(nTeam, nPlayer, PREDICTED, 3, 0);
        Get_Season_Stat(nTeam, nPlayer, PREDICTED, RATING_BLOCKING);
    }
    Draw_Development_Profile(nTeam, nPlayer);
    // The score is taken before Fabricate_Player spreads and rolls back his ability, so it
    // reflects the template's level as adjusted here. Draw_College_Class reads it, and
    // Assign_Birth_Date needs the age set there, which fixes the order of these last steps.
    Set_Vital_Stat(nTeam, nPlayer, VS_COLLEGE_SCORE,
                   Get_Season_Stat(nTeam, nPlayer, PREDICTED, RATING_OVERALL));
    Draw_College_Class(nTeam, nPlayer);
    Assign_College(nTeam, nPlayer);
    Assign_Birth_Date(nTeam, nPlayer);
}

void Assign_Player_ID(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Assign_Player_ID(%d,%d)", nTeam, nPlayer);
        return;
    }
    constexpr int64_t MAX_ID = std::numeric_limits<int32_t>::max();
    // IDs are grouped by season, team and slot; an ID is taken only when it is
    // positive, fits and no player holds it.
    int64_t base = nPlayer + 100 * nTeam + 10000 * static_cast<int64_t>(Get_Season_Index()) + 10101;
    // Refusing 0 lets the code below use id == 0 to mean that nothing has been found yet.
    auto Free = [](int64_t id) {
        return id > 0 && id <= MAX_ID && !Find_Player_ID(nullptr, static_cast<int32_t>(id));
    };
    struct STAGE {
        int attempts;
        int64_t width;
    };
    int64_t id = 0;
    // Slot 7 of team 3 in season index 2 has base 7 + 300 + 20000 + 10101 = 30408, so the first
    // stage draws from the 256 IDs starting at 30408 * 256 = 7,784,448. If its tries run out, the
    // second stage uses a block of 4,096 IDs.
    for (STAGE stage : {STAGE{1000, 256}, STAGE{10000, 4096}}) {
        // A stage whose IDs cannot fit is skipped.
        if (base <= 0 || base > (MAX_ID - stage.width + 1) / stage.width) continue;
        for (int attempt = 0; attempt < stage.attempts && id == 0; ++attempt) {
            int64_t candidate = Random_Int32() % stage.width + stage.width * base;
            if (Free(candidate)) id = candidate;
        }
        if (id != 0) break;
    }
    // The last resort ignores the grouping and draws from 28 bits, which keeps the ID positive; it
    // repeats until a free one turns up.
    while (id == 0) {
        int64_t candidate = Random_Int32() & 0x0FFFFFFFu;
        if (Free(candidate)) id = candidate;
    }
    Set_Vital_Stat(nTeam, nPlayer, VS_ID, static_cast<int32_t>(id));
}

void Assign_College(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Assign_College(%d,%d)", nTeam, nPlayer);
        return;
    }
    // The lower of two draws: the big football schools at the top of the list
    // send the most players.
    int32_t first = Random_Index(NUM_COLLEGES);
    int32_t second = Random_Index(NUM_COLLEGES);
    int32_t college = Min(first, second);
    Set_Vital_Stat(nTeam, nPlayer, VS_COLLEGE, college);
    // The buffer has the size of the record's own field, so a long college name is cut here to
    // what the record can hold.
    char name[sizeof(PLAYER_RECORD::szCollege)];
    Copy_Fixed_String(name, sizeof name, College_Name(college));
    Set_College(nTeam, nPlayer, name);
}

void Assign_Birth_Date(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Assign_Birth_Date(%d,%d)", nTeam, nPlayer);
        return;
    }
    constexpr int32_t SEPTEMBER = 8;
    int32_t day = Random_Index(365);
    int32_t month = Month_Of_Day(day);
    // The season starts in September: a player born from then on is a year older.
    int32_t year = Get_Season_Year() - Get_Vital_Stat(nTeam, nPlayer, VS_AGE) - (month >= SEPTEMBER ? 1 : 0);
    // Months and days count from 0, hence the two + 1. For season 2000, age 21, month 9 and day
    // 14, the year is 2000 - 21 - 1 = 1978 and the stored date 19781015.
    Set_Vital_Stat(nTeam, nPlayer, VS_BIRTH_DATE, year * 10000 + (month + 1) * 100 + Day_Of_Month(day) + 1);
}

void Assign_Name(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid player in Assign_Name(%d,%d)", nTeam, nPlayer);
        return;
    }
    char first[sizeof(PLAYER_RECORD::szFirstName)];
    char last[sizeof(PLAYER_RECORD::szLastName)];
    Draw_Name(FIRST_NAME_FILE, first, sizeof first, "John");
    Draw_Name(LAST_NAME_FILE, last, sizeof last, "Smith");
    Set_First_Name(nTeam, nPlayer, first);
    Set_Last_Name(nTeam, nPlayer, last);
}

void Assign_Key_Code(int nTeam, int nPlayer) {
    int position = Checked_Position(nTeam, nPlayer, "Assign_Key_Code");
    if (position < 0) return;
    char key[16];
    // A draw of 6 gives the position's letter and "007"; about half of the keys also get a
    // trailing "a".
    std::snprintf(key, sizeof key, "%c%03d", KEY_LETTER[position], Random(KEY_RANGE[position]) + 1);
    if (Random(100) < 50) std::strcat(key, "a");
    Set_Player_Key(nTeam, nPlayer, key);
}

int32_t Get_Forty_Time(int nTeam, int nPlayer) {
    int position = Checked_Position(nTeam, nPlayer, "Get_Forty_Time");
    if (position < 0 || FORTY_BASE_TIME[position] == 0) return 0;
    int32_t rating = Get_Season_Stat(nTeam, nPlayer, PREDICTED, FORTY_RATING[position]);
    // Positive when he is lighter than typical for his position, which lowers his time. At 30
    // below the typical weight it is 10; with a rating equal to the base and a coefficient of 5,
    // that takes 5 * 10 / 25 = 2 off the base time.
    int32_t heavier = (Typical_Weight(position) - Get_Vital_Stat(nTeam, nPlayer, VS_WEIGHT)) / 3;
    return FORTY_BASE_TIME[position] -
           Mul_Div(FORTY_COEFFICIENT[position], rating + heavier - FORTY_BASE_RATING[position], 25);
}

void Generate_College_History(int nTeam, int nPlayer) {
    int position = Checked_Position(nTeam, nPlayer, "Generate_College_History");
    if (position < 0) return;
    // The class gives the number of seasons: a freshman (-4) has 1 and a senior (-1) has 4. A
    // veteran's 0 would give 5 and is turned away below.
    int32_t seasons = Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE) - FRESHMAN + 1;
    if (seasons < 1 || seasons > MAX_COLLEGE_SEASONS) {
        Log_Error("Not a college player in Generate_College_History(%d,%d)", nTeam, nPlayer);
        return;
    }
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    int32_t peak = Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE);
    // Back to the ability of his first college season; each season below his
    // peak age gives one year's growth back.
    int32_t growth = Mul_Div(50, 100, Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2));
    // Must equal the number of growth steps the loop gives back. With 4 seasons, age 22 and peak
    // 20 it is 4 - 2 = 2, and the loop adds growth at ages 18 and 19 only.
    int32_t years = seasons - Max(0, age - peak);
    Modify(nTeam, nPlayer, PREDICTED, -growth * years, MODIFY_GROWTH);
    int32_t year = Get_Season_Year();
    for (int32_t i = 0; i < seasons; ++i) {
        // The season is played on a copy because playing it changes the line in place, while
        // PREDICTED has to carry his ability on to the next season.
        Copy_Season_Stats(nTeam, nPlayer, THIS_SEASON, PREDICTED);
        // The shares are stored latest season first: with 4 seasons, i = 0 takes 10 percent and i
        // = 3 takes 110.
        Play_College_Season(nTeam, nPlayer, position, COLLEGE_SHARE[seasons - i - 1]);
        // For a senior in season 2000 this writes the years 1996 to 1999 with experience -4 to -1.
        Record_College_Season(nTeam, nPlayer, year - seasons + i, FRESHMAN + i);
        // Leaves the current season empty, so no college numbers count towards his first
        // professional year.
        Clear_Season_Stats(nTeam, nPlayer, THIS_SEASON);
        if (age - seasons + i < peak) Modify(nTeam, nPlayer, PREDICTED, growth, MODIFY_GROWTH);
    }
}

void Set_College_Pool_Sort_Function(College_Pool_Sort_Function pFunction) {
    g_pSortCollegePool = pFunction;
}

void Install_Player_Creation_Hook() {
    // Create_Veteran is the function handed over, so players made through this hook have a fixed
    // position, a random age and a three-year minimum contract.
    Set_Player_Creation_Function(Create_Veteran);
}
