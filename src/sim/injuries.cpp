/*
 * Decides whether a play hurts a player, picks the injury, and keeps its weeks until he heals.
 * Check_Play_Injury draws against a chance set by the rank of the team's medical quality, and on a
 * hit Injure_Player chooses a catalogue entry, stores it with its length, and may lower the
 * player's predicted statistics for good. Heal_Injuries then counts the weeks down, one for each
 * call. The state lives in the player's vital statistics: the weeks left decide whether he is out,
 * and the injury number says with what.
 */
#include "sim/injuries.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "platform/messages.h"
#include "sim/predicted_stats.h"

#include <cstdio>

namespace {

constexpr int REINJURY_CHANCE = 50;
// Percent chance that Choose_Injury prefers the second draw when it is the milder one.
constexpr int MILDER_CHOICE_CHANCE = 70;

// Stays null until a handler is installed; Injure_Player tests it before calling.
Injury_Stop_Handler g_pStopHandler = nullptr;

// Sums the squares once, on the first call. It has to use the same squares as Draw_Injury, or the
// draw would be skewed.
int32_t Catalogue_Weight_Total() {
    static const int32_t total = [] {
        int32_t sum = 0;
        for (const INJURY& injury : INJURY_CATALOGUE) sum += injury.weight * injury.weight;
        return sum;
    }();
    return total;
}

bool Valid_Injury(int number) {
    return number >= 0 && number < NUM_INJURIES;
}

// Shortest plus longest absence, used just to compare two injuries: a twisted ankle with 2 to 4
// weeks gives 6, a bruised foot with 1 to 1 gives 2.
int Severity(int number) {
    return Get_Injury_Weeks(number, 0) + Get_Injury_Weeks(number, 1);
}

// One slot drawn with probability proportional to the square of its weight.
int Draw_Injury(int32_t total) {
    // The running sum of squares is walked until it passes x. The first weights 4, 3, 3 give 16,
    // 25, 34, so x = 20 stops at number 1, the broken toe, and x = 16 does too.
    int32_t x = Random_Index(total);
    int32_t running = 0;
    for (int i = 0; i < NUM_INJURIES; ++i) {
        running += INJURY_CATALOGUE[i].weight * INJURY_CATALOGUE[i].weight;
        // The comparison must be strict: blank entries have weight 0 and leave the sum unchanged,
        // so the walk cannot stop on one.
        if (running > x) return i;
    }
    // Reached only if x were not below the total; it gives the loop a defined result.
    return NUM_INJURIES - 1;
}

} // namespace

