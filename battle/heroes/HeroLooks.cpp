/*
 * Puts the looks and behaviours of heroes 1 to 8 and their effects into the shared template
 * registry, as builder functions stored under path strings. Register calls one function per hero.
 * Each of these hands its hero to RegisterHeroWith and its effects, if it has some, to RegisterFx.
 * The stored builder later receives a root object and fills it with a tinted quad, children and
 * components. A path that is already registered is skipped, so the first registration of a path
 * stands.
 */
#include "battle/heroes/HeroLooks.h"

#include "battle/heroes/FxAutoDestroy.h"
#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero2.h"
#include "battle/heroes/Hero3.h"
#include "battle/heroes/CloudLogic.h"
#include "battle/heroes/ElecFxLogic.h"
#include "battle/heroes/ElecLogic.h"
#include "battle/heroes/Hero4.h"
#include "battle/heroes/Hero5.h"
#include "battle/heroes/Hero6.h"
#include "battle/heroes/Hero7.h"
#include "battle/heroes/Hero8.h"
#include "battle/heroes/PlaneBase.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <functional>

namespace {

// AddChild gives its quads kFxOrder too, so a hero's own parts, such as hero 2's weapon, draw
// above the hero's body.
constexpr int kHeroOrder = 10;
constexpr int kFxOrder = 20;  // effects draw above the crowd

constexpr eng::Color kOrange{1.0f, 0.55f, 0.1f, 1};
constexpr eng::Color kRed{1.0f, 0.2f, 0.15f, 1};
constexpr eng::Color kYellow{1.0f, 0.9f, 0.2f, 1};
constexpr eng::Color kBlue{0.2f, 0.4f, 1.0f, 1};
constexpr eng::Color kCyan{0.3f, 0.95f, 1.0f, 1};
constexpr eng::Color kGrey{0.6f, 0.6f, 0.65f, 1};
constexpr eng::Color kPurple{0.7f, 0.3f, 1.0f, 1};

using Extra = HeroLooks::Extra;

// A hero: sprite "HeroN", its skeleton, the child "fire" and what `extra` adds.
// `classFirst`: the hero's class is made before the children's behaviours
// (hero 3 finds its drones before they leave it).
template <class HeroClass>
void RegisterHero(int id, Extra extra = {}, bool classFirst = false) {
    // The lambda hides HeroClass behind the plain Extra type, so RegisterHeroWith need not be a
    // template and callers can pass in a class of their own.
    HeroLooks::RegisterHeroWith(id, [](eng::SceneObject& root) { root.AddComp<HeroClass>(); }, extra, classFirst);
}

// An effect stand-in; `life` > 0 ends it after that many seconds.
void RegisterFx(const std::string& path, eng::Vec2 pixels, eng::Color tint, float life = 0, Extra extra = {}) {
    if (eng::Templates::Has(path)) return;
    // Keeps what follows the last slash: "Fx/Fx_Trail" gives "Fx_Trail". Without a slash, rfind
    // returns npos, adding 1 wraps it to 0, and the whole path becomes the label.
    const std::string label = path.substr(path.rfind('/') + 1);
    // Captured by value, because the builder is kept after this call has returned and its
    // parameters are gone.
    eng::Templates::Register(path, [label, pixels, tint, life, extra](eng::SceneObject& root) {
        HeroLooks::AddQuad(root, label, pixels, tint, kFxOrder);
        if (extra) extra(root);
        // With the default life of 0 no timer is added, so such an effect stays until something
        // else removes it.
        if (life > 0) root.AddComp<FxAutoDestroy>(life);
    });
}

void RegisterHero1() {
    RegisterHero<Hero1>(1);
    RegisterFx("Fx/FX_Character1_P1_Trail", {20, 60}, kYellow);
    RegisterFx("Fx/FX_Character1_J0", {30, 400}, kRed, 2.0f);
}

void RegisterHero2() {
    RegisterHero<Hero2>(2, [](eng::SceneObject& root) {
        eng::SceneObject* weapon = HeroLooks::AddChild(root, "Weapon", {60, 20}, kGrey, true);
        // A bare object with no quad: it only marks a position, 0.3 above the weapon's origin, and
        // moves with the weapon. Hero 5 has a point of the same name, but directly under its root.
        eng::SceneObject* muzzle = eng::SceneObject::Create("InsPoint", weapon);
        muzzle->GetTransform().SetLocalPosition({0, 0.3f, 0});
        HeroLooks::AddChild(*muzzle, "FireFx", {30, 30}, kYellow, false);
        eng::SceneObject* tank = HeroLooks::AddChild(root, "FX_Hero2_1", {120, 120}, kBlue, false);
        // Inactive in its own right, besides its inactive parent, so showing the parent alone does
        // not show this one.
        HeroLooks::AddChild(*tank, "FX_Character2_H", {130, 130}, kCyan, false)->AddComp<eng::ParticleSystem>();
        HeroLooks::AddChild(root, "FX_Hero2_2_Trail", {40, 120}, kBlue, false);
    });
    RegisterFx("Fx/Fx_Trail", {10, 40}, kYellow);
}

void RegisterHero3() {
    RegisterHero<Hero3>(
        3,
        [](eng::SceneObject& root) {
            for (int i = 1; i <= 12; ++i) {
                const std::string name = "plane" + std::to_string(i);
                // Names count from 1, and only plane1 and plane11 start active; the other ten
                // exist but are hidden.
                eng::SceneObject* drone = HeroLooks::AddChild(root, name, {36, 36}, kGrey, i == 1 || i == 11);
                // 0.5236 is about pi/6, or 30 degrees, so twelve drones go once round an ellipse
                // centred 0.5 above the hero. Drone 3 gets about 90 degrees and sits at (0, 0.85);
                // drone 12 completes the circle at about (0.75, 0.5).
                const float a = static_cast<float>(i) * 0.5236f;
                drone->GetTransform().SetLocalPosition({0.75f * std::cos(a), 0.5f + 0.35f * std::sin(a), 0});
                HeroLooks::AddChild(*drone, "flame", {20, 30}, kOrange, false);
                // Hero3 is already on the root at this point, because this hero is registered with
                // classFirst set to true.
                drone->AddComp<PlaneBase>();
            }
        },
        true);
    RegisterFx("Fx/FX_feixing_point", {24, 24}, kRed);
    RegisterFx("Fx/FX_feixing_hong", {16, 40}, kRed);
    RegisterFx("Fx/FX_feixing_huang", {16, 40}, kYellow);
    RegisterFx("Fx/FX_Character3_Z", {70, 70}, kOrange, 5.0f);
}

void RegisterHero4() {
    RegisterHero<Hero4>(4, [](eng::SceneObject& root) {
        eng::SceneObject* mark = HeroLooks::AddChild(root, "Crosshair", {30, 30}, kRed, true);
        mark->GetTransform().SetLocalPosition({0, 0, 0});
    });
    for (const char* fx : {"Fx/FX_J004_atkend_1", "Fx/FX_J004_atkend_2", "Fx/FX_J004_atkend_4"})
        RegisterFx(fx, {160, 160}, kCyan, 0.4f);
    RegisterFx("Fx/FX_J004_atkend_3", {20, 20}, kBlue, 5.0f, [](eng::SceneObject& root) {
        HeroLooks::AddChild(root, "ring", {200, 200}, kBlue, true);
    });
}

void RegisterHero5() {
    RegisterHero<Hero5>(5, [](eng::SceneObject& root) {
        eng::SceneObject* muzzle = eng::SceneObject::Create("InsPoint", &root);
        muzzle->GetTransform().SetLocalPosition({0.3f, 0.1f, 0});
        HeroLooks::AddChild(*muzzle, "qiangkou", {30, 30}, kYellow, false);
        HeroLooks::AddChild(root, "huoxing", {100, 100}, kOrange, false);
        HeroLooks::AddChild(root, "FX_J005_atkend_2", {40, 20}, kOrange, false);
        HeroLooks::AddChild(root, "FX_J005_atkend_3", {40, 20}, kRed, false);
    });
    RegisterFx("Fx/FX_J005_atkend_1_Trail", {40, 40}, kOrange, 2.2f);
}

void RegisterHero6() {
    RegisterHero<Hero6>(6, [](eng::SceneObject& root) {
        HeroLooks::AddChild(root, "Crosshair", {30, 30}, kCyan, true);
    });
    for (const char* cloud : {"Fx/FX_J006_atkend_1", "Fx/FX_J006_atkend_2"})
        RegisterFx(cloud, {120, 70}, kPurple, 0, [](eng::SceneObject& root) {
            eng::SceneObject* shadow = HeroLooks::AddChild(root, "yinzi", {60, 20}, kGrey, true);
            shadow->GetTransform().SetLocalPosition({0, -0.8f, 0});
            // Added last, so the "yinzi" child is already in place when the behaviour arrives.
            root.AddComp<CloudLogic>();
        });
    RegisterFx("Fx/W006_Temp", {100, 100}, kPurple, 0.3f);
    RegisterFx("Fx/shandian_X", {20, 100}, kCyan, 0.7f);
    RegisterFx("Fx/shandian_X2", {30, 100}, kCyan, 0.7f);
    RegisterFx("Fx/UI_J006_atkend_1", {4, 4}, kPurple, 0, [](eng::SceneObject& root) { root.AddComp<ElecLogic>(); });
    RegisterFx("Fx/FX_S006_atkend_2", {60, 120}, kCyan, 0.5f);
}

void RegisterHero7() {
    RegisterHero<Hero7>(7);
    RegisterFx("Fx/FX_J007_atkend_1", {16, 50}, kRed);
    RegisterFx("Fx/FX_J007_atkend_2", {20, 60}, kPurple);
    // The beam: its first child holds the parts that stretch (the third and fourth).
    RegisterFx("Fx/FX_J007_skill", {30, 30}, kRed, 0, [](eng::SceneObject& root) {
        // Must stay the first child created under the root, and the parts must keep their order,
        // since the beam's pieces are found by index.
        eng::SceneObject* body = eng::SceneObject::Create("body", &root);
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* part = HeroLooks::AddChild(*body, "part" + std::to_string(i), {24, 100}, kRed, true);
            // Indices 2 and 3, the stretching parts, start 0.5 up; indices 0 and 1 stay at the
            // origin.
            part->GetTransform().SetLocalPosition({0, i >= 2 ? 0.5f : 0.0f, 0});
        }
    });
    RegisterFx("Fx/FX_J007_skill_hit", {50, 50}, kRed);
    RegisterFx("Fx/FX_J007_hit", {30, 30}, kRed, 10.5f);
}

