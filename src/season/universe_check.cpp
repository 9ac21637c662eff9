/*
 * Walks the whole league block and collects one text line for each broken rule it finds.
 * Check_Universe runs the checks one after another and hands each the same VIOLATIONS object,
 * which counts every finding but keeps a limited number of lines. A check does not stop the ones
 * after it, so each tests a stored number for its range before using it as an index. Most checks
 * compare the block with itself: schedule entries with their counterparts, history rows with the
 * players who name them, and season totals with the played game records.
 */
#include "season/universe_check.h"

#include "database/financial_stats.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// Indexed by the result of Class_Of, so the order must follow the class numbers. Check_Rosters
// also relies on those numbers rising in roster order.
constexpr const char* CLASS_NAMES[] = {"offence", "defence", "kicking"};
// Zero cannot mean "unowned", because place 0 is team 0 slot 0.
constexpr int NO_OWNER = -1;
// A player's draft field: (drafting team + 1) x 10000 + year of the draft.
constexpr int32_t DRAFT_TEAM_UNIT = 10000;

// The lines found so far: the first MAX_LISTED_VIOLATIONS, and a count of all.
class VIOLATIONS {
  public:
    // The attribute counts the hidden object pointer as argument 1, which makes the format
    // argument 2 and the first value argument 3.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Callable on an expiring object only, since it empties the list. With 103 findings it returns
    // 101 lines: the 100 kept ones and "... and 3 more violations".
    std::vector<std::string> Lines() && {
        if (m_Found > MAX_LISTED_VIOLATIONS)
            m_Lines.push_back("... and " + std::to_string(m_Found - MAX_LISTED_VIOLATIONS) +
                              " more violations");
        // A member is not moved implicitly on return; without the move the whole list would be
        // copied.
        return std::move(m_Lines);
    }

  private:
    std::vector<std::string> m_Lines;
    // Keeps rising after m_Lines is full; the difference between the two is what the closing line
    // reports.
    int m_Found = 0;
};

// Formats one finding as printf does. Text beyond 255 characters is cut off by vsnprintf and does
// not overrun the buffer.
void VIOLATIONS::Add(const char* format, ...) {
    // Must come before the early return, or findings beyond the limit would be lost from the
    // total.
    ++m_Found;
    if (m_Lines.size() >= static_cast<std::size_t>(MAX_LISTED_VIOLATIONS)) return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    m_Lines.emplace_back(line);
}

// Does no range check: callers pass loop indices or numbers they have already tested.
const PLAYER_RECORD& Record(int nTeam, int nPlayer) {
    return Universe().teams[nTeam].players[nPlayer];
}

// An ID of 0 marks an empty slot, so the rest of the record has no meaning for these checks then.
bool Occupied(int nTeam, int nPlayer) {
    return Record(nTeam, nPlayer).vital[VS_ID] != 0;
}

int Stored_Position(int nTeam, int nPlayer) {
    return Record(nTeam, nPlayer).vital[VS_POSITION];
}

// Must hold before Class_Of is called or CLASS_NAMES is indexed with its result.
bool Position_Valid(int position) {
    return position >= 0 && position < NUM_POSITIONS;
}

// The class of a position already found valid.
int Class_Of(int position) {
    return Class_Of_Position(position);
}

// Any stored byte or int as a team number: a league team that exists.
bool Existing_League_Team(int nTeam) {
    return League_Team_Number(nTeam) && Valid_Team(nTeam);
}

// Existing teams hold the lowest numbers; a team slot that does not exist is
// empty.
void Check_Teams(VIOLATIONS& v) {
    // Remembers the lowest missing team number. If team 30 is missing and 31 exists, team 31 is
    // reported as existing after 30, and so is each later existing team. An unknown control value
    // gets its own line and then counts as existing here.
    int firstMissing = NO_TEAM;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        int32_t control = Universe().teams[t].values[TEAM_CONTROL];
        if (control != CONTROL_NONE && control != CONTROL_COMPUTER && control != CONTROL_HUMAN)
            v.Add("team %d: control value %d", t, control);
        if (control == CONTROL_NONE) {
            if (firstMissing == NO_TEAM) firstMissing = t;
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                if (Occupied(t, s)) {
                    v.Add("team %d slot %d: player %d in a team that does not exist", t, s,
                          Record(t, s).vital[VS_ID]);
                    // One leftover player is enough to report the slot; the others would only
                    // repeat the finding.
                    break;
                }
            }
        } else if (firstMissing != NO_TEAM) {
            v.Add("team %d: exists after the missing team %d", t, firstMissing);
        }
    }
}

