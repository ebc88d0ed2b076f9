#include "lobby/gear/CharAdsFreePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/AdManager.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyUIController.h"

using W = HudWidgets;

CharAdsFreePanel* CharAdsFreePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 0}, {720, 760}, {0.14f, 0.17f, 0.27f, 1})->Owner();
    eng::Image* hero = W::Picture("Hero", body, {0, 120}, {320, 320});
    eng::Label* name = W::Text("Name", body, {0, -100}, {600, 80}, 52);
    eng::Button* get = W::Button("Get", body, {0, -250}, {380, 110}, "", {0.3f, 0.75f, 0.4f, 1});
    eng::Image* ad = W::Picture("Ad", &get->Owner(), {0, 0}, {90, 90});
    ad->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {90, 90}));
    ad->SetRaycastTarget(false);
    eng::Button* close = W::Button("Close", body, {320, 340}, {72, 72}, "X", {0.45f, 0.45f, 0.5f, 1});

    auto* offer = panel.AddComp<CharAdsFreePanel>();
    offer->body = body;
    offer->image_hero = hero;
    offer->text_name = name;
    offer->btn_get = get;
    offer->btn_close = close;
    // The cell the trial start fills; it stays out of sight.
    if (RoleItem* cell = RoleItem::Make(RoleItem::kTemplate, *body)) {
        cell->Owner().SetActive(false);
        offer->tryRole = cell;
    }
    // Wired here: the panel may be pressed in the frame it opens.
    const eng::Ref<CharAdsFreePanel> self(offer);
    close->OnClickEvent().AddListener([self] {
        if (self) self->Close();
    });
    get->OnClickEvent().AddListener([self] {
        if (self) self->Get();
    });
    panel.SetActive(false);
    return offer;
}

void CharAdsFreePanel::OpenPanel(const std::string& heroId) {
    const auto* row =
        Template::static_character_attribute::GetTable(TabGet::Get_static_character_attribute_ORDERID(heroId), false);
    if (text_name)
        text_name->SetText(row ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name))
                               : heroId);
    if (image_hero) image_hero->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + heroId, {320, 320}));
    Owner().SetActive(true);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && body) hub->PopupAni(body->GetTransform(), nullptr);
}

void CharAdsFreePanel::Close() {
    Owner().SetActive(false);
    if (CloseAction) CloseAction();
}

void CharAdsFreePanel::Get() {
    AdManager::IsVip(kAdPlacement, [self = eng::Ref<CharAdsFreePanel>(this)] {
        if (!self) return;
        self->Owner().SetActive(false);
        if (self->GetAction) self->GetAction();
    });
}
