/*
 * Turns one slot around the ring and lays its idle sword on it, which also brings back a sword
 * hidden after its flight.
 */
#include "battle/heroes/Hero12Pos.h"

#include "battle/heroes/Hero12Sword.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void Hero12Pos::OnFirstFrame() {
    // Index 3 starts 90 degrees round, so even spacing needs the slots to share one starting
    // place.
    if (const eng::SceneObject* ring = Owner().Parent())
        GetTransform().RotateAround(ring->GetTransform().Position(), kSpacing * static_cast<float>(Index));
}

void Hero12Pos::OnFrame() {
    // A step a rendered frame: the ring turns faster at a higher frame rate.
    if (eng::Time::Scale() == 0) return;
    if (const eng::SceneObject* ring = Owner().Parent())
        GetTransform().RotateAround(ring->GetTransform().Position(), kStep);
    Hero12Sword* sword = BindSword.Get();
    if (!sword || !sword->IsShow || sword->IsAkting) return;
    eng::SceneObject& o = sword->Owner();
    o.SetActive(true);
    // Local values are copied, so sword and slot need the same parent.
    o.GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    o.GetTransform().SetLocalEulerZ(GetTransform().LocalEulerZ());
}
