// The one renumbering of the league teams, and the operations that move team
// blocks: compacting, sorting by name and erasing a team.
#include "database/team_permutation.h"

#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// Spare storage for exchanging two team blocks (too large for the stack).
TEAM_BLOCK g_SpareBlock;

constexpr int32_t DRAFT_FIELD_TEAM_UNIT = 10000; // vital 13: (team + 1) x 10000 + year
constexpr int RENUMBERED_SETTINGS[] = {SETTING_SHOWN_TEAM, SETTING_VIEW_TEAM, SETTING_TRADE_PARTNER,
                                       SETTING_ACTIVE_HUMAN_TEAM};

// The new value of a stored team reference: league teams follow their block,
// the erased team becomes NO_TEAM, any other value stays.
int Map_Team(const TEAM_RENUMBERING& r, int nTeam) {
    if (!League_Team_Number(nTeam)) return nTeam;
    if (nTeam == r.erased) return NO_TEAM;
    return r.newNumber[nTeam];
}

int8_t Map_Team_Byte(const TEAM_RENUMBERING& r, int8_t v) {
    return static_cast<int8_t>(Map_Team(r, v));
}

void Exchange_Blocks(int a, int b) {
    std::memcpy(&g_SpareBlock, &Team_Block(a), sizeof(TEAM_BLOCK));
    std::memcpy(&Team_Block(a), &Team_Block(b), sizeof(TEAM_BLOCK));
    std::memcpy(&Team_Block(b), &g_SpareBlock, sizeof(TEAM_BLOCK));
}

void Move_Blocks(const TEAM_RENUMBERING& r) {
    // occupant[i]: the old number of the block now at i.
    int occupant[LEAGUE_TEAMS];
    for (int i = 0; i < LEAGUE_TEAMS; ++i) occupant[i] = i;
    for (int i = 0; i < LEAGUE_TEAMS; ++i) {
        while (r.newNumber[occupant[i]] != i) {
            int target = r.newNumber[occupant[i]];
            Exchange_Blocks(i, target);
            int t = occupant[i];
            occupant[i] = occupant[target];
            occupant[target] = t;
        }
    }
}

void Renumber_Schedules(const TEAM_RENUMBERING& r) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (auto& entry : Team_Block(t).schedule) {
            int64_t v = entry[SCHED_OPPONENT];
            int64_t opponent = (v < 0 ? -v : v) - 1;
            if (v == 0 || !League_Team_Number(static_cast<int>(opponent))) continue;
            int mapped = Map_Team(r, static_cast<int>(opponent));
            if (mapped == NO_TEAM) {
                std::memset(entry, 0, sizeof entry);
            } else {
                entry[SCHED_OPPONENT] = v > 0 ? mapped + 1 : -(mapped + 1);
            }
        }
    }
}

void Renumber_Game_Records(const TEAM_RENUMBERING& r) {
    for (int n = 0; n < NUM_GAME_RECORDS; ++n) {
        GAME_RECORD& g = Game_Record(n);
        // Records not yet used are all zero and stay so.
        if (Game_Team(g, VISITOR_SIDE) == Game_Team(g, HOME_SIDE) && !Game_Played(g)) continue;
        Set_Game_Team(g, VISITOR_SIDE, Map_Team(r, Game_Team(g, VISITOR_SIDE)));
        Set_Game_Team(g, HOME_SIDE, Map_Team(r, Game_Team(g, HOME_SIDE)));
        Set_Game_Possession(g, Map_Team(r, Game_Possession(g)));
    }
}

void Renumber_Standings(const TEAM_RENUMBERING& r) {
    for (auto& row : Universe().standings) {
        // Dropped teams leave the row; the places below move up.
        int kept = 0;
        for (int8_t v : row) {
            int8_t mapped = Map_Team_Byte(r, v);
            if (mapped != NO_TEAM || v == NO_TEAM) row[kept++] = mapped;
        }
        while (kept < STANDING_PLACES) row[kept++] = NO_TEAM;
    }
}

void Renumber_Picks(const TEAM_RENUMBERING& r) {
    int8_t renumbered[DRAFT_YEARS][DRAFT_ROUNDS][LEAGUE_TEAMS];
    for (int y = 0; y < DRAFT_YEARS; ++y) {
        for (int round = 0; round < DRAFT_ROUNDS; ++round) {
            for (int t = 0; t < LEAGUE_TEAMS; ++t) {
                int8_t owner = Universe().draftPickOwners[y][round][t];
                int8_t issuer = r.newNumber[t];
                // The erased team's picks become those of a fresh team; picks it
                // held return to the teams that issued them.
                bool erasedTeam = r.erased != NO_TEAM && (t == r.erased || owner == r.erased);
                renumbered[y][round][issuer] = erasedTeam ? issuer : Map_Team_Byte(r, owner);
            }
        }
    }
    std::memcpy(Universe().draftPickOwners, renumbered, sizeof renumbered);
}

