// LobbyUIController: the hub of the lobby scene. It holds the scene's views,
// bars, panels and shared pictures (wired by LobbyCanvas), runs the lobby's
// start-up, switches the full-screen views and offers what every lobby screen
// shares: the press animation, the tip bubble, the blinking hint, the removal
// of consumed gear and heroes, the equipment tab's red dot and touch input.
#pragma once

#include "core/records/ReplyCommon.h"
#include "core/services/UIConst.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/ViewType.h"
#include "lobby/shop/GrowthFundView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackpackItemData;
class DownBtns;
class LoadingPanel;
class TopInfo;
namespace eng {
class Transform;
}

class LobbyUIController : public eng::Component {
public:
    using Action = std::function<void()>;

    // The first live hub; a hub of an unloaded lobby reads as absent. Absent
    // in the first scene and in the battle scene.
    static LobbyUIController* Instance() { return instance_.Get(); }

    eng::Ref<eng::SceneObject> canvas;

    // The 18 views. Those of later screens are placeholder objects so far.
    eng::Ref<::LobbyView> LobbyView;
    eng::Ref<eng::SceneObject> ShopView;
    eng::Ref<::EquipView> EquipView;
    eng::Ref<::RoleView> RoleView;
    eng::Ref<eng::SceneObject> TalentView;
    eng::Ref<eng::SceneObject> MainTalentView;
    eng::Ref<eng::SceneObject> EquipSyntheticView;
    eng::Ref<eng::SceneObject> RoleSyntheticView;
    eng::Ref<eng::SceneObject> AniSyntheticView;
    eng::Ref<::GrowthFundView> GrowthFundView;
    eng::Ref<eng::SceneObject> ChallengeView;
    eng::Ref<eng::SceneObject> EliteView;
    eng::Ref<eng::SceneObject> BaseView;
    eng::Ref<eng::SceneObject> MuseumView;
    eng::Ref<eng::SceneObject> LayoutTreasureView;
    eng::Ref<eng::SceneObject> MonthlyCardsView;
    eng::Ref<eng::SceneObject> DailyDealView;
    eng::Ref<::RoleMapView> RoleMapView;

    eng::Ref<::DownBtns> DownBtns;
    eng::Ref<TopInfo> TopInfos;

    // The panels and frames, hidden until opened; callers reach a panel's
    // behaviour with GetComp. The overlay keeps its behaviour's type: the
    // server client closes it after every reply.
    eng::Ref<eng::SceneObject> EquipInfoPanel;
    eng::Ref<eng::SceneObject> RoleInfoPanel;
    eng::Ref<eng::SceneObject> ChapterPanel;
    eng::Ref<eng::SceneObject> OpenBoxPanel;
    eng::Ref<eng::SceneObject> PatrolPanel;
    eng::Ref<eng::SceneObject> QuickPatrolPanel;
    eng::Ref<eng::SceneObject> RewardOnLobbyPanel;
    eng::Ref<eng::SceneObject> BuyTipPanel;
    eng::Ref<eng::SceneObject> DemotionPanel;
    eng::Ref<eng::SceneObject> DailyRewardPanel;
    eng::Ref<eng::SceneObject> MissionPanel;
    eng::Ref<eng::SceneObject> SettingPanel;
    eng::Ref<eng::SceneObject> ChallengePanel;
    eng::Ref<eng::SceneObject> LevelUpPanel;
    eng::Ref<eng::SceneObject> UnLockTipPanel;
    eng::Ref<eng::SceneObject> MailPanel;
    eng::Ref<eng::SceneObject> MailInfoPanel;
    eng::Ref<eng::SceneObject> OpenOneOfFivePanel;
    eng::Ref<eng::SceneObject> EliteLevelInfoPanel;
    eng::Ref<::LoadingPanel> LoadingPanel;
    eng::Ref<eng::SceneObject> GameScorePanel;
    eng::Ref<eng::SceneObject> ReconnectionGamePanel;
    eng::Ref<eng::SceneObject> RookiePanel;
    eng::Ref<eng::SceneObject> NoviceTaskPanel;
    eng::Ref<eng::SceneObject> FirstPurchasePanel;
    eng::Ref<eng::SceneObject> CardPoolShowPanel;
    eng::Ref<eng::SceneObject> CharAdsFreePanel;
    eng::Ref<eng::SceneObject> CharShowPanel;
    eng::Ref<eng::SceneObject> UnLockTreasurePanel;
    eng::Ref<eng::SceneObject> PlayerInfoPanel;
    eng::Ref<eng::SceneObject> ChangeNamePanel;
    eng::Ref<eng::SceneObject> RewardExChangePanel;
    eng::Ref<eng::SceneObject> PopUpGiftBagPanel;
    eng::Ref<eng::SceneObject> TipRwardFrame;
    eng::Ref<eng::SceneObject> TipItemFrame;

