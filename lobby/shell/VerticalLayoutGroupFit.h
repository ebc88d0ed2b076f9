// VerticalLayoutGroupFit: makes its column as tall as all its children
// (active or not), spacing and top and bottom padding included, every frame.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class VerticalLayout;
class RectNode;
}  // namespace eng

class VerticalLayoutGroupFit : public eng::Component {
public:
    eng::Ref<eng::VerticalLayout> _verticalLayoutGroup;
    eng::Ref<eng::RectNode> _rectTransform;

protected:
    void OnFirstFrame() override { Fetch(); }
    void OnFrame() override;

private:
    void Fetch();
};
