/*
 * Runs the altar's offer: it picks the weapon to raise, previews the free and the ad upgrade,
 * applies the one taken and plays the reward page. Build makes the nodes; OpenAltarPanel then
 * starts an offer and RefreshReward works it out, leaving Index, RewardNum, maxItem and secondItem
 * for the click handlers. A click raises the cards and leads through ShowReward to the confirm
 * button and ClosePanel. AdReward relies on the cases RefreshReward laid out, so the two must
 * change together.
 */
#include "battle/flow/AltarPanel.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/PanelParts.h"
#include "battle/flow/RewardPanel.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/AdManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

eng::Ref<AltarPanel> AltarPanel::Instance;

namespace {

using Cards = std::vector<std::shared_ptr<LvupItem>>;

// Hands out the hero's own list by reference, or a static empty one when there is no HeroManager,
// so callers can loop over it without a null check.
const Cards& Weapons() {
    static const Cards none;
    return HeroManager::Instance ? HeroManager::Instance->HeroWeapons : none;
}

// Whether the altar may raise this weapon: below 5, or at 5 with the passive
// card its evolution needs.
bool Upgradable(const LvupItem& w) {
    if (w.Lv >= 6) return false;
    return w.Lv != 5 || CardPoolData::HasBuffMatch(w.WeaponID);
}

// The first weapon with the highest level the altar may raise, skipping `other`'s id.
int BestWeapon(const std::string* other) {
    int best = -1;
    const Cards& weapons = Weapons();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const LvupItem& w = *weapons[i];
        if ((other && w.WeaponID == *other) || !Upgradable(w)) continue;
        // Strictly higher, so the first of equals stays. With levels 3, 5 without its passive, 4
        // and 4 the result is index 2; with nothing to raise it is -1.
        if (best < 0 || w.Lv > weapons[std::size_t(best)]->Lv) best = int(i);
    }
    return best;
}

