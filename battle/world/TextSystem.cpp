#include "battle/world/TextSystem.h"

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/TextTag.h"
#include "engine/ecs/World.h"

TextSystem::TextSystem() : eng::System("TextSystem") {}

void TextSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<TextTag, eng::Translation, SpriteSheetAnimation_Data>());
    RequireMatches(query_);
}

void TextSystem::Step(TextTag& tag, eng::Vec3& pos, SpriteSheetAnimation_Data& d, float dt, bool& gone) {
    gone = false;
    if (tag.part == 0) {
        if (d.scaleX < 0.15f) {
            d.scaleX += dt;
            d.scaleY += dt;
            pos.y += 0.6f * dt;
            pos.z = -5;
        } else {
            tag.part = 1;
        }
    } else if (tag.part == 1) {
        pos.y += 0.6f * dt;
        pos.z = -5;
        tag.recTime += dt;
        if (tag.recTime >= 0.4f) tag.part = 2;
    } else {
        if (d.scaleX > 0) {
            d.scaleX -= dt / 3;
            d.scaleY -= dt / 3;
            d.color.a -= 3 * dt;
        }
        gone = d.scaleX <= 0;
    }
}

void TextSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEachParallel<TextTag, eng::Translation, SpriteSheetAnimation_Data>(
        [&](eng::Entity e, int i, TextTag& tag, eng::Translation& t, SpriteSheetAnimation_Data& d) {
            bool gone = false;
            Step(tag, t.value, d, dt, gone);
            if (gone) w.Destroy(i, e);
        },
        128);
}