// Every roster is contiguous from slot 0 and every player has a position; a
// league team's roster runs offence, defence, kicking.
void Check_Rosters(VIOLATIONS& v, const UNIVERSE_CHECK_OPTIONS& options) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        // Start of the gap being followed. With slots 0 to 4 filled, 5 and 6 empty and 7 filled,
        // slot 5 is reported as empty before slot 7. Empty slots at the end of the roster have no
        // player after them and give no line.
        int firstEmpty = NO_PLAYER;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Occupied(t, s)) {
                if (firstEmpty == NO_PLAYER) firstEmpty = s;
                continue;
            }
            if (firstEmpty != NO_PLAYER) {
                v.Add("team %d slot %d: empty slot before occupied slot %d", t, firstEmpty, s);
                firstEmpty = NO_PLAYER; // one complaint per gap
            }
            if (!Position_Valid(Stored_Position(t, s)))
                v.Add("team %d slot %d: player %d has position %d", t, s, Record(t, s).vital[VS_ID],
                      Stored_Position(t, s));
        }
    }
    // The order of the classes is tested for existing league teams alone, while the gap and
    // position tests above cover all team blocks.
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Existing_League_Team(t)) continue;
        int previous = NO_PLAYER;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            // A bad position was already reported above and has no class to compare, so the player
            // is skipped and previous stays on the last usable one.
            if (!Occupied(t, s) || !Position_Valid(Stored_Position(t, s))) continue;
            if (previous != NO_PLAYER &&
                Class_Of(Stored_Position(t, s)) < Class_Of(Stored_Position(t, previous))) {
                v.Add("team %d slot %d: %s player after the %s player of slot %d", t, s,
                      CLASS_NAMES[Class_Of(Stored_Position(t, s))],
                      CLASS_NAMES[Class_Of(Stored_Position(t, previous))], previous);
                // Only the first step backwards is reported, because one misplaced player could
                // otherwise cause a series of follow-up lines.
                break;
            }
            previous = s;
        }
        // Applies to computer teams alone; a team run by a human may exceed the limit without a
        // line here.
        if (options.bRosterLimit && Universe().teams[t].values[TEAM_CONTROL] == CONTROL_COMPUTER &&
            Count_Players(t) > ROSTER_LIMIT)
            v.Add("team %d: %d players, above the roster limit of %d", t, Count_Players(t), ROSTER_LIMIT);
    }
}

// Player IDs are unique over all 41 team blocks.
void Check_Player_Ids(VIOLATIONS& v) {
    // Packs team and slot into one number: team 3 slot 12 is 3 x 80 + 12 = 252, and 252 / 80 and
    // 252 % 80 give 3 and 12 back.
    struct PLACE {
        int32_t id;
        int place; // team x 80 + slot
    };
    std::vector<PLACE> places;
    places.reserve(TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s)) places.push_back({Record(t, s).vital[VS_ID], t * PLAYERS_PER_TEAM + s});
        }
    }
    // Sorting by ID puts duplicates side by side, so comparing neighbours finds them all. The tie
    // on place makes the order of the lines repeatable, as std::sort keeps no order among equals.
    std::sort(places.begin(), places.end(),
              [](const PLACE& a, const PLACE& b) { return a.id != b.id ? a.id < b.id : a.place < b.place; });
    // An ID held three times gives two lines, one for each neighbouring pair.
    for (std::size_t i = 1; i < places.size(); ++i) {
        if (places[i].id != places[i - 1].id) continue;
        const PLACE& a = places[i - 1];
        const PLACE& b = places[i];
        v.Add("player ID %d: team %d slot %d and team %d slot %d", b.id, a.place / PLAYERS_PER_TEAM,
              a.place % PLAYERS_PER_TEAM, b.place / PLAYERS_PER_TEAM, b.place % PLAYERS_PER_TEAM);
    }
}

