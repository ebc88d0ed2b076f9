// Spawner's card weapons: applying picked cards to the world, the twelve
// weapon timers, the shared damage rule and the weapons themselves. Kept apart
// from Spawner.cpp (templates, spawning) because the two change for different
// reasons.
#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/CardWeaponFx.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FenceTag.h"
#include "battle/world/FollowEntityTag.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/heroes/AxeLogic.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/SnowBallLogic.h"
#include "battle/heroes/Tooth.h"
#include "battle/heroes/TornadoLogic.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/Lifetime.h"
#include "battle/world/Spawner.h"
#include "battle/world/TurnableComponent.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace {

// Asked for at each use. The routines below call it again after a wait instead of holding the
// reference across it.
eng::EntityManager& EM() { return eng::World::Default().Manager(); }

// Without a hero manager this gives the world origin, so callers need no test but may then place
// things there.
eng::Vec3 HeroPos() {
    const HeroManager* hm = HeroManager::Instance.Get();
    return hm ? hm->POS() : eng::Vec3{0, 0, 0};
}

eng::SceneObject* HeroObject() {
    HeroManager* hm = HeroManager::Instance.Get();
    return hm ? hm->heroGO.Get() : nullptr;
}

void PlaySound(int index) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(index);
}

// Text that doesn't start with a number gives 0, and anything after the number is ignored: "0.5x"
// reads as 0.5.
float ParseFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

float ArtifactLv(int museumID) { return static_cast<float>(MuseumData::LevelOf(museumID)); }

eng::SceneObject* NewVisual(const std::string& path, eng::Vec3 at, float angle = 0) {
    CardWeaponFx::Register();
    return eng::Templates::Instantiate(path, eng::InstantiateAt{at, angle});
}

// A visual made a child of the hero at a local position (the hero's own
// object moves it along).
eng::SceneObject* NewHeroChildVisual(const std::string& path, eng::Vec3 local) {
    // With no hero the visual is still made, but `local` then serves as a world position and
    // nothing carries it along.
    eng::SceneObject* hero = HeroObject();
    eng::SceneObject* fx = NewVisual(path, hero ? hero->GetTransform().Position() + local : local);
    if (fx && hero) {
        fx->SetParent(hero, false);
        // Set again after the parenting, so the offset from the hero is exactly `local` whatever
        // the parent change did to the transform.
        fx->GetTransform().SetLocalPosition(local);
    }
    return fx;
}

void SetUniformScale(eng::SceneObject* o, float s) {
    if (o) o->GetTransform().SetLocalScale({s, s, s});
}

// The card's base timer period. The artifact products are whole numbers.
struct TimerSpec {
    // The name ties three things together: the method registered in insWeaponChecker, the
    // repeating call and the entry in `timerPeriods`. It must be spelled the same in the table and
    // in the registration.
    const char* method;
    // A function and not a number, so artifact levels are read when the timers start and not when
    // this table is built at program start.
    float (*basePeriod)();
};

// Periods in seconds before the attack speed card. Artifact 4 takes 3% off insW004 per level:
// level 10 gives 3 + 30 * -0.03 = 2.1. Artifact 18 takes 10% per level, so at level 10 insW0018
// comes down to 0 and insWeaponChecker has to hold it.
const TimerSpec kTimers[] = {
    {"insW003", [] { return 8.0f; }},
    {"insW004", [] { return 3.0f + static_cast<float>(3 * MuseumData::LevelOf(4)) * -0.03f; }},
    {"insW006", [] { return 7.0f; }},
    {"insW007", [] { return 10.0f; }},
    {"insW008", [] { return 5.0f; }},
    {"insW009", [] { return 4.0f + static_cast<float>(4 * MuseumData::LevelOf(9)) * -0.03f; }},
    {"insW0010", [] { return 4.0f; }},
    {"insW0011", [] { return 3.0f + static_cast<float>(4 * MuseumData::LevelOf(11)) * -0.03f; }},
    {"insW0015", [] { return 3.0f; }},
    {"insW0016", [] { return 4.0f; }},
    {"insW0017", [] { return 5.0f; }},
    {"insW0018", [] { return 5.0f + static_cast<float>(5 * MuseumData::LevelOf(18)) * -0.1f; }},
};

constexpr float kShortestPeriod = 0.1f;
// A melee-range hit lives this long when its template gives it no lifetime.
constexpr float kMeleeHitLife = 0.1f;

}  // namespace

// --- levels, damage, the timers ---------------------------------------------------------

void Spawner::mappingWeaponLv(const std::string& id, int lv) {
    if (id.empty()) {
        GameDebug::LogError("mappingWeaponLv: empty card id");
        return;
    }
    // Three kinds of card act at once: ids starting with J change the hero's main weapon, and W001
    // and W002 stand in the world all the time, so they are rebuilt for the new level.
    if (id[0] == 'J') {
        if (HeroManager* hm = HeroManager::Instance.Get()) hm->ChangeMainWeaponLv(lv);
    } else if (id == "W001") {
        W001Skill(lv);
    } else if (id == "W002") {
        InsW002(lv);
    }
    // The timer weapons read the level themselves at each firing.
}

// Each card level adds 6%, plus 0.2% per level of artifact 212, and the result is cut to a whole
// number. With base 105, card level 2 and artifact level 5 the factor is 1.14, and 119.7 becomes
// 119.
int Spawner::MushroomMaxHp(int baseMaxHp, int lv) {
    const double factor = 1.0 + (0.06 + 0.002 * static_cast<double>(MuseumData::LevelOf(212))) * lv;
    return static_cast<int>(std::trunc(factor * static_cast<double>(baseMaxHp)));
}

void Spawner::mappingBuffLv(const std::string& id, int lv) {
    if (id.empty()) {
        GameDebug::LogError("mappingBuffLv: empty card id");
        return;
    }
    // Stays 0 for F001 to F003, and 0 means that no museum experience is given at the end.
    int museum = 0;
    if (id == "F001") {
        GlabolData::BulletScale = lv;
    } else if (id == "F002") {
        GlabolData::BulletCDLevel(lv);
    } else if (id == "F003") {
        GlabolData::BulletSpdPlus = lv;
    } else if (id == "F004") {
        GlabolData::ReductionDmg = lv;
        museum = 204;
    } else if (id == "F005") {
        GlabolData::ExpPlus = lv;
        museum = 205;
    } else if (id == "F006") {
        GlabolData::HpRegen = lv;
        museum = 206;
    } else if (id == "F008") {
        GlabolData::MoveSpeedLv = lv;
        if (HeroManager* hm = HeroManager::Instance.Get(); hm && hm->HeroBaseProxy) hm->HeroBaseProxy->SpeedUpRSkill();
        museum = 208;
    } else if (id == "F009") {
        GlabolData::MoreAckSpdLv = lv;
        museum = 209;
    } else if (id == "F010") {
        GlabolData::MoreDmgLv = lv;
        museum = 210;
    } else if (id == "F011") {
        GameDebug::LogShowy(fmt::format("磁铁等级: {}", lv));
        GlabolData::MagnetLv = lv;
        museum = 211;
    } else if (id == "F012") {
        GlabolData::MushroomLv = lv;
        if (HeroManager* hm = HeroManager::Instance.Get(); hm && hm->HeroBaseProxy) {
            HeroBase* hero = hm->HeroBaseProxy.Get();
            // Taken before the maximum changes and handed back to HpSet after it. Reading it after
            // SetMaxHp would measure it against the new maximum.
            const float p = hero->getHpPre();
            hero->SetMaxHp(MushroomMaxHp(hero->CurMaxHp, lv));
            hero->HpSet(p);
        }
        museum = 212;
    } else if (id == "F013") {
        GlabolData::RedPillLv = lv;
        if (HeroManager* hm = HeroManager::Instance.Get())
            hm->Crit += static_cast<float>(
                std::trunc((6.0 + 0.2 * static_cast<double>(MuseumData::LevelOf(213))) * static_cast<double>(lv)));
        museum = 213;
    } else {
        return;  // F007 and unknown ids change nothing
    }
    if (museum != 0) MuseumData::AddMuseumExp(museum);
}

// Each level of MoreAckSpdLv takes a tenth of `v` away: 5 s at level 3 becomes 3.5 s. At level 10
// nothing is left, and beyond that the result is negative, so the caller has to hold it above 0.
float Spawner::finalAttackCD(float v) {
    return v + static_cast<float>(GlabolData::MoreAckSpdLv) * -0.1f * v;
}

