/*
 * Fits root canvases to the screen and lists the active ones in drawing order. Canvases register
 * themselves on creation, and the setters that affect scale end in Refresh, which works out scale
 * and size, places the transform and tells the rectangle when either changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> all;
    return all;
}
long nextSerial = 0;

}  // namespace

void Canvas::OnCreate() {
    // Refresh uses rect_ without a check, so it must be set first.
    rect_ = GetComp<RectNode>();
    if (!rect_) rect_ = Owner().AddComp<RectNode>();
    serial_ = nextSerial++;
    Registry().push_back(Ref<Canvas>(this));
    Layout::Install();
    Refresh();
}

void Canvas::OnDestroyed() {
    auto& all = Registry();
    std::erase_if(all, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::Active(bool layers) {
    auto& all = Registry();
    // Dead references must go before the loop below, which follows each one unchecked.
    std::erase_if(all, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : all)
        if (c->ActiveAndEnabled() && (layers ? c->IsLayer() : c->IsRoot())) out.push_back(c.Get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->serial_ < b->serial_;
    });
    return out;
}

std::vector<Canvas*> Canvas::RootCanvases() { return Active(false); }

std::vector<Canvas*> Canvas::Layers() { return Active(true); }

bool Canvas::IsRoot() const {
    // Any canvas above counts, even a disabled one.
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (p->GetComp<Canvas>()) return false;
    return true;
}

void Canvas::SetReferenceResolution(Vec2 r) {
    reference_ = r;
    Refresh();
}

void Canvas::SetMatch(float m) {
    match_ = std::clamp(m, 0.0f, 1.0f);
    Refresh();
}

void Canvas::SetScaleFactor(float factor) {
    // Zero can't be a set factor, as fixedScale_ uses it to mean "matched".
    if (!std::isfinite(factor) || factor <= 0) {
        Log::Error("Canvas: scale factor " + std::to_string(factor) + " ignored");
        return;
    }
    fixedScale_ = factor;
    Refresh();
}

void Canvas::ClearScaleFactor() {
    fixedScale_ = 0;
    Refresh();
}

void Canvas::Refresh() {
    if (!IsRoot()) {
        rect_->rootCanvas_ = nullptr;
        return;
    }
    rect_->rootCanvas_ = this;
    Vec2 screen = Camera::ScreenSize();
    float logW = std::log2(screen.x / reference_.x), logH = std::log2(screen.y / reference_.y);
    // A 1080x2400 screen on a 720x1280 reference has ratios 1.5 and 1.875. Match 0 gives scale 1.5
    // and size 720x1600; match 0.5 gives their geometric mean, about 1.68.
    float scale = fixedScale_ > 0 ? fixedScale_ : std::exp2(logW + (logH - logW) * match_);
    Vec2 size = screen / scale;
    Transform& t = GetTransform();
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, t.Position().z});
    if (t.LocalScale() != Vec3(scale, scale, 1)) t.SetLocalScale({scale, scale, 1});
    if (t.LocalEulerZ() != 0) t.SetLocalEulerZ(0);
    bool resized = size != size_ || scale != scale_;
    scale_ = scale;
    size_ = size;
    // Comes after scale_ and size_ are stored, so code reacting to the change reads the new
    // values.
    if (resized) rect_->SizeChanged();
}

}  // namespace eng
