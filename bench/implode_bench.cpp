/*
 * Measures how fast Explode_Buffer decodes four imploded fixtures. Each registration binds a file
 * name to the shared body, which loads the whole file before the timed loop, so that disk reads
 * stay out of the result, and gives up with an error at the first decode that fails.
 */
#include "database/implode.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Decodes an imploded fixture into a chunk-sized buffer; bytes/s counts output.
static void BM_Explode(benchmark::State& state, const std::string& name) {
    std::ifstream in(BRIXO_FIXTURES "/implode/" + name + ".imp", std::ios::binary);
    std::vector<uint8_t> src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> dst(66974);
    size_t produced = 0;
    for (auto _ : state) {
        if (Explode_Buffer(src.data(), src.size(), dst.data(), dst.size(), &produced) != EXPLODE_OK) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    // Every pass decodes the same input, so the last size times the passes is the total output.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * produced));
}
BENCHMARK_CAPTURE(BM_Explode, block_binary_large, std::string("block_binary_large"));
BENCHMARK_CAPTURE(BM_Explode, text_ascii_large, std::string("text_ascii_large"));
BENCHMARK_CAPTURE(BM_Explode, random_ascii_medium, std::string("random_ascii_medium"));
BENCHMARK_CAPTURE(BM_Explode, random_binary_small, std::string("random_binary_small"));
