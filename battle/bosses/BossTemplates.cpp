/*
 * Fills the template registry with builders, each under a path string used later to instantiate
 * it. RegisterBoss gives a root its tag, hit body and skeleton and lets AddBoss choose the class;
 * RegisterFx and RegisterMark make placeholder pictures that differ in whether they end
 * themselves. The three helpers leave a path alone that is already registered, so the first
 * registration wins and the order in Register matters.
 */
#include "battle/bosses/BossTemplates.h"

#include "battle/bosses/Boss1.h"
#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss3.h"
#include "battle/bosses/Boss4.h"
#include "battle/bosses/Boss5.h"
#include "battle/bosses/Boss9.h"
#include "battle/bosses/Boss6.h"
#include "battle/bosses/Boss7.h"
#include "battle/bosses/Boss8.h"
#include "battle/bosses/LightBallBullet.h"
#include "battle/bosses/LateBossTemplates.h"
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

constexpr int kFxOrder = 20;

void AddBoss(eng::SceneObject& root, int id) {
    switch (id) {
        case 1:
            root.AddComp<Boss1>();
            break;
        case 2:
            Boss2::AddRedLine(root);
            root.AddComp<Boss2>();
            break;
        case 3:
            Boss2::AddRedLine(root);
            root.AddComp<Boss3>();
            break;
        case 4:
            root.AddComp<Boss4>();
            break;
        case 5:
            root.AddComp<Boss5>();
            break;
        case 6:
            Boss6::Build(root);
            break;
        case 7:
            root.AddComp<Boss7>();
            break;
        case 8:
            // Build adds the boss class itself along with its parts, so an AddComp here would make
            // a second one.
            Boss8::Build(root);
            break;
        case 9:
            root.AddComp<Boss9>();
            break;
        // Of the ids Register passes, 10, 11 and 13 to 17 have no case; if their path is still
        // free they get the plain shell, whose Attack does nothing.
        default:
            root.AddComp<BossBase>();
            break;
    }
}

void RegisterBoss(int id, std::string path = {}) {
    // Id 4 alone gives "Boss/Boss4". A given path changes only the key, so the split bodies keep
    // Boss 4's name, picture and class.
    if (path.empty()) path = fmt::format("Boss/Boss{}", id);
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [id](eng::SceneObject& root) {
        const std::string name = fmt::format("Boss{}", id);
        root.SetTag("BOSS");
        // The hit body, under the skeleton's labelled quad.
        eng::SceneObject* body = eng::SceneObject::Create(name, &root);
        // The range counts from the centre to the edge, hence the factor 2.
        const float pixels = 2 * BossTemplates::kCollisionRange * eng::Sprite::kPixelsPerUnit;
        auto* sprite = body->AddComp<eng::SpriteRenderer>();
        sprite->SetSprite(eng::Sprite::Picture(name, {pixels, pixels}));
        // A little behind the quad, so the animation's label shows on it.
        body->GetTransform().SetLocalPosition({0, 0, 0.1f});
        // On the root, not on the body, because BossBase::Init looks for the skeleton from the
        // boss component.
        root.AddComp<eng::Skeleton>(name);
        AddBoss(root, id);
    });
}

// A short effect that ends itself.
void RegisterFx(const std::string& path, float size, float life) {
    if (eng::Templates::Has(path)) return;
    // Captured by value: the builder can run after the caller's strings are gone.
    eng::Templates::Register(path, [path, size, life](eng::SceneObject& root) {
        const float pixels = size * eng::Sprite::kPixelsPerUnit;
        auto* sprite = root.AddComp<eng::SpriteRenderer>();
        // The picture is named by the last part of the path: "Fx/FX_BossDie" gives "FX_BossDie".
        // Without a slash rfind returns npos, npos + 1 wraps to 0 and the whole path is used.
        sprite->SetSprite(eng::Sprite::Picture(path.substr(path.rfind('/') + 1), {pixels, pixels}));
        sprite->SetSortingOrder(kFxOrder);
        root.AddComp<FxAutoDestroy>(life);
    });
}

// A labelled placeholder that its maker destroys.
void RegisterMark(const std::string& path, float size) {
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [path, size](eng::SceneObject& root) {
        const float pixels = size * eng::Sprite::kPixelsPerUnit;
        auto* sprite = root.AddComp<eng::SpriteRenderer>();
        sprite->SetSprite(eng::Sprite::Picture(path.substr(path.rfind('/') + 1), {pixels, pixels}));
        sprite->SetSortingOrder(kFxOrder);
    });
}

}  // namespace

void BossTemplates::Register() {
    // First, so that a path registered there is kept and the loop below does not replace it.
    LateBossTemplates::Register();
    for (int id = 1; id <= 17; ++id)
        if (id != 12) RegisterBoss(id);
    // Boss 4's split bodies.
    RegisterBoss(4, fmt::format("Boss/{}", Boss4::kStage2));
    RegisterBoss(4, fmt::format("Boss/{}", Boss4::kStage3));
    // Lives 1 s, as long as onDeadFinish waits before delayDispose.
    RegisterFx("Fx/FX_BossDie", 2.0f, 1.0f);
    // The boss reward effects: the HUD flies them to the hero and removes them there.
    RegisterMark("Fx/FX_WX_TY_ZB_random", 0.5f);
    RegisterMark("Fx/FX_WX_TY_ZB_random_Chip", 0.5f);
    RegisterFx(Boss4::kDieFx2, 1.5f, 1.0f);
    RegisterFx(Boss4::kRiseFx, 1.5f, 1.0f);
    RegisterMark(Boss4::kMark, 1.0f);
    RegisterFx(Boss4::kJumpFx, 1.0f, 2.0f);
    RegisterFx(Boss5::kSummonMark, 1.0f, 1.0f);
    RegisterFx(Boss9::kJumpFx, 1.0f, 0.5f);
    // Lives 1 s, the wait between skillJumpIn and bossJumpFinish, so the mark goes about when the
    // boss lands.
    RegisterFx(Boss9::kMarker, 1.0f, 1.0f);
    // Destroyed by its boss when it arrives.
    RegisterMark(Boss9::kShard, 0.3f);
    RegisterFx(Boss8::kCastFx, 1.5f, 1.0f);
    RegisterFx(LightBallBullet::kStrikeFx, 1.0f, 0.5f);
    RegisterMark(Boss7::kStageFx, 2.0f);  // stays until the boss dies
    RegisterMark(Boss6::kStone, 0.8f);
    RegisterFx(Boss6::kStoneBreak, 0.8f, 0.5f);
    RegisterMark(Boss6::kTrail, 0.3f);
    RegisterFx(Boss6::kWarning, 1.0f, 1.0f);
    // Has no timer, so it stays until something destroys it.
    RegisterMark(Boss6::kSafeMarker, 1.0f);
    // The trail is destroyed by its bullet's maker after 5 s.
    RegisterMark("Fx/FX_B007_S1_1_Trail", 0.3f);
}
