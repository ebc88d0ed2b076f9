// MuseumView: the artifact collection. Two tabs of artifact cells (card
// weapons, passive cards), the selected artifact's effect now and at the next
// level, its mission and progress, and the unlock and upgrade buttons. The
// server decides both; the Base tab and the home view refresh the cells while
// the view is hidden so that HasItem can drive their red dots.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TreasureItem;
namespace eng {
class Button;
class Image;
class Label;
class RectNode;
class SceneObject;
}  // namespace eng

class MuseumView : public eng::Component {
public:
    static constexpr int kColumns = 4;
    static constexpr float kGridSpacing = 40;
    static constexpr float kGuideDelay = 0.2f;
    static constexpr float kTabTime = 0.2f;

    static MuseumView* Build(eng::SceneObject& view);

    eng::Ref<eng::SceneObject> obj_NextLevel;
    eng::Ref<eng::SceneObject> obj_MaxLevel;
    eng::Ref<eng::SceneObject> Pool;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Button> btn_Weapons;
    eng::Ref<eng::Button> btn_Buffs;
    eng::Ref<eng::Button> btn_UnLock;
    eng::Ref<eng::Button> btn_Upgrade;
    eng::Ref<eng::Label> tex_Name;
    eng::Ref<eng::Label> tex_Level;
    eng::Ref<eng::Label> tex_SkillInfo;
    eng::Ref<eng::Label> tex_NowLevelValue;
    eng::Ref<eng::Label> tex_NextLevelValue;
    eng::Ref<eng::Label> tex_Condition;
    eng::Ref<eng::Label> tex_BarValue;
    eng::Ref<eng::Image> img_Bar;
    eng::Ref<eng::Image> img_Icon;
    eng::SpriteRef itemBG;
    eng::Vec2 itemLvPos{0, -78};
    std::vector<eng::Ref<TreasureItem>> Weapons;
    std::vector<eng::Ref<TreasureItem>> Buffs;
    eng::Ref<TreasureItem> nowSelectItem;

    // The view in the lobby's hub, or null.
    static MuseumView* Find();

    void Init(const std::function<void()>& act = nullptr);
    bool HasItem() const;
    void RefreshView();
    void HideAndShow(int32_t type);
    void RefreshFrome();
    // A scrolling grid of cells named "ItemView" with its "Content" (shared
    // with the loadout); returns the content.
    static eng::SceneObject* MakeGrid(eng::SceneObject& view, eng::Vec2 at, eng::Vec2 size, int columns);
    // A tab button with the children BtnAnimation moves and a hidden "RedPoint".
    static eng::Button* MakeTab(const char* name, eng::SceneObject& view, eng::Vec2 at, eng::Vec2 size,
                                const char* caption);
    // The grid's height for its children: shared with the loadout's grid.
    static void FitGrid(eng::SceneObject& content);
    // A tab's switch: its "Text" slides to endValue and takes textColor, its
    // "Icon" scales to endVector3, its "Line" resizes to endVector2 and then `act` runs.
    static void BtnAnimation(eng::Button& btn, float endValue, eng::Vec2 endVector2, eng::Vec3 endVector3,
                             eng::Color textColor, std::function<void()> act);
    void OnClickBtnWeapon();
    void OnClickBtnBuff();
    void OnClickBtnExit();
    void OnClickBtnUpgrdadeOrUnLock(int32_t type);
    void SelectItem(TreasureItem& item);
    void Guide(int step);

    // Texts of the details, exposed for their rules.
    static std::string NowEffectText(const TreasureItem& item);
    static std::string NextEffectText(const TreasureItem& item);
    static std::string ConditionText(const TreasureItem& item);
    static float BarFill(const TreasureItem& item);

protected:
    void OnEnabled() override;

private:
    void SwitchTab(int32_t type);
    void ButtonsEnabled(bool on);
    void Replied(const std::string& id, bool upgraded);
};
