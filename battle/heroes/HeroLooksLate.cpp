/*
 * Builds placeholder templates for heroes 9 to 12, 14 to 17 and 19 and for their effects. Each
 * hero has one function here, which passes HeroLooks the callbacks that add the hero class and its
 * extra children, then registers the effect paths that hero uses. Children and points are found by
 * name, so the strings here have to match what the hero classes look up. HeroLooksLate::Register
 * runs the functions one after another; they share no state and no paths, so their order is free.
 */
#include "battle/heroes/HeroLooksLate.h"

#include "battle/heroes/Hero10.h"
#include "battle/heroes/Hero9.h"
#include "battle/heroes/Hero11.h"
#include "battle/heroes/Hero12.h"
#include "battle/heroes/Hero12Pos.h"
#include "battle/heroes/Hero12Sword.h"
#include "battle/heroes/Hero14.h"
#include "battle/heroes/Hero15.h"
#include "battle/heroes/Hero16.h"
#include "battle/heroes/Hero17.h"
#include "battle/heroes/Hero19.h"
#include "battle/heroes/HeroLooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr eng::Color kOrange{1.0f, 0.55f, 0.1f, 1};
constexpr eng::Color kGold{1.0f, 0.8f, 0.3f, 1};
constexpr eng::Color kRed{1.0f, 0.2f, 0.15f, 1};
constexpr eng::Color kCyan{0.3f, 0.95f, 1.0f, 1};
constexpr eng::Color kGreen{0.3f, 1.0f, 0.4f, 1};
constexpr eng::Color kPurple{0.7f, 0.3f, 1.0f, 1};
constexpr eng::Color kViolet{0.35f, 0.1f, 0.6f, 1};
constexpr eng::Color kSilver{0.8f, 0.9f, 1.0f, 1};

// Registers a hero whose children come first: `classFirst` stays false, so `extra` has built its
// children by the time HeroClass is added, and a class that looks them up as it is made finds
// them.
template <class HeroClass>
void Hero(int id, HeroLooks::Extra extra = {}) {
    HeroLooks::RegisterHeroWith(id, [](eng::SceneObject& root) { root.AddComp<HeroClass>(); }, std::move(extra));
}

// An empty child that only marks a place: it gets no quad. `at` is in the parent's space, so the
// point moves, turns and scales with the parent.
eng::SceneObject* Point(eng::SceneObject& parent, const char* name, eng::Vec3 at) {
    eng::SceneObject* p = eng::SceneObject::Create(name, &parent);
    p->GetTransform().SetLocalPosition(at);
    return p;
}

void RegisterHero9() {
    Hero<Hero9>(9, [](eng::SceneObject& root) { HeroLooks::AddChild(root, "Crosshair", {30, 30}, kCyan, true); });
    // No `life` is given, so these three do not end themselves; whatever spawns them has to decide
    // when they go.
    HeroLooks::RegisterEffect("Fx/FX_S_Boss_Bai1", {90, 30}, kCyan);
    HeroLooks::RegisterEffect("Fx/FX_S_Boss_Bai3", {110, 36}, kCyan);
    HeroLooks::RegisterEffect("Fx/FX_S_Boss_Bai4_1", {110, 36}, kGold);
}

void RegisterHero10() {
    Hero<Hero10>(10, [](eng::SceneObject& root) {
        // Both effect children start hidden and stay so until something activates them. Tra_insPos
        // is a bare point 0.4 to the right of the hero's origin.
        HeroLooks::AddChild(root, "FxJ_state", {170, 170}, kGold, false);
        HeroLooks::AddChild(root, "FxJ_fire", {90, 90}, kOrange, false);
        Point(root, "Tra_insPos", {0.4f, 0, 0});
    });
    // One-shot effects: each ends itself after half a second, so a spawner need not keep track of
    // them.
    HeroLooks::RegisterEffect("Fx/FX_J010_atkend_1", {100, 100}, kOrange, 0.5f);
    HeroLooks::RegisterEffect("Fx/FX_J010_atkend_2", {150, 150}, kOrange, 0.5f);
    HeroLooks::RegisterEffect("Fx/FX_J010_skill", {130, 130}, kGold, 0.5f);
}

