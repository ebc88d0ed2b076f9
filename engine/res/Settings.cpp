/*
 * Keeps settings as strings in one process-wide map and converts them on each typed read. Set and
 * LoadFile both write to that map and the later write to a key wins, so a file has to be loaded
 * before the overrides that should beat it. The typed getters return the caller's fallback both
 * for an absent key and for text they cannot parse.
 */
#include "engine/res/Settings.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace eng {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

}  // namespace

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    auto it = Values().find(key);
    return it == Values().end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    int v = 0;
    const std::string& s = it->second;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed: "30" gives 30, while "30ms", " 30", an empty value or a
    // number too big for int gives the fallback.
    return (ec == std::errc() && p == s.data() + s.size()) ? v : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    float v = 0;
    const std::string& s = it->second;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return (ec == std::errc() && p == s.data() + s.size()) ? v : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    const std::string& s = it->second;
    // Spellings are case-sensitive, so "True" gives the fallback.
    if (s == "1" || s == "true" || s == "on" || s == "yes") return true;
    if (s == "0" || s == "false" || s == "off" || s == "no") return false;
    return fallback;
}

bool Settings::Has(std::string_view key) { return Values().find(key) != Values().end(); }

void Settings::Set(std::string_view key, std::string value) { Values()[std::string(key)] = std::move(value); }

void Settings::Remove(std::string_view key) {
    auto it = Values().find(key);
    if (it != Values().end()) Values().erase(it);
}

void Settings::Clear() { Values().clear(); }

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    auto text = ReadFileText(file);
    if (!text) {
        Log::Error("settings: cannot read " + file.string());
        return false;
    }
    // The false argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("settings: " + file.string() + " is not a JSON object; ignored");
        return false;
    }
    // Merges into the map: keys the file does not name keep their values. Numbers are stored as
    // JSON text, so 30.0 becomes "30.0", which GetFloat reads but GetInt answers with its
    // fallback.
    for (auto& [k, v] : json.items()) {
        if (v.is_string()) Set(k, v.get<std::string>());
        else if (v.is_boolean()) Set(k, v.get<bool>() ? "true" : "false");
        else if (v.is_number()) Set(k, v.dump());
        else Log::Warn("settings: value of " + k + " is not a plain value; ignored");
    }
    return true;
}

}  // namespace eng
