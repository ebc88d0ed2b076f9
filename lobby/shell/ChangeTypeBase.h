// ChangeTypeBase: the curve of one count of a CountingNumber, from startNum
// to targetNum over duration seconds.
#pragma once

#include <cstdint>

class ChangeTypeBase {
public:
    ChangeTypeBase(int32_t startNum, int32_t targetNum, float duration);
    virtual ~ChangeTypeBase() = default;

    // The offset from startNum after `time` seconds, truncated toward zero.
    // Wider than the counted values: a count from INT32_MIN to INT32_MAX
    // spans more than they hold.
    virtual int64_t ChangeText(float time) const = 0;

    int32_t startNum = 0;
    int32_t targetNum = 0;
    float duration = 0;

protected:
    int64_t Delta() const { return int64_t{targetNum} - startNum; }
    // A curve value as an offset: truncated, and nothing beyond the span for
    // a time past the end (or a NaN from a zero duration).
    int64_t Offset(double value) const;
};
