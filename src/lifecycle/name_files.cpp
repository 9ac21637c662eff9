#include "lifecycle/name_files.h"

#include "database/universe.h"
#include "platform/platform.h"
#include "shell/error_log.h"
#include "shell/messages.h"

#include <fstream>
#include <string>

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

bool Open_Name_File(int kind, std::ifstream& in) {
    std::string path = Data_Path(NAME_FILE_NAMES[kind]).string();
    in.open(path, std::ios::binary);
    if (in) return true;
    if (g_bReported[kind]) {
        Log_Error("Couldn't open file: %s", path.c_str());
    } else {
        g_bReported[kind] = true;
        Show_Message("ERROR", "Couldn't open file: %s", path.c_str());
    }
    return false;
}

} // namespace

void Count_Name_Lines() {
    for (int kind = 0; kind < NAME_FILES; ++kind) {
        g_bReported[kind] = false;
        std::ifstream in(Data_Path(NAME_FILE_NAMES[kind]), std::ios::binary);
        int32_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        Set_Setting(LINE_COUNT_SETTINGS[kind], lines);
    }
}

int32_t Name_Line_Count(int kind) {
    return Known_Kind(kind, "Name_Line_Count") ? Get_Setting(LINE_COUNT_SETTINGS[kind]) : 0;
}

void Read_Name_Line(int kind, int32_t nLine, char* dst, std::size_t size) {
    if (size == 0) return;
    dst[0] = 0;
    if (!Known_Kind(kind, "Read_Name_Line") || nLine < 0) return;
    std::ifstream in;
    if (!Open_Name_File(kind, in)) return;
    std::string line;
    for (int32_t i = 0; i <= nLine; ++i) {
        if (!std::getline(in, line)) return;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Copy_Fixed_String(dst, size, line.c_str());
}
