// A sprite: a PNG resource ("Icons/C001", "Sprite/BG0") with its pixel size,
// or a placeholder that stands in where the art file is missing. Sprites are
// shared and immutable; the drawing backend loads the pixels on first use.
// A path with no file of its own may still have a picture: the generated
// "Art/index" lists name patterns ("Art/FX_*hit*") with the file each draws.
#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <optional>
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
    // draws as a tinted quad labelled with the path's last segment; each such
    // path is logged once, so a missing picture is found.
    static std::shared_ptr<const Sprite> LoadOrPlaceholder(std::string_view path, Vec2 size = {100, 100});
    // The stand-in picture of a scene object named `label` ("FX_hit",
    // "Fx/FX_hit": its last segment), "Art/<label>", drawn at `size` pixels
    // whatever the file's own; a placeholder as above when there is none.
    static std::shared_ptr<const Sprite> Picture(std::string_view label, Vec2 size);
    // The resource that answers `path`: the path itself when a file does,
    // else the file of the first index pattern that matches it.
    static std::optional<std::string> Resolve(std::string_view path);
    static std::shared_ptr<const Sprite> Placeholder(std::string_view name, Vec2 size = {100, 100});
    // Forgets the loaded sprites and the index (tests that swap resource roots).
    static void ClearCache();

    const std::string& Path() const { return path_; }
    // The resource its pixels come from: its path, or the picture that answers it.
    const std::string& File() const { return file_; }
    // The last path segment ("C001"): what a placeholder shows.
    std::string Name() const;
    Vec2 Size() const { return size_; }
    Vec2 Pivot() const { return pivot_; }
    bool IsPlaceholder() const { return placeholder_; }
    // The tint a placeholder is drawn with, stable for a name.
    Color PlaceholderColor() const;

    Sprite(std::string path, Vec2 size, bool placeholder)
        : path_(std::move(path)), file_(path_), size_(size), placeholder_(placeholder) {}
    Sprite(std::string path, std::string file, Vec2 size)
        : path_(std::move(path)), file_(std::move(file)), size_(size), placeholder_(false) {}

private:
    std::string path_;
    std::string file_;
    Vec2 size_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    bool placeholder_ = false;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace eng
