#include "battle/heroes/HeroTemplates.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace {

// Effects draw above the crowd (effect sprites sit at z 2 in the battle).
constexpr int kFxOrder = 20;

void AddSprite(eng::SceneObject& o, const std::string& label, eng::Vec2 pixels, int order) {
    auto* renderer = o.AddComp<eng::SpriteRenderer>();
    renderer->SetSprite(eng::Sprite::Placeholder(label, pixels));
    renderer->SetSortingOrder(order);
}

void RegisterFx(const std::string& path, eng::Vec2 pixels) {
    if (eng::Templates::Has(path)) return;
    const std::string label = path.substr(path.rfind('/') + 1);
    eng::Templates::Register(path,
                             [label, pixels](eng::SceneObject& root) { AddSprite(root, label, pixels, kFxOrder); });
}

}  // namespace

void HeroTemplates::Register() {
    // The hero base's own effects.
    RegisterFx("Fx/FX_bianshen", {120, 120});
    RegisterFx("Fx/Buff_fuhuo", {140, 140});
    RegisterFx("Fx/Buff_baolei", {60, 60});
    RegisterFx("Fx/Buff_zhadan", {50, 50});
}
