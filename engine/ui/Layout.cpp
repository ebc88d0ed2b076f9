#include "engine/ui/Layout.h"

#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

const LayoutElement* ElementOf(const SceneObject& o) {
    const LayoutElement* e = o.GetComp<LayoutElement>();
    return e && e->Enabled() ? e : nullptr;
}

void FitUp(SceneObject& o, int axis) {
    for (SceneObject* c : o.Children())
        if (c->ActiveSelf()) FitUp(*c, axis);
    if (ContentSizeFitter* f = o.GetComp<ContentSizeFitter>(); f && f->Enabled()) f->FitAlong(axis);
}

void PlaceDown(SceneObject& o, int axis) {
    if (LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) g->PlaceAlong(axis);
    for (SceneObject* c : o.Children())
        if (c->ActiveSelf()) PlaceDown(*c, axis);
}

std::int64_t lastFrame = -1;
bool installed = false;

}  // namespace

bool Layout::TakesPart(const SceneObject& child) {
    if (!child.ActiveSelf() || !child.GetComp<RectTransform>()) return false;
    const LayoutElement* e = ElementOf(child);
    return !e || !e->IgnoreLayout();
}

float Layout::MinSize(const RectTransform& rect, int axis) {
    const SceneObject& o = rect.Owner();
    float v = 0;
    if (const LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) v = g->MinAlong(axis);
    if (const LayoutElement* e = ElementOf(o); e && e->MinSize()[axis] >= 0) v = e->MinSize()[axis];
    return v;
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
    const SceneObject& o = rect.Owner();
    float v = 0;
    if (const LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) v = std::max(v, g->PreferredAlong(axis));
    for (const Graphic* gr : o.GetComps<Graphic>())
        if (gr->Enabled()) v = std::max(v, gr->PreferredSize()[axis]);
    if (const LayoutElement* e = ElementOf(o); e && e->PreferredSize()[axis] >= 0) v = e->PreferredSize()[axis];
    return std::max(v, MinSize(rect, axis));
}

float Layout::FlexibleSize(const RectTransform& rect, int axis) {
    const LayoutElement* e = ElementOf(rect.Owner());
    return e && e->FlexibleSize()[axis] >= 0 ? e->FlexibleSize()[axis] : 0;
}

void Layout::RebuildNow(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        FitUp(root.Owner(), axis);
        PlaceDown(root.Owner(), axis);
    }
}

void Layout::LayoutAll(bool force) {
    std::int64_t frame = Time::FrameCount();
    if (!force && frame == lastFrame) return;
    lastFrame = frame;
    for (Canvas* c : Canvas::RootCanvases()) {
        c->Refresh();
        RebuildNow(c->Rect());
    }
}

void Layout::Install() {
    if (installed) return;
    installed = true;
    Loop::AddHook(Phase::Draw, [] { LayoutAll(); });
}

}  // namespace eng
