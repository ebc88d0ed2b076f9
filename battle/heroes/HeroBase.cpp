/*
 * Holds what the heroes share: HP and damage, speed, weapon damage, movement effects, experience
 * and energy. InitHeroBase fills the state and calls the initHeroMore hook, and OnFrame then turns
 * changes of curHp into bar and effect updates. Energy gained through AddEnergy launches the
 * skill, and the draining mana bar calls skillEnded, which runs SkillFinish. Timed effects are
 * scheduled by method name, so OnCreate must have registered them first. Several effects also
 * write to shared state in HeroManager and GlabolData and must undo exactly what they added.
 */
#include "battle/heroes/HeroBase.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/ChangeUI.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/Lifetime.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/World.h"
#include "engine/host/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Settings.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

// Seconds without further damage after a hit, equal to the whole flash in heroBeHitEffect (0.15 +
// 0.05).
constexpr float kDamageLock = 0.2f;
constexpr float kCorridorEdge = 3.0f;
constexpr float kCorridorCamera = 2.5f;

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

// Truncation toward zero of a single-precision product, as the damage rules want.
int Trunc(float v) { return static_cast<int>(v); }

// Param1 of a gear-skill row; absent rows are a data fault (logged by the table).
int GearParam1(int orderId) {
    const Template::static_gearskill_data* row = Template::static_gearskill_data::Tables.Get(orderId);
    return row ? row->Param1 : 0;
}

// A build with NDEBUG ignores the setting altogether; other builds need it switched on, as it
// defaults to off.
bool DebugKeysEnabled() {
#ifdef NDEBUG
    return false;
#else
    return eng::Settings::GetBool("dev.debug_keys", false);
#endif
}

}  // namespace

// CallLater, CallRepeating and CancelCalls find methods by these names, so the strings must match
// those used below. A subclass that overrides this has to call it, as Hero9 does.
void HeroBase::OnCreate() {
    RegisterMethod("unlockDmg", [this] { unlockDmg(); });
    RegisterMethod("stopColorChange", [this] { stopColorChange(); });
    RegisterMethod("skill27SpdDown", [this] { skill27SpdDown(); });
    RegisterMethod("SpeedDownIce_Normal", [this] { SpeedDownIce_Normal(); });
    RegisterMethod("recordFortTime", [this] { recordFortTime(); });
    RegisterMethod("skill28Fx", [this] { skill28Fx(); });
}

eng::EntityManager& HeroBase::entityManager() { return eng::World::Default().Manager(); }

// --- set-up ------------------------------------------------------------------------------

