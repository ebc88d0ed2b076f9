// OccupationPanel: the occupation card choice. Nothing in the battle opens
// it; the HUD counts it as a modal panel while it is shown. Showing it fills
// its items for the hero's level and occupation; choosing one adds the card
// to the hero's occupation cards and closes the panel.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
}
class OccupationItem;

class OccupationPanel : public eng::Component {
public:
    static eng::Ref<OccupationPanel> Instance;

    // Lays out the panel (hidden) under `parent`: child 0 "Root" holds one
    // item per id.
    static OccupationPanel* Build(eng::SceneObject& parent, const std::vector<std::string>& ids);

    std::vector<eng::Ref<OccupationItem>> Items;
    std::vector<std::string> ItemId;  // one card id per item
    bool isSelect = false;
    int Type = 0;

    // Setting it true disables every item's button.
    void SetIsSelect(bool value);
    void Choose(OccupationItem& item);
    void ClosePanel();

protected:
    void OnCreate() override;
    void OnEnabled() override;
};
