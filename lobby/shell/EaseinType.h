// EaseinType: a counting curve, slow start: u × (u × Δ) with u = t / d, in single precision.
#pragma once

#include "lobby/shell/ChangeTypeBase.h"

class EaseinType : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    int64_t ChangeText(float time) const override;
};
