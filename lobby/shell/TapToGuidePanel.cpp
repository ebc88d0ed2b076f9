#include "lobby/shell/TapToGuidePanel.h"

#include "battle/flow/UIManager.h"
#include "core/services/GameDebug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/GameGuidePanel.h"
#include "lobby/shell/GuideManager.h"

namespace {

constexpr float kHandStartY = -120;

}  // namespace

TapToGuidePanel* TapToGuidePanel::Build(eng::SceneObject& panel) {
    // The hint's button covers the lower field, where the hand moves; the
    // first tip's mask stays tappable above it.
    eng::RectNode* area = eng::RectNode::Create("btnClose", &panel);
    area->SetSizeDelta({560, 420});
    area->SetAnchoredPosition({0, -260});
    area->Owner().AddComp<eng::Image>()->SetColor({1, 1, 1, 0});
    auto* button = area->Owner().AddComp<eng::Button>();

    eng::RectNode* hand = eng::RectNode::Create("moveImg", &panel);
    hand->SetSizeDelta({140, 140});
    hand->SetAnchoredPosition({0, kHandStartY});
    auto* handImage = hand->Owner().AddComp<eng::Image>();
    handImage->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/guide_hand", {140, 140}));
    handImage->SetRaycastTarget(false);

    eng::RectNode* textRect = eng::RectNode::Create("Tip", &panel);
    textRect->SetSizeDelta({500, 60});
    textRect->SetAnchoredPosition({0, -420});
    auto* text = textRect->Owner().AddComp<eng::Label>();
    text->SetRich(true);
    text->SetFontSize(30);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetText("Tap to continue");

    TapToGuidePanel* hint = panel.AddComp<TapToGuidePanel>();
    hint->moveImg = handImage;
    hint->btnClose = button;
    hint->Tip = text;
    panel.SetActive(false);
    return hint;
}

void TapToGuidePanel::OpenPanel() {
    eng::Time::SetScale(0);
    ClickIndex = 0;
    open_ = true;
    Owner().SetActive(true);
    if (moveImg) {
        eng::Tweens::StopOf(&moveImg->GetTransform());
        eng::TransformTweens::MoveLocalY(moveImg->GetTransform(), -300, 0.75f)
            ->Unscaled()
            .Looped(-1, eng::LoopMode::Yoyo);
    }
    if (btnClose) {
        btnClose->OnClickEvent().RemoveAllListeners();
        const eng::Ref<TapToGuidePanel> self(this);
        btnClose->OnClickEvent().AddListener([self] {
            if (self) self->Close();
        });
    }
    if (Tip) {
        eng::Tweens::StopOf(Tip.Get());
        Tip->SetAlpha(1);
        eng::UiTweens::Fade(*Tip, 0, 0.5f)->Unscaled().Looped(-1, eng::LoopMode::Yoyo);
    }
}

void TapToGuidePanel::OnDisabled() {
    // Hidden from outside (the first tip's close): that is a closing too. A
    // hint destroyed with its scene is not.
    if (open_ && !Owner().ActiveSelf()) Close();
}

void TapToGuidePanel::Close() {
    if (!open_) return;
    open_ = false;
    UIManager* ui = UIManager::Instance.Get();
    if (ui && ui->GameGuidePanel) ui->GameGuidePanel->OpenPanel(kThirdTip, false, false, 5);
    Owner().SetActive(false);
    if (moveImg) eng::Tweens::StopOf(&moveImg->GetTransform());
    if (Tip) eng::Tweens::StopOf(Tip.Get());
    eng::Time::SetScale(1);
    // The hint's own button can come before the first tip's close, which would
    // otherwise show the joystick: the battle must not go on without it.
    if (ui) ui->ControlJoystickShow(true);
    GameDebug::LogShowy("tap hint closed: guide_control");
    if (GuideManager::Self) GuideManager::CompleteGuide("guide_control", nullptr);
}
