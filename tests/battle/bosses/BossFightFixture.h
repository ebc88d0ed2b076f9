// BossFightFixture: one boss fight in the real battle scene, headless, for
// the tests of every boss class.
//
// - The scene "Game" on a test level (main level kind 1, map id kTestLevel)
//   whose director table the fixture writes: three boss waves of the boss
//   the test names (SetUpLevel), at strength 1 and difficulty 1.
// - A fixed seed, and a hero stand-in (FightHero) with a million HP that
//   counts the hits it takes.
// - Every line of the log is kept; the test fails at its end on a line that
//   names a missing template or an unknown animation (AllowLogLine lets a
//   test expect one).
// - SpawnBoss (id) goes through UIManager::BossAppearUI and runs the
//   entrance until the boss's scene object stands (7 s); `T()` is then 0.
// - RunSeconds (s) steps 60 frames a second of scaled time and records, per
//   frame: the animation on each track of the boss's skeleton when it
//   changes (`anims`), every new boss bullet by its template's boss
//   (`bullets`, with where each was first seen), the lasers, the blades and
//   the hits on the hero, and when the boss turns untouchable, hides or
//   raises a shield.
// - HitFor (dmg) is one hit of `dmg` through a weapon entity and
//   BossCheckSystem (HitTo (hp) one that leaves `hp`); Kill () hits so until
//   the boss dies, never by calling Dead; ExpectDeathSequence () then checks
//   "Die" on track 1, delayDispose 1 s after "Die" ended, LevelManager's
//   BossIndex, the chest's value, the meat and magnet, and the boss object
//   gone.
//
// A boss test: SetUpLevel (n); StartBattle (); BossBase* b = SpawnBoss ();
// RunSeconds (...); look at anims / bullets / Pending ("name") / hits; Kill ();
// ExpectDeathSequence (1).
#pragma once

#include "../flow/BattleSceneFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BladeTag.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/ItemKind.h"
#include "battle/world/ItemTag.h"
#include "battle/world/LaserTag.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_boss_line.h"
#include "core/tables/Template/static_level_director.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bossfight {

// The hero of every boss fight: the base hero with a million HP that counts its hits.
class FightHero : public HeroBase {
public:
    void beHit() override { ++hits; }
    int hits = 0;
};

// Which boss's template a bullet entity was made from (0: none known).
struct BulletOrigin {
    int boss = 0;
};

// An animation set on a track of the boss's skeleton, at fight time t.
struct Anim {
    double t;
    int track;
    std::string name;
};
// Something that happened in the fight at time t (see ExpectTimeline).
struct Beat {
    double t;
    std::string what;
};
// Where the boss stood at time t.
struct PathPoint {
    double t;
    eng::Vec3 at;
};
// A boss bullet as it was made.
struct Shot {
    double t;
    int boss;  // the template's boss (BulletOrigin)
    BossBulletTag tag;
    eng::Vec3 at{0, 0, 0};  // where it stood in the frame it was first seen
};

class BossFightFixture : public battletest::BattleSceneTest {
protected:
    static constexpr int kTestLevel = 40;
    static constexpr int kTestStory = 1;
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr const char* kHeroTemplate = "Heroes/Hero18";

