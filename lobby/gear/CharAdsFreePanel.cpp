#include "lobby/gear/CharAdsFreePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleSkeletonAni.h"
#include "lobby/shell/LobbyUIController.h"

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kFrame{820, 1100};
constexpr eng::Vec2 kModel{560, 560};
constexpr eng::Color kFrameColor{0.14f, 0.17f, 0.27f, 1};

}  // namespace

CharAdsFreePanel* CharAdsFreePanel::Build(eng::SceneObject& panel) {
    // Child 0: the shade that keeps taps off the home view.
    eng::RectNode* shade = eng::RectNode::Create("Mask", &panel);
    shade->Stretch();
    shade->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});
    // Child 1: the frame that pops up.
    eng::SceneObject* frame = &W::Picture("Frame", &panel, {0, 40}, kFrame, kFrameColor)->Owner();
    auto* offer = panel.AddComp<CharAdsFreePanel>();
    offer->textName = W::Text("textName", frame, {0, 440}, {700, 90}, 56);
    offer->traRole = &W::Node("traRole", frame, {0, 90}, kModel)->Owner();
    for (const auto& row : Template::static_character_attribute::Tables)
        RoleSkeletonAni::MakeModel(*offer->traRole, row.CharacterId, kModel);

    eng::Button* get = W::Button("getBtn", frame, {0, -340}, {420, 130}, "", {0.3f, 0.75f, 0.4f, 1});
    eng::Image* ad = W::Picture("imgAd", &get->Owner(), {0, 0}, {96, 96});
    ad->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {96, 96}));
    offer->getBtn = get;
    offer->closeBtn =
        W::Button("closeBtn", frame, {kFrame.x / 2 - 50, kFrame.y / 2 - 50}, {80, 80}, "X", {0.45f, 0.45f, 0.5f, 1});

    // The cell the trial start fills stays out of sight.
    if (RoleItem* cell = RoleItem::Make(RoleItem::kTemplate, panel)) {
        cell->Owner().SetActive(false);
        offer->tryRole = cell;
    }
    // Wired once, here: the handlers read the actions the lobby set last, and
    // the panel may be pressed in the frame it opens. No press feedback.
    const eng::Ref<CharAdsFreePanel> self(offer);
    offer->closeBtn->OnClickEvent().AddListener([self] {
        if (self) self->OnClose();
    });
    offer->getBtn->OnClickEvent().AddListener([self] {
        if (self) self->OnGet();
    });
    panel.SetActive(false);
    return offer;
}

void CharAdsFreePanel::OpenPanel(const std::string& openName) {
    // The close waits for the frame to settle; the get is usable at once.
    if (getBtn) getBtn->SetInteractable(true);
    if (closeBtn) closeBtn->SetInteractable(false);
    Owner().SetActive(true);
    LobbyUIController* hub = LobbyUIController::Instance();
    eng::SceneObject* frame = Owner().ChildCount() > 1 ? Owner().Child(1) : nullptr;
    const eng::Ref<CharAdsFreePanel> self(this);
    auto settled = [self] {
        // An ad started while the frame grew keeps the close off until it ends.
        if (self && self->closeBtn && !self->adRunning_) self->closeBtn->SetInteractable(true);
    };
    if (hub && frame)
        hub->PopupAni(frame->GetTransform(), settled);
    else
        settled();
    if (traRole)
        for (eng::SceneObject* model : traRole->Children()) model->SetActive(model->Name() == openName);
    const auto* row =
        Template::static_character_attribute::GetTable(TabGet::Get_static_character_attribute_ORDERID(openName), false);
    if (!row) GameDebug::LogError("trial offer: no hero row for " + openName);
    if (textName)
        textName->SetText(row ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name))
                              : openName);
}

void CharAdsFreePanel::OnClose() {
    Owner().SetActive(false);
    if (CloseAction) CloseAction();
}

void CharAdsFreePanel::OnGet() {
    // Neither button takes a second tap while the ad runs: two rewards would start two battles.
    SetButtons(false);
    const eng::Ref<CharAdsFreePanel> self(this);
    AdManager::FailAction([self] {
        if (self) self->SetButtons(true);
    });
    AdManager::IsVip(kAdPlacement, [self] {
        // A card holder's reward comes without an ad: no failure may follow it.
        AdManager::FailAction(nullptr);
        if (!self) return;
        self->SetButtons(true);
        self->Owner().SetActive(false);
        if (self->GetAction) self->GetAction();
    });
}

void CharAdsFreePanel::SetButtons(bool usable) {
    adRunning_ = !usable;
    if (getBtn) getBtn->SetInteractable(usable);
    if (closeBtn) closeBtn->SetInteractable(usable);
}
