#include "lobby/gear/RoleItem.h"

#include "core/player/BackpackItemData.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

namespace {

constexpr eng::Vec2 kCell{120, 120};

eng::RectNode* Child(const char* name, eng::SceneObject& parent, eng::Vec2 size, eng::Vec2 at = {0, 0}) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

}  // namespace

RoleItem::Look RoleItem::LayOutCell(eng::SceneObject& root) {
    root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
    auto* bg = Child("Bg", root, kCell)->Owner().AddComp<eng::Image>();
    bg->SetRaycastTarget(false);
    auto* icon = Child("Icon", root, kCell - eng::Vec2{24, 24})->Owner().AddComp<eng::Image>();
    icon->SetRaycastTarget(false);
    auto* lv = Child("Lv", root, {kCell.x, 30}, {0, -kCell.y * 0.5f + 15})->Owner().AddComp<eng::Label>();
    lv->SetFontSize(22);
    lv->SetAlignment(eng::TextAnchor::MiddleCenter);
    lv->SetRaycastTarget(false);
    // The tap target over the whole cell: transparent, but it takes touches.
    eng::SceneObject& click = Child("ButtonClick", root, kCell)->Owner();
    click.AddComp<eng::Image>()->SetColor(eng::kClear);
    return {bg, icon, lv, click.AddComp<eng::Button>()};
}

void RoleItem::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        const Look look = LayOutCell(root);
        RoleItem* cell = root.AddComp<RoleItem>();
        cell->bg = look.bg;
        cell->icon = look.icon;
        cell->lvText = look.lv;
        cell->buttonClick = look.button;
    });
}

RoleItem* RoleItem::Make(std::string_view path, eng::SceneObject& parent) {
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    return cell ? cell->GetComp<RoleItem>() : nullptr;
}

void RoleItem::Init(int32_t itemId, const std::string& charId, int32_t level, int32_t qualityType) {
    ItemId = itemId;
    CharId = charId;
    Level = level;
    OrderId = TabGet::Get_static_character_attribute_ORDERID(charId);
    if (IsQualityType(qualityType)) {
        QualityType = static_cast<::QualityType>(qualityType);
    } else {
        GameDebug::LogError(fmt::format("hero cell {}: no quality {}", charId, qualityType));
    }
    const int quality = static_cast<int>(QualityType);
    if (bg) {
        if (eng::SpriteRef frame = UIConst::GetQualityTypeSpriteBg(1, quality))
            bg->SetSprite(frame);
        else
            bg->SetColor(UIConst::GetQualityColor(quality));
    }
    if (icon) icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId, {100, 100}));
    if (lvText) lvText->SetText(fmt::format("Lv.{}", level));
}

void RoleItem::UpdateContent(const EquipItemData& item) {
    const BackpackItemData* record = item.BackpackItemData.get();
    if (!record) {
        GameDebug::LogError(fmt::format("hero grid: entry {} has no record", item.Index()));
        return;
    }
    Init(record->ItemId, record->NameId, record->Level, static_cast<int>(record->QualityType));
}

void RoleItem::setBtnClick(bool enabled) {
    if (buttonClick) buttonClick->SetInteractable(enabled);
}

void RoleItem::CloseChackInPut() {
    for (eng::Visual* visual : Owner().GetCompsInChildren<eng::Visual>(true)) visual->SetRaycastTarget(false);
}

void RoleItem::SetFx(bool on) {
    if (fx) fx->SetActive(on);
}
