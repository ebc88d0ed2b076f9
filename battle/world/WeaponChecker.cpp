/*
 * Gathers the weapon positions each update, rebuilds the grid from them and asks it about every
 * bullet. Removals are recorded in a command buffer, not made during the walk.
 */
#include "battle/world/WeaponChecker.h"

#include "battle/world/BulletTag.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/World.h"

namespace {
constexpr float kCancelReach = 0.2f;
}

WeaponChecker::WeaponChecker() : eng::System("WeaponChecker") {}

void WeaponChecker::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<BulletTag, eng::Translation>());
    weapons_ = MakeQuery(eng::QueryDesc().All<WeaponComponent, eng::Translation>());
    RequireMatches(query_);
}

void WeaponChecker::OnUpdate() {
    // Clearing keeps the vector's capacity for the next frame.
    centres_.clear();
    weapons_.ForEach<const eng::Translation>(
        [&](const eng::Translation& t) { centres_.push_back(eng::Vec2(t.value.x, t.value.y)); });
    if (centres_.empty()) return;
    grid_.BuildPoints(centres_, kCancelReach);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<const eng::Translation>([&](eng::Entity e, int i, const eng::Translation& t) {
        // The true makes the test inclusive, so a bullet at exactly the reach goes too.
        if (grid_.AnyWithin({t.value.x, t.value.y}, true)) w.Destroy(i, e);
    });
}
