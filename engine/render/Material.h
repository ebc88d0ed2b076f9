// A material: a named look that images and sprites can be drawn with instead
// of the default one (the lobby's lock and mask looks, the HUD bars). It keeps
// named float properties ("_Opacity") that code and tweens set; the drawing
// backend reads the tint, and the "_Opacity" float when present.
#pragma once

#include "engine/scene/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Material {
public:
    explicit Material(std::string name = "Default", Color tint = kWhite) : name_(std::move(name)), tint_(tint) {}

    const std::string& Name() const { return name_; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Draw in grey shades (the locked look).
    bool Greyscale() const { return greyscale_; }
    void SetGreyscale(bool on) { greyscale_ = on; }

    void SetFloat(std::string_view name, float value);
    // `fallback` when the property was never set.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

private:
    std::string name_;
    Color tint_ = kWhite;
    bool greyscale_ = false;
    std::map<std::string, float, std::less<>> floats_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace eng
