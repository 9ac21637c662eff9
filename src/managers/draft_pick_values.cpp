// The worth of a draft pick by year, round and projected position in the order.
#include "base/arithmetic.h"
#include "database/league_structure.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"

namespace {

Draft_Position_Function g_pDraftPosition = nullptr;

// The last round valued on its own; later rounds are a share of it.
constexpr int LAST_FULL_ROUND = 4;

int Projected_Draft_Position(int nTeam) {
    if (g_pDraftPosition) return g_pDraftPosition(nTeam);
    return (Count_Teams() - 1) / 2;
}

} // namespace

int32_t Get_Draft_Pick_Value(int year, int round, int position) {
    int teams = Count_Teams();
    if (year < 0 || year >= DRAFT_YEARS || round < 0 || round >= DRAFT_ROUNDS || position < 0 ||
        position > teams) {
        Log_Error("Invalid pick in Get_Draft_Pick_Value(%d,%d,%d)", year, round, position);
        return 0;
    }
    int32_t v = 3000;
    for (int d = 0; d < Min(round, LAST_FULL_ROUND); ++d) v = Mul_Div(v, 700, 1000);
    v = Mul_Div(v, 1000 - Mul_Div(300, position, teams), 1000);
    for (int y = 0; y < year; ++y) v = Mul_Div(v, 850, 1000);
    if (round > LAST_FULL_ROUND) v = Mul_Div(v, 200 - 30 * round, 100);
    return v;
}

void Set_Draft_Position_Function(Draft_Position_Function pFunction) {
    g_pDraftPosition = pFunction;
}

int32_t Get_Owned_Pick_Value(int year, int round, int nIssuingTeam) {
    return Get_Draft_Pick_Value(year, round, Projected_Draft_Position(nIssuingTeam));
}

void Prepare_Pick_Values() {
    if (g_pDraftPosition) Compute_Standings();
}
