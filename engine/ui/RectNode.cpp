/*
 * Keeps each element's anchored position and its transform's local position in step. The transform
 * can also be moved directly, so lastWritten_ remembers what this class last wrote, and a
 * difference means outside code moved the element. Setters therefore follow an order:
 * SyncFromTransform, change the fields, WritePosition, then SizeChanged if children may be
 * affected. Sizes are not stored but worked out from the parent chain at each call of Rect.
 */
#include "engine/ui/RectNode.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <limits>

namespace eng {

RectNode* RectNode::Create(std::string name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    RectNode* rt = o->AddComp<RectNode>();
    return rt;
}

RectNode* RectNode::Create(std::string name, RectNode* parent) {
    return Create(std::move(name), parent ? &parent->Owner() : nullptr);
}

void RectNode::OnCreate() {
    // An element added to a placed object keeps where it is.
    Vec3 lp = GetTransform().LocalPosition();
    anchoredPosition_ = Vec2(lp) - AnchorReference();
    lastWritten_ = Vec2(lp);
}

// Looks only at the direct parent. A plain object in between cuts the element off from rectangles
// higher up, and it is then treated as having a parent of zero size.
RectNode* RectNode::ParentRect() const {
    SceneObject* p = Owner().Parent();
    return p ? p->GetComp<RectNode>() : nullptr;
}

Canvas* RectNode::RootCanvas() const {
    Canvas* found = nullptr;
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (Canvas* c = o->GetComp<Canvas>()) found = c;
    return found;
}

// The point in the parent's space that anchoredPosition_ is measured from. In a 200 wide parent
// with a centred pivot, x runs from -100 to 100: both anchors at 1 give 100, while anchors 0 and 1
// with a pivot of 0.5 give 0.
Vec2 RectNode::AnchorReference() const {
    if (rootCanvas_) return Vec2(GetTransform().LocalPosition());
    RectNode* parent = ParentRect();
    if (!parent) return {0, 0};
    UiRect pr = parent->Rect();
    return pr.Min() + pr.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// In the element's own space, with the pivot at the origin. A parent 200 wide, anchors 0.25 and
// 0.75 and a size delta of 20 give a width of 120; with a pivot of 0.5, x is -60. A root canvas
// uses its own size and a centred pivot, whatever pivot_ holds.
UiRect RectNode::Rect() const {
    Vec2 size;
    Vec2 pivot = pivot_;
    if (rootCanvas_) {
        size = rootCanvas_->Size();
        pivot = {0.5f, 0.5f};
    } else {
        RectNode* parent = ParentRect();
        Vec2 parentSize = parent ? parent->Rect().Size() : Vec2(0, 0);
        size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Turns a direct move of the transform into a new anchored position. The exact comparison works
// because lastWritten_ holds the very value that was written.
void RectNode::SyncFromTransform() const {
    Vec2 lp = Vec2(GetTransform().LocalPosition());
    if (lp == lastWritten_) return;
    anchoredPosition_ = lp - AnchorReference();
    lastWritten_ = lp;
}

// Callers sync first; otherwise a direct move of the transform would be overwritten here. The
// local z is kept.
void RectNode::WritePosition() {
    if (rootCanvas_) return;  // the canvas places itself
    Vec3 lp = GetTransform().LocalPosition();
    Vec2 p = AnchorReference() + anchoredPosition_;
    lastWritten_ = p;
    if (lp.x != p.x || lp.y != p.y) GetTransform().SetLocalPosition({p.x, p.y, lp.z});
}

void RectNode::ApplyTree() {
    WritePosition();
    SizeChanged();
}

// Moves the children to their anchors in the new rectangle, recursively. A child moved directly
// since its last write is converted against the new size, so it stays where it was put. The walk
// doesn't pass through children without a RectNode.
void RectNode::SizeChanged() {
    for (SceneObject* child : Owner().Children())
        if (RectNode* rt = child->GetComp<RectNode>()) {
            rt->SyncFromTransform();
            rt->ApplyTree();
        }
}

Vec2 RectNode::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

// Children need no update: their positions are relative to this element, whose rectangle is
// unchanged.
void RectNode::SetAnchoredPosition(Vec2 p) {
    SyncFromTransform();
    anchoredPosition_ = p;
    WritePosition();
}

void RectNode::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }
void RectNode::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }

// The anchored position and size delta stay as they are, so the element moves, and may resize,
// with its anchors.
void RectNode::SetAnchors(Vec2 lo, Vec2 hi) {
    SyncFromTransform();
    anchorMin_ = lo;
    anchorMax_ = hi;
    ApplyTree();
}

void RectNode::Stretch() {
    SyncFromTransform();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    ApplyTree();
}

// The rectangle shifts around the pivot, which changes the corner that children's anchors are
// measured from, so the whole tree is applied again.
void RectNode::SetPivot(Vec2 p) {
    SyncFromTransform();
    pivot_ = p;
    ApplyTree();
}

void RectNode::SetSizeDelta(Vec2 s) {
    SyncFromTransform();
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    // Stretched anchors with a pivot off the corner move the anchor point.
    WritePosition();
    SizeChanged();
}

// Solves Rect's size formula for the delta: in a parent 200 wide with anchors 0 and 1, a size of
// 150 needs a delta of -50.
void RectNode::SetSizeOnAxis(int axis, float size) {
    RectNode* parent = ParentRect();
    float parentSize = parent ? parent->Rect().Size()[axis] : 0;
    Vec2 s = sizeDelta_;
    s[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(s);
}

void RectNode::SetSize(Vec2 size) {
    RectNode* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Rect().Size() : Vec2(0, 0);
    SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

// Both anchors go to one edge, so the size delta on this axis becomes the size itself. The
// position is that of the pivot: inset 10, size 40 and pivot 0.5 give 30 on x and -30 on y,
// negative because y points up while the inset counts down from the top.
void RectNode::PlaceOnAxisFromStart(int axis, float inset, float size) {
    SyncFromTransform();
    // x counts from the parent's left edge, y from its top edge.
    float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin_[axis] = anchorMax_[axis] = edge;
    Vec2 s = sizeDelta_;
    s[axis] = size;
    anchoredPosition_[axis] = axis == 0 ? inset + size * pivot_.x : -(inset + size * (1 - pivot_.y));
    bool resized = s != sizeDelta_;
    sizeDelta_ = s;
    WritePosition();
    if (resized) SizeChanged();
}

void RectNode::PlaceFromTopLeft(Vec2 offset, Vec2 size) {
    PlaceOnAxisFromStart(0, offset.x, size.x);
    PlaceOnAxisFromStart(1, offset.y, size.y);
}

Vec3 RectNode::LocalScale() const { return GetTransform().LocalScale(); }
void RectNode::SetLocalScale(Vec3 s) { GetTransform().SetLocalScale(s); }
float RectNode::LocalEulerZ() const { return GetTransform().LocalEulerZ(); }
void RectNode::SetLocalEulerZ(float degrees) { GetTransform().SetLocalEulerZ(degrees); }

// Order: bottom left, top left, top right, bottom right, as seen without rotation.
std::array<Vec3, 4> RectNode::WorldCorners() const {
    UiRect r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

// The box is aligned to the axes, so a rotated element gets a larger one: a 100 by 100 square
// turned by 45 degrees gives about 141 by 141.
UiRect RectNode::WorldBox() const {
    auto c = WorldCorners();
    Vec2 lo(c[0]), hi(c[0]);
    for (const Vec3& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return UiRect::FromMinMax(lo, hi);
}

namespace {

// Inactive children and those without a RectNode are left out with everything below them; the
// starting element counts even if inactive.
void GrowBounds(const RectNode& rt, const Transform& space, Vec2& lo, Vec2& hi) {
    for (const Vec3& w : rt.WorldCorners()) {
        Vec2 p = Vec2(space.InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (SceneObject* child : rt.Owner().Children())
        if (child->ActiveInHierarchy())
            if (RectNode* c = child->GetComp<RectNode>()) GrowBounds(*c, space, lo, hi);
}

}  // namespace

UiRect RectNode::BoundsRelativeTo(const Transform& space) const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Reversed infinities let the first corner replace both bounds.
    Vec2 lo(inf, inf), hi(-inf, -inf);
    GrowBounds(*this, space, lo, hi);
    return UiRect::FromMinMax(lo, hi);
}

bool RectNode::ScreenPointToLocalPoint(const RectNode& rect, Vec2 screen, const Camera* camera, Vec2& local) {
    const Transform& t = rect.GetTransform();
    Vec3 scale = t.LossyScale();
    // A scale near zero can't be inverted, so the call fails and leaves `local` untouched. Without
    // a camera, screen pixels serve directly as world coordinates.
    if (std::abs(scale.x) < 1e-8f || std::abs(scale.y) < 1e-8f) return false;
    Vec3 world = camera ? camera->ScreenToWorld({screen.x, screen.y, 0}) : Vec3(screen, 0);
    world.z = t.Position().z;  // the view is orthographic along z
    local = Vec2(t.InverseTransformPoint(world));
    return true;
}

Vec2 RectNode::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

bool RectNode::ContainsScreenPoint(const RectNode& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    // The test runs in local space, so it follows rotation and scale, unlike WorldBox. `local` is
    // read only when the conversion succeeded.
    return ScreenPointToLocalPoint(rect, screen, camera, local) && rect.Rect().Contains(local);
}

}  // namespace eng
