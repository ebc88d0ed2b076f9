// Settings: named values the player or a developer can change without a
// rebuild (server URL, SDK keys, stand-in outcomes). Read from
// <user data>/settings.json when present, overridden from the command line;
// every key has its default at the call site.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    static std::string Get(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static bool Has(std::string_view key);

    static void Set(std::string_view key, std::string value);
    static void Remove(std::string_view key);
    static void Clear();

    // Loads a flat JSON object of strings, numbers and bools; returns false
    // (with a log line) when something is there but cannot be read, a folder
    // included. The caller goes on with the defaults either way.
    static bool LoadFile(const std::filesystem::path& file);
};

}  // namespace eng
