// LayoutTreasureView: the artifact loadout. The worn card weapons and passive
// cards, a grid of the unlocked artifacts not worn, a select panel for the
// chosen one and the hero in use. A swap trades one worn artifact for a free
// one: the server records it, then the worn list changes in place.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

class TreasureItem;
namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

class LayoutTreasureView : public eng::Component {
public:
    static constexpr int kSlots = 4;  // worn cells of each kind
    static constexpr float kPanelTime = 0.3f;
    static constexpr float kFlyTime = 0.6f;
    static constexpr float kGroupTime = 0.2f;

    static LayoutTreasureView* Build(eng::SceneObject& view);

    eng::Ref<eng::SceneObject> Pool;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::SceneObject> SelectPanel;
    eng::Ref<eng::SceneObject> useWeapon;
    eng::Ref<eng::SceneObject> useBuff;
    eng::Ref<eng::SceneObject> rolesShownTra;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Button> btn_Weapon;
    eng::Ref<eng::Button> btn_Buff;
    eng::Ref<eng::Button> btn_Collection;
    eng::Ref<eng::Button> btn_Use;
    eng::Ref<eng::Button> btn_Cancel;
    eng::Ref<eng::Button> btn_CloseSelect;
    eng::SpriteRef itemBG1;
    eng::SpriteRef itemBG2;
    eng::Ref<eng::Image> img_RoleWeapon;
    eng::Ref<eng::Image> img_RoleWeaponbody;
    eng::Vec2 itemLvPos{0, -78};
    std::vector<eng::Ref<TreasureItem>> nowUseWeapon;
    std::vector<eng::Ref<TreasureItem>> nowUseBuff;
    std::vector<eng::Ref<TreasureItem>> Weapons;
    std::vector<eng::Ref<TreasureItem>> Buffs;
    eng::Ref<TreasureItem> nowSelectItem;
    eng::Ref<TreasureItem> changeWeaponItem;
    eng::Ref<TreasureItem> changeBuffItem;

    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool on);

    void Init();
    void OnClickBtnWeapon();
    void OnClickBtnBuff();
    void HideAndShow(int32_t type);
    void RefreshFrome();
    void OpenSelectPanel(TreasureItem& selectItem);
    void OnClickBtnCloseSelect();
    void OnClickBtnUse();
    void OnClickBtnCancel();
    void Back(const std::function<void()>& atEnd = nullptr);
    // A group into (isback false) or out of the swap position; `act` at the end.
    void UseAnimation(eng::SceneObject& temp, int32_t type, bool isback, std::function<void()> act);
    void ChangeItemAnimation(int32_t type, eng::Vec2 endVector2, std::function<void()> act);
    void RefreshUsing(int32_t type);
    void RefreshCanUse(int32_t Type, TreasureItem& temp);
    void RefreshView() {}
    void CloseView();
    void OnClickBtnCollection();
    void Guide(int step);

protected:
    void OnEnabled() override;

private:
    bool isSelect = false;
    void CellClicked(TreasureItem& cell);
    void Swapped(const eng::Ref<TreasureItem>& worn);
};
