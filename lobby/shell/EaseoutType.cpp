/*
 * Follows a quarter sine wave: a third of the duration already hands Offset about half of Delta().
 */
#include "lobby/shell/EaseoutType.h"

#include <cmath>

int64_t EaseoutType::ChangeText(float time) const {
    const float u = time / duration;
    return Offset(std::sin(double(u) * 1.5707963267948966) * double(Delta()));
}
