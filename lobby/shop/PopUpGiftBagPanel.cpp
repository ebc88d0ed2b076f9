/*
 * Offers timed packs in the lobby and sells them. `OpenCountAndType` picks the packs that are due
 * and `StartNext` has the server start them one by one; the first that can open is shown, and the
 * others wait in `OpenCount` until `OnClickBtnClose` moves on to them. Opening runs from
 * `OpenPanel` to `Init`, which fills the panel and starts `CountDown`, and that closes the panel
 * when the time is up. `type`, `orderId` and `time` describe the pack on show and are set in this
 * order, since each later step reads the earlier ones. Purchases go through `OrderFlow`.
 */
#include "lobby/shop/PopUpGiftBagPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/OfferRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/OrderFlow.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using W = HudWidgets;

// The body grows from 0 to `kOpenScale`, where it rests, and then gets a short punch of `kPunch`.
constexpr float kOpenScale = 0.89f, kOpenSeconds = 0.15f, kPunch = 0.05f;
constexpr float kPoll = 0.1f;
constexpr int kBuyText = 791;

// The home view's pack button of a type: 0 energy, 1 hero, 2 gear.
int ButtonIndex(int type) { return type - 1; }

LobbyView* Home() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->LobbyView.Get() : nullptr;
}

// A pack's state and end time in the cached record; false for an unknown type.
bool PackOf(const PopupGiftPack& p, int type, int32_t& state, int64_t& limit) {
    // For an unknown type `state` and `limit` stay untouched, so callers set both to 0 beforehand.
    switch (type) {
        case PopUpGiftBagPanel::kEnergy:
            state = p.energyGiftPack, limit = p.energyLimitTime;
            return true;
        case PopUpGiftBagPanel::kHero:
            state = p.characterGiftPack, limit = p.characterLimitTime;
            return true;
        case PopUpGiftBagPanel::kGear:
            state = p.gearGiftPack, limit = p.gearLimitTime;
            return true;
        default:
            return false;
    }
}

void Show(eng::SceneObject* part, bool on) {
    if (part) part->SetActive(on);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Progress of one `OpenCountAndType` call, shared by its reply callbacks and kept alive by them.
// `next` is the index of the pack to ask for next; `isOpen` turns true once a pack has been
// opened, after which the later ones are only queued.
struct PopUpGiftBagPanel::StartRun {
    std::vector<int> types;  // hero, energy, gear: the order the starts go in
    std::size_t next = 0;
    bool isOpen = false;
};

PopUpGiftBagPanel* PopUpGiftBagPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0});
    // Child 0 shades the lobby; child 1 is what pops up.
    W::Picture("Shade", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 60}, {900, 1180}, {0.16f, 0.12f, 0.26f, 1})->Owner();

    PopUpGiftBagPanel* pop = panel.AddComp<PopUpGiftBagPanel>();
    pop->tex_GiftName = W::Text("tex_GiftName", body, {0, 500}, {800, 90}, 60);
    pop->tex_Time = W::Text("tex_Time", body, {0, 410}, {800, 60}, 40);
    pop->img_GiftBagIcon = W::Picture("img_GiftBagIcon", body, {0, 180}, {420, 340});
    // The hero pack's decoration, behind nothing but the picture.
    W::Picture("Decoration", &pop->img_GiftBagIcon->Owner(), {0, -150}, {460, 60})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/popup_hero_ribbon", {460, 60}));
    pop->tex_Value = W::Text("tex_Value", body, {300, 330}, {220, 70}, 40);
    pop->trans_Rewards = &W::Node("trans_Rewards", body, {0, -140}, {825, 220})->Owner();
    pop->tex_Price = W::Text("tex_Price", body, {0, -380}, {600, 70}, 44);
    pop->btn_Buy =
        W::Button("btn_Buy", body, {0, -480}, {380, 120}, MultilingualManager::GetValue(kBuyText), {0.3f, 0.7f, 0.35f, 1});
    pop->btn_Close = W::Button("btn_Close", body, {400, 540}, {80, 80}, "X", {0.45f, 0.45f, 0.5f, 1});
    // The order is gear, hero, energy, matching the `icon` numbers in `HideAndShow`. It is not the
    // order of `ButtonIndex`, where energy is 0 and gear is 2.
    pop->Icons = {eng::Sprite::LoadOrPlaceholder("UI/popup_gear", {420, 340}),
                  eng::Sprite::LoadOrPlaceholder("UI/popup_hero", {380, 380}),
                  eng::Sprite::LoadOrPlaceholder("UI/popup_energy", {360, 320})};
    pop->EquipIconPos = {0, 180};
    pop->RoleIconPos = {0, 200};
    pop->EnergyIconPos = {0, 170};

    // The delivery's reward pop-up opens over this panel, which stays open.
    if (eng::SceneObject* canvas = panel.Parent())
        if (eng::SceneObject* reward = canvas->ChildByName("RewardOnLobbyPanel"))
            panel.SetSiblingIndex(reward->SiblingIndex());
    panel.SetActive(false);
    return pop;
}