// False means that the table has no such row, and `dmg` is then left as it was. A missing hero is
// not a failure: the base is 0, so the call succeeds with damage 0.
bool Spawner::TryWeaponDmg(int wID, int lv, int& dmg) {
    const Template::static_weapon_attribute* row = Template::static_weapon_attribute::GetTable(wID);
    if (!row) return false;
    const HeroManager* hm = HeroManager::Instance.Get();
    const float base = hm && hm->HeroBaseProxy ? static_cast<float>(hm->HeroBaseProxy->HeroOneStarDmg()) : 0.0f;
    const float rate = ParseFloat(row->DpgRate);
    const float mult = ParseFloat(row->DpgMutiply);
    // The rate counts at level 1 and the multiplier is added for each level after it. With rate
    // 0.5, multiplier 0.25, level 4 and a hero damage of 50 this is 1.25 * 50 = 62.5, cut to 62.
    dmg = static_cast<int>((mult * static_cast<float>(lv - 1) + rate) * base);
    return true;
}

// For callers that have no use for the failure: a missing row gives 0 here.
int Spawner::RWeaponFianlDmg(int wID, int lv) const {
    int dmg = 0;
    TryWeaponDmg(wID, lv, dmg);
    return dmg;
}

// Starts the timers of all twelve weapons, owned or not; each weapon's method looks up its card's
// level when it fires and returns if there is none. The names are registered first because the
// repeating calls go by name.
void Spawner::insWeaponChecker() {
    RegisterMethod("insW003", [this] { insW003(); });
    RegisterMethod("insW004", [this] { insW004(); });
    RegisterMethod("insW006", [this] { insW006(); });
    RegisterMethod("insW007", [this] { insW007(); });
    RegisterMethod("insW008", [this] { insW008(); });
    RegisterMethod("insW009", [this] { insW009(); });
    RegisterMethod("insW0010", [this] { insW0010(); });
    RegisterMethod("insW0011", [this] { insW0011(); });
    RegisterMethod("insW0015", [this] { insW0015(); });
    RegisterMethod("insW0016", [this] { insW0016(); });
    RegisterMethod("insW0017", [this] { insW0017(); });
    RegisterMethod("insW0018", [this] { insW0018(); });
    for (const TimerSpec& t : kTimers) {
        float period = finalAttackCD(t.basePeriod());
        // Written as a negation so that a NaN period is caught too, which `period <= 0` would let
        // through.
        if (!(period > 0)) {
            // Artifact levels past the table's design make the period vanish;
            // a zero period would fire every frame.
            GameDebug::LogError(fmt::format("{}: period {} held at {}", t.method, period, kShortestPeriod));
            period = kShortestPeriod;
        }
        timerPeriods[t.method] = period;
        CallRepeating(t.method, 1.0f, period);
    }
}

// 0 means that the hero doesn't own the card, or that there is no hero manager. The ids are the
// cards' own, such as "W010", and not the method names, such as "insW0010". If a card were listed
// twice, the first would count.
int Spawner::OwnedWeaponLv(const std::string& id) {
    const HeroManager* hm = HeroManager::Instance.Get();
    if (!hm) return 0;
    for (const auto& card : hm->HeroWeapons)
        if (card && card->WeaponID == id) return card->Lv;
    return 0;
}

eng::Entity Spawner::getNearestEnemy(float x, float y) const {
    return EnemySearch::Nearest(EM(), {x, y}).entity;
}

// A random point around the hero, 1 to 2 units away in a random direction, at the hero's own z.
// W008 and W018 use it to place flowers and patches and then set their own z.
eng::Vec3 Spawner::RandomRingPoint() const {
    eng::Vec2 dir = eng::Random::InsideUnitCircle();
    const float len = std::hypot(dir.x, dir.y);
    // A draw almost at the centre has no usable direction. It becomes zero, which puts the point
    // on the hero instead of dividing by nearly nothing.
    dir = len > 0.00001f ? dir / len : eng::Vec2{0, 0};
    const float a = eng::Random::Range(1.0f, 2.0f);
    const float b = eng::Random::Range(1.0f, 2.0f);
    // The distance is drawn between two earlier draws, so it tends towards the middle of the 1 to
    // 2 range. min and max keep the bounds in order.
    const float dist = eng::Random::Range(std::min(a, b), std::max(a, b));
    const eng::Vec3 hero = HeroPos();
    return {hero.x + dir.x * dist, hero.y + dir.y * dist, hero.z};
}

// --- W001, orbiting balls -----------------------------------------------------------------

void Spawner::W001Skill(int lv) {
    // The check also guards the array below: levels 1 to 6 give 2 to 7 balls, and that count
    // indexes `w1Pos`.
    if (lv < 1 || lv > 6) {
        GameDebug::LogError(fmt::format("W001Skill: level {} out of range", lv));
        return;
    }
    eng::EntityManager& em = EM();
    // A level change rebuilds the whole ring. The old balls go before the damage row and the
    // template are checked, so if either is missing the hero is left with no balls.
    for (eng::Entity e : w001List) em.Destroy(e);
    for (auto& go : w001GOList)
        if (go) eng::SceneObject::Destroy(go.Get());
    w001List.clear();
    w001GOList.clear();

    int dmg = 0;
    if (!TryWeaponDmg(3, lv, dmg)) return;
    if (w001Entity.IsNull()) {
        GameDebug::LogError("W001Skill: no ball template");
        return;
    }
    // One ball more than the level: 2 at level 1, 7 at level 6. The second visual is picked below
    // by the count of 7.
    const int n = lv + 1;
    const eng::Vec3 at = HeroPos() + eng::Vec3{0, 2, 0};
    const float plusTime = 0.3f * ArtifactLv(1);
    for (int i = 0; i < n; ++i) {
        const eng::Entity ball = em.Instantiate(w001Entity);
        em.Add(ball, eng::Translation{at});
        em.Add(ball, eng::Rotation{});
        eng::SceneObject* fx = NewVisual(n == 7 ? "Fx/zhuanzhuanqiu_2" : "Fx/zhuanzhuanqiu_1", at);
        // Starts with no size, so the ball can't be seen until its scale is raised.
        if (fx) fx->GetTransform().SetLocalScale({0, 0, 0});
        w001GOList.emplace_back(fx);
        WeaponComponent w;
        w.weaponId = 1;
        w.weaponKind = 0;
        w.weaponLv = lv;
        w.spd = 2.5f;
        w.dmg = dmg;
        // Spaces the balls evenly: ball `i` gets the share i/n of the value for this count. With 4
        // balls they start at 0, a quarter, a half and three quarters of w1Pos[4].
        w.offset = w1Pos[static_cast<std::size_t>(n)] / static_cast<float>(n) * static_cast<float>(i);
        w.radius = 1;
        w.range = 0.5f;
        w.self = ball;
        w.repelFx = true;
        w.repelPower = 22;
        w.willPlayFx = true;
        // Set fails when the instance has no such component yet, and then it is added. The same
        // pair serves the other weapons, so a template may or may not bring its own
        // WeaponComponent.
        if (!em.Set(ball, w)) em.Add(ball, w);
        auto link = std::make_shared<EntitySceneObjectComponent>();
        link->sceneObject = fx;
        em.AddManaged(ball, link);
        em.Add(ball, TurnableComponent{0, 0, plusTime});
        w001List.push_back(ball);
    }
}

// --- W002, aura ------------------------------------------------------------------------------

