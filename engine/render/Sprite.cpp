#include "engine/render/Sprite.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <stb/stb_image.h>

#include <functional>
#include <map>

namespace eng {
namespace {

std::map<std::string, std::weak_ptr<const Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        if (auto live = it->second.lock()) return live;
    auto bytes = Res::Bytes(path);
    if (!bytes) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes->data(), int(bytes->size()), &w, &h, &channels)) {
        Log::Error("Sprite: not an image: " + std::string(path));
        return nullptr;
    }
    auto sprite = std::make_shared<const Sprite>(std::string(path), Vec2(w, h), false);
    cache[std::string(path)] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::LoadOrPlaceholder(std::string_view path, Vec2 size) {
    if (auto sprite = Load(path)) return sprite;
    return Placeholder(path, size);
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string_view name, Vec2 size) {
    return std::make_shared<const Sprite>(std::string(name), size, true);
}

void Sprite::ClearCache() { Cache().clear(); }

std::string Sprite::Name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Color Sprite::PlaceholderColor() const {
    // Pastel tints keep the label readable on top.
    std::size_t h = std::hash<std::string>{}(path_);
    auto channel = [&](int shift) { return 0.45f + 0.45f * float((h >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1};
}

}  // namespace eng
