// CharAdsFreePanel: the offer of a level's trial hero before a battle: the
// hero's model and name, a button that plays a rewarded ad and then takes the
// hero along, and a close button that plays with the player's own hero. The
// caller sets both actions before opening; they stay until set again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class RoleItem;
namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class CharAdsFreePanel : public eng::Component {
public:
    static constexpr int kAdPlacement = 11;

    // Lays the panel out under its (hidden) object, the hub's "CharAdsFreePanel":
    // child 0 the shade, child 1 the frame that pops up.
    static CharAdsFreePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Label> textName;
    eng::Ref<eng::Button> getBtn;
    eng::Ref<eng::Button> closeBtn;
    // One hero model per hero, each named by its hero id.
    eng::Ref<eng::SceneObject> traRole;
    // The trial hero's cell; the trial start fills it. It stays out of sight.
    eng::Ref<RoleItem> tryRole;
    std::function<void()> CloseAction;
    std::function<void()> GetAction;

    // Shows the offer of hero `openName`.
    void OpenPanel(const std::string& openName);

private:
    void OnGet();
    void OnClose();
    void SetButtons(bool usable);

    bool adRunning_ = false;
};
