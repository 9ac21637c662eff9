/*
 * Tests how universe files are saved, loaded and inspected, from the whole block down to single
 * compressed chunks. A typical test builds a league in the live UNIVERSE block, saves it in the
 * game folder, and then compares file bytes, block bytes, result codes and the messages recorded
 * by Test_Platform. The second fixture keeps a good file and a copy of the live block, damages the
 * file in one way at a time and expects the load to fail without changing memory. Recorded
 * messages and the file fault are shared state, which the base fixture resets before each test.
 */
#include "database/chunk_codec.h"
#include "database/universe_file.h"
#include "platform/atomic_file.h"
#include "sample_league.h"
#include "test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

namespace {

// A file that cannot be opened gives an empty vector and no error, so a missing file shows up as a
// failed comparison in the caller.
std::vector<uint8_t> Read_Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters because tests write the same name again with shorter contents; an old tail
// would otherwise remain. The stream closes on return, so the bytes are in the file before the
// caller loads it.
void Write_Bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The temporary files of saves left in a folder.
std::vector<std::string> Temporary_Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with start position 0 can match at the very beginning only, which makes this a
        // prefix test.
        if (name.rfind(".brixo-", 0) == 0) names.push_back(name);
    }
    return names;
}

// Copies the raw memory of the block, so the snapshot stays as it was when the live block changes
// later. The comparison covers the whole object, not chosen fields.
std::vector<uint8_t> Block_Bytes(const UNIVERSE& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(&block);
    return {p, p + sizeof(UNIVERSE)};
}

// Reads four bytes with the lowest first: 10 02 00 00 (hex) gives 0x210 = 528. The top byte is
// made unsigned before the shift, because a value of 0x80 or more moved up by 24 bits does not fit
// a signed int. The caller must make sure that pos + 3 lies inside the file.
uint32_t Stored_Length(const std::vector<uint8_t>& file, std::size_t pos) {
    return file[pos] | file[pos + 1] << 8 | file[pos + 2] << 16 | static_cast<uint32_t>(file[pos + 3]) << 24;
}

// The offset of each chunk record of a current-format file.
std::vector<std::size_t> Chunk_Records(const std::vector<uint8_t>& file) {
    // Walks the records from the end of the header; a record is a four-byte length followed by
    // that many stream bytes. The lengths are trusted as they stand, so this works on intact files
    // and must run before a test damages the bytes.
    std::vector<std::size_t> starts;
    std::size_t pos = FILE_HEADER_SIZE;
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        starts.push_back(pos);
        pos += 4 + Stored_Length(file, pos);
    }
    return starts;
}

class UniverseFileTest : public ::testing::Test {
  protected:
    // A fault of -1 means that no file operation is made to fail.
    void SetUp() override {
        Test_Platform().Clear();
        Set_File_Fault(-1);
    }
    // The fault setting outlives the test object, so a test that stops early at an ASSERT would
    // otherwise leave later saves failing.
    void TearDown() override { Set_File_Fault(-1); }

    // A small league in the live block, saved as name.
    static void Save_Small_League(const std::string& name, uint32_t seed = 7) {
        Build_Sample_League(seed, {.teams = 4,
                                   .playersPerTeam = 12,
                                   .freeAgents = 5,
                                   .collegePlayers = 8,
                                   .hallOfFame = 2,
                                   .playedGames = 10});
        // A failed ASSERT ends this helper but not the test that called it, which would go on
        // without the file.
        ASSERT_EQ(Save_Universe(name), SAVE_OK);
    }

    static std::string Last_Message_Text() {
        const auto& messages = Test_Platform().messages;
        // back() on an empty list is undefined, so a test without messages gets an empty text to
        // compare.
        return messages.empty() ? std::string() : messages.back().text;
    }
};

