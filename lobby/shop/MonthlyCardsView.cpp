/*
 * Shows two month cards, Nor (card 1) and Adv (card 2), and handles buying them and claiming their
 * daily gems. Build lays out both cards with one helper and wires four buttons to OnClickBtn,
 * which takes a card number and an award number. On the first frame the card states are copied
 * from AccountManager's cached record into the view, and RefreshView chooses from these copies
 * what is visible. A purchase goes through OrderFlow and a claim through ReceiveMonthCardAward; on
 * success both show the reward first, and Bought or Claimed updates the copies when that panel
 * closes. The four buttons stay off from the tap until one of the end paths turns them on.
 */
#include "lobby/shop/MonthlyCardsView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/OfferRecords.h"
#include "core/records/PatrolRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shop/OrderFlow.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

using W = HudWidgets;

// The item id given to the reward cells, which show gem amounts.
constexpr int kGems = 2;
constexpr eng::Vec2 kCard{1000, 700};
constexpr eng::Color kNorBg{0.2f, 0.3f, 0.45f, 1};
constexpr eng::Color kAdvBg{0.4f, 0.25f, 0.45f, 1};
constexpr eng::Color kBuy{0.95f, 0.65f, 0.2f, 1};
constexpr eng::Color kClaim{0.3f, 0.75f, 0.4f, 1};

// Null until the reply, its body and the card record are all there. AccountManager holds the
// record, and Bought changes it through this pointer.
MonthCard* CachedCard() {
    const auto& data = AccountManager::Instance()->MonthCardData;
    return data && data->body && data->body->monthCard ? data->body->monthCard.get() : nullptr;
}

// Sets the caption of a buy or claim button. It finds the label by the child name "Value", which
// LayCard gives it, so the two names must stay equal. A button without such a child is left alone.
void SetValue(eng::Button* button, const std::string& text) {
    if (!button) return;
    if (eng::SceneObject* value = button->Owner().FindChild("Value"))
        if (auto* label = value->GetComp<eng::Label>()) label->SetText(text);
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Pointers to the view's own fields, through which LayCard hands back what it creates. privileges
// points at the first of privilegeCount slots in an array: 2 for Nor, 4 for Adv. The array must
// have at least that many.
struct CardParts {
    eng::Ref<RwardItem>* get;
    eng::Ref<RwardItem>* daily;
    eng::Ref<eng::Button>* buy;
    eng::Ref<eng::Button>* claim;
    eng::Ref<eng::Label>* tip;
    eng::Ref<eng::Label>* time;
    eng::Ref<eng::Label>* privileges;
    int privilegeCount;
};

// Builds one card and stores its parts through parts. The tip and the time share one place, as do
// the buy and claim buttons, so RefreshView must show at most one of each pair.
void LayCard(eng::SceneObject& view, const char* name, float y, eng::Color colour, const char* art,
             const std::string& title, const CardParts& parts) {
    eng::Image* bg = W::Picture(name, &view, {0, y}, kCard, colour);
    eng::SceneObject* card = &bg->Owner();
    W::Picture("Art", card, {-330, 150}, {300, 300})->SetSprite(eng::Sprite::LoadOrPlaceholder(art, {300, 300}));
    W::Text("Title", card, {170, 300}, {600, 70}, 48, title);
    // Makes a captioned holder and a reward cell inside it. The amounts come later, in
    // OnFirstFrame.
    const auto cell = [card](const char* cellName, float x, const char* caption) {
        eng::SceneObject* root = &W::Node(cellName, card, {x, 170}, {120, 120})->Owner();
        W::Text("Caption", root, {0, 90}, {200, 40}, 26, caption);
        RwardItem* r = RwardItem::Make(RwardItem::kTemplate, *root);
        return r;
    };
    *parts.get = cell("Get", 20, "+");
    *parts.daily = cell("Clime", 300, "/ day");
    // Lines go down in steps of 50 from y 40, so four of them stand at 40, -10, -60 and -110.
    for (int i = 0; i < parts.privilegeCount; ++i)
        parts.privileges[i] =
            W::Text("Privilege" + std::to_string(i + 1), card, {170, 40 - float(i) * 50}, {640, 46}, 30);
    *parts.tip = W::Text("Tip", card, {-330, -150}, {320, 60}, 30, "30 D");
    // The time label is a direct child of this dark plate. RefreshView shows and hides the plate
    // through the label's parent, so putting a node between them would break that.
    eng::SceneObject* time = &W::Picture("TimeBg", card, {-330, -150}, {240, 70}, {0, 0, 0, 0.4f})->Owner();
    *parts.time = W::Text("Time", time, {0, 0}, {240, 70}, 40);
    time->SetActive(false);
    *parts.buy = W::Button("Buy", card, {250, -250}, {360, 120}, "", kBuy);
    W::Text("Value", &(*parts.buy)->Owner(), {0, 0}, {360, 120}, 48)->SetColor(eng::kBlack);
    *parts.claim = W::Button("Claim", card, {250, -250}, {360, 120}, "", kClaim);
    W::Text("Value", &(*parts.claim)->Owner(), {0, 0}, {360, 120}, 48)->SetColor(eng::kBlack);
    (*parts.claim)->Owner().SetActive(false);
}

std::string Price(int32_t productRow) {
    const auto* product = Template::static_product_id::Tables.Get(productRow);
    return product ? "\xEF\xBF\xA5" + product->TaptapPrice : std::string();  // ￥
}

// Gives the product name as the card's title, or an empty title if the card row or its product is
// missing.
std::string Name(const std::optional<Template::static_monthcard_data>& row) {
    const auto* product = row ? Template::static_product_id::Tables.Find(row->ProductId) : nullptr;
    return product ? product->Name : std::string();
}

}  // namespace

