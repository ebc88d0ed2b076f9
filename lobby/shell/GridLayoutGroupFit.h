// GridLayoutGroupFit: makes its grid as tall as its rows of HangCount cells,
// every frame.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GridLayout;
class RectNode;
}  // namespace eng

class GridLayoutGroupFit : public eng::Component {
public:
    int HangCount = 5;  // cells per row
    eng::Ref<eng::GridLayout> _gridLayoutGroup;
    eng::Ref<eng::RectNode> _rectTransform;
    float y = 0;  // the last height

protected:
    void OnFirstFrame() override { Fetch(); }
    void OnFrame() override;

private:
    void Fetch();
};
