/*
 * Selects entities with both a TemplateTag and a translation, and hands the inherited
 * MoveLinkedObjects the member that holds each one's scene object.
 */
#include "battle/world/TemplateSystem.h"

#include "battle/world/TemplateTag.h"
#include "engine/ecs/World.h"

TemplateSystem::TemplateSystem()
    : QuerySystem("TemplateSystem", eng::QueryDesc().All<TemplateTag, eng::Translation>()) {}

void TemplateSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("TemplateSystem", [](eng::World& w) { w.AddSystem<TemplateSystem>(); });
}

void TemplateSystem::OnUpdate() { MoveLinkedObjects(&TemplateTag::template_); }