MonthlyCardsView* MonthlyCardsView::Build(eng::SceneObject& view) {
    // Registered before LayCard runs, because the reward cells are made from this template.
    RwardItem::Register();
    W::Backdrop(view, {0.1f, 0.1f, 0.18f, 1});
    auto* v = view.AddComp<MonthlyCardsView>();
    // Row 1 is Nor and row 2 is Adv, the same numbers OnClickBtn takes as CarType. The rows are
    // copied into the view; a missing row leaves its data empty, and the later steps test for
    // that.
    if (const auto* row = Template::static_monthcard_data::Tables.Get(1)) v->NorData = *row;
    if (const auto* row = Template::static_monthcard_data::Tables.Get(2)) v->AdvData = *row;
    W::Text("Title", &view, {0, 760}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_17")));
    v->btn_Exit = W::Button("btn_Exit", &view, {-440, 760}, {140, 100}, "<", {0.95f, 0.78f, 0.3f, 1});
    LayCard(view, "NorCard", 320, kNorBg, "UI/monthcard_nor", Name(v->NorData),
            {&v->obj_NorGet, &v->obj_NorClime, &v->btn_NorBuy, &v->btn_NorClaim, &v->tex_NorTip, &v->tex_NorTime,
             v->tex_NorPrivilege.data(), 2});
    LayCard(view, "AdvCard", -420, kAdvBg, "UI/monthcard_adv", Name(v->AdvData),
            {&v->obj_AdvGet, &v->obj_AdvClime, &v->btn_AdvBuy, &v->btn_AdvClaim, &v->tex_AdvTip, &v->tex_AdvTime,
             v->tex_AdvPrivilege.data(), 4});
    // Field names, as the tests and tutorials find them.
    const std::pair<eng::Component*, const char*> names[] = {
        {v->btn_NorBuy.Get(), "btn_NorBuy"},     {v->btn_AdvBuy.Get(), "btn_AdvBuy"},
        {v->btn_NorClaim.Get(), "btn_NorClaim"}, {v->btn_AdvClaim.Get(), "btn_AdvClaim"},
        {v->tex_NorTip.Get(), "tex_NorTip"},     {v->tex_AdvTip.Get(), "tex_AdvTip"},
        {v->tex_NorTime.Get(), "tex_NorTime"},   {v->tex_AdvTime.Get(), "tex_AdvTime"},
        {v->obj_NorGet.Get(), "obj_NorGet"},     {v->obj_NorClime.Get(), "obj_NorClime"},
        {v->obj_AdvGet.Get(), "obj_AdvGet"},     {v->obj_AdvClime.Get(), "obj_AdvClime"}};
    // LayCard gives the parts of both cards the same names, so they get distinct ones here. The
    // "Value" labels under the buttons keep their name, which SetValue relies on.
    for (const auto& [c, n] : names)
        if (c) c->Owner().SetName(n);

    const eng::Ref<MonthlyCardsView> self(v);
    // Ties each button to a card and an award: award 1 buys the card, award 2 claims the daily
    // gems.
    const struct {
        eng::Button* button;
        int32_t card, award;
    } wires[] = {{v->btn_NorBuy.Get(), 1, 1},
                 {v->btn_AdvBuy.Get(), 2, 1},
                 {v->btn_NorClaim.Get(), 1, 2},
                 {v->btn_AdvClaim.Get(), 2, 2}};
    for (const auto& w : wires) {
        if (!w.button) continue;
        const eng::Ref<eng::Button> b(w.button);
        const int32_t card = w.card, award = w.award;
        // Captures copies and not w, which refers to an entry of a local array that is gone once
        // Build returns.
        w.button->OnClickEvent().AddListener([self, b, card, award] {
            LobbyUIController* hub = LobbyUIController::Instance();
            if (!self || !b) return;
            self->SetButtons(false);  // a second tap during the press starts nothing
            // Runs after the press animation, or at once without a lobby. The buttons stay off
            // here; the end of the request turns them on.
            auto act = [self, card, award] {
                if (self) self->OnClickBtn(card, award);
            };
            if (hub)
                hub->ClickAni(b->GetTransform(), act);
            else
                act();
        });
    }
    // Unlike the four above, this listener calls its handler at once, and the handler plays the
    // press itself.
    v->btn_Exit->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnExit();
    });
    return v;
}

