// Boss2: by turns a warning and rush, and a short chase. The warning grows
// the red "RedLine" toward the hero for 2 s, turned at the hero each update,
// firing at its start and 1 s in; then the boss rushes along the line at
// 5 u/s, through where the hero stood, until it nears an arena edge. The
// chase (speed 1, re-aimed at 1.1) lasts at most 1.5 s and leads straight
// into the next warning. Boss3 is the same fight with other shots.
//
// Calls by method name: "Attack", "fire".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/tween/TweenOf.h"

#include <memory>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class Boss2 : public BossBase {
public:
    Boss2();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;
    // One volley of the warning.
    virtual void fire();
    void rushSkill();
    virtual void rushFinish();
    // The angle of `v` from +y in degrees, mirrored when the boss faces left.
    float Angle(eng::Vec2 v) const;

    // The template's warning line, drawn at its base.
    static void AddRedLine(eng::SceneObject& root);
    static constexpr const char* kRedLine = "RedLine";
    static constexpr float kLineWidth = 0.64f;
    static constexpr float kLineLength = 4;

    // The direction arguments of the shots: boss 2's fan; boss 3 cycles through its own six.
    std::vector<float> angles{-45, 0, 45};
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::TweenOf<eng::Vec2>> tc;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> moveTc;
    std::shared_ptr<eng::TweenOf<int>> rushTc;
    float offset = 0.8f;
    int times = 0;
    float attackTime = 0;
    bool isMoveInDown = false;
    eng::Vec3 direction{0, 1, 0};
    int dire = 0;
    float moveDistance = 0;
    eng::Vec3 startPos{0, 0, 0};

protected:
    // Boss3 warns without "Attack_Ready".
    bool readyAnimation = true;

private:
    void warn();
    void chase();
    void play(const char* name, bool loop);
};
