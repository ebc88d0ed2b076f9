// BossFactory: what a boss is made of. InsBoss gives the path of the boss's
// scene-object template ("Boss/Boss" + id, or "Boss/" + a form's name) for
// the caller to instantiate; InsEntityBoss and InsEntityBossForRush make the
// boss's hit entity with HP and damage scaled by the table row, the wave (not
// in a rush), the strength and the global difficulty.
//
// An unknown id or a missing template is logged and gives nothing (an empty
// path, the null entity), so a caller can skip the boss and go on.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

#include <string>
#include <string_view>

namespace Template {
class static_boss_attribute;
}
namespace eng {
class SceneObject;
}

class BossFactory {
public:
    // The template path; empty (logged) when the id has no row or no template.
    static std::string InsBoss(int _id);
    static std::string InsBoss(std::string_view _name);

    // The hit entity of a main-level or gold-challenge boss: HP and damage with
    // LevelManager's wave index; the null entity (logged) for an unknown id.
    static eng::Entity InsEntityBoss(int _id, eng::Vec3 pos, float monsterStrength);
    // The same for a boss-rush round, without the wave terms.
    static eng::Entity InsEntityBossForRush(int _id, eng::Vec3 pos, float monsterStrength);

    // The figures the entity gets (also what tests check).
    struct Figures {
        int hp = 0;
        int dmg = 0;
        float spd = 0;
    };
    // wave < 0: the rush's figures (no wave terms).
    static Figures FiguresOf(const Template::static_boss_attribute& row, int wave, float strength, float difficulty);
    // The boss's row, or null (logged).
    static const Template::static_boss_attribute* Row(int _id);
    // Ms1 as a float; 0 (logged) when it is not a number.
    static float SpeedOf(const Template::static_boss_attribute& row);

    // Instantiates InsBoss(_id) at pos; null (logged) when there is none.
    static eng::SceneObject* Instantiate(int _id, eng::Vec3 pos);
};
