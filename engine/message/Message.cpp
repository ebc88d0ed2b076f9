/*
 * Resets both flags; neither Allocate nor Release in ObjectPool does it.
 */
#include "engine/message/Message.h"

namespace eng {

void Message::Clear() {
    sent_ = false;
    handled_ = false;
}

}  // namespace eng
