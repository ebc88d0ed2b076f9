/*
 * Holds the hero's side of a battle: it spawns the hero, turns gear-skill ids into flags and
 * levels, and runs the charge that makes the main weapon fire. InsHero sets things up in a fixed
 * order, character row, skills, stats, joystick, weapon, then charge, because later steps read
 * what earlier ones have set. The hero exists both as a scene object and as an entity, and the
 * position methods move one or both. After that the charge renews itself, and hits, heals and
 * revival pass through here to HeroBaseProxy. Delayed work is called by names registered in
 * OnCreate, which must therefore run first.
 */
#include "battle/flow/HeroManager.h"

#include "battle/flow/LevelManager.h"
#include "battle/heroes/Hero10.h"
#include "battle/heroes/Hero11.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FollowTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/Conversion.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

eng::Ref<HeroManager> HeroManager::Instance;

namespace {

// Cuts toward zero, so 22.5 gives 22 and any share below 1 gives 0.
int Trunc(float v) { return static_cast<int>(v); }

// A number field of a table row; a text that is no number is logged and read as 0.
float ParseFloat(const std::string& text, const char* what) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "1.5" is read, while "1.5s" or an empty text takes the
    // error path. from_chars skips no leading blanks and takes no plus sign, so those fail too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        GameDebug::LogError(fmt::format("{} 不是数字: \"{}\"", what, text));
        return 0;
    }
    return v;
}

void PlaySE(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

// Param1 of a gear-skill row, 0 (with the holder's error line) when the row is missing.
int GearParam(int id) {
    const auto* row = Template::static_gearskill_data::GetTable(id);
    return row ? row->Param1 : 0;
}

// Returns null for an unknown template, so a caller that parents or moves the result has to test
// it first.
eng::SceneObject* MakeVisual(const std::string& path, eng::Vec3 at) {
    if (!eng::Templates::Has(path)) return nullptr;
    return eng::Templates::Instantiate(path, eng::InstantiateAt{at, 0});
}

}  // namespace

HeroManager::HeroManager() = default;

// The cuts are applied one after another to what is left, not added up: 10 s with cuts of 10 and
// 20 goes to 9 s and then 7.2 s, not to 7 s. A cut of 0 changes nothing.
float HeroManager::CutChargeTime(float cd, std::initializer_list<int> cutPercents) {
    float t = cd;
    for (const int p : cutPercents) t = t + t * (static_cast<float>(p) / -100.0f);
    return t;
}

void HeroManager::OnCreate() {
    Instance = this;
    entityManager = &eng::World::Default().Manager();
    if (eng::Camera* camera = eng::Camera::Main()) joystick = camera->GetComp<JoystickDriver>();
    // Needs entityManager, which is set just above.
    ConvertTemplates();
    if (eng::SceneObject* mp = eng::SceneObject::Find("Canvas/MainPanel/BAR/Mp")) {
        mpBarGO = mp;
        if (eng::SceneObject* fill = mp->ChildByName("MP")) mpImage = fill->GetComp<eng::Image>();
    }
    SkillTotalDmg = 0;
    CanFlipHero = true;
    // These names are the keys that CallLater, CallRepeating and CancelCalls use elsewhere in the
    // class. A renamed method needs its string changed in both places, as the compiler can't check
    // the match.
    RegisterMethod("HpRegen", [this] { HpRegen(); });
    RegisterMethod("addHpPer3Secs", [this] { addHpPer3Secs(); });
    RegisterMethod("insFullScreenBomb", [this] { insFullScreenBomb(); });
    RegisterMethod("turnNormal", [this] { turnNormal(); });
    RegisterMethod("exitPetrifactionBullet", [this] { exitPetrifactionBullet(); });
}

void HeroManager::OnDestroyed() {
    // Clears the pointer only while it still names this object, so a manager created later in the
    // meantime stays registered.
    if (Instance.Get() == this) Instance = nullptr;
}

