// TipItemFrame: the small tooltip with an item's name and description that a
// tappable reward cell opens next to itself. Near a screen edge it uses the
// layout whose tail points back from that edge; the next touch closes it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace eng {
class SceneObject;
class Label;
}  // namespace eng

class TipItemFrame : public eng::Component {
public:
    // Lays the tooltip out under its (hidden) object and adds the component.
    static TipItemFrame* Build(eng::SceneObject& frame);

    eng::Ref<eng::SceneObject> trans_CenterRoot;
    eng::Ref<eng::SceneObject> trans_LeftRoot;
    eng::Ref<eng::SceneObject> trans_RigthRoot;
    eng::Ref<eng::Label> text_name;
    eng::Ref<eng::Label> text_des;
    bool IsLOCK = false;  // the opening plays; further openings are ignored

    // Opens the tooltip of item row `itemid` at `showPos` (canvas-local).
    void OpenFrame(int32_t itemid, eng::Vec2 showPos);
    void CloseFrame();
    // 1 centred, 2 the left layout (near the left edge), 3 the right layout.
    int shownType(eng::Vec2 showPos) const;
    // Half the width of the scene object "Canvas" (540 without one).
    static float CanvasHalfWidth();

protected:
    void OnFrame() override;
};
