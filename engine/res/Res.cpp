/*
 * Turns extensionless resource paths into files by probing an ordered list of roots, then reads
 * them whole. Lookups share one function-local root list, which SetRoots and ResetRoots replace,
 * so a reference obtained from Roots() shows the new list afterwards. Find and DataText check a
 * path before joining it to a root, and a refused path, a missing file and a failed read all come
 * back as nullopt. Nothing is cached, so a repeated lookup goes to the disk again.
 */
#include "engine/res/Res.h"

#include <chrono>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

std::vector<std::filesystem::path> DefaultRoots() { return {QM_BUILD_RES, QM_SOURCE_RES}; }

// Built on first use, so code that runs during static initialisation elsewhere can already look up
// resources.
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots = DefaultRoots();
    return roots;
}

// Tried in this order, so a root holding both Hero1.json and Hero1.png answers "Hero1" with the
// .json file.
constexpr const char* kExtensions[] = {".bytes", ".json", ".txt", ".png", ".wav", ".ogg"};

bool SafeRelative(std::string_view path) {
    // Resource paths come from game code and tables; never let one climb out of a root.
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    // Compares whole path components: "a/../b" is refused, while "a..b/c" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return !path.empty();
}

}  // namespace

void Res::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Res::Roots() { return RootList(); }
void Res::ResetRoots() { RootList() = DefaultRoots(); }

std::optional<std::filesystem::path> Res::Find(std::string_view path) {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    // Root order outranks extension order: x.ogg in an earlier root wins over x.bytes in a later
    // one.
    for (const auto& root : RootList()) {
        std::filesystem::path exact = root / std::filesystem::path(path);
        if (std::filesystem::is_regular_file(exact, ec)) return exact;
        for (const char* ext : kExtensions) {
            std::filesystem::path withExt = exact;
            // Appends to the full name, so "a.b" is tried as "a.b.json"; replace_extension would
            // lose the ".b".
            withExt += ext;
            if (std::filesystem::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Res::Bytes(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadFileBytes(*file);
}

std::optional<std::string> Res::Text(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadFileText(*file);
}

std::filesystem::path Res::DataFolder() {
    std::error_code ec;
    for (const auto& root : RootList())
        if (std::filesystem::is_directory(root / "Data", ec)) return root / "Data";
    // With no Data folder under any root, this still returns a path, which need not exist;
    // DataText then reads it as absent.
    return RootList().empty() ? std::filesystem::path("Data") : RootList().back() / "Data";
}

std::optional<std::string> Res::DataText(std::string_view fileName) {
    if (!SafeRelative(fileName)) return std::nullopt;
    return ReadFileText(DataFolder() / std::filesystem::path(fileName));
}

namespace {

// A folder (or a device) opens as a stream but throws on the first read: only
// plain files are read, and a read that fails midway reads as absent.
template <class Out>
std::optional<Out> ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        return Out(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

// Only picks a name and creates nothing, so two calls in the same second return the same name
// until a file exists there.
std::string KeptAsideName(const std::filesystem::path& file, std::span<const char* const> suffixes) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string base = file.string() + ".bad-" + std::to_string(stamp);
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        // The bare name is tested only when the suffix list is empty; otherwise the tests cover
        // name plus each suffix.
        bool taken = suffixes.empty() && std::filesystem::exists(name, ec);
        for (const char* suffix : suffixes) taken = taken || std::filesystem::exists(name + suffix, ec);
        if (!taken) return name;
    }
}

}  // namespace eng
