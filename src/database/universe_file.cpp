#include "database/universe_file.h"

#include "database/chunk_codec.h"
#include "database/file_migrations.h"
#include "database/legacy_conversion.h"
#include "database/player_record.h"
#include "platform/atomic_file.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/progress_window.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

// Decode_Legacy_Block allocates LEGACY_UNIVERSE_SIZE bytes and explodes the chunks of this layout
// into them, so the two sizes have to agree.
static_assert(Layout_Size(LEGACY_CHUNKS) == LEGACY_UNIVERSE_SIZE);

namespace {

// Versions up to this one stored imploded chunks and a 17-byte header.
constexpr int LAST_IMPLODED_VERSION = 2170;
// Versions from here to LAST_IMPLODED_VERSION explode straight into a UNIVERSE; lower ones go
// through Convert_Legacy_Block first.
constexpr int FIRST_CURRENT_LAYOUT_VERSION = 2000;
// The largest file worth reading: the longest header and 100 chunks of the largest accepted length.
constexpr std::size_t MAX_FILE_SIZE = FILE_HEADER_SIZE + FILE_CHUNKS * (4 + MAX_STORED_CHUNK);

bool g_bLoadState = false;
bool g_bLoadProgress = true;
void (*g_pSortTeams)() = nullptr;
void (*g_pLoadFantasyDraft)(const std::string&) = nullptr;
bool (*g_pSaveFantasyDraft)(const std::string&, Atomic_File_Writer&) = nullptr;
void (*g_pUpdateMenus)() = nullptr;
bool g_bFileBusy = false;

// Marks a save or load under way for as long as it lives.
struct FILE_WORK {
    // bOuter is initialised before the body sets the flag, so it records whether work was already
    // under way. A nested FILE_WORK finds the flag true, gets bOuter false and leaves the flag for
    // the outer one to clear.
    FILE_WORK() : bOuter(!g_bFileBusy) { g_bFileBusy = true; }
    ~FILE_WORK() {
        if (bOuter) g_bFileBusy = false;
    }
    // A copy would carry bOuter along and clear the flag when it died, while the original still
    // marks work in progress.
    FILE_WORK(const FILE_WORK&) = delete;
    FILE_WORK& operator=(const FILE_WORK&) = delete;
    bool bOuter;
};

bool Same_Name_Ignoring_Case(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // The casts matter: tolower is undefined for negative values, which a plain char above 127
        // can have. Equal lengths, checked above, keep both indexes in range.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Drops the folders, so a file is recognised by its name wherever it lies.
std::string File_Part(const std::string& fileName) {
    return Portable_Path(fileName).filename().string();
}
bool Is_Database_File(const std::string& fileName) {
    return Same_Name_Ignoring_Case(File_Part(fileName), DATABASE_FILE);
}

void Show_Insufficient_Memory() {
    Show_Message("Insufficient Memory", "Please try closing one or more programs and trying again.");
}

void Show_Save_Memory_Error() {
    Show_Message(
        "Memory Allocation Error",
        "Unable to allocate save game compression buffer!\n\nPlease close any open programs and try again.");
}

void Show_Not_A_Universe_File(const std::string& fileName) {
    Show_Message("Read Error", "The file \"%s\" is not a valid %s file.", fileName.c_str(), PRODUCT_NAME);
}

// Records why a file was rejected (the user is told by the caller of the load).
bool Reject(const std::string& fileName, const char* reason) {
    // Returns false so that a caller can log and fail in one return statement.
    Log_Warning("\"%s\" %s", fileName.c_str(), reason);
    return false;
}

bool Reject_Chunk(const std::string& fileName, const char* reason, int nChunk) {
    Log_Warning("\"%s\" %s (chunk %d)", fileName.c_str(), reason, nChunk);
    return false;
}

// The 25 header bytes: "%s%04d%4s%c%c" of the magic, the version, "0000",
// the kind letter and 'c', then the terminating 0 and one more 0.
void Make_Header(uint8_t (&header)[FILE_HEADER_SIZE]) {
    // One byte longer than the header and zero-filled, so the bytes after the text are defined.
    // The kind letter lands at index 21, where Read_File_Header picks it up.
    char text[FILE_HEADER_SIZE + 1] = {};
    std::snprintf(text, sizeof text, "%s%04d%4s%c%c", FILE_MAGIC, FILE_FORMAT_VERSION, "0000",
                  Database_Kind_Letter(Universe().settings[SETTING_DATABASE_KIND]), 'c');
    std::memcpy(header, text, FILE_HEADER_SIZE);
}

int Write_Universe(const std::string& fileName, int level, bool bProgress, void (*pCloseDialog)()) {
    FILE_WORK work;
    ENCODED_CHUNKS encoded;
    if (!Reserve_Encoded_Chunks(encoded)) {
        Show_Save_Memory_Error();
        return SAVE_CANNOT_WRITE;
    }
    UNIVERSE& block = Universe();
    const int32_t previousChecksum = block.settings[SETTING_CHANGE_CHECKSUM];
    block.settings[SETTING_CHANGE_CHECKSUM] = static_cast<int32_t>(Compute_Change_Checksum());

    Atomic_File_Writer file;
    if (!file.Open(Game_Path(fileName))) {
        block.settings[SETTING_CHANGE_CHECKSUM] = previousChecksum;
        if (file.Refusal() != REFUSAL_READ_ONLY) return SAVE_CANNOT_CREATE;
        Show_Message("Read-Only File",
                     "\"%s\" is read-only, so it was not replaced. Save under another name, or make the "
                     "file writable and save again.",
                     fileName.c_str());
        return SAVE_READ_ONLY;
    }
    if (pCloseDialog) pCloseDialog();
    if (bProgress) Open_Progress("Compressing...", PROGRESS_PERCENT, FILE_CHUNKS);

    CODEC_RESULT result =
        Encode_Chunks(reinterpret_cast<const uint8_t*>(&block), level, SAVE_LIBRARY, 0, encoded);
    bool bOk = result == CODEC_OK;
    if (bOk) {
        uint8_t header[FILE_HEADER_SIZE];
        Make_Header(header);
        bOk = file.Write(header, sizeof header);
    }
    for (int k = 0; bOk && k < FILE_CHUNKS; ++k) {
        bOk = file.Write(encoded.buffer.data() + encoded.start[k], encoded.recordSize[k]);
        if (bProgress) Step_Progress(1);
    }
    // A fantasy draft in progress is written beside the game, bound to this
    // save. Both files are complete before either replaces its old one, so a
    // draft that cannot be written leaves the previous pair as it was.
    Atomic_File_Writer draft;
    const bool bDraft = Get_League_Value(LV_FANTASY_DRAFT_STATE) != 0 && g_pSaveFantasyDraft;
    bOk = bOk && (!bDraft || g_pSaveFantasyDraft(fileName, draft));
    bOk = bOk && file.Commit();
    if (!bOk) {
        file.Discard();
        draft.Discard();
    }
    // Should the draft not replace its old file now, the old one no longer
    // matches the game and is refused when the game is loaded.
    bOk = bOk && (!draft.Is_Open() || draft.Commit());
    if (bProgress) Close_Progress();
    if (result == CODEC_NO_MEMORY) Show_Save_Memory_Error();
    if (!bOk) {
        block.settings[SETTING_CHANGE_CHECKSUM] = previousChecksum;
        return SAVE_CANNOT_WRITE;
    }
    return SAVE_OK;
}

// Finds the 100 stored chunks from pos on: each a 4-byte little-endian length
// and that many bytes, the length at most maxStored.
bool Locate_Chunks(const uint8_t* data, std::size_t size, std::size_t pos, std::size_t maxStored,
                   const std::string& fileName, CHUNK_SOURCE (&chunks)[FILE_CHUNKS]) {
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        // pos must not exceed size on entry, or this unsigned subtraction would wrap; the callers'
        // header checks ensure it. Each advance below is checked against the remaining bytes
        // first, which keeps it true.
        if (size - pos < 4) return Reject_Chunk(fileName, "ends early", k);
        // Widened before shifting, so a high byte of 128 or more cannot run into the sign bit of
        // an int. The bytes 10 27 00 00 (hex) give 16 + 39 * 256 = 10000.
        std::size_t length =
            static_cast<std::size_t>(data[pos]) | static_cast<std::size_t>(data[pos + 1]) << 8 |
            static_cast<std::size_t>(data[pos + 2]) << 16 | static_cast<std::size_t>(data[pos + 3]) << 24;
        pos += 4;
        if (length > maxStored) return Reject_Chunk(fileName, "has an oversize chunk", k);
        if (size - pos < length) return Reject_Chunk(fileName, "ends early", k);
        // Points into data without copying, so the file bytes must stay alive until the chunks are
        // decoded.
        chunks[k] = {data + pos, length};
        pos += length;
    }
    // Bytes after the last chunk are ignored.
    return true;
}

bool Decode_Zlib_Chunks(const uint8_t* data, std::size_t size, const std::string& fileName, UNIVERSE& block) {
    CHUNK_SOURCE chunks[FILE_CHUNKS];
    if (!Locate_Chunks(data, size, FILE_HEADER_SIZE, MAX_STORED_CHUNK, fileName, chunks)) return false;
    CODEC_RESULT result = CODEC_OK;
    // A negative return means that all chunks decoded; otherwise it is the number of a bad chunk,
    // and the progress bar stops there.
    int bad = Decode_Chunks(chunks, reinterpret_cast<uint8_t*>(&block), LOAD_LIBRARY, 0, &result);
    Step_Progress(bad < 0 ? FILE_CHUNKS : bad);
    // Handled apart from damage, so a lack of memory is not logged as a broken file.
    if (result == CODEC_NO_MEMORY) {
        Show_Insufficient_Memory();
        return false;
    }
    return bad < 0 || Reject_Chunk(fileName, "has a damaged chunk", bad);
}

// Explodes the imploded chunks that follow the short header into dst.
bool Decode_Imploded_Chunks(const uint8_t* data, std::size_t size, const std::string& fileName,
                            const CHUNK_LAYOUT& layout, uint8_t* dst) {
    CHUNK_SOURCE chunks[FILE_CHUNKS];
    // The stored chunk may be no longer than the buffer that held it: the largest chunk.
    if (!Locate_Chunks(data, size, SHORT_HEADER_SIZE, layout.lastChunkSize, fileName, chunks)) return false;
    EXPLODE_FAILURE failure = Explode_Chunks(chunks, dst, layout, 0);
    Step_Progress(failure.chunk < 0 ? FILE_CHUNKS : failure.chunk);
    if (failure.chunk < 0) return true;
    if (failure.result == EXPLODE_OUTPUT_FULL) Show_Message("Compression Error", "Out of buffer space - #2");
    if (failure.result == EXPLODE_OUTPUT_OVERFLOW)
        Show_Message("Compression Error", "Out of buffer space - #1");
    return Reject_Chunk(fileName, "has a damaged chunk", failure.chunk);
}

// The old layout differs from UNIVERSE, so the chunks explode into a buffer of their own. block is
// written only after every chunk has come out intact.
bool Decode_Legacy_Block(const uint8_t* data, std::size_t size, const std::string& fileName,
                         UNIVERSE& block) {
    std::vector<uint8_t> old;
    try {
        old.resize(LEGACY_UNIVERSE_SIZE);
    } catch (const std::bad_alloc&) {
        Show_Insufficient_Memory();
        return false;
    }
    if (!Decode_Imploded_Chunks(data, size, fileName, LEGACY_CHUNKS, old.data())) return false;
    Convert_Legacy_Block(old.data(), block);
    return true;
}

void Open_Load_Progress(const std::string& fileName, int version) {
    if (!g_bLoadProgress) return;
    char caption[64];
    if (Is_Database_File(fileName)) {
        std::snprintf(caption, sizeof caption, "Loading Database...");
    } else {
        // Version 2170 shows as V2.170 and 2005 as V2.005; the zero padding keeps the three
        // decimals.
        std::snprintf(caption, sizeof caption, "Restoring V%d.%03d Saved Game...", version / 1000,
                      version % 1000);
    }
    Open_Progress(caption, PROGRESS_PERCENT, FILE_CHUNKS);
}

// A calendar year kept in the season index by old databases becomes an index
// from the base year 1998.
void Fix_Calendar_Year() {
    int32_t season = Get_Setting(SETTING_SEASON_INDEX);
    // Values below 100 already are indexes. A stored 2003 becomes index 5 with base year 1998.
    if (season < 100) return;
    Set_Setting(SETTING_SEASON_INDEX, season - 1998);
    Set_League_Value(LV_BASE_YEAR, 1998);
}

// Copies block over the live block and brings the rest of the program in
// line with it. A block read from a file has its teams sorted and its
// fantasy draft read back from pFileName's draft; a block kept in memory was
// in order and its draft's state was never replaced.
void Install_Block(const UNIVERSE& block, const std::string* pFileName) {
    if (&block != &Live_Universe()) std::memcpy(&Live_Universe(), &block, sizeof(UNIVERSE));
    Forget_Free_History_Row();
    Universe_Scope scope(Live_Universe());
    if (pFileName && g_pSortTeams) g_pSortTeams();
    Set_Team_Count_Cache(false);
    Count_Teams();
    Rebuild_Player_Index();
    if (pFileName && Get_League_Value(LV_FANTASY_DRAFT_STATE) != 0 && g_pLoadFantasyDraft)
        g_pLoadFantasyDraft(*pFileName);
    if (g_pUpdateMenus) g_pUpdateMenus();
    g_bLoadState = true;
}

} // namespace

