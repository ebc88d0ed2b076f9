#include "lobby/shell/DownBtns.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

namespace {

struct Tab {
    const char* name;
    const char* titleKey;
    ViewType view;
};

// Left to right, in ClickBtnType order.
constexpr Tab kTabsInOrder[DownBtns::kTabs] = {{"BtnBattle", nullptr, ViewType::Battle},
                                               {"BtnShop", "sys_1", ViewType::Shop},
                                               {"BtnEquip", "sys_9", ViewType::Equip},
                                               {"BtnBase", "sys_2", ViewType::Base},
                                               {"BtnTalent", "sys_3", ViewType::Function}};

constexpr eng::Color kBar{0.13f, 0.11f, 0.2f, 1};
constexpr eng::Color kTabColour{0.24f, 0.2f, 0.36f, 1};
constexpr eng::Color kWideColour{0.42f, 0.33f, 0.62f, 1};
constexpr eng::Color kDot{0.93f, 0.2f, 0.2f, 1};

}  // namespace

DownBtns* DownBtns::Build(eng::SceneObject& bar) {
    auto* rect = bar.GetComp<eng::RectNode>();
    if (!rect) rect = bar.AddComp<eng::RectNode>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, kHeight});
    rect->SetAnchoredPosition({0, 0});
    bar.AddComp<eng::Image>()->SetColor(kBar);
    DownBtns* down = bar.AddComp<DownBtns>();
    float left = 0;
    for (int i = 0; i < kTabs; ++i) {
        const Tab& tab = kTabsInOrder[i];
        const float width = i == 0 ? kWideTab : kTab;
        eng::RectNode* cell = eng::RectNode::Create(tab.name, &bar);
        cell->SetAnchors({0, 0}, {0, 1});
        cell->SetSizeDelta({width - 6, -12});
        cell->SetAnchoredPosition({left + width * 0.5f, 0});
        left += width;
        cell->Owner().AddComp<eng::Image>()->SetColor(i == 0 ? kWideColour : kTabColour);
        eng::Button* button = cell->Owner().AddComp<eng::Button>();
        eng::RectNode* caption = eng::RectNode::Create("Text", &cell->Owner());
        caption->Stretch();
        auto* text = caption->Owner().AddComp<eng::Label>();
        text->SetFontSize(34);
        text->SetAlignment(eng::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        if (tab.titleKey) {
            text->SetText(MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(tab.titleKey)));
        } else {
            // The home tab shows its picture only.
            eng::RectNode* icon = eng::RectNode::Create("Icon", &cell->Owner());
            icon->SetSizeDelta({150, 150});
            auto* picture = icon->Owner().AddComp<eng::Image>();
            picture->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/tab_home", {150, 150}));
            picture->SetRaycastTarget(false);
        }
        eng::RectNode* dot = eng::RectNode::Create("RedDot", &cell->Owner());
        dot->SetAnchors({1, 1}, {1, 1});
        dot->SetSizeDelta({36, 36});
        dot->SetAnchoredPosition({-24, -24});
        auto* dotImage = dot->Owner().AddComp<eng::Image>();
        dotImage->SetColor(kDot);
        dotImage->SetRaycastTarget(false);
        dot->Owner().SetActive(false);
        down->tabs[i] = button;
        down->redDots[i] = &dot->Owner();
        const ViewType view = tab.view;
        eng::Ref<eng::Button> self(button);
        button->OnClickEvent().AddListener([self, view] {
            LobbyUIController* hub = LobbyUIController::Instance();
            if (!hub || !self) return;
            self->SetInteractable(false);
            hub->ClickAni(self->GetTransform(), [self, view] {
                if (self) self->SetInteractable(true);
                if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->OpenView(view);
            });
        });
    }
    return down;
}

void DownBtns::SetRedDotActive(ClickBtnType type, bool active) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= kTabs || !redDots[i]) return;
    redDots[i]->SetActive(active);
}

bool DownBtns::RedDotActive(ClickBtnType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTabs && redDots[i] && redDots[i]->ActiveSelf();
}

void DownBtns::RefreshShopBtn() {}
void DownBtns::RefreshBaseBtn() {}
void DownBtns::RefreshFunctionBtn() {}
void DownBtns::RefreshEquipBtn() {}
