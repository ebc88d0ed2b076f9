// The bosses' scene-object templates, registered by path before the battle
// scene first loads: "Boss/Boss" + id for ids 1 to 17 (there is no boss 12),
// each tagged "BOSS" with its skeleton "Boss" + id (drawn as a quad labelled
// with the playing animation), a placeholder child "Boss" + id the size of
// its hit body, its boss class (the shell itself where the boss has no
// class yet) and the parts that class needs (boss 2's and 3's warning line,
// boss 6's counter and particles, boss 8's ring and light balls); boss 4's
// split bodies as "Boss/Boss4State2" and "Boss/Boss4State3". Also every
// boss effect under "Fx/" as a labelled placeholder: short ones end
// themselves, marks and trails are removed by the boss that made them.
#pragma once

class BossTemplates {
public:
    // Idempotent: a path already registered is left as it is.
    static void Register();

    // The boss hit body's radius that the spawner gives every boss.
    static constexpr float kCollisionRange = 1;
};
