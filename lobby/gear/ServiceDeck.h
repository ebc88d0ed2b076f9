// ServiceDeck: one worn slot of the equipment view: the slot it holds, its
// own cell (hidden while nothing is worn) and the cell bound as worn. Its
// first child is the wear effect, whose material turns by "_RotateSpeed".
#pragma once

#include "core/player/EquipType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/gear/EquipItem.h"

namespace eng {
class RectNode;
}

class ServiceDeck : public eng::Component {
public:
    ::EquipType EquipType = ::EquipType::Necklace;
    // The worn item's cell (always ObjEquip when set), empty while nothing is worn.
    eng::Ref<EquipItem> BindEquip;
    eng::Ref<EquipItem> ObjEquip;

    eng::RectNode* Rect() const;
    // The wear effect: the first child turns up to speed 1 and back to 0 in 0.5 s each, then hides.
    void ShownLine();
};
