// Boss6: fights among eight stones it raises round itself, in a cycle of a
// charge (speeding up from 2 to 3 u/s; a strike at the hero, a stun and a
// broken stone when it runs into one), an earth shield of 30 points (skipped
// without stones; broken by 30 hits, one counted per 0.1 s, it stuns the
// boss for 5 s, else a stone is spent) and a power wave (a strike every
// 0.06 s landing 1 s after its warning, never within 1 of the safe stone's
// marker; up to three safe stones, 5 s each). Near a stone the hero is put
// behind or in front of it. While the shield is up the boss hit test sends
// every hit to HitShield instead of taking HP.
//
// Calls by method name: "Attack", "skill1Rush", "skillEarth",
// "skillPowerWave", "skill2Fx", "insSkill3Weapon", "clearSafeStone",
// "hitBack".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"

#include <array>
#include <vector>

namespace eng {
class ParticleSystem;
class WorldText;
}  // namespace eng

class Boss6 : public BossBase {
public:
    Boss6();

    // The template's parts: the shield counter, the particle systems and the
    // boss class wired to them.
    static void Build(eng::SceneObject& root);

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;
    void OnFrame() override;

    void initStone();
    void destroyStone(eng::SceneObject* stoneFx);
    void skill1Rush();
    void skillEarth();
    // Raises (true) or drops the shield on the boss entity.
    void controlBossShield(bool flag);
    void skill2Fx();
    void skillPowerWave();
    void setSafeStone();
    void clearSafeStone();
    void insSkill3Weapon();
    eng::Routine delayDmg(eng::Vec3 pos);
    // One hit on the shield.
    void HitShield();
    // The shield's hit gate opens again.
    void hitBack();

    static constexpr const char* kStone = "Fx/FX_B006_S1_1";
    static constexpr const char* kStoneBreak = "Fx/FX_B006_S1_2";
    static constexpr const char* kTrail = "Fx/FX_B006_G1_4_Trail";
    static constexpr const char* kWarning = "Fx/FX_B006_N1_2";
    static constexpr const char* kSafeMarker = "Fx/FX_B006_N1_3";
    // Redraws of a strike point that fell by the safe stone before the strike is skipped.
    static constexpr int kRedraws = 20;

    std::vector<eng::Ref<eng::SceneObject>> stoneList;
    std::vector<eng::Ref<eng::SceneObject>> tempStoneList;
    int shieldMaxHp = 30;
    int shieldCurHp = 30;
    int safeStoneIndex = -1;
    eng::Ref<eng::WorldText> text;
    eng::Ref<eng::ParticleSystem> collectionParticle, runParticle, shieldParticle, shieldDisappearParticle,
        skill1Particle, skill2Particle, skill3Particle;
    eng::Ref<eng::SceneObject> dizzleParticle;
    std::array<eng::Vec3, 8> stonePos{eng::Vec3(-2.5f, -1.5f, 0), eng::Vec3(-1, 0.5f, 0),  eng::Vec3(1, 0.5f, 0),
                                      eng::Vec3(2.5f, -1.5f, 0),  eng::Vec3(2.5f, -3.5f, 0), eng::Vec3(1, -5, 0),
                                      eng::Vec3(-0.75f, -5, 0),   eng::Vec3(-2.5f, -3.5f, 0)};
    eng::Ref<eng::SceneObject> safeShieldGO;
    int waveTimes = 0;
    bool canHit = true;
    // The charge's wind-up of speed: up to 3, the boss's spd never below 2.
    float rushTime = 0;

private:
    void play(const char* name, bool loop);
    void stars(bool on);
    void showText(bool on);
};
