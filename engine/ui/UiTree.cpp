/*
 * Collect walks the canvas layers forwards and draws a parent before its children; Raycast walks
 * them backwards, children before parent, and stops at the first hit. Both begin a layer with what
 * it inherits from the fade groups above it, then pass alpha or touch blocking down the recursion
 * by value, so one sibling cannot affect the next. The two orders have to stay exact opposites, or
 * a touch would reach something other than what is seen on top.
 */
#include "engine/ui/UiTree.h"

#include "engine/anim2d/UiSkeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Visual.h"
#include "engine/ui/HitFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectNode.h"

#include <vector>

namespace eng {
namespace {

const FadeGroup* GroupOf(const SceneObject& o) {
    const FadeGroup* g = o.GetComp<FadeGroup>();
    return g && g->Enabled() ? g : nullptr;
}

const MaskBase* MaskOf(const SceneObject& o) {
    const MaskBase* m = o.GetComp<MaskBase>();
    return m && m->Enabled() ? m : nullptr;
}

bool Overlaps(const UiRect& a, const UiClip& c) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.x < c.x + c.width && c.x < a.x + a.width && a.y < c.y + c.height && c.y < a.y + a.height;
}

// A UI figure has no art here: its rectangle, tinted, with the animation playing.
void DrawUiSkeleton(const UiSkeleton& figure, const RectNode& rt, DrawList& list, float alpha, bool clipped,
                    const UiClip& clip) {
    auto corners = rt.WorldCorners();
    Color tint = Sprite::Placeholder(figure.Owner().Name())->PlaceholderColor();
    tint.a = 0.85f * alpha;
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Pass 0 emits the tinted rectangle; pass 1 emits a second command with the same clip and
    // indices but its vertices replaced by the text strip.
    for (int pass = 0; pass < 2; ++pass) {
        DrawCommand& cmd = list.Add();
        cmd.source = figure.Owner().Name();
        cmd.clipped = clipped;
        cmd.clip = clip;
        for (int i = 0; i < 4; ++i) cmd.vertices.push_back({corners[i], tint, uvs[i]});
        cmd.indices = {0, 1, 2, 2, 3, 0};
        if (pass == 0) continue;
        // The label: a strip through the middle, in dark text.
        Vec3 mid = (corners[0] + corners[1]) * 0.5f, up = (corners[1] - corners[0]) * 0.1f;
        Vec3 across = corners[3] - corners[0];
        // With up at a tenth of the left edge, the strip covers the middle fifth: on a figure 200
        // high it runs from 80 to 120.
        cmd.vertices = {{mid - up, {0.1f, 0.1f, 0.1f, alpha}, {0, 0}},
                        {mid + up, {0.1f, 0.1f, 0.1f, alpha}, {0, 1}},
                        {mid + up + across, {0.1f, 0.1f, 0.1f, alpha}, {1, 1}},
                        {mid - up + across, {0.1f, 0.1f, 0.1f, alpha}, {1, 0}}};
        cmd.kind = DrawCommand::Kind::Text;
        std::string name = figure.State().CurrentName(0);
        cmd.text = name.empty() ? figure.Owner().Name() : name;
        cmd.fontSize = 24;
    }
}

// A sub-canvas that sorts itself is drawn and hit as its own layer, not in its parent's tree.
bool OwnLayer(const SceneObject& o) {
    const Canvas* c = o.GetComp<Canvas>();
    return c && c->Enabled() && c->OverrideSorting();
}

// What a layer takes from the groups above it: their alpha and whether they let touches through.
void InheritGroups(const SceneObject& layer, float& alpha, bool& blocks) {
    std::vector<const SceneObject*> above;
    // Gathered from the nearest parent up and then applied in reverse, because a group that
    // ignores its parents discards what came before it. From the root down, 0.5, then an ignoring
    // 0.8, then 0.5 gives 0.4.
    for (const SceneObject* p = layer.Parent(); p; p = p->Parent()) above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (const FadeGroup* g = GroupOf(**it)) {
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        }
}

void CollectNode(const SceneObject& o, DrawList& list, float alpha, bool clipped, UiClip clip,
                 const SceneObject* layer) {
    // The layer's own object is exempt from the OwnLayer test; otherwise a self-sorting canvas
    // would skip itself when its turn comes.
    if (!o.ActiveSelf() || (&o != layer && OwnLayer(o))) return;
    if (const FadeGroup* g = GroupOf(o)) alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
    const MaskBase* mask = MaskOf(o);
    const Mask* shaped = dynamic_cast<const Mask*>(mask);
    // A mask with its graphic hidden silences the visuals on its own object only; the children are
    // still drawn.
    bool hideOwn = shaped && !shaped->ShowGraphic();
    // Zero alpha skips this object's drawing but not the walk below, since a nested group that
    // ignores its parents can be visible again.
    if (alpha > 0 && !hideOwn)
        for (const auto& c : o.Components())
            if (auto* g = dynamic_cast<const Visual*>(c.get()); g && g->Alive() && g->Enabled()) {
                // Rows scrolled out of a mask cost nothing to draw.
                if (clipped && !Overlaps(g->Rect().WorldBox(), clip)) continue;
                g->EmitDraw(list, alpha, clipped ? &clip : nullptr);
            }
    if (alpha > 0)
        if (const UiSkeleton* figure = o.GetComp<UiSkeleton>(); figure && figure->Enabled())
            if (const RectNode* rt = o.GetComp<RectNode>())
                DrawUiSkeleton(*figure, *rt, list, alpha, clipped, clip);
    if (mask) {
        UiRect box = mask->ClipBox();
        // Set after this object's own visuals were emitted, so a mask clips its children and not
        // itself. Nested masks intersect, so a branch can only get a smaller box.
        if (clipped) box = box.Intersect({clip.x, clip.y, clip.width, clip.height});
        clip = {box.x, box.y, box.width, box.height};
        clipped = true;
    }
    for (const SceneObject* child : o.Children()) CollectNode(*child, list, alpha, clipped, clip, layer);
}

bool FiltersAccept(const SceneObject& o, Vec2 screen) {
    // Climbs to the root, past the layer's own object, so a filter on any ancestor can turn the
    // touch down.
    for (const SceneObject* p = &o; p; p = p->Parent())
        for (const auto& c : p->Components()) {
            auto* f = dynamic_cast<const HitFilter*>(c.get());
            if (f && c->Alive() && c->Enabled() && !f->IsHitValid(screen, nullptr)) return false;
        }
    return true;
}

Visual* RaycastNode(const SceneObject& o, Vec2 screen, bool blocks, const SceneObject* layer) {
    if (!o.ActiveSelf() || (&o != layer && OwnLayer(o))) return nullptr;
    if (const FadeGroup* g = GroupOf(o))
        blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
    if (MaskOf(o)) {
        const RectNode* rt = o.GetComp<RectNode>();
        // A point outside the mask's rectangle rules out the whole branch, children included, to
        // match what is clipped in drawing.
        if (rt && !RectNode::ContainsScreenPoint(*rt, screen, nullptr)) return nullptr;
    }
    const auto& children = o.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Visual* hit = RaycastNode(**it, screen, blocks, layer)) return hit;
    // Tested only after the children, because a nested group that ignores its parents may take
    // touches even where this branch does not.
    if (!blocks) return nullptr;
    const auto& comps = o.Components();
    // Components are drawn in list order, so the last one is on top and is asked first.
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        auto* g = dynamic_cast<Visual*>(it->get());
        if (!g || !g->Alive() || !g->Enabled() || !g->RaycastTarget()) continue;
        if (g->HitAt(screen, nullptr) && FiltersAccept(o, screen)) return g;
    }
    return nullptr;
}

}  // namespace

void UiTree::Collect(DrawList& list) {
    for (Canvas* c : Canvas::Layers()) {
        float alpha = 1;
        bool blocks = true;
        InheritGroups(c->Owner(), alpha, blocks);
        CollectNode(c->Owner(), list, alpha, false, {}, &c->Owner());
    }
}

Visual* UiTree::Raycast(Vec2 screen) {
    auto canvases = Canvas::Layers();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        float alpha = 1;
        bool blocks = true;
        InheritGroups((*it)->Owner(), alpha, blocks);
        if (Visual* hit = RaycastNode((*it)->Owner(), screen, blocks, &(*it)->Owner())) return hit;
    }
    return nullptr;
}

}  // namespace eng
