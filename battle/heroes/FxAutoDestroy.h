// FxAutoDestroy: an effect stand-in that ends itself `seconds` (scaled) after
// it is made, as the effects it stands for do when they have played.
#pragma once

#include "engine/scene/Component.h"

class FxAutoDestroy : public eng::Component {
public:
    explicit FxAutoDestroy(float seconds = 1) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }

protected:
    void OnCreate() override;

private:
    float seconds_;
};
