// BaseView: the Base tab. Its museum button opens the artifact loadout; each
// showing asks the server for the artifact list, refreshes the collection's
// cells from the reply and lights the museum dot, which the Base tab's dot
// mirrors when the view is shown and hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

class BaseView : public eng::Component {
public:
    static BaseView* Build(eng::SceneObject& view);

    eng::Ref<eng::Button> btn_Museum;

    void OnClickBtnMuseum();
    static bool HasSomething();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool built = false;
    eng::SceneObject* Dot() const;
    void MirrorDot() const;
};
