// PopUpGiftBagPanel: the pop-up pack offers (energy, hero, gear). So far its least form.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class PopUpGiftBagPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object and adds the component.
    static PopUpGiftBagPanel* Build(eng::SceneObject& panel);

    // type 1 energy, 2 hero, 3 gear.
    void OpenPanel(int type);
    // After a battle: decides which pack offers open.
    static void OpenCountAndType();
    // Adds the running packs to the home view's pack group.
    static void AddBtnIndex();
    // Seconds left of a pack's offer (999999 when none); 0: the least of the three.
    static long long GetLestTime(int type = 0);
};
