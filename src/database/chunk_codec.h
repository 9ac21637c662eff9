// The chunks of a universe file: a block is cut into 100 pieces, each stored
// as its own compressed stream. The pieces are independent, so they are
// compressed and decompressed on several threads; each piece's bytes depend
// only on its content, the library and the level, never on the thread count.
#pragma once

#include "database/implode.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

inline constexpr int FILE_CHUNKS = 100;
// The largest stored chunk a reader accepts (twice the largest chunk, plus room).
inline constexpr std::size_t MAX_STORED_CHUNK = 133876;

// Chunk k covers bytes k x chunkSize of the block and is chunkSize long,
// except the last, which is lastChunkSize long.
struct CHUNK_LAYOUT {
    std::size_t chunkSize;
    std::size_t lastChunkSize;
};
inline constexpr CHUNK_LAYOUT CURRENT_CHUNKS = {66938, 66974};
inline constexpr CHUNK_LAYOUT LEGACY_CHUNKS = {22758, 22806};

inline constexpr std::size_t Chunk_Offset(const CHUNK_LAYOUT& layout, int k) {
    return layout.chunkSize * k;
}
inline constexpr std::size_t Chunk_Length(const CHUNK_LAYOUT& layout, int k) {
    return k == FILE_CHUNKS - 1 ? layout.lastChunkSize : layout.chunkSize;
}
inline constexpr std::size_t Layout_Size(const CHUNK_LAYOUT& layout) {
    return layout.chunkSize * (FILE_CHUNKS - 1) + layout.lastChunkSize;
}

// Both libraries write and read the same zlib streams (RFC 1950).
enum DEFLATE_LIBRARY : int { LIBRARY_ZLIB = 0, LIBRARY_LIBDEFLATE = 1 };
// The faster library for each direction, as measured by bench/file_bench.cpp.
inline constexpr DEFLATE_LIBRARY SAVE_LIBRARY = LIBRARY_LIBDEFLATE;
inline constexpr DEFLATE_LIBRARY LOAD_LIBRARY = LIBRARY_LIBDEFLATE;

enum CODEC_RESULT : int { CODEC_OK = 0, CODEC_NO_MEMORY = 1, CODEC_FAILED = 2 };

// The compressed chunks of one block, laid out as they are written: record k
// starts at start[k] and is the 4-byte little-endian length followed by the
// stream, recordSize[k] bytes in all.
struct ENCODED_CHUNKS {
    std::vector<uint8_t> buffer;
    std::size_t start[FILE_CHUNKS] = {};
    std::size_t recordSize[FILE_CHUNKS] = {};
};

// One stored chunk of a file being read.
struct CHUNK_SOURCE {
    const uint8_t* data = nullptr;
    std::size_t length = 0;
};

// The worst-case stream size of one current-layout chunk with either library.
std::size_t Chunk_Bound();
// Reserves the buffer for the encoded chunks of a block; false when memory is short.
bool Reserve_Encoded_Chunks(ENCODED_CHUNKS& out);
// Compresses the 100 current-layout chunks of a block at zlib level 1..9
// (out must have been reserved).
CODEC_RESULT Encode_Chunks(const uint8_t* block, int level, DEFLATE_LIBRARY library, int nThreads,
                           ENCODED_CHUNKS& out);
// Decompresses the 100 current-layout chunks into the block, each to exactly
// its length. Returns the first chunk that is not one complete zlib stream of
// that length, or -1 when all are; CODEC_NO_MEMORY is reported through pResult.
int Decode_Chunks(const CHUNK_SOURCE (&chunks)[FILE_CHUNKS], uint8_t* block, DEFLATE_LIBRARY library,
                  int nThreads, CODEC_RESULT* pResult);

// The first chunk (by index) that failed to explode and how; chunk -1 when all
// decoded. EXPLODE_OK with a chunk means that chunk decoded to fewer bytes
// than its length.
struct EXPLODE_FAILURE {
    int chunk = -1;
    EXPLODE_RESULT result = EXPLODE_OK;
};
// Explodes the 100 imploded chunks into dst, each to exactly its length in the layout.
EXPLODE_FAILURE Explode_Chunks(const CHUNK_SOURCE (&chunks)[FILE_CHUNKS], uint8_t* dst,
                               const CHUNK_LAYOUT& layout, int nThreads);

// The number of threads used when a caller passes 0: one per core, at most 8,
// unless set otherwise (a fuzzer running one process per core sets 1).
int Default_Codec_Threads();
// Sets the default thread count (0: one per core again).
void Set_Default_Codec_Threads(int nThreads);

// Runs the work of chunks 0..99 on up to nThreads threads (0: the default).
// make_worker() is called once per thread and returns the callable that does
// one chunk, so that each thread keeps its own compressor state.
template <class Make_Worker> void For_Each_Chunk(int nThreads, Make_Worker make_worker) {
    int threads = std::clamp(nThreads > 0 ? nThreads : Default_Codec_Threads(), 1, FILE_CHUNKS);
    std::atomic<int> next{0};
    auto run = [&] {
        auto work = make_worker();
        for (int k = next.fetch_add(1); k < FILE_CHUNKS; k = next.fetch_add(1)) work(k);
    };
    std::vector<std::jthread> pool;
    for (int i = 1; i < threads; ++i) {
        try {
            pool.emplace_back(run);
        } catch (const std::system_error&) {
            break; // fewer threads: the calling thread does the rest
        }
    }
    run();
}
