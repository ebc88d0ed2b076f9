// TipRwardFrame: the tooltip listing what a reward box may give, as a row of
// display-only reward cells next to the touched box. Its background widens
// with the number of cells; near a screen edge it uses the left or right
// layout. The next touch or a view change closes it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <array>
#include <vector>

namespace eng {
class SceneObject;
class Image;
}  // namespace eng

class TipRwardFrame : public eng::Component {
public:
    // Lays the tooltip out under its (hidden) object and adds the component.
    static TipRwardFrame* Build(eng::SceneObject& frame);

    eng::Ref<eng::SceneObject> trans_Root;
    eng::Ref<eng::SceneObject> trans_Rewards;
    eng::Ref<eng::Image> img_FitImg;
    eng::Ref<eng::SceneObject> trans_RootLeft;
    eng::Ref<eng::SceneObject> trans_RewardsLeft;
    eng::Ref<eng::Image> img_FitLeftImg;
    eng::Ref<eng::SceneObject> trans_RootRight;
    eng::Ref<eng::SceneObject> trans_RewardsRight;
    eng::Ref<eng::Image> img_FitRightImg;
    bool IsLOCK = false;  // the opening plays; further openings are ignored

    // Opens the list of the reward rows `dataOrderIds` at `showPos` (canvas-local).
    void OpenFrame(eng::Vec2 showPos, const std::vector<int>& dataOrderIds);
    // Hides the tooltip and destroys its cells.
    void CloseFrame();
    // 1 centred, 2 left, 3 right.
    int shownType(eng::Vec2 showPos, int num) const;

protected:
    void OnFrame() override;
    void OnDestroyed() override { IsLOCK = false; }

private:
    // The three backgrounds' widths as laid out, for one cell.
    std::array<float, 3> fitWidths_{0, 0, 0};
};
