// A sprite: a PNG resource ("Icons/C001", "Sprite/BG0") with its pixel size,
// or a placeholder that stands in where the art file is missing. Sprites are
// shared and immutable; the drawing backend loads the pixels on first use.
#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Sprite {
public:
    // World units per pixel are 1/kPixelsPerUnit for scene-object sprites.
    static constexpr float kPixelsPerUnit = 100;

    // Absent when no PNG answers the path (or its header cannot be read).
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    // As Load, but a missing file gives a placeholder of `size` pixels that
    // draws as a tinted quad labelled with the path's last segment.
    static std::shared_ptr<const Sprite> LoadOrPlaceholder(std::string_view path, Vec2 size = {100, 100});
    static std::shared_ptr<const Sprite> Placeholder(std::string_view name, Vec2 size = {100, 100});
    // Forgets the loaded sprites (tests that swap resource roots).
    static void ClearCache();

    const std::string& Path() const { return path_; }
    // The last path segment ("C001"): what a placeholder shows.
    std::string Name() const;
    Vec2 Size() const { return size_; }
    Vec2 Pivot() const { return pivot_; }
    bool IsPlaceholder() const { return placeholder_; }
    // The tint a placeholder is drawn with, stable for a name.
    Color PlaceholderColor() const;

    Sprite(std::string path, Vec2 size, bool placeholder)
        : path_(std::move(path)), size_(size), placeholder_(placeholder) {}

private:
    std::string path_;
    Vec2 size_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    bool placeholder_ = false;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace eng
