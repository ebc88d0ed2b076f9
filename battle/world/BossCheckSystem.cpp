/*
 * Runs each boss against a list of the frame's weapons and then against the hero. OnUpdate fills
 * the weapon lists and the Frame, copies a boss's components into a Boss and calls ProcessBoss,
 * which tries the weapons one by one through HitByWeapon and DealDamage before it turns to
 * contact. TakeHp changes only the copy; Report and Die pass the result to the HUD. Code called on
 * the way may change the same components, so Commit must come before such a call and Reload after
 * it if the copy is still needed.
 */
#include "battle/world/BossCheckSystem.h"

#include "battle/bosses/Boss6.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/TemplateTag.h"
#include "battle/world/WeaponHitSteps.h"
#include "core/player/GlabolData.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

// What one step reads of the hero and the battle, captured once.
struct BossCheckSystem::Frame {
    eng::CommandBuffer::Writer writer;
    HeroManager* hero = nullptr;
    HeroBase* heroBase = nullptr;
    UIManager* ui = nullptr;
    eng::Vec3 heroPos{0, 0, 0};
    // Fraction of the elapsed time, taken once so that all bosses of a step see near and halo
    // attacks at the same moment.
    double t = 0;
    float moreDmgPer = 0;
    int moreDmgLv = 0;
};

// One boss being worked on: its entity, its sort key and copies of its data.
struct BossCheckSystem::Boss {
    eng::Entity e;
    // Index in the boss list, used as the sort key of the commands queued for this boss.
    int key = 0;
    eng::Vec3 pos{0, 0, 0};
    SpawnerText text;
    BossComponent bc;
    EnemyFxComponent fx;
    eng::SceneObject* trans = nullptr;  // the boss's scene object, or null once gone
};

BossCheckSystem::BossCheckSystem() : eng::System("BossCheckSystem") {}

void BossCheckSystem::OnCreate() {
    bosses_ = MakeQuery(eng::QueryDesc().All<BossComponent, EnemyFxComponent, SpawnerText, eng::Translation>());
    weapons_ = MakeQuery(eng::QueryDesc().All<WeaponComponent, eng::Translation>());
    // Only the boss query is required: with no weapons about, the contact part must still run.
    RequireMatches(bosses_);
}

void BossCheckSystem::insText(int dmg, eng::CommandBuffer::Writer writer, int sortKey, eng::Entity digitTemplate,
                              eng::Vec3 pos, eng::Color colour) {
    // Without a digit template the hit shows no digits, but its damage still counts.
    if (digitTemplate.IsNull()) return;
    const std::string text = EnemyCheckerSystem::DigitText(dmg);
    for (std::size_t k = 0; k < text.size(); ++k)
        EnemyCheckerSystem::insDigit(writer, sortKey, digitTemplate, {pos.x + 0.15f * float(k), pos.y, 1},
                                     EnemyCheckerSystem::DigitFrame(text[k]), colour);
}

eng::Color BossCheckSystem::getTextColor(int dmg) { return EnemyCheckerSystem::getTextColor(dmg); }

void BossCheckSystem::recordDmg(const std::string& weaponID, int dmg) { EnemyCheckerSystem::recordDmg(weaponID, dmg); }

float BossCheckSystem::Angle(eng::Vec2 v) { return EnemyCheckerSystem::Angle(v); }

// The card adds 8 percent per level, with the fraction dropped: 55 damage at level 2 gives 55 + 8
// (from 8.8) = 63. The sum is made in double so that a huge weapon value can't overflow int before
// the cut.
int BossCheckSystem::BaseDamage(int dmg, int moreDmgLv) {
    const float bonus = float(moreDmgLv) * 0.08f * float(dmg);
    const double d = double(dmg) + double(BattleMath::Trunc(bonus));
    if (d < 1) return 0;
    // A hit beyond a boss's window is cut to its top, not lost.
    return d > kMaxDamage ? kMaxDamage : int(d);
}

