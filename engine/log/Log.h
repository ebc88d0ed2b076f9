// The engine's line log: information, warning and error lines to the console
// (spdlog), with a capture mode so tests can read back exactly what was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warn(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Debug lines are dropped unless this is on (setting "log.debug").
    static void SetDebugEnabled(bool on);
    static bool DebugEnabled();

    // Console output can be turned off (benchmarks, fuzzing).
    static void SetConsole(bool on);

    // Capture: every line is also kept in memory until StopCapture.
    static void StartCapture();
    static void StopCapture();
    static std::vector<LogLine> Captured();
    static std::vector<std::string> CapturedTexts();
    static void ClearCaptured();
};

// Keeps the log captured for the lifetime of a test scope.
class LogCapture {
public:
    LogCapture() { Log::StartCapture(); }
    ~LogCapture() { Log::StopCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return Log::CapturedTexts(); }
    bool Contains(std::string_view needle) const;
    void Clear() { Log::ClearCaptured(); }
};

}  // namespace eng
