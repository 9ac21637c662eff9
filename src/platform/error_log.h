// The error log "debug.txt": accessors report bad arguments here instead of
// stopping the program.
#pragma once

#include <cstdint>
#include <string>

// The size at which the log is set aside as "debug.old.txt" and a new one begun.
inline constexpr std::uintmax_t MAX_LOG_SIZE = 1 << 20;

// Deletes the log and the old log.
void Restart_Log();
void Log_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log_Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An event worth a line that is no fault ("%ld Info: %s").
void Log_Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends text and a line break to a file; 0 (nothing written) for an empty
// path, an empty or over-long text (more than 256 characters), or a file that
// cannot be opened.
int Append_Log_Line(const std::string& path, const char* text);
// The log's location and that of the log before it (both under the game folder).
std::string Log_File_Path();

// A file the program keeps (the log, a season report, a play-by-play text)
// could not be written: said on standard error the first time only, so that a
// read-only or full game folder is noticed without a flood; the programs
// that finish with an exit status read Output_Failed.
void Report_Unwritten_File(const std::string& path, int error);
bool Output_Failed();
// Forgets a failure reported (tests of it).
void Clear_Output_Failure();
std::string Old_Log_File_Path();
// Fuzzing seam: entries go to pSink instead of the file (null: the file again).
void Set_Log_Sink(void (*pSink)(const char* line));
