/*
 * Turns a curve's floating-point value into a whole offset; NaN is caught first, because
 * std::clamp would let it through to the integer cast.
 */
#include "lobby/shell/ChangeTypeBase.h"

#include <algorithm>
#include <cmath>

ChangeTypeBase::ChangeTypeBase(int32_t start, int32_t target, float length)
    : startNum(start), targetNum(target), duration(length) {}

int64_t ChangeTypeBase::Offset(double value) const {
    if (std::isnan(value)) return 0;
    const double span = double(Delta());
    return int64_t(std::trunc(std::clamp(value, std::min(0.0, span), std::max(0.0, span))));
}
