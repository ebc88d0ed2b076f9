// EaseoutType: a counting curve, slow end: sin(u × π/2) × Δ, u = t / d in single precision, the rest in double.
#pragma once

#include "lobby/shell/ChangeTypeBase.h"

class EaseoutType : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int64_t ChangeText(float time) const override;
};