void RegisterHero8() {
    RegisterHero<Hero8>(8);
    // Needs one colour for each pass of the loop below: i runs from 1 to 3 and reads looks[0] to
    // looks[2], so "atkend_1" is cyan and "atkend_3" purple.
    const eng::Color looks[] = {kCyan, kBlue, kPurple};
    for (int i = 1; i <= 3; ++i)
        RegisterFx("Fx/FX_J008_atkend_" + std::to_string(i) + "_Trail", {20, 60}, looks[i - 1], 0,
                   [](eng::SceneObject& root) { root.AddComp<ElecFxLogic>(); });
    // A different template from "Fx/FX_J008_atkend_2_Trail" made in the loop; only the suffix
    // keeps the two paths apart.
    RegisterFx("Fx/FX_J008_atkend_2", {200, 200}, kBlue);
    RegisterFx("Fx/FX_J008_atkend_J", {250, 250}, kCyan);
}

}  // namespace

// `extra` may be empty and is tested before use, but addClass is called untested and must hold a
// function.
void HeroLooks::RegisterHeroWith(int id, Extra addClass, Extra extra, bool classFirst) {
    const std::string path = "Heroes/Hero" + std::to_string(id);
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [id, addClass, extra, classFirst](eng::SceneObject& root) {
        const std::string name = "Hero" + std::to_string(id);
        HeroLooks::AddQuad(root, name, {80, 80}, eng::kWhite, kHeroOrder);
        root.AddComp<eng::Skeleton>(name);
        HeroLooks::AddChild(root, "fire", {90, 90}, kOrange, false);
        // Exactly one of the two addClass calls runs. By default the class comes last, when the
        // skeleton, "fire" and everything from `extra` already exist.
        if (classFirst) addClass(root);
        if (extra) extra(root);
        if (!classFirst) addClass(root);
    });
}