PopUpGiftBagPanel* PopUpGiftBagPanel::Live() {
    return LobbyUIController::FieldComp<PopUpGiftBagPanel>(&LobbyUIController::PopUpGiftBagPanel);
}

void PopUpGiftBagPanel::OnCreate() {
    // `CallRepeating` and `CancelCalls` refer to these methods by name, so the strings must match.
    // The wrapper drops the result of `Init`; a repeating `Init` therefore ends through the
    // `CancelCalls` inside it, not through its return value.
    RegisterMethod("Init", [this] { Init(); });
    RegisterMethod("CountDown", [this] { CountDown(); });
}

void PopUpGiftBagPanel::OnFirstFrame() {
    if (btn_Close) btn_Close->OnClickEvent().AddListener([this] { OnClickBtnClose(); });
    if (btn_Buy) btn_Buy->OnClickEvent().AddListener([this] { OnClickBtnBuy(); });
}

// Null until a reply with a pack record is cached. The pointer belongs to that reply, so callers
// fetch it anew instead of keeping it across requests.
const PopupGiftPack* PopUpGiftBagPanel::Packs() {
    AccountManager* account = AccountManager::Instance();
    const auto& reply = account ? account->PopupGiftPackData : nullptr;
    return reply && reply->body ? reply->body->popupGiftPack.get() : nullptr;
}

// --- which packs start ------------------------------------------------------------------------

void PopUpGiftBagPanel::OpenCountAndType() {
    PopUpGiftBagPanel* panel = Live();
    const PopupGiftPack* p = Packs();
    if (!panel || !p) {
        GameDebug::LogError(panel ? "pop-up packs: no pack data cached" : "pop-up packs: no panel in this scene");
        return;
    }
    // Empties the queue of the previous round. `openIndex` counts the entries already opened or
    // skipped, so it goes back to 0 together with the list.
    panel->OpenCount.clear();
    panel->openIndex = 0;

    // A cleared level replayed three times; its counter goes back to 0 even
    // when the gear pack is not on offer.
    bool gearTest = false;
    if (p->gearLimitTime == 0) {
        // Stops at the first level that qualifies, so one call uses up one counter. With
        // LevelCount3 at 3 and LevelCount5 at 4, level 3 goes back to 0 and level 5 keeps its 4
        // for a later call. While the gear pack has an end time the counters are not looked at.
        for (int level = 1; level < PlayerData::LockLevelCount; ++level) {
            const std::string key = fmt::format("LevelCount{}", level);
            if (eng::Prefs::GetInt(key, 0) >= 3) {
                eng::Prefs::SetInt(key, 0);
                gearTest = true;
                break;
            }
        }
    }

    auto run = std::make_shared<StartRun>();
    const LobbyView* home = Home();
    const bool newMap = home && home->isUnLockNewLevel;
    // The hero pack needs level 5 selected, no `RoleGift` mark from an earlier opening, and a pack
    // that is on offer (state not 0) but not started (end time 0). A newly unlocked level on the
    // home view puts it off to a later call.
    if (PlayerData::NowSelectLevel == 5 && eng::Prefs::GetInt("RoleGift", 0) == 0 && p->characterGiftPack != 0 &&
        p->characterLimitTime == 0 && !newMap)
        run->types.push_back(kHero);
    // Four energy or less makes the energy pack due, under the same test of on offer and not yet
    // started.
    if (PlayerData::Energy <= 4 && p->energyGiftPack != 0 && p->energyLimitTime == 0) run->types.push_back(kEnergy);
    if (gearTest && p->gearGiftPack != 0 && p->gearLimitTime == 0) run->types.push_back(kGear);
    StartNext(std::move(run));
}

