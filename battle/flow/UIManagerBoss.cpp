// UIManager's boss fight: the entrance (warning, arena, the boss), the boss
// HP bar with its trailing fill, the hit and death reports of the boss hit
// test, and the boss HUD's objects.
#include "battle/flow/UIManager.h"

#include "battle/bosses/Boss16.h"
#include "battle/bosses/Boss4.h"
#include "battle/bosses/BossBase.h"
#include "battle/flow/BossFactory.h"
#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BattleMath.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Arena walls and corridor rows share this spacing, in world units.
constexpr float kFenceStep = 0.35f;
// A wall ends on the first post that reaches the corner; float steps must not
// add a post for a corner they miss by a rounding error.
constexpr float kReach = 1e-4f;
constexpr float kFollowSpeed = 0.25f;  // trailing fill, fill units per second
constexpr float kFollowDelay = 0.5f;
// The tenth report with no finished catch-up in between stops the trailing fill from waiting for a
// pause.
constexpr int kUndelayedFrom = 10;  // hits in a row
constexpr float kAppearFxTime = 0.8f;  // the appearance effect's one play

// Falls back to the origin when there is no hero, so the entrance can still place a boss and
// fences.
eng::Vec3 HeroPos() { return HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3{0, 0, 0}; }

int WaveIndex() { return LevelManager::Instance ? LevelManager::Instance->curIndex : 0; }

