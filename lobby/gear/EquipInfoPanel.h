// EquipInfoPanel: the lobby's detail panel of one piece of equipment: name,
// description, quality, level and cap, stat, its five gear skills and, in the
// full variant, the next level's cost with the wear / take-off, upgrade,
// one-click and reset buttons. The shop previews it with a buy button, reward
// lists open it view-only. It shows and changes the cell it is handed; it
// never copies the item.
//
// Wearing changes the screen at once (the flights run on after the panel has
// closed), but every request keeps a way back: a refusal or an abandoned
// request puts statuses, slots, totals and cells back as they were. A
// replace sends the wear only once the take-off has been answered and the
// flight has landed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/EquipItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackpackItemData;
namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
class RectNode;
class ParticleSystem;
}  // namespace eng

class EquipInfoPanel : public eng::Component {
public:
    using Action = std::function<void()>;

    static constexpr eng::Vec2 kFullSize{947, 1319.356f};
    static constexpr eng::Vec2 kViewOnlySize{947, 990};
    static constexpr float kBarWidth = 217;
    static constexpr float kBarHeight = 20;
    static constexpr float kSkillLine = 32;
    static constexpr float kFlightSeconds = 0.5f;

    // Lays the panel out under its (hidden) object and adds the component.
    static EquipInfoPanel* Build(eng::SceneObject& panel);
    // Opens the lobby's panel view-only for a reward cell's equipment from its
    // button, which stays disabled until the panel closes.
    static void OpenFrom(const eng::Ref<EquipItem>& cell, const eng::Ref<eng::Button>& button);
    // A tap on `button` (its listeners replaced) opens the lobby's panel for `cell`.
    static void OpenOnTap(EquipItem& cell, const eng::Ref<eng::Button>& button);

    eng::Ref<eng::Label> closeTip;
    eng::Ref<eng::Image> img_qualityBg;
    eng::Ref<eng::Image> img_equipBg;
    eng::Ref<eng::Image> img_equipIcon;
    eng::Ref<eng::Label> text_Level;
    eng::Ref<eng::Button> btn_use;
    eng::Ref<eng::Button> btn_upgrade;
    eng::Ref<eng::Button> btn_OCUpgrade;
    eng::Ref<eng::Button> btn_res;
    eng::Ref<eng::Button> btn_buy;
    eng::Ref<eng::Label> text_needCoin;
    eng::Ref<eng::Image> img_coinBar;
    eng::Ref<eng::Label> text_needDrawings;
    eng::Ref<eng::Image> img_drBar;
    eng::Ref<eng::Image> img_drawingIcon;
    std::array<eng::Ref<eng::Image>, 5> Skills;
    std::array<eng::Ref<eng::Label>, 5> TextInfos;
    eng::Ref<eng::RectNode> skillContent;
    eng::Ref<eng::Label> text_equipName;
    eng::Ref<eng::Label> text_equipDes;
    eng::Ref<eng::SceneObject> img1;
    eng::Ref<eng::SceneObject> img2;
    eng::Ref<eng::Label> text_Value;
    eng::Ref<eng::Label> text_qualityDes;
    eng::Ref<eng::Label> text_MaxLevelTip;
    eng::Ref<eng::Image> trans_quaImg;
    eng::Ref<eng::Image> img_quaUp;
    std::vector<eng::Ref<eng::ParticleSystem>> Fxs;
    eng::Ref<eng::SceneObject> tran_useRoot;
    eng::Ref<EquipItem> OpenEquip;
    int32_t needCoin = 0;
    int32_t needDrawings = 0;
    int32_t shopItemOrderId = 0;
    int32_t isReplace = 0;

    // The full variant.
    void OpenPanel(EquipItem& equipItem);
    // The shop preview of `static_product_data` row orderId; action runs at the end.
    void OpenPanel(EquipItem& equipItem, int32_t orderId, Action action);
    // View only; action runs at the end of the opening.
    void OpenPanel(EquipItem& equipItem, Action action);
    void ClosePanel();
    void refreshView();
    void FitSkillInfosView();
    void btnUseEvent();
    void btnUpgradeEvent();
    void btnOCUpgradeEvent();
    void btnResEvent();
    void btnBuyEvent();
    void PlayFxs();
    void StopFxs();
    // Every worn slot whose own cell has itemId is refilled from data.
    static void RefreshDeckEuipData(int32_t itemId, const EquipItem& data);
    // Slots 2..6 have blueprint items 6..10; any other slot none (0).
    static int32_t DrawingsGetItemId(int32_t equipType);
    void WaitForRefresh();
    // The lobby's input-blocking overlay (with its effect) up or down; the
    // player's totals recomputed. What this panel and the reset panel share.
    static void Overlay(bool open);
    static void Attributes();

    // The cost texts: owned "/" needed, the owned part red when short (coins
    // in the short number form, blueprints in decimal); the bar's width.
    static std::string CostText(int32_t owned, int32_t need, bool shortForm);
    static float BarWidth(int32_t owned, int32_t need);
    // "Lv.<color=#55FF00>level<color=#FFFFFF>/cap".
    static std::string LevelText(int32_t level, int32_t cap);
    // A skill's text as shown: the description when unlocked, else greyed.
    static std::string SkillText(const std::string& desc, bool unlocked);

    // What the panel reads of a cell, whatever the cell's own names for it.
    static int32_t CellLevel(const EquipItem& cell);
    static bool CellWorn(const EquipItem& cell);
    static int32_t CellSlot(const EquipItem& cell);  // from the gear row; 0 without one
    static int32_t CellCap(const EquipItem& cell);   // the quality's level cap; 0 without a row

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    enum class Variant { Full, Shop, ViewOnly };
    void Open(EquipItem& cell, Variant variant);
    void Listen(const eng::Ref<eng::Button>& button, void (EquipInfoPanel::*act)(), bool disable = true);
    void ApplyUpgrade(int32_t level);
    void UpgradeFailed(const eng::Ref<eng::Button>& button);
    void TakeOff(EquipItem& cell);
    void Wear(EquipItem& cell);

    // Runs when the panel closes, once (the reward cell that opened it waits).
    Action closeWatch_;
};
