#include "lobby/shop/BuyTipPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

using W = HudWidgets;

constexpr eng::Color kLeft{0.35f, 0.9f, 0.4f, 1};
constexpr eng::Color kNoneLeft{0.95f, 0.3f, 0.3f, 1};

// One way to buy: its icon and the purchases left.
eng::Label* Way(const char* name, eng::SceneObject* body, float y, const char* sprite) {
    eng::SceneObject* row = &W::Node(name, body, {0, y}, {520, 110})->Owner();
    eng::Image* icon = W::Picture("Icon", row, {-150, 0}, {96, 96});
    icon->SetSprite(eng::Sprite::LoadOrPlaceholder(sprite, {96, 96}));
    eng::Label* left = W::Text("Left", row, {60, 0}, {240, 70}, 44, "0");
    left->SetRich(true);
    return left;
}

void ShowLeft(const eng::Ref<eng::Label>& label, int left) {
    if (!label) return;
    label->SetText(std::to_string(left));
    label->SetColor(left > 0 ? kLeft : kNoneLeft);
}

}  // namespace

BuyTipPanel* BuyTipPanel::Build(eng::SceneObject& panel) {
    eng::RectNode* rect = panel.GetComp<eng::RectNode>();
    if (!rect) rect = panel.AddComp<eng::RectNode>();
    rect->Stretch();
    if (!panel.GetComp<eng::Image>()) panel.AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});

    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 0}, {680, 560}, {0.14f, 0.17f, 0.27f, 1})->Owner();
    eng::Label* title = W::Text("Title", body, {0, 220}, {560, 80}, 48);
    eng::Label* pay = Way("CurrencyPay", body, 80, "Sprite/gem");
    eng::Label* ads = Way("WatchAds", body, -50, "Sprite/watch_ad");
    eng::Button* close = W::Button("Close", body, {290, 230}, {72, 72}, "X", {0.45f, 0.45f, 0.5f, 1});
    eng::Button* jump = W::Button("Jump", body, {0, -200}, {300, 90}, "", {0.3f, 0.55f, 0.95f, 1});
    jump->Owner().SetActive(false);

    BuyTipPanel* tip = panel.AddComp<BuyTipPanel>();
    tip->body = body;
    tip->text_title = title;
    tip->text_currencyPay = pay;
    tip->text_watchAds = ads;
    tip->button_close = close;
    tip->button_jump = jump;
    panel.SetActive(false);
    return tip;
}

void BuyTipPanel::OnFirstFrame() {
    if (button_close) button_close->OnClickEvent().AddListener([this] { ClosePanel(); });
}

void BuyTipPanel::OpenPanel(int tipType) {
    if (tipType != kEnergy) {
        GameDebug::LogError("BuyTipPanel: no form for tip type " + std::to_string(tipType));
        return;
    }
    const auto& reply = AccountManager::Instance()->PurchaseEnergyData;
    const auto* left = reply && reply->body ? reply->body->purchaseEnergy.get() : nullptr;
    if (!left) {
        GameDebug::LogError("BuyTipPanel: the energy purchase reply holds no purchases left");
        return;
    }
    if (text_title) text_title->SetText(MultilingualManager::GetValue(kTitleEnergy));
    ShowLeft(text_currencyPay, left->currencyPay);
    ShowLeft(text_watchAds, left->watchAds);
    if (button_jump) button_jump->Owner().SetActive(false);
    Owner().SetActive(true);
    if (body) UIConst::PopupAni(body->GetTransform(), nullptr);
}

void BuyTipPanel::ClosePanel() { Owner().SetActive(false); }
