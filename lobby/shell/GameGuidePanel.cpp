#include "lobby/shell/GameGuidePanel.h"

#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

GameGuidePanel* GameGuidePanel::Build(eng::SceneObject& panel) {
    eng::RectNode* maskRect = eng::RectNode::Create("Mask", &panel);
    maskRect->Stretch();
    maskRect->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.5f});
    auto* maskButton = maskRect->Owner().AddComp<eng::Button>();

    eng::RectNode* box = eng::RectNode::Create("Tip", &panel);
    box->SetSizeDelta({600, 200});
    box->SetAnchoredPosition({0, 200});
    box->Owner().AddComp<eng::Image>()->SetColor({0.1f, 0.2f, 0.35f, 0.95f});
    box->Owner().GetComp<eng::Image>()->SetRaycastTarget(false);
    eng::RectNode* textRect = eng::RectNode::Create("Text", box);
    textRect->Stretch();
    auto* text = textRect->Owner().AddComp<eng::Label>();
    text->SetFontSize(30);
    text->SetWrap(true);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    eng::RectNode* tapRect = eng::RectNode::Create("TapToContinue", &panel);
    tapRect->SetSizeDelta({400, 50});
    tapRect->SetAnchoredPosition({0, 60});
    auto* tap = tapRect->Owner().AddComp<eng::Label>();
    tap->SetFontSize(26);
    tap->SetAlignment(eng::TextAnchor::MiddleCenter);
    tap->SetRaycastTarget(false);
    tap->SetText("Tap to continue");

    GameGuidePanel* guide = panel.AddComp<GameGuidePanel>();
    guide->tipText = text;
    guide->mask = &maskRect->Owner();
    guide->tapToContinue = &tapRect->Owner();
    maskButton->OnClickEvent().AddListener([guide] { guide->ClosePanel(); });
    panel.SetActive(false);
    return guide;
}

void GameGuidePanel::OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime) {
    ++opening_;
    if (tipText) tipText->SetText(tip);
    if (mask) mask->SetActive(isShowMask);
    const auto step = PlayerData::NoviceGuide.find("guide_control");
    const bool firstStep = step != PlayerData::NoviceGuide.end() && step->second == 0;
    if (tapToContinue) tapToContinue->SetActive(isShowMask && firstStep);
    Owner().SetActive(true);
    paused_ = isPause;
    eng::Time::SetScale(isPause ? 0.0f : 1.0f);
    if (autoTime <= 0) return;
    const eng::Ref<GameGuidePanel> self(this);
    const int opening = opening_;
    auto wait = eng::Tweens::NewSequence();
    wait->AppendInterval(autoTime);
    wait->AppendCallback([self, opening] {
        if (self && self->opening_ == opening) self->ClosePanel();
    });
    wait->Unscaled().LiveWith(*this);
}

void GameGuidePanel::ClosePanel() {
    if (!Owner().ActiveSelf()) return;
    Owner().SetActive(false);
    // A tip that stopped the game gives it back (a modal panel keeps its own pause).
    if (paused_) eng::Time::SetScale(GlabolData::GameTimeScale);
    paused_ = false;
}
