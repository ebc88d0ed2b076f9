/*
 * Appends quads to a UI mesh and converts float colours to bytes.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UiMesh::AddQuad(Vec2 lo, Vec2 hi, std::array<std::uint8_t, 4> c, Vec2 uvLo, Vec2 uvHi) {
    // Offsetting by the vertices already there lets quads share one mesh: a second quad has base 4
    // and adds 4, 5, 6 and 6, 7, 4.
    auto base = std::uint32_t(vertices.size());
    AddVertex({lo.x, lo.y, 0}, c, {uvLo.x, uvLo.y});
    AddVertex({lo.x, hi.y, 0}, c, {uvLo.x, uvHi.y});
    AddVertex({hi.x, hi.y, 0}, c, {uvHi.x, uvHi.y});
    AddVertex({hi.x, lo.y, 0}, c, {uvHi.x, uvLo.y});
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

std::array<std::uint8_t, 4> ToColor32(Color c) {
    auto channel = [](float v) {
        // nearbyint rounds half to even in the default rounding mode.
        return std::uint8_t(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace eng
