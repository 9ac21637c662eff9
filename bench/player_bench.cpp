#include "database/player_record.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// A league-sized block: all 41 team blocks full, IDs spread as the generator
// hands them out (consecutive), the index rebuilt as after a load.
void Fill_League() {
    Clear_Universe();
    int32_t id = 1;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
            record.vital[VS_ID] = id++;
            record.vital[VS_POSITION] = nPlayer % NUM_POSITIONS;
            record.vital[VS_HEIGHT] = 75;
            record.vital[VS_WEIGHT] = 250;
            record.vital[VS_AGE] = 27;
            std::memcpy(record.season[PREDICTED], RATING_NORMS[nPlayer % NUM_POSITIONS],
                        sizeof record.season[PREDICTED]);
        }
    }
    Rebuild_Player_Index();
}

void BM_Find_Player_ID(benchmark::State& state) {
    Fill_League();
    constexpr int32_t PLAYERS = TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM;
    int32_t id = 1;
    int8_t slot[2];
    for (auto _ : state) {
        benchmark::DoNotOptimize(Find_Player_ID(slot, id));
        id = id % PLAYERS + 1;
    }
}
BENCHMARK(BM_Find_Player_ID);

// The weighted rating of a quarterback: five ratings from the Predicted line.
void BM_Weighted_Rating_Quarterback(benchmark::State& state) {
    Fill_League();
    for (auto _ : state) benchmark::DoNotOptimize(Get_Weighted_Rating(3, POS_QB));
}
BENCHMARK(BM_Weighted_Rating_Quarterback);

// Every rating selector of one player of each position.
void BM_All_Ratings(benchmark::State& state) {
    Fill_League();
    for (auto _ : state) {
        for (int position = 0; position < NUM_POSITIONS; ++position) {
            for (int rating = RATING_ACCURACY; rating <= RATING_PUNTING; ++rating) {
                if (rating == 214 || rating == 219) continue;
                benchmark::DoNotOptimize(Get_Season_Stat(3, position, PREDICTED, rating));
            }
        }
    }
}
BENCHMARK(BM_All_Ratings);

} // namespace
