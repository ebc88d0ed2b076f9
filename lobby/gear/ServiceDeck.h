// ServiceDeck: one slot of the equipment view, with the cell worn there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/EquipItem.h"

class ServiceDeck : public eng::Component {
public:
    eng::Ref<EquipItem> BindEquip;
};