bool BossCheckSystem::ReachesBox(eng::Vec2 p, float r, const BossComponent& boss) {
    const float left = boss.Limit1.x, right = boss.Limit2.x, top = boss.Limit1.y, bottom = boss.Limit3.y;
    const bool inX = InRange(p.x, left, right);
    const bool inY = InRange(p.y, bottom, top);
    if (inX && (inY || (p.y < bottom && bottom - p.y < r) || (p.y > top && p.y - top < r))) return true;
    return inY && ((p.x < left && left - p.x < r) || (p.x > right && p.x - right < r));
}

bool BossCheckSystem::Touches(eng::Vec2 p, eng::Vec2 bossPos, const BossComponent& boss) {
    if (boss.IsBoxCollision) return InRange(p.x, boss.Limit1.x, boss.Limit2.x) && InRange(p.y, boss.Limit3.y, boss.Limit1.y);
    return glm::length(p - bossPos) <= boss.CollisionRange;
}

// The first Boss6 found under the tag takes the hit; with none, nothing happens.
void BossCheckSystem::HitShield() {
    for (eng::SceneObject* o : eng::SceneObject::FindAllWithTag("BOSS")) {
        if (Boss6* boss = o->GetComp<Boss6>()) {
            boss->HitShield();
            return;
        }
    }
}

// Writes back just the two components this system changes; position and text are only read.
void BossCheckSystem::Commit(Boss& b) {
    eng::EntityManager& m = Manager();
    m.Set(b.e, b.bc);
    m.Set(b.e, b.fx);
}

// A component that is gone leaves the old copy in place, so the caller can finish its step.
void BossCheckSystem::Reload(Boss& b) {
    eng::EntityManager& m = Manager();
    if (const BossComponent* bc = m.Find<BossComponent>(b.e)) b.bc = *bc;
    if (const EnemyFxComponent* fx = m.Find<EnemyFxComponent>(b.e)) b.fx = *fx;
}

void BossCheckSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    // The three lists are filled together, so one index means the same weapon in each. They must
    // stay unchanged until the last boss is done, as HitByWeapon and DealDamage hold references
    // into them.
    weaponEntities_.clear();
    weaponPos_.clear();
    weaponData_.clear();
    weapons_.ForEach<const WeaponComponent, const eng::Translation>(
        [&](eng::Entity e, const WeaponComponent& w, const eng::Translation& t) {
            weaponEntities_.push_back(e);
            weaponPos_.push_back(t.value);
            weaponData_.push_back(w);
        });

    Frame f{NewCommandBuffer().AsWriter()};
    f.hero = HeroManager::Instance.Get();
    f.heroBase = f.hero ? f.hero->HeroBaseProxy.Get() : nullptr;
    f.ui = UIManager::Instance.Get();
    f.heroPos = f.hero ? f.hero->POS() : eng::Vec3(0, 0, 0);
    f.t = BattleMath::Fraction(ElapsedTime());
    f.moreDmgPer = GlabolData::MoreDmgPer;
    f.moreDmgLv = GlabolData::MoreDmgLv;

    bossList_.clear();
    bosses_.Collect(bossList_);
    for (std::size_t idx = 0; idx < bossList_.size(); ++idx) {
        Boss b;
        b.e = bossList_[idx];
        b.key = int(idx);
        const BossComponent* bc = m.Find<BossComponent>(b.e);
        const EnemyFxComponent* fx = m.Find<EnemyFxComponent>(b.e);
        if (!bc || !fx) continue;
        b.bc = *bc;
        b.fx = *fx;
        b.pos = m.Get<eng::Translation>(b.e).value;
        b.text = m.Get<SpawnerText>(b.e);
        b.trans = Alive(b);
        ProcessBoss(f, b);
        // A call out may have removed the entity, so it is checked before the last write.
        if (m.Exists(b.e)) Commit(b);
    }
}