void HeroBase::InitHeroBase(int _id, int _hp, int _dph, int _skillCost, int _weaponID, float _spd, int _expLv,
                            float _expPlus, int moveStyle, float _dpgRate, float _dpgMutiply) {
    id = _id;
    hp = _hp;
    dph = _dph;
    weaponID = _weaponID;
    spd = _spd;

    HeroManager* manager = HeroManager::Instance.Get();
    // The two gear bonuses compound: 10 and 20 percent give 1.1 x 1.2 = 1.32 times the speed.
    if (manager && manager->isSkill2003) spd = spd + spd * static_cast<float>(GearParam1(2003)) / 100.0f;
    if (manager && manager->isSkill2015) spd = spd + spd * static_cast<float>(GearParam1(2015)) / 100.0f;

    // Taken after the gear bonuses, so they are permanent: refreshSpd starts from oriSpd, and the
    // timed bonuses are shares of it.
    oriSpd = spd;
    expLv = _expLv;
    expPlus = _expPlus;
    skillCost = _skillCost;
    // The 10 percent discount is cut to whole points: a cost of 25 drops by 2 to 23, and a cost
    // below 10 does not drop at all.
    if (manager && manager->isSkill2021) skillCost -= Trunc(static_cast<float>(skillCost) * 0.1f);

    specialMoveMode = moveStyle;
    dpgRate = _dpgRate;
    dpgMutiply = _dpgMutiply;
    // tempHp starts equal to curHp, so the first OnFrame sees no change and plays no hit or heal
    // effect.
    tempHp = maxHp = CurMaxHp = curHp = _hp;
    nextLvExp = _expLv;

    skeletonAni = GetComp<eng::Skeleton>();
    if (eng::SceneObject* bar = eng::SceneObject::Find("Canvas/MainPanel/BAR/Hp"))
        if (eng::SceneObject* fill = bar->ChildByName("HP")) hpImage = fill->GetComp<eng::Image>();
    if (manager && manager->joystick) finger = manager->joystick->JoystickScript;
    if (!finger) finger = eng::SceneObject::FindFirst<eng::Joystick>();
    if (eng::SpriteRenderer* renderer = GetCompInChildren<eng::SpriteRenderer>(true)) {
        // Later effects write through this shared material, so a renderer without one gets a new
        // one here.
        if (!renderer->GetMaterial()) renderer->SetMaterial(std::make_shared<eng::Material>("Hero"));
        material = renderer->GetMaterial();
    }
    setMaterialFloat("_GlowLerp", 0);
    setMaterialFloat("_ShiHuaLerp", 0);
    if (material) material->SetTint(eng::kWhite);  // "_MainColor"
    fxFire = Owner().ChildByName("fire");

    // Runs after the skeleton, joystick and material are found, so subclasses can use them, and
    // before the resume, so a resumed battle builds on the subclass set-up.
    initHeroMore();

    if (ReconnectionData::ChooseReconnect()) {
        using R = ReconnectEnum;
        // Each level's own step again (the crit every fifth level), as the
        // level-ups of the saved battle ran it.
        const int level = ReconnectionData::Resumed(R::ReHeroLevel);
        // LvUp reads curLv, so the field itself is the counter. Resuming at level 12 replays the
        // crit of levels 5 and 10.
        for (curLv = 1; curLv <= level; ++curLv) LvUp();
        // The loop leaves curLv one too high.
        curLv = level;
        // The max-HP card replayed later scales HP; the entity factory sets
        // the stored HP again after it (SetResumedHp).
        curHp = ReconnectionData::Resumed(R::ReCurHp);
        curExp = ReconnectionData::Resumed(R::ReCurExp);
        nextLvExp = ReconnectionData::Resumed(R::ReNextExp);
        // Adds nothing, but brings the bar up to date. Both experience values must be set first,
        // because AddExp compares them and could otherwise grant a level.
        AddExp(0);
        energy = ReconnectionData::Resumed(R::ReCurEnergy);
        if (UIManager* ui = UIManager::Instance.Get()) ui->RefreshMana(energy);
    }
}

// --- damage ------------------------------------------------------------------------------

int HeroBase::WeaponFinalDmg() const {
    // With dpgRate 1, dpgMutiply 0.5, level 3 and dph 10 the base is (1 + 0.5 x 2) x 10 = 20. At
    // MoreDmgLv 2 and museum level 0 the bonus is 0.16 x 20 = 3.2, cut to 3, for 23 in all. Timed
    // tempDmg is added on top and does not raise the bonus.
    const int base = Trunc((dpgRate + dpgMutiply * static_cast<float>(weaponLv - 1)) * static_cast<float>(dph));
    const float m = static_cast<float>(MuseumData::LevelOf(210));
    const int bonus =
        Trunc((0.08f + m * 0.08f * 0.003f) * static_cast<float>(GlabolData::MoreDmgLv) * static_cast<float>(base));
    return base + tempDmg + bonus;
}

// The share of damage removed from a hit. It can be negative: with armor 0 and the low-HP state on
// it is -0.3, and a hit of 10 becomes 13 in HpChange.
float HeroBase::rtArmor() const {
    float a = armor;
    if (stateDoubleSword) a -= 0.3f;
    const HeroManager* manager = HeroManager::Instance.Get();
    if (stateFort && manager && manager->AbilityFort == 2) a += 0.3f;
    return a;
}

void HeroBase::ChangeWeaponLv(int lv) { weaponLv = std::min(lv, 6); }

// --- HP ----------------------------------------------------------------------------------

