// GameGuidePanel: the first battle's tutorial tips: a text, optionally over a
// full-screen mask button (its first click is swallowed, later ones close the
// tip), optionally pausing the game and closing by itself after a time on real
// time. Closing the first tip of a battle shows the joystick and opens the
// second; closing any tip closes the tap hint when it is up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Label;
class Button;
}  // namespace eng

class GameGuidePanel : public eng::Component {
public:
    // Lays the tip out under `panel` (hidden) and adds the behaviour to it.
    static GameGuidePanel* Build(eng::SceneObject& panel);

    static constexpr const char* kSecondTip = "Move around and gather those gems，avoid contract with aliens！";

    eng::Ref<eng::Button> btnMask;
    eng::Ref<eng::Label> textTip;
    // Hidden whenever a tip opens or closes; its scale tween times the auto-close.
    eng::Ref<eng::SceneObject> transTip;
    int Index = 0;
    int clickIndex = 0;

    void OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime);
    void ClosePanel();
    void DelayOpen();
};
