/*
 * Real clicks and Press share one path, which does nothing unless interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace eng
