// Hero12Pos: one orbit slot of hero 12's ring, 30 degrees from the next. It
// turns about the ring centre one degree a rendered frame (not a second)
// while the game is not paused, and keeps its sword on it while the sword is
// shown and not striking.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Hero12Sword;

class Hero12Pos : public eng::Component {
public:
    eng::Ref<Hero12Sword> BindSword;
    int Index = 0;  // 0..11

    static constexpr float kStep = 1;      // degrees a frame
    static constexpr float kSpacing = 30;  // degrees between slots

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
