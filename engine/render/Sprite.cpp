/*
 * Turns resource paths into shared sprites, with labelled placeholders to fall back on. A load
 * first looks for a live sprite in a weak cache, then resolves the path to a real file, directly
 * or through the index's glob patterns, and takes the size from the image header without decoding
 * pixels. The index is read at the first path that has no file of its own, and resolved answers,
 * misses included, are kept until the cache is cleared.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace eng {
namespace {

// Weak entries let a sprite die with its last user; the dead entry stays in the map until its path
// is loaded again or the cache is cleared.
std::map<std::string, std::weak_ptr<const Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

struct Pattern {
    std::string match, file;
};

struct Index {
    bool read = false;
    std::vector<Pattern> patterns;
    // An empty optional records a path that nothing answers, so a miss is searched for only once
    // too.
    std::map<std::string, std::optional<std::string>, std::less<>> resolved;
    std::set<std::string, std::less<>> reported;  // paths logged as placeholders
    std::mutex lock;
};

Index& TheIndex() {
    static Index index;
    return index;
}

// Glob match: '*' any run of characters, '?' any one.
bool Matches(std::string_view pattern, std::string_view text) {
    // After a mismatch only the latest star is retried, taking one more character each time. With
    // "FX_*hit*" on "FX_bighit" the first star takes nothing, then "b", "bi" and "big", after
    // which "hit" matches and the last star stays empty.
    std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p, ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void ReadIndex(Index& index) {
    // Set before reading, so a missing or malformed index is not tried again on every lookup. The
    // caller holds the index lock.
    index.read = true;
    const auto text = Res::Text("Art/index");
    if (!text) return;  // no generated art: every missing file is a placeholder
    // With exceptions off, bad JSON gives a discarded value, which fails the array test.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) {
        Log::Error("Sprite: Art/index is not a list of patterns; ignored");
        return;
    }
    for (const auto& e : doc) {
        if (!e.is_object() || !e.contains("match") || !e["match"].is_string() || !e.contains("file") ||
            !e["file"].is_string()) {
            Log::Error("Sprite: Art/index has an entry without a match and a file; skipped");
            continue;
        }
        index.patterns.push_back({e["match"].get<std::string>(), e["file"].get<std::string>()});
    }
}

void ReportPlaceholder(std::string_view path) {
    Index& index = TheIndex();
    std::lock_guard<std::mutex> guard(index.lock);
    if (index.reported.insert(std::string(path)).second)
        Log::Warn("Sprite: no picture for '" + std::string(path) + "', drawn as a labelled placeholder");
}

}  // namespace

std::optional<std::string> Sprite::Resolve(std::string_view path) {
    Index& index = TheIndex();
    std::lock_guard<std::mutex> guard(index.lock);
    if (auto it = index.resolved.find(path); it != index.resolved.end()) return it->second;
    std::optional<std::string> found;
    if (Res::Exists(path)) {
        found = std::string(path);
    } else {
        if (!index.read) ReadIndex(index);
        for (const Pattern& p : index.patterns)
            if (Matches(p.match, path)) {
                if (Res::Exists(p.file)) found = p.file;
                // The first match decides even when its file is missing, so the order of the index
                // entries matters.
                break;
            }
    }
    index.resolved.emplace(std::string(path), found);
    return found;
}

// Makes a new sprite on each call and bypasses the cache, which is keyed by path alone, while the
// size here is the caller's.
std::shared_ptr<const Sprite> Sprite::Picture(std::string_view label, Vec2 size) {
    const auto slash = label.rfind('/');
    const std::string path = "Art/" + std::string(slash == std::string_view::npos ? label : label.substr(slash + 1));
    if (auto file = Resolve(path)) return std::make_shared<const Sprite>(path, *file, size);
    ReportPlaceholder(path);
    return Placeholder(label, size);
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        if (auto live = it->second.lock()) return live;
    const auto file = Resolve(path);
    if (!file) return nullptr;
    auto bytes = Res::Bytes(*file);
    if (!bytes) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes->data(), int(bytes->size()), &w, &h, &channels)) {
        Log::Error("Sprite: not an image: " + std::string(path));
        return nullptr;
    }
    auto sprite = std::make_shared<const Sprite>(std::string(path), *file, Vec2(w, h));
    // Assignment replaces an expired entry under the same path, where emplace would leave it.
    cache[std::string(path)] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::LoadOrPlaceholder(std::string_view path, Vec2 size) {
    if (auto sprite = Load(path)) return sprite;
    ReportPlaceholder(path);
    return Placeholder(path, size);
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string_view name, Vec2 size) {
    return std::make_shared<const Sprite>(std::string(name), size, true);
}

void Sprite::ClearCache() {
    Cache().clear();
    Index& index = TheIndex();
    std::lock_guard<std::mutex> guard(index.lock);
    // The set of reported paths is kept, so clearing does not make old placeholders log again.
    index.read = false;
    index.patterns.clear();
    index.resolved.clear();
}

std::string Sprite::Name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Color Sprite::PlaceholderColor() const {
    // Pastel tints keep the label readable on top.
    std::size_t h = std::hash<std::string>{}(path_);
    // Each channel takes one byte of the hash: 0 gives 0.45 and 255 gives 0.9.
    auto channel = [&](int shift) { return 0.45f + 0.45f * float((h >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1};
}

}  // namespace eng
