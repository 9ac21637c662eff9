/*
 * Turns printf-style calls into single log lines stamped with the platform's seconds since 1970,
 * and appends them to a text file under the game folder. Before an entry is appended the log's
 * size is checked, and a full log is renamed to the old one. A failed open, write or close ends in
 * Report_Unwritten_File, which raises a flag that stays up until Clear_Output_Failure. A sink,
 * once set, takes the entries instead, and the log files are then left alone.
 */
#include "platform/error_log.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t MAX_LOG_TEXT = 255;
constexpr char OLD_LOG_FILE[] = "debug.old.txt";

void (*g_pLogSink)(const char* line) = nullptr;

// A log that has reached its size limit becomes the old log (replacing the
// one before) and a new log begins, so a long session keeps the latest
// entries in at most two files of about MAX_LOG_SIZE each.
void Start_New_Log_When_Full(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // file_size also fails when there is no log yet, and then there is nothing to set aside. A log
    // of 1048575 bytes still takes another line; one of 1048576 is renamed first.
    if (ec || size < MAX_LOG_SIZE) return;
    std::filesystem::rename(path, Old_Log_File_Path(), ec);
}

bool g_bOutputFailed = false;

void Write_Log_Entry(const char* kind, const char* format, va_list args) {
    char text[MAX_LOG_TEXT + 1];
    std::vsnprintf(text, sizeof text, format, args);
    char line[MAX_LOG_TEXT + 64];
    std::snprintf(line, sizeof line, "%ld %s: %s", static_cast<long>(Platform().Seconds_Since_1970()), kind,
                  text);
    if (g_pLogSink) {
        g_pLogSink(line);
        return;
    }
    const std::string path = Log_File_Path();
    Start_New_Log_When_Full(path);
    Append_Log_Line(path, line);
}

} // namespace

std::string Log_File_Path() {
    return Game_Path("debug.txt").string();
}

std::string Old_Log_File_Path() {
    return Game_Path(OLD_LOG_FILE).string();
}

void Restart_Log() {
    std::error_code ec;
    std::filesystem::remove(Log_File_Path(), ec);
    std::filesystem::remove(Old_Log_File_Path(), ec);
}

void Set_Log_Sink(void (*pSink)(const char* line)) {
    g_pLogSink = pSink;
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

void Log_Info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Write_Log_Entry("Info", format, args);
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
    // fclose writes out what is still buffered, so a full disk may show only here. It comes first
    // in the condition so that the file is closed after a failed write too.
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
