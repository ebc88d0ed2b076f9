// ItemSystem: collects the field pick-ups (magnet, meat, treasure) the hero
// comes within 0.5 of, and after a magnet pick-up has finished gives every
// stone on the map a pick-up radius of 9999 (main thread).
#pragma once

#include "engine/ecs/System.h"

class ItemSystem : public eng::System {
public:
    ItemSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query items_;
    eng::Query stones_;
};
