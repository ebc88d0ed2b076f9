// OccupationItem: one choice of the occupation panel: a card id and the
// occupation type it gives the hero.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class Button;
}

class OccupationItem : public eng::Component {
public:
    eng::Ref<eng::Button> btn_Select;
    std::string ItemId;
    int OccType = 0;

    // Shows the item with its card and type; the last argument is unused.
    void Init(const std::string& id, int type, int unused);
    void OnClickBtnSelect();

protected:
    void OnEnabled() override;

private:
    bool listening_ = false;
};