void Spawner::InsW002(int lv) {
    if (lv < 1 || lv > 6) {
        GameDebug::LogError(fmt::format("InsW002: level {} out of range", lv));
        return;
    }
    int a = 0;
    if (!TryWeaponDmg(5, lv, a)) return;
    if (w002Entity.IsNull()) {
        GameDebug::LogError("InsW002: no aura template");
        return;
    }
    // Artifact 2 adds 3% of the row's damage for each level after the first. With 60 damage and
    // artifact level 5 the bonus is 4 * 60 * 0.03 = 7.2, cut to 7, which makes 67.
    const int bonus = (MuseumData::LevelOf(2) - 1) * a;
    const int dmg = a + static_cast<int>(0.03f * static_cast<float>(bonus));

    eng::EntityManager& em = EM();
    const eng::Vec3 hero = HeroPos();
    // `w002Entity` has two meanings: the template until the first successful call, the live aura
    // afterwards. Without this flag, each level gained would copy the live aura and leave the old
    // one behind.
    if (!w002Live) {
        // The template's place is taken by the one live aura.
        w002Entity = em.Instantiate(w002Entity);
        w002Live = true;
        em.Add(w002Entity, eng::Translation{{hero.x, hero.y, -5}});
    }
    float range = 0.75f;
    if (lv == 1) {
        PlaySound(28);
        if (!rangeFxGO) rangeFxGO = NewHeroChildVisual("Fx/FX_Range_1", {0, 0, 1});
        em.Set(w002Entity, eng::Translation{{hero.x, hero.y, -5}});
    } else if (lv <= 5) {
        // Levels 2 to 5 keep one ring and enlarge it; at level 5 the scale is 2 and the reach
        // 1.35. The ring is made here if it isn't there, so the aura can begin above level 1.
        if (!rangeFxGO) rangeFxGO = NewHeroChildVisual("Fx/FX_Range_1", {0, 0, 1});
        SetUniformScale(rangeFxGO.Get(), 1 + 0.25f * static_cast<float>(lv - 1));
        range = 0.75f + 0.15f * static_cast<float>(lv - 1);
    } else {
        // Level 6 has its own ring, so the old one is destroyed before the reference is
        // overwritten; after that nothing here could reach it.
        if (rangeFxGO) eng::SceneObject::Destroy(rangeFxGO.Get());
        rangeFxGO = NewHeroChildVisual("Fx/FX_Range_2", {0, 0, 1});
        SetUniformScale(rangeFxGO.Get(), 1.6f);
        range = 1.76f;
    }
    WeaponComponent w;
    w.weaponId = 2;
    w.weaponKind = 2;
    w.weaponLv = lv;
    w.spd = 0;
    w.dmg = dmg;
    w.range = range;
    w.IsNearAttack = true;
    w.self = w002Entity;
    // The aura entity stays, and its WeaponComponent is replaced whole, so fields not set above
    // return to their defaults at each level.
    if (!em.Set(w002Entity, w)) em.Add(w002Entity, w);
}

// --- the timer weapons --------------------------------------------------------------------

void Spawner::insW003() {
    const int lv = OwnedWeaponLv("W003");
    if (lv < 1) return;
    int dmg = 0;
    if (!TryWeaponDmg(7, lv, dmg)) return;
    if (w003Entity.IsNull()) {
        GameDebug::LogError("insW003: no sword template");
        return;
    }
    const float a3 = ArtifactLv(3);
    // One sword per level up to 5. Level 6 keeps 5 swords but gives them the slowing hit, another
    // visual and more speed.
    const int swords = lv == 6 ? 5 : lv;
    // Artifact 3 adds 5% speed per level. At artifact level 3, card levels 1 to 5 give 5 + 0.75 =
    // 5.75, while card level 6 cuts the bonus to a whole number: 8 + 1 = 9.
    const float spd = lv == 6 ? std::trunc((8 * a3) * 0.05f) + 8 : (5 * a3) * 0.05f + 5;
    eng::EntityManager& em = EM();
    const eng::Vec3 hero = HeroPos();
    for (int i = 0; i < swords; ++i) {
        const eng::Entity sword = em.Instantiate(w003Entity);
        em.Add(sword, eng::Translation{hero});
        em.Add(sword, eng::Rotation{});
        WeaponComponent w;
        w.weaponId = 3;
        w.weaponKind = 3;
        w.weaponLv = lv;
        w.spd = spd;
        w.dmg = dmg;
        w.range = 0.3f;
        w.self = sword;
        w.isSlowdownWeaponWithDmg = lv == 6;
        if (!em.Set(sword, w)) em.Add(sword, w);
        if (!em.Set(sword, eng::Scale{{1, 1, 1}})) em.Add(sword, eng::Scale{{1, 1, 1}});
        auto link = std::make_shared<EntitySceneObjectComponent>();
        link->sceneObject = NewVisual(lv == 6 ? "Fx/FX_feijian_2" : "Fx/FX_feijian_1", hero);
        link->desSelf = true;
        link->destroyTime = 5;
        em.AddManaged(sword, link);
    }
    PlaySound(lv == 6 ? 30 : 29);
}

void Spawner::insW004() {
    const int lv = OwnedWeaponLv("W004");
    if (lv < 1) return;
    int dmg = 0;
    if (!TryWeaponDmg(9, lv, dmg)) return;
    // Strikes per firing: the card's level, with 5 for level 6 as well.
    const std::size_t wanted = lv == 6 ? 5 : static_cast<std::size_t>(lv);
    eng::EntityManager& em = EM();
    const eng::Vec3 hero = HeroPos();
    std::vector<eng::Vec3> marks;
    // The first enemies in world order within reach, not the nearest.
    for (const EnemySearch::Candidate& c : EnemySearch::All(em)) {
        if (marks.size() >= wanted) break;
        // Distance in the plane only, strictly under 4. The position is copied now, because the
        // strike comes later and the enemy may be gone by then.
        if (std::hypot(c.pos.x - hero.x, c.pos.y - hero.y) < 4) marks.push_back(em.Get<eng::Translation>(c.entity).value);
    }
    for (const eng::Vec3& p : marks) {
        NewVisual(lv == 6 ? "Fx/FX_W004_2" : "Fx/FX_W004_1", {p.x, p.y, -2});
        // The warning visual shows at once and the damage follows 0.7 s later at the copied spot,
        // so an enemy that moves away in time isn't where the hit lands. Level 6 doubles the hit's
        // range from 0.5 to 1.
        StartRoutine(delayW004Entity(0.7f, lv, dmg, p, lv == 6 ? 1.0f : 0.5f));
    }
    PlaySound(34);
}

eng::Routine Spawner::delayW004Entity(float delay, int lv, int dmg, eng::Vec3 at, float range) {
    co_await eng::WaitForSeconds(delay);
    // Checked after the wait and not before it, since the template is used only now.
    if (w004Entity.IsNull()) co_return;
    eng::EntityManager& em = EM();
    const eng::Entity e = em.Instantiate(w004Entity);
    em.Add(e, eng::Translation{at});
    WeaponComponent w;
    w.weaponId = 4;
    w.weaponKind = 999;
    w.weaponLv = lv;
    w.dmg = dmg;
    w.range = range;
    w.self = e;
    w.repelPower = 5;
    if (!em.Set(e, w)) em.Add(e, w);
    em.AddManaged<EntitySceneObjectComponent>(e);
    // The strike is a single short hit: the entity is gone after 0.1 s.
    em.Add(e, Lifetime{0.1f});
}

// --- W008, flowers ---------------------------------------------------------------------------

namespace {

// RetireFlower starts "Die" on track 0, and this is how beginFlowerLogic notices and stops
// attacking.
bool Dying(const eng::Skeleton& flower) { return flower.State().CurrentName(0) == "Die"; }

}  // namespace

void Spawner::insW008() {
    const int lv = OwnedWeaponLv("W008");
    if (lv < 1 || lv > 6) return;
    // The damage is taken when the flower has shown itself; a missing row
    // plants nothing.
    if (!Template::static_weapon_attribute::GetTable(31)) {
        GameDebug::LogError("insW008: no attribute row 31");
        return;
    }
    // Flowers destroyed with the scene (or by hand) leave the queue first.
    std::erase_if(flowers, [](const eng::Ref<eng::Skeleton>& f) { return !f; });
    // One flower more than the level: 2 at level 1, 6 at level 5, and still 6 at level 6.
    const std::size_t cap = lv == 6 ? 6 : static_cast<std::size_t>(lv + 1);
    // Room is made before planting. The cap never falls as the level rises and each firing plants
    // at most one flower, so retiring one is enough.
    if (flowers.size() >= cap) {
        eng::Ref<eng::Skeleton> oldest = flowers.front();
        flowers.pop_front();
        RetireFlower(oldest);
    }

    eng::Vec3 at = RandomRingPoint();
    at.z = HeroPos().z + 0.2f;
    eng::SceneObject* go = NewVisual(lv == 6 ? "Fx/FlowerFlarn2" : "Fx/FlowerFlarn1", at);
    eng::Skeleton* flower = go ? go->GetComp<eng::Skeleton>() : nullptr;
    if (!flower) {
        GameDebug::LogError("insW008: the flower visual has no skeleton");
        if (go) eng::SceneObject::Destroy(go);
        return;
    }
    eng::Ref<eng::Skeleton> ref = flower;
    if (eng::SkeletonState::ItemPtr show = flower->State().Play(0, "Show", false)) {
        // The flower may outlive the spawner at the scene's end.
        show->WhenComplete([self = eng::Ref<Spawner>(this), ref, lv](eng::TrackItem&) {
            eng::Skeleton* f = ref.Get();
            if (!f || !self) return;
            const int dmg = self->RWeaponFianlDmg(31, lv);
            f->State().Play(0, "Idle", true);
            const eng::Vec3 p = f->Owner().GetTransform().Position();
            self->StartRoutine(self->beginFlowerLogic(ref, p.x, p.y, lv, dmg));
        });
    }

    if (lv == 6) {
        // Must stand at the flower's own x and y: RetireFlower finds the area again by its
        // position alone.
        eng::SceneObject* area = NewVisual("Fx/FX_Flower_gj", {at.x, at.y, 1});
        if (area) {
            flowerFxs.emplace_back(area);
            if (!w008EntitySlow.IsNull()) {
                eng::EntityManager& em = EM();
                const eng::Entity e = em.Instantiate(w008EntitySlow);
                em.Add(e, eng::Translation{area->GetTransform().Position()});
                WeaponComponent w;
                w.weaponId = 8;
                w.weaponKind = 999;
                w.range = 0.8f;
                if (!em.Set(e, w)) em.Add(e, w);
                em.AddManaged<EntitySceneObjectComponent>(e);
                // This entity is given no Lifetime here, so it stays until RetireFlower finds it
                // under its area's key and destroys it.
                flowerDict[area] = e;
            }
        }
    }
    // New flowers go to the back, which keeps the oldest at the front for retirement. A flower
    // without a skeleton has returned above and takes no place.
    flowers.push_back(ref);
}