void PlaySE(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

void PlayBGM(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlayBGM(id);
}

void SetFill(const eng::Ref<eng::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

JoystickDriver* Driver() {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->GetComp<JoystickDriver>() : nullptr;
}

BossBase* BossOf(eng::SceneObject* bossTrans) { return bossTrans ? bossTrans->GetComp<BossBase>() : nullptr; }

// One wall: posts from `from` along one axis every 0.35, ending on the first
// that reaches `to`.
template <class Emit>
void Wall(float from, float to, Emit emit) {
    // From -5.6 to 5.6 is 32 steps, so 33 posts. From 6 to 14 is 22.86 steps, so the 24th post
    // ends the wall at 14.05, just past the corner. The cap on k ends the loop even when `at`
    // never compares as reaching `to`, as with a NaN limit.
    for (int k = 0;; ++k) {
        const float at = from + kFenceStep * static_cast<float>(k);
        emit(at);
        if (at >= to - kReach || k > 10000) break;
    }
}

}  // namespace

// These names are the strings handed to CallLater in this file, so a method renamed here must be
// renamed at its CallLater too. Registration has to come before the first entrance.
void UIManager::RegisterBossMethods() {
    RegisterMethod("BossUIFinish", [this] { BossUIFinish(); });
    RegisterMethod("delayControl", [this] { delayControl(); });
    RegisterMethod("bossAppear", [this] { bossAppear(); });
    RegisterMethod("playBossAppearFx", [this] { playBossAppearFx(); });
    RegisterMethod("hideAppearFx", [this] {
        if (bossAppearFx) bossAppearFx->SetActive(false);
    });
}

// --- the entrance ---------------------------------------------------------------------

void UIManager::BossAppearUI(int bossID, float strength) {
    // Kept for later: the entity is made only in playBossAppearFx, several delayed calls from
    // here.
    BossStrength = strength;
    PlaySE(19);
    if (GameBossBar && LevelManager::Instance) GameBossBar->StartAni(LevelManager::Instance->BossIndex);
    curBossID = bossID;
    // The waits add up: 2 s here, 0.5 s in BossUIFinish and 1.5 s in delayControl, so the boss
    // stands 4 s after the warning ends.
    StartWarning([this] { CallLater("BossUIFinish", 2); });
}

// Shared by the normal entrance and the boss rush, which differ only in `next`. It runs once the
// count is done, and not at all if the manager has gone by then.
void UIManager::StartWarning(std::function<void()> next) {
    stopCount();
    warningTimerValue = 0;
    eng::Ref<UIManager> self = this;
    auto warning = eng::Tweens::Count(0, 10, 3, [self](int v) {
        if (self) self->warningTimerValue = v;
    });
    warning->LiveWith(*this);
    warning->WhenStarted([self] {
        if (!self || !self->bossComingGO) return;
        self->bossComingGO->SetActive(true);
        if (auto* particles = self->bossComingGO->GetComp<eng::ParticleSystem>()) particles->Play();
    });
    // bossComingGO2 takes over from the warning here and stays up until the boss is due, when
    // bossAppear or bossAppearForBossRush hides it.
    warning->WhenDone([self, next = std::move(next)] {
        if (!self) return;
        if (self->bossComingGO) self->bossComingGO->SetActive(false);
        if (self->bossComingGO2) self->bossComingGO2->SetActive(true);
        next();
    });
}

void UIManager::BossUIFinish() {
    // Set while the boss does not exist yet. From here every way out has to clear it again:
    // BossDead on a kill, BossNotMade or RushBossNotMade on a failed start.
    bossFight = true;
    PlayBGM(1);
    // The field is cleared before playBossAppearFx puts up the fences, 2 s later.
    if (Spawner::Instance) Spawner::Instance->ClearAllEnemies();
    ShowBossHpBar(curBossID);
    CallLater("delayControl", 0.5f);
}

// Both fills start empty. The main one runs to full in 2 s and the trailing one jumps to full when
// it gets there, so no trail shows during the intro. An id without a table row leaves the name
// label as it was.
void UIManager::ShowBossHpBar(int bossID) {
    SetFill(hpImage, 0);
    SetFill(hpPreviewImage, 0);
    if (bossHpGO) bossHpGO->SetActive(true);
    ControlTopUI(false);
    if (nameText)
        if (const auto* row = Template::static_boss_attribute::GetTable(bossID)) nameText->SetText(row->EnglishName);
    if (hpImage) {
        eng::Ref<eng::Image> preview = hpPreviewImage;
        eng::UiTweens::Fill(*hpImage, 1, 2)->WhenDone([preview] { SetFill(preview, 1); });
    }
}

void UIManager::delayControl() {
    // bossAppear has to run before playBossAppearFx, though both wait 1.5 s: it sets the bossPos
    // that the fences and the boss itself are placed by.
    CallLater("bossAppear", 1.5f);
    CallLater("playBossAppearFx", 1.5f);
}

// With the hero at (2, 10) the boss gets (2, 11.5) and the effect plays at (2, 11). On map kind 2
// x becomes 0, the middle of the corridor whose limits are -3 and 3.
void UIManager::bossAppear() {
    if (bossComingGO2) bossComingGO2->SetActive(false);
    const eng::Vec3 hero = HeroPos();
    bossFightMidPoint = hero;
    bossPos = {hero.x, hero.y + 1.5f, 0};
    if (LevelManager::Instance && LevelManager::Instance->mapKind == 2) bossPos.x = 0;
    PlayAppearFx({bossPos.x, bossPos.y - 0.5f, 0});
}

void UIManager::PlayAppearFx(eng::Vec3 at) {
    eng::SceneObject* fx = bossAppearFx.Get();
    if (!fx) return;
    // On the canvas the effect shows over that point of the world.
    auto* rect = fx->GetComp<eng::RectNode>();
    const eng::RectNode* parent = rect ? rect->ParentRect() : nullptr;
    const eng::Camera* camera = eng::Camera::Main();
    if (rect && parent && camera)
        rect->SetAnchoredPosition(WorldToUGUIPosition(*parent, *camera, at));
    else
        fx->GetTransform().SetPosition(at);
    fx->SetActive(true);
    if (auto* particles = fx->GetComp<eng::ParticleSystem>()) particles->Play();
    // The one effect object is reused for every appearance, so it is hidden and not destroyed.
    CallLater("hideAppearFx", kAppearFxTime);
}

// limit1 is the lower left corner and limit2 the upper right; swapped corners would give one post
// per wall. An arena of 11.2 by 8 takes 2 * 33 + 2 * 24 = 114 posts, with some corners posted by
// both walls.
std::vector<eng::Vec3> UIManager::ArenaFences(eng::Vec2 limit1, eng::Vec2 limit2) {
    std::vector<eng::Vec3> posts;
    Wall(limit1.x, limit2.x, [&](float x) {
        posts.push_back({x, limit1.y, -1});
        posts.push_back({x, limit2.y, -1});
    });
    Wall(limit1.y, limit2.y, [&](float y) {
        posts.push_back({limit1.x, y, -1});
        posts.push_back({limit2.x, y, -1});
    });
    return posts;
}

// Two rows, 3 above and 3 below y, with no side walls. Each has 19 posts from x = -3 to -3 + 18 *
// 0.35 = 3.3, so a change of kFenceStep also changes how far the rows reach.
std::vector<eng::Vec3> UIManager::CorridorFences(float y) {
    std::vector<eng::Vec3> posts;
    for (int k = 0; k <= 18; ++k) {
        const float x = -3 + kFenceStep * static_cast<float>(k);
        posts.push_back({x, y + 3, -1});
        posts.push_back({x, y - 3, -1});
    }
    return posts;
}

void UIManager::SpawnFences(const std::vector<eng::Vec3>& posts) {
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) return;
    for (const eng::Vec3& p : posts) spawner->SpawnFence(p);
}

