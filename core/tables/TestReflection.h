// TestReflection: a developer test component, acting only where a scene holds
// it: fills TestReflectionClass::Tables with two rows on creation.
#pragma once

#include "engine/scene/Component.h"

class TestReflection : public eng::Component {
protected:
    void OnCreate() override;
};