bool HeroBase::HpChange(int _dmg) {
    // A dead hero takes no hit at all: testing HP only after the lock would
    // leave the lock on with no unlock scheduled.
    if (WUDITEST || Invincible || _dmg <= 0 || isDamaging || curHp <= 0) return false;
    // Set before anything else happens, so that a second hit arriving while this one is handled is
    // refused.
    isDamaging = true;
    beHit();

    int dmg = _dmg;
    // Each ReductionDmg step removes a tenth, and armour then works on what is left. A hit of 50
    // with 2 steps becomes 40, and armour 0.3 makes it 28.
    dmg -= Trunc(static_cast<float>(GlabolData::ReductionDmg * dmg) * 0.1f);
    dmg -= Trunc(rtArmor() * static_cast<float>(dmg));
    // Recorded before the gear skill 66 roll and before HP is floored at 0, so the sum may exceed
    // the HP lost.
    if (IsSaveDmg) SaveDmg += dmg;

    HeroManager* manager = HeroManager::Instance.Get();
    // Below a tenth of maximum HP, a roll of 40 or less cancels the damage. The hit still counts
    // otherwise: the flash, the lock and the true result stay.
    if (manager && manager->isSkill66 && static_cast<double>(maxHp) * 0.1 > static_cast<double>(curHp) &&
        eng::Random::Range(0, 101) <= 40)
        dmg = 0;

    curHp -= dmg;
    heroBeHitEffect();
    // Death is tested as curHp being 0 or less; the floor also keeps the bar's share from going
    // negative.
    curHp = std::max(curHp, 0);

    if (curHp > 0) {
        PlaySound(13);
        eng::Haptics::LightImpact();
        if (manager && manager->AbilityBeHitRecHp >= 1) Skill28RecHp();
    } else {
        PlaySound(24);
        // The revive window's offer count decides between the revive offer and defeat.
        if (UIManager* ui = UIManager::Instance.Get()) {
            const ChangeUI* window = ui->chancePanelGO ? ui->chancePanelGO->GetComp<ChangeUI>() : nullptr;
            if (window && window->chance != 0)
                ui->CallChanceWindow();
            else
                ui->CallGameOverWindow();
        }
    }
    // Scheduled after a deadly hit too. Otherwise a revived hero would stay locked and never take
    // damage again.
    CallLater("unlockDmg", kDamageLock);
    return true;
}

void HeroBase::unlockDmg() { isDamaging = false; }

// Raises the glow to 1 in 0.15 s and drops it again in 0.05 s. The second tween starts from the
// first one's end callback, and both hold a Ref, since the hero may be gone by then.
void HeroBase::heroBeHitEffect() {
    setMaterialFloat("_GlowLerp", 0);
    eng::Ref<HeroBase> self(this);
    eng::Tweens::Value(0, 1, 0.15f,
                       [self](float v) {
                           if (self) self->setMaterialFloat("_GlowLerp", v);
                       })
        ->Eased(eng::Ease::Linear)
        .LiveWith(*this)
        .WhenDone([self] {
            if (!self) return;
            eng::Tweens::Value(1, 0, 0.05f,
                               [self](float v) {
                                   if (self) self->setMaterialFloat("_GlowLerp", v);
                               })
                ->Eased(eng::Ease::Linear)
                .LiveWith(*self.Get());
        });
}

// The int overload heals flat points and the float one a share of maximum HP, so HpAdd(1) gives
// one point and HpAdd(1.0f) a full heal. This one plays its sound even at full HP.
void HeroBase::HpAdd(int _rec) {
    curHp = std::min(maxHp, curHp + _rec);
    PlaySound(15);
}

void HeroBase::HpAdd(float per) {
    if (curHp == maxHp) return;
    // The share is cut to whole points, so a small one can heal nothing: 0.02 of 40 is 0.8, cut to
    // 0.
    curHp = std::min(maxHp, curHp + Trunc(static_cast<float>(maxHp) * per));
    PlaySound(15);
}

// Sets HP outright, without a sound. OnFrame notices the change and updates the bar.
void HeroBase::HpSet(float per) { curHp = std::min(maxHp, Trunc(static_cast<float>(maxHp) * per)); }