void UIManager::playBossAppearFx() {
    const float y = HeroPos().y;
    // Map kind 1 gets a closed arena centred on the boss's x and the hero's y. Other kinds get the
    // corridor, whose x range is fixed and does not follow the hero.
    if (LevelManager::Instance && LevelManager::Instance->mapKind == 1) {
        Limit1 = {bossPos.x - 5.6f, y - 4};
        Limit2 = {bossPos.x + 5.6f, y + 4};
        SpawnFences(ArenaFences(Limit1, Limit2));
    } else {
        Limit1 = {-3, y - 3};
        Limit2 = {3, y + 3};
        SpawnFences(CorridorFences(y));
    }
    // The joystick takes the same limits the fences were laid from, so the hero's bounds and the
    // visible walls agree. Change one and the other must follow.
    if (JoystickDriver* driver = Driver()) driver->SetLimit(Limit1, Limit2);

    const Template::static_boss_attribute* row = BossFactory::Row(curBossID);
    // A missing row must still end the wave, hence the report in place of a bare return.
    if (!row) return BossNotMade(curBossID, "no table row");
    const int i = WaveIndex();
    // Wave index 3 with Hp 1000 and HpAdd 200 gives 1600 HP; damage grows the same way, and index
    // 0 gives the plain row values. The entity is made while the arguments are evaluated, so it
    // already exists when MakeBoss starts.
    if (const char* why = MakeBoss(curBossID, *row, row->Hp + i * row->HpAdd, row->Dph + i * row->DphAdd,
                                   BossFactory::InsEntityBoss(curBossID, bossPos, BossStrength)))
        BossNotMade(curBossID, why);
}

// Takes over `entity`: on success it is handed to the boss, on failure it is destroyed here.
// Returns nullptr on success, otherwise the reason, a string literal the caller may log without
// freeing. The boss is placed at bossPos, which must be set before the call.
const char* UIManager::MakeBoss(int bossID, const Template::static_boss_attribute& row, int hp, int dmg,
                                eng::Entity entity) {
    eng::EntityManager& m = eng::World::Default().Manager();
    const std::string path = BossFactory::InsBoss(bossID);
    eng::SceneObject* go = path.empty() ? nullptr : eng::Templates::Instantiate(path, eng::InstantiateAt{bossPos, 0});
    BossBase* boss = go ? go->GetComp<BossBase>() : nullptr;
    if (!boss || entity.IsNull()) {
        // Nothing of a half-made boss stays behind.
        if (go) eng::SceneObject::Destroy(go);
        // The object is destroyed first, so the entity is checked to exist still before it is
        // destroyed in its turn.
        if (!entity.IsNull() && m.Exists(entity)) m.Destroy(entity);
        if (path.empty()) return "no template";
        if (entity.IsNull()) return "no entity";
        return "no BossBase on its template";
    }
    go->GetTransform().SetPosition(bossPos);
    boss->Init(bossID, hp, dmg, BossFactory::SpeedOf(row), entity, &m);
    // The split bosses start in the first of their states.
    if (auto* b4 = go->GetComp<Boss4>()) b4->InitState(1, 0, 0, 0);
    if (auto* b16 = go->GetComp<Boss16>()) b16->InitState(1, 0, 0, 0);
    return nullptr;
}

// Reports the wave's boss as dead although none was made. Without OnBossDead the wave would wait
// for a kill that cannot come.
void UIManager::BossNotMade(int bossID, const char* why) {
    GameDebug::LogError(fmt::format("Boss {} 无法生成 ({}): 本波按Boss死亡结束, 无掉落", bossID, why));
    bossFight = false;
    if (GameManager::Instance) GameManager::Instance->OnBossDead();
}

// --- the boss rush ----------------------------------------------------------------------

void UIManager::BossAppearUIForRush(std::vector<BossRushUIData> datas) {
    PlaySE(19);
    // The closure owns the list, and BossUIFinishForRush gets its own copy, because this closure
    // may be gone while the routine is still waiting.
    StartWarning([this, datas = std::move(datas)] { StartRoutine(BossUIFinishForRush(datas)); });
}

