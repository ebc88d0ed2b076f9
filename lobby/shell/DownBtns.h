// DownBtns: the lobby's bottom tab bar. So far its five tabs (the selected
// one wide), each opening its view, and each tab's red dot.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/shell/ClickBtnType.h"

#include <array>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class DownBtns : public eng::Component {
public:
    static constexpr int kTabs = 5;
    static constexpr float kHeight = 200;
    static constexpr float kWideTab = 283;
    static constexpr float kTab = 200;

    // Lays the bar out under `bar` (along the bottom edge) and adds the behaviour.
    static DownBtns* Build(eng::SceneObject& bar);

    std::array<eng::Ref<eng::Button>, kTabs> tabs;
    std::array<eng::Ref<eng::SceneObject>, kTabs> redDots;

    void SetRedDotActive(ClickBtnType type, bool active);
    // Show a tab whose system was unlocked.
    void RefreshShopBtn();
    void RefreshBaseBtn();
    void RefreshFunctionBtn();
    void RefreshEquipBtn();
    bool RedDotActive(ClickBtnType type) const;
};
