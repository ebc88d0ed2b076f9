// Named states of curves over a normalised time 0..1, played on one object:
// each state may drive the position (the anchored position of a rect, else
// the local position), a uniform scale and an alpha (through a FadeGroup).
// States sit in layers; Play finds the first layer that has the name. At
// speed 0 a state holds the pose of the time it was played at, which is how
// a carousel lays its cells out by their scroll position; at another speed
// it runs on (one state length per second times the speed) and loops or holds
// at its end. An empty curve leaves that property alone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CurveState {
    std::string name;
    Curve x, y;
    Curve scale;
    Curve alpha;
    float length = 1;  // seconds at speed 1
    bool loop = false;
};

class CurveStates : public Component {
public:
    // A new empty layer; its index.
    int AddLayer();
    // Adds the state to `layer` (made when missing); a state of the same name there is replaced.
    void AddState(int layer, CurveState state);
    int LayerCount() const { return int(layers_.size()); }
    // The first layer holding `name`, -1 when none does.
    int LayerOf(std::string_view name) const;

    // Plays `name` at normalised time `time` and applies its pose at once;
    // false (and nothing changes) when no layer has it.
    bool Play(std::string_view name, float time);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // The state played last and where it stands; empty before the first Play.
    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const { return time_; }

protected:
    void OnFrame() override;

private:
    const CurveState* Find(std::string_view name) const;
    void Apply(const CurveState& state, float time);

    std::vector<std::vector<CurveState>> layers_;
    std::string current_;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace eng
