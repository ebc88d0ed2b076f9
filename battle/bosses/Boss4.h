// Boss4: a slime that splits when it dies. The first body splits into two
// stage-2 bodies, each of those into one stage-3 body, and the second
// stage-3 death ends the fight: five bodies, each with its own entity and
// small bar. A body rises (hidden 0.1 s, untouchable 0.8 s), then by turns
// chases the hero or jumps (sinks, a mark where the hero stands, lands there
// with a damage spot; untouchable from "Jump_in" to the end of "Jump_out"),
// pausing gTime between steps: 1, 0.75 and 0.35 s by stage.
//
// Calls by method name: "bossAppearPart1", "bossAppearPart2", "Attack",
// "insJumpOutMark", "JumpOut", "delayDmg".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenOf.h"

#include <memory>

class Boss4 : public BossBase {
public:
    Boss4();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    // The body's stage (1, 2 or 3) and its rise; stage 1 resets the fight's counters.
    void InitState(int _state, int _index, float initX, float initY);
    void Attack() override;
    void bossAppearPart1();
    void bossAppearPart2();
    eng::Routine insJumpFx(float delay, eng::Vec3 pos);
    void OnJumpInEnd(eng::TrackItem* entry);
    void insJumpOutMark();
    void JumpOut();
    void delayDmg();
    void OnJumpOutEnd(eng::TrackItem* entry);

    static constexpr const char* kStage2 = "Boss4State2";
    static constexpr const char* kStage3 = "Boss4State3";
    static constexpr const char* kRiseFx = "Fx/FX_BossChu";
    static constexpr const char* kMark = "Fx/FX_Boss4_com";
    static constexpr const char* kJumpFx = "Fx/FX_Boss4_chu";
    static constexpr const char* kDieFx2 = "Fx/FX_BossDie2";

    std::shared_ptr<eng::TweenOf<eng::Vec3>> moveTc;
    eng::Vec3 targetPos{0, 0, 0};
    int state = 1;
    int bossIndex = 0;
    float particleScale = 0.75f;
    float particleoffset = 0.5f;
    float appearDelayTime = 0.7f;
    eng::Ref<eng::SceneObject> appearFx;
    eng::Ref<eng::SceneObject> jumpFx;
    float gTime = 1;

protected:
    void playAppearFx(eng::Vec3 pos) override;
    void onDeadFinish(eng::TrackItem* entry) override;
    void delayDispose() override;

private:
    void play(const char* name, bool loop);
    void showBar(bool on);
    // One successor body from the template `name` at `pos`, its shell HP `share` of the row's.
    void split(const char* name, eng::Vec3 pos, float share, int nextState, int index);
};
