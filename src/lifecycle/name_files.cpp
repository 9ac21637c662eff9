#include "lifecycle/name_files.h"

#include "database/universe.h"
#include "platform/error_log.h"
#include "platform/messages.h"
#include "platform/platform.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* NAME_FILE_NAMES[NAME_FILES] = {"names\\first.txt", "names\\last.txt"};
constexpr int LINE_COUNT_SETTINGS[NAME_FILES] = {SETTING_FIRST_NAME_LINES, SETTING_LAST_NAME_LINES};

// A missing file is shown once; a college class would otherwise raise the
// same box for each of its players.
bool g_bReported[NAME_FILES] = {};

bool Known_Kind(int kind, const char* op) {
    if (kind >= 0 && kind < NAME_FILES) return true;
    Log_Error("Invalid name file %d in %s()", kind, op);
    return false;
}

// The lines of a file, read once: a college class draws hundreds of names.
struct NAME_LINES {
    bool bLoaded = false;
    std::string path; // the file the lines were read from
    std::vector<std::string> lines;
};
NAME_LINES g_Names[NAME_FILES];

bool Read_Lines(int kind) {
    NAME_LINES& names = g_Names[kind];
    names = {};
    names.path = Data_Path(NAME_FILE_NAMES[kind]).string();
    std::ifstream in(names.path, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        names.lines.push_back(std::move(line));
    }
    names.bLoaded = true;
    return true;
}

// The file's lines, read now if need be (or if the data folder moved); a
// file that cannot be opened is shown to the user the first time and only
// logged afterwards.
const NAME_LINES* Name_Lines(int kind) {
    std::string path = Data_Path(NAME_FILE_NAMES[kind]).string();
    if ((g_Names[kind].bLoaded && g_Names[kind].path == path) || Read_Lines(kind)) return &g_Names[kind];
    if (g_bReported[kind]) {
        Log_Error("Couldn't open file: %s", path.c_str());
    } else {
        g_bReported[kind] = true;
        Show_Message("ERROR", "Couldn't open file: %s", path.c_str());
    }
    return nullptr;
}

} // namespace

void Count_Name_Lines() {
    for (int kind = 0; kind < NAME_FILES; ++kind) {
        g_bReported[kind] = false;
        Read_Lines(kind);
        Set_Setting(LINE_COUNT_SETTINGS[kind], static_cast<int32_t>(g_Names[kind].lines.size()));
    }
}

int32_t Name_Line_Count(int kind) {
    return Known_Kind(kind, "Name_Line_Count") ? Get_Setting(LINE_COUNT_SETTINGS[kind]) : 0;
}

void Read_Name_Line(int kind, int32_t nLine, char* dst, std::size_t size) {
    if (size == 0) return;
    dst[0] = 0;
    if (!Known_Kind(kind, "Read_Name_Line") || nLine < 0) return;
    const NAME_LINES* pNames = Name_Lines(kind);
    if (!pNames || static_cast<std::size_t>(nLine) >= pNames->lines.size()) return;
    Copy_Fixed_String(dst, size, pNames->lines[static_cast<std::size_t>(nLine)].c_str());
}
