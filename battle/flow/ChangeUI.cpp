/*
 * Runs the revive window from its opening to one of three outcomes: ad revive, coin revive or
 * defeat. Init spends one of the battle's offers and starts the count-down; after that a button or
 * the end of the count-down decides. Every outcome sets isOpen, which keeps a late callback from
 * bringing about a second one. The ad and coin allowances are not reset by Init, so they carry
 * over from one fall to the next.
 */
#include "battle/flow/ChangeUI.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/HudWidgets.h"
#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "core/services/AdManager.h"
#include "core/services/MultilingualManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {
constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr int kAdPlacement = 1;
constexpr int kNoAdText = 367;
}  // namespace

ChangeUI* ChangeUI::Build(eng::SceneObject& panel) {
    eng::SceneObject* body = &HudWidgets::Node("Body", &panel, {0, 0}, {560, 640})->Owner();
    body->AddComp<eng::Image>()->SetColor({0.15f, 0.17f, 0.22f, 0.95f});
    HudWidgets::Text("Title", body, {0, 250}, {500, 60}, 40, "Revive?");
    eng::Label* countDown = HudWidgets::Text("CountDown", body, {0, 140}, {200, 120}, 96, "10");
    eng::Button* ads = HudWidgets::Button("BtnAds", body, {-130, -60}, {220, 90}, "Ad revive");
    eng::Button* res = HudWidgets::Button("BtnRes", body, {130, -60}, {220, 90}, "Coin revive", {0.9f, 0.7f, 0.2f, 1});
    // Both small labels hang under the coin button, so they move and hide with it.
    eng::Label* coins = HudWidgets::Text("Coins", &res->Owner(), {0, -70}, {200, 40}, 26);
    eng::Label* chances = HudWidgets::Text("Chances", &res->Owner(), {0, 70}, {200, 40}, 26);
    eng::Button* close = HudWidgets::Button("BtnClose", body, {0, -230}, {240, 80}, "Give up", {0.5f, 0.5f, 0.55f, 1});

    ChangeUI* ui = panel.AddComp<ChangeUI>();
    ui->closeBtn = close;
    ui->adsBtn = ads;
    ui->resurrectionBtn = res;
    ui->countDownText = countDown;
    ui->resurrectionText = coins;
    ui->resChanceText = chances;
    ui->mask = std::make_shared<eng::Material>("Mask", eng::Color{0.45f, 0.45f, 0.45f, 1});
    ui->mask->SetGreyscale(true);
    // The listeners hold a bare pointer; the buttons sit under the same panel that carries the
    // component.
    close->OnClickEvent().AddListener([ui] { ui->gameover(); });
    ads->OnClickEvent().AddListener([ui] { ui->OnClickBtnAds(); });
    res->OnClickEvent().AddListener([ui] { ui->OnClickBtnRes(); });
    return ui;
}

int32_t ChangeUI::Coins() { return PlayerData::PropsData ? PlayerData::PropsData->ResurrectionCoin : 0; }

void ChangeUI::SetButton(eng::Button* button, bool enabled) const {
    if (!button) return;
    button->SetInteractable(enabled);
    // A null material gives the image its normal look back; the grey one is shared by both
    // buttons.
    if (auto* image = button->Owner().GetComp<eng::Image>()) image->SetMaterial(enabled ? nullptr : mask);
}

void ChangeUI::ShowResChance() {
    if (!resChanceText) return;
    resChanceText->SetText(std::to_string(resChance));
    resChanceText->SetColor(resChance != 0 ? kGreen : kRed);
}

void ChangeUI::ShowCoins() {
    if (!resurrectionText) return;
    resurrectionText->SetText(fmt::format("x{}", Coins()));
    resurrectionText->SetColor(Coins() > 0 ? eng::kWhite : kRed);
}

void ChangeUI::Init() {
    // The value 2 marks a battle without a fall so far. With skill 2009 the first Init leaves 1
    // and the second 0; without it the first already leaves 0.
    chance = (HeroManager::Instance && HeroManager::Instance->isSkill2009 && chance == 2) ? 1 : 0;
    // False means that nothing is decided yet; it must be reset before the count-down can end.
    isOpen = false;
    ShowResChance();
    ShowCoins();
    count = 10;
    if (countDownText) countDownText->SetText("10");
    if (tween) tween->Stop();
    const eng::Ref<ChangeUI> self(this);
    tween = eng::Tweens::Value(10, 0, 10, [self](float v) {
        if (!self) return;
        // A loop, since one slow frame may pass several seconds: at v = 7.4 a count of 10 steps
        // down to 7. At v = 0 it stops on 0.
        while (v < static_cast<float>(self->count) && self->count > 0) {
            --self->count;
            if (self->countDownText) self->countDownText->SetText(std::to_string(self->count));
        }
    });
    tween->Eased(eng::Ease::Linear).Unscaled().LiveWith(*this);
    tween->WhenDone([self] {
        if (self && !self->isOpen) self->gameover();  // the count-down ran out
    });
    RefreshView();
}

void ChangeUI::RefreshView() {
    SetButton(adsBtn.Get(), resAds != 0);
    ShowResChance();
    SetButton(resurrectionBtn.Get(), Coins() > 0 && resChance != 0);
    ShowCoins();
}

void ChangeUI::gameover() {
    if (tween) tween->Stop();
    // An ad reward that arrives after this finds the flag set and revives nobody.
    isOpen = true;
    Owner().SetActive(false);
    if (UIManager* ui = UIManager::Instance.Get()) ui->CallGameOverWindow();
}

void ChangeUI::Revive() {
    Owner().SetActive(false);
    if (HeroManager::Instance) HeroManager::Instance->ReviveHero();
    if (UIManager* ui = UIManager::Instance.Get()) ui->ControlJoystickShow(true);
}

void ChangeUI::OnClickBtnAds() {
    const eng::Ref<ChangeUI> self(this);
    // Set before the request, so that a failure finds its handler; the button is then usable
    // again.
    AdManager::FailAction([self] {
        if (!self) return;
        if (UIManager* ui = UIManager::Instance.Get()) ui->OpenTip(MultilingualManager::GetValue(kNoAdText));
        self->SetButton(self->adsBtn.Get(), true);
    });
    AdManager::IsVip(kAdPlacement, [self] {
        // The count-down keeps running while the ad is pending, so the window may be gone or
        // already decided by now.
        if (!self || self->isOpen) return;
        if (self->tween) self->tween->Stop();
        self->isOpen = true;
        self->resAds = 0;
        self->RefreshView();
        self->Revive();
    });
}

void ChangeUI::OnClickBtnRes() {
    // The button is off without coins or chances; a stray press changes nothing.
    if (isOpen || resChance == 0 || Coins() <= 0) return;
    if (tween) tween->Stop();
    isOpen = true;
    resChance -= 1;
    // The revive below does not wait for the answer. The callback captures nothing of the window,
    // which may be gone by then, and lowers the login data's coin count and the player's count
    // together.
    AccountManager::Instance()->Resurrection([] {
        // The coin goes only when the server has taken it.
        AccountManager& account = *AccountManager::Instance();
        if (account.LoginData && account.LoginData->body && account.LoginData->body->gameData)
            account.LoginData->body->gameData->resurrection -= 1;
        if (PlayerData::PropsData) PlayerData::PropsData->changeResurrectionCoin(-1);
    });
    SetButton(resurrectionBtn.Get(), false);
    RefreshView();
    Revive();
}