TEST_F(UniverseFileTest, SavedBlockLoadsBackByteForByte) {
    Build_Sample_League(1);
    ASSERT_EQ(Save_Universe("round trip.brx"), SAVE_OK);
    // The copy is taken after the save, because saving puts the change checksum into the live
    // block. An earlier copy could differ from the loaded block in that field.
    std::vector<uint8_t> saved = Block_Bytes(Live_Universe());
    EXPECT_EQ(Live_Universe().settings[SETTING_CHANGE_CHECKSUM],
              static_cast<int32_t>(Compute_Change_Checksum()));

    // Without clearing, a load that did nothing would still leave matching bytes in memory.
    Clear_Universe();
    ASSERT_TRUE(Load_Universe("round trip.brx"));
    EXPECT_TRUE(Get_Load_State());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both blocks byte by byte.
    EXPECT_TRUE(Block_Bytes(Live_Universe()) == saved);
    EXPECT_FALSE(Universe_Changed_Since_Save());
    // One caption comes from the save and one from the load. progressOpen must be back at 0, so
    // both windows were closed again.
    ASSERT_EQ(Test_Platform().progressCaptions.size(), 2u);
    EXPECT_EQ(Test_Platform().progressCaptions[0], "Compressing...");
    EXPECT_EQ(Test_Platform().progressCaptions[1], "Restoring V2.198 Saved Game...");
    EXPECT_EQ(Test_Platform().progressOpen, 0);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

TEST_F(UniverseFileTest, EveryChunkIsAPlainZlibStreamOfTheFixedSize) {
    Build_Sample_League(2);
    // Kind 1 appears in the header below as the letter 'C'.
    Set_Setting(SETTING_DATABASE_KIND, 1);
    ASSERT_EQ(Save_Universe("plain.brx"), SAVE_OK);
    std::vector<uint8_t> file = Read_Bytes(Game_Path("plain.brx"));
    const uint8_t header[FILE_HEADER_SIZE] = {'F', 'O', 'O', 'T', 'B', 'A', 'L', 'L', 'B', 'R', 'I', 'X', 'O',
                                              '2', '1', '9', '8', '0', '0', '0', '0', 'C', 'c', 0,   0};
    ASSERT_GE(file.size(), FILE_HEADER_SIZE);
    EXPECT_EQ(std::memcmp(file.data(), header, FILE_HEADER_SIZE), 0);

    const auto* block = reinterpret_cast<const uint8_t*>(&Live_Universe());
    std::size_t pos = FILE_HEADER_SIZE;
    // The buffer has one byte more than the last chunk needs, so a stream that decodes to one byte
    // too many shows up in the produced size.
    std::vector<uint8_t> out(CURRENT_CHUNKS.lastChunkSize + 1);
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        uint32_t length = Stored_Length(file, pos);
        ASSERT_LE(pos + 4 + length, file.size());
        // uncompress reads this variable as the buffer size and overwrites it with the decoded
        // size, so it has to be set again for every chunk.
        uLongf produced = static_cast<uLongf>(out.size());
        ASSERT_EQ(uncompress(out.data(), &produced, file.data() + pos + 4, length), Z_OK) << "chunk " << k;
        ASSERT_EQ(produced, Chunk_Length(CURRENT_CHUNKS, k));
        ASSERT_EQ(std::memcmp(out.data(), block + Chunk_Offset(CURRENT_CHUNKS, k), produced), 0)
            << "chunk " << k;
        pos += 4 + length;
    }
    // The records must end exactly at the end of the file, with no bytes left over.
    EXPECT_EQ(pos, file.size());
}

TEST_F(UniverseFileTest, ChunkBytesDoNotDependOnThreadsAndLibrariesReadEachOther) {
    Build_Sample_League(3);
    const auto* block = reinterpret_cast<const uint8_t*>(&Live_Universe());
    // For each library the encoding made by one thread is the reference. Encodings by 3 and 8
    // threads must match it record by record, and then both libraries must decode it to the
    // original block.
    for (DEFLATE_LIBRARY library : {LIBRARY_ZLIB, LIBRARY_LIBDEFLATE}) {
        ENCODED_CHUNKS one;
        ASSERT_TRUE(Reserve_Encoded_Chunks(one));
        ASSERT_EQ(Encode_Chunks(block, 6, library, 1, one), CODEC_OK);
        for (int threads : {3, 8}) {
            ENCODED_CHUNKS many;
            ASSERT_TRUE(Reserve_Encoded_Chunks(many));
            ASSERT_EQ(Encode_Chunks(block, 6, library, threads, many), CODEC_OK);
            for (int k = 0; k < FILE_CHUNKS; ++k) {
                ASSERT_EQ(many.recordSize[k], one.recordSize[k]);
                ASSERT_EQ(std::memcmp(many.buffer.data() + many.start[k], one.buffer.data() + one.start[k],
                                      one.recordSize[k]),
                          0);
            }
        }
        CHUNK_SOURCE sources[FILE_CHUNKS];
        // A record starts with its four length bytes. The decoder wants the bare stream, so both
        // the pointer and the size skip them.
        for (int k = 0; k < FILE_CHUNKS; ++k)
            sources[k] = {one.buffer.data() + one.start[k] + 4, one.recordSize[k] - 4};
        for (DEFLATE_LIBRARY reader : {LIBRARY_ZLIB, LIBRARY_LIBDEFLATE}) {
            static UNIVERSE s_Decoded;
            // The static block keeps its contents between passes. The fill removes the result of
            // the previous decode, which would otherwise hide chunks that were not written.
            std::memset(&s_Decoded, 0xAB, sizeof s_Decoded);
            // A result of -1 means that no chunk failed.
            ASSERT_EQ(Decode_Chunks(sources, reinterpret_cast<uint8_t*>(&s_Decoded), reader, 4, nullptr), -1);
            EXPECT_EQ(std::memcmp(&s_Decoded, block, sizeof(UNIVERSE)), 0);
        }
    }
}

