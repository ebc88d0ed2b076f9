/*
 * Keeps analytics events on the local machine. SendEvent holds them in memory until Start, which
 * writes the held ones in the order they were sent; later events go straight to Write. Write
 * either collects them in a list, in recording mode, or appends each as one JSON line to a file.
 */
#include "engine/host/Attribution.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace eng {
namespace {

struct AttributionState {
    bool initialised = false;
    bool started = false;
    bool recording = false;
    std::filesystem::path file;
    std::vector<Attribution::Event> held;      // sent before the start
    std::vector<Attribution::Event> recorded;  // recording mode
};

AttributionState& State() {
    static AttributionState s;
    return s;
}

void Write(const Attribution::Event& e) {
    AttributionState& s = State();
    // Checked at write time, so held events follow the mode in force when Start runs.
    if (s.recording) {
        s.recorded.push_back(e);
        return;
    }
    const auto file = s.file.empty() ? App::UserDataFolder() / "analytics.jsonl" : s.file;
    std::error_code ec;
    // An error here is not reported by itself; if the folder is unusable, opening the file fails
    // below and the event is dropped with a warning.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    if (!out) {
        Log::Warn("attribution: cannot write " + file.string());
        return;
    }
    // Taken at writing, so events held before Start carry the time of the flush.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A key that occurs twice keeps its last value.
    for (const auto& [key, value] : e.values) values[key] = value;
    nlohmann::ordered_json line = {{"time", ms}, {"event", e.name}, {"values", std::move(values)}};
    // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void Attribution::Init(const std::string& devKey, const std::string& /*appId*/) {
    // The key is checked, never logged.
    if (devKey.empty()) Log::Warn("attribution: started without a developer key");
    State().initialised = true;
}

void Attribution::Start() {
    AttributionState& s = State();
    if (!s.initialised) Log::Warn("attribution: started before init");
    s.started = true;
    // Moved out and cleared, so a second Start does not write the same events again.
    auto held = std::move(s.held);
    s.held.clear();
    for (const auto& e : held) Write(e);
}

bool Attribution::Started() { return State().started; }

void Attribution::SendEvent(const std::string& name, const TextPairs& values) {
    if (!State().started) {
        State().held.push_back({name, values});
        return;
    }
    Write({name, values});
}

void Attribution::SetOutputFile(std::filesystem::path file) { State().file = std::move(file); }
void Attribution::SetRecording(bool on) { State().recording = on; }
std::vector<Attribution::Event> Attribution::Recorded() { return State().recorded; }

void Attribution::Reset() {
    // Only the recording mode survives; events, the output file and the init and start flags
    // return to their defaults, so new events are held until the next Start.
    bool recording = State().recording;
    State() = AttributionState{};
    State().recording = recording;
}

}  // namespace eng
