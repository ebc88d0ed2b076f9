// LightBallBullet: one of boss 8's light balls. A ring ball (kind 1) waits
// in its slot on the turning ring until the hero comes within 0.5, flies
// onto the hero, clings 2 s and strikes; a stage-2 ball (kind 2) leaves the
// boss, circles it at 180 degrees a second while drifting, and strikes on
// touching the hero. Either shows again 3 s after its strike; a stage-2 ball
// that strays 5 from the boss vanishes for 3 s without striking.
//
// Calls by method name: "fire".
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

class LightBallBullet : public eng::Component {
public:
    LightBallBullet();

    void Init(int _dmg, int _kind, eng::SceneObject* _curBossTrans, int _index);
    // The strike at the hero's position; the ball shows again 3 s later.
    void fire();
    void OnFrame() override;

    static constexpr const char* kStrikeFx = "Fx/FX_B008_J1_3";

    bool launch = false;
    bool isArrive = false;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> mTc;
    int dmg = 0;
    eng::Vec3 oriPos{0, 0, 0};
    eng::Ref<eng::SceneObject> curBossTrans;
    std::array<eng::Vec2, 4> offsets{eng::Vec2(-1, 0), eng::Vec2(0, -1), eng::Vec2(1, 0), eng::Vec2(0, 1)};
    int index = 0;
    int kind = 1;

private:
    void home();
    // Hidden, then after 3 s grown back over 0.5 s and armed again.
    void showAgainLater(bool withSound);
    // Where the ball shows again: its slot on the ring, or its start offset from the boss.
    void placeAtStart();
};