int Save_Universe(const std::string& fileName, void (*pCloseDialog)()) {
    // An exact comparison, unlike that of Is_Database_File. An auto save uses its own compression
    // level and shows no progress window.
    bool bAutoSave = File_Part(fileName) == AUTO_SAVE_FILE;
    return Write_Universe(fileName, bAutoSave ? AUTO_SAVE_LEVEL : SAVE_LEVEL, !bAutoSave, pCloseDialog);
}

int Save_Universe_At_Level(const std::string& fileName, int level) {
    return Write_Universe(fileName, level, false, nullptr);
}

char Database_Kind_Letter(int32_t kind) {
    if (kind == 0) return 'U';
    if (kind == 1) return 'C';
    // Other values are taken as the character code itself, so a setting of 85 also gives 'U'.
    return static_cast<char>(kind);
}

int File_Version(const uint8_t (&header)[SHORT_HEADER_SIZE]) {
    const uint8_t* digits = header + FILE_MAGIC_LENGTH;
    if (!std::all_of(digits, digits + 4, [](uint8_t c) { return c >= '0' && c <= '9'; }))
        return UNKNOWN_VERSION;
    auto digit = [&](std::size_t i) { return static_cast<int>(digits[i]) - '0'; };
    // Files up to 2.170 count three digits. The fourth counts in the versions
    // after it, which begin with 2.171 itself (three digits alone would read it
    // as 2.170 and take its zlib chunks for imploded ones).
    int version = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10;
    int full = version + digit(3);
    version = full > LAST_IMPLODED_VERSION ? full : version;
    // Damaged digits must not pass for a format: a version from before the
    // first or after the current one is none that this program can decode.
    return version >= FIRST_FILE_VERSION && version <= FILE_FORMAT_VERSION ? version : UNKNOWN_VERSION;
}

