// The mesh a UI graphic builds in its rectangle's local space: vertices with
// 8-bit colours and texture coordinates, and triangles as index triples.
#pragma once

#include "engine/scene/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

struct UiVertex {
    Vec3 position{0, 0, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    Vec2 uv{0, 0};
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddVertex(Vec3 p, std::array<std::uint8_t, 4> c, Vec2 uv) { vertices.push_back({p, c, uv}); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Two triangles over the axis-aligned box lo..hi with uvs uvLo..uvHi.
    void AddQuad(Vec2 lo, Vec2 hi, std::array<std::uint8_t, 4> c, Vec2 uvLo = {0, 0}, Vec2 uvHi = {1, 1});
};

// A colour in 8-bit channels: clamped to 0..1, times 255, rounded half to even.
std::array<std::uint8_t, 4> ToColor32(Color c);

}  // namespace eng
