// BaseViewRoleMove: a figure that walks a loop of way-points on scaled time;
// after the last it jumps back to the first and stays there for the first
// point's time before walking on. Runs for as long as its object lives.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace eng {
class Skeleton;
}  // namespace eng

struct MoveData {
    eng::Vec2 movePos;  // local x, y of the way-point
    std::string AniName;
    float TimeSpeed = 0;  // seconds to reach it
};

class BaseViewRoleMove : public eng::Component {
public:
    eng::Ref<eng::Skeleton> sa;
    int Index = 0;
    std::vector<MoveData> moveDatas;

protected:
    void OnFirstFrame() override;

private:
    void MoveTo(int index);
    void Arrived();
};
