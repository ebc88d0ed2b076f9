/*
 * Looks the ancestor up once, on the first frame, and in the late step of each frame pulls this
 * object's scale to it; when the Ref reads empty the copying stops.
 */
#include "battle/bosses/ScaleSync.h"

#include "core/services/GameDebug.h"

#include <fmt/format.h>

void ScaleSync::OnFirstFrame() {
    eng::SceneObject* up = &Owner();
    for (int level = 0; level < 3 && up; ++level) up = up->Parent();
    targetTransform = up;
    if (!up) GameDebug::LogError(fmt::format("ScaleSync on {}: fewer than three objects above it", Owner().Name()));
}

void ScaleSync::OnLateFrame() {
    const eng::SceneObject* target = targetTransform.Get();
    if (!target) return;
    eng::Transform& t = GetTransform();
    const eng::Vec3 scale = target->GetTransform().LocalScale();
    if (t.LocalScale().x != scale.x) t.SetLocalScale(scale);
}