void HeroManager::ConvertTemplates() {
    eng::Conversion c(*entityManager);
    struct Pair {
        eng::Entity* entity;
        const std::string* path;
    };
    // Ties each entity field to the template path it is converted from. A new bullet or effect
    // needs a pair here, or its entity field is left unconverted when it is instantiated.
    const Pair pairs[] = {
        {&bullet1Entity, &bullet1Template},        {&bullet1BEntity, &bullet1BTemplate},
        {&bullet1RangeEntity, &bullet1RangeTemplate}, {&bullet2Entity, &bullet2Template},
        {&bullet5Entity, &bullet5Template},        {&bullet5BulletBottle, &bullet5BottleTemplate},
        {&bullet5BulletFire, &bullet5FireTemplate}, {&bullet5BulletNew, &bullet5NewTemplate},
        {&bullet6Entity1, &bullet6Template1},      {&bullet6Entity2, &bullet6Template2},
        {&bulletEmptyEntity, &bulletEmptyTemplate}, {&fxEntity, &fxTemplate},
        {&addHpfxEntity, &addHpfxTemplate},        {&walkbombEntity, &walkbombTemplate},
        {&hero4RangeEntity, &hero4RangeTemplate},  {&hero10RangeEntity, &hero10RangeTemplate},
        {&bullet7Entity, &bullet7Template},        {&bullet12Entity, &bullet12Template},
        {&bullet12SkillEntity, &bullet12SkillTemplate}, {&bullet14Entity, &bullet14Template},
        {&bullet14RangeEntity, &bullet14RangeTemplate},
    };
    for (const Pair& p : pairs) *p.entity = c.ConvertTemplate(*p.path);
}

// --- hero state --------------------------------------------------------------------

eng::Vec3 HeroManager::POS() const {
    // The z is fixed at -1 whatever the hero's own z is. With no hero the result is the origin
    // with z 0, so callers get a usable position but can't tell from it that the hero is gone.
    if (eng::SceneObject* go = heroGO.Get()) {
        const eng::Vec3 p = go->GetTransform().Position();
        return {p.x, p.y, -1};
    }
    return {0, 0, 0};
}

// Facing is read from the sign of the x scale: 1 for a positive scale, -1 for a negative or zero
// one and also when there is no hero.
int HeroManager::Dect() const {
    if (eng::SceneObject* go = heroGO.Get()) return go->GetTransform().LocalScale().x > 0 ? 1 : -1;
    return -1;
}

int HeroManager::CurHeroID() const { return HeroBaseProxy ? HeroBaseProxy->ID() : 0; }

int HeroManager::Damage() const { return heroGO && HeroBaseProxy ? HeroBaseProxy->Dmg() : 0; }

// --- the hero ----------------------------------------------------------------------

void HeroManager::InsHero(int heroId) {
    Spawner* spawner = Spawner::Instance.Get();
    if (spawner) heroEntity = spawner->SpawnHeroEntity();
    if (entityManager) entityManager->Set(heroEntity, eng::Translation{{0, 0, 0}});
    heroTranslation = {0, 0, 0};

    const auto* row = Template::static_character_attribute::GetTable(heroId);
    if (!row) return;  // the holder has logged the missing row; no hero this battle
    heroGO = eng::Templates::Instantiate(fmt::format("Heroes/Hero{}", heroId));
    if (!heroGO) return;
    heroGO->GetTransform().SetPosition({0, 0, 0});
    HeroBaseProxy = heroGO->GetComp<HeroBase>();
    if (!HeroBaseProxy) {
        GameDebug::LogError(fmt::format("Heroes/Hero{} 没有 HeroBase", heroId));
        return;
    }
    // Only an entry that exists and holds 0 shows the board; a missing key shows nothing.
    const auto guide = PlayerData::NoviceGuide.find("guide_control");
    if (guide != PlayerData::NoviceGuide.end() && guide->second == 0) MakeVisual("TutoBoard", {0, 0, 0});

    // A player value of 0 means "not set" and falls back to the character row, so a real value of
    // 0 can't be passed this way.
    const int hp = PlayerData::HP != 0 ? PlayerData::HP : row->Hp;
    const int atk = PlayerData::ATK != 0 ? PlayerData::ATK : row->Dph;
    weaponId = row->Weapon;
    // Has to come before the crit lines and InitHeroBase: it sets the isSkill flags they test, and
    // it decides whether slowAfterInit_ is needed.
    initWeaponSkill();
    // The bonuses add up: with gear skills 2010 and 2018 a row value of 10 becomes 20.
    Crit = static_cast<float>(row->Crit);
    if (isSkill2010) Crit += 5;
    if (isSkill2018) Crit += 5;
    CritDmg = ParseFloat(row->CritDamage, "CritDamage");
    if (isSkill2013) CritDmg += 0.5f;
    const auto* weapon = Template::static_weapon_attribute::GetTable(weaponId);
    if (!weapon) return;
    HeroBaseProxy->InitHeroBase(row->OrderId, hp, atk, row->SkillRecharge, row->Weapon,
                                ParseFloat(row->MoveSpeed, "MoveSpeed"), row->ExpLevel,
                                ParseFloat(row->ExpLevelPlus, "ExpLevelPlus"),
                                LevelManager::Instance ? LevelManager::Instance->mapKind : 0,
                                ParseFloat(weapon->DpgRate, "DpgRate"), ParseFloat(weapon->DpgMutiply, "DpgMutiply"));
    // Applies the slow that skill24 put off, now that InitHeroBase has given the hero its stats.
    if (slowAfterInit_) HeroBaseProxy->ReduceSpeed(0.3f);
    heroGO->GetTransform().SetPosition({0, 0, 0});
    if (JoystickDriver* driver = joystick.Get()) {
        driver->Mover = heroGO;
        // The joystick callbacks hold this reference and test it on each call, so they do nothing
        // once the hero has been destroyed.
        eng::Ref<HeroBase> hero = HeroBaseProxy;
        driver->RegisteEvent(
            [hero] {
                if (hero) hero->OnIdle();
            },
            [hero] {
                if (hero) hero->OnMove();
            });
    }
    // Must precede the charge started below, because it sets the TotalMana that ChargeTime reads.
    insHeroWeapon(heroId);
    CallRepeating("HpRegen", 0, 10);
    const std::string digits = std::to_string(heroId);
    // Pads the id to three digits: hero 7 gives S007 and hero 11 gives S011. An id of any other
    // length leaves SkillWeaponId as it was.
    if (digits.size() == 2) SkillWeaponId = "S0" + digits;
    if (digits.size() == 1) SkillWeaponId = "S00" + digits;
    // Hero 11 has a charge that AddMana can fill faster, run by one long ticker; the other heroes
    // get a new tween for each charge.
    if (heroId == 11)
        mpCanAddUp();
    else
        mpUp();
    // Runs last because the halo's damage comes from HeroBaseProxy's stats and its effect is
    // parented to heroGO.
    if (isSkill8) useSkill8();
}

