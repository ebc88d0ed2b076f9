/*
 * Lays out a row of card choices on a dimmed full-screen panel and turns a tap on one into an
 * occupation card for the hero. Build makes the objects hidden; showing the panel runs OnEnabled,
 * which picks the items to show and pops the row in. A tapped item reaches Choose through the
 * static Instance, and Choose changes HeroManager and the shared card pool before it ends in
 * ClosePanel. Items and ItemId run in parallel, so index i in both belongs to one choice.
 */
#include "battle/flow/OccupationPanel.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/OccupationItem.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "core/player/GlabolData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

#include <memory>

eng::Ref<OccupationPanel> OccupationPanel::Instance;

namespace {

constexpr eng::Vec2 kItemSize{200, 300};

eng::RectNode* Node(const std::string& name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

}  // namespace

OccupationPanel* OccupationPanel::Build(eng::SceneObject& parent, const std::vector<std::string>& ids) {
    eng::RectNode* panelNode = eng::RectNode::Create("OccupationPanel", &parent);
    panelNode->Stretch();
    eng::SceneObject* panel = &panelNode->Owner();
    panel->SetActive(false);
    panel->AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});
    eng::SceneObject* root = &Node("Root", panel, {0, 0}, {720, 600})->Owner();
    std::vector<OccupationItem*> items;
    const float n = static_cast<float>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Centres the row on x = 0 with a 220 pitch: three ids land at -220, 0 and 220, two at
        // -110 and 110. The maths is in float because i - (n - 1) / 2 goes negative for the left
        // half.
        const float x = (static_cast<float>(i) - (n - 1) / 2) * (kItemSize.x + 20);
        eng::SceneObject* o = &Node(fmt::format("Item{}", i), root, {x, 0}, kItemSize)->Owner();
        o->AddComp<eng::Image>()->SetColor({0.85f, 0.8f, 0.65f, 1});
        auto* button = o->AddComp<eng::Button>();
        auto* label = Node("Name", o, {0, 0}, kItemSize)->Owner().AddComp<eng::Label>();
        label->SetText(ids[i]);
        label->SetFontSize(28);
        label->SetAlignment(eng::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        auto* item = o->AddComp<OccupationItem>();
        item->btn_Select = button;
        items.push_back(item);
    }
    // Added after "Root" exists, because OnCreate hides child 0. Items is filled later still, and
    // OnEnabled reads it, so the panel has to stay hidden until Build returns.
    OccupationPanel* c = panel->AddComp<OccupationPanel>();
    c->ItemId = ids;
    for (OccupationItem* item : items) c->Items.emplace_back(item);
    return c;
}

void OccupationPanel::OnCreate() {
    Instance = this;
    if (eng::SceneObject* first = Owner().Child(0)) first->SetActive(false);
}

void OccupationPanel::OnEnabled() {
    for (auto& item : Items) {
        if (!item) continue;
        item->Owner().SetActive(false);
        if (item->btn_Select) item->btn_Select->SetInteractable(true);
    }
    // The HUD's pop-up: child 0 grows from nothing on real time.
    if (eng::SceneObject* child = Owner().Child(0)) {
        child->GetTransform().SetLocalScale({0, 0, 0});
        child->SetActive(true);
        eng::TransformTweens::Scale(child->GetTransform(), 1.0f, 0.3f)->Eased(eng::Ease::OutBack).Unscaled();
    }
    const HeroManager* hm = HeroManager::Instance.Get();
    const HeroBase* hero = hm ? hm->HeroBaseProxy.Get() : nullptr;
    const bool first = hero && hero->CurLv() == 1;
    for (std::size_t i = 0; i < Items.size() && i < ItemId.size(); ++i) {
        OccupationItem* item = Items[i].Get();
        if (!item) continue;
        // Types start at 1 because Choose reads type 0 as a hero without an occupation.
        const int type = static_cast<int>(i) + 1;
        // At level 1 each item shows. Later the item whose stored type equals the hero's stays
        // hidden: after a level 1 showing, a hero of type 2 sees the first and third of three
        // items.
        if (first)
            item->Init(ItemId[i], type, 0);
        else if (!hero || item->OccType != hero->OccupationType())
            item->Init(ItemId[i], type, 1);
    }
}

// False just clears the flag; the buttons become tappable again in OnEnabled.
void OccupationPanel::SetIsSelect(bool value) {
    isSelect = value;
    if (!value) return;
    for (auto& item : Items)
        if (item && item->btn_Select) item->btn_Select->SetInteractable(false);
}

void OccupationPanel::Choose(OccupationItem& item) {
    HeroManager* hm = HeroManager::Instance.Get();
    HeroBase* hero = hm ? hm->HeroBaseProxy.Get() : nullptr;
    if (!hm || !hero) {
        ClosePanel();
        return;
    }
    // A hero who already has an occupation keeps it and just gains the card. The two lists get
    // separate LvupItem objects, so a change to one entry does not reach the other.
    if (hero->OccupationType() != 0) {
        hm->HeroOccupationWeapons.push_back(std::make_shared<LvupItem>(item.ItemId, 1, 0));
        CardPoolData::RewardList.push_back(std::make_shared<LvupItem>(item.ItemId, 1, 0));
    } else {
        SetIsSelect(true);
        hero->SetOccupationType(item.OccType);
        hm->HeroOccupationWeapons.push_back(std::make_shared<LvupItem>(item.ItemId, 1, 0));
        CardPoolData::InitList();
    }
    ClosePanel();
}

void OccupationPanel::ClosePanel() {
    Owner().SetActive(false);
    // Unlike the other panels, it gives the battle its speed back unchecked.
    eng::Time::SetScale(GlabolData::GameTimeScale);
    // Asked after the panel is hidden, so that it no longer counts itself as an open one.
    if (UIManager* ui = UIManager::Instance.Get()) ui->ControlJoystickShow(!ui->HasPanelActive());
}