// One start at a time: the transport holds a single reply callback.
void PopUpGiftBagPanel::StartNext(std::shared_ptr<StartRun> run) {
    if (run->next >= run->types.size()) return;
    // `next` moves on before the request is sent, so the success and failure callbacks can both
    // simply call `StartNext` again without asking for the same pack twice.
    const int packType = run->types[run->next++];
    AccountManager::Instance()->GiftPackPopup(
        packType,
        [run, packType] {
            PopUpGiftBagPanel* panel = Live();
            if (!panel) return;  // the lobby has gone: its next start decides again
            // `OpenPanel` also returns true when the pack is still waiting for a tutorial step to
            // end, so `RoleGift` may be written before the hero pack is visible.
            if (!run->isOpen && panel->OpenPanel(packType)) {
                run->isOpen = true;
                if (packType == kHero) eng::Prefs::SetInt("RoleGift", 1);
            }
            if (LobbyView* home = Home()) {
                auto& buttons = home->PopUpGiftBagBtnIndex;
                // The index may be in the list already, and a second entry would list the same
                // pack twice.
                if (std::find(buttons.begin(), buttons.end(), ButtonIndex(packType)) == buttons.end()) {
                    buttons.push_back(ButtonIndex(packType));
                    home->RefreshBtns();
                }
            }
            // Queued whether or not it was opened just now. If hero opens and energy follows,
            // `OpenCount` is {hero, energy} with `openIndex` at 1, so closing the hero pack opens
            // energy.
            panel->OpenCount.push_back(packType);
            StartNext(run);
        },
        [run, packType] {
            // The pack stays unstarted; the next start still goes.
            GameDebug::LogError(fmt::format("pop-up packs: pack {} did not start", packType));
            StartNext(run);
        });
}

// --- the panel --------------------------------------------------------------------------------

bool PopUpGiftBagPanel::OpenPanel(int Type) {
    // A pack whose time is up does not open.
    if (GetLestTime(Type) <= 0) {
        GameDebug::LogError(fmt::format("pop-up packs: pack {} has no time left", Type));
        return false;
    }
    type = Type;
    ++openIndex;
    // A wait left from an earlier pack must end first, or two repeating calls would run for one
    // panel.
    CancelCalls("Init");
    // Tries at once and polls every `kPoll` seconds only if `Init` asks to be called again.
    if (!Init()) CallRepeating("Init", kPoll, kPoll);
    return true;
}

// Returns false only while a tutorial step runs, which keeps the poll going. True means the matter
// is settled, either shown or given up, so `OpenPanel` must not schedule another call.
bool PopUpGiftBagPanel::Init() {
    const LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->GameGuide) return false;  // a tutorial step runs: ask again in a while
    CancelCalls("Init");
    if (GetLestTime(type) <= 0) {
        // Ran out while it waited: it does not open, the next queued one may.
        GameDebug::LogError(fmt::format("pop-up packs: pack {} ran out before it opened", type));
        OnClickBtnClose();
        // True although nothing was shown: closing may already have opened the next pack, and a
        // false would make the outer `OpenPanel` start a second poll.
        return true;
    }
    PanelisOpen = true;
    if (eng::SceneObject* body = Owner().Child(1)) {
        eng::Transform* trans = &body->GetTransform();
        // Starts from 0 on every opening, because the previous one left the body at its full
        // scale. Both tweens are unscaled, so they also play while game time is slowed or stopped.
        trans->SetLocalScale(eng::Vec3(0));
        eng::TransformTweens::Scale(*trans, eng::Vec3(kOpenScale), kOpenSeconds)
            ->Unscaled()
            .WhenDone([trans] {
                eng::TransformTweens::PunchScale(*trans, eng::Vec3(kPunch), kOpenSeconds, 1, 1)->Unscaled();
            });
    }
    Owner().SetActive(true);

    // The old cells must be gone before new ones are added, since `RefreshReward` picks its layout
    // by the number of children.
    ClearRewards();
    orderId = PackRow(type, PlayerData::LockLevelCount);
    const auto* row = Template::static_product_data::Tables.Find(orderId);
    if (row && trans_Rewards) {
        const auto reward = LobbyUIController::GetItemToReward(TabGet::Get_static_reward_data_ORDERIDs(row->Reward));
        if (LobbyUIController* lobby = LobbyUIController::Instance())
            lobby->ShowRewardItem(*reward, *trans_Rewards, true, false);
    }
    // `PackRow` gives 0 when no row fits; the pack is then shown but cannot be bought.
    if (btn_Buy) btn_Buy->SetInteractable(orderId != 0);
    // Needs `orderId` from above for the price and the rebate, and sets `time`, which the text
    // below prints.
    HideAndShow(type);
    RefreshReward();
    if (tex_Time)
        tex_Time->SetText(ReplaceAll(MultilingualManager::GetValue(kTimeText), "{0}",
                                     AccountManager::ToTimeFormat(time, false, true).value_or("00:00")));
    CancelCalls("CountDown");
    // The first tick comes after one second, as the full time has just been written.
    CallRepeating("CountDown", 1, 1);
    return true;
}

