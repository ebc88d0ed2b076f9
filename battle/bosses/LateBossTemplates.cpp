/*
 * Registers builders for bosses 10, 11 and 13 to 17 and for their effects. RegisterBoss makes the
 * shared frame (tag, body picture, skeleton) and then runs the boss's own step, which adds needed
 * children before the boss component. RegisterFx makes a labelled sprite that either removes
 * itself after a set life or is left to its maker. Paths already registered are skipped, so
 * whichever registration runs first wins.
 */
#include "battle/bosses/LateBossTemplates.h"

#include "battle/bosses/Boss10.h"
#include "battle/bosses/Boss11.h"
#include "battle/bosses/Boss13.h"
#include "battle/bosses/Boss14.h"
#include "battle/bosses/Boss15.h"
#include "battle/bosses/Boss16.h"
#include "battle/bosses/Boss17.h"
#include "battle/bosses/Boss2.h"
#include "battle/bosses/BossTemplates.h"
#include "battle/heroes/FxAutoDestroy.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace {

// Above the field objects' order of 5, so an effect on top of a chest or flower stays visible.
constexpr int kFxOrder = 20;

// A labelled placeholder sprite of `w` x `h` units on `o`.
void Label(eng::SceneObject& o, const std::string& label, float w, float h) {
    // Sizes come in world units and are converted to the pixels that Picture expects.
    auto* sprite = o.AddComp<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Picture(label, {w * eng::Sprite::kPixelsPerUnit, h * eng::Sprite::kPixelsPerUnit}));
    sprite->SetSortingOrder(kFxOrder);
}

// "Boss/Boss" + id: tagged "BOSS", a hit-body stand-in of `w` x `h` units
// behind the skeleton's labelled quad, then `build` adds the rest.
void RegisterBoss(int id, float w, float h, std::function<void(eng::SceneObject&)> build) {
    const std::string path = fmt::format("Boss/Boss{}", id);
    if (eng::Templates::Has(path)) return;
    // `build` is moved into the builder, which owns it from then on; the id and sizes are copied
    // because the parameters end with this call.
    eng::Templates::Register(path, [id, w, h, build = std::move(build)](eng::SceneObject& root) {
        const std::string name = fmt::format("Boss{}", id);
        root.SetTag("BOSS");
        // The body child and the skeleton share the name "Boss" + id, while the root's path has
        // the "Boss/" folder in front.
        eng::SceneObject* body = eng::SceneObject::Create(name, &root);
        auto* sprite = body->AddComp<eng::SpriteRenderer>();
        sprite->SetSprite(
            eng::Sprite::Picture(name, {w * eng::Sprite::kPixelsPerUnit, h * eng::Sprite::kPixelsPerUnit}));
        body->GetTransform().SetLocalPosition({0, 0, 0.1f});
        root.AddComp<eng::Skeleton>(name);
        // Runs last, so a boss class added here finds the tag, body and skeleton already in place.
        build(root);
    });
}

// An effect that ends itself after `life` s; 0: its maker destroys it.
void RegisterFx(const std::string& path, float w, float h, float life) {
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [path, w, h, life](eng::SceneObject& root) {
        // Labels with the part after the last slash: "Fx/Abc" shows "Abc". Without a slash, rfind
        // gives npos, and npos + 1 wraps to 0, so the whole path is shown.
        Label(root, path.substr(path.rfind('/') + 1), w, h);
        // With a life of 0 no timer is added, and the object stays until something destroys it.
        if (life > 0) root.AddComp<FxAutoDestroy>(life);
    });
}

}  // namespace

