// LinearType: a counting curve, even: (t / d) × Δ in single precision.
#pragma once

#include "lobby/shell/ChangeTypeBase.h"

class LinearType : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int64_t ChangeText(float time) const override;
};
