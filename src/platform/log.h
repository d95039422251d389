#pragma once
// The engine log: printf-style lines to standard error, a file and a test sink. Never shown to the
// player in the game itself.
//
// Lines are written through a buffer. The buffer is written out when it fills, at FlushLog() (the
// application calls it on a signal and at the end; the store calls it around a save), at
// LogFrame() once a second of wall time has passed, and when the process exits. Until the
// application says where the log goes (StartLog), lines are held, so that a run refused on its
// command line prints its error alone.
//
// Lines in the file start with the game time of their frame ("[  19.556] "); standard error and the
// sink get the bare line.
#include <functional>
#include <string>

namespace pv {

enum class LogLevel { kInfo, kWarning, kError };

// Writes one formatted line to the engine log (a newline is added when missing).
void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A line the player may need to see even on a quiet terminal.
void LogWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// One complete line at a level (a newline is added when missing).
void LogLine(LogLevel level, const std::string& line);

// Also appends every log line to this file (close-on-exec); an empty path stops it. Returns false
// when it cannot be opened.
bool SetLogFile(const std::string& path);

// Lets tests observe log lines; pass an empty function to remove it.
void SetLogSink(std::function<void(const std::string&)> sink);

// Silences standard error output of the log (the file and sink still receive lines).
void SetLogQuiet(bool quiet);

// The lowest level standard error shows (kInfo shows everything; the default).
void SetLogTerminalLevel(LogLevel level);

// Ends holding: the held lines go out as if logged now (keep) or are dropped.
void StartLog(bool keepHeld = true);

// The game time (seconds since the start) stamped on the lines that follow, and a chance to write the
// buffer out once a second of wall time has passed since it last was.
void LogFrame(double gameSeconds);

// Writes every buffered line out now.
void FlushLog();

// "[  19.556] ": the stamp the log file puts before a line.
std::string LogTimeStamp(double gameSeconds);

}  // namespace pv
