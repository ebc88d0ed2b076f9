#include "lobby/shell/RwardItem.h"

#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_item_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <string>

namespace {

constexpr eng::Vec2 kCell{120, 120};

eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 size) {
    eng::RectNode* rect = eng::RectNode::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* image = rect->Owner().AddComp<eng::Image>();
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void RwardItem::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        auto* rect = root.AddComp<eng::RectNode>();
        rect->SetSizeDelta(kCell);
        eng::Image* bg = Picture("Bg", &root, kCell);
        eng::Image* icon = Picture("Icon", &root, kCell - eng::Vec2{24, 24});
        eng::RectNode* numRect = eng::RectNode::Create("Num", &root);
        numRect->SetSizeDelta({kCell.x, 34});
        numRect->SetAnchoredPosition({0, -kCell.y * 0.5f + 16});
        auto* num = numRect->Owner().AddComp<eng::Label>();
        num->SetFontSize(24);
        num->SetAlignment(eng::TextAnchor::MiddleCenter);
        num->SetRaycastTarget(false);
        auto* button = root.AddComp<eng::Button>();
        RwardItem* cell = root.AddComp<RwardItem>();
        cell->bg = bg;
        cell->icon = icon;
        cell->numText = num;
        cell->btn = button;
    });
}

RwardItem* RwardItem::Make(std::string_view path, eng::SceneObject& parent) {
    Register();
    eng::SceneObject* cell = eng::Templates::Instantiate(path, &parent);
    return cell ? cell->GetComp<RwardItem>() : nullptr;
}

void RwardItem::initData(int32_t id, int32_t count, bool isClickBtn) {
    itemId = id;
    number = count;
    const auto* row = Template::static_item_data::Tables.Get(TabGet::Get_static_item_data_ORDERID(id));
    if (!row) GameDebug::LogError("reward icon: no item row for id " + std::to_string(id));
    if (id == 23 || id == 24) number = UIConst::GetTimeNumber(count * 60, id == 23 ? 1 : 2);
    if (icon) {
        const std::string pic = row ? row->Pic : std::to_string(id);
        icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/" + pic, {96, 96}));
    }
    if (bg) bg->SetColor(UIConst::GetQualityColor(row ? row->Quality : 10));
    if (numText) numText->SetText(std::to_string(number));
    if (btn) btn->SetInteractable(isClickBtn);
}
