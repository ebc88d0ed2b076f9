#include "lobby/gear/EquipItem.h"

#include "core/player/BackpackItemData.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/RoleItem.h"

#include <fmt/format.h>

namespace {

constexpr eng::Vec2 kCell{120, 120};
constexpr int kWorn = 2;  // a record's status while the hero wears it

}  // namespace

void EquipItem::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        const RoleItem::Look look = RoleItem::LayOutCell(root);
        eng::RectNode* useRect = eng::RectNode::Create("Use", &root);
        useRect->SetSizeDelta({30, 30});
        useRect->SetAnchoredPosition({kCell.x * 0.5f - 15, kCell.y * 0.5f - 15});
        eng::SceneObject* use = &useRect->Owner();
        use->AddComp<eng::Image>()->SetColor({0.3f, 0.9f, 0.3f, 1});
        use->SetActive(false);
        EquipItem* cell = root.AddComp<EquipItem>();
        cell->bg = look.bg;
        cell->icon = look.icon;
        cell->lvText = look.lv;
        cell->useMark = use;
        cell->btn = look.button;
    });
}

EquipItem* EquipItem::Make(std::string_view path, eng::SceneObject& parent) {
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    return cell ? cell->GetComp<EquipItem>() : nullptr;
}

void EquipItem::InitData(int32_t itemId, const std::string& weaponId, bool use, int32_t level, int32_t qualityType,
                         bool inGame) {
    ItemId = itemId;
    WeaponId = weaponId;
    isUse = use;
    Level = level;
    QualityType = qualityType;
    inGameScene = inGame;
    if (bg) bg->SetColor(UIConst::GetQualityColor(qualityType));
    if (icon) icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + weaponId, {96, 96}));
    if (lvText) lvText->SetText("Lv." + std::to_string(level));
    if (useMark) useMark->SetActive(use);
}

void EquipItem::UpdateContent(const EquipItemData& item) {
    const BackpackItemData* record = item.BackpackItemData.get();
    if (!record) {
        GameDebug::LogError(fmt::format("equipment grid: entry {} has no record", item.Index()));
        return;
    }
    EquipType = record->EquipType;
    InitData(record->ItemId, record->NameId, record->Status == kWorn, record->Level,
             static_cast<int>(record->QualityType), false);
}

void EquipItem::setBtnClick(bool enabled) {
    if (btn) btn->SetInteractable(enabled);
}

void EquipItem::CloseChackInPut() {
    for (eng::Visual* visual : Owner().GetCompsInChildren<eng::Visual>(true)) visual->SetRaycastTarget(false);
}

void EquipItem::SetRedDotActive(bool active, bool isEquipDot) {
    (isEquipDot ? equipDotActive : upDotActive) = active;
}