bool Read_File_Header(const std::string& fileName, int* pVersion, char* pKind) {
    std::vector<uint8_t> bytes;
    if (Read_Regular_File(Game_Path(fileName), FILE_HEADER_SIZE, bytes) != FILE_READ_OK ||
        bytes.size() < SHORT_HEADER_SIZE || std::memcmp(bytes.data(), FILE_MAGIC, FILE_MAGIC_LENGTH) != 0) {
        return false;
    }
    uint8_t header[SHORT_HEADER_SIZE];
    std::memcpy(header, bytes.data(), sizeof header);
    int version = File_Version(header);
    if (version == UNKNOWN_VERSION) return false;
    if (pVersion) *pVersion = version;
    if (pKind)
        *pKind = version > LAST_IMPLODED_VERSION && bytes.size() > 21 ? static_cast<char>(bytes[21]) : 0;
    return true;
}

bool Read_Universe_Data(const uint8_t* data, std::size_t size, const std::string& fileName, UNIVERSE& block) {
    if (size < FILE_MAGIC_LENGTH || std::memcmp(data, FILE_MAGIC, FILE_MAGIC_LENGTH) != 0) {
        Show_Not_A_Universe_File(fileName);
        return false;
    }
    if (size < SHORT_HEADER_SIZE) return Reject(fileName, "ends in its header");
    uint8_t header[SHORT_HEADER_SIZE];
    std::memcpy(header, data, sizeof header);
    const int version = File_Version(header);
    if (version == UNKNOWN_VERSION) {
        Log_Warning("\"%s\" has the unknown format version \"%.4s\"", fileName.c_str(),
                    reinterpret_cast<const char*>(header + FILE_MAGIC_LENGTH));
        Show_Not_A_Universe_File(fileName);
        return false;
    }
    if (version > LAST_IMPLODED_VERSION && size < FILE_HEADER_SIZE)
        return Reject(fileName, "ends in its header");

    Open_Load_Progress(fileName, version);
    bool bOk =
        version > LAST_IMPLODED_VERSION ? Decode_Zlib_Chunks(data, size, fileName, block)
        : version >= FIRST_CURRENT_LAYOUT_VERSION
            ? Decode_Imploded_Chunks(data, size, fileName, CURRENT_CHUNKS, reinterpret_cast<uint8_t*>(&block))
            : Decode_Legacy_Block(data, size, fileName, block);
    Close_Progress();
    if (!bOk) return false;

    Universe_Scope scope(block);
    Migrate_Universe(version);
    Set_League_Value(LV_LOADED, 1);
    Collect_History_Rows();
    return true;
}

