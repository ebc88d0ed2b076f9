/*
 * Hands this component's six sprite lists to UIConst's static look-ups on its first frame.
 */
#include "core/services/UIData.h"

void UIData::OnFirstFrame() {
    UIConst::InitSprites(spriteQualityBg, spriteEquipTypeIcon, spriteEquipTypeIconBg, QualityDot, QualityLock,
                         Drawings);
}
