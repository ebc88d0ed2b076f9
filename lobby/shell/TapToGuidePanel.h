// TapToGuidePanel: the tap hint over the first battle's first tip: a hand
// moving up and down and a blinking text. Its closing, by its button or by
// being hidden from outside, opens the third tip, gives the game its time
// back and finishes the control tutorial, once per opening.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng

class TapToGuidePanel : public eng::Component {
public:
    // Lays the hint out under `panel` (hidden) and adds the behaviour to it.
    static TapToGuidePanel* Build(eng::SceneObject& panel);

    static constexpr const char* kThirdTip = "Watch out! A bold wave of enemies is coming into impact!";

    eng::Ref<eng::Image> moveImg;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Label> Tip;
    int ClickIndex = 0;

    void OpenPanel();
    void Close();

protected:
    void OnDisabled() override;

private:
    bool open_ = false;
};