TEST_F(UniverseFileTest, AutoSaveIsWrittenAtLevelOneWithoutProgressWindow) {
    Build_Sample_League(4);
    ASSERT_EQ(Save_Universe(AUTO_SAVE_FILE), SAVE_OK);
    // Checked before the other two saves, so the empty list speaks for the automatic save alone.
    EXPECT_TRUE(Test_Platform().progressCaptions.empty());
    ASSERT_EQ(Save_Universe_At_Level("level1.brx", 1), SAVE_OK);
    ASSERT_EQ(Save_Universe_At_Level("level6.brx", 6), SAVE_OK);
    std::vector<uint8_t> autoSave = Read_Bytes(Game_Path(AUTO_SAVE_FILE));
    // The same league is saved three times, so the compression level is what can make the files
    // differ. Equality with level 1 alone would prove little if level 6 gave the same bytes, hence
    // the second comparison.
    EXPECT_TRUE(autoSave == Read_Bytes(Game_Path("level1.brx")));
    EXPECT_FALSE(autoSave == Read_Bytes(Game_Path("level6.brx")));
}

TEST_F(UniverseFileTest, KindLetterFollowsSetting51) {
    // 0 and 1 map to the letters 'U' and 'C'. Other values are stored as the character with that
    // code, as 7 and 'Z' show.
    const std::pair<int32_t, char> cases[] = {{0, 'U'}, {1, 'C'}, {7, '\x07'}, {'Z', 'Z'}};
    for (auto [setting, letter] : cases) {
        Clear_Universe();
        Set_Setting(SETTING_DATABASE_KIND, setting);
        ASSERT_EQ(Save_Universe("kind.brx"), SAVE_OK);
        int version = 0;
        char kind = 0;
        ASSERT_TRUE(Read_File_Header("kind.brx", &version, &kind));
        EXPECT_EQ(version, FILE_FORMAT_VERSION);
        EXPECT_EQ(kind, letter) << "setting " << setting;
    }
}

TEST_F(UniverseFileTest, IncompressibleBlockStillSaves) {
    // A fixed seed gives the same noise on every run. Random bytes hardly compress, so the streams
    // come out about as long as their chunks or slightly longer, and the stored size must still
    // stay within MAX_STORED_CHUNK.
    std::mt19937 engine(5);
    auto* bytes = reinterpret_cast<uint8_t*>(&Live_Universe());
    for (std::size_t i = 0; i < sizeof(UNIVERSE); ++i) bytes[i] = static_cast<uint8_t>(engine());
    Live_Universe().leagueValues[LV_LOADED] = 1;
    Live_Universe().settings[SETTING_SEASON_INDEX] = 3;
    ASSERT_EQ(Save_Universe("noise.brx"), SAVE_OK);
    std::vector<uint8_t> file = Read_Bytes(Game_Path("noise.brx"));
    for (std::size_t start : Chunk_Records(file)) EXPECT_LE(Stored_Length(file, start), MAX_STORED_CHUNK);
    // Read into a separate block, so that the live one remains as the reference for the
    // comparison.
    static UNIVERSE s_Read;
    ASSERT_TRUE(Read_Universe_File("noise.brx", s_Read));
    // Collect_History_Rows may clear rows nobody lists: compare everything before the history table.
    EXPECT_EQ(std::memcmp(&s_Read, &Live_Universe(), offsetof(UNIVERSE, historyRows)), 0);
}