void HeroManager::DestroyHero() {
    if (heroGO) eng::SceneObject::Destroy(heroGO.Get());
}

int HeroManager::CutIncomingDamage(int dmg) const {
    // Each cut is truncated before it is subtracted, so rounding favours the larger hit: with gear
    // skill 43 a hit of 100 becomes 90, but a hit of 9 stays 9 as its tenth is 0. Hero 11's
    // halving would then turn 90 into 45.
    if (isSkill43) dmg = std::max(dmg - Trunc(static_cast<float>(dmg) * 0.1f), 0);
    // Hero 11's quick skill with gear skill 55 halves a hit; hero 10's guard
    // takes 70 % off, after the gear skill's tenth.
    if (const auto* h11 = dynamic_cast<const Hero11*>(HeroBaseProxy.Get()); h11 && h11->IsLightnessKill)
        dmg -= Trunc(static_cast<float>(dmg) * 0.5f);
    if (const auto* h10 = dynamic_cast<const Hero10*>(HeroBaseProxy.Get()); h10 && h10->IsPsrState())
        dmg -= Trunc(static_cast<float>(dmg) * 0.7f);
    return dmg;
}

void HeroManager::BeHit(int dmg, bool isPetrifactionBullet) {
    // A paused game or an invincible hero ignores the whole hit, petrification included.
    if (eng::Time::Scale() == 0 || InvincibleSwitch) return;
    dmg = CutIncomingDamage(dmg);
    if (HeroBaseProxy) HeroBaseProxy->HpChange(dmg);
    if (!isPetrifactionBullet) return;
    // Petrified even when the hit itself was locked out; a second one restarts the 2 s.
    MoveSwitch = false;
    FireSwitch = false;
    if (HeroBaseProxy) HeroBaseProxy->PetrifactionFx(1);
    // Drops the pending release first. Without this, hits at 0 s and 1.5 s would free the hero at
    // 2 s instead of 3.5 s.
    CancelCalls("exitPetrifactionBullet");
    CallLater("exitPetrifactionBullet", 2);
}

void HeroManager::AddHp(int val) {
    if (HeroBaseProxy) HeroBaseProxy->HpAdd(val);
}

void HeroManager::addHpPer3Secs() {
    if (HeroBaseProxy) HeroBaseProxy->HpAdd(0.01f);
}