// Returns 0 before maxHp is set instead of dividing by zero.
float HeroBase::getHpPre() const { return maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f; }

void HeroBase::ReviveHp() {
    if (eng::SceneObject* fx =
            eng::Templates::Instantiate("Fx/Buff_fuhuo", eng::InstantiateAt{GetTransform().Position(), 0}))
        eng::SceneObject::Destroy(fx, 2.0f);
    // Three quarters of the maximum, cut down: 150 gives 112.
    curHp = Trunc(static_cast<float>(maxHp) * 0.75f);
    if (material) material->SetTint({1, 1, 1, 0.25f});
    turnColor();
    reviveTimes += 1;
}

void HeroBase::turnColor() {
    if (colorTc) colorTc->Stop();  // a second revive within the flicker
    eng::Ref<HeroBase> self(this);
    auto tween = eng::Tweens::Value(0.25f, 1, 0.5f, [self](float v) {
        if (self && self->material) self->material->SetTint({1, 1, 1, v});
    });
    // Loops without an end of its own, so the flicker lasts until stopColorChange runs.
    tween->Eased(eng::Ease::Linear).Looped(-1, eng::LoopMode::Yoyo).LiveWith(*this);
    colorTc = tween;
    CallLater("stopColorChange", 2.0f);
}

void HeroBase::stopColorChange() {
    if (colorTc) colorTc->Stop();
    colorTc.reset();
    // The tween may stop at any alpha, so full white is put back explicitly.
    if (material) material->SetTint(eng::kWhite);
}

void HeroBase::PetrifactionFx(float val) { setMaterialFloat("_ShiHuaLerp", val); }

void HeroBase::setMaterialFloat(std::string_view name, float value) {
    if (material) material->SetFloat(name, value);
}

// Heal-over-time after a survived hit: ten ticks, one a second, not restarted
// while it runs.
void HeroBase::Skill28RecHp() {
    GameDebug::LogShowy("target:开启回血效果");
    // A further hit while the ticks run changes nothing; they neither restart nor stack.
    if (skil28Rec) return;
    CancelCalls("skill28Fx");
    skil28lv = 1;
    skil28RecTimes = 0;
    CallRepeating("skill28Fx", 0, 1);
    skil28Rec = true;
}

void HeroBase::skill28Fx() {
    skil28lv = std::min(skil28lv + 1, 10);
    GameDebug::LogShowy(fmt::format("target:当前第{}层", skil28lv));
    const HeroManager* manager = HeroManager::Instance.Get();
    const int ability = manager ? manager->AbilityBeHitRecHp : 0;
    // Each point of the ability heals 1 percent of maximum HP per tick. Ability 2 with 120 maximum
    // HP gives 2.4, cut to 2, so 20 over the ten ticks. skil28lv does not enter the amount.
    HpAdd(Trunc(static_cast<float>(ability) * static_cast<float>(maxHp) * 0.01f));
    skil28RecTimes += 1;
    if (skil28RecTimes >= 10) {
        // CallRepeating has no limit of its own, so the tenth tick cancels it and clears
        // skil28Rec, which allows the next hit to start again.
        CancelCalls("skill28Fx");
        skil28Rec = false;
        skil28lv = 0;
        skil28RecTimes = 0;
        GameDebug::LogShowy("target:加血效果结束");
    }
}

// --- the per-frame step ------------------------------------------------------------------