TEST_F(UniverseFileTest, InterruptedSaveLeavesPreviousFileAndChecksum) {
    Save_Small_League("kept.brx", 11);
    const std::vector<uint8_t> previous = Read_Bytes(Game_Path("kept.brx"));
    const std::vector<uint8_t> previousBlock = Block_Bytes(Live_Universe());

    // A changed game whose save fails must still count as unsaved.
    Build_Sample_League(12, {.teams = 6, .playersPerTeam = 20});
    Live_Universe().settings[SETTING_CHANGE_CHECKSUM] = 12345;
    // This also restarts the operation count; otherwise the save of "kept.brx" above would be
    // included in the number read after the probe.
    Set_File_Fault(-1);
    ASSERT_EQ(Save_Universe_At_Level("probe.brx", 1), SAVE_OK);
    const int operations = File_Operations_Counted();
    EXPECT_EQ(operations, 1 + FILE_CHUNKS + 3); // header, chunks, flush, close, rename
    // The successful probe save replaced the marker with a real checksum, so it is set again
    // before the failing saves.
    Live_Universe().settings[SETTING_CHANGE_CHECKSUM] = 12345;

    // Makes each operation of a save fail in turn, from the header (0) to the final rename
    // (operations - 1). After every failure the old file must be intact, no temporary file may
    // remain, and the checksum must still be the marker.
    for (int fault = 0; fault < operations; ++fault) {
        Set_File_Fault(fault);
        ASSERT_EQ(Save_Universe_At_Level("kept.brx", 1), SAVE_CANNOT_WRITE) << "fault at " << fault;
        ASSERT_TRUE(Read_Bytes(Game_Path("kept.brx")) == previous) << "fault at " << fault;
        ASSERT_TRUE(Temporary_Files(Game_Folder()).empty()) << "fault at " << fault;
        ASSERT_EQ(Live_Universe().settings[SETTING_CHANGE_CHECKSUM], 12345) << "fault at " << fault;
    }
    // With the fault off, the surviving file is loaded to show that it still decodes to the first
    // league, not just that its bytes are unchanged.
    Set_File_Fault(-1);
    ASSERT_TRUE(Load_Universe("kept.brx"));
    EXPECT_TRUE(Block_Bytes(Live_Universe()) == previousBlock);
}

