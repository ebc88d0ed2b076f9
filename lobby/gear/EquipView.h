// EquipView: the lobby's equipment view. So far its slots in order and the
// refresh of the totals it shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/ServiceDeck.h"

#include <vector>

class EquipView : public eng::Component {
public:
    std::vector<eng::Ref<ServiceDeck>> ServiceDecks;

    // Shows the player's new HP and attack totals.
    void RefreshValue();
    int RefreshCount() const { return refreshCount_; }

private:
    int refreshCount_ = 0;
};