void RegisterHero11() {
    Hero<Hero11>(11, [](eng::SceneObject& root) { HeroLooks::AddChild(root, "SkillFx", {110, 110}, kCyan, false); });
    HeroLooks::RegisterEffect("Fx/FX_J011_atkend_1", {30, 30}, kRed);
    HeroLooks::RegisterEffect("Fx/FX_J011_atkend_1_1", {40, 40}, kRed);
    HeroLooks::RegisterEffect("Fx/FX_J011_atkend_2", {80, 80}, kOrange);
    HeroLooks::RegisterEffect("Fx/FX_J011_atkend_2_1", {110, 110}, kOrange);
}

void RegisterHero12() {
    Hero<Hero12>(12, [](eng::SceneObject& root) {
        HeroLooks::AddChild(root, "FxFire", {100, 100}, kRed, false);
        // Swords and their slots hang under one ring centre. Every slot starts
        // at the top of the ring and turns to its own place when it is first
        // active; the swords wait hidden until their level needs them.
        constexpr float kRadius = 1.2f;
        eng::SceneObject* ring = Point(root, "Ring", {0, 0, 0});
        // Carries the swords from the first loop to the second, where slot i is bound to sword i.
        // It only borrows the pointers; the components belong to their scene objects.
        std::vector<Hero12Sword*> swords;
        for (int i = 0; i < 12; ++i) {
            eng::SceneObject* o = Point(*ring, ("Sword" + std::to_string(i)).c_str(), {0, kRadius, 0});
            // The sword object is switched off before its component is added, so Hero12Sword joins
            // an object that is already inactive.
            o->SetActive(false);
            // Fx1 is active and Fx6 is not, but neither can be seen while the sword itself is off.
            // Once the sword is activated, the silver look shows and the gold one still waits for
            // its own activation.
            HeroLooks::AddChild(*o, "Fx1", {16, 50}, kSilver, true);
            HeroLooks::AddChild(*o, "Fx6", {20, 60}, kGold, false);
            Hero12Sword* s = o->AddComp<Hero12Sword>();
            // Swords are bound to the ring centre, not to the hero's root object.
            s->bindingModel = ring;
            swords.push_back(s);
        }
        for (int i = 0; i < 12; ++i) {
            // Unlike the swords, the slots are left active. With i = 3 this makes "Pos3" with
            // Index 3, bound to the component on "Sword3"; names, Index and the vector all count
            // from 0 and must stay in step.
            Hero12Pos* slot = Point(*ring, ("Pos" + std::to_string(i)).c_str(), {0, kRadius, 0})->AddComp<Hero12Pos>();
            slot->Index = i;
            slot->BindSword = swords[static_cast<size_t>(i)];
        }
    });
    HeroLooks::RegisterEffect("Fx/FX_Character12_show", {40, 40}, kSilver, 0.3f);
    // The zone lies under the hero and its swords.
    HeroLooks::RegisterEffect("Fx/FX_Character12_J1", {400, 400}, kSilver, 0, [](eng::SceneObject& root) {
        // Replaces the sorting order the quad was given. Without a sprite renderer there is
        // nothing to reorder and the template is left as it is.
        if (auto* r = root.GetComp<eng::SpriteRenderer>()) r->SetSortingOrder(5);
    });
}

void RegisterHero14() {
    // The hero class looks up its muzzle when it is made: the gun comes first.
    HeroLooks::RegisterHeroWith(
        14, [](eng::SceneObject& root) { root.AddComp<Hero14>(); },
        [](eng::SceneObject& root) {
            // FirePos hangs under the gun and not under the hero, so the muzzle follows when the
            // gun turns.
            eng::SceneObject* gun = HeroLooks::AddChild(root, "Gun", {40, 16}, kGold, true);
            Point(*gun, "FirePos", {0.3f, 0.05f, 0});
        });
    HeroLooks::RegisterEffect("Fx/FX_Character14_Trail", {10, 40}, kGold);
    HeroLooks::RegisterEffect("Fx/FX_Character14_Trail2", {14, 50}, kOrange);
}

