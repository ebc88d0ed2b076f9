#include "lobby/shop/ShopView.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

#include <algorithm>

ShopView* ShopView::Build(eng::SceneObject& view) {
    PlaceholderScreen::Build(view, "sys_1", true);
    return view.AddComp<ShopView>();
}

void ShopView::OpenShopToSpecificPos(int type, float value, bool isFirst) {
    if (type == kMainPage || type == kSalesPage)
        page = type;
    else if (type != kScrollOnly)
        return;
    // A shop still waiting for its store data is not shown yet: it opens at the top.
    if (isFirst && Owner().ActiveInHierarchy()) scrollPosition = std::clamp(value, 0.0f, 1.0f);
}
