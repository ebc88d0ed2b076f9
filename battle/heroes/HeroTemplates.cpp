#include "battle/heroes/HeroTemplates.h"

#include "battle/heroes/Hero18.h"
#include "battle/heroes/HeroLooks.h"
#include "battle/heroes/HeroLooksLate.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace {

// Effects draw above the crowd (effect sprites sit at z 2 in the battle).
constexpr int kFxOrder = 20;
constexpr int kHeroOrder = 10;

void AddSprite(eng::SceneObject& o, const std::string& label, eng::Vec2 pixels, int order) {
    auto* renderer = o.AddComp<eng::SpriteRenderer>();
    renderer->SetSprite(eng::Sprite::Picture(label, pixels));
    renderer->SetSortingOrder(order);
}

void RegisterFx(const std::string& path, eng::Vec2 pixels) {
    if (eng::Templates::Has(path)) return;
    const std::string label = path.substr(path.rfind('/') + 1);
    eng::Templates::Register(path,
                             [label, pixels](eng::SceneObject& root) { AddSprite(root, label, pixels, kFxOrder); });
}

// A hero: its sprite, its skeleton ("Skeletons/Hero<id>") and the child
// "fire" that shows while the skill runs.
template <class HeroClass>
void RegisterHero(int id) {
    const std::string path = "Heroes/Hero" + std::to_string(id);
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [id](eng::SceneObject& root) {
        const std::string name = "Hero" + std::to_string(id);
        AddSprite(root, name, {80, 80}, kHeroOrder);
        root.AddComp<eng::Skeleton>(name);
        eng::SceneObject* fire = eng::SceneObject::Create("fire", &root);
        AddSprite(*fire, "fire", {90, 90}, kHeroOrder - 1);
        fire->SetActive(false);
        root.AddComp<HeroClass>();
    });
}

}  // namespace

void HeroTemplates::Register() {
    RegisterHero<Hero18>(18);
    HeroLooks::Register();  // heroes 1 to 8
    HeroLooksLate::Register();  // heroes 9 to 19

    // The hero base's own effects. Its hit and heal flashes end themselves:
    // one is made at each hurt or healed frame.
    HeroLooks::RegisterEffect("Fx/FX_behit", {60, 60}, eng::kWhite, 1.0f);
    HeroLooks::RegisterEffect("Fx/FX_addhp", {60, 60}, eng::kWhite, 1.0f);
    RegisterFx("Fx/FX_bianshen", {120, 120});
    RegisterFx("Fx/Buff_fuhuo", {140, 140});
    RegisterFx("Fx/Buff_baolei", {60, 60});
    RegisterFx("Fx/Buff_zhadan", {50, 50});

    // Hero 18's waves and orb.
    RegisterFx("Fx/FX_Character18_P1", {100, 40});
    RegisterFx("Fx/FX_Character18_P2", {100, 40});
    RegisterFx("Fx/FX_Character18_P3", {50, 20});
    RegisterFx("Fx/FX_Character18_J1", {60, 60});
    RegisterFx("Fx/FX_Character18_J2", {60, 60});
}