void HeroManager::HpRegen() {
    if (!HeroBaseProxy) return;
    const float m = static_cast<float>(MuseumData::LevelOf(206));
    // The share of max HP is 3 % plus 0.006 % per museum level, times the HpRegen level. With 1050
    // max HP and HpRegen 1, museum level 0 heals 31 (from 31.5) and level 100 heals 37 (from
    // 37.8). At HpRegen 0 the timer still ticks but heals nothing.
    const int rec = Trunc((0.03f + m * 0.03f * 0.002f) * static_cast<float>(HeroBaseProxy->MaxHp()) *
                          static_cast<float>(GlabolData::HpRegen));
    if (rec > 0) HeroBaseProxy->HpAdd(rec);
}

// Flies an item in two legs, a short hop up and to one side and then a move to the hero. The
// arrived callback runs after the second leg, so the pick-up takes effect about 0.6 s after the
// call, or at once when there is no visual.
void HeroManager::FlyToHero(eng::SceneObject* go, bool withSound, std::function<void()> arrived) {
    if (withSound) PlaySE(54);
    if (!go) {
        // A pick-up without a visual has nothing to fly: it is taken at once.
        if (arrived) arrived();
        return;
    }
    const int r = eng::Random::Range(1, 3);
    const eng::Vec3 p = go->GetTransform().Position();
    // The tweens finish long after this call returns, so the callbacks hold references they can
    // test instead of raw pointers.
    eng::Ref<eng::SceneObject> item = go;
    eng::Ref<HeroManager> self = this;
    eng::TransformTweens::Move(go->GetTransform(), {r == 1 ? p.x + 1 : p.x - 1, p.y + 1, -2}, 0.35f)
        ->WhenDone([item, self, arrived = std::move(arrived)] {
            if (!item || !self) return;
            // The hero's position is read once, when the second leg starts; the item heads for
            // that spot and doesn't follow a hero who moves on.
            const eng::Vec3 hero = self->POS();
            eng::TransformTweens::Move(item->GetTransform(), {hero.x, hero.y, -2}, 0.25f)->WhenDone([item, arrived] {
                // Called before the item is destroyed, so the callback may still use it.
                if (arrived) arrived();
                if (item) eng::SceneObject::Destroy(item.Get());
            });
        });
}

void HeroManager::MeatAdd(eng::SceneObject* go) {
    eng::Ref<HeroManager> self = this;
    FlyToHero(go, true, [self] {
        if (self) self->HealFromMeat();
    });
}

// Heals half of max HP, or more with the food ability. Starting at level 1, the meals heal 55 %,
// 60 % and so on up to 80 % from the sixth, where the bonus hits its cap of 0.3. Gear skills 2004
// and 2016 add 10 % each on top of the cap.
void HeroManager::HealFromMeat() {
    if (!HeroBaseProxy) return;
    float f = 0.5f;
    if (AbilityRecoverFood >= 1) {
        if (eng::SceneObject* fx = MakeVisual("Fx/Buff_zhiliao", POS())) {
            fx->SetParent(heroGO.Get(), false);
            fx->GetTransform().SetLocalPosition({0, 0.75f, 0});
        }
        f = 0.5f + std::min(0.05f * static_cast<float>(AbilityRecoverFood), 0.3f) + (isSkill2004 ? 0.1f : 0.0f) +
            (isSkill2016 ? 0.1f : 0.0f);
        // Raised after the share is worked out, so this meal counts only for the next one. A level
        // of 0 means the ability isn't owned and never grows here.
        AbilityRecoverFood += 1;
    }
    HeroBaseProxy->HpAdd(Trunc(f * static_cast<float>(HeroBaseProxy->MaxHp())));
    if (AbilitySpeedFood >= 1) {
        // Raised before RefreshSpd so that the refresh can see the new level.
        AbilitySpeedFood += 1;
        HeroBaseProxy->RefreshSpd();
    }
}

void HeroManager::PickupMagnet(eng::SceneObject* go, std::function<void()> onFinish) {
    FlyToHero(go, false, std::move(onFinish));
}

// Moves only the entity and the stored translation; the scene object stays where it is until
// SyncPos or SyncPos2 moves it.
void HeroManager::ChangePos(eng::Vec3 newPos) {
    heroTranslation = newPos;
    if (entityManager) entityManager->Set(heroEntity, eng::Translation{newPos});
}

// Moves only the scene object. POS reads this side, so heroTranslation can differ from it until
// ChangePos runs.
void HeroManager::SyncPos(eng::Vec3 val) {
    if (eng::SceneObject* go = heroGO.Get()) go->GetTransform().SetPosition(val);
}

