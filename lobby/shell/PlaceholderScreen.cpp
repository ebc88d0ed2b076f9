#include "lobby/shell/PlaceholderScreen.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

namespace {

constexpr eng::Color kViewBg{0.12f, 0.14f, 0.22f, 1};
// Partly transparent, so what lies behind a panel shows through, while a view's background is
// opaque.
constexpr eng::Color kPanelBg{0, 0, 0, 0.7f};
constexpr eng::Color kBody{0.2f, 0.22f, 0.32f, 1};
constexpr eng::Color kBack{0.95f, 0.78f, 0.3f, 1};

}  // namespace

PlaceholderScreen* PlaceholderScreen::Build(eng::SceneObject& screen, const std::string& titleKey, bool isView) {
    // The screen object may already have a rect; it is reused, and one is added only if there is
    // none.
    auto* rect = screen.GetComp<eng::RectNode>();
    if (!rect) rect = screen.AddComp<eng::RectNode>();
    rect->Stretch();
    screen.AddComp<eng::Image>()->SetColor(isView ? kViewBg : kPanelBg);
    // Views leave the bars free (top 140, bottom 200); panels show a body box.
    eng::RectNode* body = eng::RectNode::Create("Body", &screen);
    if (isView) {
        body->Stretch();
    } else {
        body->SetSizeDelta({880, 900});
        body->Owner().AddComp<eng::Image>()->SetColor(kBody);
    }
    eng::RectNode* titleRect = eng::RectNode::Create("Title", body);
    titleRect->SetSizeDelta({800, 100});
    titleRect->SetAnchoredPosition({0, isView ? 300.0f : 330.0f});
    auto* label = titleRect->Owner().AddComp<eng::Label>();
    label->SetFontSize(64);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(titleKey)));

    eng::RectNode* backRect = eng::RectNode::Create("BtnBack", body);
    backRect->SetSizeDelta({240, 100});
    backRect->SetAnchoredPosition({0, isView ? -200.0f : -330.0f});
    backRect->Owner().AddComp<eng::Image>()->SetColor(kBack);
    auto* button = backRect->Owner().AddComp<eng::Button>();
    eng::RectNode* arrowRect = eng::RectNode::Create("Text", backRect);
    arrowRect->Stretch();
    auto* arrow = arrowRect->Owner().AddComp<eng::Label>();
    arrow->SetFontSize(56);
    arrow->SetAlignment(eng::TextAnchor::MiddleCenter);
    // The label covers the whole button; as a raycast target it would take the taps meant for it.
    arrow->SetRaycastTarget(false);
    arrow->SetColor(eng::kBlack);
    arrow->SetText("<");

    PlaceholderScreen* placeholder = screen.AddComp<PlaceholderScreen>();
    placeholder->title = label;
    placeholder->back = button;
    placeholder->isView = isView;
    eng::Ref<PlaceholderScreen> self(placeholder);
    button->OnClickEvent().AddListener([self] {
        if (!self || !self->back) return;
        LobbyUIController* hub = LobbyUIController::Instance();
        // Blocks a second press while the animation runs. The button is enabled again just before
        // Back, so a panel shown later starts with a working one.
        self->back->SetInteractable(false);
        auto act = [self] {
            if (!self) return;
            if (self->back) self->back->SetInteractable(true);
            self->Back();
        };
        // Without a hub there is no animation, and the action runs at once.
        if (hub)
            hub->ClickAni(self->back->GetTransform(), act);
        else
            act();
    });
    return placeholder;
}

// A panel just hides itself. A view is left by opening another, so without a hub this does nothing
// and the view stays.
void PlaceholderScreen::Back() {
    if (!isView) {
        Owner().SetActive(false);
        return;
    }
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenView(ViewType::Battle);
}
