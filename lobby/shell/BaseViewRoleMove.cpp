/*
 * Walks its object round the way-points: MoveTo starts one tween, whose end calls Arrived, which
 * picks the next index and calls MoveTo again.
 */
#include "lobby/shell/BaseViewRoleMove.h"

#include "engine/anim2d/Skeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

void BaseViewRoleMove::OnFirstFrame() {
    sa = eng::Ref<eng::Skeleton>(GetComp<eng::Skeleton>());
    Index = 0;
    if (!moveDatas.empty()) MoveTo(Index);
}

void BaseViewRoleMove::MoveTo(int index) {
    const MoveData& point = moveDatas[std::size_t(index)];
    auto tween =
        eng::TransformTweens::MoveLocal(GetTransform(), {point.movePos.x, point.movePos.y, 0}, point.TimeSpeed);
    tween->WhenDone([self = eng::Ref<BaseViewRoleMove>(this)] {
        if (self) self->Arrived();
    });
}

void BaseViewRoleMove::Arrived() {
    // The list is public and may have been emptied during the walk, which ends the loop here.
    if (moveDatas.empty()) return;
    // With three points Index goes 0, 1, 2; the next step gives 3, which wraps to 0 and places the
    // figure on the first point.
    if (++Index >= int(moveDatas.size())) {
        Index = 0;
        const eng::Vec2 first = moveDatas[0].movePos;
        GetTransform().SetLocalPosition({first.x, first.y, 0});
    }
    MoveTo(Index);
}
