#include "lobby/gear/EquipView.h"

// The view's texts come with the lobby screens; until then it only counts.
void EquipView::RefreshValue() { ++refreshCount_; }