void BossCheckSystem::ProcessBoss(Frame& f, Boss& b) {
    // An invincible boss takes no hits and deals no contact damage either.
    if (b.bc.isInvincible) return;
    for (std::size_t i = 0; i < weaponData_.size(); ++i)
        if (HitByWeapon(f, b, int(i)) == Next::Stop) return;

    // Contact.
    if (!Touches({f.heroPos.x, f.heroPos.y}, {b.pos.x, b.pos.y}, b.bc)) return;
    HeroManager* hero = f.hero;
    // A weapon hit that leaves the boss alive sets recoverTime to 0.1, which normally keeps the
    // tank's damage out of the same step.
    if (hero && hero->TankSwitch && b.bc.Hp >= 1 && b.fx.recoverTime == 0) {
        if (b.bc.isShielding) {
            Commit(b);
            HitShield();
            Reload(b);
            return;
        }
        TankDamage(f, b);
    }
    // HP is tested again because the tank's damage may just have killed the boss. The weak state
    // is looked at first: a Damage of 55 then gives 16 (from 16.5), whatever the boss's shape.
    if (b.bc.Hp >= 1 && hero) {
        const int dmg = b.bc.weakState ? BattleMath::Trunc(float(b.bc.Damage) * 0.3f)
                                       : (b.bc.IsBoxCollision ? 1 : b.bc.Damage);
        Commit(b);
        hero->BeHit(dmg, false);
        Reload(b);
    }
}

// Next::Weapon means go on with the following weapon, whether this one landed or not; Next::Stop
// ends the boss's step, contact included. Weapons that destroy themselves on touch ignore the
// cool-down.
BossCheckSystem::Next BossCheckSystem::HitByWeapon(Frame& f, Boss& b, int i) {
    eng::EntityManager& m = Manager();
    const WeaponComponent& w = weaponData_[std::size_t(i)];
    const eng::Vec3 wpos = weaponPos_[std::size_t(i)];
    const eng::Entity wEntity = weaponEntities_[std::size_t(i)];

    // Cool-down.
    if (!(b.fx.recoverTime == 0 || w.desSelfWhenTouch)) return Next::Weapon;
    const int d = BaseDamage(w.dmg, f.moreDmgLv);
    // Reach.
    if (b.bc.IsBoxCollision) {
        if (!ReachesBox({wpos.x, wpos.y}, w.range, b.bc)) return Next::Weapon;
    } else {
        const eng::Vec2 c = eng::Vec2(wpos.x, wpos.y) - w.touchOffset;
        if (!(glm::length(c - eng::Vec2(b.pos.x, b.pos.y)) < w.range + 0.5f)) return Next::Weapon;
    }
    // A boss killed earlier in this step takes nothing more.
    if (b.bc.Hp < 1) return Next::Stop;
    if (w.IsNearAttack && !EnemyCheckerSystem::NearAttackLands(f.t)) return Next::Weapon;
    if (w.isHaloAttack) {
        if (!EnemyCheckerSystem::HaloLands(f.t)) return Next::Weapon;
        // Set ahead of the fan and damage tests, so a halo that lands weakens the boss even when
        // it deals nothing.
        if (f.hero && f.hero->AbilityHalo == 2) b.bc.weakState = true;
    }
    if (w.packageID != 0) WeaponHitSteps::Package(m, f.writer, b.key, wEntity, w, wpos);
    if (w.IsFanAtk) {
        const eng::Vec2 a(b.pos.x - f.heroPos.x, b.pos.y - f.heroPos.y);
        // A circle boss is hit within half the angle to either side, a box boss within the whole:
        // for FanAngle 60 the limits are 30 and 60.
        const float limit = b.bc.IsBoxCollision ? w.FanAngle : w.FanAngle * 0.5f;
        if (WeaponHitSteps::FanAngle(a, w.Nor) > limit) return Next::Weapon;
    }
    // With d at 0 the damage is skipped but AfterHit still runs; a shielded boss stops here and
    // skips AfterHit.
    if (d >= 1 && DealDamage(f, b, i, d) == Next::Stop) return Next::Stop;
    WeaponHitSteps::AfterHit(m, f.writer, b.key, wEntity, w, wpos, f.heroBase);
    return Next::Weapon;
}