int PopUpGiftBagPanel::PackRow(int Type, int lockLevelCount) {
    const std::vector<int> rows = TabGet::Get_static_product_data_ORDERID(kProductType, Type);
    if (rows.size() == 1) return rows.front();
    if (rows.size() > 1 && Type == kGear)
        for (int id : rows)
            if (const auto* row = Template::static_product_data::Tables.Find(id);
                row && row->Index * 10 + 10 > lockLevelCount)
                return id;
    GameDebug::LogError(fmt::format("pop-up packs: no product row for pack {} at level {} ({} rows)", Type,
                                    lockLevelCount, rows.size()));
    return 0;
}

void PopUpGiftBagPanel::HideAndShow(int Type) {
    eng::SceneObject* decoration = img_GiftBagIcon ? img_GiftBagIcon->Owner().Child(0) : nullptr;
    // Hidden first for every type, so the ribbon of a hero pack does not stay on when another pack
    // follows in the same panel.
    Show(decoration, false);
    int name = 0, icon = 0;
    eng::Vec2 at{0, 0};
    switch (Type) {
        case kGear:
            name = kNameGear, icon = 0, at = EquipIconPos;
            break;
        case kHero:
            Show(decoration, true);
            name = kNameHero, icon = 1, at = RoleIconPos;
            break;
        case kEnergy:
            name = kNameEnergy, icon = 2, at = EnergyIconPos;
            break;
        default:
            GameDebug::LogError(fmt::format("pop-up packs: no pack of type {}", Type));
            return;
    }
    if (img_GiftBagIcon && std::size_t(icon) < Icons.size()) {
        img_GiftBagIcon->SetSprite(Icons[std::size_t(icon)]);
        // The icons differ in size, so the image is fitted after its sprite is set, and then moved
        // to the position that goes with that type.
        img_GiftBagIcon->SetNativeSize();
        if (auto* rect = img_GiftBagIcon->Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition(at);
    }
    if (tex_GiftName) tex_GiftName->SetText(MultilingualManager::GetValue(name));
    // Read once from the record; `CountDown` then takes off a second per tick without asking the
    // clock again.
    time = float(GetLestTime(Type));
    const auto* row = Template::static_product_data::Tables.Find(orderId);
    const auto* product = row ? Template::static_product_id::Tables.Find(row->PurchaseId) : nullptr;
    if (tex_Price) tex_Price->SetText(product ? MultilingualManager::GetValue(kPriceText) + product->TaptapPrice : "");
    if (tex_Value) tex_Value->SetText(row ? row->Rebate + MultilingualManager::GetValue(kRebateText) : "");
}

void PopUpGiftBagPanel::RefreshReward() {
    if (!trans_Rewards) return;
    // Three cells are scaled by 1.1 in a row 825 wide, two by 1.2 in 600; a single cell is scaled
    // by 1.6 and leaves the row's width and its own background size alone. For other counts the
    // layout stays as it was built.
    const std::vector<eng::SceneObject*> cells = trans_Rewards->Children();
    float width = 0, scale = 0;
    bool nativeBg = true;
    switch (cells.size()) {
        case 3:
            width = 825, scale = 1.1f;
            break;
        case 2:
            width = 600, scale = 1.2f;
            break;
        case 1:
            scale = 1.6f, nativeBg = false;
            break;
        default:
            return;
    }
    if (width > 0)
        if (auto* rect = trans_Rewards->GetComp<eng::RectNode>()) rect->SetSizeDelta({width, rect->SizeDelta().y});
    for (eng::SceneObject* cell : cells) {
        if (nativeBg)
            if (eng::SceneObject* bg = cell->ChildByName("bg"))
                if (auto* image = bg->GetComp<eng::Image>()) image->SetNativeSize();
        cell->GetTransform().SetLocalScale(eng::Vec3(scale));
    }
}

void PopUpGiftBagPanel::CountDown() {
    if (!PanelisOpen) {
        CancelCalls("CountDown");
        return;
    }
    time -= 1;
    if (tex_Time)
        tex_Time->SetText(ReplaceAll(MultilingualManager::GetValue(kTimeText), "{0}",
                                     AccountManager::ToTimeFormat(time, false, true).value_or("00:00")));
    // Closes at 0 or below: a pack that opened late never counts past its end.
    if (time <= 0) OnClickBtnClose();
}

void PopUpGiftBagPanel::ClearRewards() {
    if (!trans_Rewards) return;
    // A copy of the child list, because destroying a child changes the parent's own list.
    // `DestroyNow` takes effect at once, so cells added afterwards are not counted together with
    // the old ones.
    const std::vector<eng::SceneObject*> old = trans_Rewards->Children();
    for (eng::SceneObject* child : old) eng::SceneObject::DestroyNow(child);
}

void PopUpGiftBagPanel::OnClickBtnClose() {
    if (LobbyView* home = Home()) home->RefreshBtns();
    CancelCalls("CountDown");
    CancelCalls("Init");
    // Hiding and clearing come before the queue is looked at: `OpenPanel` may show the next pack
    // straight away, and a later `SetActive(false)` or `ClearRewards` would undo it.
    Owner().SetActive(false);
    PanelisOpen = false;
    ClearRewards();
    // The next pack started together, skipping any whose time is up.
    if (OpenCount.size() >= 2)
        while (openIndex < int(OpenCount.size()) && !OpenPanel(OpenCount[std::size_t(openIndex)])) ++openIndex;
}

void PopUpGiftBagPanel::OnClickBtnBuy() {
    LobbyUIController* hub = LobbyUIController::Instance();
    LoadingPanel* overlay = hub ? hub->LoadingPanel.Get() : nullptr;
    if (overlay) overlay->OpenPanel(true);
    const PopupGiftPack* p = Packs();
    int32_t state = 0;
    int64_t limit = 0;
    // Decided at the moment of the click, before the animation; only state 1 can be bought.
    const bool purchasable = p && PackOf(*p, type, state, limit) && state == 1;
    auto go = [this, purchasable, overlay = eng::Ref<LoadingPanel>(overlay)] {
        if (!purchasable) {
            if (overlay) overlay->ClosePanel();
            return;
        }
        Buy();
    };
    if (hub && btn_Buy) {
        // `go` holds a plain `this`, and the panel can be destroyed with its scene while the
        // button animation plays, so the reference is tested before `go` runs.
        const eng::Ref<PopUpGiftBagPanel> self(this);
        hub->ClickAni(btn_Buy->GetTransform(), [self, go] {
            if (self) go();
        });
    } else {
        go();
    }
}

void PopUpGiftBagPanel::Buy() {
    auto closeOverlay = [] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
    };
    const auto* row = Template::static_product_data::Tables.Find(orderId);
    if (!row) {
        GameDebug::LogError(fmt::format("pop-up packs: pack {} has no product row to buy", type));
        closeOverlay();
        return;
    }
    const eng::Ref<PopUpGiftBagPanel> self(this);
    // Copied because `type` may already belong to another pack when the delivery comes in.
    const int packType = type;
    OrderFlow::Start(
        row->PurchaseId,
        [self, packType, closeOverlay] {
            closeOverlay();
            if (LobbyView* home = Home()) {
                auto& buttons = home->PopUpGiftBagBtnIndex;
                // Takes the pack off the home view's list; the buttons themselves are redrawn at
                // the next `RefreshBtns`, which closing the panel calls.
                buttons.erase(std::remove(buttons.begin(), buttons.end(), ButtonIndex(packType)), buttons.end());
            }
            // Bought: this offer is over, the panel stays open until closed.
            if (self && self->btn_Buy) self->btn_Buy->SetInteractable(false);
            const auto& reply = AccountManager::Instance()->OrderUpdatedData;
            const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
            auto* popup = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
            if (popup && got) popup->OpenPanel(*got, 1, nullptr);
        },
        closeOverlay);
}

