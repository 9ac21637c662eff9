/*
 * Compresses the chunks of the universe block into zlib streams and restores them, sharing the
 * work among threads. Reserve_Encoded_Chunks must run before Encode_Chunks, which writes its
 * records straight into the slots laid out there. Two libraries sit behind classes with the same
 * methods, and the encode and decode templates take one of them as a parameter. Workers share
 * atomic variables for the result code and the first failing chunk, so the chunk reported does not
 * depend on which thread finishes first. Explode_Chunks follows the same pattern for imploded
 * chunks and a layout given by the caller.
 */
#include "database/chunk_codec.h"

#include "database/universe.h"

#include <libdeflate.h>
#include <memory>
#include <new>
#include <zlib.h>

// The chunks must cover the block exactly; a change to the size of one without the other stops the
// build here.
static_assert(Layout_Size(CURRENT_CHUNKS) == UNIVERSE_SIZE);

namespace {

// 0 means that no number was set, and Default_Codec_Threads then asks the hardware.
int g_DefaultThreads = 0;

// Lowers an atomic to value when value is smaller (the first failing chunk wins,
// whatever order the threads finish in).
void Lower_To(std::atomic<int>& target, int value) {
    // A failed exchange reloads seen, so the loop compares again with what another thread stored.
    // If 5 and 3 arrive together, 3 remains in either order.
    int seen = target.load();
    while (value < seen && !target.compare_exchange_weak(seen, value)) {
    }
}

// Keeps the numerically largest code, so a failure is recorded only if its code is above CODEC_OK.
void Raise_To(std::atomic<int>& target, int value) {
    int seen = target.load();
    while (value > seen && !target.compare_exchange_weak(seen, value)) {
    }
}

// Writes the low 32 bits, lowest byte first: 0x1234 becomes 34 12 00 00.
void Store_Length(uint8_t* p, std::size_t n) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(n >> (8 * i));
}

// One thread's compressor; compress() returns the stream size, 0 on failure.
class Zlib_Compressor {
  public:
    // zlib reads the allocator fields during init; the zeroed m_Stream selects its default ones. A
    // level that zlib refuses also leaves the object not ready.
    explicit Zlib_Compressor(int level) { m_bReady = deflateInit(&m_Stream, level) == Z_OK; }
    ~Zlib_Compressor() {
        if (m_bReady) deflateEnd(&m_Stream);
    }
    // A copy would end the same stream twice.
    Zlib_Compressor(const Zlib_Compressor&) = delete;
    Zlib_Compressor& operator=(const Zlib_Compressor&) = delete;
    bool Ready() const { return m_bReady; }
    // Resetting reuses the memory of the stream and sets total_out back to 0 for each chunk. The
    // whole input goes in with one Z_FINISH call, so any result but Z_STREAM_END, such as a full
    // output buffer, counts as failure.
    std::size_t Compress(const uint8_t* src, std::size_t n, uint8_t* dst, std::size_t capacity) {
        if (deflateReset(&m_Stream) != Z_OK) return 0;
        m_Stream.next_in = const_cast<Bytef*>(src);
        m_Stream.avail_in = static_cast<uInt>(n);
        m_Stream.next_out = dst;
        m_Stream.avail_out = static_cast<uInt>(capacity);
        if (deflate(&m_Stream, Z_FINISH) != Z_STREAM_END) return 0;
        return m_Stream.total_out;
    }

  private:
    z_stream m_Stream{};
    bool m_bReady = false;
};

// Has the same methods as Zlib_Compressor, so Encode_With can take either. libdeflate also returns
// 0 when the output does not fit, and a null compressor for a level it does not know.
class Libdeflate_Compressor {
  public:
    explicit Libdeflate_Compressor(int level) : m_pCompressor(libdeflate_alloc_compressor(level)) {}
    ~Libdeflate_Compressor() { libdeflate_free_compressor(m_pCompressor); }
    Libdeflate_Compressor(const Libdeflate_Compressor&) = delete;
    Libdeflate_Compressor& operator=(const Libdeflate_Compressor&) = delete;
    bool Ready() const { return m_pCompressor != nullptr; }
    std::size_t Compress(const uint8_t* src, std::size_t n, uint8_t* dst, std::size_t capacity) {
        return libdeflate_zlib_compress(m_pCompressor, src, n, dst, capacity);
    }

  private:
    libdeflate_compressor* m_pCompressor;
};

