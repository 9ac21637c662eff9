// Season record rows: the yearly results of a team, its current record and
// the franchise totals.
#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "platform/error_log.h"

#include <cstdio>

namespace {

bool Record_Row_In_Range(int nYear, const char* op) {
    if (nYear >= 0 && nYear < SEASON_RECORD_ROWS) return true;
    Log_Error("Invalid nYear in %s: %d", op, nYear);
    return false;
}

bool Record_Field_In_Range(int index, const char* op) {
    if (index >= 0 && index < SEASON_RECORD_FIELDS) return true;
    Log_Error("Invalid index in %s(%d)", op, index);
    return false;
}

bool Regular_Season_Week() {
    // Weeks are counted from the season's start, so all before the first phase boundary belong to
    // the regular season. The win and loss functions choose their fields by this.
    return Get_Week() < Universe().phaseWeeks[0];
}

void Add_To_Record(int nTeam, int index) {
    // Works on the row of the current season index directly, without the step back that
    // Get_Team_Record_Stat makes during the draft.
    int row = Get_Season_Index();
    Set_Team_Yearly_Stat(nTeam, row, index, Get_Team_Yearly_Stat(nTeam, row, index) + 1);
}

} // namespace

int32_t Get_Team_Yearly_Stat(int nTeam, int nYear, int index) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Get_Team_Record_Stat()");
        return 0;
    }
    if (!Record_Row_In_Range(nYear, "Get_Team_Yearly_Stat") ||
        !Record_Field_In_Range(index, "Get_Team_Yearly_Stat"))
        return 0;
    // Reached only with all three indices checked; a bad one is logged and reads as 0.
    return Team_Block(nTeam).seasonRecords[nYear][index];
}

void Set_Team_Yearly_Stat(int nTeam, int nYear, int index, int32_t value) {
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Set_Team_Yearly_Stat()");
        return;
    }
    if (!Record_Row_In_Range(nYear, "Set_Team_Yearly_Stat") ||
        !Record_Field_In_Range(index, "Set_Team_Yearly_Stat"))
        return;
    Team_Block(nTeam).seasonRecords[nYear][index] = value;
}

int32_t Get_Team_Record_Stat(int nTeam, int index) {
    // While the draft runs the row before the current index is read, so the standings shown are
    // still those of the previous season. At index 0 this asks for row -1, which is logged and
    // reads as 0.
    int row = Get_Season_Index() - (Draft_Is_Running() ? 1 : 0);
    return Get_Team_Yearly_Stat(nTeam, row, index);
}

void Set_Team_Record_Stat(int nTeam, int index, int32_t value) {
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Set_Team_Record_Stat()");
        return;
    }
    // Writes to the row of the current index even during the draft, when the getter reads the one
    // before it.
    Set_Team_Yearly_Stat(nTeam, Get_Season_Index(), index, value);
}

int32_t Get_Team_Wins(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_WINS);
}
int32_t Get_Team_Losses(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_LOSSES);
}
int32_t Get_Team_Ties(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_TIES);
}
int32_t Get_Team_Home_Wins(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_HOME_WINS);
}
int32_t Get_Team_Home_Losses(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_HOME_LOSSES);
}
int32_t Get_Team_Home_Ties(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_HOME_TIES);
}
int32_t Get_Team_Road_Wins(int nTeam) {
    // Road figures are not stored but derived, so a home field must only be raised together with
    // its total, as the Add functions do.
    return Get_Team_Wins(nTeam) - Get_Team_Home_Wins(nTeam);
}
int32_t Get_Team_Road_Losses(int nTeam) {
    return Get_Team_Losses(nTeam) - Get_Team_Home_Losses(nTeam);
}
int32_t Get_Team_Road_Ties(int nTeam) {
    return Get_Team_Ties(nTeam) - Get_Team_Home_Ties(nTeam);
}
int32_t Get_Team_Games_Played(int nTeam) {
    // Playoff games are not included, since their wins and losses go to fields of their own.
    return Get_Team_Wins(nTeam) + Get_Team_Losses(nTeam) + Get_Team_Ties(nTeam);
}
int32_t Get_Team_Playoff_Losses(int nTeam) {
    return Get_Team_Record_Stat(nTeam, SR_PLAYOFF_LOSSES);
}

int32_t Get_Team_Winning_Percentage(int nTeam) {
    int32_t w = Get_Team_Wins(nTeam);
    int32_t l = Get_Team_Losses(nTeam);
    int32_t t = Get_Team_Ties(nTeam);
    // Per mille, a tie counting as half a win; doubling both sides keeps that in integers. 9-4-1
    // gives 1000 * 19 / 28 = 679.
    return Mul_Div(1000, t + 2 * w, 2 * (w + l + t));
}

// Ties appear only if there are any: (9-4-1) but (9-5). A buffer that is too small gets a
// shortened, still terminated text.
void Get_Team_Record_Text(int nTeam, char* dst, std::size_t capacity) {
    int32_t ties = Get_Team_Ties(nTeam);
    if (ties != 0) {
        std::snprintf(dst, capacity, "(%d-%d-%d)", Get_Team_Wins(nTeam), Get_Team_Losses(nTeam), ties);
    } else {
        std::snprintf(dst, capacity, "(%d-%d)", Get_Team_Wins(nTeam), Get_Team_Losses(nTeam));
    }
}

