// LobbyUIController: the lobby hub, present while the lobby scene is loaded.
// So far what the player state, the server client and the server tip reach
// through it: the canvas, the overlay, the input object, the equipment view,
// the hero codex, the top bar and the short tip.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "lobby/gear/EquipView.h"

#include <functional>
#include <string>
#include <vector>

class BackpackItemData;
class LoadingPanel;
class RoleMapView;
class TopInfo;
namespace eng {
class Label;
}

class LobbyUIController : public eng::Component {
public:
    // Absent in the first scene and in the battle scene.
    static LobbyUIController* Instance() { return instance_.Get(); }

    eng::Ref<eng::SceneObject> canvas;
    eng::Ref<::LoadingPanel> LoadingPanel;
    eng::Ref<eng::SceneObject> EventSystem;
    eng::Ref<::EquipView> EquipView;
    eng::Ref<::RoleMapView> RoleMapView;
    eng::Ref<TopInfo> TopInfos;
    // The short tip bubble and its text.
    eng::Ref<eng::SceneObject> OtherTip;
    eng::Ref<eng::Label> OtherTipText;

    // Shows `info` in the short tip for 1.25 s, then runs `action`; ignored
    // while the tip is showing.
    void OpenOtherTip(const std::string& info, std::function<void()> action);
    // Shows `info` in the short tip of the next lobby on its first frame
    // (a refusal that came before there was a lobby); empty: nothing.
    static void OpenOtherTipOnArrival(std::string info) { arrivalTip_ = std::move(info); }
    bool OtherTipShowing() const { return otherTipShowing_; }
    const std::string& LastOtherTip() const { return lastOtherTip_; }

    // Rebuilds the hero list (slot 1) or the equipment list from the owned items.
    void CreateItem(const BackpackItemData& data);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static inline eng::Ref<LobbyUIController> instance_;
    static inline std::string arrivalTip_;
    bool otherTipShowing_ = false;
    std::string lastOtherTip_;
    std::function<void()> otherTipAction_;

    // --- reward rows ------------------------------------------------------------------
    // Icons and cells are children of `trans`, in the order a layout shows them.
    // A blueprint or exp-bottle entry carries the player's new total: its icon
    // shows the change and the local count takes the total. An entry whose
    // slot or quality names nothing is logged and skipped.
public:
    // Every currency (clickable), then each entry: blueprints and bottles as
    // icons, heroes and equipment as cells that open their detail panel.
    void ShowRewardItem(const Reward& reward, eng::SceneObject& trans);
    // The entries without click, then the coins.
    void ShowRewardItem(const std::vector<eng::Shared<Backpack>>& backpack, eng::SceneObject& trans, int gold);
    // Previews: the currencies but experience, then the entries as a gift
    // (inGift) and as goods (inRedom); nothing changes the local counts.
    void ShowRewardItem(const Reward& reward, eng::SceneObject& trans, bool inGift, bool inRedom);
    // The sum of those reward table rows; a missing row is logged and skipped.
    static eng::Shared<Reward> GetItemToReward(const std::vector<int>& RewardIds);
};
