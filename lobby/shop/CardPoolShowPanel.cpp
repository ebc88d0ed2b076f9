/*
 * Lays out the heroes of the character table and five equipment slots once, in Build; after that
 * the panel is just shown and hidden. OpenPanel switches the shade button off, lets the hub pop
 * the body up and switches the button on when that has ended. It finds the body by position, so
 * the order in which Build creates the children must stay.
 */
#include "lobby/shop/CardPoolShowPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using W = HudWidgets;

constexpr int kGemBox = 3;
constexpr int kPerRow = 5;
constexpr float kPitch = 150;
constexpr eng::Vec2 kIcon{120, 120};

// Icons in rows of five from `top` down; the y below the last row.
float IconRows(eng::SceneObject& body, const std::vector<std::string>& sprites, float top) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Centres five columns around 0: they stand at -300, -150, 0, 150 and 300.
        const float x = (float(i % kPerRow) - float(kPerRow - 1) / 2) * kPitch;
        const float y = top - float(i / kPerRow) * kPitch;
        W::Picture("Icon" + std::to_string(i), &body, {x, y}, kIcon)
            ->SetSprite(eng::Sprite::LoadOrPlaceholder(sprites[i], kIcon));
    }
    // Rounds up, so a partly filled row counts in full: 7 icons from 440 take 2 rows and return
    // 140. An empty list returns the top unchanged.
    const std::size_t rows = (sprites.size() + kPerRow - 1) / kPerRow;
    return top - float(rows) * kPitch;
}

}  // namespace

CardPoolShowPanel* CardPoolShowPanel::Build(eng::SceneObject& panel) {
    eng::RectNode* rect = panel.GetComp<eng::RectNode>();
    (rect ? rect : panel.AddComp<eng::RectNode>())->Stretch();
    CardPoolShowPanel* pool = panel.AddComp<CardPoolShowPanel>();
    // First child: the shade that closes; second: the body that pops up.
    eng::Button* shade = W::Button("btn_close", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0.6f});
    pool->btn_close = shade;
    eng::SceneObject* body = &W::Node("Body", &panel, {0, 60}, {940, 1240})->Owner();
    W::Picture("Frame", body, {0, 0}, {940, 1240}, {0.16f, 0.18f, 0.26f, 1});
    const auto* row = Template::static_drawbox_data::GetTable(kGemBox, false);
    const std::string title =
        row ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name)) : std::string();
    W::Text("Title", body, {0, 560}, {860, 70}, 46, title);
    std::vector<std::string> heroes;
    for (const auto& hero : Template::static_character_attribute::Tables) heroes.push_back("Icons/" + hero.CharacterId);
    // Sorted as text, so the order of the icons follows their names and not the rows of the table.
    std::sort(heroes.begin(), heroes.end());
    const float below = IconRows(*body, heroes, 440);
    std::vector<std::string> slots;
    for (int slot = 2; slot <= 6; ++slot) slots.push_back("Sprite/equip" + std::to_string(slot));
    IconRows(*body, slots, below - 20);
    pool->closeTip = W::Text("closeTip", &panel, {0, -740}, {900, 60}, 36, MultilingualManager::GetValue(kTapToClose));
    panel.SetActive(false);
    return pool;
}

void CardPoolShowPanel::OnFirstFrame() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && closeTip) hub->ClickTipAnimation(closeTip->GetTransform(), 1);
    if (!btn_close) return;
    const eng::Ref<CardPoolShowPanel> self(this);
    btn_close->OnClickEvent().AddListener([self] {
        if (!self) return;
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(33);
        self->Owner().SetActive(false);
    });
}

void CardPoolShowPanel::OpenPanel() {
    Owner().SetActive(true);
    if (btn_close) btn_close->SetInteractable(false);
    eng::SceneObject* body = Owner().ChildCount() > 1 ? Owner().Child(1) : nullptr;
    // The callback holds the button itself and not the panel, and tests it, as the button may be
    // gone when the animation ends.
    const eng::Ref<eng::Button> close = btn_close;
    const auto ready = [close] {
        if (close) close->SetInteractable(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    // Without a hub or a body there is no animation to wait for, so the button is switched on
    // directly; otherwise the panel could not be closed by a tap.
    if (hub && body)
        hub->PopupAni(body->GetTransform(), ready);
    else
        ready();
}