void HeroBase::OnFrame() {
    HeroManager* manager = HeroManager::Instance.Get();
    // Comparing with last frame's value catches each change of curHp, so the methods that write it
    // need not touch the bar or effects. Damage and healing within one frame show as their net
    // result.
    if (curHp != tempHp) {
        if (manager) {
            if (curHp > tempHp)
                manager->InsAddHpFx();
            else
                manager->InsFx();
        }
        tempHp = curHp;
        if (hpImage) hpImage->SetFillAmount(getHpPre());
        if (manager && manager->AbilityDoubleSworld >= 1) {
            const int half = maxHp / 2;
            // The flag makes sure 0.5 is added once on falling to half or below and removed once
            // on rising above it. Half is an integer: with 101 maximum HP, 50 is still in the
            // state and 51 is not.
            if (curHp > half && stateDoubleSword) {
                stateDoubleSword = false;
                GlabolData::MoreDmgPer -= 0.5f;
            } else if (curHp <= half && !stateDoubleSword) {
                stateDoubleSword = true;
                GlabolData::MoreDmgPer += 0.5f;
            }
        }
    }

    if (IsSKill2011Plus) {
        if (keepTime > 0) {
            keepTime -= eng::Time::Delta();
            // spd is rebuilt before the multiplier goes on; multiplying the running value would
            // compound it every frame.
            refreshSpd();
            spd *= speepAdd;
            if (keepTime < 0) {
                // On expiry the multiplier returns to 1 and spd is rebuilt once more without it.
                IsSKill2011Plus = false;
                speepAdd = 1;
                refreshSpd();
            }
        } else if (keepTime < 0) {
            IsSKill2011Plus = false;
            speepAdd = 1;
            refreshSpd();
        }
    }

    debugKeys();
}

// Test invulnerability and a skill jump, for developers only.
void HeroBase::debugKeys() {
    if (!DebugKeysEnabled()) return;
    if (eng::Input::KeyDown(eng::Key::I)) WUDITEST = !WUDITEST;
    if (eng::Input::KeyDown(eng::Key::H)) {
        GameDebug::LogShowy("ADDEnergy");
        // The jump only fills the counter; AddEnergy then adds one more and does the check that
        // may launch the skill.
        energy += 20;
        if (HeroManager* manager = HeroManager::Instance.Get())
            if (HeroBase* hero = manager->HeroBaseProxy.Get()) hero->AddEnergy();
    }
}

// --- speed -------------------------------------------------------------------------------

void HeroBase::refreshSpd() {
    // Rebuilds spd from its parts, so an expired bonus needs only its own field set to zero. Base
    // 2 with skill 27 (+0.6) and ice (-0.6) gives 2. The speepAdd multiplier is not included.
    spd = oriSpd + spdPlus_rSkill + spdPlus_food + spdPlus_walking + spdPlus_skill27 - spdPlus_reduce -
          SpdPlus_reduce_ice;
}

// Changes the base for good. spd follows at the next refreshSpd, and bonuses already worked out
// keep their size until they are computed again.
void HeroBase::speedChangeInFight(float temp) { oriSpd += oriSpd * temp; }

void HeroBase::RefreshSpd() {
    const HeroManager* manager = HeroManager::Instance.Get();
    const int food = manager ? manager->AbilitySpeedFood : 0;
    // Each food adds 5 percent of the base speed, up to 30 percent, so the seventh and later ones
    // add nothing.
    spdPlus_food = oriSpd * std::min(static_cast<float>(food) * 0.05f, 0.3f);
    refreshSpd();
}

void HeroBase::SpeedUpRSkill() {
    const float m = static_cast<float>(MuseumData::LevelOf(208));
    // 12 percent per MoveSpeedLv, raised by the museum level: museum 10 and level 2 give (0.12 +
    // 0.006) x 2 = 25.2 percent of the base.
    spdPlus_rSkill = (0.12f + m * 0.12f * 0.005f) * oriSpd * static_cast<float>(GlabolData::MoveSpeedLv);
    refreshSpd();
}

void HeroBase::skill27SpdUp() {
    // The bonus is set by the first trigger only; later ones just restart the 2 s.
    if (!skill27Spd) {
        spdPlus_skill27 = oriSpd * 0.3f;
        skill27Spd = true;
    }
    CancelCalls("skill27SpdDown");
    CallLater("skill27SpdDown", 2.0f);
    refreshSpd();
}

void HeroBase::skill27SpdDown() {
    spdPlus_skill27 = 0;
    skill27Spd = false;
    refreshSpd();
}

void HeroBase::SpeedDownIce() {
    // Assigned rather than added, so repeated chills do not stack; each only restarts the 2 s.
    SpdPlus_reduce_ice = oriSpd * 0.3f;
    CancelCalls("SpeedDownIce_Normal");
    CallLater("SpeedDownIce_Normal", 2.0f);
    refreshSpd();
}

