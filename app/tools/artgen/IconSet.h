// The icon set the stand-in art is drawn from: single-path 512 x 512 SVG
// icons by name, read from the set's icons.json, rasterised with librsvg.
// Absent (Open fails) where the set or librsvg is not there: the caller then
// draws plain shapes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct Rgba;

// Straight (not premultiplied) RGBA, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class IconSet {
public:
    // False, with `why` set, when the file cannot be read or parsed, or when
    // this build has no librsvg.
    bool Open(const std::string& iconsJson, std::string& why);
    bool Has(const std::string& name) const;
    // The icon at `size` pixels square in `fill`, with a rim of `outline`
    // when given. Absent for an unknown name or a failed render.
    std::optional<Image> Render(const std::string& name, int size, const Rgba& fill, const Rgba* outline) const;

private:
    std::map<std::string, std::string> bodies_;  // name -> SVG body
    int viewBox_ = 512;
};

}  // namespace artgen
