#include "lobby/shop/GrowthFundView.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

GrowthFundView* GrowthFundView::Build(eng::SceneObject& view) {
    PlaceholderScreen::Build(view, "sys_6", true);
    return view.AddComp<GrowthFundView>();
}

void GrowthFundView::RefreshReward(bool) { ++refreshCount_; }
