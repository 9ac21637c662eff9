// Any input, decoded into a chunk-sized output: no crash, no access outside
// the buffers, a produced count within the output, and a stream that decodes
// decodes the same into a buffer of exactly its size.
#include "database/implode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> output(66974);
    size_t produced = 0;
    EXPLODE_RESULT result = Explode_Buffer(data, size, output.data(), output.size(), &produced);
    if (produced > output.size()) std::abort();
    if (result != EXPLODE_OK) return 0;

    std::vector<uint8_t> exact(produced);
    size_t again = 0;
    if (Explode_Buffer(data, size, exact.data(), exact.size(), &again) != EXPLODE_OK || again != produced ||
        (produced > 0 && std::memcmp(exact.data(), output.data(), produced) != 0))
        std::abort();
    return 0;
}
