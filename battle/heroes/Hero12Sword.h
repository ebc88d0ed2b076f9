// Hero12Sword: one of hero 12's swords. It hangs under the ring centre
// beside its orbit slot and carries its own damage entity, made the first
// time it shows and kept on it by the follow system for the rest of the
// battle, shown or hidden. A strike flies out, swings and comes home (levels
// 1 to 5) or flies detached to a target and back (level 6); the sword hides
// near the centre on its way home and its slot shows it again.
//
// The strike runs on tweens, not routines: a hidden sword is inactive and
// its flight must go on.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

class Hero12Sword : public eng::Component {
public:
    eng::Ref<eng::SceneObject> bindingModel;  // the ring centre
    bool IsAkting = false;
    bool IsShow = false;
    eng::Vec2 localTargetPos{0, 0};
    bool IsFrist = true;
    eng::Entity _entity;
    std::string FxShow = "Fx/FX_Character12_show";
    eng::Ref<eng::SceneObject> Fx1, Fx6;
    eng::TweenPtr TeMove;

    // The look of a level: Fx1 below 6, Fx6 at 6.
    void ShowFx(int lv);
    // The damage entity takes the main weapon's current damage.
    void UpLevel();
    // Level 6: out, then to `target` and back; (999, 999) strikes as below.
    void LaunchAtk(eng::Vec2 target);
    // Levels 1 to 5: out 3, a swing and home.
    void LaunchAtk();
    // The swing's side direction of `dir`: (1, 0, 0) when x is 0, else the
    // unit vector of (-y / x, 1, 0).
    static eng::Vec3 GetVerticalDir(eng::Vec3 dir);
    // The swing's 100 points from `p` (3 out along `dir`) to p + 0.5 side,
    // bowed 0.5 further out.
    static std::vector<eng::Vec3> SwingPath(eng::Vec3 p, eng::Vec3 dir);
    // The swing's own turn: +180 or -180 degrees.
    static float SwingTurn(eng::Vec3 p, eng::Vec3 side);

    static constexpr float kStrikeOut = 3;
    static constexpr float kHideHome = 1.25f;
    static constexpr float kHideHome6 = 1.5f;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void firstShow();
    void stopFlight();
    void hide();
    void home();
    void flyTo(eng::Vec2 target);
    void flyHome();
    eng::TweenPtr step_;
    bool detached_ = false;
};
