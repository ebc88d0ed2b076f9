/*
 * Hands Offset the share of Delta() that matches the elapsed time: half the duration, half the
 * change.
 */
#include "lobby/shell/LinearType.h"

int64_t LinearType::ChangeText(float time) const {
    const float u = time / duration;
    return Offset(double(u * float(Delta())));
}
