/*
 * Builds a hero's model and runs its animation each time it is shown. MakeModel loads the picture,
 * hangs an animated strip below it when skeleton data exists, and returns the model hidden.
 * Showing it schedules DelayOnEnable, which resets the material and plays "Show"; the completion
 * handler set there then starts the loop picked by LoopAfterShow. Hiding it undoes both the
 * pending call and the handler.
 */
#include "lobby/gear/RoleSkeletonAni.h"

#include "battle/flow/HudWidgets.h"
#include "core/tables/TabGet.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/res/Res.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

namespace {

constexpr float kEntranceDelay = 0.1f;
constexpr float kFigureStrip = 0.18f;  // of the model's height: the figure's caption strip

}  // namespace

RoleSkeletonAni* RoleSkeletonAni::MakeModel(eng::SceneObject& parent, const std::string& charId, eng::Vec2 size) {
    eng::Image* picture = HudWidgets::Picture(charId, &parent, {0, 0}, size);
    picture->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId, size));
    eng::SceneObject& model = picture->Owner();
    // Heroes are numbered by their row; a hero without skeleton data only gets its look reset.
    const int orderId = TabGet::Get_static_character_attribute_ORDERID(charId);
    // Row 3, for example, looks for "Skeletons/Hero3". A row number of 0 or less gets no figure,
    // and sa then stays null.
    const std::string skeleton = "Hero" + std::to_string(orderId);
    eng::Skeleton* figure = nullptr;
    if (orderId > 0 && eng::Res::Exists("Skeletons/" + skeleton)) {
        // The offset puts the strip along one edge of the picture: with a height of 100 its centre
        // is at -41 and its height is 18, so it spans -50 to -32.
        eng::RectNode* strip = HudWidgets::Node("Figure", &model, {0, -size.y * (0.5f - kFigureStrip / 2)},
                                                {size.x, size.y * kFigureStrip});
        figure = strip->Owner().AddComp<eng::UiSkeleton>(skeleton);
    }
    auto* ani = model.AddComp<RoleSkeletonAni>();
    ani->sa = figure;
    model.SetActive(false);
    return ani;
}

std::string_view RoleSkeletonAni::LoopAfterShow(std::string_view modelName) {
    if (modelName == "C002") return "Show";
    if (modelName == "C014") return "Show Idle";
    return "Idle";
}

void RoleSkeletonAni::OnCreate() {
    // CallLater and CancelCalls work by name, so this string must match the one they pass.
    RegisterMethod("DelayOnEnable", [this] { DelayOnEnable(); });
}

void RoleSkeletonAni::OnEnabled() {
    // One entrance per showing, however often it is shown in a row.
    CancelCalls("DelayOnEnable");
    CallLater("DelayOnEnable", kEntranceDelay);
}

void RoleSkeletonAni::OnDisabled() {
    // A model hidden before its entrance must not start it hidden.
    CancelCalls("DelayOnEnable");
    // Without this, an entrance that ends after hiding could still start the loop.
    if (sa) sa->State().WhenComplete(nullptr);
}

void RoleSkeletonAni::DelayOnEnable() {
    if (!_material) {
        if (eng::Visual* look = GetComp<eng::Visual>()) {
            if (!look->GetMaterial()) look->SetMaterial(std::make_shared<eng::Material>("RoleModel"));
            _material = look->GetMaterial();
        }
    }
    if (_material) {
        _material->SetFloat(GlowLerp, 0);
        _material->SetFloat(ShiHuaLerp, 0);
        _material->SetTint(eng::kWhite);  // "_MainColor"
    }
    if (!sa) sa = GetComp<eng::Skeleton>();
    if (!sa) return;
    // If "Show" cannot be played, no handler is set and no loop follows.
    if (!sa->State().Play(0, "Show", false)) return;
    const eng::Ref<RoleSkeletonAni> self(this);
    sa->State().WhenComplete([self](eng::TrackItem& item) {
        if (self) self->OnComplete(item);
    });
}

void RoleSkeletonAni::OnComplete(const eng::TrackItem& item) {
    // The handler sits on the whole state, so any other animation that completes is ignored here.
    if (item.Name() != "Show" || !sa) return;
    sa->State().Play(0, LoopAfterShow(Owner().Name()), true);
}
