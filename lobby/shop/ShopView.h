// ShopView: the shop. So far a placeholder screen and the least the tab bar's
// jumps call: which page the shop shows (3 the main page, 2 the sales page)
// and where it was last scrolled to (0 the top, 1 the end).
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class ShopView : public eng::Component {
public:
    static constexpr int kScrollOnly = 1;
    static constexpr int kSalesPage = 2;
    static constexpr int kMainPage = 3;

    // The Backpack type of the first item drawn in the shop tutorial (1 hero, 2 equipment).
    static inline int GuideDrawType = 0;
    // The shop tutorial's own draw is under way (its chest is the first one shown).
    static inline bool isFirstDraw = false;
    // The Backpack type of the first item of the next draw while the hero or
    // equipment tutorial is still to do: which of them follows the shop's.
    static inline int SecondDrawType = 0;

    // Lays a placeholder screen out under `view` and adds the behaviour.
    static ShopView* Build(eng::SceneObject& view);

    int page = kMainPage;
    float scrollPosition = 0;

    // Type 3 or 2 opens that page; then, with isFirst and the view shown,
    // scrolls it to `value`. Type 1 only scrolls the open page; others nothing.
    void OpenShopToSpecificPos(int type, float value, bool isFirst);
};