// Puts value in place of the first "{0}" in the translated text: "Patrol +{0}" with "20%" would
// become "Patrol +20%". A text without the mark comes back unchanged and value is dropped, which
// suits the ad-free line.
std::string MonthlyCardsView::Privilege(const std::string& key, const std::string& value) {
    std::string text = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// True when a card is owned (1) and its daily award is not yet taken (0). With the first card at 1
// and 1 and the second not owned, the answer is false. It reads the cached record and needs
// nothing from the view.
bool MonthlyCardsView::HasDailyReward() {
    const MonthCard* card = CachedCard();
    if (!card) return false;
    return (card->monthCardLitter == 1 && card->litterDailyAward == 0) ||
           (card->monthCardPro == 1 && card->proDailyAward == 0);
}

// Fills the view once; started_ makes a repeated call do nothing. The states are copied first,
// then the table amounts and prices are set, and RefreshView comes last because it reads the
// copied states.
void MonthlyCardsView::OnFirstFrame() {
    if (started_) return;
    started_ = true;
    if (const MonthCard* card = CachedCard()) {
        Nor = card->monthCardLitter;
        Adv = card->monthCardPro;
        NorGet = card->litterDailyAward;
        AdvGet = card->proDailyAward;
    } else {
        // The view goes on with the default values of its state fields, and the table texts below
        // are still filled.
        GameDebug::LogError("month cards: no card record");
    }
    const auto cellOf = [](const eng::Ref<RwardItem>& cell, int32_t amount) {
        if (cell) cell->initData(kGems, amount, false);
    };
    // Each card is filled just when its table row was found in Build. The first cell shows the
    // gems paid on purchase, the second the daily gems.
    if (NorData) {
        cellOf(obj_NorGet, NorData->PurchaseDiamond);
        cellOf(obj_NorClime, NorData->DailyDiamond);
        // The slots have a fixed order: patrol bonus, patrol times, then for Adv the energy bonus
        // and the ad-free line.
        if (tex_NorPrivilege[0])
            tex_NorPrivilege[0]->SetText(
                Privilege(NorData->PatrolBonusDesc, std::to_string(NorData->PatrolBonus) + "%"));
        if (tex_NorPrivilege[1])
            tex_NorPrivilege[1]->SetText(Privilege(NorData->PatrolTimesDesc, std::to_string(NorData->PatrolTimes)));
        SetValue(btn_NorBuy.Get(), Price(NorData->ProductId));
        SetValue(btn_NorClaim.Get(), "x" + std::to_string(NorData->DailyDiamond));
    }
    if (AdvData) {
        cellOf(obj_AdvGet, AdvData->PurchaseDiamond);
        cellOf(obj_AdvClime, AdvData->DailyDiamond);
        if (tex_AdvPrivilege[0])
            tex_AdvPrivilege[0]->SetText(
                Privilege(AdvData->PatrolBonusDesc, std::to_string(AdvData->PatrolBonus) + "%"));
        if (tex_AdvPrivilege[1])
            tex_AdvPrivilege[1]->SetText(Privilege(AdvData->PatrolTimesDesc, std::to_string(AdvData->PatrolTimes)));
        if (tex_AdvPrivilege[2])
            tex_AdvPrivilege[2]->SetText(Privilege(AdvData->EnergyBonusDesc, std::to_string(AdvData->EnergyBonus)));
        if (tex_AdvPrivilege[3]) tex_AdvPrivilege[3]->SetText(Privilege(AdvData->AdFreeDesc, ""));
        SetValue(btn_AdvBuy.Get(), Price(AdvData->ProductId));
        SetValue(btn_AdvClaim.Get(), "x" + std::to_string(AdvData->DailyDiamond));
    }
    RefreshView();
}

// Picks the parts by state. At 0 a card shows the buy button and the "30 D" tip. At 1 it shows the
// days left, plus the claim button while the daily award is 0. With Nor 1, NorGet 1 and 12 days
// left, the card shows "12D" and neither button.
void MonthlyCardsView::RefreshView() {
    const MonthCard* card = CachedCard();
    Show(btn_NorBuy ? &btn_NorBuy->Owner() : nullptr, Nor == 0);
    Show(tex_NorTip ? &tex_NorTip->Owner() : nullptr, Nor == 0);
    Show(btn_AdvBuy ? &btn_AdvBuy->Owner() : nullptr, Adv == 0);
    Show(tex_AdvTip ? &tex_AdvTip->Owner() : nullptr, Adv == 0);
    Show(tex_NorTime ? tex_NorTime->Owner().Parent() : nullptr, Nor == 1);
    Show(tex_AdvTime ? tex_AdvTime->Owner().Parent() : nullptr, Adv == 1);
    // The days are read from the cached record at each refresh and not copied into the view.
    // Without a record the text is empty.
    if (tex_NorTime)
        tex_NorTime->SetText(Nor == 1 && card ? std::to_string(card->litterDaysLeft) + "D" : std::string());
    if (tex_AdvTime) tex_AdvTime->SetText(Adv == 1 && card ? std::to_string(card->proDaysLeft) + "D" : std::string());
    Show(btn_NorClaim ? &btn_NorClaim->Owner() : nullptr, Nor == 1 && NorGet == 0);
    Show(btn_AdvClaim ? &btn_AdvClaim->Owner() : nullptr, Adv == 1 && AdvGet == 0);
}

// Switches the buttons of both cards together, so a request for one card also blocks the other.
// The exit button is not among them.
void MonthlyCardsView::SetButtons(bool on) {
    for (const auto& b : {btn_AdvBuy, btn_AdvClaim, btn_NorBuy, btn_NorClaim})
        if (b) b->SetInteractable(on);
}

// Carries out one purchase or claim. Exactly one way out should follow each start: failed on an
// error, or Claimed or Bought after the reward panel. Each of them turns the buttons on again, so
// a new branch must do so too.
void MonthlyCardsView::OnClickBtn(int32_t CarType, int32_t awardType) {
    if (CarType != 1 && CarType != 2) return;
    SetButtons(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
    // The replies may come after the view is gone. The callbacks hold this reference and test it,
    // but close the loading panel either way.
    const eng::Ref<MonthlyCardsView> self(this);
    // A refused or abandoned request, or a payment that did not go through.
    const auto failed = [self] {
        if (LobbyUIController* h = LobbyUIController::Instance(); h && h->LoadingPanel) h->LoadingPanel->ClosePanel();
        if (self) self->SetButtons(true);
    };
    // Closes the loading panel, then shows the reward and passes closed on to the reward panel.
    // Without a panel or a reward it calls closed at once, so the card state is updated even when
    // there is nothing to show.
    const auto popThen = [](const eng::Shared<::Reward>& reward, std::function<void()> closed) {
        if (LobbyUIController* h = LobbyUIController::Instance(); h && h->LoadingPanel) h->LoadingPanel->ClosePanel();
        auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
        if (pop && reward)
            pop->OpenPanel(*reward, 0, std::move(closed));
        else if (closed)
            closed();
    };
    // Any award other than 1 is sent as a claim, with its number passed on.
    if (awardType != 1) {
        AccountManager::Instance()->ReceiveMonthCardAward(
            CarType, awardType,
            [self, CarType, popThen] {
                const auto& reply = AccountManager::Instance()->MonthCardRewardData;
                popThen(reply && reply->body ? reply->body->reward : nullptr, [self, CarType] {
                    if (self) self->Claimed(CarType);
                });
            },
            failed);
        return;
    }
    const auto& row = CarType == 1 ? NorData : AdvData;
    // Without a table row there is no product to order, so it ends like a failed request and the
    // buttons come back.
    if (!row) {
        GameDebug::LogError("month cards: no card row " + std::to_string(CarType));
        failed();
        return;
    }
    // Orders the product of the same row that gave the button its price. The reward is then taken
    // from the order's reply, not from the amounts in the table.
    OrderFlow::Start(
        row->ProductId,
        [self, CarType, popThen] {
            const auto& reply = AccountManager::Instance()->OrderUpdatedData;
            popThen(reply && reply->body ? reply->body->reward : nullptr, [self, CarType] {
                if (self) self->Bought(CarType);
            });
        },
        failed);
}

void MonthlyCardsView::Claimed(int32_t CarType) {
    (CarType == 2 ? AdvGet : NorGet) = 1;
    // With the award now 1, the claim button disappears while the days left stay visible.
    RefreshView();
    SetButtons(true);
}

// Brings the local data in line with a finished purchase without asking the server again: days
// left, the player's card flag, the daily award and the patrol energy.
void MonthlyCardsView::Bought(int32_t CarType) {
    int32_t& owned = CarType == 1 ? Nor : Adv;
    // Guards the changes below, so a second call for an owned card does not add patrol energy
    // twice. The view is refreshed and the buttons come on in either case.
    if (owned == 0) {
        if (MonthCard* card = CachedCard()) (CarType == 1 ? card->litterDaysLeft : card->proDaysLeft) = kCardDays;
        (CarType == 1 ? PlayerData::MonthCardLitter : PlayerData::MonthCardPro) = 1;
        (CarType == 1 ? NorGet : AdvGet) = 0;
        // owned refers to Nor or Adv itself, so this makes the card owned in the view. With the
        // daily award reset to 0 just above, the claim button replaces the buy button at the next
        // refresh.
        owned = 1;
        const auto& patrol = AccountManager::Instance()->PatrolData;
        // Card 1 adds 1 quick patrol energy and card 2 adds 2, here in the cached patrol record.
        // If that record is not loaded, the step is skipped.
        if (patrol && patrol->body && patrol->body->quickPatrol)
            patrol->body->quickPatrol->energy += CarType == 1 ? 1 : 2;
    }
    RefreshView();
    SetButtons(true);
}

void MonthlyCardsView::OnClickBtnExit() {
    if (!btn_Exit) return;
    // The callback needs just the button, so it holds that and not the view.
    const eng::Ref<eng::Button> button = btn_Exit;
    ButtonPress::Play(*button, [button] {
        if (LobbyUIController* hub = LobbyUIController::Instance()) {
            hub->OpenView(ViewType::Battle);
            if (hub->DownBtns) hub->DownBtns->Owner().SetActive(true);
        }
        // Enabled even when there is no lobby, so the button works again afterwards.
        ButtonPress::Enable(button);
    });
}