bool Read_Universe_File(const std::string& fileName, UNIVERSE& block) {
    std::vector<uint8_t> bytes;
    switch (Read_Regular_File(Game_Path(fileName), MAX_FILE_SIZE, bytes)) {
    case FILE_CANNOT_OPEN:
        Show_Message("File Load Error", "Couldn't open \"%s\"", fileName.c_str());
        return false;
    case FILE_NOT_REGULAR:
        Show_Message("File Load Error", "\"%s\" is not a file.", fileName.c_str());
        return false;
    case FILE_NO_MEMORY:
        Show_Insufficient_Memory();
        return false;
    case FILE_READ_OK:
        break;
    }
    return Read_Universe_Data(bytes.data(), bytes.size(), fileName, block);
}

bool Peek_Universe_File(const std::string& fileName, UNIVERSE& block) {
    // Turns away a foreign file silently. A file that passes but fails later still brings up the
    // messages of Read_Universe_File.
    if (!Read_File_Header(fileName, nullptr, nullptr)) return false;
    g_bLoadProgress = false;
    const bool bOk = Read_Universe_File(fileName, block);
    g_bLoadProgress = true;
    return bOk;
}

bool Load_Universe(const std::string& fileName) {
    FILE_WORK work;
    static UNIVERSE s_Scratch;
    g_bLoadState = false;
    if (!Read_Universe_File(fileName, s_Scratch)) {
        if (Is_Database_File(fileName)) {
            Show_Message("Read Error", "Couldn't load game data. Please re-install %s.", PRODUCT_NAME);
        } else {
            Show_Message("Read Error",
                         "Couldn't load the game \"%s\".\n\nThere was an error in reading the file.",
                         fileName.c_str());
        }
        return false;
    }
    {
        Universe_Scope scope(s_Scratch);
        Fix_Calendar_Year();
    }
    Install_Block(s_Scratch, &fileName);
    return true;
}

void Restore_Universe(const UNIVERSE& block) {
    Install_Block(block, nullptr);
}

bool Get_Load_State() {
    return g_bLoadState;
}

// Covers Load_Universe and both save functions; Peek_Universe_File does not set it.
bool Universe_File_Busy() {
    return g_bFileBusy;
}

void Set_Team_Sort_Step(void (*pStep)()) {
    g_pSortTeams = pStep;
}
void Set_Fantasy_Draft_Load_Step(void (*pStep)(const std::string& fileName)) {
    g_pLoadFantasyDraft = pStep;
}
void Set_Fantasy_Draft_Save_Step(bool (*pStep)(const std::string& fileName, Atomic_File_Writer& draft)) {
    g_pSaveFantasyDraft = pStep;
}
void Set_Menu_Update_Step(void (*pStep)()) {
    g_pUpdateMenus = pStep;
}

std::string Database_File() {
    const std::filesystem::path own = Game_Path(DATABASE_FILE);
    std::error_code ec;
    return (std::filesystem::is_regular_file(own, ec) ? own : Data_Path(DATABASE_FILE)).string();
}