// Each row in use (year not 0) belongs to exactly one player, who lists it
// once or holds it as his current row; a free row belongs to nobody.
void Check_History_Rows(VIOLATIONS& v) {
    // Filled by the claims of all players: owner holds the place of the first player to name a
    // row, and listed tells whether a history list has named it.
    std::vector<int> owner(HISTORY_ROWS, NO_OWNER);
    std::vector<bool> listed(HISTORY_ROWS, false);
    // Records one player's hold on a row. The same player may name a row once in his list and
    // again as his current row; a second mention in the list, or a mention by another player, is
    // reported.
    auto claim = [&](int t, int s, int32_t row, bool bListed) {
        if (row == NO_HISTORY_ROW) return;
        const char* what = bListed ? "the history list" : "the current history row";
        // Has to return before the row is used, since it indexes both the block's table and the
        // local vectors.
        if (row < 0 || row >= HISTORY_ROWS) {
            v.Add("team %d slot %d: %s names history row %d, outside the table", t, s, what, row);
            return;
        }
        // The claim goes on after this line, so a free row held by two players is reported for
        // that as well.
        if (Universe().historyRows[row].year == 0)
            v.Add("team %d slot %d: %s names the free history row %d", t, s, what, row);
        int place = t * PLAYERS_PER_TEAM + s;
        if (owner[row] == NO_OWNER) {
            owner[row] = place;
        } else if (owner[row] != place) {
            v.Add("history row %d: held by team %d slot %d and team %d slot %d", row,
                  owner[row] / PLAYERS_PER_TEAM, owner[row] % PLAYERS_PER_TEAM, t, s);
        } else if (bListed && listed[row]) {
            v.Add("team %d slot %d: history row %d listed twice", t, s, row);
        }
        if (bListed) listed[row] = true;
    };
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Occupied(t, s)) continue;
            const PLAYER_RECORD& p = Record(t, s);
            for (int32_t row : p.history) claim(t, s, row, true);
            claim(t, s, p.currentHistory, false);
        }
    }
    // Runs after every claim has been made; before that, a row without an owner might still find
    // one.
    for (int32_t row = 0; row < HISTORY_ROWS; ++row) {
        int32_t year = Universe().historyRows[row].year;
        if (year != 0 && owner[row] == NO_OWNER)
            v.Add("history row %d (year %d): held by no player", row, year);
    }
}

// A returner names a player of the roster (a team without players, as a new
// team slot is, has nobody to name).
void Check_Returners(VIOLATIONS& v, int t) {
    // Slot 0 can stand for the whole roster because rosters are contiguous from it, a rule
    // Check_Rosters tests.
    if (!Occupied(t, 0)) return;
    for (int which = 0; which < 2; ++which) {
        int slot = Universe().teams[t].returners[which];
        if (slot == NO_PLAYER) continue;
        // The range test comes first because Occupied would index the roster with the stored
        // number.
        if (slot < 0 || slot >= PLAYERS_PER_TEAM) {
            v.Add("team %d: returner %d names slot %d", t, which, slot);
        } else if (!Occupied(t, slot)) {
            v.Add("team %d: returner %d names the empty slot %d", t, which, slot);
        }
    }
}

