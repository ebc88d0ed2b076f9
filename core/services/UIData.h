// UIData: the scene's sprites for UIConst, handed over when it starts.
#pragma once

#include "core/services/UIConst.h"
#include "engine/scene/Component.h"

class UIData : public eng::Component {
public:
    UIConst::Sprites spriteQualityBg;
    UIConst::Sprites spriteEquipTypeIcon;
    UIConst::Sprites spriteEquipTypeIconBg;
    UIConst::Sprites QualityDot;
    UIConst::Sprites QualityLock;
    UIConst::Sprites Drawings;

protected:
    void OnFirstFrame() override;
};