// One thread's decompressor; Decompress() is true when the input is one
// complete zlib stream of exactly n bytes.
class Zlib_Decompressor {
  public:
    Zlib_Decompressor() { m_bReady = inflateInit(&m_Stream) == Z_OK; }
    ~Zlib_Decompressor() {
        if (m_bReady) inflateEnd(&m_Stream);
    }
    Zlib_Decompressor(const Zlib_Decompressor&) = delete;
    Zlib_Decompressor& operator=(const Zlib_Decompressor&) = delete;
    bool Ready() const { return m_bReady; }
    bool Decompress(const uint8_t* src, std::size_t length, uint8_t* dst, std::size_t n) {
        if (inflateReset(&m_Stream) != Z_OK) return false;
        m_Stream.next_in = const_cast<Bytef*>(src);
        m_Stream.avail_in = static_cast<uInt>(length);
        m_Stream.next_out = dst;
        m_Stream.avail_out = static_cast<uInt>(n);
        // Both tests are needed: a stream longer than n does not reach its end, and a shorter one
        // ends with total_out below n.
        return inflate(&m_Stream, Z_FINISH) == Z_STREAM_END && m_Stream.total_out == n;
    }

  private:
    z_stream m_Stream{};
    bool m_bReady = false;
};

class Libdeflate_Decompressor {
  public:
    Libdeflate_Decompressor() : m_pDecompressor(libdeflate_alloc_decompressor()) {}
    ~Libdeflate_Decompressor() { libdeflate_free_decompressor(m_pDecompressor); }
    Libdeflate_Decompressor(const Libdeflate_Decompressor&) = delete;
    Libdeflate_Decompressor& operator=(const Libdeflate_Decompressor&) = delete;
    bool Ready() const { return m_pDecompressor != nullptr; }
    bool Decompress(const uint8_t* src, std::size_t length, uint8_t* dst, std::size_t n) {
        // With no actual-size output, anything but exactly n bytes is an error.
        return libdeflate_zlib_decompress(m_pDecompressor, src, length, dst, n, nullptr) ==
               LIBDEFLATE_SUCCESS;
    }

  private:
    libdeflate_decompressor* m_pDecompressor;
};

template <class Compressor>
CODEC_RESULT Encode_With(const uint8_t* block, int level, int nThreads, ENCODED_CHUNKS& out) {
    const std::size_t bound = Chunk_Bound();
    std::atomic<int> result{CODEC_OK};
    For_Each_Chunk(nThreads, [&] {
        // Each worker owns its compressor, because one compressor cannot serve two threads at
        // once. The nothrow new gives a null pointer on failure, which the worker reports as
        // CODEC_NO_MEMORY.
        return [&, compressor = std::unique_ptr<Compressor>(new (std::nothrow) Compressor(level))](int k) {
            if (!compressor || !compressor->Ready()) {
                Raise_To(result, CODEC_NO_MEMORY);
                return;
            }
            // Chunks write to separate slots and separate recordSize elements, so no lock is
            // needed. The stream starts after the 4 length bytes, which are filled in once its
            // size is known.
            uint8_t* record = out.buffer.data() + out.start[k];
            std::size_t n = compressor->Compress(block + Chunk_Offset(CURRENT_CHUNKS, k),
                                                 Chunk_Length(CURRENT_CHUNKS, k), record + 4, bound);
            if (n == 0) {
                Raise_To(result, CODEC_FAILED);
                return;
            }
            Store_Length(record, n);
            // The record size counts the length bytes: a stream of 100 bytes makes a record of
            // 104.
            out.recordSize[k] = 4 + n;
        };
    });
    return static_cast<CODEC_RESULT>(result.load());
}

template <class Decompressor>
int Decode_With(const CHUNK_SOURCE (&chunks)[FILE_CHUNKS], uint8_t* block, int nThreads,
                CODEC_RESULT* pResult) {
    // FILE_CHUNKS, one past the last index, stands for no failure. Chunks below the current value
    // are still decoded, since one of them may fail and become the first.
    std::atomic<int> firstBad{FILE_CHUNKS};
    std::atomic<int> result{CODEC_OK};
    For_Each_Chunk(nThreads, [&] {
        return [&, decompressor = std::unique_ptr<Decompressor>(new (std::nothrow) Decompressor())](int k) {
            // Only the first failing chunk is reported: those after it need no work.
            if (k > firstBad.load()) return;
            if (!decompressor || !decompressor->Ready()) {
                Raise_To(result, CODEC_NO_MEMORY);
                Lower_To(firstBad, k);
                return;
            }
            if (!decompressor->Decompress(chunks[k].data, chunks[k].length,
                                          block + Chunk_Offset(CURRENT_CHUNKS, k),
                                          Chunk_Length(CURRENT_CHUNKS, k))) {
                Raise_To(result, CODEC_FAILED);
                Lower_To(firstBad, k);
            }
        };
    });
    // The code is the largest one recorded and may come from a later chunk than the one returned.
    if (pResult) *pResult = static_cast<CODEC_RESULT>(result.load());
    return firstBad.load() == FILE_CHUNKS ? -1 : firstBad.load();
}

} // namespace

