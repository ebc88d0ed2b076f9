/*
 * Builds the Base tab and keeps its museum dot in step with the artifact collection. Build lays
 * out the button and the hidden dot; each showing then requests the artifact list, and the reply
 * refreshes the museum's cells and sets the dot from HasItem. MirrorDot copies the dot's own
 * active flag to the tab bar, so the tab shows whatever the dot last held.
 */
#include "lobby/gear/BaseView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/gear/MuseumView.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

namespace {

using W = HudWidgets;

const std::string kGuide = "guide_artifact";

}  // namespace

BaseView* BaseView::Build(eng::SceneObject& view) {
    view.AddComp<eng::Image>()->SetColor({0.12f, 0.16f, 0.14f, 1});
    auto* base = view.AddComp<BaseView>();
    base->btn_Museum = W::Button("btn_Museum", &view, {0, 200}, {420, 420}, "Artifacts", {0.55f, 0.4f, 0.2f, 1});
    eng::Image* dot = W::Picture("RedPoint", &base->btn_Museum->Owner(), {180, 180}, {40, 40}, {0.9f, 0.15f, 0.15f, 1});
    dot->SetRaycastTarget(false);
    dot->Owner().SetActive(false);
    const eng::Ref<BaseView> self(base);
    base->btn_Museum->OnClickEvent().AddListener([self] { self ? self->OnClickBtnMuseum() : void(); });
    // Set last, so that OnEnabled and OnDisabled do nothing until the button and its dot exist.
    base->built = true;
    return base;
}

eng::SceneObject* BaseView::Dot() const { return btn_Museum ? btn_Museum->Owner().FindChild("RedPoint") : nullptr; }

void BaseView::MirrorDot() const {
    LobbyUIController* hub = LobbyUIController::Instance();
    eng::SceneObject* dot = Dot();
    if (hub && hub->DownBtns && dot) hub->DownBtns->SetRedDotActive(ClickBtnType::Base, dot->ActiveSelf());
}

bool BaseView::HasSomething() {
    const MuseumView* museum = MuseumView::Find();
    return museum && museum->HasItem();
}

void BaseView::OnEnabled() {
    if (!built) return;
    const eng::Ref<BaseView> self(this);
    // No overlay: the view stays usable while the list comes; without a reply the dot keeps its state.
    AccountManager::Instance()->GetArtifactData([self] {
        if (!self) return;
        if (MuseumView* museum = MuseumView::Find())
            museum->Init([self, museum] {
                if (eng::SceneObject* dot = self ? self->Dot() : nullptr) dot->SetActive(museum->HasItem());
            });
        // The guide's first step is reported only while its stored progress is still 0.
        if (PlayerData::NoviceGuide[kGuide] == 0) GuideManager::GuideStepAction(kGuide, 1);
    });
    // This runs without waiting for the reply, so the tab gets the dot's earlier state; what the
    // reply changes reaches the tab at the next mirror, such as when the view is hidden.
    MirrorDot();
}

void BaseView::OnDisabled() {
    if (built) MirrorDot();
}

void BaseView::OnClickBtnMuseum() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !btn_Museum) return;
    // Disabled until the click animation ends, so that a second tap can't open the view twice.
    btn_Museum->SetInteractable(false);
    const eng::Ref<BaseView> self(this);
    hub->ClickAni(btn_Museum->GetTransform(), [self] {
        LobbyUIController* lobby = LobbyUIController::Instance();
        if (lobby) {
            lobby->OpenView(ViewType::LayoutTreasure);
            if (lobby->DownBtns) lobby->DownBtns->Owner().SetActive(false);
            if (lobby->TopInfos) lobby->TopInfos->Owner().SetActive(false);
        }
        if (self && self->btn_Museum) self->btn_Museum->SetInteractable(true);
    });
}
