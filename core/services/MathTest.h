// MathTest and PerTest: developer test components left in the build.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class MathTest : public eng::Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    eng::Vec3 origin_{0, 0, 0};
};

class PerTest : public eng::Component {};
