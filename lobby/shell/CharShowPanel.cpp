/*
 * Builds all hero pictures up front, hidden and stacked on one spot, and shows one by switching
 * objects on and off. OpenPanel picks the picture by object name and scales the holder's parent
 * in; the full-screen button leads to OnClickBtnClose, which hides the showcase and clears the
 * flag in OpenBoxPanel.
 */
#include "lobby/shell/CharShowPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/OpenBoxPanel.h"

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kPicture{900, 900};
constexpr int kTapToClose = 3392;

}  // namespace

CharShowPanel* CharShowPanel::Build(eng::SceneObject& panel, const std::vector<std::string>& heroIds) {
    W::Backdrop(panel, {0.02f, 0.03f, 0.07f, 0.96f});
    CharShowPanel* show = panel.AddComp<CharShowPanel>();
    // The pictures sit under a holder whose parent scales in.
    eng::SceneObject* body = &W::Node("Body", &panel, {0, 80}, kPicture)->Owner();
    show->rolesShownTra = &W::Node("rolesShownTra", body, {0, 0}, kPicture)->Owner();
    for (const std::string& id : heroIds) {
        // The hero id becomes the object's name, which is the key OpenPanel searches by.
        eng::Image* picture = W::Picture(id, show->rolesShownTra.Get(), {0, 0}, kPicture);
        picture->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + id, kPicture));
        picture->Owner().SetActive(false);
    }
    // The whole screen closes it, as the hint says.
    eng::Button* close = W::Button("btn_Close", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    show->btn_Close = close;
    const eng::Ref<CharShowPanel> self(show);
    close->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnClose();
    });
    show->closeTip =
        &W::Text("closeTip", &panel, {0, -640}, {900, 60}, 36, MultilingualManager::GetValue(kTapToClose))->Owner();
    panel.SetActive(false);
    return show;
}

CharShowPanel* CharShowPanel::Build(eng::SceneObject& panel) {
    std::vector<std::string> ids;
    for (const auto& row : Template::static_character_attribute::Tables) ids.push_back(row.CharacterId);
    return Build(panel, ids);
}

void CharShowPanel::OnFirstFrame() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && closeTip) lobby->ClickTipAnimation(closeTip->GetTransform(), 2);
}

void CharShowPanel::OpenPanel(const std::string& charID) {
    // Each picture is set, not just the wanted one, so the hero shown last time disappears in the
    // same pass.
    if (rolesShownTra)
        for (eng::SceneObject* picture : rolesShownTra->Children()) picture->SetActive(picture->Name() == charID);
    Owner().SetActive(true);
    eng::SceneObject* body = rolesShownTra ? rolesShownTra->Parent() : nullptr;
    if (!body) return;
    // Starts from zero at each opening; otherwise a second showing would begin at the full size
    // the last tween left.
    body->GetTransform().SetLocalScale({0, 0, 0});
    eng::TransformTweens::Scale(body->GetTransform(), 1.0f, 0.5f);
}

void CharShowPanel::OnClickBtnClose() {
    Owner().SetActive(false);
    // IsShowRole is cleared only here, so hiding the panel in another way would leave the chest
    // opening's flag as it was.
    if (OpenBoxPanel* box = OpenBoxPanel::Instance.Get()) box->IsShowRole = false;
}