// Each schedule entry names an existing other team whose entry of the week
// names this team back with the other site, and a game record or none.
void Check_Schedule(VIOLATIONS& v, int t) {
    for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
        const int32_t* entry = Universe().teams[t].schedule[w];
        int32_t code = entry[SCHED_OPPONENT];
        int32_t game = entry[SCHED_GAME_RECORD];
        // Tested before the open week is skipped, so a week without an opponent must also hold a
        // valid record number or -1.
        if (game < -1 || game >= NUM_GAME_RECORDS)
            v.Add("team %d week %d: schedule names game record %d", t, w, game);
        if (code == 0) continue;
        // The entry is the opponent's number plus one, with the sign giving the site, which leaves
        // 0 for an open week. Widening to 64 bits keeps the negation from overflowing on the
        // smallest 32-bit value; the result then fits an int again.
        int64_t opponent = (code < 0 ? -static_cast<int64_t>(code) : code) - 1;
        if (opponent == t || !Existing_League_Team(static_cast<int>(opponent))) {
            v.Add("team %d week %d: schedule entry %d names no other team", t, w, code);
            continue;
        }
        int other = static_cast<int>(opponent);
        int32_t back = Universe().teams[other].schedule[w][SCHED_OPPONENT];
        // If team 4 has 8 it meets team 7, whose entry must be -5; if team 4 has -8, team 7 must
        // have 5.
        if (back != (code > 0 ? -(t + 1) : t + 1))
            v.Add("team %d week %d: schedule entry %d, but team %d has %d", t, w, code, other, back);
    }
}

// A game record in use (its teams set or its clock run) is between two
// existing teams; the lineup names roster slots.
void Check_Game_Records(VIOLATIONS& v) {
    for (int n = 0; n < NUM_GAME_RECORDS; ++n) {
        const GAME_RECORD& g = Game_Record(n);
        int visitor = Game_Team(g, VISITOR_SIDE);
        int home = Game_Team(g, HOME_SIDE);
        // A record with the same team on both sides and no play is unused. The same pair with play
        // recorded goes on to be reported.
        if (visitor == home && !Game_Played(g)) continue;
        if (visitor == home || !Existing_League_Team(visitor) || !Existing_League_Team(home)) {
            v.Add("game record %d: teams %d at %d", n, visitor, home);
            continue;
        }
        for (int side = 0; side < GAME_SIDES; ++side) {
            for (int k = 0; k < PLAYERS_ON_FIELD; ++k) {
                // The slot is an unsigned byte, so there is no negative case. Only its range is
                // tested; whether a player is in the slot is not.
                uint8_t slot = g.lineup[side][k];
                if (slot != EMPTY_PLACE && slot >= PLAYERS_PER_TEAM)
                    v.Add("game record %d: lineup place %d of side %d names slot %d", n, k, side, slot);
            }
        }
    }
}

// The playoff bracket, the standings, the draft picks and the draft order
// name existing teams.
void Check_League_Tables(VIOLATIONS& v) {
    for (int slot = 0; slot < PLAYOFF_SLOTS; ++slot) {
        int nTeam = Universe().playoffTeams[slot];
        if (nTeam != NO_TEAM && !Existing_League_Team(nTeam))
            v.Add("playoff slot %d: team %d does not exist", slot, nTeam);
    }

    int listed[LEAGUE_TEAMS] = {};
    // Standings with no team at all are accepted. Once one team is listed, every existing team
    // must appear exactly once.
    bool bAnyListed = false;
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < STANDING_PLACES; ++p) {
            int nTeam = Universe().standings[d][p];
            if (nTeam == NO_TEAM) continue;
            bAnyListed = true;
            if (!Existing_League_Team(nTeam)) {
                v.Add("standings division %d place %d: team %d does not exist", d, p, nTeam);
                // Skips the count and the division test, which would index by a team number that
                // does not hold.
                continue;
            }
            ++listed[nTeam];
            if (Universe().teams[nTeam].values[TEAM_DIVISION] != d)
                v.Add("standings division %d place %d: team %d plays in division %d", d, p, nTeam,
                      Universe().teams[nTeam].values[TEAM_DIVISION]);
        }
    }
    for (int t = 0; t < LEAGUE_TEAMS && bAnyListed; ++t) {
        if (Existing_League_Team(t) && listed[t] != 1)
            v.Add("standings: team %d listed %d times", t, listed[t]);
    }

    for (int y = 0; y < DRAFT_YEARS; ++y) {
        for (int round = 0; round < DRAFT_ROUNDS; ++round) {
            for (int t = 0; t < LEAGUE_TEAMS; ++t) {
                int owner = Universe().draftPickOwners[y][round][t];
                // Picks that belong to missing teams are ignored. The round is printed from 1, the
                // year as its index from 0.
                if (Existing_League_Team(t) && !Existing_League_Team(owner))
                    v.Add("draft pick year %d round %d of team %d: held by team %d", y, round + 1, t, owner);
            }
        }
    }
    // The order is tested only during the draft, and only for its first Count_Teams() entries.
    if (Draft_Is_Running()) {
        int teams = Count_Teams();
        for (int i = 0; i < teams; ++i) {
            int nTeam = Universe().draftOrder[i];
            if (!Existing_League_Team(nTeam)) v.Add("draft order %d: team %d does not exist", i, nTeam);
        }
    }
}

