// TreasureItem: one artifact's cell, in the collection (IsShow 1) or the
// loadout (IsShow 0): icon, level, lock and can-unlock marks, the pairing
// card's icon for a card weapon, the red dot and the selection frame. It
// refers to the artifact rows by id only; the owning view gives it its
// holders, background and the click.
#pragma once

#include "engine/scene/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>

struct Artifact;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class TreasureItem : public eng::Component {
public:
    static constexpr int kMaxLevel = 10;
    static constexpr float kSize = 200;

    // A cell laid under `parent`, hidden until a view moves it to its grid.
    static TreasureItem* Build(eng::SceneObject& parent);

    eng::Ref<eng::SceneObject> obj_Lock;
    eng::Ref<eng::SceneObject> obj_UnLock;
    eng::Ref<eng::SceneObject> obj_Select;
    eng::Ref<eng::SceneObject> obj_Match;
    eng::Ref<eng::SceneObject> obj_MatchMask;
    eng::Ref<eng::SceneObject> obj_ChangeFx;
    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Image> img_BG;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_RedPonit;
    eng::Ref<eng::Image> img_Match;
    eng::Ref<eng::Label> tex_Level;
    int32_t OrderId = 0;
    int32_t OrderID = 0;
    int32_t canUnLock = 0;
    int32_t canUpgrade = 0;
    int32_t progress = 0;
    int32_t target = 0;
    int32_t targetType = 0;
    int32_t isLock = 0;  // 1 once unlocked
    int32_t Level = 0;
    int32_t Type = 0;
    std::string charId;
    int32_t status = 0;
    int32_t isSelect = 0;
    int32_t IsShow = 0;

    // Set by the owning view.
    eng::Ref<eng::SceneObject> Pool;
    eng::Ref<eng::SceneObject> Content;
    eng::SpriteRef ItemBG;
    eng::Vec2 ItemLvPos{0, 0};
    std::function<void(TreasureItem&)> OnSelected;  // after the click feedback

    // Binds the cell to artifact row `orderId` and takes the cached record's state.
    void InitData(int32_t orderId, int32_t isShow, int32_t type);
    // Takes the state from `art` (when given), redraws, then runs `act`.
    void RefreshView(const Artifact* art, const std::function<void()>& act = nullptr);
    bool CanUpgradeOrCanUnLock() const { return canUpgrade == 1 || canUnLock == 1; }
    // 1 to the hidden pool, 2 to the end of the grid.
    void Move(int32_t type);
    void OpenSelectFx();
    void CloseSelectFx();
    void CloseBtnEnabled(bool enabled);
    void OpenChangeFx();
    void CloseChangeFx();
    void OnClickBtnSelect();
};
