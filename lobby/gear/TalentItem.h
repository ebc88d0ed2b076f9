// TalentItem: one row of the talent tree, the general talents of one player
// level (three nodes on an odd level, two on an even one, laid so that the
// path snakes upward). MainTalentItem: a core talent node beside the row of
// its level, or (button hidden) a piece of the path between two core nodes.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <vector>

class TalentView;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class TalentItem : public eng::Component {
public:
    static constexpr float kHeight = 260;
    static constexpr int kLastGeneral = 200;

    // Builds the row's objects under `row` (named as the fields).
    static TalentItem* Build(eng::SceneObject& row, TalentView& view);

    int level = 0;
    std::vector<int> orderIds;
    // 1 when that node is unlocked.
    int talent1isLock = 0, talent2isLock = 0, talent3isLock = 0;
    int isLock = 0;

    eng::Ref<eng::Button> button_talent1, button_talent2, button_talent3;
    eng::Ref<eng::Image> image_lineLeft, image_lineRight, image_line1, image_line2;
    eng::Ref<eng::Label> text_level;
    std::array<eng::Ref<eng::SceneObject>, 3> fx_CanUnLock;
    eng::Ref<eng::SceneObject> fx_unLock1, fx_unLock2, fx_unLock3;
    // Attack, HP, damage reduction, healing.
    std::array<eng::SpriteRef, 4> btnIconSprite_Lock, btnIconSprite_UnLock;
    eng::SpriteRef LockLine, UnLockLine, LockBG, UnLockBG;
    eng::Ref<TalentView> view;

    void InitData(int orderId, bool test);
    void RefreshView();
    void RefreshTalent() { RefreshView(); }
    void RefreshSprite();
    // Into its level frame, then the core node or path piece of that frame.
    void MoveToContent();
    void UnLockFx(int index);
    void OpenBtn();
    void OnClickBtnTalent1() { OnClickBtnTalent(1); }
    void OnClickBtnTalent2() { OnClickBtnTalent(2); }
    void OnClickBtnTalent3() { OnClickBtnTalent(3); }

    // The row id behind button 1..3 (0 for the hidden one of an even row).
    int OrderIdOf(int button) const;
    // Index in orderIds of button 1..3, -1 for none.
    int IndexOf(int button) const;
    int& FlagOf(int button);
    eng::Button* ButtonOf(int button) const;
    // Node `button` can be unlocked now (the tap rule).
    bool CanUnlock(int button) const;

protected:
    void OnDestroyed() override;

private:
    void OnClickBtnTalent(int button);
};

class MainTalentItem : public eng::Component {
public:
    static constexpr int kFirst = 241, kLast = 261;

    static MainTalentItem* Build(eng::SceneObject& node, TalentView& view);

    eng::Ref<eng::Button> button_mainTalent;
    eng::Ref<eng::Image> image_Line, image_Icon;
    eng::SpriteRef LockLine, UnLockLine, LockBG, UnLockBG;
    eng::Ref<eng::SceneObject> fx_ok, fx_unLock;
    eng::Ref<TalentView> view;
    int OrderId = 0;
    int isLock = 0;
    int level = 0;

    void InitData(int orderId, bool line, bool test);
    void RefreshTalent();
    // The locked segment when true.
    void ChangeLine(bool locked);
    void UnLockFx();
    void OpenBtn();
    void OnClickBtnMainTalent();
    // Can be unlocked now (the tap rule).
    bool CanUnlock() const;

protected:
    void OnDestroyed() override;

private:
    static int Core();
};