// `datas` is a by-value parameter so that it lives in the coroutine through the wait. A reference
// here would dangle as soon as the caller's list went.
eng::Routine UIManager::BossUIFinishForRush(std::vector<BossRushUIData> datas) {
    co_await eng::WaitForSeconds(2);
    bossFight = true;
    if (GameBossBar && LevelManager::Instance) GameBossBar->StartAni(LevelManager::Instance->BossIndex);
    PlayBGM(1);
    if (Spawner::Instance) Spawner::Instance->ClearAllEnemiesWithoutFence();
    // The one HP bar carries the first boss's name; an empty round passes id 0.
    ShowBossHpBar(datas.empty() ? 0 : datas.front().bossID);
    StartRoutine(bossAppearForBossRush(std::move(datas)));
}

eng::Routine UIManager::bossAppearForBossRush(std::vector<BossRushUIData> datas) {
    co_await eng::WaitForSeconds(0.5);
    // Fetched after the wait, not before it, and possibly null. In that case the check on HpPlus
    // below reports each boss that has a row as not made.
    LevelManager* level = LevelManager::Instance.Get();
    if (level) level->BeginInsMonstersForRush();
    GameDebug::LogShowy(fmt::format("本轮Boss数量: {}", datas.size()));
    if (bossComingGO2) bossComingGO2->SetActive(false);
    bossFightMidPoint = HeroPos();
    if (datas.empty()) {
        // A round with no boss could never be cleared.
        GameDebug::LogError("Boss战: 本轮没有Boss, 直接结束本轮");
        if (GameManager::Instance) GameManager::Instance->OnBossDeadForRush();
        co_return;
    }
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const BossRushUIData& data = datas[i];
        // Rush positions are fixed world points and not taken from the hero: the first boss at x =
        // 0, a later one at x = 2.
        bossPos = i == 0 ? eng::Vec3{0, 1.5f, 0} : eng::Vec3{2, 1.5f, 0};
        PlayAppearFx({bossPos.x, 1.0f, 0});
        const Template::static_boss_attribute* row = BossFactory::Row(data.bossID);
        // A boss that fails is reported and skipped, so the others of the round still come.
        if (!row) {
            RushBossNotMade(data.bossID, "no table row");
            continue;
        }
        const std::size_t round = static_cast<std::size_t>(data.waveID);
        // The sign test comes first because a negative waveID cast to size_t turns into a huge
        // number, and `level` is tested before its HpPlus is read.
        if (data.waveID < 0 || !level || round >= level->HpPlus.size()) {
            RushBossNotMade(data.bossID, "round index outside HpPlus");
            continue;
        }
        // HpPlus is a factor here, not an addition: 1.25 on a row Hp of 1001 is 1251.25, cut to
        // 1251. Damage stays at the row's Dph.
        const int hp = BattleMath::Trunc(level->HpPlus[round] * static_cast<float>(row->Hp));
        // As the main entrance does: the bodies a split boss makes later take this strength
        // (left at 0, their entities would have no HP and could never die).
        BossStrength = data.strength;
        if (const char* why = MakeBoss(data.bossID, *row, hp, row->Dph,
                                       BossFactory::InsEntityBossForRush(data.bossID, bossPos, data.strength)))
            RushBossNotMade(data.bossID, why);
    }
}

// The same 11.2 by 8 arena as on map kind 1, around the current bossPos.x, so it needs bossPos to
// be set first.
void UIManager::InsFenceBossRush() {
    const float y = HeroPos().y;
    Limit1 = {bossPos.x - 5.6f, y - 4};
    Limit2 = {bossPos.x + 5.6f, y + 4};
    SpawnFences(ArenaFences(Limit1, Limit2));
    if (JoystickDriver* driver = Driver()) driver->SetLimit(Limit1, Limit2);
}

// Counts the boss as killed, but ends the round only when ClearAllBoss agrees, so a failed boss
// does not cut short a fight with another.
void UIManager::RushBossNotMade(int bossID, const char* why) {
    GameDebug::LogError(fmt::format("Boss {} 无法生成 ({}): 算作本轮已击杀, 无掉落", bossID, why));
    bossFight = false;  // as a rush boss's death would
    LevelManager* level = LevelManager::Instance.Get();
    if (level && level->ClearAllBoss() && GameManager::Instance) GameManager::Instance->OnBossDeadForRush();
}

// --- hit and death reports -------------------------------------------------------------