void Enable(const eng::Ref<eng::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

// Lays out two pages, "Offer" and "Result", and then fills in the component's references. The page
// names must stay as they are, because opening, reward and closing look the pages up by name.
AltarPanel* AltarPanel::Build(eng::SceneObject& panel) {
    using P = PanelParts;
    P::Picture("BG", &panel, {0, 0}, {720, 1280}, {0, 0, 0, 0.6f});
    eng::SceneObject* offer = &P::Node("Offer", &panel, {0, 60}, {680, 900})->Owner();
    eng::SceneObject* result = &P::Node("Result", &panel, {0, 60}, {680, 900})->Owner();

    P::Text("Title", offer, {0, 380}, {600, 60}, 40)->SetText("Altar");
    eng::Label* info1 = P::Text("Info1", offer, {0, 300}, {600, 60}, 26);
    eng::Label* info2 = P::Text("Info2", offer, {0, 250}, {600, 50}, 22);
    eng::SceneObject* tip = &P::Text("Tip", offer, {0, 60}, {600, 80}, 28)->Owner();
    tip->GetComp<eng::Label>()->SetText("No weapon can be upgraded");
    eng::SceneObject* items = &P::Node("WeaponItems", offer, {0, 80}, {640, 200})->Owner();
    eng::SceneObject* row = &P::Node("ShowWeapons", items, {0, 0}, {640, 200})->Owner();
    std::array<AltarItem*, 4> previews{};
    // Four previews 150 apart, at x -225, -75, 75 and 225.
    for (int i = 0; i < 4; ++i)
        previews[std::size_t(i)] = AltarItem::Build(fmt::format("W{}", i).c_str(), row, {(float(i) - 1.5f) * 150, 0});
    eng::SceneObject* add0 = &P::Text("Add0", items, {0, -120}, {400, 40}, 22)->Owner();
    add0->GetComp<eng::Label>()->SetText("+1 / +2");
    eng::SceneObject* add1 = &P::Text("Add1", items, {0, -120}, {400, 40}, 22)->Owner();
    add1->GetComp<eng::Label>()->SetText("+1 and +1");
    eng::SceneObject* buttons = &P::Node("Buttons", offer, {0, -200}, {640, 120})->Owner();
    eng::Button* free = P::Button("BtnFree", buttons, {-160, 0}, {260, 90}, "Free +1", {0.3f, 0.7f, 0.35f, 1});
    eng::Button* ads = P::Button("BtnAds", buttons, {160, 0}, {260, 90}, "Ad: more", {0.9f, 0.55f, 0.15f, 1});
    eng::Button* ok = P::Button("BtnOk", offer, {0, -340}, {200, 70}, "Close", {0.4f, 0.4f, 0.45f, 1});

    std::array<eng::SceneObject*, 2> cells{};
    for (int i = 0; i < 2; ++i)
        cells[std::size_t(i)] =
            P::BuildResultCell(fmt::format("Item{}", i).c_str(), result, {(float(i) - 0.5f) * 230, 80});
    eng::SceneObject* close = &P::Text("Close", result, {0, -250}, {500, 40}, 22)->Owner();
    close->GetComp<eng::Label>()->SetText("Tap to continue");
    eng::Button* confirm = P::Button("BtnConfirm", result, {0, -330}, {220, 80}, "OK", {0.3f, 0.7f, 0.35f, 1});

    AltarPanel* p = panel.AddComp<AltarPanel>();
    p->closeTip = close;
    p->obj_Button = buttons;
    p->obj_Tip = tip;
    p->obj_Reward = result;
    p->obj_RewardItems = {cells[0], cells[1]};
    p->obj_ShowWeapons = row;
    p->tex_Info1 = info1;
    p->tex_Info2 = info2;
    // The same object as closeTip: through this reference it is shown and hidden, through closeTip
    // its label gets the blink.
    p->tex_Close = close;
    p->btn_Free = free;
    p->btn_Ads = ads;
    p->btn_Ok = ok;
    p->btn_Confirm = confirm;
    p->obj_weaponItems = items;
    for (std::size_t i = 0; i < previews.size(); ++i) p->weaponItems[i] = previews[i];
    p->obj_add = {add0, add1};
    // Ordered by step, since InitData picks by index: 0 for the level now, 1 for one up, 2 for two
    // up.
    p->BGs = {eng::Sprite::LoadOrPlaceholder("Sprite/altar_bg0", {130, 170}),
              eng::Sprite::LoadOrPlaceholder("Sprite/altar_bg1", {130, 170}),
              eng::Sprite::LoadOrPlaceholder("Sprite/altar_bg2", {130, 170})};
    offer->SetActive(false);
    // Comes back only at the end of ShowReward's sequence, so the reward cannot be confirmed
    // before it has been shown.
    confirm->Owner().SetActive(false);
    return p;
}

void AltarPanel::OnCreate() { Instance = this; }

void AltarPanel::OnDestroyed() {
    // Clears the reference only if it is still this panel's, so a panel created later keeps its
    // place.
    if (Instance.Get() == this) Instance = nullptr;
}

void AltarPanel::OnFirstFrame() {
    // The listeners hold a Ref instead of a bare pointer: a click that arrives after the panel is
    // gone does nothing.
    const eng::Ref<AltarPanel> self(this);
    if (btn_Free) btn_Free->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnFree();
    });
    if (btn_Ads) btn_Ads->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnAds();
    });
    for (const auto* b : {&btn_Ok, &btn_Confirm})
        if (*b) (*b)->OnClickEvent().AddListener([self] {
            if (self) self->ClosePanel();
        });
    if (eng::SceneObject* tip = closeTip.Get())
        if (auto* label = tip->GetComp<eng::Label>()) {
            auto blink = eng::UiTweens::Fade(*label, 0, 2);
            blink->EasedBy(UIManager::Instance ? UIManager::Instance->ClickTipAni : eng::Curve::Linear());
            // Unscaled, so the tip goes on blinking while game time is stopped, and tied to the
            // panel's life because the loop has no end of its own.
            blink->Looped(-1).Unscaled().LiveWith(*this);
            tipBlink_ = blink;
        }
}

