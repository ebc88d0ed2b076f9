// LvupController: the level-up card panel. At each level-up (the HUD stops
// time first) it draws three cards from the level-up pool, shows the owned
// cards, offers one re-roll to a hero with gear skill 2008, keeps a pity
// counter for the hero's own weapon and scripts the first two draws of the
// very first battle. A tapped card is applied and the panel slides away on
// real time; closing gives the battle its time back unless another modal
// panel is up.
//
// A draw with fewer candidates than three shows what there is; with none the
// panel closes at once.
#pragma once

#include "battle/flow/LvupItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Button;
}  // namespace eng
class CardItem;

class LvupController : public eng::Component {
public:
    static eng::Ref<LvupController> Instance;

    // Lays out the panel under `panel` (the HUD's level-up panel object,
    // hidden) and adds the controller to it.
    static LvupController* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> god;
    eng::Ref<eng::SceneObject> trans_reward;
    std::array<eng::Ref<eng::Image>, 6> leftImages{};
    std::array<eng::Ref<eng::Image>, 6> rightImage{};
    std::array<eng::Ref<eng::Image>, 3> maskImage{};
    eng::Ref<eng::Button> btn_Refresh;
    std::array<eng::SpriteRef, 3> bgs{};
    std::array<eng::Ref<CardItem>, 3> cardItems{};
    eng::Ref<eng::SceneObject> guide;
    int roleWeapon = 0;
    int level1Chance = 0;
    bool isSelect = false;
    std::vector<std::shared_ptr<LvupItem>> CanUseList;
    int admCount = 1;

    void OpenLvUpPanel();
    // The draw; also the re-roll.
    void RefreshRogueView();
    // The opening animation.
    void RefreshView();
    void initIcons();
    void HideSelf(const std::string& itemID);
    void SetIsSelect(bool value);
    // The ids on the shown cards, in slot order (empty for a hidden slot).
    std::vector<std::string> ShownCards() const;

protected:
    void OnCreate() override;

private:
    eng::SceneObject* Child(const char* name) const;
    void CloseNow();
    int generation_ = 0;  // a closing that outlived a newer opening does nothing
};
