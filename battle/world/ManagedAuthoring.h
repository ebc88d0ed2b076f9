// An editor converter of a managed component: conversion gives the template
// entity its own copy of the component, holding the editor's scene-object
// references unchanged.
#pragma once

#include <memory>

#include "engine/ecs/Conversion.h"
#include "engine/scene/Component.h"

template <class T>
class ManagedAuthoring : public eng::Component, public eng::EntityConverter {
public:
    T value;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override {
        conversion.Manager().AddManaged(entity, std::make_shared<T>(value));
    }
};