int Default_Codec_Threads() {
    if (g_DefaultThreads > 0) return g_DefaultThreads;
    // hardware_concurrency may return 0 when the number is unknown, which becomes 1; 16 becomes 8.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void Set_Default_Codec_Threads(int nThreads) {
    // A negative number is stored as 0 and so brings back the automatic choice.
    g_DefaultThreads = std::max(nThreads, 0);
}

// Takes the larger bound of the two libraries, so one slot size serves both. It rests on
// lastChunkSize alone and covers the other chunks only while none is longer.
std::size_t Chunk_Bound() {
    std::size_t largest = CURRENT_CHUNKS.lastChunkSize;
    return std::max<std::size_t>(compressBound(static_cast<uLong>(largest)),
                                 libdeflate_zlib_compress_bound(nullptr, largest));
}

// Gives each chunk a slot of equal size for the worst case, so threads can write before any stream
// size is known. With slots of 1000 bytes chunk 2 would start at 2000. On false, start and
// recordSize are unchanged.
bool Reserve_Encoded_Chunks(ENCODED_CHUNKS& out) {
    const std::size_t slot = 4 + Chunk_Bound();
    try {
        out.buffer.resize(slot * FILE_CHUNKS);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        out.start[k] = slot * k;
        out.recordSize[k] = 0;
    }
    return true;
}

CODEC_RESULT Encode_Chunks(const uint8_t* block, int level, DEFLATE_LIBRARY library, int nThreads,
                           ENCODED_CHUNKS& out) {
    try {
        return library == LIBRARY_ZLIB ? Encode_With<Zlib_Compressor>(block, level, nThreads, out)
                                       : Encode_With<Libdeflate_Compressor>(block, level, nThreads, out);
    } catch (const std::bad_alloc&) {
        return CODEC_NO_MEMORY;
    }
}

int Decode_Chunks(const CHUNK_SOURCE (&chunks)[FILE_CHUNKS], uint8_t* block, DEFLATE_LIBRARY library,
                  int nThreads, CODEC_RESULT* pResult) {
    try {
        return library == LIBRARY_ZLIB
                   ? Decode_With<Zlib_Decompressor>(chunks, block, nThreads, pResult)
                   : Decode_With<Libdeflate_Decompressor>(chunks, block, nThreads, pResult);
    } catch (const std::bad_alloc&) {
        if (pResult) *pResult = CODEC_NO_MEMORY;
        // Chunk 0 is named as the failing one, so the caller does not see -1 and take the block as
        // decoded.
        return 0;
    }
}

EXPLODE_FAILURE Explode_Chunks(const CHUNK_SOURCE (&chunks)[FILE_CHUNKS], uint8_t* dst,
                               const CHUNK_LAYOUT& layout, int nThreads) {
    // Each worker sets only the elements of its own chunks. Those of skipped chunks stay unset,
    // and only the element of the first failing chunk is read.
    EXPLODE_RESULT results[FILE_CHUNKS];
    std::atomic<int> firstBad{FILE_CHUNKS};
    For_Each_Chunk(nThreads, [&] {
        return [&](int k) {
            // Only the first failing chunk is reported: those after it need no work.
            if (k > firstBad.load()) return;
            std::size_t length = Chunk_Length(layout, k);
            std::size_t produced = 0;
            results[k] = Explode_Buffer(chunks[k].data, chunks[k].length, dst + Chunk_Offset(layout, k),
                                        length, &produced);
            // Output of the wrong length is a failure too, even when the result is EXPLODE_OK. A
            // caller must therefore judge by the chunk number, not by the result alone.
            if (results[k] != EXPLODE_OK || produced != length) Lower_To(firstBad, k);
        };
    });
    const int k = firstBad.load();
    if (k == FILE_CHUNKS) return {};
    return {k, results[k]};
}
