/*
 * Sizes and places UI elements one axis at a time. RebuildNow finishes x before it starts y,
 * because some heights, such as a wrapped label's, depend on the final width. The size queries and
 * the layout groups call each other: a group asks here for each child's size, and a child that is
 * itself a group asks its own children in turn. The frame number and install flag are shared by
 * the whole program.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Visual.h"
#include "engine/ui/LayoutHint.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

const LayoutHint* ElementOf(const SceneObject& o) {
    const LayoutHint* e = o.GetComp<LayoutHint>();
    return e && e->Enabled() ? e : nullptr;
}

// Children come first, so that a parent's fitter measures content that already has its fitted
// size. An inactive child is skipped with its whole branch.
void FitUp(SceneObject& o, int axis) {
    for (SceneObject* c : o.Children())
        if (c->ActiveSelf()) FitUp(*c, axis);
    if (ContentFitter* f = o.GetComp<ContentFitter>(); f && f->Enabled()) f->FitAlong(axis);
}

// The opposite order to FitUp: a group must set its children's sizes before groups further down
// divide them among their own children.
void PlaceDown(SceneObject& o, int axis) {
    if (LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) g->PlaceAlong(axis);
    for (SceneObject* c : o.Children())
        if (c->ActiveSelf()) PlaceDown(*c, axis);
}

std::int64_t lastFrame = -1;
bool installed = false;

}  // namespace

// The RectNode test also lets LayoutGroup::Children use the pointers it collects without a null
// check.
bool Layout::TakesPart(const SceneObject& child) {
    if (!child.ActiveSelf() || !child.GetComp<RectNode>()) return false;
    const LayoutHint* e = ElementOf(child);
    return !e || !e->IgnoreLayout();
}

float Layout::MinSize(const RectNode& rect, int axis) {
    const SceneObject& o = rect.Owner();
    float v = 0;
    if (const LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) v = g->MinAlong(axis);
    // Zero counts as set. A set value replaces the group's minimum even when it is smaller.
    if (const LayoutHint* e = ElementOf(o); e && e->MinSize()[axis] >= 0) v = e->MinSize()[axis];
    return v;
}

// The largest of group and graphics, replaced by a set hint, then raised to the minimum. With a
// group at 120 and a label at 80 the result is 120; a hint of 50 makes it 50, and a minimum of 60
// lifts that to 60.
float Layout::PreferredSize(const RectNode& rect, int axis) {
    const SceneObject& o = rect.Owner();
    float v = 0;
    if (const LayoutGroup* g = o.GetComp<LayoutGroup>(); g && g->Enabled()) v = std::max(v, g->PreferredAlong(axis));
    for (const Visual* gr : o.GetComps<Visual>())
        if (gr->Enabled()) v = std::max(v, gr->PreferredSize()[axis]);
    if (const LayoutHint* e = ElementOf(o); e && e->PreferredSize()[axis] >= 0) v = e->PreferredSize()[axis];
    return std::max(v, MinSize(rect, axis));
}

float Layout::FlexibleSize(const RectNode& rect, int axis) {
    const LayoutHint* e = ElementOf(rect.Owner());
    return e && e->FlexibleSize()[axis] >= 0 ? e->FlexibleSize()[axis] : 0;
}

void Layout::RebuildNow(RectNode& root) {
    for (int axis = 0; axis < 2; ++axis) {
        FitUp(root.Owner(), axis);
        PlaceDown(root.Owner(), axis);
    }
}

void Layout::LayoutAll(bool force) {
    std::int64_t frame = Time::FrameCount();
    if (!force && frame == lastFrame) return;
    // A forced pass is recorded too, so the Draw hook doesn't repeat it in the same frame.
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
