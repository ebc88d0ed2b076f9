// A material for instanced drawing: one sprite sheet, whose cells the
// per-instance "_MainTex_UV" scale and offset pick, tinted by "_Color".
// Pixels are kept on the CPU (RGBA8, top row first); a backend uploads them
// on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class InstancedMaterial {
public:
    // Loads the PNG sheet at resource path `path`; a missing or unreadable
    // sheet gives the placeholder, with a warning on the log.
    static std::shared_ptr<InstancedMaterial> FromSheet(std::string_view path);
    // `rgba` holds width x height pixels, top row first; a size mismatch gives the placeholder.
    static std::shared_ptr<InstancedMaterial> FromPixels(std::string name, int width, int height,
                                                         std::vector<std::uint8_t> rgba);
    // A small magenta and grey checker: a missing sheet is visible, never a crash.
    static std::shared_ptr<InstancedMaterial> Placeholder(std::string name);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    bool IsPlaceholder() const { return placeholder_; }
    std::uint64_t Id() const { return id_; }

    InstancedMaterial(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder);

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    bool placeholder_;
    std::uint64_t id_;
};

}  // namespace eng
