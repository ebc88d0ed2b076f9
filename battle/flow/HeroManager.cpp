#include "battle/flow/HeroManager.h"

#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

eng::Ref<HeroManager> HeroManager::Instance;

HeroManager::HeroManager() = default;

void HeroManager::OnCreate() { Instance = this; }

void HeroManager::OnDestroyed() {}

eng::Vec3 HeroManager::POS() const {
    if (eng::SceneObject* go = heroGO.Get()) {
        const eng::Vec3 p = go->GetTransform().Position();
        return {p.x, p.y, -1};
    }
    return {0, 0, 0};
}

int HeroManager::Dect() const {
    if (eng::SceneObject* go = heroGO.Get()) return go->GetTransform().LocalScale().x > 0 ? 1 : -1;
    return -1;
}

int HeroManager::CurHeroID() const { return 0; }
int HeroManager::Damage() const { return 0; }

void HeroManager::InsHero(int) {}
void HeroManager::DestroyHero() {
    if (heroGO) eng::SceneObject::Destroy(heroGO.Get());
}
void HeroManager::BeHit(int, bool) {}
void HeroManager::AddHp(int) {}
void HeroManager::addHpPer3Secs() {}
void HeroManager::HpRegen() {}
void HeroManager::MeatAdd(eng::SceneObject*) {}
void HeroManager::PickupMagnet(eng::SceneObject*, std::function<void()>) {}
void HeroManager::ChangePos(eng::Vec3 newPos) { heroTranslation = newPos; }
void HeroManager::SyncPos(eng::Vec3 val) {
    if (eng::SceneObject* go = heroGO.Get()) go->GetTransform().SetPosition(val);
}
void HeroManager::SyncPos2(eng::Vec3 val) {
    SyncPos(val);
    heroTranslation = val;
}
void HeroManager::ReviveHero() {}
void HeroManager::insFullScreenBomb() {}
void HeroManager::turnNormal() { InvincibleSwitch = false; }
void HeroManager::InsFullScreenDmg(int) {}
void HeroManager::InIceRange(eng::Vec3) {}
void HeroManager::exitPetrifactionBullet() {
    MoveSwitch = true;
    FireSwitch = true;
}
void HeroManager::InsFx() {}
void HeroManager::InsAddHpFx() {}

void HeroManager::insHeroWeapon(int) {}
void HeroManager::mpUp() {}
void HeroManager::SwitchMpUp() {
    manaSwitch = true;
    mpUp();
}
void HeroManager::mpCanAddUp() {}
void HeroManager::manaFull() { mpUp(); }
void HeroManager::manaCanAddFull() {}
void HeroManager::StopRenderManaUI() { stopRenderManaChange = true; }

void HeroManager::TotalManaChange() {
    const float m = static_cast<float>(MuseumData::LevelOf(209));
    TotalMana = TotalMana - TotalMana * (0.1f + 0.0003f * m) * static_cast<float>(GlabolData::MoreAckSpdLv);
}

void HeroManager::ChangeMainWeaponLv(int) {}

void HeroManager::initWeaponSkill() {}
void HeroManager::analysisSkill(int) {}
void HeroManager::skill14() {}
void HeroManager::skill17() { AbilityShield = 2; }
void HeroManager::skill24() {}
void HeroManager::useSkill8() {}

std::string HeroManager::GetOwnerWeaponData() const {
    std::string out;
    for (const auto* list : {&HeroWeapons, &HeroBuffs})
        for (const auto& card : *list) out += fmt::format("{}-{}-{}:", card->WeaponID, card->Lv, card->TotalDmg);
    return out;
}

void HeroManager::ConvertTemplates() {}
void HeroManager::SetFill(float) {}
eng::Entity HeroManager::NewScreenBlast(int, float) { return {}; }