    // The behaviour T on the object of the live hub's `field`; null without
    // a hub (outside the lobby), an object or a T.
    template <class T>
    static T* FieldComp(eng::Ref<eng::SceneObject> LobbyUIController::*field) {
        const LobbyUIController* hub = Instance();
        if (!hub || !(hub->*field)) return nullptr;
        return (hub->*field)->GetComp<T>();
    }

    UIConst::Sprites spriteQualityBg;
    UIConst::Sprites spriteEquipTypeIcon;
    UIConst::Sprites spriteEquipTypeIconBg;
    UIConst::Sprites QualityDot;
    UIConst::Sprites QualityLock;
    UIConst::Sprites Drawings;

    std::shared_ptr<eng::Material> LOCK_material;
    std::shared_ptr<eng::Material> MASK_material;

    eng::Ref<eng::SceneObject> UIFX_ItemFlock;
    eng::Ref<eng::SceneObject> EventSystem;
    // The tip bubble; its child 0 carries the text.
    eng::Ref<eng::SceneObject> SystemLockTip;
    eng::Curve ClickTipAni = eng::Curve::Linear();

    // True while a blocking panel or the tutorial mask is up, as the 0.4 s poll last saw it.
    bool GameGuide = false;

    // The lobby's start-up, once every reference above is wired (LobbyCanvas
    // calls it as the scene is built, before any first frame).
    void StartUp();

    // Shows exactly the view of `viewType` (none outside 0..17).
    void OpenView(ViewType viewType);
    void OpenView(int viewType) { OpenView(static_cast<ViewType>(viewType)); }

    // Sound 32 and a 0.1 s punch of `trans` on real time; then `action`.
    void ClickAni(eng::Transform& trans, Action action);
    void PopupAni(eng::Transform& trans, Action action) { UIConst::PopupAni(trans, std::move(action)); }

    // The tip bubble: for 2 s (an unlock row's text, a text id) or 1.25 s
    // (a text, only while no tip shows). `act` runs at once.
    void OpenUnLockTip(int orderId);
    void OpenOtherTip(int OrderId, Action act);
    void OpenOtherTip(const std::string& info, Action act);
    void CloseUnLockTip();
    // Shows `info` in the tip of the next lobby on its first frame (a refusal
    // that came before there was a lobby); empty: nothing.
    static void OpenOtherTipOnArrival(std::string info) { arrivalTip_ = std::move(info); }
    bool OtherTipShowing() const { return SystemLockTip && SystemLockTip->ActiveSelf(); }
    const std::string& LastOtherTip() const { return lastTip_; }

    // An endless 2 s fade of the text on `temp` (type 1 plain, else rich).
    void ClickTipAnimation(eng::Transform& temp, int Type);

    // Rebuilds the hero grid (slot 1) or the equipment grid with the sort it shows.
    void CreateItem(const BackpackItemData& data);
    void RemoveEquips(const std::vector<int32_t>& ids);
    void RemoveRoles(const std::vector<int32_t>& ids);
    // itemType 1 the equipment cells, else the hero cells; then their scene order.
    void SortEquipOrRole(int sortType, int itemType);

    void RefreshEquipRedDot();
    bool HasPanelActive() const;

    void OpenEventSystem();
    void DelayOpenEventSystem(float time);

    // The poll behind GameGuide (started by name, every 0.4 s).
    void ChackPanel();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override;

private:
    static inline eng::Ref<LobbyUIController> instance_;
    static inline std::string arrivalTip_;

    // `withoutHeroesCountsHeroMerge`: the start-up's form of the rule.
    bool EquipRedDot(bool withoutHeroesCountsHeroMerge);
    void SetEquipRedDot(bool on);
    void ShowTip(const std::string& text, float seconds);
    std::vector<eng::SceneObject*> ViewsInToggleOrder() const;

    std::string lastTip_;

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
