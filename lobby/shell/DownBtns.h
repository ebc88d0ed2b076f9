// DownBtns: the lobby's bottom tab bar. Five tabs (home, shop, equipment,
// base, talents) switch the full-screen view through the hub. A tab is
// locked by its gate (a tip, nothing more), the home tab refreshes the
// mission data and ends the equipment tutorial, and a switch plays the tab
// animation: the new tab grows wide with its icon popping to rest at
// `aniScale`. It also wires the shortcut buttons of other screens that jump
// to a tab (the top bar's "+", the purchase dialog, mission, achievement,
// novice-task and first-purchase buttons).
//
// Layout the code relies on, per tab: the tab's root (the button's parent)
// carries the image whose sprite and size show whether it is current; the
// button's child 0 is the icon (greyed while locked, scaled on a switch)
// with the red dot "redDot" under it; the button's child "Lock" shows while
// locked. The bar's child 1 places the five roots in a row, every frame.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "lobby/shell/ClickBtnType.h"

#include <functional>
#include <string>

namespace eng {
class SceneObject;
class Button;
class RectNode;
}  // namespace eng

class DownBtns : public eng::Component {
public:
    static constexpr int kTabs = 5;
    static constexpr float kHeight = 244;  // a strip of the bar shows above the tabs
    static constexpr eng::Vec2 kSelectSize{283, 231.47f};
    static constexpr eng::Vec2 kUnSelectSize{200, 232};
    static constexpr int kShopRecord = 180;  // first level's best survival, s, that opens the shop

    // Lays the bar out under `bar` (along the bottom edge) and adds the behaviour.
    static DownBtns* Build(eng::SceneObject& bar);

    eng::Ref<eng::Button> battleBtn, shopBtn, equipBtn, baseBtn, functionBtn;
    eng::SpriteRef sprite_unSelect, sprite_select;
    float aniTime = 0.2f;
    float aniScale = 1.6f;
    float aniScaleMax = 1.7f;
    // The current tab's button: the home tab until a switch's first tween ends.
    eng::Ref<eng::SceneObject> nowClickBtnTra;
    // The icons' look while their tab is locked.
    eng::MaterialRef lockMaterial;

    void BtnBattleEvent();
    void BtnShopEvent();
    void BtnEquipEvent();
    void BtnBaseEvent();
    void BtnFunctionEvent();

    // The red dot of a tab; a value outside 1..4 means the home tab.
    void SetRedDotActive(ClickBtnType type, bool isActive);
    bool RedDotActive(ClickBtnType type) const;
    // The unlocked look of a tab: its icon in colour, its lock hidden.
    void RefreshShopBtn();
    void RefreshBaseBtn();
    void RefreshFunctionBtn();
    void RefreshEquipBtn();
    // unLouck: all five tabs take presses; else only the one of `type`.
    void SetBtnsF(ClickBtnType type, bool unLouck);
    // The tab animation to `clickBtn`, without switching the view.
    void SetBtnOnClick(ClickBtnType type, eng::Ref<eng::Button> clickBtn);
    // The go buttons of the mission and achievement cells jump to their tab.
    void InitTaskBtn();
    // A novice-task go button whose mission row goes to a tab jumps there instead.
    void InitNoviceTaskBtn(eng::Button& temp, int orderId);
    void InitFirstPurchaseBtn(eng::Button& temp);
    void OpenUnLockTip();

    // The tip id of the gate that keeps the tab shut, 0 when it is open.
    static int LockTip(ClickBtnType type);
    eng::Button* Btn(ClickBtnType type) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PressTab(ClickBtnType type);
    void OpenHomeView();
    void EndEquipmentGuide();
    void PlayTabAni(ClickBtnType type, const eng::Ref<eng::Button>& to);
    void ShowRootLook(eng::Button& button, bool current);
    void ShowUnlocked(eng::Button* button);
    // Shows the bar when a full-screen panel hid it, then the press animation, then `act`.
    void Jump(eng::Button& pressed, std::function<void()> act);
    // Presses the tab; for the shop, then the page and position.
    void GoToTab(ClickBtnType type, int shopPage = 0, float shopPos = 0);

    eng::Ref<eng::RectNode> row_;
};