void HeroManager::SyncPos2(eng::Vec3 val) {
    SyncPos(val);
    ChangePos(val);
}

// Brings the hero back with a time of invincibility: 4 s, plus 1 s each for gear skills 2006 and
// 2019, so 6 s with both. The time scale is set back to 1, and the blast around the hero follows
// 0.1 s later.
void HeroManager::ReviveHero() {
    if (HeroBaseProxy) HeroBaseProxy->ReviveHp();
    InvincibleSwitch = true;
    eng::Time::SetScale(1);
    CallLater("insFullScreenBomb", 0.1f);
    CallLater("turnNormal", 4.0f + (isSkill2006 ? 1.0f : 0.0f) + (isSkill2019 ? 1.0f : 0.0f));
}

// Makes a very short-lived damage entity at the hero's position. The result is null when there is
// no entity manager or the template can't be instantiated, so a caller that uses it must check.
eng::Entity HeroManager::NewScreenBlast(int dmg, float range) {
    if (!entityManager) return {};
    const eng::Entity e = entityManager->Instantiate(bullet5Entity);
    if (e.IsNull()) return e;
    const eng::Vec3 at = POS();
    // Set reports false when the entity lacks the component, and then Add supplies it; the same
    // pattern is used for the weapon and the lifetime, so the template may or may not carry them.
    if (!entityManager->Set(e, eng::Translation{at})) entityManager->Add(e, eng::Translation{at});
    WeaponComponent weapon;
    weapon.weaponId = 999;
    weapon.weaponKind = 999;
    weapon.dmg = dmg;
    weapon.range = range;
    if (!entityManager->Set(e, weapon)) entityManager->Add(e, weapon);
    entityManager->AddManaged<EntitySceneObjectComponent>(e);
    if (!entityManager->Set(e, Lifetime{0.01f})) entityManager->Add(e, Lifetime{0.01f});
    return e;
}

void HeroManager::insFullScreenBomb() { NewScreenBlast(9999, 4); }

void HeroManager::turnNormal() { InvincibleSwitch = false; }

// Same blast as on revival, but with the caller's damage and a range of 44 instead of 4.
void HeroManager::InsFullScreenDmg(int dmg) { NewScreenBlast(dmg, 44); }

void HeroManager::InIceRange(eng::Vec3 icePos) { StartRoutine(delayCheckIce(icePos)); }

// Takes the position by value, since a coroutine outlives the call that started it and a reference
// could dangle across the wait.
eng::Routine HeroManager::delayCheckIce(eng::Vec3 icePos) {
    co_await eng::WaitForSeconds(0.35f);
    // Read after the wait, so a hero who steps out within 0.35 s isn't slowed. Only x and y count:
    // an offset of (0.6, 0.6) is about 0.85 away and slows, (0.8, 0.8) is about 1.13 away and
    // doesn't.
    const eng::Vec3 p = POS();
    const float dx = p.x - icePos.x, dy = p.y - icePos.y;
    if (std::sqrt(dx * dx + dy * dy) < 1 && HeroBaseProxy) HeroBaseProxy->SpeedDownIce();
}

// Undoes what BeHit switched off; both switches go on together whatever their state was before the
// petrification.
void HeroManager::exitPetrifactionBullet() {
    if (HeroBaseProxy) HeroBaseProxy->PetrifactionFx(0);
    MoveSwitch = true;
    FireSwitch = true;
}

void HeroManager::InsFx() {
    const eng::Vec3 p = POS();
    const eng::Entity e = entityManager ? entityManager->Instantiate(fxEntity) : eng::Entity{};
    if (!e.IsNull()) entityManager->Set(e, eng::Translation{{p.x, p.y, -1}});
    MakeVisual(dmgFxGOTemplate, p);
}

void HeroManager::InsAddHpFx() {
    const eng::Vec3 p = POS();
    const eng::Entity e = entityManager ? entityManager->Instantiate(addHpfxEntity) : eng::Entity{};
    if (!e.IsNull()) {
        entityManager->Set(e, eng::Translation{{p.x, p.y, -1}});
        entityManager->Add(e, FollowTag{});
    }
    MakeVisual(addHpFxGOTemplate, p);
}

// --- the main-weapon charge --------------------------------------------------------

