#include "battle/heroes/HeroLooksLate.h"

#include "battle/heroes/Hero10.h"
#include "battle/heroes/Hero11.h"
#include "battle/heroes/HeroLooks.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr eng::Color kOrange{1.0f, 0.55f, 0.1f, 1};
constexpr eng::Color kGold{1.0f, 0.8f, 0.3f, 1};
constexpr eng::Color kRed{1.0f, 0.2f, 0.15f, 1};
constexpr eng::Color kCyan{0.3f, 0.95f, 1.0f, 1};

template <class HeroClass>
void Hero(int id, HeroLooks::Extra extra = {}) {
    HeroLooks::RegisterHeroWith(id, [](eng::SceneObject& root) { root.AddComp<HeroClass>(); }, std::move(extra));
}

eng::SceneObject* Point(eng::SceneObject& parent, const char* name, eng::Vec3 at) {
    eng::SceneObject* p = eng::SceneObject::Create(name, &parent);
    p->GetTransform().SetLocalPosition(at);
    return p;
}

void RegisterHero10() {
    Hero<Hero10>(10, [](eng::SceneObject& root) {
        HeroLooks::AddChild(root, "FxJ_state", {110, 110}, kGold, false);
        HeroLooks::AddChild(root, "FxJ_fire", {90, 90}, kOrange, false);
        Point(root, "Tra_insPos", {0.4f, 0, 0});
    });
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

}  // namespace

void HeroLooksLate::Register() {
    RegisterHero10();
    RegisterHero11();
}
