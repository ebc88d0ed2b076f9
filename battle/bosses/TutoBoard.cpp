/*
 * One endless tween pulses the board, while OnFrame sets its place and cancels the pulse on the
 * text child.
 */
#include "battle/bosses/TutoBoard.h"

#include "battle/bosses/HeroProximity.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

void TutoBoard::OnFirstFrame() {
    eng::TransformTweens::Scale(GetTransform(), eng::Vec3(0.25f, 0.25f, 1), 1)->Looped(-1, eng::LoopMode::Yoyo);
}

void TutoBoard::OnFrame() {
    const eng::Vec3 hero = HeroProximity::HeroPos();
    GetTransform().SetPosition({hero.x, hero.y + kLift, kZ});
    eng::SceneObject* text = Owner().FindChild(kTextName);
    const eng::Vec3 scale = GetTransform().LocalScale();
    if (!text || scale.x <= 0 || scale.y <= 0) return;
    // At board scale 0.5 the text gets scale 2 and height 1.5, which the board halves to 1 and
    // 0.75.
    text->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    text->GetTransform().SetLocalPosition({0, kTextLift / scale.y, 0});
}