// The settings that name a team or a slot name one that exists (or none),
// and a drafted player's draft field names a league team or none.
void Check_Stored_Teams(VIOLATIONS& v) {
    for (int n : {SETTING_SHOWN_TEAM, SETTING_TRADE_PARTNER, SETTING_ACTIVE_HUMAN_TEAM}) {
        int32_t nTeam = Get_Setting(n);
        if (nTeam != NO_TEAM && !Existing_League_Team(nTeam))
            v.Add("setting %d: team %d does not exist", n, nTeam);
    }
    // The viewed team and slot need only be in range; unlike the settings above, the team need not
    // be an existing league team.
    int32_t viewed = Get_Setting(SETTING_VIEW_TEAM);
    if (viewed != NO_TEAM && !Team_In_Range(viewed)) v.Add("setting %d: team %d", SETTING_VIEW_TEAM, viewed);
    int32_t slot = Get_Setting(SETTING_VIEW_SLOT);
    if (slot != NO_PLAYER && !Slot_In_Range(slot)) v.Add("setting %d: slot %d", SETTING_VIEW_SLOT, slot);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Occupied(t, s)) continue;
            // A field of 52003 gives 5 - 1 = team 4, drafted in 2003. A field of 2003 gives 0 - 1
            // = -1, which means no drafting team.
            int32_t drafter = Record(t, s).vital[VS_DRAFT_TEAM_YEAR] / DRAFT_TEAM_UNIT - 1;
            if (drafter >= LEAGUE_TEAMS || drafter < -1)
                v.Add("team %d slot %d: player %d drafted by team %d", t, s, Record(t, s).vital[VS_ID],
                      drafter);
        }
    }
}

