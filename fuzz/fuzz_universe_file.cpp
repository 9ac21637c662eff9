// Any input read as a universe file: no crash and no access outside the block
// or the file, and when it loads, every derived statistic and rating of every
// player can be read, whatever the values and history lists it brought.
#include "database/chunk_codec.h"
#include "database/file_migrations.h"
#include "database/player_record.h"
#include "database/universe_file.h"
#include "platform/error_log.h"
#include "platform/headless/headless_platform.h"

#include <cstddef>
#include <cstdint>

namespace {

Headless_Platform g_Platform;
UNIVERSE g_Block;

constexpr int LAST_HISTORY_TYPE = FIRST_HISTORY_TYPE + HISTORY_LIST_LENGTH; // one beyond the list

void Read_Every_Derived_Statistic() {
    For_Each_Occupied_Slot([](int nTeam, int nPlayer) {
        for (int type = THIS_SEASON; type <= LAST_HISTORY_TYPE; ++type) {
            for (int stat = 100; stat <= 143; ++stat) Get_Season_Stat(nTeam, nPlayer, type, stat);
            for (int stat = 200; stat <= 225; ++stat) Get_Season_Stat(nTeam, nPlayer, type, stat);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Set_Platform(&g_Platform);
    // No file can be created under /dev/null, and the accessors' log entries
    // (thousands for a damaged file) are formatted and dropped, not written.
    Set_Game_Folder("/dev/null");
    Set_Log_Sink([](const char*) {});
    // One decoding thread: libFuzzer runs one process per core (-jobs, -workers).
    Set_Default_Codec_Threads(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_Platform.Clear();
    if (!Read_Universe_Data(data, size, "fuzz.brx", g_Block)) return 0;
    Universe_Scope scope(g_Block);
    Rebuild_Player_Index();
    Read_Every_Derived_Statistic();
    return 0;
}
