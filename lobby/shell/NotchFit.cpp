/*
 * Rewrites the anchors once, at creation: an anchor y of exactly 0 is kept, so an element
 * stretched over its whole parent loses height at the top only.
 */
#include "lobby/shell/NotchFit.h"

#include "core/services/DeviceInfo.h"
#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

void NotchFit::OnCreate() {
    if (!DeviceInfo::IsNotch()) return;
    eng::RectNode* rect = GetComp<eng::RectNode>();
    if (!rect) {
        GameDebug::LogError("NotchFit: no rect on " + Owner().Name());
        return;
    }
    eng::Vec2 lo = rect->AnchorMin(), hi = rect->AnchorMax();
    if (hi.y != 0) hi.y = kBelowNotch;
    if (lo.y != 0) lo.y = kBelowNotch;
    rect->SetAnchors(lo, hi);
}