void Renumber_Players(const TEAM_RENUMBERING& r) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (auto& p : Team_Block(t).players) {
            if (p.vital[VS_ID] == 0) continue;
            int32_t draft = p.vital[VS_DRAFT_TEAM_YEAR];
            int drafter = draft / DRAFT_FIELD_TEAM_UNIT - 1;
            if (draft >= DRAFT_FIELD_TEAM_UNIT && League_Team_Number(drafter)) {
                // A drafting team that no longer exists is stored as no team (-1).
                int mapped = Map_Team(r, drafter);
                p.vital[VS_DRAFT_TEAM_YEAR] = (mapped == NO_TEAM ? 0 : mapped + 1) * DRAFT_FIELD_TEAM_UNIT +
                                              draft % DRAFT_FIELD_TEAM_UNIT;
            }
            int32_t destination = p.vital[VS_DESTINATION_TEAM];
            if (League_Team_Number(destination)) p.vital[VS_DESTINATION_TEAM] = Map_Team(r, destination);
        }
    }
}

void Exchange_Order(int order[], int i, int j) {
    int t = order[i];
    order[i] = order[j];
    order[j] = t;
}

// The renumbering that puts the old team order[i] at number i.
TEAM_RENUMBERING Renumbering_From_Order(const int order[], int erased) {
    TEAM_RENUMBERING r{};
    for (int i = 0; i < LEAGUE_TEAMS; ++i) r.newNumber[order[i]] = static_cast<TNUM>(i);
    r.erased = static_cast<TNUM>(erased);
    return r;
}

// Existing teams to the lowest numbers in their order: 36 passes over the
// neighbours, moving each empty number up.
void Compact_Order(int order[]) {
    for (int pass = 0; pass < LEAGUE_TEAMS; ++pass) {
        for (int i = 0; i < LEAGUE_TEAMS - 1; ++i) {
            if (!Valid_Team(order[i])) Exchange_Order(order, i, i + 1);
        }
    }
}

int Compare_Team_String(int a, int b, int index) {
    return std::strncmp(Team_Block(a).strings[index], Team_Block(b).strings[index], TEAM_STRING_SIZE);
}

bool Sorts_After(int a, int b) {
    int city = Compare_Team_String(a, b, TS_CITY);
    return city > 0 || (city == 0 && Compare_Team_String(a, b, TS_NICKNAME) > 0);
}

void Identity_Order(int order[]) {
    for (int i = 0; i < LEAGUE_TEAMS; ++i) order[i] = i;
}

int First_Human_Team() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Is_Human_Team(t)) return t;
    }
    return NO_TEAM;
}

} // namespace

TEAM_RENUMBERING Identity_Renumbering() {
    int order[LEAGUE_TEAMS];
    Identity_Order(order);
    return Renumbering_From_Order(order, NO_TEAM);
}

void Renumber_Teams(const TEAM_RENUMBERING& r) {
    Move_Blocks(r);
    Renumber_Schedules(r);
    Renumber_Game_Records(r);
    Renumber_Standings(r);
    for (auto& v : Universe().playoffTeams) v = Map_Team_Byte(r, v);
    Renumber_Picks(r);
    for (auto& v : Universe().draftOrder) v = Map_Team_Byte(r, v);
    for (int n : RENUMBERED_SETTINGS) Universe().settings[n] = Map_Team(r, Universe().settings[n]);
    Renumber_Players(r);
    for (auto& row : Universe().historyRows) {
        if (row.year != 0) row.team = Map_Team_Byte(r, row.team); // year 0: a free row
    }
    Rebuild_Player_Index();
}

void Compact_Teams() {
    int order[LEAGUE_TEAMS];
    Identity_Order(order);
    Compact_Order(order);
    Renumber_Teams(Renumbering_From_Order(order, NO_TEAM));
}

void Sort_Teams_By_Name() {
    int order[LEAGUE_TEAMS];
    Identity_Order(order);
    Compact_Order(order);
    int n = Count_Teams();
    for (int pass = 0; pass < n; ++pass) {
        for (int t = 0; t + 1 < n; ++t) {
            if (Sorts_After(order[t], order[t + 1])) Exchange_Order(order, t, t + 1);
        }
    }
    Renumber_Teams(Renumbering_From_Order(order, NO_TEAM));
}

void Erase_Team(int nTeam) {
    if (!League_Team_Number(nTeam) || !Valid_Team(nTeam)) {
        Log_Error("Invalid nTeam passed to Erase_Team().");
        return;
    }
    // The players go with the team, and so do their history rows.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Player_Exists(nTeam, s)) Free_Player_History(nTeam, s);
    }
    std::memset(&Team_Block(nTeam), 0, sizeof(TEAM_BLOCK));
    Team_Block(nTeam).values[TEAM_CONTROL] = CONTROL_NONE;
    int order[LEAGUE_TEAMS];
    Identity_Order(order);
    Compact_Order(order);
    Renumber_Teams(Renumbering_From_Order(order, nTeam));

    // The screens' teams: the shown team falls back to the last team, the
    // active human team to the first human team, the viewed team to the shown one.
    auto& settings = Universe().settings;
    if (!Valid_Team(settings[SETTING_SHOWN_TEAM])) settings[SETTING_SHOWN_TEAM] = Count_Teams() - 1;
    if (!Valid_Team(settings[SETTING_ACTIVE_HUMAN_TEAM])) {
        int human = First_Human_Team();
        settings[SETTING_ACTIVE_HUMAN_TEAM] = human == NO_TEAM ? settings[SETTING_SHOWN_TEAM] : human;
    }
    if (settings[SETTING_VIEW_TEAM] == NO_TEAM) {
        settings[SETTING_VIEW_TEAM] = settings[SETTING_SHOWN_TEAM];
        settings[SETTING_VIEW_SLOT] = 0;
    }
}
