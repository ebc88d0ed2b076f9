// DrawingItem: the label of the player's blueprints of one slot ("x 3"),
// rewritten on every blueprint change while it lives.
#pragma once

#include "core/player/EquipType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

class PropsData;
namespace eng {
class Label;
}

class DrawingItem : public eng::Component {
public:
    ::EquipType EquipType = ::EquipType::Necklace;
    // The child "number".
    eng::Ref<eng::Label> text_number;

    void Refresh();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // The consumables subscribed to (the player's may be replaced by a new login).
    std::weak_ptr<::PropsData> props_;
    int subscription_ = -1;
};
