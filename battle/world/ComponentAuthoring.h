// An editor converter of a value component or tag: a scene component on a
// template object that holds the component's field values; conversion adds
// them unchanged to the template entity. Converters whose component names
// other templates derive from this and fill those fields from their
// template paths.
#pragma once

#include "engine/ecs/Conversion.h"
#include "engine/scene/Component.h"

template <class T>
class ComponentAuthoring : public eng::Component, public eng::EntityConverter {
public:
    T value{};

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override {
        conversion.Manager().Add(entity, value);
    }
};
