// TargetIconController: the three arrows at the HUD's edge that point at the
// nearest off-screen magnet, chest and altar. Whoever places or takes such an
// object adds it to or removes it from the lists (an object destroyed without
// leaving reads as absent and is passed over). From 1 s after its first frame
// the search runs every frame on scaled time, so the arrows stand still while
// the battle is paused; it stops once the battle is over, leaving them where
// they were. An arrow with nothing to point at is parked at (9999, 9999).
// Lives with the battle scene.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace eng {
class RectNode;
}

class TargetIconController : public ZarnSingleton<TargetIconController> {
public:
    using Items = std::vector<eng::Ref<eng::SceneObject>>;

    static constexpr float backDist = 100;  // screen pixels inside the border crossing
    static constexpr float kFar = 999;      // nothing this far or farther is chosen
    static constexpr float kParkedAt = 9999;   // x and y of a parked arrow

    TargetIconController();

    // Viewport x and y both within 0..1, borders included (depth not tested).
    static bool IsVisableInCamera(eng::Vec3 pos);
    // The unsigned angle in degrees between straight up and `dir`; 360 minus
    // it when `flag` is false.
    static float Angle(eng::Vec2 dir, bool flag);

    void beginCheck();
    // Places `arrow` for `target` (parks it when there is none).
    void setValue(eng::RectNode* arrow, eng::SceneObject* target);
    // Where the line from the object's screen point `q` to the hero's `h`
    // leaves the screen: the edge beyond which q lies, or, off a corner, the
    // other edge when the line leaves through that one. The zero point when
    // they do not cross.
    eng::Vec2 getCrossPoint(eng::Vec2 q, eng::Vec2 h) const;

    // Drops `object` from `list` (the callers that take an object).
    static void Forget(Items& list, const eng::SceneObject* object);
    void Clear();

    Items ItemAltarDatas;
    Items ItemMagnetDatas;
    Items ItemTreasureDatas;
    eng::Vec2 lbP{0, 0}, rbP{0, 0}, luP{0, 0}, ruP{0, 0};
    eng::Ref<eng::SceneObject> nearestAltar;
    float nearestAltarDist = kFar;
    eng::Ref<eng::SceneObject> nearestMagnet;
    float nearestMagnetDist = kFar;
    eng::Ref<eng::SceneObject> nearestTreasure;
    float nearestTreasureDist = kFar;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static void findNearest(const Items& list, eng::Ref<eng::SceneObject>& nearest, float& nearestDist);
};
