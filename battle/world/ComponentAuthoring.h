// An editor converter of a value component or tag: the template scene object
// holds the component's field values, and conversion adds them unchanged to
// the template entity. Converters whose component names other templates
// derive from this and fill those fields from their references.
#pragma once

#include "engine/ecs/Conversion.h"

template <class T>
class ComponentAuthoring : public eng::EntityConverter {
public:
    T value{};

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override {
        conversion.Manager().Add(entity, value);
    }
};
