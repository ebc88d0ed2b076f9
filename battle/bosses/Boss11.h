// Boss11: stands near the top of the arena with a 6 x 2.6 box body and fights
// with beams only, by two repeating skills that never overlap (skill 1 at most
// three times in a row, skill 2 at most twice; a tick during a skill is lost):
//  - skill 1: three standing beams 1.5 apart on the hero's x of that moment,
//    a 0.8 s warning, then 5 s of burning;
//  - skill 2: a vertical beam sweeping sideways and a horizontal one sweeping
//    up or down, 10 s each whatever the arena's size, then 3 s burning.
// A dead boss makes no more beams, and its beams end with their effects when
// "Die" completes, so nothing unseen hurts the hero.
//
// Calls by method name: "Skill1", "Skill2", "SetSkill2False".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

class Boss11 : public BossBase {
public:
    Boss11();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Skill1();
    void Skill2();
    void SetSkill2False();

    std::string fx1 = kBeamFx1;
    std::string fx2 = kBeamFx2;
    std::vector<eng::Ref<eng::SceneObject>> allFxs;
    // The beams made, ended with the effects at the death.
    std::vector<eng::Entity> allLasers;
    bool isUseSkill1 = false;
    bool isUseSkill2 = false;
    int Use1Count = 0;
    int Use2Count = 0;

    static constexpr const char* kBeamFx1 = "Fx/FX_B011_Laser1";
    static constexpr const char* kBeamFx2 = "Fx/FX_B011_Laser2";
    static constexpr float kBoxWidth = 6;
    static constexpr float kBoxHeight = 2.6f;

protected:
    void onDeadFinish(eng::TrackItem* entry) override;

private:
    eng::Routine IESkill1();
    void ResetIdle(eng::TrackItem* entry);
    void playSkill();
    eng::SceneObject* makeFx(const std::string& path, eng::Vec3 at, float eulerZ);
};
