// Resources by path: read-only files shipped with the game, looked up under a
// list of roots (the build's packed res/ first, then the sources' res/).
// A path has no extension ("Tabs/static_item_data", "Heroes/Hero1"); a file
// with one of the known extensions also answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Res {
public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    static void ResetRoots();  // back to the build's and the sources' res/

    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    static std::optional<std::vector<std::uint8_t>> Bytes(std::string_view path);
    static std::optional<std::string> Text(std::string_view path);

    // The read-only data folder shipped beside the program ("Data" under the
    // first root that has one).
    static std::filesystem::path DataFolder();
    static std::optional<std::string> DataText(std::string_view fileName);
};

// Reads a whole plain file; absent when it is not one or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

// Where an unreadable user file is kept aside: FILE.bad-<seconds>, or with
// -2, -3 ... behind it when a file kept in the same second (or one of its
// companions FILE<suffix>) already has that name: renaming onto it would lose it.
std::string KeptAsideName(const std::filesystem::path& file, std::span<const char* const> suffixes = {});

}  // namespace eng