// Takes a flower out of play in two steps: "Die" starts now, and the flower, its area and its
// slowing entity are removed when the animation ends. The caller has already taken it off the
// queue.
void Spawner::RetireFlower(eng::Ref<eng::Skeleton> flower) {
    eng::Skeleton* f = flower.Get();
    if (!f) return;
    f->State().ClearAll();
    eng::SkeletonState::ItemPtr die = f->State().Play(0, "Die", false);
    auto gone = [self = eng::Ref<Spawner>(this), flower] {
        eng::Skeleton* dying = flower.Get();
        if (!dying) return;
        // The spawner can go before the animation ends. Its lists are gone with it then, and only
        // the flower itself is left to destroy.
        if (!self) {
            eng::SceneObject::Destroy(&dying->Owner());
            return;
        }
        auto& flowerFxs = self->flowerFxs;
        auto& flowerDict = self->flowerDict;
        const eng::Vec3 p = dying->Owner().GetTransform().Position();
        // The flower's area is the first one standing where it stands.
        for (auto it = flowerFxs.begin(); it != flowerFxs.end(); ++it) {
            eng::SceneObject* area = it->Get();
            if (!area) continue;
            const eng::Vec3 a = area->GetTransform().Position();
            // Positions are compared with a small tolerance in the plane, as z differs: the area
            // was placed at z 1 and the flower near the hero's z.
            if (std::hypot(a.x - p.x, a.y - p.y) > 0.02f) continue;
            if (auto found = flowerDict.find(area); found != flowerDict.end()) {
                EM().Destroy(found->second);
                flowerDict.erase(found);
            }
            // Erasing may invalidate the loop's iterator, so the loop ends just below without
            // using it again.
            flowerFxs.erase(it);
            eng::SceneObject::Destroy(area);
            break;
        }
        eng::SceneObject::Destroy(&dying->Owner());
    };
    if (die)
        die->WhenComplete([gone](eng::TrackItem&) { gone(); });
    else
        gone();  // a skeleton without "Die" goes at once
}

// One flower's attack loop. It runs until the flower is destroyed or begins to die. `x` and `y`
// are fixed at the start because a flower doesn't move, and `lv` and `dmg` are those of its
// planting.
eng::Routine Spawner::beginFlowerLogic(eng::Ref<eng::Skeleton> flower, float x, float y, int lv, int dmg) {
    for (;;) {
        eng::Skeleton* f = flower.Get();
        if (!f || Dying(*f)) co_return;
        const EnemySearch::Found target = EnemySearch::Nearest(EM(), {x, y}, 1.0f);
        if (target.Ok()) {
            eng::Transform& t = f->Owner().GetTransform();
            const eng::Vec3 s = t.LocalScale();
            // Turns the flower to its target by mirroring: x scale 1 for a target to the right, -1
            // for one to the left or straight above or below. Only y and z keep their earlier
            // scale.
            t.SetLocalScale({target.pos.x > x ? 1.0f : -1.0f, s.y, s.z});
            PlaySound(37);
            f->State().Play(0, "Attack", false);
            // Queued behind the attack, so the flower falls back to its idle loop and doesn't
            // freeze on the last attack frame.
            f->State().Queue(0, "Idle", true);
            StartRoutine(flowerHit(target.entity, lv, dmg));
        }
        co_await eng::WaitForSeconds(1.5f + 0.15f * ArtifactLv(8));
    }
}

eng::Routine Spawner::flowerHit(eng::Entity target, int lv, int dmg) {
    co_await eng::WaitForSeconds(0.5);
    eng::EntityManager& em = EM();
    // A target that died during the wind-up gets nothing.
    if (!em.Exists(target) || w008Entity.IsNull()) co_return;
    // Read after the wind-up, so the hit lands where the enemy is now. W004 does the opposite and
    // strikes the place it marked earlier.
    const eng::Vec3 p = em.Get<eng::Translation>(target).value;
    const eng::Entity e = em.Instantiate(w008Entity);
    em.Add(e, eng::Translation{p});
    WeaponComponent w;
    w.weaponId = 8;
    w.weaponKind = 999;
    w.weaponLv = lv;
    w.dmg = dmg;
    w.range = 0.75f;
    if (!em.Set(e, w)) em.Add(e, w);
    em.AddManaged<EntitySceneObjectComponent>(e);
    // Keeps a lifetime that came with the template. Without either one, the hit would stay in the
    // world.
    if (!em.Has<Lifetime>(e)) em.Add(e, Lifetime{kMeleeHitLife});
    if (eng::SceneObject* fx = NewVisual("Fx/FX_hit", {p.x, p.y, -2})) eng::SceneObject::Destroy(fx, 0.5f);
}

// --- W010, tornadoes; W011, snowballs -------------------------------------------------------

namespace {

// An invisible damage entity from the empty template that follows `visual`.
eng::Entity FollowingDamage(eng::Entity emptyTemplate, eng::SceneObject* visual, const WeaponComponent& w,
                            float lifetime) {
    // Shared by tornadoes and snowballs. The scene object does the moving and drawing, and this
    // entity carries the damage to the same place through its follow tag. If the visual is
    // missing, the entity starts at the hero.
    eng::EntityManager& em = EM();
    const eng::Entity e = em.Instantiate(emptyTemplate);
    em.Remove<SpriteSheetAnimation_Data>(e);  // the template is shared with sprites: no drawing here
    em.Add(e, eng::Translation{visual ? visual->GetTransform().Position() : HeroPos()});
    auto follow = std::make_shared<FollowSceneObjectTag>();
    follow->TargetSceneObject = visual;
    em.AddManaged(e, follow);
    if (!em.Set(e, w)) em.Add(e, w);
    em.AddManaged<EntitySceneObjectComponent>(e);
    // Limits the damage entity only; the visual isn't destroyed from here.
    em.Add(e, Lifetime{lifetime});
    return e;
}

}  // namespace

void Spawner::insW0010() {
    const int lv = OwnedWeaponLv("W010");
    if (lv < 1) return;
    int dmg = 0;
    if (!TryWeaponDmg(35, lv, dmg)) return;
    if (emptyEntity.IsNull()) return;
    PlaySound(61);
    const int count = lv == 6 ? 5 : lv;
    const float range = lv == 6 ? 0.8f : 0.5f;
    // Angles in radians, one per tornado: the first direction isn't turned, the others by 1 or 2
    // either way. Its five entries match the largest count. Each tornado also draws its own `u`
    // and `v`, so this isn't a fixed fan.
    static constexpr float kTurn[5] = {0, -1, 1, -2, 2};
    const eng::Vec3 hero = HeroPos();
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* fx = NewVisual(lv == 6 ? "Fx/FX_W010_2" : "Fx/FX_W010_1", hero);
        const float u = eng::Random::Range(-1.0f, 1.0f);
        const float v = eng::Random::Range(-1.0f, 1.0f);
        const float phi = kTurn[i];
        // The usual rotation in the plane: with phi 1, the draw (1, 0) becomes about (0.54, 0.84).
        const eng::Vec2 turned{u * std::cos(phi) - v * std::sin(phi), u * std::sin(phi) + v * std::cos(phi)};
        // A zero draw keeps the tornado on the hero rather than making NaN.
        const eng::Vec3 dir = BattleMath::UnitXY({turned.x, turned.y, 0}, {0, 0, 0});
        if (fx)
            if (auto* logic = fx->GetComp<TornadoLogic>()) logic->InitTornado(dir, lv);
        WeaponComponent w;
        w.weaponId = 10;
        w.weaponKind = 999;
        w.weaponLv = lv;
        w.dmg = dmg;
        w.range = range;
        w.repelPower = 15;
        FollowingDamage(emptyEntity, fx, w, 3);
    }
}