BossCheckSystem::Next BossCheckSystem::DealDamage(Frame& f, Boss& b, int i, int d) {
    eng::EntityManager& m = Manager();
    const WeaponComponent& w = weaponData_[std::size_t(i)];
    const eng::Entity wEntity = weaponEntities_[std::size_t(i)];
    HeroManager* hero = f.hero;

    // The shield swallows the damage. Stop then keeps the remaining weapons out, so the shield
    // takes at most one hit per step.
    if (b.bc.isShielding) {
        if (w.desSelfWhenTouch) {
            f.writer.Destroy(b.key, wEntity);
            if (w.weaponId == 114) {
                const auto link = m.GetManaged<TemplateTag>(wEntity);
                if (link && link->template_) eng::SceneObject::Destroy(link->template_.Get());
            }
        }
        Commit(b);
        HitShield();
        Reload(b);
        return Next::Stop;
    }

    // Taken before HP drops, since both full-HP bonuses depend on the state before this hit.
    const bool full = b.bc.Hp == b.bc.maxHp;
    const auto clampInt = [](double v) { return double(BattleMath::Trunc(v)); };
    double c = d;
    const int roll = eng::Random::Range(1, 100);
    if (hero && hero->Crit >= float(roll)) c = BattleMath::Trunc(hero->CritDmg * float(d));
    if (hero && hero->AbilityCrit > 0) {
        // The counter lives on the hero and so runs on across bosses and frames. Each fifth hit
        // doubles on top of a crit: d 100 with CritDmg 2 gives 200, then 400.
        ++hero->MainWeaponAttackTimes;
        if (hero->MainWeaponAttackTimes % 5 == 0) c = clampInt(2 * c);
    }
    const eng::Vec3 digitPos{b.pos.x + eng::Random::Range(-0.25f, 0.25f), b.pos.y + eng::Random::Range(-0.25f, 0.25f),
                             0};
    // The order matters, as the first bonus is a tenth of the base d and the second 30 percent of
    // the running total. With d 100 and a crit to 200: 200 + 10 = 210, then 210 + 63 = 273.
    if (hero && hero->AbilityFullHp == 1 && full) c = clampInt(c + BattleMath::Trunc(float(d) * 0.1f));
    if (hero && hero->AbilityMoreDmgFullHp == 1 && full) c = clampInt(c + BattleMath::Trunc(float(c) * 0.3f));
    if (w.isOverload) c = BattleMath::Trunc(w.overloadPer * float(c));
    c = clampInt(c + BattleMath::Trunc(f.moreDmgPer * float(c)));
    if (hero && hero->isSkill2005) c = clampInt(c + BattleMath::Trunc(float(c) * 0.05f));
    if (hero && hero->isSkill2017) c = clampInt(c + BattleMath::Trunc(float(c) * 0.05f));
    const int dealt = int(c);

    // Kept for the blood attack below, which needs the HP the boss had before a killing hit.
    const int before = b.bc.Hp;
    TakeHp(b, dealt, digitPos, getTextColor(d), f.writer);
    if (hero) {
        // Tallies take the full damage, even the part beyond the boss's remaining HP.
        if (w.isSkillWeapon)
            hero->SkillTotalDmg += dealt;
        else
            recordDmg(GlabolData::GetWeaponNameByWeaponId(w.weaponId), dealt);
        if (w.bloodAttack) {
            // Heals 5 percent of the base damage, or of the HP that was left if the hit killed: d
            // 100 heals 5, but a boss killed from 60 HP gives 3.
            const int v = BattleMath::Trunc(float(b.bc.Hp > 0 ? d : before) * 0.05f);
            if (v != 0) {
                Commit(b);
                hero->AddHp(v);
                Reload(b);
            }
        }
    }
    Report(f, b);
    if (w.desSelfWhenTouch) f.writer.Destroy(b.key, wEntity);
    b.bc.isMainWeaponAttack = w.isMainWeapon;
    if (w.isMainWeapon && f.heroBase) {
        Commit(b);
        f.heroBase->AddEnergy();
        Reload(b);
    }
    // A weapon reaching this boss later in the step finds HP below 1 and stops, so the death isn't
    // reported again.
    if (b.bc.Hp == 0) Die(f, b);
    return Next::Weapon;
}

