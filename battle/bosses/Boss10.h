// Boss10: stands at the top of the arena with a 5 x 2.4 box body and fights
// with blades flying from the left edge, by two repeating skills that never
// overlap (skill 1 at most three times in a row, skill 2 at most twice; a tick
// during a skill is lost):
//  - skill 1: five blades 0.5 s apart across and back (10.5 s in all);
//  - skill 2: five blades across, down a unit on the way back, across again
//    (12.5 s).
// On the first hit after its HP fell to 60 % a blade follows the hero at
// 1.5 u/s; after 30 % a blade telegraphs and rushes at 5 u/s through the
// hero's old point to an arena side, again and again. A dead boss launches
// nothing more, and its blades go with it.
//
// Calls by method name: "Skill1", "Skill2".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenOf.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class Boss10 : public BossBase {
public:
    Boss10();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void BeHit() override;
    void Dead() override;

    void Skill1();
    void Skill2();
    void PassiveSkill1();
    void PassiveSkill2();
    void PassiveSkill2Atk();
    void rushSkill();

    std::string WeaponPre = kBlade;
    eng::Ref<eng::SceneObject> PassiveSkillObj1;
    eng::Ref<eng::SceneObject> PassiveSkillObj2;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::TweenOf<eng::Vec2>> tc;
    std::shared_ptr<eng::TweenOf<int>> rushTc;
    float offset = 0.8f;
    bool isUseSkill1 = false;
    bool isUseSkill2 = false;
    int Use1Count = 0;
    int Use2Count = 0;
    std::vector<eng::Ref<eng::SceneObject>> allInsWeapon;
    eng::Vec3 direction{0, -1, 0};
    float moveDistance = 0;
    eng::Vec3 startPos{0, 0, 0};
    bool isUsePS1 = false;
    bool isUsePS2 = false;

    // The blade object, with its child "RedLine".
    static constexpr const char* kBlade = "Boss10/WeaponPre";
    static constexpr float kBoxWidth = 5;
    static constexpr float kBoxHeight = 2.4f;

protected:
    void OnFrame() override;

private:
    // One leg of a blade's flight: where to, in how long, and its turn on arrival.
    struct Leg {
        eng::Vec3 end;
        float seconds;
        float eulerZ;
        bool mirrored;
    };
    eng::Routine launch(int skill, float rest);
    void fly(eng::Ref<eng::SceneObject> blade, std::vector<Leg> legs, std::size_t index);
    eng::SceneObject* randomBlade();
    eng::Routine IEPS1();
    eng::Routine IEPS2();
    void ResetIdle(eng::TrackItem* entry);
};