void UIManager::hpPreviewFollow() {
    // Counts the reports since the last finished catch-up. Both WhenDone callbacks set it back to
    // 0, which gives the next hit its delay again.
    ++recFollowTimes;
    if (!hpImage || !hpPreviewImage) return;
    const float target = hpImage->FillAmount();
    eng::Ref<UIManager> self = this;
    // Reports 1 to 9 wait. If one hit takes the bar from 1 to 0.8, the trail rests 0.5 s, then
    // closes the 0.2 gap at 0.25 per second, in 0.8 s.
    if (recFollowTimes < kUndelayedFrom) {
        // Each hit of a stream puts the catch-up off again.
        if (followTc) followTc->Stop();
        followTc = eng::UiTweens::Fill(*hpPreviewImage, target, kFollowSpeed);
        followTc->BySpeed().Delayed(kFollowDelay).WhenDone([self] {
            if (self) self->recFollowTimes = 0;
        });
        return;
    }
    // A long stream: catch up now, and let later hits of it ride along.
    if (isFollowing) return;
    isFollowing = true;
    // The delayed tween must stop first, or two tweens would write the same fill.
    if (followTc) followTc->Stop();
    followTc = eng::UiTweens::Fill(*hpPreviewImage, target, kFollowSpeed);
    followTc->BySpeed().WhenDone([self] {
        if (!self) return;
        self->isFollowing = false;
        self->recFollowTimes = 0;
    });
}

void UIManager::BossHpChange(int curHp, int maxHp, int bossID) {
    // The casts matter: 50 / 200 in whole numbers would be 0, not 0.25. A maxHp of 0 leaves the
    // bar unchanged.
    if (maxHp > 0) SetFill(hpImage, static_cast<float>(curHp) / static_cast<float>(maxHp));
    hpPreviewFollow();
    // Found by object name, so this depends on the boss's template being named Boss plus its id.
    // BossHpChange2 is handed the struck object and needs no search.
    eng::SceneObject* go = eng::SceneObject::Find(fmt::format("Boss{}(Clone)", bossID));
    BossBase* boss = BossOf(go);
    if (!boss) {
        GameDebug::LogError(fmt::format("BossHpChange: 找不到 Boss{}(Clone)", bossID));
        return;
    }
    boss->BeHit();
    // The position is read now and passed by value, since dropExpCube waits a frame and the boss
    // may be gone by then.
    if (GlabolData::CurMapKind == 3 && LevelManager::Instance)
        StartRoutine(dropExpCube(curHp, maxHp, go->GetTransform().Position(), LevelManager::Instance->GetBossIndex(bossID)));
}

void UIManager::BossHpChange2(int curHp, int maxHp, eng::SceneObject* bossTrans) {
    if (maxHp > 0) SetFill(hpImage, static_cast<float>(curHp) / static_cast<float>(maxHp));
    hpPreviewFollow();
    BossBase* boss = BossOf(bossTrans);
    if (!boss) {
        GameDebug::LogError("BossHpChange2: 受击的Boss没有 BossBase");
        return;
    }
    boss->BeHit();
    // Despite its name this call hands the new values to the boss; its result, if any, is not
    // used.
    boss->GetCurHp(curHp, maxHp);
    if (GlabolData::CurMapKind == 3 && LevelManager::Instance)
        StartRoutine(
            dropExpCube(curHp, maxHp, bossTrans->GetTransform().Position(), LevelManager::Instance->GetBossIndex(boss->bossID)));
}

eng::Routine UIManager::dropExpCube(int curHp, int maxHp, eng::Vec3 pos, int bossIndex) {
    co_await eng::NextFrame();
    LevelManager* level = LevelManager::Instance.Get();
    if (!level) co_return;
    // An amount of 0 means this hit earns no stone.
    const int exp = level->GiveStones(curHp, maxHp, bossIndex);
    if (exp != 0 && Spawner::Instance) Spawner::Instance->InsExpStone(pos, exp);
}

// The fight ends, the kill counts and the music changes back even when the object has no BossBase;
// only the Dead call depends on it.
void UIManager::BossDead(eng::SceneObject* bossTrans) {
    bossFight = false;
    killBossTimes += 1;
    if (BossBase* boss = BossOf(bossTrans))
        boss->Dead();
    else
        GameDebug::LogError("BossDead: 死亡的Boss没有 BossBase");
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlayBGM(s->curLvFightID);
}

// Runs only the object's own death. Unlike BossDead it leaves bossFight, the kill count and the
// music alone, so the fight goes on.
void UIManager::Boss4Dead(eng::SceneObject* bossTrans) {
    if (BossBase* boss = BossOf(bossTrans)) boss->Dead();
}