// An entry's place is its injury number. That number is stored with the player, and divided by
// INJURIES_PER_REGION it gives the body region: 0 to 49 foot to hip and leg, 50 to 99 shoulder to
// hand, 100 to 149 trunk, head and neck. Entries therefore must not be moved. The blanks of weight
// 0 pad the regions, and a new injury can take a blank within its own region.
const INJURY INJURY_CATALOGUE[NUM_INJURIES] = {
    {"bruised foot", 4, 1, 1},               // 0
    {"broken toe", 3, 1, 2},                 // 1
    {"dislocated toe", 3, 1, 1},             // 2
    {"broken heel", 2, 2, 3},                // 3
    {"foot stress fracture", 1, 2, 4},       // 4
    {"broken foot", 2, 3, 5},                // 5
    {"fractured foot", 2, 4, 8},             // 6
    {"bruised ankle", 3, 1, 2},              // 7
    {"twisted ankle", 4, 2, 4},              // 8
    {"strained ankle", 3, 3, 5},             // 9
    {"sprained ankle", 3, 6, 8},             // 10
    {"stretched ankle ligament", 2, 5, 10},  // 11
    {"stretched achilles tendon", 1, 5, 8},  // 12
    {"ankle stress fracture", 1, 7, 10},     // 13
    {"fractured ankle", 2, 12, 16},          // 14
    {"torn ankle ligament", 3, 15, 35},      // 15
    {"torn achilles tendon", 2, 20, 40},     // 16
    {"bruised knee", 4, 1, 2},               // 17
    {"twisted knee", 3, 2, 3},               // 18
    {"strained knee", 3, 4, 5},              // 19
    {"broken knee cap", 2, 4, 6},            // 20
    {"chipped knee cap", 2, 4, 8},           // 21
    {"sprained knee", 3, 5, 8},              // 22
    {"stretched knee ligament", 3, 7, 10},   // 23
    {"ruptured knee ligaments", 2, 8, 10},   // 24
    {"torn knee ligament", 2, 15, 20},       // 25
    {"broken knee", 1, 24, 32},              // 26
    {"bruised hip", 3, 1, 1},                // 27
    {"pulled hip", 3, 1, 2},                 // 28
    {"hip pointer", 3, 1, 2},                // 29
    {"hip stress fracture", 2, 2, 4},        // 30
    {"dislocated hip", 2, 4, 6},             // 31
    {"fractured hip", 2, 8, 12},             // 32
    {"charley horse", 1, 1, 1},              // 33
    {"stretched hamstring", 3, 1, 1},        // 34
    {"sore hamstring", 1, 1, 1},             // 35
    {"pulled hamstring", 4, 2, 2},           // 36
    {"pulled quadruceps", 4, 2, 3},          // 37
    {"torn hamstring", 2, 3, 5},             // 38
    {"torn quadruceps", 2, 4, 8},            // 39
    {"bruised shin", 2, 1, 1},               // 40
    {"strained calf", 3, 1, 1},              // 41
    {"pulled calf", 3, 1, 2},                // 42
    {"spiked calf", 1, 1, 1},                // 43
    {"broken tibia", 2, 6, 12},              // 44
    {"broken fibula", 2, 6, 12},             // 45
    {"", 0, 0, 0},                           // 46
    {"", 0, 0, 0},                           // 47
    {"", 0, 0, 0},                           // 48
    {"", 0, 0, 0},                           // 49
    {"pulled shoulder", 1, 1, 2},            // 50
    {"sprained shoulder", 2, 2, 3},          // 51
    {"mild shoulder separation", 1, 2, 4},   // 52
    {"dislocated shoulder", 2, 3, 4},        // 53
    {"shoulder separation", 1, 3, 5},        // 54
    {"severe shoulder separation", 1, 5, 8}, // 55
    {"shoulder bursitis", 1, 4, 6},          // 56
    {"severe shoulder bursitis", 1, 6, 9},   // 57
    {"shoulder tendonitis", 1, 2, 4},        // 58
    {"torn rotator cuff", 1, 4, 8},          // 59
    {"inflamed rotator cuff", 1, 2, 4},      // 60
    {"severed rotator cuff", 1, 8, 16},      // 61
    {"sprained hand", 2, 1, 1},              // 62
    {"bruised hand", 2, 1, 1},               // 63
    {"finger blister", 1, 1, 1},             // 64
    {"broken knuckle", 1, 1, 1},             // 65
    {"broken finger", 1, 1, 2},              // 66
    {"broken hand", 1, 4, 8},                // 67
    {"sprained finger", 3, 1, 2},            // 68
    {"sprained thumb", 2, 2, 3},             // 69
    {"fractured finger", 2, 3, 4},           // 70
    {"sore tricep", 1, 1, 1},                // 71
    {"spiked arm", 1, 1, 2},                 // 72
    {"strained forearm", 2, 1, 1},           // 73
    {"forearm stress fracture", 1, 1, 2},    // 74
    {"fractured forearm", 2, 4, 6},          // 75
    {"bruised elbow", 3, 1, 1},              // 76
    {"pinched ulnar nerve", 1, 1, 1},        // 77
    {"mild elbow inflammation", 1, 1, 1},    // 78
    {"elbow inflammation", 1, 1, 1},         // 79
    {"strained elbow ligament", 2, 1, 1},    // 80
    {"elbow tendonitis", 1, 1, 1},           // 81
    {"severe elbow tendonitis", 1, 3, 4},    // 82
    {"torn elbow ligament", 2, 4, 6},        // 83
    {"fractured elbow", 2, 8, 12},           // 84
    {"severe elbow tendonitis", 1, 6, 8},    // 85
    {"wrist bone spur", 1, 1, 1},            // 86
    {"strained wrist", 1, 1, 1},             // 87
    {"hairline wrist break", 2, 2, 2},       // 88
    {"wrist stress fracture", 1, 2, 3},      // 89
    {"broken wrist", 2, 8, 12},              // 90
    {"", 0, 0, 0},                           // 91
    {"", 0, 0, 0},                           // 92
    {"", 0, 0, 0},                           // 93
    {"", 0, 0, 0},                           // 94
    {"", 0, 0, 0},                           // 95
    {"", 0, 0, 0},                           // 96
    {"", 0, 0, 0},                           // 97
    {"", 0, 0, 0},                           // 98
    {"", 0, 0, 0},                           // 99
    {"bruised rib", 4, 1, 1},                // 100
    {"strained rib", 1, 1, 1},               // 101
    {"strained chest", 3, 2, 2},             // 102
    {"severely bruised ribs", 2, 2, 3},      // 103
    {"dislocated rib", 2, 2, 3},             // 104
    {"rib stress fracture", 1, 2, 3},        // 105
    {"severely bruised back", 3, 1, 1},      // 106
    {"strained back", 3, 1, 1},              // 107
    {"strained lower back", 2, 1, 2},        // 108
    {"sprained back", 2, 2, 3},              // 109
    {"sprained lower back", 1, 2, 3},        // 110
    {"ruptured cervical disc", 2, 4, 6},     // 111
    {"broken back vertebra", 2, 8, 12},      // 112
    {"mild concussion", 3, 1, 1},            // 113
    {"moderate concussion", 2, 2, 2},        // 114
    {"severe concussion", 2, 3, 3},          // 115
    {"fractured eye bone", 1, 2, 2},         // 116
    {"fractured skull", 1, 4, 6},            // 117
    {"bruised face", 1, 1, 1},               // 118
    {"bruised cheekbone", 3, 1, 1},          // 119
    {"lost tooth", 2, 1, 1},                 // 120
    {"lacerated eye", 1, 1, 1},              // 121
    {"broken nose", 2, 1, 1},                // 122
    {"broken cheekbone", 2, 1, 2},           // 123
    {"broken jaw", 1, 2, 4},                 // 124
    {"strained neck", 3, 1, 1},              // 125
    {"dislocated collar bone", 3, 1, 2},     // 126
    {"broken collar bone", 3, 2, 3},         // 127
    {"sprained neck", 2, 3, 4},              // 128
    {"broken neck vertebra", 1, 8, 12},      // 129
    {"bruised abdomen", 1, 1, 1},            // 130
    {"strained abdomen", 3, 1, 1},           // 131
    {"bruised groin", 1, 1, 1},              // 132
    {"bruised kidney", 1, 1, 1},             // 133
    {"bruised spleen", 1, 1, 1},             // 134
    {"pulled groin", 3, 2, 2},               // 135
    {"", 0, 0, 0},                           // 136
    {"", 0, 0, 0},                           // 137
    {"", 0, 0, 0},                           // 138
    {"", 0, 0, 0},                           // 139
    {"", 0, 0, 0},                           // 140
    {"", 0, 0, 0},                           // 141
    {"", 0, 0, 0},                           // 142
    {"", 0, 0, 0},                           // 143
    {"", 0, 0, 0},                           // 144
    {"", 0, 0, 0},                           // 145
    {"", 0, 0, 0},                           // 146
    {"", 0, 0, 0},                           // 147
    {"", 0, 0, 0},                           // 148
    {"", 0, 0, 0},                           // 149
};

