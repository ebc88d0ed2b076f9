// CharAdsFreePanel: the offer of a level's trial hero before a battle: the
// hero's picture and name, a button that plays a rewarded ad and then takes
// the hero along, and a close button that plays with the player's own hero.
// The caller sets both actions before opening. So far its least form: the
// hero screens complete it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class RoleItem;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class CharAdsFreePanel : public eng::Component {
public:
    static constexpr int kAdPlacement = 11;

    // Lays the panel out under its (hidden) object, the hub's "CharAdsFreePanel".
    static CharAdsFreePanel* Build(eng::SceneObject& panel);

    std::function<void()> GetAction;
    std::function<void()> CloseAction;
    // The trial hero's cell.
    eng::Ref<RoleItem> tryRole;
    eng::Ref<eng::SceneObject> body;
    eng::Ref<eng::Image> image_hero;
    eng::Ref<eng::Label> text_name;
    eng::Ref<eng::Button> btn_get;
    eng::Ref<eng::Button> btn_close;

    void OpenPanel(const std::string& heroId);

private:
    void Close();
    void Get();
};
