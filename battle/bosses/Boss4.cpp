/*
 * Drives one body of the fight as a chain of named calls, from the rise to Attack and, by chase or
 * jump, back to Attack. The jump runs through OnJumpInEnd, insJumpOutMark, JumpOut and
 * OnJumpOutEnd, which hand on targetPos, appearFx and jumpFx. At death onDeadFinish hides the
 * body, and delayDispose then creates the successors through split. What bodies must know of each
 * other's deaths passes through the static counters in GlabolData.
 */
#include "battle/bosses/Boss4.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/BossFactory.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <fmt/format.h>

namespace {

constexpr float kChaseSpeed = 2;
constexpr float kMarkTime = 0.3f;

}  // namespace

Boss4::Boss4() {
    attackDist = 8;
    gTime = 1;
    RegisterMethod("bossAppearPart1", [this] { bossAppearPart1(); });
    RegisterMethod("bossAppearPart2", [this] { bossAppearPart2(); });
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("insJumpOutMark", [this] { insJumpOutMark(); });
    RegisterMethod("JumpOut", [this] { JumpOut(); });
    RegisterMethod("delayDmg", [this] { delayDmg(); });
}

void Boss4::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
}

// Left empty because the rise effect comes from bossAppearPart1, once InitState has placed the
// body.
void Boss4::playAppearFx(eng::Vec3) {}

void Boss4::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss4::showBar(bool on) {
    if (eng::SceneObject* bar = followBar.Get()) bar->SetActive(on);
}

// Called after Init, as split does. Stage 1 stays where it stands, the others are moved to the
// given point, and a value other than 1 or 2 is treated as stage 3.
void Boss4::InitState(int _state, int _index, float initX, float initY) {
    state = _state;
    bossIndex = _index;
    if (state == 2) {
        gTime = 0.75f;
        Tra().SetPosition({initX, initY, 0});
    } else if (state == 1) {
        // Only the first body may reset these; a later one would wipe out the deaths already
        // counted.
        GlabolData::Boss4State2Times = 0;
        GlabolData::Boss4State3Times = 0;
        GlabolData::Boss4FirstPosX = Tra().Position().x;
    } else {
        Tra().SetPosition({initX, initY, 0});
        gTime = 0.35f;
    }
    // Scale 0 is how a body is hidden, here and during a jump; the object stays active and its
    // calls go on.
    Tra().SetLocalScale({0, 0, 0});
    CallLater("bossAppearPart1", 0.1f);
}

void Boss4::bossAppearPart1() {
    const eng::Vec3 p = Tra().Position();
    eng::Templates::Instantiate(kRiseFx, eng::InstantiateAt{{p.x, p.y, 0}, 0});
    // Killed while still hidden: the entity is gone and the rise stops here.
    if (!entityManager || !entityManager->Exists(entity)) return;
    // Switched off again in bossAppearPart2; without that call the body would stay untouchable.
    controlBossInviable(true);
    CallLater("bossAppearPart2", 0.8f);
}

void Boss4::bossAppearPart2() {
    Tra().SetLocalScale({1, 1, 1});
    controlBossInviable(false);
    CallLater("Attack", 0.5f);
}

void Boss4::Attack() {
    if (isDead) return;
    if (eng::Random::Range(1, 3) == 1) {
        play("Move", true);
        moveTc = BossMoves::Chase(Tra(), kChaseSpeed);
        eng::Ref<Boss4> self(this);
        moveTc->WhenUpdated([self] {
            if (self) BossMoves::FaceHero(self->Tra());
        });
        moveTc->WhenDone([self] {
            if (!self) return;
            self->play("Idle", true);
            self->CallLater("Attack", 1);
        });
    } else {
        // Stays on across all steps of the jump until OnJumpOutEnd, so each step has to lead to
        // the next.
        controlBossInviable(true);
        eng::SkeletonState::ItemPtr entry;
        if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Jump_in", false);
        const eng::Vec3 p = Tra().Position();
        appearFx = eng::Templates::Instantiate(kMark, eng::InstantiateAt{{p.x, p.y - particleoffset, 0}, 0});
        // The fallback position for the jump effect if no mark could be created.
        eng::Vec3 markAt{p.x, p.y - particleoffset, 0};
        if (eng::SceneObject* mark = appearFx.Get()) {
            mark->GetTransform().SetLocalScale({0, 0, 0});
            eng::TransformTweens::Scale(mark->GetTransform(), particleScale, kMarkTime);
            markAt = mark->GetTransform().Position();
        }
        StartRoutine(insJumpFx(appearDelayTime, markAt));
        eng::Ref<Boss4> self(this);
        // With no skeleton there is no entry to complete, so the next step is called directly;
        // otherwise the jump would stop here with the body untouchable.
        if (entry)
            entry->WhenComplete([self](eng::TrackItem& e) {
                if (self) self->OnJumpInEnd(&e);
            });
        else
            OnJumpInEnd(nullptr);
    }
    attackTimes += 1;
}

// `pos` is taken by value because the coroutine goes on after the caller's locals are gone.
eng::Routine Boss4::insJumpFx(float delay, eng::Vec3 pos) {
    co_await eng::WaitForSeconds(delay);
    BossMoves::PlaySound(83);
    jumpFx = eng::Templates::Instantiate(kJumpFx, eng::InstantiateAt{pos, 0});
}

void Boss4::OnJumpInEnd(eng::TrackItem*) {
    BossMoves::PlaySound(83);
    showBar(false);
    Tra().SetLocalScale({0, 0, 0});
    if (eng::SceneObject* mark = appearFx.Get()) eng::TransformTweens::Scale(mark->GetTransform(), 0.0f, kMarkTime);
    CallLater("insJumpOutMark", gTime);
}

