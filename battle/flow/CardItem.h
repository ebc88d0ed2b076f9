// CardItem: one card of the level-up panel, and the one rule that applies a
// chosen card (a weapon "W", the hero's own weapon "J", a passive card "F") to
// the hero's card lists, the card pools and the battle world. The altar and
// the reward wheel use it as a bare object without a view; every view field
// may then be absent.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <array>
#include <memory>
#include <string>

namespace Template {
struct static_buff_data;
struct static_weapon_attribute;
}  // namespace Template
namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
class Visual;
}  // namespace eng

class CardItem : public eng::Component {
public:
    // --- card state -------------------------------------------------------------
    int kind = 0;      // 0 weapon, 1 passive card, 2 weapon whose next level is the evolved form
    int viewStar = 1;  // the weapon row's Star to show: 1, or 6 for kind 2
    int star = 0;      // the pool level passed in (weapons of kind 0)
    int curStar = 0;   // the level before the upgrade
    std::string itemID;
    const Template::static_buff_data* buffTab = nullptr;
    const Template::static_weapon_attribute* weaponTab = nullptr;

    // --- the view (absent on a bare card) ------------------------------------------
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::SceneObject> fx_outLine;
    eng::Ref<eng::SceneObject> newGO;
    eng::Ref<eng::SceneObject> obj_Evo;
    eng::Ref<eng::Label> nameText;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Label> descText;
    eng::Ref<eng::SceneObject> Match;
    eng::Ref<eng::SceneObject> starGO;
    std::array<eng::Ref<eng::SceneObject>, 5> starGOs{};
    eng::Ref<eng::Button> button;
    eng::Ref<eng::SceneObject> sixStarGO;
    eng::Ref<eng::Image> sixStar;
    eng::Ref<eng::SceneObject> fx_sixStar;
    std::shared_ptr<eng::Tween> seq;

    int Kind() const { return kind; }
    int CurStar() const { return curStar; }
    const std::string& ItemID() const { return itemID; }

    // Resolves the card's kind, levels and table row; with uiC the view too.
    // False (logged) when the card has no table row: such a card cannot be shown.
    bool Init(const std::string& id, int stars, bool uiC);
    // Applies the card: the new level goes to the hero's lists, the pools and the world.
    void Lvup();
    void initProp();
    // The star blink: forever, on real time, 0.6 s wait, fade to 0.1 and back.
    void StarAnimation(eng::Visual& starImage);
    void KillSeq();
    void OnClickCard();

    // Whether `id` at its owned level has the row its card would show.
    static bool HasRow(const std::string& id);
    static int OwnedWeaponLv(const std::string& id);
    static int OwnedBuffLv(const std::string& id);

protected:
    void OnCreate() override;

private:
    void ShowMatch();
};