void HeroManager::insHeroWeapon(int heroID) {
    const auto* row = Template::static_character_attribute::GetTable(heroID);
    if (!row) return;
    weaponId = row->Weapon;
    const auto* weapon = Template::static_weapon_attribute::GetTable(weaponId);
    if (!weapon) return;
    Weapon = std::make_shared<WeaponBase>(1, weaponId, weapon->Dph, weapon->DphAdd, ParseFloat(weapon->DpgRate, "DpgRate"),
                                          ParseFloat(weapon->CD, "CD"), false);
    // Enters the main weapon as the first card at level 1, so GetOwnerWeaponData writes it out
    // with the others.
    HeroWeapons.push_back(std::make_shared<LvupItem>(weapon->WeaponId, 1, 0));
    // TotalMana is a time in seconds, not an amount of mana. The gear cuts compound, and a missing
    // gear row gives a cut of 0.
    float t = Weapon->cd;
    if (isSkill2001) t = CutChargeTime(t, {GearParam(2001)});
    if (isSkill2014) t = CutChargeTime(t, {GearParam(2014)});
    TotalMana = t;
}

// Never returns less than kShortestCharge. The result is used as a tween's length and as a divisor
// for the bar, where a zero or negative time would break both.
float HeroManager::ChargeTime() {
    if (TotalMana >= kShortestCharge) return TotalMana;
    // Logs once per value: hero 11's ticker asks on each update, and an unchanged short time would
    // otherwise fill the log.
    if (TotalMana != loggedShortCharge_) {
        loggedShortCharge_ = TotalMana;
        GameDebug::LogError(fmt::format("主武器充能时间 {} 过短, 按 {} 秒计", TotalMana, kShortestCharge));
    }
    return kShortestCharge;
}

void HeroManager::SetFill(float fill) {
    if (mpImage) mpImage->SetFillAmount(fill);
}

// Runs one charge. The tween counts from 0 to total in total seconds, so curMana is the time
// charged so far, and its end leads through manaFull to the next mpUp, which keeps the weapon
// firing.
void HeroManager::mpUp() {
    curMana = 0;
    const float total = ChargeTime();  // read once: a later change applies from the next charge
    auto tween = eng::Tweens::Value(0, total, total, [this](float v) { curMana = v; });
    tween->Eased(eng::Ease::Linear).LiveWith(*this);
    // A weak pointer, because a callback that owned its own tween would form a cycle and keep it
    // alive for good.
    std::weak_ptr<eng::TweenOf<float>> weak = tween;
    tween->WhenUpdated([this, total, weak] {
        if (!stopRenderManaChange) SetFill(curMana / total);
        // Turning manaSwitch off stops the charge at the next update and empties the bar. Nothing
        // here starts it again; that takes SwitchMpUp.
        if (manaSwitch) return;
        if (auto t = weak.lock()) t->Stop();
        curMana = 0;
        SetFill(0);
    });
    tween->WhenDone([this] {
        curMana = 0;
        SetFill(1);
        manaFull();
    });
}

void HeroManager::SwitchMpUp() {
    // Set before the new charge begins, or its first update would stop it again.
    manaSwitch = true;
    mpUp();
}

void HeroManager::mpCanAddUp() {
    curMana = 0;
    AddMana = 0;
    SetFill(0);
    isFull = false;
    // The tween serves as a clock that gives an update each frame; the charge itself is added up
    // from Delta below.
    auto ticker = eng::Tweens::Value(0, 99, 9999, [this](float v) { hero11time = v; });
    ticker->Eased(eng::Ease::Linear).LiveWith(*this);
    te = ticker;
    ticker->WhenUpdated([this] {
        curMana += eng::Time::Delta();
        if (stopRenderManaChange) return;
        // Read on each update, unlike in mpUp, so a changed TotalMana affects the charge already
        // running.
        const float total = ChargeTime();
        const float r = (curMana + AddMana) / total;
        // From 97 % on the charge counts as full: with a total of 2 s it fires once curMana plus
        // AddMana reaches about 1.94.
        const float fill = r < 0.97f ? r : 1.0f;
        SetFill(fill);
        if (fill < 1) return;
        // Emptied before the attack, so mana that the attack adds goes to the next charge.
        // Anything above full is dropped.
        curMana = 0;
        AddMana = 0;
        SetFill(0);
        manaCanAddFull();
    });
    ticker->WhenDone([this] {
        if (mpImage && mpImage->FillAmount() >= 1 && !isFull) {
            curMana = 0;
            SetFill(0);
            manaCanAddFull();
        }
    });
}

void HeroManager::manaFull() {
    // The next charge starts whether or not the weapon may fire, so a shot that falls due while
    // FireSwitch is off is lost and not saved up.
    mpUp();
    if (FireSwitch && HeroBaseProxy) HeroBaseProxy->WeaponAttack();
}