// One handler is held at a time; a new one replaces it, and null switches the call off.
void Set_Injury_Stop_Handler(Injury_Stop_Handler pHandler) {
    g_pStopHandler = pHandler;
}

bool Is_Injured(int nTeam, int nPlayer) {
    // The weeks left decide, not the injury number. The existence test comes first so that an
    // empty slot counts as not injured.
    return Player_Exists(nTeam, nPlayer) && Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS) > 0;
}

void Get_Injury_Name(int number, char* dst, std::size_t size) {
    // NO_INJURY is -1 and would fail the range test, so it is compared first.
    const char* name = number == NO_INJURY    ? "NO INJURY"
                       : Valid_Injury(number) ? INJURY_CATALOGUE[number].szName
                                              : "";
    // A name too long for the buffer is cut and still ends in a null character.
    std::snprintf(dst, size, "%s", name);
}

int Get_Injury_Weeks(int number, int which) {
    if (!Valid_Injury(number)) return 0;
    // Any value of which other than 0 asks for the maximum.
    return which == 0 ? INJURY_CATALOGUE[number].minWeeks : INJURY_CATALOGUE[number].maxWeeks;
}

void Get_Injury_Status(int nTeam, int nPlayer, char* dst, std::size_t size) {
    if (Is_Injured(nTeam, nPlayer))
        Get_Injury_Name(Get_Vital_Stat(nTeam, nPlayer, VS_INJURY), dst, size);
    else
        std::snprintf(dst, size, "Healthy");
}

// The result is 50000 / (e + 1000) per mille, where e falls from 2000 towards 0 as the rank value
// grows. With 32 teams, a rank value of 16 gives e = 1000 and a chance of 25; a value of 0 gives
// about 17, and 32 would give 50.
int32_t Play_Injury_Chance(int nTeam) {
    int better = Rank_Team_Financial_Stat(nTeam, FS_MEDICAL_QUALITY);
    int teams = Count_Teams();
    int32_t e = Mul_Div(2000, teams - better, teams);
    return Mul_Div(25, 2000, e + 1000);
}

bool Check_Play_Injury(int nTeam, int nPlayer) {
    // Looks the rank up on each call. A caller testing many players of one team can fetch
    // Play_Injury_Chance once and use the other overload.
    return Check_Play_Injury(nTeam, nPlayer, Play_Injury_Chance(nTeam));
}

