// Hero 18: its main weapon sends waves out from the hero, one up and one down
// at card levels 1 to 5 (wider with each level), six all round at level 6.
// Each wave, at the end of its flight, splits into five smaller ones fanning
// out further. The skill lifts an orb that stands as a decoy for 7.3 s and
// then bursts. Waves and orb are effect objects; their damage comes from
// entities that follow them.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <array>

namespace eng {
class TrackItem;
}

class Hero18 : public HeroBase {
public:
    std::array<float, 2> offset1{-15, 15};              // the two-wave split (never used by hero 18)
    std::array<float, 5> offset2{-30, -15, 0, 15, 30};  // the five-wave split
    float flySpd = 0.5f;                                // a main wave's flight, and its damage's lifetime
    eng::Ref<eng::SceneObject> finalFx;                 // the orb while the decoy stands

    void initHeroMore() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    // The skill animation's completion.
    virtual void onAniFinsh(eng::TrackItem& entry);
    // The orb's burst, 7.3 s after it was placed (a delayed call by name).
    void skillLaunch();

    // A level 1-5 main wave's hit range and scale.
    static float WaveRange(int lv) { return 0.5f + 0.15f * static_cast<float>(lv - 1); }
    static float WaveScale(int lv) { return 1.0f + 0.3f * static_cast<float>(lv - 1); }

protected:
    void OnCreate() override;

private:
    struct WaveHit {
        int kind;
        float range;
        bool once;
        float lifetime;
    };
    void fireSmallWaves();
    void fireRing();
    void split(float angle, eng::Vec3 point);
    // Flies `wave` to `end` in its hit's lifetime, then splits it (when
    // `splits`) at `splitAngle` and destroys it.
    void flyWave(eng::SceneObject& wave, const WaveHit& hit, eng::Vec3 end, float splitAngle, bool splits);
    // The damage entity that follows `wave`.
    void addWaveHit(eng::SceneObject& wave, const WaveHit& hit);
    void placeOrb(eng::Vec3 q);
};
