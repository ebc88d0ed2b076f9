// RoleInfoPanel: the hero detail pop-up for one hero cell: name, quality,
// level and cap, attack and HP, the hero's weapon, the five quality skills
// with their lock state and the cost of the next level. Three forms: normal
// (use the hero, one level, one-click, reset), shop (buy it) and view-only
// (the reward rows and chests). Every change is a server request; a refused
// or abandoned one leaves the hero, the wallet and the screen as they were
// and the pressed button usable again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class RoleItem;
namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
class RectNode;
class ParticleSystem;
}  // namespace eng

class RoleInfoPanel : public eng::Component {
public:
    using Action = std::function<void()>;

    static constexpr int kAtLevelCap = 1040;
    static constexpr int kShort = 1019;
    static constexpr int kUpgraded = 1103;
    static constexpr float kBarWidth = 163;
    static constexpr float kBarHeight = 20;
    static constexpr float kFrameWidth = 947;
    static constexpr float kFrameHeight = 1357.141f;
    static constexpr float kViewOnlyHeight = 990;

    // Lays the panel out under its (hidden) object and adds the component.
    static RoleInfoPanel* Build(eng::SceneObject& panel);
    // Opens the lobby's panel (the hub's field), view-only, for a reward
    // cell's hero; the button stays disabled until the panel closes.
    static void OpenFrom(const eng::Ref<RoleItem>& cell, const eng::Ref<eng::Button>& button);
    // A tap on `button` (its listeners replaced) opens the lobby's panel for `cell`.
    static void OpenOnTap(RoleItem& cell, const eng::Ref<eng::Button>& button);

    eng::Ref<eng::RectNode> frame;  // the panel's second child
    eng::Ref<eng::Image> img_qualityBg;
    eng::Ref<eng::Image> img_roleBg;
    eng::Ref<eng::Image> img_roleIcon;
    eng::Ref<eng::Label> text_Level;
    eng::Ref<eng::Button> btn_use;
    eng::Ref<eng::Button> btn_upgrade;
    eng::Ref<eng::Button> btn_OCUpgrade;
    eng::Ref<eng::Button> btn_res;
    eng::Ref<eng::Button> btn_buy;  // its second child holds the price
    eng::Ref<eng::Button> btn_close;
    eng::Ref<eng::Label> text_needCoin;
    eng::Ref<eng::Image> img_coinBar;
    eng::Ref<eng::Label> text_needDrawings;
    eng::Ref<eng::Image> img_drBar;
    std::array<eng::Ref<eng::Image>, 5> Skills;
    std::array<eng::Ref<eng::Label>, 5> TextInfos;
    eng::Ref<eng::RectNode> skillContent;
    eng::Ref<eng::Label> text_quality;
    eng::Ref<eng::Label> text_roleName;
    eng::Ref<eng::Label> text_atk, text_hp;
    eng::Ref<eng::Label> text_weaponSkillName, text_weaponSkillInfo;
    eng::Ref<eng::Label> text_MaxLevelTip;
    eng::Ref<eng::Image> img_weaponIcon;
    eng::Ref<eng::Image> trans_quaImg, img_quaUp;
    std::vector<eng::Ref<eng::ParticleSystem>> Fxs;
    eng::Ref<eng::SceneObject> tran_useRoot;
    eng::Ref<RoleItem> OpenRole;
    int32_t needCoin = 0;
    int32_t needExpBottle = 0;
    int32_t shopItemOrderId = 0;

    // Normal form.
    void OpenPanel(RoleItem& roleItem);
    // Shop form for that product row; `action` runs once the panel is filled.
    void OpenPanel(RoleItem& roleItem, int orderId, Action action);
    // View-only form; `action` runs once the panel is filled.
    void OpenPanel(RoleItem& roleItem, Action action);
    void ClosePanel();
    void refreshView();
    void FitSkillInfosView();
    void PlayFxs();
    void StopFxs();

    void btnUseEvent();
    void btnUpgradeEvent();
    void btnOCUpgradeEvent();
    void btnResEvent();
    void btnBuyEvent();

private:
    void OpenCommon(RoleItem& roleItem, float height, Action opened);
    void Bind(const eng::Ref<eng::Button>& button, void (RoleInfoPanel::*handler)(), bool disable);
    void AfterLevelChange();
    // Coins and bottles cover the next level; else the tip and `pressed` usable again.
    bool CanPay(const eng::Ref<eng::Button>& pressed) const;
    Action onClose_;
};