    void SetUp() override {
        battletest::BattleSceneTest::SetUp();
        if (HasFatalFailure()) return;
        levelBackup_ = Template::static_level_director40::Tables;
        storyBackup_ = Template::static_boss_line::Tables;
        stateBackup_ = GameManager::GameStateProxy;
        mapKindBackup_ = GlabolData::CurMapKind;
        mapIdBackup_ = GlabolData::CurMapID;
        selectBackup_ = PlayerData::NowSelectLevel;
        eng::Log::StartCapture();
        eng::Random::Seed(20261227);
        GlabolData::CurMapID = kTestLevel;
        PlayerData::NowSelectLevel = kTestLevel;  // not the highest level: difficulty 1
        heroBackup_ = eng::Templates::Find(kHeroTemplate);
        heroSwapped_ = true;
        eng::Templates::Register(kHeroTemplate, [](eng::SceneObject& o) {
            o.AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Placeholder("Hero18", {80, 80}));
            o.AddComp<FightHero>();
        });
    }

    void TearDown() override {
        for (const std::string& line : eng::Log::CapturedTexts()) {
            const bool bad = line.find("no template") != std::string::npos ||
                             line.find("no animation") != std::string::npos ||
                             line.find("BossFactory:") != std::string::npos;
            if (bad && allowed_.count(line) == 0) ADD_FAILURE() << "log: " << line;
        }
        eng::Log::StopCapture();
        battletest::BattleSceneTest::TearDown();
        Template::static_level_director40::Tables = levelBackup_;
        Template::static_boss_line::Tables = storyBackup_;
        // A won or lost fight ends the game state; the next test's panels must still open.
        GameManager::GameStateProxy = stateBackup_;
        GlabolData::CurMapKind = mapKindBackup_;
        GlabolData::CurMapID = mapIdBackup_;
        PlayerData::NowSelectLevel = selectBackup_;
        // The next test's hero is the one it would have had without this fixture.
        if (heroSwapped_) {
            if (heroBackup_)
                eng::Templates::Register(kHeroTemplate, heroBackup_);
            else
                eng::Templates::Remove(kHeroTemplate);
        }
    }

    // The test level: three boss waves of `bossID`. With quietStart they
    // follow two long waves of no enemies, so the test starts the boss itself
    // (SpawnBoss); without it the director starts them (WaitForBoss).
    static void SetUpLevel(int bossID, bool quietStart = true) {
        using Row = Template::static_level_director40;
        KeyedTable<std::int32_t, Row> t;
        // Two quiet waves: the wave after a boss the test spawned itself is quiet too.
        const int first = quietStart ? -1 : 1;
        for (int i = first; i <= 3; ++i) {
            Row r;
            r.OrderId = i - first + 1;
            r.TimeGive = i <= 0 ? "9999" : "10";
            r.MonsterGive = 0;
            r.PathId = "1";
            r.MonsterId = "2";
            r.EventWave = i <= 0 ? 0 : bossID;
            r.MapKind = "1";  // row 1: the open field; row 2: map 1
            r.MonsterStrength = "1";
            t.Add(r.OrderId, r);
        }
        t.MarkLoaded();
        Row::Tables = t;
    }
    // A test story for an elite level: one round per entry {boss 1, boss 2}.
    static void SetUpStory(const std::vector<std::pair<int, int>>& rounds) {
        using Row = Template::static_boss_line;
        KeyedTable<std::int32_t, Row> t;
        int id = 1;
        for (const auto& [b1, b2] : rounds) {
            Row r;
            r.OrderId = id;
            r.StoryId = kTestStory;
            r.BossID1 = b1;
            r.BossID2 = b2;
            r.AppearTime = 15;
            r.MonsterId = 2;
            r.MonsterNum = 3;
            r.MapId = 1;
            r.MonsterStrength = "1";
            t.Add(id++, r);
        }
        t.MarkLoaded();
        Row::Tables = t;
        GlabolData::CurMapKind = 3;
        GlabolData::CurMapID = kTestStory;
    }

    void StartBattle() {
        eng::Scenes::LoadNow(GameScene::kName);
        eng::Loop::RunFrames(2);
        spawner_ = Spawner::Instance.Get();
        ASSERT_TRUE(spawner_ && LevelManager::Instance && UIManager::Instance && HeroManager::Instance);
        hero_ = dynamic_cast<FightHero*>(HeroManager::Instance->HeroBaseProxy.Get());
        ASSERT_NE(hero_, nullptr);
        hero_->SetMaxHp(1000000);
        hero_->curHp = 1000000;
        // No critical hits, so a hit takes off exactly its damage.
        HeroManager::Instance->Crit = 0;
        MarkBulletTemplates();
    }

    // Level `id`'s battle with boss `id` standing in it (null if it never came).
    template <class B>
    B* EnterBoss(int id) {
        SetUpLevel(id);
        StartBattle();
        return dynamic_cast<B*>(SpawnBoss(id));
    }

    // Starts boss `id`'s entrance and runs it until the boss stands; T() is 0 then.
    BossBase* SpawnBoss(int id, float strength = 1) {
        UIManager::Instance->BossAppearUI(id, strength);
        return WaitForBoss();
    }

    // Runs the frames until a boss object not seen before stands (at most 20 s).
    BossBase* WaitForBoss() {
        BossBase* found = nullptr;
        for (int i = 0; i < 1200 && !found; ++i) {
            if (i > 0 || !AnyNewBoss()) Frame();
            for (BossBase* b : eng::SceneObject::FindAll<BossBase>()) {
                if (b->BossID() != 0 && seen_.insert(b->Owner().InstanceId()).second) {
                    found = b;
                    break;
                }
            }
        }
        Track(found);
        return found;
    }
    // Records `b`'s fight from now on, as a fight of its own: T() is 0, and
    // its state (hidden, untouchable, shielded) beats on the next frame.
    void Track(BossBase* b) {
        boss_ = b;
        t_ = 0;
        lastAnim_.clear();
        beats.clear();
        path.clear();
        invincible_ = hidden_ = shielding_ = false;
        if (b) path.push_back({0, b->Tra().Position()});
    }

    bool AnyNewBoss() const {
        for (BossBase* b : eng::SceneObject::FindAll<BossBase>())
            if (b->BossID() != 0 && seen_.count(b->Owner().InstanceId()) == 0) return true;
        return false;
    }

    void RunSeconds(double seconds) {
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Runs frame by frame until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0, n = int(limit * 60); i < n && !done(); ++i) Frame();
        return done();
    }
    // Puts the hero at (x, y) at once, object and entity, at its own depth.
    // The field's exp stones go first: one picked up on the way would level
    // the hero up and stop the fight for the card panel.
    static void PlaceHero(float x, float y) {
        HeroManager* h = HeroManager::Instance.Get();
        ASSERT_TRUE(h && h->heroGO);
        eng::EntityManager& m = eng::World::Default().Manager();
        std::vector<eng::Entity> stones;
        m.ForEach<ExpTag>([&](eng::Entity e, ExpTag&) { stones.push_back(e); });
        for (eng::Entity e : stones) m.Destroy(e);
        h->SyncPos2({x, y, h->heroGO->GetTransform().Position().z});
    }
    // The battle's joystick: the stick held at `amount` for `seconds`.
    void Steer(eng::Vec2 amount, double seconds) {
        JoystickDriver* driver = eng::Camera::Main() ? eng::Camera::Main()->GetComp<JoystickDriver>() : nullptr;
        ASSERT_NE(driver, nullptr);
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            driver->JoystickExecuted(nullptr, amount);
            Frame();
        }
    }
    double T() const { return t_; }
    // The boss skeleton's animation on track 0 ("" without one).
    std::string CurrentAnim() const { return boss_ && boss_->spin ? boss_->spin->State().CurrentName(0) : std::string(); }
    bool Pending(const char* name) const { return boss_ && boss_->IsCalling(name); }

    static bool Untouchable(const BossBase* b) {
        const BossComponent* c = eng::World::Default().Manager().Find<BossComponent>(b->entity);
        return c && c->isInvincible;
    }
    static void SetUntouchable(const BossBase* b, bool on) {
        eng::EntityManager& m = eng::World::Default().Manager();
        if (const BossComponent* c = m.Find<BossComponent>(b->entity)) {
            BossComponent copy = *c;
            copy.isInvincible = on;
            m.Set(b->entity, copy);
        }
    }
    // Kills `b` alone, as the fight's boss from then on: bosses may stand on
    // each other, so once `b` can be hurt the others are held untouchable for the hits.
    void KillAlone(BossBase* b) {
        boss_ = b;
        ASSERT_TRUE(RunUntil([&] { return !Untouchable(b); }, 5));
        std::vector<BossBase*> held;
        for (BossBase* o : eng::SceneObject::FindAll<BossBase>())
            if (o != b && !o->isDead && !Untouchable(o)) held.push_back(o);
        for (BossBase* o : held) SetUntouchable(o, true);
        Kill();
        for (BossBase* o : held) SetUntouchable(o, false);
    }
    // Hits the boss through a weapon entity until BossCheckSystem reports its death.
    void Kill() {
        ASSERT_TRUE(boss_);
        eng::EntityManager& m = eng::World::Default().Manager();
        const eng::Entity target = boss_->entity;
        for (int i = 0; i < 600 && m.Exists(target); ++i) HitFor(99999);
        ASSERT_FALSE(m.Exists(target)) << "the boss did not die";
        killedAt_ = t_;
    }
    // One weapon of `dmg` at the boss's body and one frame: BossCheckSystem's
    // hit (the hero here has no crit, so the boss loses exactly `dmg`).
    void HitFor(int dmg) {
        ASSERT_TRUE(boss_);
        eng::EntityManager& m = eng::World::Default().Manager();
        ASSERT_TRUE(m.Exists(boss_->entity));
        WeaponComponent w;
        w.weaponId = 1;
        w.weaponKind = 999;
        w.dmg = dmg;
        w.range = 0.5f;
        w.desSelfWhenTouch = true;
        const eng::Entity weapon =
            m.CreateWith(eng::Translation{m.Get<eng::Translation>(boss_->entity).value}, eng::Rotation{}, w);
        Frame();
        if (m.Exists(weapon)) m.Destroy(weapon);  // a miss (an invincible boss) leaves nothing for later
    }
    // One hit that leaves the boss `hp`, and the frame after it.
    void HitTo(int hp) {
        HitFor(BossHp() - hp);
        Frame();
    }
    // The boss entity's HP (0 once it is gone).
    int BossHp() const {
        eng::EntityManager& m = eng::World::Default().Manager();
        return boss_ && m.Exists(boss_->entity) ? m.Get<BossComponent>(boss_->entity).Hp : 0;
    }
    // The boss entity's data (a default one once the entity is gone).
    BossComponent BossData() const {
        const eng::EntityManager& m = eng::World::Default().Manager();
        const BossComponent* bc = boss_ ? m.Find<BossComponent>(boss_->entity) : nullptr;
        return bc ? *bc : BossComponent{};
    }
    // Gives the boss entity `hp` of `hp`.
    void SetBossHp(int hp) {
        ASSERT_TRUE(boss_);
        BossComponent bc = BossData();
        bc.maxHp = bc.Hp = hp;
        eng::World::Default().Manager().Set(boss_->entity, bc);
    }
    // Puts the hero 3 units from the boss, on the side of the arena's centre,
    // so that it picks up none of the drops where the boss dies.
    void PlaceHeroAwayFromBoss() {
        if (!boss_ || !UIManager::Instance) return;
        const eng::Vec2 b(boss_->Tra().Position());
        const eng::Vec2 c = (UIManager::Instance->Limit1 + UIManager::Instance->Limit2) * 0.5f;
        eng::Vec2 best = b + eng::Vec2(3, 0);
        for (const eng::Vec2 d : {eng::Vec2(-3, 0), eng::Vec2(0, 3), eng::Vec2(0, -3)})
            if (glm::length(b + d - c) < glm::length(best - c)) best = b + d;
        PlaceHero(best.x, best.y);
    }
    // Whether the hit test skips the boss.
    bool BossInvincible() const { return BossData().isInvincible; }

    // "Die", then 1 s after it ends the count, the drops (a rush boss that is
    // not its round's last leaves none; `bonus` false: drops without reward
    // effects) and the object gone.
    void ExpectDeathSequence(int expectedIndex, bool drops = true, bool bonus = true) {
        ASSERT_TRUE(boss_);
        eng::Ref<BossBase> boss(boss_);
        const int meatBefore = CountItems(ItemKind::Meat), magnetsBefore = CountItems(ItemKind::Magnet);
        const eng::Vec3 at = boss_->Tra().Position();
        UIManager* ui = UIManager::Instance.Get();
        ASSERT_TRUE(ui);
        const eng::SceneObject* bonusBefore = ui->bonus1.Get();
        ASSERT_TRUE(boss_->isDead);
        const auto die = boss_->spin ? boss_->spin->State().Current(1) : nullptr;
        ASSERT_TRUE(die && die->Name() == "Die");
        const double dieEnds = die->Duration() - die->Time();
        RunSeconds(dieEnds + 0.5);
        ASSERT_TRUE(boss) << "gone before delayDispose";
        EXPECT_TRUE(boss->IsCalling("delayDispose"));
        RunSeconds(0.6);
        EXPECT_FALSE(boss) << "still there 1 s after \"Die\"";
        EXPECT_EQ(LevelManager::Instance->BossIndex, expectedIndex);
        // In a rush the drops stand at the boss's own height.
        const float up = GlabolData::CurMapKind == 3 ? 0.0f : 0.8f;
        const int chests = int(eng::SceneObject::FindAll<TreasureLogic>().size());
        if (drops) {
            EXPECT_EQ(chests, chestsSeen_ + 1);
            EXPECT_EQ(LastChestValue(), expectedIndex);
        } else {
            EXPECT_EQ(chests, chestsSeen_);
        }
        chestsSeen_ = chests;
        if (drops) {
            EXPECT_TRUE(HasItemNear(ItemKind::Meat, {at.x - 0.5f, at.y + up}));
            EXPECT_TRUE(HasItemNear(ItemKind::Magnet, {at.x + 0.5f, at.y + up}));
        }
        // The reward effect comes with a main level's drops, never in a rush.
        if (drops && bonus && GlabolData::CurMapKind != 3) {
            EXPECT_TRUE(ui->bonus1 && ui->bonus1.Get() != bonusBefore) << "no reward effect";
        } else {
            EXPECT_TRUE(!ui->bonus1 || ui->bonus1.Get() == bonusBefore) << "a reward effect without drops";
        }
        EXPECT_EQ(CountItems(ItemKind::Meat), meatBefore + (drops ? 1 : 0));
        EXPECT_EQ(CountItems(ItemKind::Magnet), magnetsBefore + (drops ? 1 : 0));
        boss_ = nullptr;
    }

    // The value of the chest placed last, 0 when none.
    static int LastChestValue() {
        const auto chests = eng::SceneObject::FindAll<TreasureLogic>();
        return chests.empty() ? 0 : chests.back()->result;
    }
    static int CountItems(ItemKind kind) {
        int n = 0;
        eng::World::Default().Manager().ForEach<ItemTag>([&](ItemTag& tag) { n += tag.Kind == int(kind); });
        return n;
    }
    static bool HasItemNear(ItemKind kind, eng::Vec2 at) {
        bool found = false;
        eng::EntityManager& m = eng::World::Default().Manager();
        m.ForEach<ItemTag>([&](eng::Entity e, ItemTag& tag) {
            if (tag.Kind != int(kind) || !m.Has<eng::Translation>(e)) return;
            const eng::Vec3 p = m.Get<eng::Translation>(e).value;
            found = found || glm::length(eng::Vec2(p.x, p.y) - at) < 0.05f;
        });
        return found;
    }
    std::vector<Shot> ShotsBetween(double from, double to) const {
        std::vector<Shot> out;
        for (const Shot& s : bullets)
            if (s.t >= from && s.t < to) out.push_back(s);
        return out;
    }
    void AllowLogLine(const std::string& line) { allowed_.insert(line); }

    // The beats before `until` of the kinds `table` names match the table,
    // each at its time within `within` seconds (the closest one not yet taken).
    void ExpectTimeline(const std::vector<Beat>& table, double until, double within = 3.5 / 60) const {
        std::set<std::string> kinds;
        for (const Beat& b : table) kinds.insert(b.what);
        std::vector<Beat> got;
        for (const Beat& b : beats)
            if (b.t < until && kinds.count(b.what)) got.push_back(b);
        std::vector<bool> used(got.size(), false);
        std::string missing, extra;
        for (const Beat& want : table) {
            std::size_t best = got.size();
            for (std::size_t i = 0; i < got.size(); ++i) {
                if (used[i] || got[i].what != want.what || std::abs(got[i].t - want.t) > within) continue;
                if (best == got.size() || std::abs(got[i].t - want.t) < std::abs(got[best].t - want.t)) best = i;
            }
            if (best < got.size()) {
                used[best] = true;
            } else {
                missing += "  " + std::to_string(want.t) + " " + want.what + "\n";
            }
        }
        for (std::size_t i = 0; i < got.size(); ++i)
            if (!used[i]) extra += "  " + std::to_string(got[i].t) + " " + got[i].what + "\n";
        EXPECT_TRUE(missing.empty() && extra.empty()) << "expected but not seen:\n"
                                                      << missing << "seen but not expected:\n"
                                                      << extra;
    }
    // Where the boss stood at time t (the last frame at or before it).
    eng::Vec3 At(double t) const {
        eng::Vec3 at = path.empty() ? eng::Vec3(0, 0, 0) : path.front().at;
        for (const PathPoint& s : path)
            if (s.t <= t + 1e-6) at = s.at;
        return at;
    }
    static float Dist2(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a) - eng::Vec2(b)); }

    std::vector<Beat> beats;
    std::vector<PathPoint> path;
    // Run after each frame's record, to beat what a test watches for itself.
    std::vector<std::function<void()>> watches;
    // When set, only the bullets it takes beat "bullet" (all are still in `bullets`).
    std::function<bool(const Shot&)> ownShot;

    std::vector<Anim> anims;
    std::vector<Shot> bullets;
    int lasers = 0, blades = 0;
    int HeroHits() const { return hero_ ? hero_->hits : 0; }

    Spawner* spawner_ = nullptr;
    FightHero* hero_ = nullptr;
    eng::Ref<BossBase> boss_;  // the boss of the fight; absent once its object is gone
    double killedAt_ = -1;