// The counts the block keeps agree with the played games of the season: the
// season record row and the games of the finance books.
void Check_Season_Counts(VIOLATIONS& v) {
    // Rebuilt from the game records for each team; fields uses the same SR_ indices as the stored
    // season record, so the two can be compared field by field.
    struct COUNTS {
        int32_t fields[SEASON_RECORD_FIELDS] = {};
        int32_t games = 0;
        int32_t homeGames = 0;
    };
    COUNTS counts[LEAGUE_TEAMS];
    int32_t year = Get_Season_Year();
    for (int n = 0; n < NUM_GAME_RECORDS; ++n) {
        const GAME_RECORD& g = Game_Record(n);
        // Game records of other years may still be in the table and must not enter this season's
        // counts.
        if (!Game_Played(g) || g.year != year) continue;
        for (int side = 0; side < GAME_SIDES; ++side) {
            int nTeam = Game_Team(g, side);
            if (!Existing_League_Team(nTeam)) continue; // reported with the game records
            bool bHome = side == HOME_SIDE;
            int32_t own = Game_Score(g, side);
            int32_t other = Game_Score(g, 1 - side);
            COUNTS& c = counts[nTeam];
            // Counts regular and playoff games alike, as the comparison with the books below
            // expects.
            ++c.games;
            c.homeGames += bHome;
            // Ties are taken out first, so a tie in a playoff week counts as an ordinary tie. A
            // home win of 24 to 17 in a regular week adds a win and a home win to one team and a
            // loss to the other; in a playoff week it adds just a playoff win and a playoff loss.
            if (own == other) {
                ++c.fields[SR_TIES];
                c.fields[SR_HOME_TIES] += bHome;
            } else if (Is_Playoff_Week(Game_Week(g))) {
                ++c.fields[own > other ? SR_PLAYOFF_WINS : SR_PLAYOFF_LOSSES];
            } else {
                ++c.fields[own > other ? SR_WINS : SR_LOSSES];
                c.fields[own > other ? SR_HOME_WINS : SR_HOME_LOSSES] += bHome;
            }
        }
    }
    // Runs parallel to FIELD_NAMES: a field added here needs its name at the same place there.
    constexpr int RECORD_FIELDS[] = {SR_WINS,        SR_LOSSES,    SR_TIES,         SR_HOME_WINS,
                                     SR_HOME_LOSSES, SR_HOME_TIES, SR_PLAYOFF_WINS, SR_PLAYOFF_LOSSES};
    constexpr const char* FIELD_NAMES[] = {"wins",        "losses",    "ties",         "home wins",
                                           "home losses", "home ties", "playoff wins", "playoff losses"};
    int32_t row = Get_Season_Index();
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Existing_League_Team(t)) continue;
        // Without a valid row for the season the record comparison is left out, but the books are
        // still compared.
        if (row >= 0 && row < SEASON_RECORD_ROWS) {
            for (std::size_t i = 0; i < std::size(RECORD_FIELDS); ++i) {
                int32_t stored = Universe().teams[t].seasonRecords[row][RECORD_FIELDS[i]];
                if (stored != counts[t].fields[RECORD_FIELDS[i]])
                    v.Add("team %d: season record has %d %s, the game records %d", t, stored, FIELD_NAMES[i],
                          counts[t].fields[RECORD_FIELDS[i]]);
            }
        }
        const int32_t* books = Universe().teams[t].financial;
        if (books[FS_GAMES_YEAR] != counts[t].games || books[FS_HOME_GAMES_YEAR] != counts[t].homeGames)
            v.Add("team %d: the books count %d games (%d at home), the game records %d (%d)", t,
                  books[FS_GAMES_YEAR], books[FS_HOME_GAMES_YEAR], counts[t].games, counts[t].homeGames);
    }
}

// The payroll the finance model reads is the sum of the roster's cap figures
// (outside a fantasy draft, which counts the players it has given the team),
// and no cash figure has run into the limits of its field.
void Check_Finances(VIOLATIONS& v) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Existing_League_Team(t)) continue;
        int32_t cash = Universe().teams[t].financial[FS_CASH];
        // A value exactly at either end of the 32-bit range is taken as a sign that the figure was
        // clamped there.
        if (cash == std::numeric_limits<int32_t>::max() || cash == std::numeric_limits<int32_t>::min())
            v.Add("team %d: cash %d is at the limit of its field", t, cash);
        // Placed after the cash test, so cash is checked during a fantasy draft too.
        if (Get_League_Value(LV_FANTASY_DRAFT_STATE) != 0) continue;
        // Summed in 64 bits, so that a full roster of large figures cannot overflow before the
        // comparison.
        int64_t total = 0;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s)) total += Get_Vital_Stat(t, s, VS_ANNUAL_COST);
        }
        int32_t payroll = Get_Team_Financial_Stat(t, FS_PAYROLL);
        if (payroll != total)
            v.Add("team %d: payroll %d, the roster's cap figures %lld", t, payroll,
                  static_cast<long long>(total));
    }
}

} // namespace

// Runs every check whatever the earlier ones found. The order decides which findings fill the
// limited list first, so basic faults in teams and rosters come before the totals derived from
// them. Returners and schedules are checked only for existing teams, which Check_Returners and
// Check_Schedule take for granted.
std::vector<std::string> Check_Universe(const UNIVERSE_CHECK_OPTIONS& options) {
    VIOLATIONS v;
    Check_Teams(v);
    Check_Rosters(v, options);
    Check_Player_Ids(v);
    Check_History_Rows(v);
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Existing_League_Team(t)) continue;
        Check_Returners(v, t);
        Check_Schedule(v, t);
    }
    Check_Game_Records(v);
    Check_League_Tables(v);
    Check_Stored_Teams(v);
    Check_Season_Counts(v);
    Check_Finances(v);
    // Lines accepts only an expiring object, hence the move; v must not be used after it.
    return std::move(v).Lines();
}
