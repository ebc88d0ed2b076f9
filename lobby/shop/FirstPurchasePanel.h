// FirstPurchasePanel: the first-purchase bonus (reward 511, a hero among it),
// claimable once after the first real-money purchase has been delivered. Its
// state is the login's firstRecharge: 0 nothing bought (the shop button),
// 1 claimable (the claim button), 2 claimed (the claim button grey).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class RoleItem;
class RwardItem;

class FirstPurchasePanel : public eng::Component {
public:
    static constexpr int32_t kRewardId = 511;
    static constexpr std::size_t kHeroRow = 2;  // the reward row the hero cell shows
    static constexpr int32_t kHeroItemId = 7;

    // Lays the panel out under its hidden object and adds the component.
    static FirstPurchasePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> btn_Close;  // the shade beside the frame: closes at once
    eng::Ref<eng::Button> btn_close;  // the frame's X: press, then close
    eng::Ref<eng::Button> btn_Buy;    // the claim
    eng::Ref<eng::Button> btn_Go;     // to the shop
    std::vector<eng::Ref<RwardItem>> rewardItems;
    eng::Ref<RoleItem> rewardRoleItem;
    int32_t status = 0;  // the cached firstRecharge when the panel was opened

    void OpenPanel();
    void RefreshView();
    void OnClickBtnClose();
    void OnClickBtnBuy();

private:
    void Start();
    void FillRewards();
    void Claimed();
    bool started_ = false;
};
