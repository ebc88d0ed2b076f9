/*
 * Publishes itself as the shared instance and spawns one sprite entity in the default world, with
 * one of two looks and a random place near the origin.
 */
#include "battle/world/GameHandler.h"

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"

GameHandler* GameHandler::instance = nullptr;

void GameHandler::OnCreate() {
    instance = this;
    SpriteSheetAnimation_Data walker;
    walker.frameCount = 3;
    walker.frameTimerCD = 100;
    walker.scaleX = walker.scaleY = 0.5f;
    // Grid and material index are chosen together.
    if (eng::Random::Range(0, 2) == 0) {
        walker.UvGrid_X = walker.UvGrid_Y = 32;
        walker.matIndex = 0;
    } else {
        walker.UvGrid_X = 1;
        walker.UvGrid_Y = 12;
        walker.matIndex = 1;
    }
    const eng::Vec3 at{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-2.5f, 2.5f), 0.0f};
    eng::World::Default().Manager().CreateWith(eng::Translation{at}, walker);
}

void GameHandler::OnDestroyed() {
    // Cleared only by its current holder, so an older handler going away does not wipe out a newer
    // one.
    if (instance == this) instance = nullptr;
}