// Starts no new charge, as the ticker in mpCanAddUp just keeps running.
void HeroManager::manaCanAddFull() {
    if (FireSwitch && HeroBaseProxy) HeroBaseProxy->WeaponAttack();
}

void HeroManager::StopRenderManaUI() {
    stopRenderManaChange = true;
    if (mpBarGO) mpBarGO->SetActive(false);
}

// Shortens the current TotalMana, not the weapon's base time, so calls compound: at MoreAckSpdLv 1
// and museum level 0, 2 s becomes 1.8 s and a second call makes it 1.62 s. Museum level 100 raises
// the first cut from 10 % to 13 %.
void HeroManager::TotalManaChange() {
    const float m = static_cast<float>(MuseumData::LevelOf(209));
    TotalMana = TotalMana - TotalMana * (0.1f + 0.0003f * m) * static_cast<float>(GlabolData::MoreAckSpdLv);
}

void HeroManager::ChangeMainWeaponLv(int lv) {
    if (HeroBaseProxy) HeroBaseProxy->ChangeWeaponLv(lv);
}

// --- gear skills ---------------------------------------------------------------------

void HeroManager::initWeaponSkill() {
    AbilitySpeedFood = 0;
    // Levels are assigned and not added, so the order of the list matters: 6 followed by 7 leaves
    // AbilityZone at 2, the reverse leaves it at 1.
    for (const int id : GlabolData::WeaponSkillList) analysisSkill(id);
}

// Maps an id to its on/off flag, or to null for ids that have none. A new flag skill needs a case
// here, or analysisSkill passes over it without a word.
bool* HeroManager::SkillFlag(int id) {
    switch (id) {
        case 8: return &isSkill8;
        case 34: return &isSkill34;
        case 35: return &isSkill35;
        case 36: return &isSkill36;
        case 37: return &isSkill37;
        case 38: return &isSkill38;
        case 39: return &isSkill39;
        case 40: return &isSkill40;
        case 41: return &isSkill41;
        case 42: return &isSkill42;
        case 43: return &isSkill43;
        case 44: return &isSkill44;
        case 45: return &isSkill45;
        case 46: return &isSkill46;
        case 47: return &isSkill47;
        case 48: return &isSkill48;
        case 49: return &isSkill49;
        case 50: return &isSkill50;
        case 51: return &isSkill51;
        case 52: return &isSkill52;
        case 53: return &isSkill53;
        case 54: return &isSkill54;
        case 55: return &isSkill55;
        case 56: return &isSkill56;
        case 57: return &isSkill57;
        case 58: return &isSkill58;
        case 59: return &isSkill59;
        case 61: return &isSkill61;
        case 62: return &isSkill62;
        case 63: return &isSkill63;
        case 64: return &isSkill64;
        case 65: return &isSkill65;
        case 66: return &isSkill66;
        case 72: return &isSkill72;
        case 73: return &isSkill73;
        case 74: return &isSkill74;
        case 75: return &isSkill75;
        case 76: return &isSkill76;
        case 77: return &isSkill77;
        case 78: return &isSkill78;
        case 79: return &isSkill79;
        case 80: return &isSkill80;
        case 2001: return &isSkill2001;
        case 2002: return &isSkill2002;
        case 2003: return &isSkill2003;
        case 2004: return &isSkill2004;
        case 2005: return &isSkill2005;
        case 2006: return &isSkill2006;
        case 2007: return &isSkill2007;
        case 2008: return &isSkill2008;
        case 2009: return &isSkill2009;
        case 2010: return &isSkill2010;
        case 2011: return &isSkill2011;
        case 2012: return &isSkill2012;
        case 2013: return &isSkill2013;
        case 2014: return &isSkill2014;
        case 2015: return &isSkill2015;
        case 2016: return &isSkill2016;
        case 2017: return &isSkill2017;
        case 2018: return &isSkill2018;
        case 2019: return &isSkill2019;
        case 2020: return &isSkill2020;
        case 2021: return &isSkill2021;
        default: return nullptr;
    }
}