// The caller has checked that the hero exists. There is no crit here, and each bonus builds on the
// running total with fractions dropped: at card level 1, 256 + 20 = 276; with both full-HP
// abilities 276 + 27 = 303, then 303 + 90 = 393.
void BossCheckSystem::TankDamage(Frame& f, Boss& b) {
    HeroManager* hero = f.hero;
    const bool full = b.bc.Hp == b.bc.maxHp;
    const auto add = [](int t, float part) { return BattleMath::Trunc(double(t) + double(BattleMath::Trunc(part))); };
    int t = add(kTankBase, float(f.moreDmgLv) * 0.08f * float(kTankBase));
    if (hero->AbilityFullHp == 1 && full) t = add(t, float(t) * 0.1f);
    if (hero->AbilityMoreDmgFullHp == 1 && full) t = add(t, float(t) * 0.3f);
    t = add(t, f.moreDmgPer * float(t));
    if (hero->isSkill2005) t = add(t, float(t) * 0.05f);
    if (hero->isSkill2017) t = add(t, float(t) * 0.05f);
    const eng::Vec3 digitPos{b.pos.x + eng::Random::Range(-0.25f, 0.25f), b.pos.y + eng::Random::Range(-0.25f, 0.25f),
                             0};
    hero->SkillTotalDmg += t;
    TakeHp(b, t, digitPos, getTextColor(t), f.writer);
    Report(f, b);
    if (b.bc.Hp == 0) Die(f, b);
}

void BossCheckSystem::TakeHp(Boss& b, int c, eng::Vec3 digitPos, eng::Color colour, eng::CommandBuffer::Writer writer) {
    insText(c, writer, b.key, b.text.textEntity, digitPos, colour);
    // Worked in double so the difference can't overflow. The effect flag and the cool-down are set
    // only for a boss that survives.
    const double hp = double(b.bc.Hp) - double(c);
    if (hp < 1) {
        b.bc.Hp = 0;
    } else {
        b.bc.Hp = int(hp);
        b.fx.willFx = true;
        b.fx.recoverTime = 0.1f;
    }
}

void BossCheckSystem::Report(Frame& f, Boss& b) {
    if (!f.ui) return;
    Commit(b);
    // The HUD sets the big bar and hands the hit to the boss (BeHit, then GetCurHp).
    if (b.trans)
        f.ui->BossHpChange2(b.bc.Hp, b.bc.maxHp, b.trans);
    else
        f.ui->BossHpChange(b.bc.Hp, b.bc.maxHp, b.bc.bossID);
    // The boss may have changed its own components while handling the hit; without this the next
    // Commit would overwrite them.
    Reload(b);
    // The report may have destroyed the scene object.
    b.trans = Alive(b);
}

void BossCheckSystem::Die(Frame& f, Boss& b) {
    // Stores the zero HP first, so code run by the death report reads it from the component.
    Commit(b);
    if (f.ui) {
        if (b.bc.bossID == 4)
            f.ui->Boss4Dead(b.trans);
        else
            f.ui->BossDead(b.trans);
    }
    f.writer.Destroy(b.key, b.e);
}

// Null both when the tag is missing and when its object is gone; Report then falls back to the
// boss's id.
eng::SceneObject* BossCheckSystem::Alive(const Boss& b) const {
    const auto tag = Manager().GetManaged<BossTag>(b.e);
    return tag ? tag->bossTrans.Get() : nullptr;
}