// An object with nothing but a CardItem: it carries the id and level that Lvup raises, while the
// previews and result cells do the drawing.
CardItem* AltarPanel::NewBareCard(const char* name) {
    return eng::SceneObject::Create(name, &Owner())->AddComp<CardItem>();
}

void AltarPanel::EnableOffer(bool on) {
    Enable(btn_Free, on);
    Enable(btn_Ads, on);
}

void AltarPanel::OpenAltarPanel() {
    Owner().SetActive(true);
    if (eng::SceneObject* offer = Owner().ChildByName("Offer")) PanelParts::PopIn(*offer, 1, 0.3f, eng::Ease::OutBack);
    // The last offer may have ended with both buttons disabled by a click.
    EnableOffer(true);
    PanelParts::Show(tex_Close.Get(), false);
    if (obj_Reward) {
        obj_Reward->SetActive(false);
        // ClosePanel shrinks this page to 0, so without the reset the next reward would have no
        // size.
        obj_Reward->GetTransform().SetLocalScale({1, 1, 1});
    }
    RefreshReward();
}

// Shows everything first, because the cases below only hide what they do not need and an earlier
// offer may have hidden something else.
void AltarPanel::RefreshReward() {
    for (const auto& add : obj_add) PanelParts::Show(add.Get(), true);
    for (const auto& item : weaponItems)
        if (item) item->Owner().SetActive(true);
    PanelParts::Show(btn_Free ? &btn_Free->Owner() : nullptr, true);
    PanelParts::Show(btn_Ads ? &btn_Ads->Owner() : nullptr, true);
    // The cards are made anew for each offer, so no id or level from the last one is left in them.
    for (auto* card : {&maxItem, &secondItem})
        if (*card) eng::SceneObject::Destroy(&(*card)->Owner());
    maxItem = NewBareCard("AltarMaxItem");
    secondItem = NewBareCard("AltarSecondItem");
    Index = 0;

    const Cards& weapons = Weapons();
    const int best = BestWeapon(nullptr);
    // Level 0 stands for "nothing to raise" and alone decides whether the offer or the tip is
    // seen.
    const int level = best < 0 ? 0 : weapons[std::size_t(best)]->Lv;
    if (best >= 0) Index = best;
    if (tex_Info1) tex_Info1->SetText(PanelParts::Localised("358"));
    if (tex_Info2) tex_Info2->SetText(PanelParts::Localised("359"));
    PanelParts::Show(tex_Info1 ? &tex_Info1->Owner() : nullptr, level != 0);
    PanelParts::Show(obj_Button.Get(), level != 0);
    PanelParts::Show(obj_weaponItems.Get(), level != 0);
    PanelParts::Show(obj_Tip.Get(), level == 0);
    RewardNum = 1;
    if (level == 0) return;  // only closing is offered

    const LvupItem& b = *weapons[std::size_t(best)];
    int others = 0;
    // Counts the other weapons that can still rise: up to level 4 freely, at 5 only with the
    // matching passive.
    for (const auto& w : weapons)
        if (w->WeaponID != b.WeaponID && w->Lv != 6 && (CardPoolData::HasBuffMatch(w->WeaponID) || w->Lv <= 4)) ++others;
    const bool passive = CardPoolData::HasBuffMatch(b.WeaponID);
    const auto preview = [this](int i, const LvupItem& card, int plus, int bg, bool blink) {
        if (weaponItems[std::size_t(i)]) weaponItems[std::size_t(i)]->InitData(card.WeaponID, card.Lv + plus, bg, blink);
    };
    const auto show = [this](int i, bool on) {
        if (weaponItems[std::size_t(i)]) weaponItems[std::size_t(i)]->Owner().SetActive(on);
    };
    const int second = BestWeapon(&b.WeaponID);
    // The best weapon can rise twice, so the ad gives both steps to it: level 3 previews 3, 4, 5,
    // and level 4 with its passive previews 4, 5, 6.
    if (level <= 3 || (level == 4 && passive)) {
        PanelParts::Show(obj_add[1].Get(), false);
        show(3, false);
        preview(0, b, 0, 0, false);
        preview(1, b, 1, 1, true);
        preview(2, b, 2, 2, true);
    } else if (others > 0 && second >= 0) {
        // The best weapon has one step left, so the ad raises a second weapon too. With the best
        // at 5 and the other at 3, the row reads 5, 6, 3, 4.
        RewardNum = 2;
        const LvupItem& s = *weapons[std::size_t(second)];
        PanelParts::Show(obj_add[0].Get(), false);
        preview(0, b, 0, 0, false);
        preview(1, b, 1, 1, true);
        preview(2, s, 0, 0, false);
        preview(3, s, 1, 1, true);
        secondItem->Init(s.WeaponID, s.Lv, false);
    } else {
        for (const auto& add : obj_add) PanelParts::Show(add.Get(), false);
        show(2, false);
        show(3, false);
        // One step is all there is, and the free button covers it. Hiding the ad button also keeps
        // AdReward from raising a secondItem that had no Init in this case.
        PanelParts::Show(btn_Ads ? &btn_Ads->Owner() : nullptr, false);
        preview(0, b, 0, 0, false);
        preview(1, b, 1, 1, true);
    }
    maxItem->Init(b.WeaponID, b.Lv, false);
    previewSpacing = RewardNum == 1 ? -160.0f : -10.0f;
}