// For skills that come in steps: two ids share one field and differ in the level. The level is
// written only when a field is returned. Ids 9 and 25 give only level 2; level 1 of those fields
// is set by useSkill8 and skill24.
int* HeroManager::AbilityLevel(int id, int& level) {
    switch (id) {
        case 6: level = 1; return &AbilityZone;
        case 7: level = 2; return &AbilityZone;
        case 9: level = 2; return &AbilityHalo;
        case 10: level = 1; return &AbilityCrit;
        case 11: level = 2; return &AbilityCrit;
        case 12: level = 1; return &AbilityBomb;
        case 13: level = 2; return &AbilityBomb;
        case 15: level = 1; return &AbilityFullHp;
        case 16: level = 1; return &AbilityShield;
        case 18: level = 1; return &AbilityRecoverFood;
        case 19: level = 1; return &AbilitySpeedFood;
        case 20: level = 1; return &AbilityDoubleSworld;
        case 21: level = 2; return &AbilityDoubleSworld;
        case 22: level = 1; return &AbilityTail;
        case 23: level = 2; return &AbilityTail;
        case 25: level = 2; return &AbilityFort;
        case 26: level = 1; return &AbilityMoreDmgFullHp;
        case 27: level = 1; return &AbilityFullHpKill;
        case 28: level = 1; return &AbilityBeHitRecHp;
        case 29: level = 2; return &AbilityBeHitRecHp;
        case 30: level = 1; return &AbilityWalkBomb;
        case 31: level = 2; return &AbilityWalkBomb;
        default: return nullptr;
    }
}

void HeroManager::analysisSkill(int skillID) {
    // 14 and 24 come first because they do more than store a value: one starts a timer, the other
    // slows the hero.
    if (skillID == 14) return skill14();
    if (skillID == 24) return skill24();
    if (bool* flag = SkillFlag(skillID)) {
        *flag = true;
        return;
    }
    int level = 0;
    if (int* ability = AbilityLevel(skillID, level)) *ability = level;
    // 17, 32, 33, 60 and 67 to 71 set nothing here; 67 to 70 are the lobby's account bonuses.
}

void HeroManager::skill14() {
    AbilityRecover = 1;
    CallRepeating("addHpPer3Secs", 0, 3);
}

void HeroManager::skill17() { AbilityShield = 2; }

void HeroManager::skill24() {
    AbilityFort = 1;
    // The skills are read before the hero's stats are set: a slow taken now
    // would be a share of a base speed of 0, so it waits for InitHeroBase.
    if (HeroBaseProxy && HeroBaseProxy->oriSpd > 0)
        HeroBaseProxy->ReduceSpeed(0.3f);
    else
        slowAfterInit_ = true;
}

// Creates the halo as a weapon entity with a matching visual on the hero. It is called at the end
// of InsHero and not from analysisSkill, which only sets isSkill8.
void HeroManager::useSkill8() {
    AbilityHalo = 1;
    if (!entityManager) return;
    eng::Conversion c(*entityManager);
    const eng::Entity halo = entityManager->Instantiate(c.ConvertTemplate(haloTemplate));
    if (eng::SceneObject* fx = MakeVisual("Fx/Buff_shuailao", POS())) {
        fx->SetParent(heroGO.Get(), false);
        fx->GetTransform().SetLocalPosition({0, 0, 1});
    }
    if (halo.IsNull()) return;
    const eng::Vec3 p = POS();
    if (!entityManager->Set(halo, eng::Translation{{p.x, p.y, -5}})) entityManager->Add(halo, eng::Translation{{p.x, p.y, -5}});
    WeaponComponent weapon;
    weapon.weaponId = 999;
    weapon.weaponKind = 2;
    weapon.weaponLv = 1;
    // Worked out once, when the halo is made: a one-star damage of 15 gives 22.5, cut to 22. Later
    // changes to the hero's damage don't reach this value.
    weapon.dmg = HeroBaseProxy ? Trunc(1.5f * static_cast<float>(HeroBaseProxy->HeroOneStarDmg())) : 0;
    weapon.range = 1;
    // The component carries its own entity, which is why a null halo has to return before this
    // point.
    weapon.self = halo;
    weapon.isHaloAttack = true;
    if (!entityManager->Set(halo, weapon)) entityManager->Add(halo, weapon);
}

// --- the resume snapshot -------------------------------------------------------------

std::string HeroManager::GetOwnerWeaponData() const {
    // Writes each card as id-level-damage with a colon after it, the last one included, for
    // example 12-1-0:30-2-340:. Weapons come first and then buffs, with no mark between the two
    // lists; no cards give an empty string.
    std::string out;
    for (const auto* list : {&HeroWeapons, &HeroBuffs})
        for (const auto& card : *list) out += fmt::format("{}-{}-{}:", card->WeaponID, card->Lv, card->TotalDmg);
    return out;
}
