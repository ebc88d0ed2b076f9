/*
 * Turns a sprite or plain colour into a mesh, whole or cut down to the fill amount. The setters
 * store a value and call SetDirty; BuildMesh then reads those values, fits the box through
 * DrawnRect and emits a quad, a shortened quad or a fan. EmitDraw lets the base class draw first
 * and adds a name on top for placeholder sprites.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

void Image::SetSprite(SpriteRef s) {
    sprite_ = std::move(s);
    SetDirty();
}

void Image::SetType(ImageType t) {
    type_ = t;
    SetDirty();
}

void Image::SetFillMethod(FillMethod m) {
    method_ = m;
    SetDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    // clamp lets NaN through, and a NaN would never equal the stored amount, so it is turned into
    // 0 before the comparison.
    if (std::isnan(amount)) a = 0;
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetDirty();
}

void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    SetDirty();
}

void Image::SetNativeSize() {
    if (sprite_) Rect().SetSize(sprite_->Size());
}

Vec2 Image::PreferredSize() const { return sprite_ ? sprite_->Size() : Vec2(0, 0); }

UiRect Image::DrawnRect() const {
    UiRect r = Rect().Rect();
    // Without a usable sprite height or box height there is no ratio to keep, and the divisions
    // below would fail.
    if (!preserveAspect_ || !sprite_ || sprite_->Size().y <= 0 || r.height <= 0) return r;
    float want = sprite_->Size().x / sprite_->Size().y;
    // A square sprite in a box of 200 by 100 is limited by the height: it becomes 100 wide, with
    // 50 left free on each side.
    if (r.width / r.height > want) {
        float w = r.height * want;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / want;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::BuildMesh(UiMesh& mesh) const {
    UiRect r = DrawnRect();
    Color c = GetColor();
    if (sprite_ && sprite_->IsPlaceholder()) c *= sprite_->PlaceholderColor();
    auto c32 = ToColor32(c);
    Vec2 lo = r.Min(), hi = r.Max();
    // A simple image ignores the fill amount.
    if (type_ != ImageType::Filled || fillAmount_ >= 1) {
        mesh.AddQuad(lo, hi, c32);
        return;
    }
    if (fillAmount_ <= 0) return;
    if (method_ != FillMethod::Radial360) {
        int axis = method_ == FillMethod::Horizontal ? 0 : 1;
        Vec2 qlo = lo, qhi = hi, uvLo{0, 0}, uvHi{1, 1};
        // Box and texture range are cut together, so the sprite is cropped and not squeezed. At
        // 0.25 of a width of 200, origin 0 keeps the left 50 with u from 0 to 0.25; any other
        // origin keeps the right 50 with u from 0.75 to 1.
        float span = (hi[axis] - lo[axis]) * fillAmount_;
        if (fillOrigin_ == 0) {
            qhi[axis] = lo[axis] + span;
            uvHi[axis] = fillAmount_;
        } else {
            qlo[axis] = hi[axis] - span;
            uvLo[axis] = 1 - fillAmount_;
        }
        mesh.AddQuad(qlo, qhi, c32, uvLo, uvHi);
        return;
    }
    // A fan round the centre, clockwise from straight up, clipped to the box.
    Vec2 centre = r.Center(), half = r.Size() * 0.5f;
    // Stretches the direction until its longer part is 1, which puts it on the edge of a square,
    // then scales by the half size. At 45 degrees both parts are about 0.707 and become 1: the top
    // right corner.
    auto point = [&](float angle) {
        Vec2 d{std::sin(angle), std::cos(angle)};
        float k = 1 / std::max(std::abs(d.x), std::abs(d.y));
        return centre + d * k * half;
    };
    auto uvOf = [&](Vec2 p) {
        return Vec2((p.x - lo.x) / std::max(r.width, 1e-6f), (p.y - lo.y) / std::max(r.height, 1e-6f));
    };
    // The step count follows the amount, so a quarter takes 16 steps and a tiny fill still takes
    // 2.
    int steps = std::max(2, int(std::ceil(64 * fillAmount_)));
    float total = 2 * std::numbers::pi_v<float> * fillAmount_;
    // The mesh may already hold vertices, so the fan's indices start from here.
    auto base = std::uint32_t(mesh.vertices.size());
    mesh.AddVertex({centre.x, centre.y, 0}, c32, uvOf(centre));
    for (int i = 0; i <= steps; ++i) {
        Vec2 p = point(total * float(i) / float(steps));
        mesh.AddVertex({p.x, p.y, 0}, c32, uvOf(p));
        // Rim point i has index base + i + 1, so this joins the centre to rim points i - 1 and i.
        if (i > 0) mesh.AddTriangle(base, base + i, base + i + 1);
    }
}

void Image::EmitDraw(DrawList& list, float alpha, const UiClip* clip) const {
    Visual::EmitDraw(list, alpha, clip);
    if (!sprite_ || !sprite_->IsPlaceholder()) return;
    // The placeholder's name, small, in the middle.
    UiRect r = DrawnRect();
    // A height of 60 gives size 15; a name of 5 bytes then gets a box 45 wide, if the image is
    // that wide, and 21 high.
    int size = std::clamp(int(r.height * 0.25f), 10, 24);
    UiMesh quad;
    float w = std::min(r.width, float(sprite_->Name().size()) * size * 0.6f), h = size * 1.4f;
    Vec2 c = r.Center();
    quad.AddQuad(c - Vec2(w, h) * 0.5f, c + Vec2(w, h) * 0.5f, ToColor32({0.1f, 0.1f, 0.1f, GetColor().a}));
    DrawCommand& cmd = EmitMesh(list, quad, alpha, clip, nullptr);
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = sprite_->Name();
    cmd.fontSize = size;
}

}  // namespace eng
