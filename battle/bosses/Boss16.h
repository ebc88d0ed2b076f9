// Boss16: fades in (invulnerable for the half second of its appearance),
// then drifts after the hero at 0.55 units per second, resting 1 s whenever it
// gets within 0.3. Every 4 s of drifting (state 1 only) it dashes at 1.54 for
// 2.5 s and then, standing, fires sixteen shots alternating its two muzzles
// 0.1 s apart: each curves from its muzzle to where the hero stood when it was
// fired, marked on the ground, and blasts there 0.4 s later. Its death takes
// the shots in flight and their markers with it, without blasts.
//
// Calls by method name: "bossAppearPart1", "bossAppearPart2", "normalMove".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TransformTweens.h"

#include <string>
#include <vector>

class Boss16 : public BossBase {
public:
    Boss16();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Dead() override;
    void InitState(int _state, int _index, float initX, float initY);

    void bossAppearPart1();
    void bossAppearPart2();
    void normalMove();
    void skill1();
    // One shot from the muzzle `insP` leaving toward its aim point `tarG`.
    void Fire(eng::Transform* insP, eng::Transform* tarG);
    // The `segmentNum` points B(k / segmentNum), k = 1..segmentNum, of the
    // quadratic Bezier curve from `startTrans` over `centerCtl` to `endTrans`.
    static std::vector<eng::Vec3> Path(eng::Vec3 startTrans, eng::Vec3 endTrans, eng::Vec3 centerCtl, int segmentNum);
    static eng::Vec3 GetBezierPoint(float t, eng::Vec3 start, eng::Vec3 center, eng::Vec3 end);

    eng::TransformTweens::Vec3Tween moveTc;
    std::string Fx1 = kShotFx;
    std::string FxExplosion = kExplosionFx;
    std::string FxShow = kShowFx;
    std::string FXTargetPos = kTargetFx;
    float fireTime = 0;
    float moveSpeed = 0.45f;
    bool IsUseSkill1 = false;
    std::vector<eng::Ref<eng::SceneObject>> desObjs;
    int state = 0;
    int bossIndex = 0;
    eng::Ref<eng::SceneObject> insPos1, target1, insPos2, target2;

    static constexpr const char* kShotFx = "Fx/FX_B016_Shot";
    static constexpr const char* kExplosionFx = "Fx/FX_B016_Explosion";
    static constexpr const char* kShowFx = "Fx/FX_B016_Show";
    static constexpr const char* kTargetFx = "Fx/FX_B016_TargetPos";
    // The muzzles and their aim points on the template.
    static constexpr const char* kMuzzles[4] = {"insPos1", "target1", "insPos2", "target2"};

private:
    eng::Routine IESkill1();
};
