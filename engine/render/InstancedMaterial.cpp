/*
 * Builds RGBA8 sprite sheets from a resource, from raw pixels or as a generated checker. Loading
 * and raw pixels both check their input and fall back to Placeholder under the same name, so the
 * caller gets a usable material instead of null. Each route ends in the one constructor, which
 * takes over the pixels and draws a fresh id.
 */
#include "engine/render/InstancedMaterial.h"

#include <atomic>

#include <fmt/format.h>
#include <stb_image.h>

#include "engine/log/Log.h"
#include "engine/res/Res.h"

namespace eng {

namespace {

// Atomic, so materials made on different threads still get distinct ids; counting starts at 1.
std::atomic<std::uint64_t> nextMaterialId{1};

constexpr int kPlaceholderSize = 16;

}  // namespace

InstancedMaterial::InstancedMaterial(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                                     bool placeholder)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(rgba)),
      placeholder_(placeholder),
      id_(nextMaterialId.fetch_add(1)) {}

std::shared_ptr<InstancedMaterial> InstancedMaterial::FromSheet(std::string_view path) {
    const auto bytes = Res::Bytes(path);
    if (!bytes || bytes->empty()) {
        Log::Warn(fmt::format("sprite sheet '{}' not found, using the placeholder", path));
        return Placeholder(std::string(path));
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image expand the sheet to RGBA; `channels` receives the file's own
    // count and goes unused.
    stbi_uc* data = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &channels, 4);
    if (!data) {
        Log::Warn(fmt::format("sprite sheet '{}' cannot be read ({}), using the placeholder", path,
                              stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return Placeholder(std::string(path));
    }
    // Copied out before stb_image's buffer is freed; widening `w` first makes the whole product a
    // size_t.
    std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<InstancedMaterial>(std::string(path), w, h, std::move(rgba), false);
}

std::shared_ptr<InstancedMaterial> InstancedMaterial::FromPixels(std::string name, int width, int height,
                                                                 std::vector<std::uint8_t> rgba) {
    // A 2 x 2 sheet must bring exactly 16 bytes. The signs are tested first because a negative
    // size would turn huge in the cast.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Warn(fmt::format("material '{}' has {} bytes for {} x {} pixels, using the placeholder", name, rgba.size(),
                              width, height));
        return Placeholder(std::move(name));
    }
    return std::make_shared<InstancedMaterial>(std::move(name), width, height, std::move(rgba), false);
}

std::shared_ptr<InstancedMaterial> InstancedMaterial::Placeholder(std::string name) {
    std::vector<std::uint8_t> rgba(kPlaceholderSize * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * kPlaceholderSize + x) * 4];
            // Squares are 4 pixels wide: (5, 0) gives 1 + 0, odd, so magenta; (5, 4) gives 1 + 1,
            // even, so grey.
            const bool odd = ((x / 4) + (y / 4)) % 2 == 1;
            p[0] = odd ? 255 : 128;
            p[1] = odd ? 0 : 128;
            p[2] = odd ? 255 : 128;
            p[3] = 255;
        }
    }
    return std::make_shared<InstancedMaterial>(std::move(name), kPlaceholderSize, kPlaceholderSize, std::move(rgba),
                                               true);
}

}  // namespace eng