// Opens the file-local RegisterFx to other code under the same rules: a taken path is ignored, and
// a life of 0 means no timer.
void HeroLooks::RegisterEffect(const std::string& path, eng::Vec2 pixels, eng::Color tint, float life, Extra extra) {
    RegisterFx(path, pixels, tint, life, std::move(extra));
}

void HeroLooks::AddQuad(eng::SceneObject& o, const std::string& label, eng::Vec2 pixels, eng::Color tint, int order) {
    auto* renderer = o.AddComp<eng::SpriteRenderer>();
    renderer->SetSprite(eng::Sprite::Picture(label, pixels));
    renderer->SetColor(tint);
    renderer->SetSortingOrder(order);
}

// Returns the new child so that callers can move it, nest more under it or add components, even
// when it starts hidden.
eng::SceneObject* HeroLooks::AddChild(eng::SceneObject& parent, const std::string& name, eng::Vec2 pixels,
                                      eng::Color tint, bool shown) {
    eng::SceneObject* child = eng::SceneObject::Create(name, &parent);
    AddQuad(*child, name, pixels, tint, kFxOrder);
    child->SetActive(shown);
    return child;
}

// The order of these calls is free, as no two heroes share a path. A repeated call changes
// nothing, because each path is then already taken.
void HeroLooks::Register() {
    RegisterHero1();
    RegisterHero2();
    RegisterHero3();
    RegisterHero4();
    RegisterHero5();
    RegisterHero6();
    RegisterHero7();
    RegisterHero8();
}
