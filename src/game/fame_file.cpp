/*
 * Keeps the program's permanent file: the lists of best managers, a table of numbered values, the
 * manager's name and the window's place. The file is one FAME_FILE structure, read and written
 * whole. Getters read it afresh on each call, and setters read it, change one part and write
 * everything back, so nothing is cached between calls. A missing file is replaced by default
 * content, while one that exists but can't be read makes a setter give up.
 */
#include "game/fame_file.h"

#include "database/universe.h"
#include "platform/atomic_file.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"

#include <cstring>
#include <system_error>
#include <vector>

namespace {

struct DEFAULT_ENTRY {
    const char* name;
    const char* city;
    int32_t firstYear, lastYear, wins, losses, ties, playoffWins, playoffLosses, rating;
};

// The ten default entries of every level: the great head coaches of the
// league's past, whose careers a new manager measures himself against.
constexpr DEFAULT_ENTRY DEFAULT_ENTRIES[FAME_ENTRIES] = {
    {"Harlan Boyce", "Washington", 1981, 1992, 124, 60, 0, 16, 5, 761},
    {"Curtis Vandermeer", "San Francisco", 1989, 1996, 98, 30, 0, 10, 5, 755},
    {"Dwight Ashcombe", "Miami", 1970, 1995, 257, 133, 2, 17, 14, 702},
    {"Elmer Stroud", "Chicago", 1920, 1967, 318, 148, 31, 6, 3, 683},
    {"Glen Whitacre", "San Francisco", 1979, 1988, 92, 59, 1, 10, 4, 674},
    {"Marty Pellegrin", "Chicago", 1982, 1992, 106, 63, 0, 6, 5, 663},
    {"Roland Tisdale", "Dallas", 1960, 1988, 250, 162, 6, 20, 16, 653},
    {"Amos Kettering", "Green Bay", 1921, 1949, 209, 104, 21, 3, 2, 647},
    {"Wendell Brasher", "Pittsburgh", 1969, 1991, 193, 148, 1, 16, 8, 613},
    {"Lyle Fontaine", "New York", 1983, 1990, 78, 49, 1, 8, 3, 604},
};

constexpr char DEFAULT_MANAGER_NAME[] = "My Name";

// Guards the index into values: 0 to FAME_VALUES - 1 pass, and anything else is logged under the
// caller's name.
bool Fame_Value_In_Range(int i, const char* caller) {
    if (i >= 0 && i < FAME_VALUES) return true;
    Log_Error("Invalid %s(%d) call.", caller, i);
    return false;
}

bool Fame_File_Exists() {
    // With an error code the call does not throw; a failed query counts as no file.
    std::error_code ec;
    return std::filesystem::exists(Fame_File_Path(), ec);
}

// A file with nothing in it holds nothing to keep.
bool Fame_File_Missing_Or_Empty() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(Fame_File_Path(), ec);
    // When the size can't be read, only a file that is really absent counts as missing. One that
    // exists is left alone and not overwritten with defaults.
    return ec ? !Fame_File_Exists() : size == 0;
}

// Text from disk may fill its field without a closing zero; the last byte is given up to end it.
void Terminate_Text(char (&text)[FAME_TEXT_SIZE]) {
    text[FAME_TEXT_SIZE - 1] = 0;
}

bool Plausible_Window(const Rect& r) {
    // The limits themselves are excluded. Left and top may be negative, so a window partly off the
    // screen passes: left -50 with right 600 is accepted. The all-zero rectangle of a default file
    // fails on right > 0, so no place is reported.
    auto inside = [](int32_t v) { return v > -MAX_WINDOW_EXTENT && v < MAX_WINDOW_EXTENT; };
    return inside(r.left) && inside(r.top) && inside(r.right) && inside(r.bottom) && r.right > 0 &&
           r.bottom > 0 && r.Width() > 0 && r.Height() > 0;
}

} // namespace

std::filesystem::path Fame_File_Path() {
    return Game_Path(FAME_FILE_NAME);
}

void Default_Fame_Content(FAME_FILE& file) {
    // Clears the values and the window rectangle, which get no other default, and the padding that
    // is written to disk with the rest.
    std::memset(&file, 0, sizeof file);
    for (auto& list : file.lists) {
        for (int r = 0; r < FAME_ENTRIES; ++r) {
            const DEFAULT_ENTRY& d = DEFAULT_ENTRIES[r];
            FAME_ENTRY& e = list[r];
            Copy_Fixed_String(e.szName, sizeof e.szName, d.name);
            Copy_Fixed_String(e.szCity, sizeof e.szCity, d.city);
            e.firstYear = d.firstYear;
            e.lastYear = d.lastYear;
            e.wins = d.wins;
            e.losses = d.losses;
            e.ties = d.ties;
            e.playoffWins = d.playoffWins;
            e.playoffLosses = d.playoffLosses;
            e.rating = d.rating;
            e.status = FAME_DEFAULT;
        }
    }
    Copy_Fixed_String(file.szManagerName, sizeof file.szManagerName, DEFAULT_MANAGER_NAME);
}