void Boss4::insJumpOutMark() {
    // The hero's position is read once, here, and the landing follows gTime later: the hero has 1
    // s to get away from a stage 1 body, 0.35 s from stage 3.
    targetPos = BossMoves::HeroPos();
    if (eng::SceneObject* mark = appearFx.Get()) {
        eng::TransformTweens::Scale(mark->GetTransform(), particleScale, kMarkTime);
        mark->GetTransform().SetPosition({targetPos.x, targetPos.y - particleoffset, 0});
        StartRoutine(insJumpFx(appearDelayTime + 0.3f, mark->GetTransform().Position()));
    }
    CallLater("JumpOut", gTime);
}

void Boss4::JumpOut() {
    // Moved while the scale is still 0, so the body does not show at its old place.
    Tra().SetPosition(targetPos);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Jump_out", false);
    Tra().SetLocalScale({1, 1, 1});
    showBar(true);
    CallLater("delayDmg", 0.3f);
    eng::Ref<Boss4> self(this);
    if (entry)
        entry->WhenComplete([self](eng::TrackItem& e) {
            if (self) self->OnJumpOutEnd(&e);
        });
    else
        OnJumpOutEnd(nullptr);
}

void Boss4::delayDmg() {
    // Aimed at the stored landing point, so the damage falls there even if the hero has moved on.
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss4Bullet({targetPos.x, targetPos.y, 0}, dmg);
}

void Boss4::OnJumpOutEnd(eng::TrackItem*) {
    if (eng::SceneObject* fx = jumpFx.Get()) eng::SceneObject::Destroy(fx);
    if (eng::SceneObject* mark = appearFx.Get()) {
        // The callback needs only the mark, so the shrinking mark is removed even if the boss is
        // gone by then.
        eng::Ref<eng::SceneObject> markRef(mark);
        eng::TransformTweens::Scale(mark->GetTransform(), 0.0f, kMarkTime)->WhenDone([markRef] {
            if (markRef) eng::SceneObject::Destroy(markRef.Get());
        });
    }
    controlBossInviable(false);
    play("Idle", true);
    CallLater("Attack", gTime);
}

void Boss4::onDeadFinish(eng::TrackItem*) {
    const eng::Vec3 p = Tra().Position();
    // The count is still the one before this death, since delayDispose raises it a second later.
    // For the last stage 3 body it is therefore 1, which selects kDieFx.
    eng::Templates::Instantiate(GlabolData::Boss4State3Times == 1 ? kDieFx : kDieFx2, eng::InstantiateAt{p, 0});
    CallLater("delayDispose", 1);
    // Hidden but not destroyed, because delayDispose still has to run on this object.
    Tra().SetLocalScale({0, 0, 0});
}

void Boss4::split(const char* name, eng::Vec3 pos, float share, int nextState, int index) {
    const std::string path = BossFactory::InsBoss(name);
    const Template::static_boss_attribute* row = BossFactory::Row(4);
    // Tested before anything is created, so a missing template or row leaves no half-made body.
    if (path.empty() || !row) return;
    eng::SceneObject* body = eng::Templates::Instantiate(path, eng::InstantiateAt{pos, 0});
    Boss4* next = body ? body->GetComp<Boss4>() : nullptr;
    if (!next) {
        GameDebug::LogError(fmt::format("boss 4: {} has no Boss4", path));
        return;
    }
    const UIManager* ui = UIManager::Instance.Get();
    const LevelManager* level = LevelManager::Instance.Get();
    const int wave = level ? level->curIndex : 0;
    const eng::Entity e = BossFactory::InsEntityBoss(4, pos, ui ? ui->BossStrength : 1);
    // Wave growth is added before the share is taken: Hp 1000, HpAdd 100, wave 3 and share 0.3
    // give 1300 * 0.3 = 390. The fraction is cut off.
    const int shellHp = int(float(row->Hp + wave * row->HpAdd) * share);
    // Init comes first because it hands over the entity and manager that the rise started by
    // InitState tests.
    next->Init(bossID, shellHp, row->Dph + wave * row->DphAdd, BossFactory::SpeedOf(*row), e, entityManager);
    next->InitState(nextState, index, pos.x, pos.y);
}

void Boss4::delayDispose() {
    const eng::Vec3 p = Tra().Position();
    if (state == 3) {
        // The first stage 3 death finds 0 and only counts; the second finds 1 and reports the end
        // of the fight.
        const int before = GlabolData::Boss4State3Times;
        GlabolData::Boss4State3Times += 1;
        // The split boss leaves no reward effects.
        if (before == 1) dropAndReport(p, false);
    } else if (state == 2) {
        BossMoves::PlaySound(84);
        split(kStage3, {p.x, p.y, 0}, 0.15f, 3, GlabolData::Boss4State2Times != 0 ? 2 : 0);
        GlabolData::Boss4State2Times += 1;
    } else {
        BossMoves::PlaySound(84);
        // The second body appears one unit toward the fight's starting x: starting at 0 and dying
        // at 2, the bodies stand at 2 and 1. Dying exactly at the start puts it on the right.
        const float side = p.x > GlabolData::Boss4FirstPosX ? -1.0f : 1.0f;
        for (int k = 0; k < 2; ++k) {
            const float c = k == 0 ? 0.0f : side;
            split(kStage2, {p.x + c, p.y, 0}, 0.3f, 2, k);
        }
    }
    // Last, since split reads this body's bossID and entityManager.
    eng::SceneObject::Destroy(&Owner());
}
