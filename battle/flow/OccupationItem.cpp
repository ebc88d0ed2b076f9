#include "battle/flow/OccupationItem.h"

#include "battle/flow/OccupationPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void OccupationItem::OnEnabled() {
    // The button is wired the first time the item shows, not before.
    if (listening_ || !btn_Select) return;
    listening_ = true;
    btn_Select->OnClickEvent().AddListener([this] { OnClickBtnSelect(); });
}

void OccupationItem::Init(const std::string& id, int type, int) {
    Owner().SetActive(true);
    ItemId = id;
    OccType = type;
}

void OccupationItem::OnClickBtnSelect() {
    if (OccupationPanel* panel = OccupationPanel::Instance.Get()) panel->Choose(*this);
}
