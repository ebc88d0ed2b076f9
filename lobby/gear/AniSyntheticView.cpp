/*
 * Shows the result of a synthesis: pictures for roles or equipment, then, once the clip time has
 * passed, the reward panel and the way out. Enabling the view starts the timer, and AniEnd reads
 * the cached reply, opens the reward panel and removes the consumed items from the lobby. AniEnd
 * also records whether the result was equipment, which decides the view that CloseView returns to.
 */
#include "lobby/gear/AniSyntheticView.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <algorithm>

namespace {
constexpr const char* kAniEnd = "AniEnd";
constexpr int kEquipment = 2;
}  // namespace

AniSyntheticView* AniSyntheticView::Build(eng::SceneObject& view) {
    view.SetActive(false);
    if (!view.GetComp<eng::RectNode>()) view.AddComp<eng::RectNode>()->Stretch();
    view.AddComp<eng::Image>()->SetColor({0, 0, 0, 0.85f});
    auto* self = view.AddComp<AniSyntheticView>();
    // Roles and equips lie in pairs at the same three places, x -300, 0 and 300, so SetItemType
    // has to hide one set.
    for (int i = 0; i < 3; ++i) {
        eng::Image* role = HudWidgets::Picture("role", &view, {(i - 1) * 300.0f, 200}, {260, 260});
        role->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/GenRoleIcon", {260, 260}));
        self->roles.emplace_back(role);
        eng::Image* equip = HudWidgets::Picture("equip", &view, {(i - 1) * 300.0f, 200}, {260, 260});
        equip->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/equip1", {260, 260}));
        self->equips.emplace_back(equip);
    }
    self->btn_exit = HudWidgets::Button("btn_exit", &view, {0, -700}, {300, 100}, "X");
    self->btn_exit->Owner().SetActive(false);
    eng::Ref<AniSyntheticView> me(self);
    self->btn_exit->OnClickEvent().AddListener([me] { if (me) me->CloseView(); });
    // OnEnabled schedules AniEnd by this name, so it must be registered before the view is first
    // shown.
    self->RegisterMethod(kAniEnd, [me] { if (me) me->AniEnd(); });
    return self;
}

void AniSyntheticView::OnEnabled() {
    // Hidden again on each showing, so the view can't be left by this button until AniEnd has run.
    if (btn_exit) btn_exit->Owner().SetActive(false);
    CallLater(kAniEnd, kClip);
}

// 1 shows the roles and 2 the equips; another value hides both.
void AniSyntheticView::SetItemType(int type) {
    for (const auto& image : roles)
        if (image) image->Owner().SetActive(type == 1);
    for (const auto& image : equips)
        if (image) image->Owner().SetActive(type == 2);
}

void AniSyntheticView::AniEnd() {
    if (btn_exit) btn_exit->Owner().SetActive(true);
    const auto& reply = AccountManager::Instance()->ComplexData;
    const auto complex = reply && reply->body ? reply->body->complex : nullptr;
    // Without a usable reply the list stays empty and the gold is 0, yet the reward panel still
    // opens and its callback can close this view.
    std::vector<eng::Shared<Backpack>> backpack;
    if (complex && complex->backpack) backpack = *complex->backpack;
    // One equipment entry is enough; an empty list counts as roles. Set before the reward panel
    // opens, because its callback reads the flag through CloseView.
    isEquip = std::any_of(backpack.begin(), backpack.end(), [](const auto& e) { return e && e->type == kEquipment; });
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(44);
    eng::Ref<AniSyntheticView> me(this);
    if (auto* panel = LobbyUIController::FieldComp<::RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
        panel->OpenPanel(backpack, complex ? complex->gold : 0, std::string(), [me] { if (me) me->CloseView(); });
    LobbyUIController* hub = LobbyUIController::Instance();
    // With no list of consumed items there is nothing to take out of the lobby.
    if (!hub || !complex || !complex->consumeItem) return;
    if (isEquip)
        hub->RemoveEquips(*complex->consumeItem);
    else
        hub->RemoveRoles(*complex->consumeItem);
}

// Reached from the exit button and from the reward panel's callback, both of which become
// available in AniEnd.
void AniSyntheticView::CloseView() {
    if (btn_exit) btn_exit->Owner().SetActive(false);
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->OpenView(isEquip ? ViewType::EquipSyn : ViewType::RoleSyn);
}
