#include "platform/error_log.h"

#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t MAX_LOG_TEXT = 255;

void Write_Log_Entry(const char* kind, const char* format, va_list args) {
    char text[MAX_LOG_TEXT + 1];
    std::vsnprintf(text, sizeof text, format, args);
    char line[MAX_LOG_TEXT + 64];
    std::snprintf(line, sizeof line, "%ld %s: %s", static_cast<long>(Platform().Seconds_Since_1970()), kind,
                  text);
    Append_Log_Line(Log_File_Path(), line);
}

} // namespace

std::string Log_File_Path() {
    return Game_Path("debug.txt").string();
}

void Restart_Log() {
    std::error_code ec;
    std::filesystem::remove(Log_File_Path(), ec);
}

void Log_Error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Write_Log_Entry("ERROR", format, args);
    va_end(args);
}

void Log_Warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Write_Log_Entry("Warning", format, args);
    va_end(args);
}

int Append_Log_Line(const std::string& path, const char* text) {
    if (path.empty() || !text || !*text || std::strlen(text) > 256) return 0;
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return 0;
    std::fputs(text, f);
    std::fputc('\n', f);
    std::fclose(f);
    return 1;
}