namespace {

bool Write_Default_Fame_File() {
    // Static to keep the large structure off the stack; Default_Fame_Content overwrites all of it
    // each time.
    static FAME_FILE s_File;
    Default_Fame_Content(s_File);
    return Write_Fame_File(s_File);
}

} // namespace

bool Build_Default_Fame_File() {
    Log_Error("Rebuilding permanent file.");
    return Write_Default_Fame_File();
}

// Gives 1 when the file was missing or empty and 0 when it was left as it is. The result does not
// tell whether the write succeeded.
int Create_Fame_File_If_Missing() {
    if (!Fame_File_Missing_Or_Empty()) return 0;
    // Creating the file on the first start is no fault; an empty file is one.
    if (Fame_File_Exists()) {
        Build_Default_Fame_File();
    } else {
        Log_Info("Creating permanent file.");
        Write_Default_Fame_File();
    }
    return 1;
}

bool Read_Fame_File(FAME_FILE& file) {
    std::memset(&file, 0, sizeof file);
    std::vector<uint8_t> bytes;
    // The size passed here is the limit that keeps the copy below inside file.
    const FILE_READ_RESULT result = Read_Regular_File(Fame_File_Path(), sizeof file, bytes);
    if (result == FILE_CANNOT_OPEN) {
        Quick_Message("Couldn't open '%s'.", FAME_FILE_NAME);
        return false;
    }
    if (result != FILE_READ_OK || bytes.empty()) {
        Quick_Message("Couldn't read '%s'.", FAME_FILE_NAME);
        return false;
    }
    // A shorter file fills only the front of the structure, and the rest keeps the zeros set
    // above. At half the size, the second half reads as zero.
    std::memcpy(&file, bytes.data(), bytes.size());
    for (auto& list : file.lists) {
        for (FAME_ENTRY& e : list) {
            Terminate_Text(e.szName);
            Terminate_Text(e.szCity);
        }
    }
    Terminate_Text(file.szManagerName);
    return true;
}

// For setters. Defaults stand in only when no file exists, and they reach the disk with the
// caller's write. A file that is there but fails to read gives false, so its content is not
// replaced.
bool Read_Fame_File_For_Change(FAME_FILE& file) {
    if (!Fame_File_Exists()) {
        Log_Error("Rebuilding permanent file.");
        Default_Fame_Content(file);
        return true;
    }
    return Read_Fame_File(file);
}

bool Write_Fame_File(const FAME_FILE& file) {
    Atomic_File_Writer writer;
    // The steps stop at the first failure, so Commit is reached only after the whole structure was
    // written.
    if (writer.Open(Fame_File_Path()) && writer.Write(&file, sizeof file) && writer.Commit()) return true;
    Quick_Message("Couldn't read '%s' for writing.", FAME_FILE_NAME);
    return false;
}

// A bad index or a failed read gives 0, which a caller can't tell from a stored 0.
int32_t Get_Fame_Value(int i) {
    if (!Fame_Value_In_Range(i, "Get_Fame_Value")) return 0;
    static FAME_FILE s_File;
    return Read_Fame_File(s_File) ? s_File.values[i] : 0;
}

bool Set_Fame_Value(int i, int32_t v) {
    if (!Fame_Value_In_Range(i, "Set_Fame_Value")) return false;
    static FAME_FILE s_File;
    if (!Read_Fame_File_For_Change(s_File)) return false;
    s_File.values[i] = v;
    return Write_Fame_File(s_File);
}

void Get_Fame_Manager_Name(char* dst) {
    static FAME_FILE s_File;
    // The result can be ignored: a failed read leaves the structure zeroed, and the name comes out
    // empty. No size is passed for dst, so the caller must provide room for the whole name.
    Read_Fame_File(s_File);
    Read_Fixed_String(dst, s_File.szManagerName, sizeof s_File.szManagerName);
}

bool Set_Fame_Manager_Name(const char* name) {
    static FAME_FILE s_File;
    if (!Read_Fame_File_For_Change(s_File)) return false;
    Copy_Fixed_String(s_File.szManagerName, sizeof s_File.szManagerName, name);
    return Write_Fame_File(s_File);
}

std::optional<Rect> Get_Fame_Window_Rect() {
    static FAME_FILE s_File;
    if (!Read_Fame_File(s_File)) return std::nullopt;
    // The order is left, top, right, bottom, the same as Set_Fame_Window_Rect stores.
    const Rect r{s_File.windowRect[0], s_File.windowRect[1], s_File.windowRect[2], s_File.windowRect[3]};
    if (!Plausible_Window(r)) return std::nullopt;
    return r;
}

// The rectangle is stored unchecked; Get_Fame_Window_Rect does the judging when it is read back.
bool Set_Fame_Window_Rect(const Rect& rect) {
    static FAME_FILE s_File;
    if (!Read_Fame_File_For_Change(s_File)) return false;
    s_File.windowRect[0] = rect.left;
    s_File.windowRect[1] = rect.top;
    s_File.windowRect[2] = rect.right;
    s_File.windowRect[3] = rect.bottom;
    return Write_Fame_File(s_File);
}
