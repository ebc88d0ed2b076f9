/*
 * Converts between world, screen and rectangle-local points by forwarding to RectNode, and clears
 * a transform's children. The overloads without a camera fill in a shared one: ScenceCamera for
 * world to screen, UGUICamera for the rectangle conversions.
 */
#include "core/services/TransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

eng::Vec2 TransformUtility::WorldToScreenPoint(eng::Vec3 world) {
    return WorldToScreenPoint(ScenceCamera.Get(), world);
}

eng::Vec2 TransformUtility::WorldToScreenPoint(const eng::Camera* camera, eng::Vec3 world) {
    return eng::RectNode::WorldToScreenPoint(camera, world);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                          eng::Vec3& world) {
    return ScreenPointToWorldPointInRectangle(rect, screen, UGUICamera.Get(), world);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                          const eng::Camera* camera, eng::Vec3& world) {
    eng::Vec2 local;
    // On failure world keeps the caller's value, so check the result before using it.
    if (!eng::RectNode::ScreenPointToLocalPoint(rect, screen, camera, local)) return false;
    // The local point lies in the rectangle's own plane, hence z 0; the transform then carries it
    // into the world.
    world = rect.GetTransform().TransformPoint(eng::Vec3(local, 0));
    return true;
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                          eng::Vec2& local) {
    return ScreenPointToLocalPointInRectangle(rect, screen, UGUICamera.Get(), local);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                          const eng::Camera* camera, eng::Vec2& local) {
    return eng::RectNode::ScreenPointToLocalPoint(rect, screen, camera, local);
}

void TransformUtility::DestroyChildren(eng::Transform& targetTrans) {
    // Destruction waits for the end of the frame, so the children still exist for code that runs
    // before then; targetTrans itself stays.
    for (eng::SceneObject* child : targetTrans.Owner().Children()) eng::SceneObject::Destroy(child);
}
