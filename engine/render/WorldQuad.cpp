/*
 * Builds world-layer commands of four transformed vertices and two triangles; a label is such a
 * quad without a sprite, switched to text.
 */
#include "engine/render/WorldQuad.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace eng {

DrawCommand& AddWorldQuad(DrawList& list, const Transform& t, Vec2 size, Vec2 offset, Color color, SpriteRef sprite,
                          bool flipX) {
    DrawCommand& cmd = list.Add();
    cmd.layer = DrawCommand::Layer::World;
    cmd.sprite = std::move(sprite);
    cmd.source = t.Owner().Name();
    Vec2 h = size * 0.5f;
    // Clockwise from the bottom left, with v 0 at the bottom; the indices below split the quad
    // along its 0-2 diagonal.
    const Vec2 corners[4] = {{-h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 uv = flipX ? Vec2(1 - uvs[i].x, uvs[i].y) : uvs[i];
        Vec3 local{corners[i].x + offset.x, corners[i].y + offset.y, 0};
        cmd.vertices.push_back({t.TransformPoint(local), color, uv});
    }
    cmd.indices = {0, 1, 2, 2, 3, 0};
    return cmd;
}

void AddWorldLabel(DrawList& list, const Transform& t, const std::string& text, float height, Color color) {
    if (text.empty()) return;
    // The width is estimated at 0.6 of the height per byte, for at most 24 bytes: height 0.3 and
    // "C001" give 0.72.
    Vec2 size{height * 0.6f * float(std::min<std::size_t>(text.size(), 24)), height};
    DrawCommand& cmd = AddWorldQuad(list, t, size, {0, 0}, color, nullptr);
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = text;
    cmd.fontSize = 24;
}

}  // namespace eng
