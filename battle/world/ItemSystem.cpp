/*
 * Works in two steps each frame. The first walks the items in reach, records their removal and
 * starts the effect of their kind. The second widens the reach of the stones once canPickUp is
 * set, which the magnet's callback does when the hero manager calls it. That flag is the only link
 * between the two steps.
 */
#include "battle/world/ItemSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/ItemKind.h"
#include "battle/world/ItemTag.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/World.h"

ItemSystem::ItemSystem() : eng::System("ItemSystem") {}

void ItemSystem::OnCreate() {
    items_ = MakeQuery(eng::QueryDesc().All<ItemTag, EntitySceneObjectComponent, eng::Translation>());
    stones_ = MakeQuery(eng::QueryDesc().All<ExpTag, eng::Translation>());
    RequireMatches(items_);
    RequireMatches(stones_);
}

void ItemSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 p = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();

    std::vector<eng::Entity> list;
    // Listed first, so the effects below run outside a query walk; the list index also serves as
    // the sort key of the removal.
    items_.Collect(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const eng::Entity e = list[i];
        // Height is ignored, and an item exactly 0.5 away is taken.
        if (BattleMath::Dist2D(p, m.Get<eng::Translation>(e).value) > 0.5f) continue;
        // A copy, so it stays readable whatever the calls below do to the world.
        const ItemTag item = m.Get<ItemTag>(e);
        const auto link = m.GetManaged<EntitySceneObjectComponent>(e);
        eng::SceneObject* go = link ? link->sceneObject.Get() : nullptr;
        // Recorded before the kind is looked at, so an item of an unknown kind goes too, without
        // effect.
        w.Destroy(int(i), e);
        switch (ItemKind(item.Kind)) {
            case ItemKind::Treasure:
                if (UIManager* ui = UIManager::Instance.Get()) ui->OpenTreasure(item.Value);
                break;
            case ItemKind::Meat:
                if (hero) hero->MeatAdd(go);
                break;
            case ItemKind::Magnet:
                if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(18);
                if (hero) {
                    // The callback may run in a later frame, so it holds a reference it can test
                    // instead of the raw pointer.
                    const eng::Ref<HeroManager> keep(hero);
                    hero->PickupMagnet(go, [keep] {
                        if (keep) keep->canPickUp = true;
                    });
                }
                break;
            default:
                break;
        }
    }
    if (hero && hero->canPickUp) {
        // Reaches only the stones that exist now; one dropped later keeps its own radius.
        stones_.ForEach<ExpTag>([](ExpTag& tag) { tag.checkDist = 9999; });
        // Reset so that one magnet widens the stones once, not every frame.
        hero->canPickUp = false;
    }
}
