#pragma once
// The engine log: printf-style lines to standard error (and optionally a file). Never shown to the player.
#include <functional>
#include <string>

namespace pv {

// Writes one formatted line to the engine log (a newline is added when missing).
void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Also appends every log line to this file; an empty path stops it. Returns false when it cannot be opened.
bool SetLogFile(const std::string& path);

// Lets tests observe log lines; pass an empty function to remove it.
void SetLogSink(std::function<void(const std::string&)> sink);

// Silences standard error output of the log (the file and sink still receive lines).
void SetLogQuiet(bool quiet);

}  // namespace pv