void AltarPanel::OnClickBtnFree() {
    // Disabled before the upgrade, so a second click cannot raise the weapon again.
    EnableOffer(false);
    if (maxItem) maxItem->Lvup();
    ShowReward(1);
}

void AltarPanel::OnClickBtnAds() {
    EnableOffer(false);
    const eng::Ref<AltarPanel> self(this);
    AdManager::FailAction([self] {
        if (self) self->EnableOffer(true);
    });
    // The reward may come later, after the ad; the buttons are back at once
    // when it has not come by the time the request returns.
    auto rewarded = std::make_shared<bool>(false);
    // The callback shares ownership of the flag because it may run after this method has returned,
    // when a local bool would no longer exist.
    AdManager::IsVip(10, [self, rewarded] {
        *rewarded = true;
        if (self) self->AdReward();
    });
    // If the callback already ran inside the call, the reward is on show and the buttons stay
    // disabled.
    if (!*rewarded) EnableOffer(true);
}

void AltarPanel::AdReward() {
    const Cards& weapons = Weapons();
    // An ad can take a while, so Index is checked again against the list as it is now.
    if (std::size_t(Index) >= weapons.size() || !maxItem) return;
    const LvupItem& w = *weapons[std::size_t(Index)];
    // From 5 there is one step, to 6; the ad's other step goes to the second weapon.
    if (w.Lv == 5) {
        maxItem->Lvup();
        if (secondItem) secondItem->Lvup();
    } else if (w.Lv != 4 || CardPoolData::HasBuffMatch(w.WeaponID)) {
        // Two steps on one weapon: from 3 to 5, or from 4 with its passive to 6.
        maxItem->Lvup();
        maxItem->Lvup();
        // The card rule leaves a weapon that started below 5 in the pools.
        if (maxItem->CurStar() == 6) CardPoolData::RemoveFullLv(maxItem->ItemID());
    } else {
        // At 4 without the passive this weapon stops at 5, so the second step again goes to the
        // other one.
        maxItem->Lvup();
        if (secondItem) secondItem->Lvup();
    }
    ShowReward(2);
}

