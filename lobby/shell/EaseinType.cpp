/*
 * Squares the elapsed share: half the duration hands Offset a quarter of Delta().
 */
#include "lobby/shell/EaseinType.h"

int64_t EaseinType::ChangeText(float time) const {
    const float u = time / duration;
    return Offset(double(u * (u * float(Delta()))));
}
