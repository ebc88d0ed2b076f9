// Helpers that put a quad or a label into the world layer of a draw list.
#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace eng {

class Transform;

// A quad of `size` local units around `offset` from `t`'s origin, carried
// into the world by `t` (position, rotation, scale); uvs mirrored on x when
// `flipX`.
DrawCommand& AddWorldQuad(DrawList& list, const Transform& t, Vec2 size, Vec2 offset, Color color, SpriteRef sprite,
                          bool flipX = false);
// A text label `height` local units high, centred on `t`'s origin.
void AddWorldLabel(DrawList& list, const Transform& t, const std::string& text, float height, Color color);

}  // namespace eng