protected:
    // One frame of the loop; a window test draws it too.
    virtual void StepFrame() { eng::Loop::RunFrames(1, kDt); }

private:
    // Marks each boss-bullet template with its boss, so the copies tell where they came from.
    void MarkBulletTemplates() {
        eng::EntityManager& m = *spawner_->entityManager;
        Spawner& s = *spawner_;
        const std::pair<eng::Entity, int> marks[] = {
            {s.bossBullet1Entity, 1},   {s.bossBullet2Entity, 2},   {s.bossBullet3Entity, 3},
            {s.bossBullet4Entity, 4},   {s.bossBullet5Entity, 5},   {s.bossBullet6Entity, 6},
            {s.bossBullet7Entity, 7},   {s.bossBullet7Entity2, 7},  {s.bossBullet9Entity, 9},
            {s.bossBullet10Entity, 10}, {s.bossBullet11Entity, 11}, {s.bossBullet14Entity, 14},
            {s.bossBullet15Entity, 15}, {s.bossBullet16Entity, 16}, {s.bossBullet17Entity, 17}};
        for (const auto& [e, boss] : marks) m.Add(e, BulletOrigin{boss});
    }

    void Frame() {
        StepFrame();
        t_ += eng::Time::Delta();
        Record();
    }

    void Record() {
        if (boss_ && boss_->spin) {
            for (int track = 0; track < 2; ++track) {
                const std::string name = boss_->spin->State().CurrentName(track);
                auto item = boss_->spin->State().Current(track);
                if (item != lastAnim_[track] && !name.empty()) {
                    anims.push_back({t_, track, name});
                    if (track == 0) beats.push_back({t_, "anim " + name});
                }
                lastAnim_[track] = std::move(item);  // held, so a new one never reuses its address
            }
        }
        eng::EntityManager& m = eng::World::Default().Manager();
        m.ForEach<BossBulletTag>([&](eng::Entity e, BossBulletTag& tag) {
            if (!seenBullets_.insert({e.index, e.version}).second) return;
            const BulletOrigin* o = m.Find<BulletOrigin>(e);
            const eng::Translation* at = m.Find<eng::Translation>(e);
            bullets.push_back({t_, o ? o->boss : 0, tag, at ? at->value : eng::Vec3(0, 0, 0)});
            if (!ownShot || ownShot(bullets.back())) beats.push_back({t_, "bullet"});
        });
        Live<LaserTag>(m, seenLasers_, liveLasers_, lasers, "laser");
        Live<BladeTag>(m, seenBlades_, liveBlades_, blades, "blade");
        for (const auto& watch : watches) watch();
        if (!boss_) return;
        path.push_back({t_, boss_->Tra().Position()});
        const bool invincible = BossInvincible();
        if (invincible != invincible_) beats.push_back({t_, invincible ? "invincible" : "vulnerable"});
        invincible_ = invincible;
        const bool shielding = BossData().isShielding;
        if (shielding != shielding_) beats.push_back({t_, shielding ? "shield" : "shield down"});
        shielding_ = shielding;
        const bool hidden = boss_->Tra().LocalScale() == eng::Vec3(0, 0, 0);
        if (hidden != hidden_) beats.push_back({t_, hidden ? "hidden" : "shown"});
        hidden_ = hidden;
    }
    // Counts the new entities with a T and beats `what` for each new one and "`what` end" for each gone.
    template <class T>
    void Live(eng::EntityManager& m, std::set<std::pair<int, int>>& seen, std::set<std::pair<int, int>>& live,
              int& count, const std::string& what) {
        std::set<std::pair<int, int>> now;
        m.ForEach<T>([&](eng::Entity e, T&) {
            now.insert({e.index, e.version});
            if (seen.insert({e.index, e.version}).second) {
                ++count;
                beats.push_back({t_, what});
            }
        });
        for (const auto& e : live)
            if (now.count(e) == 0) beats.push_back({t_, what + " end"});
        live = std::move(now);
    }

    KeyedTable<std::int32_t, Template::static_level_director40> levelBackup_;
    KeyedTable<std::int32_t, Template::static_boss_line> storyBackup_;
    GameState stateBackup_ = GameState::Playing;
    int mapKindBackup_ = 1, mapIdBackup_ = 1, selectBackup_ = 1;
    eng::Templates::Builder heroBackup_;
    bool heroSwapped_ = false;
    std::set<std::string> allowed_;
    std::set<int> seen_;  // boss objects by instance id
    std::map<int, eng::SkeletonState::ItemPtr> lastAnim_;
    std::set<std::pair<int, int>> seenBullets_, seenLasers_, seenBlades_, liveLasers_, liveBlades_;
    bool invincible_ = false, hidden_ = false, shielding_ = false;
    double t_ = 0;
    int chestsSeen_ = 0;
};

}  // namespace bossfight
