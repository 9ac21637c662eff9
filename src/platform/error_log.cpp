#include "platform/error_log.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t MAX_LOG_TEXT = 255;

bool g_bOutputFailed = false;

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
    if (!f) {
        Report_Unwritten_File(path, errno);
        return 0;
    }
    const bool bWritten = std::fputs(text, f) >= 0 && std::fputc('\n', f) != EOF;
    if (std::fclose(f) != 0 || !bWritten) {
        Report_Unwritten_File(path, errno);
        return 0;
    }
    return 1;
}

void Report_Unwritten_File(const std::string& path, int error) {
    if (g_bOutputFailed) return;
    g_bOutputFailed = true;
    std::fprintf(stderr, "brixo: cannot write %s: %s (further files that cannot be written are not named)\n",
                 path.c_str(), std::strerror(error));
}

bool Output_Failed() {
    return g_bOutputFailed;
}

void Clear_Output_Failure() {
    g_bOutputFailed = false;
}
