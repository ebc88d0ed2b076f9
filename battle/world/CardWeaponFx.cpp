/*
 * Fills the engine's template registry with visuals keyed by path, each stored as a callback that
 * builds the object on a given root. Plain sprites come from a table, moving ones pair a sprite
 * with a behaviour, and the blade sweep is built from two children. A path is tested with Has
 * before it is registered, so a template already present under it is kept.
 */
#include "battle/world/CardWeaponFx.h"

#include "battle/heroes/AxeLogic.h"
#include "battle/heroes/SnowBallLogic.h"
#include "battle/heroes/Tooth.h"
#include "battle/heroes/TornadoLogic.h"

#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <initializer_list>
#include <string>

namespace {

constexpr int kFxOrder = 20;
constexpr float kTornadoShow = 3.5f;  // seconds a tornado visual plays

struct FxSpec {
    const char* path;
    float w, h;
};

// Visuals that need a sprite and nothing else. The ones that move or animate by themselves are
// listed in Register instead.
constexpr FxSpec kFx[] = {
    {"Fx/zhuanzhuanqiu_1", 40, 40},       {"Fx/zhuanzhuanqiu_2", 48, 48},
    {"Fx/FX_Range_1", 150, 150},          {"Fx/FX_Range_2", 180, 180},
    {"Fx/FX_feijian_1", 30, 60},          {"Fx/FX_feijian_2", 36, 72},
    {"Fx/FX_W004_1", 60, 60},             {"Fx/FX_W004_2", 80, 80},
    {"Fx/FX_W006_projectile_1", 20, 300}, {"Fx/FX_W006_projectile_2", 26, 300},
    {"Fx/FX_W009_hit", 40, 40},           {"Fx/FX_W009_b_hit", 50, 50},
    {"Fx/FX_W011_1", 80, 80},             {"Fx/FX_W011_2", 100, 100},
    {"Fx/FX_R_shihua_Trail", 30, 30},     {"Fx/FX_R_shihua1", 90, 90},
    {"Fx/FX_R_shihua2", 110, 110},        {"Fx/FX_W018_1", 80, 80},
    {"Fx/FX_W018_2", 110, 110},           {"Fx/FX_hit", 40, 40},
    {"Fx/FX_Flower_gj", 90, 90},
};

void AddSprite(eng::SceneObject& o, const std::string& label, eng::Vec2 pixels) {
    auto* renderer = o.AddComp<eng::SpriteRenderer>();
    renderer->SetSprite(eng::Sprite::Picture(label, pixels));
    renderer->SetSortingOrder(kFxOrder);
}

// A labelled sprite per path, then what makes it move or end.
void WithBehaviour(std::initializer_list<const char*> paths, eng::Vec2 pixels,
                   void (*behaviour)(eng::SceneObject&)) {
    for (const char* path : paths) {
        if (eng::Templates::Has(path)) continue;
        const std::string p = path;
        // Cuts the path after its last slash, so "Fx/FX_W009" gives "FX_W009". Without a slash
        // rfind returns npos, npos + 1 wraps to 0 and the whole path becomes the label.
        const std::string label = p.substr(p.rfind('/') + 1);
        // The callback may run long after this call, so label and size are captured by copy. The
        // behaviour is a plain function pointer, which is why the lambdas passed in must capture
        // nothing.
        eng::Templates::Register(p, [label, pixels, behaviour](eng::SceneObject& root) {
            AddSprite(root, label, pixels);
            // The sprite goes on first, so the behaviour finds a SpriteRenderer already on the
            // root.
            behaviour(root);
        });
    }
}

}  // namespace

void CardWeaponFx::Register() {
    for (const FxSpec& fx : kFx) {
        if (eng::Templates::Has(fx.path)) continue;
        const std::string path = fx.path;
        const std::string label = path.substr(path.rfind('/') + 1);
        const eng::Vec2 pixels{fx.w, fx.h};
        eng::Templates::Register(path, [label, pixels](eng::SceneObject& root) { AddSprite(root, label, pixels); });
    }
    // Tornadoes move themselves and end after a fixed show; snowballs roll and
    // burst; axes fly out and back; teeth chase and bite; flowers play their
    // show, idle, attack and die animations.
    WithBehaviour({"Fx/FX_W010_1", "Fx/FX_W010_2"}, {60, 80}, [](eng::SceneObject& root) {
        root.AddComp<TornadoLogic>();
        eng::SceneObject::Destroy(&root, kTornadoShow);
    });
    WithBehaviour({"Fx/FX_W011_1_Trail", "Fx/FX_W011_2_Trail"}, {40, 40},
                  [](eng::SceneObject& root) { root.AddComp<SnowBallLogic>(); });
    WithBehaviour({"Fx/FX_R_futou1", "Fx/FX_R_futou2"}, {50, 50},
                  [](eng::SceneObject& root) { root.AddComp<AxeLogic>(); });
    WithBehaviour({"Fx/FX_W009", "Fx/FX_W009_b"}, {40, 40}, [](eng::SceneObject& root) { root.AddComp<Tooth>(); });
    WithBehaviour({"Fx/FlowerFlarn1", "Fx/FlowerFlarn2"}, {60, 70},
                  [](eng::SceneObject& root) { root.AddComp<eng::Skeleton>("FlowerW008"); });
    // The blade sweep: the shadow is child 0, the blade child 1.
    for (const char* path : {"Fx/FX_W017_1", "Fx/FX_W017_2"}) {
        if (eng::Templates::Has(path)) continue;
        const std::string p = path;
        const std::string label = p.substr(p.rfind('/') + 1);
        eng::Templates::Register(p, [label](eng::SceneObject& root) {
            // The order of the two Create calls gives the child indices; swapping them would swap
            // shadow and blade for code that picks the children by index.
            AddSprite(*eng::SceneObject::Create("shadow", &root), label + " shadow", {40, 20});
            AddSprite(*eng::SceneObject::Create("blade", &root), label + " blade", {40, 80});
        });
    }
}
