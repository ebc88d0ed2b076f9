// CharShowPanel: the full-screen showcase of a newly drawn hero: the one
// picture named by the hero id scales in; a tap on the close button hides it
// and lets the chest opening go on to the next hero.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class CharShowPanel : public eng::Component {
public:
    static inline eng::Ref<CharShowPanel> Instance;

    // Lays the showcase out under its hidden object `panel`, one picture
    // for each of `heroIds`, and adds the component.
    static CharShowPanel* Build(eng::SceneObject& panel, const std::vector<std::string>& heroIds);
    // As above for the heroes of the hero table.
    static CharShowPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::SceneObject> rolesShownTra;  // children named by hero id
    eng::Ref<eng::Button> btn_Close;

    // Shows the picture named `charID` (none for an unknown id) and scales it in.
    void OpenPanel(const std::string& charID);
    void OnClickBtnClose();

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
};
