/*
 * Shows the gold challenge's lobby screen with its remaining chances and two buttons, one opening
 * the level pop-up and one leading home. It keeps no count of its own: RefreshView has
 * ChallengePanel fill the label from the cached server data, on the first frame, on each enabling
 * and when a sweep succeeds. Both buttons are disabled at the tap and given back when the click
 * animation ends.
 */
#include "lobby/activities/ChallengeView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/activities/ChallengePanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"

#include <string>

namespace {

using W = HudWidgets;

// Looks the panel up through the hub at each use; callers test the result for null.
ChallengePanel* Panel() { return LobbyUIController::FieldComp<ChallengePanel>(&LobbyUIController::ChallengePanel); }

}  // namespace

ChallengeView* ChallengeView::Build(eng::SceneObject& view) {
    W::Backdrop(view, {0.16f, 0.13f, 0.08f, 1});
    auto* v = view.AddComp<ChallengeView>();
    W::Text("Title", &view, {0, 760}, {900, 100}, 64,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_7")));
    eng::Image* art = W::Picture("Art", &view, {0, 220}, {800, 800});
    art->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/challenge_bg", {800, 800}));
    W::Picture("ChanceBg", &view, {0, -300}, {420, 90}, {0, 0, 0, 0.5f});
    v->tex_chance = W::Text("tex_chance", &view, {0, -300}, {400, 80}, 52);
    v->btn_challenge = W::Button("btn_challenge", &view, {0, -480}, {460, 150}, "Challenge", {0.95f, 0.7f, 0.2f, 1});
    v->btn_exit = W::Button("btn_exit", &view, {-440, 760}, {140, 110}, "<", {0.45f, 0.45f, 0.5f, 1});
    // The listeners hold a reference they test, not a bare pointer, so a late click on a destroyed
    // view does nothing.
    const eng::Ref<ChallengeView> self(v);
    v->btn_challenge->OnClickEvent().AddListener([self] {
        if (self) self->btnChallengeEvent();
    });
    v->btn_exit->OnClickEvent().AddListener([self] {
        if (self) self->btnExitEvent();
    });
    return v;
}

void ChallengeView::OnFirstFrame() {
    RefreshView();
    // Step 1 of the guide whose step 2 ChallengePanel reports once its pop-up has settled.
    GuideManager::GuideStepAction("guide_goldchallenge", 1);
}

void ChallengeView::OnEnabled() { RefreshView(); }

void ChallengeView::RefreshView() { ChallengePanel::ShowChances(tex_chance.Get()); }

// Without a hub there is no animation to end the tap, so the method returns before disabling the
// button.
void ChallengeView::btnChallengeEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!btn_challenge || !hub) return;
    btn_challenge->SetInteractable(false);
    const eng::Ref<ChallengeView> self(this);
    hub->ClickAni(btn_challenge->Owner().GetTransform(), [self] {
        if (ChallengePanel* panel = Panel()) panel->OpenPanel();
        // The click is reported whether or not the panel was found.
        AnalysisManager::Instance()->Analysis(
            "gt_all_button_click", {{"level_int", std::to_string(GameData::level_int)}, {"button_name", kButtonName}});
        if (self && self->btn_challenge) self->btn_challenge->SetInteractable(true);
    });
}

void ChallengeView::btnExitEvent() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!btn_exit || !hub) return;
    btn_exit->SetInteractable(false);
    const eng::Ref<ChallengeView> self(this);
    hub->ClickAni(btn_exit->Owner().GetTransform(), [self] {
        // The hub is fetched again because the animation ends later than the tap. DownBtns is
        // switched on before the battle view opens.
        if (LobbyUIController* h = LobbyUIController::Instance()) {
            if (h->DownBtns) h->DownBtns->Owner().SetActive(true);
            h->OpenView(ViewType::Battle);
        }
        if (self && self->btn_exit) self->btn_exit->SetInteractable(true);
    });
}
