// What one frame draws, in order: the world under the main camera first, then
// each canvas. The null backend keeps only this record, which headless tests
// read; the GL backend draws it. World commands are in world units, UI
// commands in screen pixels (y up).
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A screen rectangle that clips a command (masks).
struct UiClip {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DrawVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
};

struct DrawCommand {
    enum class Layer { World, Ui };
    // Mesh: triangles textured with `sprite` (white when none). Text: `text`
    // at `fontSize` pixels, drawn into the quad of the first four vertices.
    enum class Kind { Mesh, Text };

    Layer layer = Layer::Ui;
    Kind kind = Kind::Mesh;
    SpriteRef sprite;
    MaterialRef material;
    std::string text;
    int fontSize = 0;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool clipped = false;
    UiClip clip;
    std::string source;  // the scene object's name, for tests and debugging
};

class DrawList {
public:
    void Clear() { commands_.clear(); }
    DrawCommand& Add() { return commands_.emplace_back(); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    int Count() const { return int(commands_.size()); }
    // Commands that came from objects named `source`.
    std::vector<const DrawCommand*> From(const std::string& source) const;
    // Text commands, in order.
    std::vector<std::string> Texts() const;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace eng