void LateBossTemplates::Register() {
    // The range is a radius, so the pictures are 2 x 1 = 2 units wide and high. Bosses 10 and 11
    // use their own box sizes instead.
    const float body = 2 * BossTemplates::kCollisionRange;
    RegisterBoss(10, Boss10::kBoxWidth, Boss10::kBoxHeight, [](eng::SceneObject& root) { root.AddComp<Boss10>(); });
    // The blade object, destroyed by its boss, with the rushing blade's warning line.
    if (!eng::Templates::Has(Boss10::kBlade)) {
        // Registered by hand, not through RegisterFx, because the blade needs the warning line
        // besides its label.
        eng::Templates::Register(Boss10::kBlade, [](eng::SceneObject& root) {
            Label(root, "WeaponPre", 0.8f, 0.8f);
            Boss2::AddRedLine(root);
        });
    }

    RegisterBoss(11, Boss11::kBoxWidth, Boss11::kBoxHeight, [](eng::SceneObject& root) { root.AddComp<Boss11>(); });
    // The beams' effects go with their beams; drawn across a tall arena.
    RegisterFx(Boss11::kBeamFx1, 0.8f, 16, 0);
    // Both beams are 16 units tall with life 0, so they last as long as the boss keeps them.
    RegisterFx(Boss11::kBeamFx2, 0.8f, 16, 0);

    RegisterBoss(14, body, body, [](eng::SceneObject& root) {
        // The line is added before the boss component, so it already exists when Boss14 starts.
        Boss2::AddRedLine(root);
        root.AddComp<Boss14>();
    });
    // The egg has no timer, while the bomb's effect ends itself after 0.5 s.
    RegisterFx(Boss14::kEggFx, 0.5f, 0.5f, 0);
    RegisterFx(Boss14::kBombFx, 1.0f, 1.0f, 0.5f);

    RegisterBoss(15, body, body, [](eng::SceneObject& root) {
        // Named by the constant of Boss15, so the class and the template agree on the child's
        // name.
        eng::SceneObject* fx = eng::SceneObject::Create(Boss15::kFxChild, &root);
        Label(*fx, "FX_B015_Shield", 2.4f, 2.4f);
        // Starts inactive, so a newly made boss shows no shield.
        fx->SetActive(false);
        root.AddComp<Boss15>();
    });
    RegisterFx(Boss15::kFlashFx, 1.5f, 1.5f, 0.5f);

    RegisterBoss(13, body, body, [](eng::SceneObject& root) { root.AddComp<Boss13>(); });
    // The three short effects share one size and a life of 0.5 s.
    for (const char* fx : {Boss13::kStrikeFx, Boss13::kBurstFx1, Boss13::kBurstFx0}) RegisterFx(fx, 1.0f, 1.0f, 0.5f);
    RegisterFx(Boss13::kMarkFx, 1.0f, 1.0f, 1.0f);
    // The storm is the longest timed effect here, 9 s.
    RegisterFx(Boss13::kStormFx, 3.0f, 3.0f, 9.0f);

    RegisterBoss(16, body, body, [](eng::SceneObject& root) {
        // Two muzzles low on either side, each with the point its shots leave toward.
        const eng::Vec3 at[4] = {{-0.6f, 0.2f, 0}, {-1.2f, 1.0f, 0}, {0.6f, 0.2f, 0}, {1.2f, 1.0f, 0}};
        // Paired by index: kMuzzles 0 and 1 get the left-hand points, 2 and 3 the right-hand ones,
        // so the order of the two arrays must stay in step.
        for (int i = 0; i < 4; ++i)
            eng::SceneObject::Create(Boss16::kMuzzles[i], &root)->GetTransform().SetLocalPosition(at[i]);
        root.AddComp<Boss16>();
    });
    // Shots and target marks have life 0 and stay until removed; the explosion and the show effect
    // below time themselves out.
    RegisterFx(Boss16::kShotFx, 0.3f, 0.5f, 0);
    RegisterFx(Boss16::kTargetFx, 1.0f, 1.0f, 0);
    RegisterFx(Boss16::kExplosionFx, 1.0f, 1.0f, 0.5f);
    RegisterFx(Boss16::kShowFx, 2.0f, 2.0f, 1.0f);

    RegisterBoss(17, body, body, [](eng::SceneObject& root) {
        Boss2::AddRedLine(root);
        root.AddComp<Boss17>();
    });
    // Ends itself after 2 s.
    RegisterFx(Boss17::kStunFx, 1.5f, 1.0f, 2.0f);
}
