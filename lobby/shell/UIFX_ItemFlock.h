// UIFX_ItemFlock: the lobby's flying-icon effect. A swarm spawns copies of an
// icon at a start point, scatters each to a random point around it, then
// flies it to an end point (a counter of the top bar, the medal counter)
// while it fades, each copy at its own random speed. The completion callbacks
// of every swarm started within half a second are delivered together, half a
// second after the first of them started, whatever the icons still do.
//
// Phase lengths, the two progress curves and the fade come from the data file
// "UI/UIFX_ItemFlock" (see kDataPath); random draws go through eng::Random,
// so a fixed seed replays a swarm.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "lobby/shell/UIFX_ItemFlockActiveInstance.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
class RectNode;
}  // namespace eng

class UIFX_ItemFlock : public eng::Component {
public:
    static constexpr const char* kDataPath = "UI/UIFX_ItemFlock";
    // Templates of the five kinds: coin, gem, experience, activity medal, energy.
    static constexpr const char* kTemplates[5] = {"Fx/FlockCoin", "Fx/FlockGem", "Fx/FlockExp", "Fx/FlockMedal",
                                                  "Fx/FlockEnergy"};
    // Adds the component to `effect`, stretched over its parent as the spawn
    // parent, with the icon templates and the data file's timing.
    static UIFX_ItemFlock* Build(eng::SceneObject& effect);
    // Reads phase lengths, curves and ranges from a JSON text; false (and the
    // values it had) when the text is not the expected shape.
    bool LoadData(std::string_view json, std::string* error = nullptr);

    std::string itemTemplate1 = kTemplates[0];
    std::string itemTemplate2 = kTemplates[1];
    std::string itemTemplate3 = kTemplates[2];
    std::string itemTemplate4 = kTemplates[3];
    std::string itemTemplate5 = kTemplates[4];
    eng::Curve anim1Curve = eng::Curve::Linear();
    eng::Curve anim2Curve = eng::Curve::Linear();
    eng::Curve anim2OpacityCurve = eng::Curve::Linear();
    float randomRadius1 = 150;
    eng::Vec2 randomTimeScale{0.6f, 1.4f};
    float anim1Duration = 0.3f;
    float anim2Duration = 0.6f;
    eng::Ref<eng::RectNode> instanceSpawnRoot;
    std::vector<UIFX_ItemFlockActiveInstance> activeItemList;
    std::vector<UIFX_ItemFlockActiveInstance> activeItemListNext;
    std::function<void()> SpawnItem1FlockAction;

    // `count` icons of kind `type` (1 coin, 2 gem, 3 experience, 4 medal,
    // anything else energy) from `start` to `end` in the spawn parent's space;
    // `action` (may be empty) joins the pending callback.
    void SpawnItem1Flock(int count, eng::Vec3 start, eng::Vec3 end, int type, std::function<void()> action);
    // The lobby's swarm: 20 icons of `type` from the canvas centre to `end`
    // on the hub's effect. False, and nothing flies, without one.
    static constexpr int kLobbySwarm = 20;
    static bool SwarmInLobby(int type, eng::Vec2 end, std::function<void()> action);
    // Where a swarm toward a top-bar counter lands, in canvas space: the icon
    // of the counter's group ("Icon"), else the counter; (0, 0) for none.
    static eng::Vec2 CounterPoint(const eng::Component* counter);
    void SpawnItemAndMaintain(const std::string& itemTemplate, eng::Vec2 startPoint, eng::Vec2 endPoint,
                              float randomRadius);
    // A uniform point of the unit disc.
    static eng::Vec2 GetRandomCirclePoint();
    void UpdateAllInstance();
    // Runs and clears the pending callback.
    void callBack();

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateAllInstance(); }
};
