// A skeletal animation on a scene object in the world (heroes, bosses,
// effects): plays the animations of its skeleton data by name on tracks.
// It advances with the object's per-frame step on scaled time, times its own
// time scale, so it stops while the game is paused and while the object is
// inactive.
#pragma once

#include "engine/anim2d/SkeletonState.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace eng {

class Skeleton : public Component {
public:
    Skeleton() = default;
    explicit Skeleton(std::string_view dataName) { Load(dataName); }

    // Reads "Skeletons/<dataName>"; false (logged) when it cannot. Drops what played.
    bool Load(std::string_view dataName);
    SkeletonState& State() { return state_; }
    const SkeletonState& State() const { return state_; }

protected:
    void OnFrame() override;

private:
    SkeletonState state_;
};

}  // namespace eng