// Takes 1 for the free reward and 2 for the ad. The cards must have been raised already, since the
// cells show their current level.
void AltarPanel::ShowReward(int type) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(5);
    PanelParts::Show(obj_Reward.Get(), true);
    PanelParts::Show(Owner().ChildByName("Offer"), false);
    PanelParts::Show(tex_Close.Get(), true);
    // Hides what an earlier reward left in the cells, so nothing is seen before RevealCell brings
    // it in.
    for (const auto& cell : obj_RewardItems)
        if (cell && !cell->Children().empty()) cell->Children()[0]->SetActive(false);
    // Fills by RewardNum, not by type: after a free upgrade in a two-weapon offer the second cell
    // is filled too, but it is not revealed.
    for (int i = 0; i < RewardNum; ++i) {
        CardItem* card = (i == 0 ? maxItem : secondItem).Get();
        eng::SceneObject* cell = obj_RewardItems[std::size_t(i)].Get();
        if (!card || !cell) continue;
        const int level = card->CurStar();
        // At level 6 the suffix turns to "B", which picks the evolved form's icon, table row and
        // background together.
        const std::string suffix = level == 6 ? "B" : "A";
        // Without a table row the cell falls back to the card's id as its name and an empty
        // description.
        const auto* row =
            Template::static_weapon_attribute::GetTable(RewardPanel::GetWeaponOrderId(card->ItemID() + suffix), false);
        starIndex[std::size_t(i)] = PanelParts::FillResultCell(
            *cell, "Icons/" + card->ItemID() + suffix, suffix == "B" ? "Sprite/BG2" : "Sprite/BG0",
            row ? PanelParts::Localised(row->Name) : card->ItemID(), row ? PanelParts::Localised(row->Desc) : "",
            level, suffix == "B");
    }
    const eng::Ref<AltarPanel> self(this);
    // One reveal at 0 s puts the confirm button at 0.4 s. An ad reward with two weapons reveals at
    // 0 and 0.3 s and brings the button at 0.7 s.
    auto seq = eng::Tweens::NewSequence();
    seq->AppendCallback([self] {
        if (self) self->RevealCell(0);
    });
    if (type == 2 && RewardNum == 2) seq->AppendInterval(0.3f).AppendCallback([self] {
        if (self) self->RevealCell(1);
    });
    seq->AppendInterval(0.4f).AppendCallback([self] {
        if (self && self->btn_Confirm) PanelParts::PopIn(self->btn_Confirm->Owner(), 1, 0.2f);
    });
    seq->Unscaled().LiveWith(*this);
}

void AltarPanel::RevealCell(int i) {
    eng::SceneObject* cell = obj_RewardItems[std::size_t(i)].Get();
    eng::SceneObject* bg = cell ? cell->FindChild("bg") : nullptr;
    if (!bg) return;
    cell->SetActive(true);
    // The pop-in takes 0.3 s, so its callback holds a Ref to the cell and its own copy of the star
    // index.
    const eng::Ref<eng::SceneObject> c(cell);
    const int star = starIndex[std::size_t(i)];
    PanelParts::PopIn(*bg, 1, 0.3f, eng::Ease::OutBack, [c, star] {
        if (c) PanelParts::PlayStarFx(*c, star);
    });
}

void AltarPanel::ClosePanel() {
    // Ends the preview blinks and sets their stars back to white.
    for (const auto& item : weaponItems)
        if (item) item->KillSeq();
    PanelParts::Show(obj_Button.Get(), false);
    PanelParts::Show(obj_Tip.Get(), false);
    for (const auto& cell : obj_RewardItems) {
        if (!cell) continue;
        PanelParts::Show(cell->FindChild("bg/SixStar"), false);
        PanelParts::Show(cell->FindChild("bg/Stars"), false);
    }
    PanelParts::Show(btn_Confirm ? &btn_Confirm->Owner() : nullptr, false);
    const eng::Ref<AltarPanel> self(this);
    // Closes the modal after the 0.25 s shrink, or at once when there is no "Result" page, so the
    // panel closes either way.
    const auto done = [self] {
        if (self) PanelParts::CloseModal(self->Owner());
    };
    if (eng::SceneObject* page = Owner().ChildByName("Result"))
        PanelParts::ScaleTo(*page, 0, 0.25f, eng::Ease::Linear, done);
    else
        done();
}
