/*
 * Slides a tip bubble along local x between 0 and 900 in 0.2 seconds. Open and Close set open_ and
 * share Slide, which picks the target from it; neither activates the object, which is left to
 * Show.
 */
#include "lobby/gear/mergeInfo.h"

#include "battle/flow/HudWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
// The bubble's two places: slid in, slid out to the right.
constexpr float kInX = 0, kOutX = 900, kSlide = 0.2f;
}  // namespace

mergeInfo* mergeInfo::Build(eng::SceneObject& bubble) {
    bubble.AddComp<eng::Image>()->SetColor({0, 0, 0, 0.75f});
    auto* self = bubble.AddComp<mergeInfo>();
    self->Text_tip = HudWidgets::Text("Text_tip", &bubble, {0, 0}, {560, 70}, 30, "");
    self->Text_tip->SetRich(true);
    // Starts out of view without a slide, matching open_ being false; the y it was laid out with
    // is kept.
    bubble.GetTransform().SetLocalPosition({kOutX, bubble.GetTransform().LocalPosition().y, 0});
    return self;
}

void mergeInfo::Open(const std::string& tip) {
    if (Text_tip) Text_tip->SetText(tip);
    open_ = true;
    Slide();
}

void mergeInfo::Close() {
    open_ = false;
    Slide();
}

void mergeInfo::Show() { Owner().SetActive(true); }

void mergeInfo::Slide() {
    // The earlier slide is stopped first, or two tweens would pull x to different ends.
    if (auto tween = std::exchange(slide_, nullptr)) tween->Stop();
    slide_ = eng::TransformTweens::MoveLocalX(GetTransform(), open_ ? kInX : kOutX, kSlide);
    slide_->LiveWith(*this);
}
