// BossCheckSystem: the bosses' hit test, once a frame on the main thread. It
// pairs every boss entity with the frame's weapon snapshot (circle bosses
// reach 0.5 further than an enemy of the same range; box bosses by their box,
// beside its sides but not off its corners), works out the damage with the
// hero's modifiers (a boss takes 1 to 99,999 a hit), writes HP and digits and
// reports each hit and the one death through the battle HUD. A shielded boss
// sends every hit to Boss6::HitShield instead. Then the tank's damage and the
// boss's contact damage to the hero.
//
// Bosses are worked on copies written back before every call out (the HUD,
// the boss, the hero may touch the world) and read again after it.
#pragma once

#include "battle/world/WeaponComponent.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <string>
#include <vector>

struct BossComponent;
struct EnemyFxComponent;
struct SpawnerText;
class HeroManager;
class HeroBase;
namespace eng {
class SceneObject;
}

class BossCheckSystem : public eng::System {
public:
    BossCheckSystem();

    // The digits of one hit at pos (no crit marker for bosses).
    static void insText(int dmg, eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate,
                        eng::Vec3 pos, eng::Color colour);
    static eng::Color getTextColor(int dmg);
    static void recordDmg(const std::string& weaponID, int dmg);
    static float Angle(eng::Vec2 v);
    static bool InRange(float number, float a, float b) { return a <= number && number <= b; }

    // The base damage of a weapon hit after the damage card, cut to 99,999;
    // 0 when below 1.
    static int BaseDamage(int dmg, int moreDmgLv);
    // Whether a weapon at p with range r reaches the box (Limit1.x left,
    // Limit2.x right, Limit1.y top, Limit3.y bottom).
    static bool ReachesBox(eng::Vec2 p, float r, const BossComponent& boss);
    // Whether the hero at p touches the boss at bossPos.
    static bool Touches(eng::Vec2 p, eng::Vec2 bossPos, const BossComponent& boss);

    static constexpr int kMaxDamage = 99999;
    static constexpr int kTankBase = 256;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Frame;
    struct Boss;
    enum class Next { Weapon, Stop };

    void ProcessBoss(Frame& f, Boss& b);
    Next HitByWeapon(Frame& f, Boss& b, int i);
    Next DealDamage(Frame& f, Boss& b, int i, int d);
    void TankDamage(Frame& f, Boss& b);
    // Digits and the new HP of a final damage c.
    void TakeHp(Boss& b, int c, eng::Vec3 digitPos, eng::Color colour, eng::CommandBuffer::Writer writer);
    // The HP report through the HUD, by transform or, once it is gone, by id.
    void Report(Frame& f, Boss& b);
    // The death report; the entity goes at the end of the frame.
    void Die(Frame& f, Boss& b);
    eng::SceneObject* Alive(const Boss& b) const;
    void Commit(Boss& b);
    void Reload(Boss& b);
    static void HitShield();

    eng::Query bosses_;
    eng::Query weapons_;
    std::vector<eng::Entity> weaponEntities_;
    std::vector<eng::Vec3> weaponPos_;
    std::vector<WeaponComponent> weaponData_;
    std::vector<eng::Entity> bossList_;
};