void HeroBase::SpeedDownIce_Normal() {
    SpdPlus_reduce_ice = 0;
    refreshSpd();
}

void HeroBase::ReduceSpeed(float reduce) {
    // Replaces the previous reduction, so ReduceSpeed(0) lifts it.
    spdPlus_reduce = oriSpd * reduce;
    refreshSpd();
}

void HeroBase::SpeedMoveUp(float multiplier, float addTime) {
    keepTime = addTime;
    IsSKill2011Plus = true;
    // Removes any earlier multiplier first, so a second boost replaces the first: base 2 with 1.5
    // gives 3 however often it is called.
    refreshSpd();
    speepAdd = multiplier;
    spd *= multiplier;
}

void HeroBase::RefreshSpeedAdd() {
    // refreshSpd drops the running multiplier and this puts it back. Once a boost has expired
    // speepAdd is 1, and the product changes nothing.
    refreshSpd();
    spd *= speepAdd;
}

eng::Routine HeroBase::AddTempDmg(int addVal, float _keepTime) {
    // Overlapping calls add up, since each removes only its own amount.
    tempDmg += addVal;
    co_await eng::WaitForSeconds(_keepTime);
    tempDmg -= addVal;
}

eng::Routine HeroBase::AddTempDmg(float addRange, float _keepTime) {
    // Worked out once and kept, so exactly the same amount is removed even if the weapon level
    // changes meanwhile. WeaponFinalDmg includes tempDmg, so a running bonus raises this one.
    const int t = Trunc(addRange * static_cast<float>(WeaponFinalDmg()));
    tempDmg += t;
    co_await eng::WaitForSeconds(_keepTime);
    tempDmg -= t;
}

// --- moving and standing still -------------------------------------------------------------

std::string HeroBase::CurrentAnimation() const {
    const eng::Skeleton* skeleton = skeletonAni.Get();
    // Without a skeleton the name is empty and differs from every animation; PlayLooped is then
    // called but does nothing.
    return skeleton ? skeleton->State().CurrentName(0) : std::string();
}

void HeroBase::PlayLooped(std::string_view aniName) {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) skeleton->State().Play(0, aniName, true);
}

void HeroBase::playAni(std::string_view aniName) { PlayLooped(aniName); }

void HeroBase::OnMove() {
    // Starts the loop only when another animation is running; otherwise each call would throw it
    // back to its first frame.
    if (CurrentAnimation() != moveName) PlayLooped(moveName);
    if (specialMoveMode == 2) clampToCorridor();
    // An OverrideZ of 0 means no override. This comes after the corridor step, which writes z 0 at
    // the edges and would otherwise undo it.
    if (GlabolData::OverrideZ != 0) {
        eng::Vec3 p = GetTransform().Position();
        p.z = GlabolData::OverrideZ;
        GetTransform().SetPosition(p);
    }
    checkSkillWeapon();
}

// The vertical corridor: the hero stays within x ±3 and the camera within ±2.5.
void HeroBase::clampToCorridor() {
    eng::Transform& hero = GetTransform();
    eng::Camera* camera = eng::Camera::Main();
    eng::Transform* cam = camera ? &camera->GetTransform() : nullptr;
    auto setCameraX = [cam](float x) {
        if (!cam) return;
        eng::Vec3 c = cam->Position();
        c.x = x;
        cam->SetPosition(c);
    };

    // Read once, before any correction. A hero at -3.4 is put back to -3; one at -2.8 stays and
    // the camera is held at -2.5.
    const float x = hero.Position().x;
    if (x < -kCorridorEdge)
        hero.SetPosition({-kCorridorEdge, hero.Position().y, 0});
    else if (x < -kCorridorCamera && x != -kCorridorEdge)
        setCameraX(-kCorridorCamera);
    if (x > kCorridorEdge)
        hero.SetPosition({kCorridorEdge, hero.Position().y, 0});
    else if (x > kCorridorCamera && x != kCorridorEdge)
        setCameraX(kCorridorCamera);
    // Covers the cases above that move only the hero and leave the camera where it was.
    if (cam) setCameraX(std::clamp(cam->Position().x, -kCorridorCamera, kCorridorCamera));
}