bool Check_Play_Injury(int nTeam, int nPlayer, int32_t chance) {
    // Drawn before the injury test, so a call uses up this random number whether or not the player
    // is already out.
    bool bHit = Random_Below<1000>(chance);
    if (Is_Injured(nTeam, nPlayer) || !bHit) return false;
    Injure_Player(nTeam, nPlayer);
    return true;
}

int Choose_Injury(int nTeam, int nPlayer) {
    int current = Get_Vital_Stat(nTeam, nPlayer, VS_INJURY);
    // An injury still recorded for the player comes back in half of the cases. The random number
    // is taken before the record is examined, so it is used up even when there is none.
    if (Random(100) < REINJURY_CHANCE && Valid_Injury(current)) return current;
    int32_t total = Catalogue_Weight_Total();
    int first = Draw_Injury(total);
    int second = Draw_Injury(total);
    // Two draws lean the result towards shorter absences. If the first is a torn hamstring (3 + 5
    // = 8) and the second a bruised hip (1 + 1 = 2), the hip is taken 70 times in 100. A second
    // draw that is equal or worse is ignored, and no further random number is used.
    if (Severity(second) < Severity(first) && Random(100) < MILDER_CHOICE_CHANCE) return second;
    return first;
}

void Injure_Player(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return;
    // Must come before VS_INJURY is written below, because the choice reads the old value.
    int k = Choose_Injury(nTeam, nPlayer);
    int minimum = Get_Injury_Weeks(k, 0);
    // The + 1 makes the maximum reachable: a broken foot with 3 to 5 weeks adds Random(3) to 3.
    int weeks = minimum + Random(Get_Injury_Weeks(k, 1) - minimum + 1);
    int r = Random(100);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, k);
    Set_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS, weeks);
    // The chance of a lasting loss in percent equals the weeks out: an injury of 8 weeks has 8
    // chances in 100, and its loss is then drawn with Random(160).
    if (r < weeks) {
        int32_t loss = Random(20 * weeks);
        // The loss is passed as a negative change, together with the body region: injury 83 gives
        // 83 / 50 = 1.
        Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, -loss, k / INJURIES_PER_REGION);
        Set_Vital_Stat(nTeam, nPlayer, VS_INJURY_LOSS, loss);
    }
    int32_t contingency = Get_Setting(SETTING_INJURY_CONTINGENCY_WEEKS);
    // A setting of 0 turns the stop off. One week is taken off first, so with a setting of 3 an
    // absence of 4 weeks qualifies and one of 3 does not. Computer teams never stop the play.
    if (Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN && contingency > 0 && weeks - 1 >= contingency) {
        // The player's ID is stored before the handler runs, so the handler can read whom it
        // concerns. It is stored even when no handler is installed.
        Set_Setting(SETTING_INJURY_CONTINGENCY_PLAYER, Get_Vital_Stat(nTeam, nPlayer, VS_ID));
        if (g_pStopHandler) g_pStopHandler();
    }
}

// Meant to run once a week, since every call takes a week off each injured player. An absence of 2
// weeks becomes 1 in the first pass, with the player still out, and ends in the second.
void Heal_Injuries() {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            // An ID of 0 marks an empty slot.
            if (Get_Vital_Stat(nTeam, nPlayer, VS_ID) == 0) continue;
            int32_t weeks = Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS);
            if (weeks > 1) {
                Set_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS, weeks - 1);
            } else if (weeks == 1) {
                Set_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS, 0);
                // The number has to be copied to VS_LAST_INJURY before the next line clears it.
                Set_Vital_Stat(nTeam, nPlayer, VS_LAST_INJURY, Get_Vital_Stat(nTeam, nPlayer, VS_INJURY));
                Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, NO_INJURY);
            }
        }
    }
}

void Report_Injury(int nTeam, int nPlayer) {
    if (!Player_Exists(nTeam, nPlayer)) return;
    int weeks = Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS);
    // A player who is not out gets no message, so the function can be called without asking
    // Is_Injured first.
    if (weeks == 0) return;
    char name[64];
    char injury[64];
    Get_Player_Full_Name(nTeam, nPlayer, name);
    Get_Injury_Name(Get_Vital_Stat(nTeam, nPlayer, VS_INJURY), injury, sizeof injury);
    // The article follows the first letter of the injury's name, as in "an elbow inflammation" but
    // "a broken toe", and "week" takes its s from 2 weeks up.
    Show_Message("Injury", "%s will be injured for %d week%s due to %s %s.", name, weeks,
                 weeks > 1 ? "s" : "", Is_Vowel(injury[0]) ? "an" : "a", injury);
}
