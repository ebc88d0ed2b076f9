// Hero 3 fights through drones ("plane1".."plane12", PlaneBase): drones 1
// and 11 from the start, 5, 7, 9 and 3 with the weapon levels, a new look and
// shot at level 6. The main-weapon charge fires nothing and its bar is
// hidden. The skill puts all twelve on a ring of radius 1 around the hero;
// at its end the drones not owned hide again.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <map>
#include <memory>
#include <vector>

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng
class PlaneBase;

enum class HeroState { IDLE = 0, MOVE = 1, DEAD = 2 };

class Hero3 : public HeroBase {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> allMats;
    std::map<int, eng::Ref<PlaneBase>> planes;
    std::vector<int> ownPlanes{1, 11};
    eng::Vec3 lastPos{0, 0, 0};
    HeroState state = HeroState::IDLE;
    int curWeaponLv = 1;
    int HitTimes = 0;
    eng::MaterialRef mat2;
    std::shared_ptr<const eng::Sprite> sprite2;
    bool isUseSkill = false;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override {}
    // The level check of the per-frame step, callable on its own.
    void ChangeWeaponLv();
    using HeroBase::ChangeWeaponLv;

    void addPlanes();
    void changeMat();
    bool Owns(int plane) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void launch(int plane, bool ifMissing);
};