// --- the lobby's buttons ----------------------------------------------------------------------

void PopUpGiftBagPanel::AddBtnIndex() {
    LobbyView* home = Home();
    const PopupGiftPack* p = Packs();
    if (!home || !p) return;
    for (int t : {kEnergy, kHero, kGear}) {
        int32_t state = 0;
        int64_t limit = 0;
        // Adds the packs that are on offer and already started, so their buttons return in a new
        // lobby scene. It does not look for duplicates, so a second call on the same list would
        // add the indices again.
        if (PackOf(*p, t, state, limit) && state != 0 && limit != 0) home->PopUpGiftBagBtnIndex.push_back(ButtonIndex(t));
    }
}

long long PopUpGiftBagPanel::GetLestTime(int Type) {
    // Type 0 stands for the pack that ends soonest. A pack without an end time takes part with
    // `kNoEnd`, the same value an unknown type or an absent record gives.
    if (Type == 0) return std::min({GetLestTime(kEnergy), GetLestTime(kHero), GetLestTime(kGear)});
    const PopupGiftPack* p = Packs();
    int32_t state = 0;
    int64_t limit = 0;
    if (!p || !PackOf(*p, Type, state, limit) || limit == 0) return kNoEnd;
    return AccountManager::GetResidueTime(AccountManager::GetNowTime(), limit);
}
