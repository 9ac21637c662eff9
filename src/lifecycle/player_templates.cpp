/*
 * Copies the vital statistics and predicted line of regular league starters into a fixed table
 * that outlives later roster changes. Building clears the table, fills it from the front in team
 * and slot order, then warns the user about each position with fewer than ten entries. A nonzero
 * ID marks an entry as used, so until the build has run each lookup gives null and each count is
 * 0.
 */
#include "lifecycle/player_templates.h"

#include "base/string_table.h"
#include "database/player_record.h"
#include "platform/messages.h"

#include <cctype>
#include <cstring>

namespace {

// A regular starter: more predicted games started than this.
constexpr int32_t TEMPLATE_STARTS = 12;
// Fewer templates than this make created players of the position repetitive.
constexpr int FEW_TEMPLATES = 10;

PLAYER_TEMPLATE g_Templates[MAX_PLAYER_TEMPLATES];

// The position's name in capitals.
void Position_Caps(int position, char* dst, std::size_t size) {
    std::strncpy(dst, Get_String(STR_POSITION_NAMES + position), size - 1);
    // strncpy writes no terminator when the name fills the space, so the last byte is set by hand.
    dst[size - 1] = 0;
    for (char* c = dst; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

void Report_Template_Counts() {
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        int count = Count_Player_Templates(position);
        if (count >= FEW_TEMPLATES) continue;
        char name[64];
        Position_Caps(position, name, sizeof name);
        if (count == 0)
            Show_Message(
                "Missing Player Data",
                "Player database has no %s data. %s will be unable to create new %s college players. "
                "Please re-install the %s file provided with %s.",
                name, PRODUCT_NAME, name, "Universe.dat", PRODUCT_NAME);
        else
            Show_Message(
                "Missing Player Data",
                "Player database has only %d %s entries. This will limit the realism of the simulation. "
                "We recommend you re-install the %s file provided with %s.",
                count, name, "Universe.dat", PRODUCT_NAME);
    }
}

} // namespace

void Clear_Player_Templates() {
    std::memset(g_Templates, 0, sizeof g_Templates);
}

void Build_Player_Templates() {
    Clear_Player_Templates();
    int used = 0;
    // Both loops stop at a full table, so teams late in the order may then contribute nothing.
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS && used < MAX_PLAYER_TEMPLATES; ++nTeam) {
        if (!Valid_Team(nTeam)) continue;
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM && used < MAX_PLAYER_TEMPLATES; ++nPlayer) {
            const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
            // Exactly 12 predicted starts is not enough; 13 is.
            if (record.vital[VS_ID] == 0 || record.season[PREDICTED][1] <= TEMPLATE_STARTS) continue;
            std::memcpy(g_Templates[used].vital, record.vital, sizeof record.vital);
            std::memcpy(g_Templates[used].predicted, record.season[PREDICTED],
                        sizeof record.season[PREDICTED]);
            ++used;
        }
    }
    Report_Template_Counts();
}

const PLAYER_TEMPLATE* Get_Player_Template(int nIndex) {
    if (nIndex < 0 || nIndex >= MAX_PLAYER_TEMPLATES || g_Templates[nIndex].vital[VS_ID] == 0) return nullptr;
    // The pointer leads into the table itself, so a rebuild or clear changes what it shows.
    return &g_Templates[nIndex];
}

int Count_Player_Templates(int position) {
    int count = 0;
    for (const PLAYER_TEMPLATE& entry : g_Templates) {
        // The ID test matters for position 0: cleared entries hold 0 there too and would be
        // counted.
        if (entry.vital[VS_ID] != 0 && entry.vital[VS_POSITION] == position) ++count;
    }
    return count;
}
