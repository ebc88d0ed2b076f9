// GridLayoutFit: spreads a grid's columns over the canvas width (as many
// whole cells as fit, less one, with the room left shared out as spacing)
// and makes the grid as tall as its rows. An optional strip (Drawings)
// stands right under the last row. Refits when the child count changes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GridLayout;
class RectNode;
}  // namespace eng

class GridLayoutFit : public eng::Component {
public:
    static constexpr float kDrawingsRoom = 420;  // the strip's height under the grid

    eng::Ref<eng::GridLayout> gridLayout;
    eng::Ref<eng::RectNode> canvas;    // found by the name "Canvas"
    eng::Ref<eng::RectNode> Drawings;  // optional
    int Number = 1;                    // columns
    int curChildCount = 0;
    bool isFrist = true;

    void FitColumns();
    void FitHeight(int columns);

protected:
    // Shown: finds "Canvas" only when it has none.
    void OnEnabled() override { FindAndFit(false); }
    void OnFirstFrame() override { FindAndFit(true); }
    void OnFrame() override;

private:
    void FindAndFit(bool find);
};