TEST_F(UniverseFileTest, EveryLegalNameSavesAndNoOtherFileIsTouched) {
    // A file of the user's named like a temporary file of the save stays his.
    Write_Bytes(Game_Path("mine.brx.tmp"), {'m', 'i', 'n', 'e'});
    Save_Small_League("mine.brx");
    EXPECT_EQ(Read_Bytes(Game_Path("mine.brx.tmp")), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    // Names up to the longest a folder holds save and load.
    for (std::size_t length : {251u, 252u, 255u}) {
        // The extension takes 4 of the characters. With a limit of 255 for a file name, 251 is the
        // longest name that could still take a suffix such as ".tmp" (251 + 4 = 255), while 252
        // and 255 could not. Temporary names therefore must not be built by lengthening the
        // target's name.
        const std::string name = std::string(length - 4, 'n') + ".brx";
        ASSERT_EQ(Save_Universe(name), SAVE_OK) << length;
        EXPECT_TRUE(Load_Universe(name)) << length;
    }
    EXPECT_TRUE(Temporary_Files(Game_Folder()).empty());
}

// A save given a symbolic link replaces the file the user keeps behind it and
// leaves the link; the replaced file keeps its permissions; a read-only file
// is not replaced.
TEST_F(UniverseFileTest, SaveReplacesTheFileBehindALinkAndKeepsItsPermissions) {
    namespace fs = std::filesystem;
    fs::create_directory(Game_Path("kept"));
    Save_Small_League("kept/real.brx", 3);
    // The link target is relative, so it is resolved from the folder that holds the link, which is
    // the game folder.
    fs::create_symlink("kept/real.brx", Game_Path("link.brx"));
    fs::permissions(Game_Path("kept/real.brx"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    Save_Small_League("link.brx", 4);
    EXPECT_TRUE(fs::is_symlink(Game_Path("link.brx")));
    EXPECT_EQ(fs::read_symlink(Game_Path("link.brx")), "kept/real.brx");
    const std::vector<uint8_t> saved = Read_Bytes(Game_Path("kept/real.brx"));
    static UNIVERSE s_Read;
    // The new game is read through the real path. Its checksum matches the live block, so the save
    // went through the link and did not stop at it.
    ASSERT_TRUE(Read_Universe_File("kept/real.brx", s_Read));
    EXPECT_EQ(s_Read.settings[SETTING_CHANGE_CHECKSUM], Live_Universe().settings[SETTING_CHANGE_CHECKSUM]);
    // The save ends in a rename, which puts a new file in place of the old one. The old
    // permissions survive only if they are carried over to the new file.
    EXPECT_EQ(fs::status(Game_Path("kept/real.brx")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A rename needs write access to the folder, not to the file it replaces, so the system alone
    // would not stop this save. The refusal has to come from a check of the file's own
    // permissions.
    fs::permissions(Game_Path("kept/real.brx"), fs::perms::owner_read | fs::perms::group_read);
    for (const char* name : {"link.brx", "kept/real.brx"}) {
        Test_Platform().Clear();
        Build_Sample_League(5);
        Live_Universe().settings[SETTING_CHANGE_CHECKSUM] = 77;
        EXPECT_EQ(Save_Universe(name), SAVE_READ_ONLY) << name;
        ASSERT_EQ(Test_Platform().messages.size(), 1u) << name;
        EXPECT_EQ(Test_Platform().messages[0].title, "Read-Only File");
        // The message shows the name the caller passed, so the save through the link reports
        // "link.brx" and not the file behind it.
        EXPECT_EQ(Last_Message_Text(),
                  "\"" + std::string(name) +
                      "\" is read-only, so it was not replaced. Save under another name, "
                      "or make the file writable and save again.");
        EXPECT_EQ(Live_Universe().settings[SETTING_CHANGE_CHECKSUM], 77) << "the game is still unsaved";
        EXPECT_TRUE(Read_Bytes(Game_Path("kept/real.brx")) == saved) << name;
    }
    EXPECT_TRUE(Temporary_Files(Game_Folder()).empty());
    // Both folders are searched, because the link and the real file lie in different ones.
    EXPECT_TRUE(Temporary_Files(Game_Path("kept")).empty());
}

TEST_F(UniverseFileTest, SaveThatCannotCreateTheFileReturnsOne) {
    Clear_Universe();
    Live_Universe().settings[SETTING_CHANGE_CHECKSUM] = 77;
    int closed = 0;
    static int* s_pClosed = &closed;
    // The callback must not run when the file cannot be created; after the successful save below
    // it has run exactly once. The checksum stays at 77, so the game still counts as unsaved, and
    // no progress window was opened.
    EXPECT_EQ(Save_Universe("no such folder/game.brx", [] { ++*s_pClosed; }), SAVE_CANNOT_CREATE);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Live_Universe().settings[SETTING_CHANGE_CHECKSUM], 77);
    EXPECT_TRUE(Test_Platform().progressCaptions.empty());
    EXPECT_EQ(Save_Universe("game.brx", [] { ++*s_pClosed; }), SAVE_OK);
    EXPECT_EQ(closed, 1);
}

TEST_F(UniverseFileTest, VersionDigits) {
    // The last digit is dropped in 2165 and 1999, which give 2160 and 1990, while 2171, 2193 and
    // 2198 keep theirs. "1:98" would come out as 1000 + 10 * 100 + 98 = 2098 if ':' were taken as
    // a digit. That lies between known versions, so a range check alone would let it pass.
    const std::pair<const char*, int> cases[] = {
        {"2198", 2198},
        {"2193", 2193},
        {"2171", 2171},
        {"2170", 2170},
        {"2165", 2160},
        {"2000", 2000},
        {"1999", 1990},
        {"1000", 1000},
        // No format: versions after the current one or before the first, and characters
        // that are not digits (':' would count as ten).
        {"3198", UNKNOWN_VERSION},
        {"2398", UNKNOWN_VERSION},
        {"2199", UNKNOWN_VERSION},
        {"0999", UNKNOWN_VERSION},
        {"1:98", UNKNOWN_VERSION},
        {"2 98", UNKNOWN_VERSION}};
    for (auto [digits, version] : cases) {
        uint8_t header[SHORT_HEADER_SIZE];
        std::memcpy(header, FILE_MAGIC, FILE_MAGIC_LENGTH);
        // Copies the four digits without the string's terminator.
        std::memcpy(header + FILE_MAGIC_LENGTH, digits, 4);
        EXPECT_EQ(File_Version(header), version) << digits;
    }
}

// Damaged files: each is rejected with the load's message and the game in
// memory stays exactly as it was.
class HostileFileTest : public UniverseFileTest {
  protected:
    // The order matters: the good file is saved from one league, then a different one is built and
    // copied into m_Live. If a rejected load wrote some of its chunks to memory, the live block
    // would no longer match the copy.
    void SetUp() override {
        UniverseFileTest::SetUp();
        Save_Small_League("good.brx", 21);
        m_Good = Read_Bytes(Game_Path("good.brx"));
        Build_Sample_League(22, {.teams = 3, .playersPerTeam = 5});
        m_Live = Block_Bytes(Live_Universe());
        Test_Platform().Clear();
    }

    void Expect_Rejected(const std::vector<uint8_t>& bytes, const std::string& what) {
        Write_Bytes(Game_Path("bad.brx"), bytes);
        // Clearing here makes the message counts in the callers refer to this load alone.
        Test_Platform().Clear();
        EXPECT_FALSE(Load_Universe("bad.brx")) << what;
        EXPECT_FALSE(Get_Load_State()) << what;
        ASSERT_FALSE(Test_Platform().messages.empty()) << what;
        EXPECT_EQ(Test_Platform().messages.back().title, "Read Error") << what;
        // Checks the last message. Some kinds of damage produce a more specific one before it,
        // which the callers examine themselves.
        EXPECT_EQ(Last_Message_Text(),
                  "Couldn't load the game \"bad.brx\".\n\nThere was an error in reading the file.")
            << what;
        EXPECT_EQ(Test_Platform().progressOpen, 0) << what;
        EXPECT_TRUE(Block_Bytes(Live_Universe()) == m_Live) << what;
    }

    std::vector<uint8_t> m_Good;
    std::vector<uint8_t> m_Live;
};

TEST_F(HostileFileTest, TruncatedAtEveryChunkBoundaryAndInside) {
    std::vector<std::size_t> starts = Chunk_Records(m_Good);
    for (int k = 0; k < FILE_CHUNKS; ++k) {
        // The four cuts leave no length field, half of one, a length without a stream, and half a
        // stream.
        for (std::size_t cut : {starts[k], starts[k] + 2, starts[k] + 4,
                                starts[k] + 4 + Stored_Length(m_Good, starts[k]) / 2}) {
            Expect_Rejected({m_Good.begin(), m_Good.begin() + static_cast<std::ptrdiff_t>(cut)},
                            "cut at " + std::to_string(cut) + " in chunk " + std::to_string(k));
        }
    }
    // With a 13-character magic, 12 cuts inside the magic and 16 falls one byte short of the four
    // version digits. 20 keeps the digits but not the rest of the header.
    for (std::size_t cut : {std::size_t{0}, std::size_t{12}, std::size_t{16}, std::size_t{20}}) {
        Expect_Rejected({m_Good.begin(), m_Good.begin() + static_cast<std::ptrdiff_t>(cut)},
                        "header cut at " + std::to_string(cut));
    }
}

TEST_F(HostileFileTest, WrongMagicNamesTheFile) {
    std::vector<uint8_t> bytes = m_Good;
    bytes[4] = 'X';
    Expect_Rejected(bytes, "magic");
    // The first message says what is wrong with the file; the second is the general one that
    // Expect_Rejected has already checked.
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Read Error");
    EXPECT_EQ(Test_Platform().messages[0].text, "The file \"bad.brx\" is not a valid Football Brixo file.");
}

TEST_F(HostileFileTest, OversizeOrDamagedChunks) {
    std::vector<std::size_t> starts = Chunk_Records(m_Good);
    struct CASE {
        const char* what;
        int chunk;
        void (*damage)(std::vector<uint8_t>& bytes, std::size_t record);
    };
    // The number is the chunk whose record gets damaged. A length field of four 0xFF bytes stands
    // for 4,294,967,295, far more than the file holds. The trailer case flips a bit in the last
    // byte of the stream, which belongs to zlib's checksum, so the data may decode completely and
    // still has to be refused.
    const CASE cases[] = {
        {"length above the buffer", 40,
         [](std::vector<uint8_t>& b, std::size_t r) {
             b[r] = 0xB5; // 133877 = 0x20AF5
             b[r + 1] = 0x0A;
             b[r + 2] = 0x02;
             b[r + 3] = 0;
         }},
        {"length of 4 GB", 0, [](std::vector<uint8_t>& b, std::size_t r) { std::memset(&b[r], 0xFF, 4); }},
        {"bit flipped in the stream", 50,
         [](std::vector<uint8_t>& b, std::size_t r) { b[r + 4 + 5] ^= 0x10; }},
        {"bit flipped in the trailer", 99,
         [](std::vector<uint8_t>& b, std::size_t r) { b[r + 4 + (b[r] | b[r + 1] << 8) - 1] ^= 0x01; }},
        {"stream cut short", 7,
         [](std::vector<uint8_t>& b, std::size_t r) {
             // Just the two low bytes of the length are read here and rewritten below, which is
             // enough while the stored chunk is shorter than 65,536 bytes.
             uint32_t n = b[r] | b[r + 1] << 8;
             uint32_t kept = n / 2;
             b.erase(b.begin() + static_cast<std::ptrdiff_t>(r + 4 + kept),
                     b.begin() + static_cast<std::ptrdiff_t>(r + 4 + n));
             // The length is corrected to match the bytes kept, so the next record is still found
             // at the right place and the incomplete stream is the one thing wrong. With n = 1000,
             // 500 bytes remain and the field becomes F4 01.
             b[r] = static_cast<uint8_t>(kept);
             b[r + 1] = static_cast<uint8_t>(kept >> 8);
         }},
    };
    for (const CASE& c : cases) {
        // Every case starts from a new copy, so damage does not add up and the record offsets
        // taken from m_Good stay valid.
        std::vector<uint8_t> bytes = m_Good;
        c.damage(bytes, starts[c.chunk]);
        Expect_Rejected(bytes, c.what);
    }
}

// A chunk that is a sound zlib stream of the wrong size: one byte short or long.
TEST_F(HostileFileTest, ChunkOfWrongDecodedSize) {
    std::vector<std::size_t> starts = Chunk_Records(m_Good);
    for (long delta : {-1L, 1L}) {
        std::vector<uint8_t> plain(
            static_cast<std::size_t>(static_cast<long>(CURRENT_CHUNKS.chunkSize) + delta), 0);
        // compressBound gives the largest size the stream can reach. n goes in as that capacity
        // and comes back as the real length.
        std::vector<uint8_t> stream(compressBound(static_cast<uLong>(plain.size())));
        uLongf n = static_cast<uLongf>(stream.size());
        ASSERT_EQ(compress(stream.data(), &n, plain.data(), static_cast<uLong>(plain.size())), Z_OK);
        // Rebuilds the file around record 3: the header and records 0 to 2, a new length with its
        // lowest byte first, the new stream, then record 4 and everything after it unchanged. The
        // stream and its checksum are valid, so the decoded size is the one thing to reject.
        std::vector<uint8_t> bytes(m_Good.begin(), m_Good.begin() + static_cast<std::ptrdiff_t>(starts[3]));
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(n >> (8 * i)));
        bytes.insert(bytes.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n));
        bytes.insert(bytes.end(), m_Good.begin() + static_cast<std::ptrdiff_t>(starts[4]), m_Good.end());
        Expect_Rejected(bytes, "chunk 3 decodes to " + std::to_string(plain.size()) + " bytes");
    }
}

TEST_F(HostileFileTest, VersionDigitsOfNoKnownFormat) {
    for (const char* digits : {"3198", "2398", "2199", "0999", "1:98"}) {
        std::vector<uint8_t> bytes = m_Good;
        std::memcpy(bytes.data() + FILE_MAGIC_LENGTH, digits, 4);
        // The log is emptied in every pass, so the entry found below belongs to these digits.
        Clear_Log();
        Expect_Rejected(bytes, digits);
        ASSERT_EQ(Test_Platform().messages.size(), 2u) << digits;
        EXPECT_EQ(Test_Platform().messages[0].text,
                  "The file \"bad.brx\" is not a valid Football Brixo file.");
        EXPECT_NE(
            Read_Log().find("\"bad.brx\" has the unknown format version \"" + std::string(digits) + "\""),
            std::string::npos)
            << digits;
        // Null pointers are accepted for values the caller does not want.
        EXPECT_FALSE(Read_File_Header("bad.brx", nullptr, nullptr)) << digits;
    }
}

// Names that are not regular files are refused at once: a pipe would
// otherwise keep the program waiting for ever.
TEST_F(HostileFileTest, NamesThatAreNotFilesAreRefusedWithoutWaiting) {
    namespace fs = std::filesystem;
    // Opening a pipe for reading normally blocks until something opens it for writing, and reading
    // /dev/zero never reaches an end. The type therefore has to be checked before a plain open or
    // read.
    ASSERT_EQ(::mkfifo(Game_Path("pipe.brx").c_str(), 0644), 0);
    fs::create_directory(Game_Path("folder.brx"));
    fs::create_symlink("/dev/zero", Game_Path("device.brx"));
    for (const std::string name : {"pipe.brx", "folder.brx", "device.brx"}) {
        Test_Platform().Clear();
        EXPECT_FALSE(Load_Universe(name)) << name;
        ASSERT_EQ(Test_Platform().messages.size(), 2u) << name;
        EXPECT_EQ(Test_Platform().messages[0].title, "File Load Error");
        EXPECT_EQ(Test_Platform().messages[0].text, "\"" + name + "\" is not a file.");
        EXPECT_TRUE(Block_Bytes(Live_Universe()) == m_Live) << name;

        // A look at it for a list says nothing; a save over it is refused.
        Test_Platform().Clear();
        static UNIVERSE s_Look;
        EXPECT_FALSE(Read_File_Header(name, nullptr, nullptr)) << name;
        EXPECT_FALSE(Peek_Universe_File(name, s_Look)) << name;
        EXPECT_TRUE(Test_Platform().messages.empty()) << name;
        EXPECT_EQ(Save_Universe(name), SAVE_CANNOT_CREATE) << name;
        // is_regular_file follows links, so this also shows that the refused save did not put an
        // ordinary file in place of the pipe, folder or link.
        EXPECT_FALSE(fs::is_regular_file(Game_Path(name))) << name;
    }
    EXPECT_TRUE(Temporary_Files(Game_Folder()).empty());
}

TEST_F(HostileFileTest, MissingFile) {
    Test_Platform().Clear();
    EXPECT_FALSE(Load_Universe("absent.brx"));
    // The specific message comes first and the general load error second.
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "File Load Error");
    EXPECT_EQ(Test_Platform().messages[0].text, "Couldn't open \"absent.brx\"");
    EXPECT_TRUE(Block_Bytes(Live_Universe()) == m_Live);
}

TEST_F(HostileFileTest, DatabaseFailureAsksForReinstall) {
    // The name "universe.DAT" selects a different caption and a different failure text. The first
    // 1000 bytes of a good file get the load far enough to open its progress window before it
    // fails.
    Write_Bytes(Game_Path("universe.DAT"), {m_Good.begin(), m_Good.begin() + 1000});
    EXPECT_FALSE(Load_Universe("universe.DAT"));
    EXPECT_EQ(Last_Message_Text(), "Couldn't load game data. Please re-install Football Brixo.");
    ASSERT_FALSE(Test_Platform().progressCaptions.empty());
    EXPECT_EQ(Test_Platform().progressCaptions.back(), "Loading Database...");
    EXPECT_TRUE(Block_Bytes(Live_Universe()) == m_Live);
}

// The after-load steps: calendar years in the season index, the loaded flag,
// the steps installed by later parts.
int g_SortCalls = 0;
int g_DraftCalls = 0;
int g_DraftSaves = 0;
int g_MenuCalls = 0;
// The load step and the save step both store the name they receive here, so it is cleared before
// each use.
std::string g_DraftFile;

TEST_F(UniverseFileTest, AfterLoadSteps) {
    Set_Team_Sort_Step([] { ++g_SortCalls; });
    Set_Fantasy_Draft_Load_Step([](const std::string& fileName) {
        ++g_DraftCalls;
        g_DraftFile = fileName;
    });
    // Returning true reports success to the save that called the step.
    Set_Fantasy_Draft_Save_Step([](const std::string& fileName, Atomic_File_Writer&) {
        ++g_DraftSaves;
        g_DraftFile = fileName;
        return true;
    });
    Set_Menu_Update_Step([] { ++g_MenuCalls; });
    struct CASE {
        int32_t seasonIndex, baseYear, fantasyDraft;
        int32_t expectedIndex, expectedBase;
        int draftCalls;
    };
    // A season index that is a calendar year is converted: 2001 becomes index 3 with base year
    // 1998, since 1998 + 3 = 2001. Index 99 is left alone. The draft steps run for states 1 and 2
    // but not for 0.
    const CASE cases[] = {{2001, 0, 0, 3, 1998, 0}, {99, 1990, 1, 99, 1990, 1}, {3, 1998, 2, 3, 1998, 1}};
    for (const CASE& c : cases) {
        Build_Sample_League(31, {.teams = 5, .playersPerTeam = 3});
        Set_Setting(SETTING_SEASON_INDEX, c.seasonIndex);
        Set_League_Value(LV_BASE_YEAR, c.baseYear);
        Set_League_Value(LV_FANTASY_DRAFT_STATE, c.fantasyDraft);
        // Saved as 0, so the value 1 found after loading must have been set by the load.
        Set_League_Value(LV_LOADED, 0);
        g_DraftSaves = 0;
        g_DraftFile.clear();
        ASSERT_EQ(Save_Universe("steps.brx"), SAVE_OK);
        EXPECT_EQ(g_DraftSaves, c.draftCalls);
        EXPECT_EQ(g_DraftFile, c.draftCalls ? "steps.brx" : "");
        Clear_Universe();
        // Reset between saving and loading, so the counts checked below come from the load alone.
        g_SortCalls = g_DraftCalls = g_MenuCalls = 0;
        g_DraftFile.clear();
        ASSERT_TRUE(Load_Universe("steps.brx"));
        EXPECT_EQ(g_DraftFile, c.draftCalls ? "steps.brx" : "");
        EXPECT_EQ(Get_Setting(SETTING_SEASON_INDEX), c.expectedIndex);
        EXPECT_EQ(Get_League_Value(LV_BASE_YEAR), c.expectedBase);
        EXPECT_EQ(Get_League_Value(LV_LOADED), 1);
        EXPECT_EQ(Count_Teams(), 5);
        EXPECT_EQ(g_SortCalls, 1);
        EXPECT_EQ(g_DraftCalls, c.draftCalls);
        EXPECT_EQ(g_MenuCalls, 1);
    }
    // The steps stay installed beyond this test, so they are removed to keep later saves and loads
    // from calling them.
    Set_Team_Sort_Step(nullptr);
    Set_Fantasy_Draft_Load_Step(nullptr);
    Set_Fantasy_Draft_Save_Step(nullptr);
    Set_Menu_Update_Step(nullptr);
}

} // namespace