void RegisterHero15() {
    Hero<Hero15>(15, [](eng::SceneObject& root) {
        // Throw points on a 2.5 circle, ring points at 2, all at the hero's origin.
        eng::SceneObject* holder = Point(root, "Points", {0, 0, 0});
        // One set of points per key, named "1" to "7"; keys 1 to 6 are the throw sets and key 7 is
        // the ring.
        for (int key = 1; key <= 7; ++key) {
            eng::SceneObject* set = Point(*holder, std::to_string(key).c_str(), {0, 0, 0});
            // The count comes from the hero class itself, so the template cannot drift from the
            // number the class reports. A count of 0 leaves the set empty, and the division by n
            // below is then never reached.
            const int n = Hero15::PointCount(key);
            const float r = key == 7 ? 2.0f : 2.5f;
            for (int i = 0; i < n; ++i) {
                // Spreads n points evenly over a full turn, starting a quarter turn in, so the
                // first is at the top and the rest run counter-clockwise. With n = 4 and r = 2.5
                // they are at (0, 2.5), (-2.5, 0), (0, -2.5) and (2.5, 0).
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n) + 1.5707963f;
                // Point names count from 1 while i counts from 0.
                Point(*set, std::to_string(i + 1).c_str(), {r * std::cos(a), r * std::sin(a), 0});
            }
        }
    });
    HeroLooks::RegisterEffect("Fx/FX_Character15_P1", {24, 34}, kRed);
    HeroLooks::RegisterEffect("Fx/FX_Character15_P2", {28, 40}, kPurple);
    HeroLooks::RegisterEffect("Fx/FX_Character15_J1", {30, 42}, kGold);
}

void RegisterHero16() {
    Hero<Hero16>(16, [](eng::SceneObject& root) { HeroLooks::AddChild(root, "Crosshair", {30, 30}, kGreen, true); });
    HeroLooks::RegisterEffect("Fx/FX_Character16_P1", {80, 80}, kGreen, 0.5f);
    HeroLooks::RegisterEffect("Fx/FX_Character16_P2", {120, 120}, kGreen, 0.6f);
    HeroLooks::RegisterEffect("Fx/FX_Character16_J1", {360, 360}, kCyan, 10.0f);
}

void RegisterHero17() {
    Hero<Hero17>(17);
    // A chain's two points: bullets leave "1" toward "2".
    for (const char* path : {"Fx/FX_Character17_P1", "Fx/FX_Character17_P2"})
        HeroLooks::RegisterEffect(path, {100, 16}, kPurple, 4.0f, [](eng::SceneObject& root) {
            // The points sit in the segment's own space, half a unit either side of its centre, so
            // turning the segment also turns the direction from "1" to "2".
            Point(root, "1", {-0.5f, 0, 0});
            Point(root, "2", {0.5f, 0, 0});
        });
    HeroLooks::RegisterEffect("Fx/FX_Character17_J1", {720, 1280}, kPurple, 1.5f);
}

void RegisterHero19() {
    Hero<Hero19>(19);
    HeroLooks::RegisterEffect("Fx/FX_Character19_P1", {100, 100}, kViolet);
    HeroLooks::RegisterEffect("Fx/FX_Character19_P2", {100, 100}, kViolet);
    HeroLooks::RegisterEffect("Fx/FX_Character19_J1", {160, 160}, kCyan);
}

}  // namespace

void HeroLooksLate::Register() {
    RegisterHero9();
    RegisterHero10();
    RegisterHero11();
    RegisterHero12();
    RegisterHero14();
    RegisterHero15();
    RegisterHero16();
    RegisterHero17();
    RegisterHero19();
}