void Spawner::insW0011() {
    const eng::Vec3 hero = HeroPos();
    // The target comes first: with no enemy in the world nothing is thrown and no sound is played,
    // whatever the level.
    const eng::Entity target = getNearestEnemy(hero.x, hero.y);
    if (target.IsNull()) return;
    const int lv = OwnedWeaponLv("W011");
    if (lv < 1) return;
    int dmg = 0;
    if (!TryWeaponDmg(37, lv, dmg)) return;
    PlaySound(62);
    const std::string name = lv == 6 ? "FX_W011_2_Trail" : "FX_W011_1_Trail";
    // Size and reach grow with the level: at level 3 the scale is 1.1 and the range 0.6.
    const float s = 0.5f + 0.2f * static_cast<float>(lv);
    const float r = 0.3f + 0.1f * static_cast<float>(lv);
    const eng::Vec3 t = EM().Get<eng::Translation>(target).value;
    LaunchSnowball(name, s, lv, dmg, r, {t.x, t.y});
    // Level 6 throws a second ball with the same values towards a random point.
    if (lv == 6) insNewW011Random(name, s, lv, dmg, r);
}

void Spawner::insNewW011Random(const std::string& name, float scale, int lv, int dmg, float range) {
    const float x = static_cast<float>(eng::Random::Range(0, 10));
    const float y = static_cast<float>(eng::Random::Range(0, 10));
    LaunchSnowball(name, scale, lv, dmg, range, {x, y});
}

// `toward` is a world position that gives only the direction, not how far the ball goes. If it is
// the hero's own place, the ball goes straight up.
void Spawner::LaunchSnowball(const std::string& name, float scale, int lv, int dmg, float range, eng::Vec2 toward) {
    if (emptyEntity.IsNull()) return;
    const eng::Vec3 hero = HeroPos();
    eng::SceneObject* fx = NewVisual("Fx/" + name, hero);
    SetUniformScale(fx, scale);
    const eng::Vec3 dir = BattleMath::UnitXY({toward.x - hero.x, toward.y - hero.y, 0}, {0, 1, 0});
    if (fx)
        if (auto* logic = fx->GetComp<SnowBallLogic>()) logic->InitSnowball(dir, lv, dmg);
    WeaponComponent w;
    w.weaponId = 11;
    w.weaponKind = 999;
    w.weaponLv = lv;
    // The ball deals a tenth by contact, cut to a whole number: 57 becomes 5. The full damage goes
    // to the visual's SnowBallLogic through InitSnowball.
    w.dmg = static_cast<int>(static_cast<float>(dmg) * 0.1f);
    w.range = range;
    w.isSnowballAttack = true;
    const eng::Entity e = FollowingDamage(emptyEntity, fx, w, 3);
    // The contact entity carries what it touches: it is its own snow entity.
    if (WeaponComponent* placed = EM().Find<WeaponComponent>(e)) placed->snowEntity = e;
}

// The snowball's area hit. The visual is placed at the given z, the damage at z 0, and the visual
// appears even when there is no template for the damage. At level 4 the range is 0.65.
void Spawner::insW011RangeDmg(int lv, float x, float y, float z, int dmg) {
    NewVisual(lv == 6 ? "Fx/FX_W011_2" : "Fx/FX_W011_1", {x, y, z});
    if (emptyEntity.IsNull()) return;
    eng::EntityManager& em = EM();
    const eng::Entity e = em.Instantiate(emptyEntity);
    em.Remove<SpriteSheetAnimation_Data>(e);
    em.Add(e, eng::Translation{{x, y, 0}});
    WeaponComponent w;
    w.weaponId = 11;
    w.weaponKind = 999;
    w.weaponLv = lv;
    w.dmg = dmg;
    w.range = 0.25f + 0.1f * static_cast<float>(lv);
    if (!em.Set(e, w)) em.Add(e, w);
    em.Add(e, Lifetime{0.1f});
    em.AddManaged<EntitySceneObjectComponent>(e);
}

// --- W007, iron ball; W018, patches ---------------------------------------------------------

void Spawner::insW007() {
    const int lv = OwnedWeaponLv("W007");
    // Guards `kRange` below, which has one entry for each of the levels 1 to 6.
    if (lv < 1 || lv > 6) return;
    int dmg = 0;
    if (!TryWeaponDmg(13, lv, dmg)) return;
    // TryWeaponDmg hands back the damage only, so the same row is read again for the ball's speed.
    const Template::static_weapon_attribute* row = Template::static_weapon_attribute::GetTable(13);
    const eng::Entity tmpl = lv == 6 ? w0077Entity : w007Entity;
    if (!row || tmpl.IsNull()) return;
    const float speed = ParseFloat(row->MoveSpeed);
    eng::EntityManager& em = EM();
    const eng::Vec3 hero = HeroPos();
    const eng::Entity ball = em.Instantiate(tmpl);
    // Holds the newest ball. The fire routine gets its own copy of the handle, so a later firing
    // doesn't switch it over to another ball.
    w007 = ball;
    em.Add(ball, eng::Translation{{hero.x + eng::Random::Range(-0.25f, 0.25f), hero.y + eng::Random::Range(-0.25f, 0.25f), -1}});
    static constexpr float kRange[6] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f};
    WeaponComponent w;
    w.weaponId = 7;
    w.weaponKind = 15;
    w.weaponLv = lv;
    w.spd = speed;
    w.dmg = dmg;
    w.range = kRange[lv - 1];
    w.self = ball;
    w.willPlayFx = true;
    if (!em.Set(ball, w)) em.Add(ball, w);
    // From 0.7 at level 1 to 1.7 at level 6. The picture still grows at level 6, although the hit
    // range stays at the 0.8 of level 5.
    const float s = 0.5f + 0.2f * static_cast<float>(lv);
    if (!em.Set(ball, eng::Scale{{s, s, s}})) em.Add(ball, eng::Scale{{s, s, s}});
    em.Add(ball, Lifetime{7});
    em.AddManaged<EntitySceneObjectComponent>(ball);
    GameDebug::LogShowy("生成铁球");
    if (lv == 6) StartRoutine(insW007Bullets(ball, dmg));
}

// Lays the level 6 ball's trail of fire. It ends by itself once the ball is gone, which the ball's
// 7 s lifetime brings about.
eng::Routine Spawner::insW007Bullets(eng::Entity ball, int dmg) {
    for (;;) {
        eng::EntityManager& em = EM();
        if (!em.Exists(ball)) co_return;
        const eng::Vec3 p = em.Get<eng::Translation>(ball).value;
        // A patch is laid when the ball is more than 0.5 from the last one, so spacing depends on
        // distance and not on speed. `w7LastPos` is a member and outlives the ball: a new ball
        // measures from the last patch of the one before.
        if (std::hypot(p.x - w7LastPos.x, p.y - w7LastPos.y) > 0.5f && !w007FireRoadEntity.IsNull()) {
            const eng::Entity fire = em.Instantiate(w007FireRoadEntity);
            em.Add(fire, eng::Translation{{p.x, p.y, 4}});
            em.Add(fire, Lifetime{5});
            WeaponComponent w;
            w.weaponId = 0;  // fire patches count toward no card
            w.weaponKind = 999;
            w.weaponLv = 6;
            w.dmg = dmg;
            w.range = 0.3f;
            w.self = fire;
            w.desSelfWhenTouch = true;
            if (!em.Set(fire, w)) em.Add(fire, w);
            em.AddManaged<EntitySceneObjectComponent>(fire);
            w7LastPos = p;
        }
        co_await eng::WaitForSeconds(0.02);
    }
}

