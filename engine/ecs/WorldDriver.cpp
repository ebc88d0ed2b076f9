/*
 * Hooks the default world's update into the loop, with one hook at a time.
 */
#include "engine/ecs/WorldDriver.h"

#include "engine/ecs/World.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace eng {

namespace {
int hookId = -1;
}

void WorldDriver::Attach() {
    if (hookId >= 0) return;
    hookId = Loop::AddHook(Phase::World, [] {
        // Looked up each frame, so a remade world needs no new hook.
        if (World* world = World::DefaultIfMade()) world->Update(Time::Delta());
    });
}

void WorldDriver::Detach() {
    if (hookId < 0) return;
    Loop::RemoveHook(hookId);
    hookId = -1;
}

}  // namespace eng
