// Boss13: a fixed cycle with 2 s of rest after each skill, from 1 s on:
//  - punch rush: 6 s of "Punch" walking after the hero at 1 unit per second;
//  - jump: cannot be hurt from "Jump_in" to the end of "Jump_out"; a take-off
//    strike, two strikes from below each 1 s after its mark on the ground,
//    then it bursts out where the hero was marked, striking twice;
//  - tornado: 9 s of a storm that pulls the hero toward it at 1.6 u/s.
// The strikes deal four times its damage, but the last one at the landing.
//
// Calls by method name: "Attack", "rushFinish", "playFx2", "outAttack",
// "realDmg", "delayOut", "delayOutFinal", "jumpOut", "tornadoFinish".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/tween/TransformTweens.h"

class Boss13 : public BossBase {
public:
    Boss13();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;

    void skillMove();
    void MoveAtk();
    void rushFinish();
    void jumpIn();
    void playFx2();
    void outAttack();
    void playFx1();
    void realDmg();
    void delayOut();
    void delayOutFinal();
    void jumpOut();
    void skillTornado();
    void tornadoFinish();
    // The tornado's pull of the hero, once a frame after every other update.
    void suction();

    eng::TransformTweens::Vec3Tween mTc;
    float restTime = 2;
    bool launchTor = false;
    eng::Ref<eng::SceneObject> stormFx;
    int outTimes = 0;
    eng::Vec3 tarPos{0, 0, 0};

    static constexpr const char* kStrikeFx = "Fx/FX_B013_S_2";
    static constexpr const char* kMarkFx = "Fx/FX_B013_S_T";
    static constexpr const char* kBurstFx1 = "Fx/FX_B013_S_1";
    static constexpr const char* kBurstFx0 = "Fx/FX_B013_S_0";
    static constexpr const char* kStormFx = "Fx/FX_B013_D_1";

protected:
    void OnLateFrame() override;

private:
    void OnJumpInEnd(eng::TrackItem* entry);
    void jumpOutFinish(eng::TrackItem* entry);
    void play(const char* name, bool loop);
};