void Spawner::insW0018() {
    const int lv = OwnedWeaponLv("W018");
    if (lv < 1 || lv > 6) return;
    int dmg = 0;
    // Level 6 reads its own table row and makes 5 larger patches that last 6 s. Below it there is
    // one patch per level, lasting 4 s.
    if (lv == 6) {
        if (!TryWeaponDmg(79, 6, dmg)) return;
        StartRoutine(atkW018(5, 6, 1.25f, "FX_W018_2", dmg, 6));
    } else {
        if (!TryWeaponDmg(78, lv, dmg)) return;
        StartRoutine(atkW018(lv, 4, 0.75f, "FX_W018_1", dmg, lv));
    }
}

// `visual` is taken by value on purpose: the routine outlives the call that starts it, and a
// reference to the caller's temporary string would dangle after the first wait.
eng::Routine Spawner::atkW018(int count, float keepTime, float range, std::string visual, int dmg, int lv) {
    // Each firing ticks its own patches: a shared list would make an older
    // routine tick at the newer patches too, doubling their hits.
    std::vector<eng::Ref<eng::SceneObject>> patches;
    // This member list holds the newest firing's patches only; the ticks below go by the local
    // list.
    insw018Pos.clear();
    const float heroZ = HeroPos().z;
    for (int i = 0; i < count; ++i) {
        eng::Vec3 p = RandomRingPoint();
        p.z = heroZ + 0.2f;
        eng::SceneObject* fx = NewVisual("Fx/" + visual, p);
        patches.emplace_back(fx);
        insw018Pos.emplace_back(fx);
    }
    co_await eng::WaitForSeconds(0.01);
    // One round of hits every 0.5 s: a keepTime of 4 gives 8 rounds, 6 gives 12.
    while (keepTime > 0) {
        keepTime -= 0.5f;
        eng::EntityManager& em = EM();
        HeroManager* hm = HeroManager::Instance.Get();
        for (const auto& patch : patches) {
            // A patch that is gone, or a hero who is missing for the moment, skips this hit only;
            // the routine goes on counting down.
            if (!patch || !hm || hm->hero4RangeEntity.IsNull()) continue;
            const eng::Entity e = em.Instantiate(hm->hero4RangeEntity);
            em.Add(e, eng::Translation{patch->GetTransform().Position()});
            WeaponComponent w;
            w.weaponId = 18;
            w.weaponKind = 999;
            w.weaponLv = lv;
            w.dmg = dmg;
            w.range = range;
            w.self = e;
            w.isSlowdownWeaponWithDmg = lv == 6;
            if (!em.Set(e, w)) em.Add(e, w);
            if (!em.Has<Lifetime>(e)) em.Add(e, Lifetime{kMeleeHitLife});
        }
        co_await eng::WaitForSeconds(0.5);
    }
}

// --- W006, beams ----------------------------------------------------------------------------

void Spawner::insW006() {
    // Kept in a member because the beam's routines and repeating calls read it long after this
    // method has returned.
    lvW6 = OwnedWeaponLv("W006");
    if (lvW6 < 1 || lvW6 > 6) {
        lvW6 = 0;
        return;
    }
    RegisterMethod("invokingW006", [this] { invokingW006(); });
    RegisterMethod("w006keepPos", [this] { w006keepPos(); });
    RegisterMethod("cancleKeepRotW6", [this] { cancleKeepRotW6(); });
    // The map is keyed by the visuals' addresses, so entries of the last volley are dropped before
    // new visuals could get the same addresses.
    rotationDir.clear();
    w6Times = lvW6 == 6 ? 5 : lvW6;
    CancelCalls("w006keepPos");
    const eng::Vec3 hero = HeroPos();
    for (int i = 0; i < w6Times; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        fAngleW6[slot] = eng::Random::Range(0.0f, 360.0f);
        eng::SceneObject* fx = NewVisual(lvW6 == 6 ? "Fx/FX_W006_projectile_2" : "Fx/FX_W006_projectile_1",
                                         {hero.x, hero.y, 0}, fAngleW6[slot]);
        leiseFx[slot] = fx;
        // One draw per beam decides which way it sweeps at level 6: above 50 it turns one way,
        // otherwise the other.
        if (fx) rotationDir[fx] = eng::Random::Range(0, 101);
        StartRoutine(delayW006Fire(i));
    }
    // For the first 0.3 s the beams only stay on the hero. delayW006Fire then stops this call and
    // starts w006keepPos and the damage.
    CallRepeating("invokingW006", 0, 0.002f);
}

void Spawner::invokingW006() {
    const eng::Vec3 hero = HeroPos();
    for (const auto& fx : leiseFx)
        if (fx) fx->GetTransform().SetPosition({hero.x, hero.y, 0});
}

eng::Routine Spawner::delayW006Fire(int slot) {
    co_await eng::WaitForSeconds(0.3);
    // Each slot wakes after the same wait and runs this. The first one hands over from
    // invokingW006 to w006keepPos, and `isKeepPos` keeps the others from starting it again.
    CancelCalls("invokingW006");
    // One sound for the whole volley, however many beams it has.
    if (slot == 0) PlaySound(35);
    if (!isKeepPos) {
        isKeepPos = true;
        CallRepeating("w006keepPos", 0, 0.002f);
    }
    const std::size_t i = static_cast<std::size_t>(slot);
    if (eng::SceneObject* fx = leiseFx[i].Get()) {
        fx->SetParent(nullptr);
        // Puts the beam back to the angle drawn for its slot once it has no parent.
        fx->GetTransform().SetEulerZ(fAngleW6[i]);
        eng::SceneObject::Destroy(fx, 3.5f);
    }
    CallLater("cancleKeepRotW6", 3.5f);
    StartRoutine(leiseDmg(slot));
}

void Spawner::w006keepPos() {
    const eng::Vec3 hero = HeroPos();
    for (const auto& ref : leiseFx) {
        eng::SceneObject* fx = ref.Get();
        if (!fx) continue;
        fx->GetTransform().SetPosition({hero.x, hero.y, 0});
        const auto turn = rotationDir.find(fx);
        // Only level 6 beams sweep, by 0.15 degrees per call. The step doesn't depend on elapsed
        // time, so it is left out while the time scale is below 1, as in a pause.
        if (lvW6 > 5 && turn != rotationDir.end() && eng::Time::Scale() >= 1) {
            eng::Transform& t = fx->GetTransform();
            t.SetEulerZ(t.EulerZ() + (turn->second > 50 ? 0.15f : -0.15f));
        }
    }
}

void Spawner::cancleKeepRotW6() {
    CancelCalls("w006keepPos");
    // Must be cleared together with the repeating call, or the next volley would not start it
    // again.
    isKeepPos = false;
}

// One beam's damage: every 0.05 s it sends a short-lived hit from the beam's foot along its
// direction, until the visual is gone or marked for destruction.
eng::Routine Spawner::leiseDmg(int slot) {
    const std::size_t i = static_cast<std::size_t>(slot);
    for (;;) {
        co_await eng::WaitForSeconds(0.05);
        eng::SceneObject* fx = leiseFx[i].Get();
        if (!fx || fx->DestroyPending()) co_return;
        // Read back from the visual each time, because w006keepPos turns it at level 6 and the
        // hits have to follow.
        fAngleW6[i] = fx->GetTransform().EulerZ();
        int dmg = 0;
        if (w006Entity.IsNull() || !TryWeaponDmg(11, lvW6, dmg)) co_return;
        eng::EntityManager& em = EM();
        const eng::Entity e = em.Instantiate(w006Entity);
        em.Add(e, eng::Translation{fx->GetTransform().Position()});
        em.Add(e, eng::Rotation{});
        const float theta = glm::radians(fAngleW6[i]);
        WeaponComponent w;
        w.weaponId = 6;
        w.weaponKind = 888;
        w.weaponLv = lvW6;
        w.spd = 17;
        w.dmg = dmg;
        w.range = lvW6 == 6 ? 0.5f : 0.25f;
        w.self = e;
        // An angle of 0 points up and grows counter-clockwise: 0 gives (0, 1) and 90 gives (-1,
        // 0).
        w.direction = BattleMath::UnitXY({-std::sin(theta), std::cos(theta), 0}, {0, 1, 0});
        if (!em.Set(e, w)) em.Add(e, w);
        em.Add(e, Lifetime{0.3f});
        em.AddManaged<EntitySceneObjectComponent>(e);
    }
}

// --- W016, axes -----------------------------------------------------------------------------

