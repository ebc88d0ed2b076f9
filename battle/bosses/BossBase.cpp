/*
 * Binds a boss object to its battle entity and carries it to its removal. Init stores the values,
 * tags the entity and makes the small bar; after that, hits only touch the HP mirror and the
 * shake. Dead sets isDead, which later callbacks test, and starts a chain through onDeadFinish and
 * delayDispose to dropAndReport, after which the object is destroyed. Managers are looked up at
 * the moment of use and may be absent.
 */
#include "battle/bosses/BossBase.h"

#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace {

void PlaySound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

}  // namespace

BossBase::BossBase() {
    // By name, so the most derived override runs.
    RegisterMethod("delayDispose", [this] { delayDispose(); });
}

eng::Transform& BossBase::Tra() const { return GetTransform(); }

// A missing skeleton, entity or canvas is logged and Init goes on without it. maxHp is not set
// here: it stays 0 until the first GetCurHp.
void BossBase::Init(int _bossID, int _hp, int _dmg, float _spd, eng::Entity _entity,
                    eng::EntityManager* _entityManager) {
    bossID = _bossID;
    spin = GetComp<eng::Skeleton>();
    curHp = hp = _hp;
    dmg = _dmg;
    spd = _spd;
    entity = _entity;
    entityManager = _entityManager;
    if (!spin) GameDebug::LogError(fmt::format("boss {}: no skeleton on {}", bossID, Owner().Name()));

    if (entityManager && entityManager->Exists(entity)) {
        auto tag = std::make_shared<BossTag>();
        tag->bossTrans = &Owner();
        if (!entityManager->AddManaged(entity, tag))
            GameDebug::LogError(fmt::format("boss {}: the entity takes no BossTag", bossID));
    } else {
        GameDebug::LogError(fmt::format("boss {}: no entity to bind", bossID));
    }

    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    if (canvas && eng::Templates::Has(kBarTemplate)) {
        followBar = eng::Templates::Instantiate(kBarTemplate, canvas);
        if (auto* bar = followBar ? followBar->GetComp<FollowBossBar>() : nullptr) bar->Init(this, bossID);
    } else {
        GameDebug::LogError(fmt::format("boss {}: no \"Canvas\" or no {} for the small bar", bossID, kBarTemplate));
    }
}

void BossBase::BeHit() {
    if (isShaking) return;
    isShaking = true;
    eng::Ref<BossBase> self(this);
    // self turns empty if the boss goes before the shake ends. When Dead cuts the shake short its
    // completion does not run, so isShaking stays true and a dying boss starts no new shake.
    eng::TransformTweens::ShakeScale(Tra(), 0.1f, {0.1f, 0.1f, 0.1f}, 10, 0, true)->WhenDone([self] {
        if (self) self->isShaking = false;
    });
}

void BossBase::playAppearFx(eng::Vec3) {}

void BossBase::GetCurHp(int _curHp, int _maxHp) {
    curHp = _curHp;
    maxHp = _maxHp;
}

void BossBase::Attack() {}

void BossBase::Dead() {
    PlaySound(96);
    // Set before the animation starts, so timers and callbacks that come later see it and stop.
    isDead = true;
    eng::SkeletonState::ItemPtr die;
    // Track 1 leaves track 0 alone, where onAttackFinish plays "Move".
    if (eng::Skeleton* s = spin.Get()) die = s->State().Play(1, "Die", false);
    if (die) {
        eng::Ref<BossBase> self(this);
        die->WhenComplete([self](eng::TrackItem& entry) {
            if (self) self->onDeadFinish(&entry);
        });
    }
    // Moves and scale tweens stop where they are; their completions do not run.
    eng::Tweens::StopOf(&Tra(), false);
    if (!die) {
        // Without "Die" the sequence would never end and the fight with it.
        GameDebug::LogError(fmt::format("boss {}: \"Die\" cannot play; the death goes on at once", bossID));
        onDeadFinish(nullptr);
    }
}

void BossBase::onAttackKey(eng::TrackItem*, const eng::AnimEvent&) {}

void BossBase::onAttackFinish(eng::TrackItem*) {
    if (isDead) return;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Move", true);
}

void BossBase::onDeadFinish(eng::TrackItem*) {
    const eng::Vec3 p = Tra().Position();
    eng::Templates::Instantiate(kDieFx, eng::InstantiateAt{p, 0});
    CallLater("delayDispose", 1);
}

void BossBase::delayDispose() {
    dropAndReport(Tra().Position());
    eng::SceneObject::Destroy(&Owner());
}

// Map kind 3 is the rush, where a boss drops something only if ClearAllBoss is true, and `bonus`
// has no effect. For p = (2, 3) other maps put the chest at (2, 3.4), the meat at (1.5, 3.8) and
// the magnet at (2.5, 3.8); the rush uses (2, 3), (1.5, 3) and (2.5, 3).
void BossBase::dropAndReport(eng::Vec3 p, bool bonus) {
    Spawner* spawner = Spawner::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    if (GlabolData::CurMapKind != 3) {
        // The boss-dead step first: the chest carries the count after this kill.
        if (GameManager* game = GameManager::Instance.Get()) game->OnBossDead();
        // Without a LevelManager the chest gets index 0; in the rush branch a missing one means no
        // report and no drops.
        const int index = level ? level->BossIndex : 0;
        if (spawner) {
            spawner->SpawnTreasure({p.x, p.y + 0.4f, 0}, index);
            spawner->SpawnMeat({p.x - 0.5f, p.y + 0.8f, 0});
            spawner->SpawnMagnet({p.x + 0.5f, p.y + 0.8f, 0});
        }
        if (UIManager* ui = UIManager::Instance.Get(); ui && bonus) ui->InsBonusItems(p);
    } else if (level && level->ClearAllBoss()) {
        // Only the last boss of a rush round reports and drops.
        if (GameManager* game = GameManager::Instance.Get()) game->OnBossDeadForRush();
        if (spawner) {
            spawner->SpawnTreasure({p.x, p.y, 0}, level->BossIndex);
            spawner->SpawnMeat({p.x - 0.5f, p.y, 0});
            spawner->SpawnMagnet({p.x + 0.5f, p.y, 0});
        }
    }
}

// Changes the entity's flag, not this object; when the entity or its BossComponent is gone nothing
// happens.
void BossBase::controlBossInviable(bool flag) {
    EditBossComponent([flag](BossComponent& boss) { boss.isInvincible = flag; });
}

void BossBase::EditBossComponent(const std::function<void(BossComponent&)>& change) {
    if (!entityManager || !entityManager->Exists(entity)) return;
    const BossComponent* current = entityManager->Find<BossComponent>(entity);
    if (!current) return;
    // The change works on this local copy, so it must not keep the reference, and a write it makes
    // to the same component by another way is lost when Set stores the copy.
    BossComponent boss = *current;
    change(boss);
    entityManager->Set(entity, boss);
}