void HeroBase::OnIdle() {
    if (CurrentAnimation() != "Idle") PlayLooped("Idle");
    checkAbilityFort();
}

// Standing still 3 s builds the fort; the first move ends it.
void HeroBase::checkAbilityFort() {
    const HeroManager* manager = HeroManager::Instance.Get();
    if (!manager || manager->AbilityFort < 1 || stateFort) return;
    // Keeps at most one timer pending, counting from the latest call.
    CancelCalls("recordFortTime");
    CallLater("recordFortTime", 3.0f);
}

void HeroBase::recordFortTime() {
    HeroManager* manager = HeroManager::Instance.Get();
    if (!manager) return;
    stateFort = true;
    // The charge time must be saved before the cut, because checkSkillWeapon puts this value back
    // when the fort ends. 1.0 becomes 0.7 meanwhile.
    oriMana = manager->TotalMana;
    manager->TotalMana = manager->TotalMana - 0.3f * manager->TotalMana;
    if (eng::SceneObject* fx = eng::Templates::Instantiate("Fx/Buff_baolei", &Owner())) {
        fx->GetTransform().SetLocalPosition({0, 0, 0});
        fx->GetTransform().SetLocalScale({2, 2, 2});
        FortFx = fx;
    }
}

// Integer division, so ability 3 gives 166. The test also keeps ability 0 from dividing by zero.
float HeroBase::WalkBombThreshold(int abilityWalkBomb) {
    return abilityWalkBomb >= 1 ? static_cast<float>(500 / abilityWalkBomb) : 0.0f;
}

void HeroBase::checkSkillWeapon() {
    HeroManager* manager = HeroManager::Instance.Get();
    if (!manager) return;
    if (manager->AbilityFort >= 1) {
        // Moving before the 3 s are up cancels the fort that is still pending.
        CancelCalls("recordFortTime");
        if (stateFort) {
            stateFort = false;
            manager->TotalMana = oriMana;
            if (eng::SceneObject* fx = FortFx.Get()) eng::SceneObject::Destroy(fx);
            FortFx.Reset();
        }
    }
    if (manager->AbilityWalkBomb >= 1) {
        // Adds the speed once per call, so this is a running sum and not a distance in units. At
        // spd 2.5 and ability 1 a bomb drops after 500 / 2.5 = 200 calls.
        walkDist += spd;
        if (walkDist >= WalkBombThreshold(manager->AbilityWalkBomb)) {
            walkDist = 0;
            const eng::Vec3 p = GetTransform().Position();
            walkBombPos = p;
            eng::SceneObject* fx = eng::Templates::Instantiate("Fx/Buff_zhadan", eng::InstantiateAt{{p.x, p.y, 2}, 0});
            StartRoutine(insBombEntity(fx ? fx->GetTransform().Position() : eng::Vec3{p.x, p.y, 2}));
            // The damage entity appears after 0.5 s and lives 0.1 s, so the effect's 0.6 s covers
            // both.
            if (fx) eng::SceneObject::Destroy(fx, 0.6f);
        }
    }
}

eng::Routine HeroBase::insBombEntity(eng::Vec3 pos) {
    co_await eng::WaitForSeconds(0.5);
    // Looked up after the wait, as the battle may have ended; pos is a copy, so the bomb stays
    // where it was dropped.
    const HeroManager* manager = HeroManager::Instance.Get();
    if (!manager) co_return;
    eng::EntityManager& em = entityManager();
    const eng::Entity bomb = em.Instantiate(manager->walkbombEntity);
    if (bomb.IsNull()) {
        GameDebug::LogError("walking bomb: no bomb template");
        co_return;
    }
    em.Add(bomb, eng::Translation{{pos.x, pos.y, 0}});
    WeaponComponent weapon;
    weapon.weaponId = 999;
    weapon.weaponKind = 999;
    // Depends on dph alone; weapon level and timed bonuses do not count.
    weapon.dmg = 2 * dph;
    weapon.range = 1;
    weapon.self = bomb;
    em.Add(bomb, weapon);
    em.AddManaged<EntitySceneObjectComponent>(bomb);
    em.Add(bomb, Lifetime{0.1f});
}