void Add_Team_Win(int nTeam, bool bHome) {
    if (nTeam < 0 || nTeam >= LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Add_Team_Win()");
        return;
    }
    // A playoff win goes to its own field only and ignores bHome, so the regular record and the
    // percentage stay as they were.
    if (!Regular_Season_Week()) {
        Add_To_Record(nTeam, SR_PLAYOFF_WINS);
        return;
    }
    Add_To_Record(nTeam, SR_WINS);
    if (bHome) Add_To_Record(nTeam, SR_HOME_WINS);
}

void Add_Team_Loss(int nTeam, bool bHome) {
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Add_Team_Loss()");
        return;
    }
    if (!Regular_Season_Week()) {
        // The playoff branch has a narrower team check, which refuses any number from LEAGUE_TEAMS
        // up.
        Add_Team_Playoff_Loss(nTeam);
        return;
    }
    Add_To_Record(nTeam, SR_LOSSES);
    if (bHome) Add_To_Record(nTeam, SR_HOME_LOSSES);
}

void Add_Team_Playoff_Loss(int nTeam) {
    if (nTeam < 0 || nTeam >= LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Add_Team_Playoff_Loss()");
        return;
    }
    Add_To_Record(nTeam, SR_PLAYOFF_LOSSES);
}

void Add_Team_Tie(int nTeam, bool bHome) {
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Add_Team_Tie()");
        return;
    }
    // No week is checked, so a tie goes to the regular record at any time.
    Add_To_Record(nTeam, SR_TIES);
    if (bHome) Add_To_Record(nTeam, SR_HOME_TIES);
}

// Posts the result once for each side, with the home flag set only for nHome. It does not notice a
// game entered twice.
void Record_Game_Result(int nVisitor, int nHome, int32_t visitorScore, int32_t homeScore) {
    if (homeScore > visitorScore) {
        Add_Team_Win(nHome, true);
        Add_Team_Loss(nVisitor, false);
    } else if (visitorScore > homeScore) {
        Add_Team_Win(nVisitor, false);
        Add_Team_Loss(nHome, true);
    } else {
        Add_Team_Tie(nHome, true);
        Add_Team_Tie(nVisitor, false);
    }
}

int32_t Get_Franchise_History(int nTeam, int kind) {
    if (kind < FH_SCORE || kind > FH_LEAGUE_TITLES) {
        Log_Error("Invalid kind in Get_Franchise_History(%d)", kind);
        return 0;
    }
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Get_Team_Record_Stat()");
        return 0;
    }
    // The index doubles as the number of finished seasons: rows 0 to index - 1 are added up and
    // the running season is left out.
    int32_t seasons = Get_Season_Index();
    // Too high an index is logged but not fatal, as the loop stops at the last row.
    if (seasons > SEASON_RECORD_ROWS) Log_Error("Invalid nYear in Get_Team_Yearly_Stat: %d", seasons - 1);
    // Totals by kind; 0 holds nothing.
    int32_t total[FH_LEAGUE_TITLES + 1] = {};
    for (int y = 0; y < Min(seasons, SEASON_RECORD_ROWS); ++y) {
        total[FH_WINS] += Get_Team_Yearly_Stat(nTeam, y, SR_WINS);
        total[FH_LOSSES] += Get_Team_Yearly_Stat(nTeam, y, SR_LOSSES);
        total[FH_TIES] += Get_Team_Yearly_Stat(nTeam, y, SR_TIES);
        total[FH_PLAYOFF_WINS] += Get_Team_Yearly_Stat(nTeam, y, SR_PLAYOFF_WINS);
        total[FH_PLAYOFF_LOSSES] += Get_Team_Yearly_Stat(nTeam, y, SR_PLAYOFF_LOSSES);
        int32_t finish = Get_Team_Yearly_Stat(nTeam, y, SR_FINISH);
        // Finishes are compared by rank, so a season that ends above the last threshold raises all
        // three totals.
        if (finish > FINISH_SECOND) ++total[FH_PLAYOFF_APPEARANCES];
        if (finish > FINISH_DIVISIONAL_ROUND) ++total[FH_CONFERENCE_TITLES];
        if (finish > FINISH_CONFERENCE_CHAMPION) ++total[FH_LEAGUE_TITLES];
    }
    if (kind != FH_SCORE) return total[kind];

    int32_t w = total[FH_WINS];
    int32_t l = total[FH_LOSSES];
    int32_t t = total[FH_TIES];
    // Playoff wins enter above the line but playoff games not below it, so the value may pass
    // 1000. 10-4 with 2 playoff wins gives 1000 * 24 / 28 = 857 instead of 714.
    int32_t p = Mul_Div(1000, t + 2 * (w + total[FH_PLAYOFF_WINS]), 2 * (w + l + t));
    int32_t b = Get_Team_Financial_Stat(nTeam, FS_RATING_BONUS);
    // Ten seasons or more weigh fully; the clamp keeps the product in range.
    int32_t n = Square_Root(Clamp(0, SEASON_RECORD_ROWS, seasons) * 100000);
    // A negative bonus can outweigh the percentage; the score then stops at 0.
    return Max(0, Mul_Div(p + b, Min(1000, n), 1000));
}
