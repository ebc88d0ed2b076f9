#include "lobby/gear/EquipItem.h"

#include "core/services/UIConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

namespace {

constexpr eng::Vec2 kCell{120, 120};

eng::RectNode* Child(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at = {0, 0}) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

}  // namespace

void EquipItem::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
        auto* bg = Child("Bg", root, kCell)->Owner().AddComp<eng::Image>();
        bg->SetRaycastTarget(false);
        auto* icon = Child("Icon", root, kCell - eng::Vec2{24, 24})->Owner().AddComp<eng::Image>();
        icon->SetRaycastTarget(false);
        auto* lv = Child("Lv", root, {kCell.x, 30}, {0, -kCell.y * 0.5f + 15})->Owner().AddComp<eng::Label>();
        lv->SetFontSize(22);
        lv->SetAlignment(eng::TextAnchor::MiddleCenter);
        lv->SetRaycastTarget(false);
        eng::SceneObject* use = &Child("Use", root, {30, 30}, {kCell.x * 0.5f - 15, kCell.y * 0.5f - 15})->Owner();
        use->AddComp<eng::Image>()->SetColor({0.3f, 0.9f, 0.3f, 1});
        use->SetActive(false);
        auto* button = root.AddComp<eng::Button>();
        EquipItem* cell = root.AddComp<EquipItem>();
        cell->bg = bg;
        cell->icon = icon;
        cell->lvText = lv;
        cell->useMark = use;
        cell->btn = button;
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

void EquipItem::setBtnClick(bool enabled) {
    if (btn) btn->SetInteractable(enabled);
}