// --- experience, level and energy -----------------------------------------------------------

int HeroBase::ExpGrowth(int level, int threshold) {
    // A threshold of 110 grows by 38 at level 12 (38.5 cut) and by 13 at level 13 (13.2 cut).
    const float r = level < 13 ? 0.35f : 0.12f;
    return Trunc(r * static_cast<float>(threshold));
}

void HeroBase::AddExp(int _add) {
    const float m = static_cast<float>(MuseumData::LevelOf(205));
    const int bonus =
        Trunc((0.12f + m * 0.12f * 0.01f) * static_cast<float>(_add) * static_cast<float>(GlabolData::ExpPlus));
    curExp = curExp + _add + bonus;
    // Worked out before the level goes up, from the old level and the old threshold.
    const int growth = ExpGrowth(curLv, nextLvExp);

    UIManager* ui = UIManager::Instance.Get();
    bool levelled = false;
    if (curExp >= nextLvExp) {
        curLv += 1;
        if (ui && ui->Exp_Fx) ui->Exp_Fx->SetActive(true);
        // At level 3 with 100 of 110 experience, 30 more makes 130. Growth is 38, so the next
        // threshold is 168 and the count restarts at 0. One call grants at most one level, however
        // large the gain.
        nextLvExp = curExp + growth;  // the overshoot raises the next threshold
        curExp = 0;
        levelled = true;
    }
    // The state above is already updated, so experience counts even without the interface.
    if (!ui) return;
    ui->FrishBar();
    const int last = curLv == 0 ? 0 : nextLvExp - growth;
    ui->AddExp(curExp, nextLvExp, curLv, last, levelled, nullptr);
}

void HeroBase::LvUp() {
    // Does not raise the level itself; it only pays the crit due at every fifth one. CritAdd is a
    // share, so 0.02 adds 2 points.
    if (PlayerData::CritAdd > 0 && curLv > 0 && curLv % 5 == 0)
        if (HeroManager* manager = HeroManager::Instance.Get()) manager->Crit += PlayerData::CritAdd * 100.0f;
}

void HeroBase::AddEnergy() {
    // Energy gained while the skill runs is dropped.
    if (energying) return;
    energy += 1;
    UIManager* ui = UIManager::Instance.Get();
    if (ui) ui->RefreshMana(energy);
    if (energy < skillCost) return;

    // Set before LaunchSkill, so energy gained from within the skill cannot launch it a second
    // time.
    energying = true;
    insBianShenFx();
    LaunchSkill();
    // The callback runs when the bar is empty, possibly after the hero has been destroyed, so it
    // holds a Ref instead of this.
    eng::Ref<HeroBase> self(this);
    if (ui)
        ui->ManaDownToZero([self] {
            if (HeroBase* hero = self.Get()) hero->skillEnded();
        });
}

void HeroBase::skillEnded() {
    // The flag and the counter are cleared before SkillFinish, so the subclass hook already sees a
    // hero that can gather energy again.
    energying = false;
    energy = 0;
    SkillFinish();
    if (eng::SceneObject* fire = fxFire.Get()) fire->SetActive(false);
}

void HeroBase::insBianShenFx() {
    // The fire stays on until skillEnded turns it off, while the burst below removes itself after
    // a second.
    if (eng::SceneObject* fire = fxFire.Get()) fire->SetActive(true);
    if (eng::SceneObject* fx = eng::Templates::Instantiate("Fx/FX_bianshen", &Owner())) {
        fx->GetTransform().SetLocalPosition({0, 0, 0});
        eng::SceneObject::Destroy(fx, 1.0f);
    }
}

// The energy field keeps its full value until skillEnded, although the running skill has already
// spent it, so 0 is reported while isSkilling is set.
int HeroBase::RecordEnergy() const { return isSkilling ? 0 : energy; }
