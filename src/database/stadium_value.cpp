/*
 * Prices a stadium from a base of capacity, structure and surface, then scales that base by
 * factors for convenience, comfort and sight lines.
 */
#include "database/stadium_value.h"

#include "base/arithmetic.h"

namespace {
constexpr int32_t STRUCTURE_FACTOR[3] = {1000, 1200, 1500};
constexpr int32_t SURFACE_PREMIUM[2] = {10000000, 0};
} // namespace

int32_t Compute_Stadium_Value(const STADIUM_FACTS& facts) {
    int32_t h = Mul_Div(1000, facts.income, 25000);
    int32_t g = Mul_Div(facts.convenience, Mul_Div(h, facts.cityPopulation, 1000000), 1000);
    int32_t l = Mul_Div(facts.comfort, h, 1000);
    int32_t m =
        Mul_Div(1000 * facts.capacity + 100000000, STRUCTURE_FACTOR[Clamp(0, 2, facts.structure)], 1000);
    // A g of 1000 gives (1000 + 1000) / 2000 and leaves the price unchanged; 0 halves it.
    int32_t r =
        Mul_Div(Mul_Div(m + SURFACE_PREMIUM[Clamp(0, 1, facts.surface)], g + 1000, 2000), l + 1000, 2000);
    int32_t t = Mul_Div(r, facts.sightLines + 3000, 4000);
    return (t + 500000) / 1000000 * 1000000;
}
