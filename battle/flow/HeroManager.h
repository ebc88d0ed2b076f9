// HeroManager: the hero's battle state. For now only the main-weapon charge
// total that the attack-speed card shortens; the battle flow fills in the rest.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class HeroManager : public eng::Component {
public:
    static eng::Ref<HeroManager> Instance;

    float TotalMana = 0;

    // Cuts TotalMana by (0.1 + 0.0003 x the artifact level of museum id 209)
    // per attack-speed level; repeated cuts compound.
    void TotalManaChange();

protected:
    void OnCreate() override { Instance = this; }
};
