/*
 * Builds the rocket query and makes a match the condition for updating.
 */
#include "battle/world/RocketSystem.h"

#include "battle/world/RocketTag.h"
#include "engine/ecs/World.h"

RocketSystem::RocketSystem() : eng::System("RocketSystem") {}

void RocketSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<RocketTag, eng::Translation>());
    RequireMatches(query_);
}