void Spawner::insW0016() {
    const int lv = OwnedWeaponLv("W016");
    if (lv < 1 || lv > 6) return;
    int dmg = 0;
    if (!TryWeaponDmg(47, lv, dmg)) return;
    if (w0016Entity.IsNull()) return;
    const std::string path = lv == 6 ? "Fx/FX_R_futou2" : "Fx/FX_R_futou1";
    const eng::Vec3 hero = HeroPos();
    // Captures the locals by reference, which holds because it is called only before this method
    // returns. It must not be stored or passed to a routine as it is.
    auto throwAxe = [&](CommonDirecion dir, float scale, float range) {
        eng::SceneObject* fx = NewVisual(path, hero);
        SetUniformScale(fx, scale);
        if (fx)
            if (auto* axe = fx->GetComp<AxeLogic>()) axe->InitAxe(dir, lv);
        eng::EntityManager& em = EM();
        const eng::Entity e = em.Instantiate(w0016Entity);
        em.Add(e, eng::Translation{hero});
        auto follow = std::make_shared<FollowSceneObjectTag>();
        follow->TargetSceneObject = fx;
        em.AddManaged(e, follow);
        WeaponComponent w;
        w.weaponId = 16;
        w.weaponKind = 999;
        w.weaponLv = lv;
        w.dmg = dmg;
        w.range = range;
        w.repelPower = 35;
        if (!em.Set(e, w)) em.Add(e, w);
    };
    // Level 6 throws two axes, up and down, at scale 1 with range 1. Below it one axis goes up and
    // grows with the level: at level 5 the scale is 1.6 and the range 0.9.
    if (lv == 6) {
        throwAxe(CommonDirecion::Up, 1, 1.0f);
        throwAxe(CommonDirecion::Down, 1, 1.0f);
    } else {
        throwAxe(CommonDirecion::Up, 1 + 0.15f * static_cast<float>(lv - 1), 0.5f + 0.1f * static_cast<float>(lv - 1));
    }
}

// --- W015, stone package --------------------------------------------------------------------

void Spawner::insW0015() {
    const eng::Vec3 hero = HeroPos();
    const eng::Entity target = getNearestEnemy(hero.x, hero.y);
    if (target.IsNull()) return;
    const int lv = OwnedWeaponLv("W015");
    if (lv < 1 || lv > 6) return;
    // The package itself needs no damage, but what it releases does: without row 45 it isn't
    // thrown at all.
    if (!Template::static_weapon_attribute::GetTable(45) || w0015Entity.IsNull()) return;
    eng::SceneObject* trail = NewVisual("Fx/FX_R_shihua_Trail", hero);
    eng::EntityManager& em = EM();
    const eng::Entity package = em.Instantiate(w0015Entity);
    em.Add(package, eng::Translation{trail ? trail->GetTransform().Position() : hero});
    em.Add(package, eng::Rotation{});
    const eng::Vec3 t = em.Get<eng::Translation>(target).value;
    WeaponComponent w;
    w.weaponId = 15;
    w.weaponKind = 888;
    w.weaponLv = lv;
    w.spd = 3;
    w.range = 0.5f;
    w.self = package;
    w.desSelfWhenTouch = true;
    // Aimed once, at where the enemy stands now; this direction isn't updated here if the enemy
    // moves. An enemy exactly on the hero gives straight up.
    w.direction = BattleMath::UnitXY({t.x - hero.x, t.y - hero.y, 0}, {0, 1, 0});
    // The one id that InsPackageContent accepts; any other releases nothing.
    w.packageID = 1;
    if (!em.Set(package, w)) em.Add(package, w);
    em.AddManaged<EntitySceneObjectComponent>(package);
    auto follow = std::make_shared<FollowEntityTag>();
    follow->TargetSceneObject = trail;
    em.AddManaged(package, follow);
}

// Releases the package's content where it ends: a visual, a damage area and a stopping area. The
// two areas are recorded through `writer` and not made in the entity manager directly, while the
// visual is made at once.
void Spawner::InsPackageContent(eng::CommandBuffer::Writer writer, int packageID, eng::Vec3 pos, int lv) {
    if (packageID != 1) return;
    eng::SceneObject* fx = NewVisual(lv == 6 ? "Fx/FX_R_shihua2" : "Fx/FX_R_shihua1", {pos.x, pos.y, 3});
    const int dmg = RWeaponFianlDmg(45, lv);
    // From 0.8 at level 1 to 1.6 at level 5. Level 6 doesn't use it: both helpers then take a
    // range of 1.
    const float r = 0.8f + 0.2f * static_cast<float>(lv - 1);
    if (lv < 6) SetUniformScale(fx, 1.3f + 0.2f * static_cast<float>(lv - 1));
    insStoneDmgEntity(writer, pos, lv, dmg, r);
    insStoneStopEntity(writer, pos, lv, r);
}

void Spawner::insStoneDmgEntity(eng::CommandBuffer::Writer writer, eng::Vec3 pos, int lv, int dmg, float range) {
    if (w0015InnerEntity.IsNull()) return;
    const int key = w0015InnerEntity.index;
    const eng::Entity e = writer.Instantiate(key, w0015InnerEntity);
    writer.Set(key, e, eng::Translation{pos});
    WeaponComponent w;
    w.weaponId = 15;
    w.weaponKind = 999;
    w.weaponLv = lv;
    // Level 6 trades strength for time: a fifth of the damage, so 52 becomes 10, but a base life
    // of 2.5 s instead of 0.2 s. Each level of artifact 15 adds 0.2 s in both cases.
    w.dmg = lv == 6 ? static_cast<int>(0.2f * static_cast<float>(dmg)) : dmg;
    w.range = lv == 6 ? 1.0f : range;
    writer.Add(key, e, w);
    const float a15 = ArtifactLv(15);
    writer.Add(key, e, Lifetime{(lv == 6 ? 2.5f : 0.2f) + 0.2f * a15});
}

void Spawner::insStoneStopEntity(eng::CommandBuffer::Writer writer, eng::Vec3 pos, int lv, float range) {
    PlaySound(63);
    if (w0015InnerEntity.IsNull()) return;
    const int key = w0015InnerEntity.index;
    const eng::Entity e = writer.Instantiate(key, w0015InnerEntity);
    writer.Set(key, e, eng::Translation{pos});
    WeaponComponent w;
    w.weaponId = 15;
    w.weaponKind = 999;
    w.range = lv == 6 ? 1.0f : range;
    // This area only stops movement; no damage is set on it. It lasts 3 s plus 0.2 s per level of
    // artifact 15, so 4 s at level 5.
    w.IsStopMoveAttack = true;
    writer.Add(key, e, w);
    writer.Add(key, e, Lifetime{3 + 0.2f * ArtifactLv(15)});
}

// --- W017, blade sweep ----------------------------------------------------------------------

namespace {

// One W017 hit at `at`, from the hero's melee-range template.
void W017Hit(eng::Vec3 at, int lv, int dmg, float repelPower) {
    HeroManager* hm = HeroManager::Instance.Get();
    // The template belongs to the hero manager, so without a hero the sweep goes on but deals
    // nothing.
    if (!hm || hm->hero4RangeEntity.IsNull()) return;
    eng::EntityManager& em = EM();
    const eng::Entity e = em.Instantiate(hm->hero4RangeEntity);
    em.Add(e, eng::Translation{at});
    WeaponComponent w;
    w.weaponId = 17;
    w.weaponKind = 999;
    w.weaponLv = lv;
    w.dmg = dmg;
    w.range = 0.75f;
    w.self = e;
    w.repelFx = true;
    w.repelPower = repelPower;
    if (!em.Set(e, w)) em.Add(e, w);
    if (!em.Has<Lifetime>(e)) em.Add(e, Lifetime{kMeleeHitLife});
}

// Hits at most every 0.1 s: the countdown restarts on each hit.
struct HitClock {
    // Zero at the start, so the first Tick hits at once.
    float left = 0;
    bool Tick(float dt) {
        if (left <= 0) {
            left = 0.1f;
            return true;
        }
        // The time of the hitting frame isn't counted, so hits come a little later than 0.1 s
        // apart. With frames of 0.04 s the count runs 0.1, 0.06, 0.02, -0.02 and the next hit is
        // on the fourth frame after the last.
        left -= dt;
        return false;
    }
};

}  // namespace

