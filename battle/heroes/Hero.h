// Hero: a hero with no weapon and no per-frame step of its own; a template
// carrying it gets neither the base's per-frame step.
#pragma once

#include "battle/heroes/HeroBase.h"

class Hero : public HeroBase {
protected:
    void OnFrame() override {}
};
