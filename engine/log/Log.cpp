/*
 * Sends each line to an in-memory capture, the console, or both, according to switches held in one
 * process-wide state. The level methods all go through Write, which drops unwanted debug lines
 * first, then captures, then prints. The state is guarded by one non-recursive mutex, so code
 * holding it must not call another Log method.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool console = true;
    bool debug = false;
    std::vector<LogLine> captured;
    std::shared_ptr<spdlog::logger> logger;

    // Called only by Write with the mutex held, which keeps two threads from both registering the
    // name; spdlog throws on a duplicate.
    spdlog::logger& Logger() {
        if (!logger) {
            logger = spdlog::stderr_color_mt("quillmoor");
            logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
            // spdlog loggers start at info, which would drop debug lines that Write has let
            // through.
            logger->set_level(spdlog::level::debug);
        }
        return *logger;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warn(std::string_view text) { Write(LogLevel::Warn, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level == LogLevel::Debug && !s.debug) return;
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    if (!s.console) return;
    switch (level) {
        // The text is passed as an argument, so braces in it are not read as format fields.
        case LogLevel::Debug: s.Logger().debug("{}", text); break;
        case LogLevel::Info: s.Logger().info("{}", text); break;
        case LogLevel::Warn: s.Logger().warn("{}", text); break;
        case LogLevel::Error: s.Logger().error("{}", text); break;
    }
}

void Log::SetDebugEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().debug = on;
}

bool Log::DebugEnabled() {
    std::lock_guard lock(State().mutex);
    return State().debug;
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

void Log::StartCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = true;
    State().captured.clear();
}

void Log::StopCapture() {
    std::lock_guard lock(State().mutex);
    // The lines stay readable until ClearCaptured or the next StartCapture.
    State().capturing = false;
}

std::vector<LogLine> Log::Captured() {
    std::lock_guard lock(State().mutex);
    return State().captured;
}

std::vector<std::string> Log::CapturedTexts() {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    out.reserve(State().captured.size());
    for (const auto& l : State().captured) out.push_back(l.text);
    return out;
}

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

bool LogCapture::Contains(std::string_view needle) const {
    // Each line is searched alone, so a needle cannot match across two lines.
    for (const auto& l : Lines())
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace eng
