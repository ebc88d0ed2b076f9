// The bosses' scene-object templates, registered by path before the battle
// scene first loads: "Boss/Boss" + id for ids 1 to 17 (there is no boss 12),
// each tagged "BOSS" with its skeleton "Boss" + id (drawn as a quad labelled
// with the playing animation), a placeholder child "Boss" + id the size of
// its hit body, and its boss class (the shell itself where the boss has no
// class yet). Also the shell's death effect and boss 7's trail.
#pragma once

class BossTemplates {
public:
    // Idempotent: a path already registered is left as it is.
    static void Register();

    // The boss hit body's radius that the spawner gives every boss.
    static constexpr float kCollisionRange = 1;
};