// Gives `n` points along the curve, leaving out the start and ending exactly on `end`: with n = 4
// they are at t = 0.25, 0.5, 0.75 and 1. The control point comes last here but in the middle for
// GetBezierPoint.
std::vector<eng::Vec3> Spawner::Path(int n, eng::Vec3 start, eng::Vec3 end, eng::Vec3 control) {
    std::vector<eng::Vec3> points;
    if (n <= 0) return points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        points.push_back(GetBezierPoint(static_cast<float>(i + 1) / static_cast<float>(n), start, control, end));
    return points;
}

// A quadratic Bezier curve: at t = 0.5 it takes a quarter of the start, half of the control point
// and a quarter of the end. The curve is drawn towards the control point but in general doesn't
// touch it.
eng::Vec3 Spawner::GetBezierPoint(float t, eng::Vec3 start, eng::Vec3 control, eng::Vec3 end) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * control + t * t * end;
}

float Spawner::Angle(float x, float y) {
    // Counter-clockwise from +y, in (0, 360].
    float a = glm::degrees(std::atan2(-x, y));
    // Straight up gives 0 and so becomes 360, left (-1, 0) is 90, and right (1, 0) goes from -90
    // to 270.
    if (a <= 0) a += 360;
    return a;
}

void Spawner::insW0017() {
    const int lv = OwnedWeaponLv("W017");
    if (lv < 1 || lv > 6) return;
    int dmg = 0;
    if (!TryWeaponDmg(lv == 6 ? 77 : 76, lv, dmg)) return;
    indexW0017 = 0;
    // The pause at each corner shrinks from 0.5 s at level 1 to 0.1 s at level 5, and level 6
    // keeps 0.1 s.
    const float hold = lv == 6 ? 0.1f : 0.5f - 0.1f * static_cast<float>(lv - 1);
    const float repel = lv == 6 ? 20.0f : 10.0f;
    // A child of the hero, so the whole sweep travels with him and the corner points can be given
    // in local coordinates.
    eng::SceneObject* fx = NewHeroChildVisual(lv == 6 ? "Fx/FX_W017_2" : "Fx/FX_W017_1", {0, 0, 0});
    if (!fx) return;
    W017Hit(fx->GetTransform().Position(), lv, dmg, repel);
    StartRoutine(atkW017(lv, fx, dmg, hold, repel));
}

// The whole sweep in one routine: blade and shadow visit the four corners, hitting as they go, and
// the visual is destroyed at the end. `visual` is a checked reference because it can be destroyed
// during any wait.
eng::Routine Spawner::atkW017(int lv, eng::Ref<eng::SceneObject> visual, int dmg, float hold, float repelPower) {
    // This sweep's own leg counter: a new firing may start while it runs.
    int leg = 0;
    // `blade` and `shadow` are plain pointers to children of the visual, so this must be asked
    // after each wait before they are touched.
    auto live = [&visual] { return visual && !visual->DestroyPending(); };
    if (!live()) co_return;
    eng::SceneObject* blade = visual->Child(1);
    eng::SceneObject* shadow = visual->Child(0);
    if (!blade || !shadow) {
        GameDebug::LogError("W017: the sweep visual lacks its blade or shadow");
        eng::SceneObject::Destroy(visual.Get());
        co_return;
    }
    auto copyHeroScale = [&visual] {
        if (eng::SceneObject* hero = HeroObject(); hero && visual)
            visual->GetTransform().SetLocalScale(hero->GetTransform().LocalScale());
    };
    copyHeroScale();
    HitClock bladeClock, shadowClock;
    auto bladeHit = [&](float dt) {
        if (bladeClock.Tick(dt)) W017Hit(blade->GetTransform().Position(), lv, dmg, repelPower);
    };
    // The shadow hits as long as a path of legs 1 to 3 carries it: its 1 s
    // runs on through the corner hold and into the next leg.
    std::vector<eng::TweenPtr> shadowPaths;
    auto shadowMoving = [&shadowPaths] {
        return std::any_of(shadowPaths.begin(), shadowPaths.end(), [](const eng::TweenPtr& p) { return p->Active(); });
    };
    // Runs `seconds` of frames; each frame copies the hero's scale (unless
    // told not to) and lets the blade and the moving shadow hit.
    auto phase = [&](float seconds, bool copyScale) -> eng::Routine {
        // This lambda and `corner` are routines that use their captures after a wait. Both are
        // locals of this routine and are awaited here, so the lambdas and what they refer to
        // outlast each run.
        float t = 0;
        while (t < seconds) {
            co_await eng::NextFrame();
            if (!live()) co_return;
            const float dt = eng::Time::Delta();
            t += dt;
            if (copyScale) copyHeroScale();
            bladeHit(dt);
            // The order of the test matters: the shadow's clock runs only while the shadow moves,
            // and a Tick spent without a hit would lose that hit.
            if (shadowMoving() && shadowClock.Tick(dt)) W017Hit(shadow->GetTransform().Position(), lv, dmg, repelPower);
        }
    };
    auto corner = [&]() -> eng::Routine {
        // Counts the corner reached. The first hold, leg 1, doesn't copy the hero's scale, so the
        // sweep can't flip with him there; the later ones do. Level 6 adds an extra hit at each
        // corner.
        ++leg;
        if (lv == 6) W017Hit(blade->GetTransform().Position(), lv, dmg, repelPower);
        co_await phase(hold, leg != 1);
    };

    // Leg 0: to corner 0.
    auto first = eng::TransformTweens::MoveLocal(blade->GetTransform(), w017Offests[0], 0.5f);
    // Ties the tween to the blade, which may be destroyed with the visual before the tween has
    // ended.
    first->LiveWith(*blade);
    co_await phase(0.5f, true);
    if (!live()) co_return;
    co_await corner();
    // Runs legs 1, 2 and 3: leg 1 goes from corner 0 to corner 1 around centre 0. `corner` raises
    // the count, and at 4 the loop ends on corner 3.
    while (leg < 4 && live()) {
        const std::size_t k = static_cast<std::size_t>(leg);
        const auto points = Path(150, w017Offests[k - 1], w017Offests[k], w017Center[k - 1]);
        auto bladePath = eng::TransformTweens::FollowPathLocal(blade->GetTransform(), points, 0.5f);
        bladePath->Eased(eng::Ease::Linear).LiveWith(*blade);
        // The same points in twice the time, so the shadow trails behind the blade.
        auto shadowPath = eng::TransformTweens::FollowPathLocal(shadow->GetTransform(), points, 1.0f);
        shadowPath->Eased(eng::Ease::Linear).LiveWith(*shadow);
        // Kept so that shadowMoving can ask whether a path is still running; a path that isn't in
        // this list deals no shadow damage of its own.
        shadowPaths.push_back(shadowPath);
        co_await phase(0.5f, true);
        if (!live()) co_return;
        co_await corner();
    }
    if (!live()) co_return;
    // Closing leg back to corner 0: the shadow deals nothing on it.
    const auto back = Path(150, w017Offests[3], w017Offests[0], w017Center[3]);
    eng::TransformTweens::FollowPathLocal(blade->GetTransform(), back, 0.5f)->Eased(eng::Ease::Linear).LiveWith(*blade);
    eng::TransformTweens::FollowPathLocal(shadow->GetTransform(), back, 1.0f)->Eased(eng::Ease::Linear).LiveWith(*shadow);
    co_await phase(0.5f, true);
    if (!live()) co_return;
    // The blade is home after the first half second. The second one gives the shadow its full 1 s
    // before the visual is destroyed.
    co_await phase(0.5f, true);
    if (live()) eng::SceneObject::Destroy(visual.Get());
}

// --- W009, bites ------------------------------------------------------------------------------

void Spawner::insW009() {
    const int lv = OwnedWeaponLv("W009");
    if (lv < 1 || lv > 6) return;
    int dmg = 0;
    if (!TryWeaponDmg(33, lv, dmg)) return;
    // One bite per level up to 5, and level 6 also makes 5. Each slot has its own offset from the
    // hero and its own angle in the two arrays.
    const int slots = lv == 6 ? 5 : lv;
    const eng::Vec3 hero = HeroPos();
    for (int i = 0; i < slots; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        // No damage entity is made here: the visual's Tooth gets the template, level and damage
        // and takes over. A visual without a Tooth is only a picture.
        eng::SceneObject* fx = NewVisual(lv == 6 ? "Fx/FX_W009_b" : "Fx/FX_W009", hero + init9Pos[slot], init9RotZ[slot]);
        if (fx)
            if (auto* tooth = fx->GetComp<Tooth>()) tooth->Init(EM(), i, w009Entity, lv, dmg, lv == 6);
    }
}
