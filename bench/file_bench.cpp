// Saving and loading a league-sized block: the chunk codec with each library,
// level and thread count, and the whole save and load as the game runs them.
#include "database/chunk_codec.h"
#include "database/universe_file.h"
#include "platform/platform.h"
#include "sample_league.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The files the benchmarks write go to a temporary folder, removed at exit.
struct BENCH_FOLDER {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brixo-bench-" + std::to_string(getpid()));
    BENCH_FOLDER() {
        std::filesystem::create_directories(path);
        Set_Game_Folder(path);
    }
    ~BENCH_FOLDER() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const uint8_t* League_Block() {
    static BENCH_FOLDER s_Folder;
    static bool s_bBuilt = false;
    if (!s_bBuilt) {
        Build_Sample_League(2003);
        s_bBuilt = true;
    }
    return reinterpret_cast<const uint8_t*>(&Live_Universe());
}

std::size_t Encoded_Size(const ENCODED_CHUNKS& encoded) {
    std::size_t n = FILE_HEADER_SIZE;
    for (std::size_t size : encoded.recordSize) n += size;
    return n;
}

const char* Library_Name(int library) {
    return library == LIBRARY_ZLIB ? "zlib" : "libdeflate";
}

// Args: library, level, threads.
void BM_Encode_Chunks(benchmark::State& state) {
    const uint8_t* block = League_Block();
    auto library = static_cast<DEFLATE_LIBRARY>(state.range(0));
    ENCODED_CHUNKS encoded;
    Reserve_Encoded_Chunks(encoded);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Encode_Chunks(block, static_cast<int>(state.range(1)), library,
                                               static_cast<int>(state.range(2)), encoded));
    }
    state.SetLabel(Library_Name(library));
    state.counters["file_bytes"] = static_cast<double>(Encoded_Size(encoded));
}
BENCHMARK(BM_Encode_Chunks)
    ->ArgsProduct({{LIBRARY_ZLIB, LIBRARY_LIBDEFLATE}, {1, 6}, {1, 2, 4, 8}})
    ->ArgNames({"library", "level", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Args: library, threads (the chunks were written at level 6).
void BM_Decode_Chunks(benchmark::State& state) {
    const uint8_t* block = League_Block();
    ENCODED_CHUNKS encoded;
    Reserve_Encoded_Chunks(encoded);
    Encode_Chunks(block, 6, SAVE_LIBRARY, 0, encoded);
    CHUNK_SOURCE sources[FILE_CHUNKS];
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        sources[k] = {encoded.buffer.data() + encoded.start[k] + 4, encoded.recordSize[k] - 4};
    }
    static UNIVERSE s_Decoded;
    auto library = static_cast<DEFLATE_LIBRARY>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode_Chunks(sources, reinterpret_cast<uint8_t*>(&s_Decoded), library,
                                               static_cast<int>(state.range(1)), nullptr));
    }
    state.SetLabel(Library_Name(library));
}
BENCHMARK(BM_Decode_Chunks)
    ->ArgsProduct({{LIBRARY_ZLIB, LIBRARY_LIBDEFLATE}, {1, 2, 4, 8}})
    ->ArgNames({"library", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's own save (level 6, progress window, flushed to disk) and auto-save (level 1).
void BM_Save_Universe(benchmark::State& state) {
    League_Block();
    for (auto _ : state) benchmark::DoNotOptimize(Save_Universe("bench.brx"));
}
BENCHMARK(BM_Save_Universe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Auto_Save_Universe(benchmark::State& state) {
    League_Block();
    for (auto _ : state) benchmark::DoNotOptimize(Save_Universe(AUTO_SAVE_FILE));
}
BENCHMARK(BM_Auto_Save_Universe)->Unit(benchmark::kMillisecond)->UseRealTime();

// Load_Universe: read, decode into the scratch block, copy over the live block, after-load steps.
void BM_Load_Universe(benchmark::State& state) {
    League_Block();
    Save_Universe("bench-load.brx");
    for (auto _ : state) benchmark::DoNotOptimize(Load_Universe("bench-load.brx"));
}
BENCHMARK(BM_Load_Universe)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
