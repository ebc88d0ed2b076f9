/*
 * Shows tutorial tips one at a time in a panel that Build assembles and OpenPanel refills. Index
 * counts the openings and drives the sequence: ClosePanel finds it at 1 only for the first tip and
 * then opens the second through DelayOpen. A mask click or a tween used as a clock can end a tip,
 * and both lead to ClosePanel.
 */
#include "lobby/shell/GameGuidePanel.h"

#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/TapToGuidePanel.h"

namespace {

// A missing key counts as not done, and find looks it up without adding an entry.
bool ControlGuideDone() {
    const auto it = PlayerData::NoviceGuide.find("guide_control");
    return it != PlayerData::NoviceGuide.end() && it->second != 0;
}

TapToGuidePanel* TapHint() {
    UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->TapToGuidePanel.Get() : nullptr;
}

}  // namespace

GameGuidePanel* GameGuidePanel::Build(eng::SceneObject& panel) {
    eng::RectNode* maskRect = eng::RectNode::Create("Mask", &panel);
    maskRect->Stretch();
    maskRect->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.5f});
    auto* maskButton = maskRect->Owner().AddComp<eng::Button>();

    // The tip reads like a caption over the top of the field.
    eng::RectNode* box = eng::RectNode::Create("Tip", &panel);
    box->SetSizeDelta({640, 180});
    box->SetAnchoredPosition({0, 360});
    auto* boxImage = box->Owner().AddComp<eng::Image>();
    boxImage->SetColor({0.1f, 0.2f, 0.35f, 0.85f});
    // Box, text and timer ignore raycasts, so a click on the caption can still reach the mask
    // behind it.
    boxImage->SetRaycastTarget(false);
    eng::RectNode* textRect = eng::RectNode::Create("Text", box);
    textRect->Stretch();
    // On a stretched rect the size is relative to the parent: the 640 x 180 box leaves 610 x 160
    // for the text.
    textRect->SetSizeDelta({-30, -20});
    auto* text = textRect->Owner().AddComp<eng::Label>();
    text->SetRich(true);
    text->SetFontSize(30);
    text->SetWrap(true);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    eng::RectNode* timer = eng::RectNode::Create("TransTip", box);
    timer->SetSizeDelta({40, 40});
    timer->SetAnchors({1, 0}, {1, 0});
    timer->SetAnchoredPosition({-30, 30});
    auto* timerImage = timer->Owner().AddComp<eng::Image>();
    timerImage->SetColor({1, 1, 1, 0.6f});
    timerImage->SetRaycastTarget(false);
    timer->Owner().SetActive(false);

    GameGuidePanel* guide = panel.AddComp<GameGuidePanel>();
    guide->btnMask = maskButton;
    guide->textTip = text;
    guide->transTip = &timer->Owner();
    panel.SetActive(false);
    return guide;
}

void GameGuidePanel::OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime) {
    ++Index;
    Owner().SetActive(true);
    if (btnMask) {
        btnMask->Owner().SetActive(isShowMask);
        // Old listeners go first: two left together would raise clickIndex twice per click, and
        // the click meant to be swallowed would already close the tip.
        btnMask->OnClickEvent().RemoveAllListeners();
    }
    if (!ControlGuideDone() && isShowMask)
        if (TapToGuidePanel* hint = TapHint()) hint->OpenPanel();
    if (transTip) transTip->SetActive(false);
    if (isShowMask && btnMask) {
        // The first click is swallowed: a tap meant for the hint does not close the tip.
        const eng::Ref<GameGuidePanel> self(this);
        btnMask->OnClickEvent().AddListener([self] {
            if (!self) return;
            if (++self->clickIndex > 1) self->ClosePanel();
        });
    }
    if (textTip) textTip->SetText(tip);
    if (autoTime > 0 && transTip) {
        const eng::Ref<GameGuidePanel> self(this);
        // The scale tween serves as the timer. It runs unscaled because isPause sets the time
        // scale to 0, which would freeze it.
        eng::TransformTweens::Scale(transTip->GetTransform(), 1.0f, autoTime)->Unscaled().WhenDone([self] {
            if (self) self->ClosePanel();
        });
    }
    eng::Time::SetScale(isPause ? 0.0f : 1.0f);
}

void GameGuidePanel::ClosePanel() {
    if (transTip) {
        // Stopped before the next tip opens, or the timer of a tip closed by a click could later
        // close its successor.
        eng::Tweens::StopOf(&transTip->GetTransform());
        transTip->SetActive(false);
    }
    if (Index == 1) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->ControlJoystickShow(true);
        // OpenPanel raises Index to 2 here, so closing the second tip does not open it again.
        DelayOpen();
    }
    if (TapToGuidePanel* hint = TapHint(); hint && hint->Owner().ActiveSelf()) hint->Owner().SetActive(false);
}

void GameGuidePanel::DelayOpen() { OpenPanel(kSecondTip, false, true, 0); }
