/*
 * Plays a chest opening and offers to repeat it. Both OpenPanel overloads fill the container with
 * cells, place them and start the GetReward routine, which reveals them over timed waits and hands
 * the hero names to ShowRoles. The tap handlers talk to the running routines through shared flags:
 * isSkip cuts the reveal short and IsShowRole holds the showcase queue. A redraw empties the
 * container, buys from the server and passes control back to the shop item; nextDrawType, fixed
 * when the panel opens, decides whether it is offered and how it is paid.
 */
#include "lobby/shell/OpenBoxPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/CharShowPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardBounce.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/DrawCardItem.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

using W = HudWidgets;

constexpr int kBoxes = 3;
constexpr int kPerRow = 5;
// Distance between cell centres: with cells 150 wide it leaves a gap of 30.
constexpr float kPitch = 180;
constexpr eng::Vec2 kCell{150, 150};
constexpr int kTapToClose = 3392;
constexpr int kOneDraw = 1036;
constexpr int kTenDraws = 1037;

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The component version switches the object that owns the component, not the component alone.
template <class T>
void Show(const eng::Ref<T>& c, bool on) {
    if (c) c->Owner().SetActive(on);
}

// The top and bottom bars of the lobby.
void ShowBars(bool on) {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->TopInfos) lobby->TopInfos->Owner().SetActive(on);
    if (lobby && lobby->DownBtns) lobby->DownBtns->Owner().SetActive(on);
}

bool Highlighted(const std::string& charId) {
    return std::find(std::begin(OpenBoxPanel::kHighlighted), std::end(OpenBoxPanel::kHighlighted), charId) !=
           std::end(OpenBoxPanel::kHighlighted);
}

// The template is registered once, however often a panel is built. Each instance makes its own
// children and binds them to its RoleItem. The highlight is 190 wide, so it stands out 20 on each
// side of the 150 cell, and stays off until SetFx turns it on.
void RegisterRoleCell() {
    if (eng::Templates::Has(OpenBoxPanel::kRoleCell)) return;
    eng::Templates::Register(OpenBoxPanel::kRoleCell, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
        eng::Image* fx = W::Picture("Fx", &root, {0, 0}, kCell + eng::Vec2{40, 40}, {1, 0.85f, 0.3f, 0.6f});
        fx->Owner().SetActive(false);
        eng::Image* bg = W::Picture("Bg", &root, {0, 0}, kCell);
        eng::Image* icon = W::Picture("Icon", &root, {0, 0}, kCell - eng::Vec2{24, 24});
        auto* button = W::Node("ButtonClick", &root, {0, 0}, kCell)->Owner().AddComp<eng::Button>();
        auto* role = root.AddComp<RoleItem>();
        role->fx = &fx->Owner();
        role->bg = bg;
        role->icon = icon;
        role->buttonClick = button;
    });
}

// Cells in rows of five, centred on the container.
void PlaceCells(eng::SceneObject& container) {
    // With 7 cells there are 2 rows. The first holds 5, at x -360 to 360 and y 90; the second
    // holds 2, so inRow is 2 and they sit at x -90 and 90, y -90. A short last row is thus centred
    // by itself.
    const int n = container.ChildCount();
    const int rows = (n + kPerRow - 1) / kPerRow;
    for (int i = 0; i < n; ++i) {
        auto* rect = container.Child(i)->GetComp<eng::RectNode>();
        if (!rect) continue;
        const int row = i / kPerRow;
        const int inRow = std::min(kPerRow, n - row * kPerRow);
        const float x = (float(i % kPerRow) - float(inRow - 1) / 2) * kPitch;
        const float y = (float(rows - 1) / 2 - float(row)) * kPitch;
        rect->SetAnchoredPosition({x, y});
    }
}

// Finds the table row of a box by a linear search. A missing id is logged and gives null, which
// the caller has to test.
const Template::static_drawbox_data* DrawBoxRow(int boxId) {
    for (const auto& row : Template::static_drawbox_data::Tables)
        if (row.Id == boxId) return &row;
    GameDebug::LogError(fmt::format("chest: no draw box row with id {}", boxId));
    return nullptr;
}

}  // namespace

// Creates the whole layout in code and stores the parts in the public fields. What the reveal
// brings in later starts hidden, and WireButtons comes after the buttons exist, because it passes
// over empty references.
OpenBoxPanel* OpenBoxPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0.04f, 0.05f, 0.1f, 0.94f});
    OpenBoxPanel* box = panel.AddComp<OpenBoxPanel>();
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string name = "Fx_Box" + std::to_string(i);
        eng::Image* fx = W::Picture(name, &panel, {0, 420}, {420, 420});
        fx->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/chest" + std::to_string(i), {420, 420}));
        fx->Owner().SetActive(false);
        box->Fx_Box.emplace_back(&fx->Owner());
    }
    eng::Image* bg = W::Picture("rewardPanelBG", &panel, {0, -60}, {1000, 760}, {0.3f, 0.22f, 0.12f, 0.95f});
    bg->Owner().SetActive(false);
    box->rewardPanelBG = &bg->Owner();
    box->rewardItemTrans = &W::Node("rewardItemTrans", &panel, {0, -60}, {950, 720})->Owner();
    eng::Label* tip = W::Text("tip", &panel, {0, -560}, {900, 60}, 36, MultilingualManager::GetValue(kTapToClose));
    tip->Owner().SetActive(false);
    box->tip = &tip->Owner();
    // Both fields name one object: OnFirstFrame animates it through closeTip, the reveal shows it
    // through tip.
    box->closeTip = box->tip;
    box->button_skip = W::Button("button_skip", &panel, {400, 860}, {180, 90}, ">>", {0.3f, 0.3f, 0.4f, 1});
    box->button_close = W::Button("button_close", &panel, {0, -700}, {360, 110}, "X", {0.85f, 0.3f, 0.3f, 1});
    eng::Button* again = W::Button("button_Again", &panel, {0, -860}, {420, 130}, "", {0.2f, 0.65f, 0.35f, 1});
    box->button_Again = again;
    eng::SceneObject* againObject = &again->Owner();
    // The button's own caption is hidden because three children replace it: the draw label, the
    // currency icon and the amount.
    if (eng::SceneObject* caption = againObject->ChildByName("Text")) caption->SetActive(false);
    box->tex_BtnInfo = W::Text("tex_BtnInfo", againObject, {0, 25}, {400, 50}, 34);
    box->img_Icon = W::Picture("img_Icon", againObject, {-38.7f, -31.4f}, {56, 56});
    box->tex_Value = W::Text("tex_Value", againObject, {88.13f, -31.4f}, {200, 44}, 30);
    for (const auto& b : {box->button_skip, box->button_close, box->button_Again}) b->Owner().SetActive(false);
    EquipItem::Register();
    RegisterRoleCell();
    box->weaponItem = EquipItem::kTemplate;
    box->roleItem = kRoleCell;
    box->WireButtons();
    panel.SetActive(false);
    return box;
}

void OpenBoxPanel::OnFirstFrame() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && closeTip) lobby->ClickTipAnimation(closeTip->GetTransform(), 1);
    isSkip = false;
    Finish = false;
}

// Each listener keeps a Ref to the panel and tests it at the tap, so no handler runs on a panel
// whose Ref has become empty.
void OpenBoxPanel::WireButtons() {
    const eng::Ref<OpenBoxPanel> self(this);
    const auto on = [self](const eng::Ref<eng::Button>& button, void (OpenBoxPanel::*handler)()) {
        if (button)
            button->OnClickEvent().AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    on(button_close, &OpenBoxPanel::OnClickBtnClose);
    on(button_skip, &OpenBoxPanel::OnClickBtnSkip);
    on(button_Again, &OpenBoxPanel::OnClickBtnAgain);
}

// OnClickBtnClose deactivates the panel, so a normal close also refreshes the top bar's texts.
void OpenBoxPanel::OnDisabled() {
    if (LobbyUIController* lobby = LobbyUIController::Instance(); lobby && lobby->TopInfos)
        lobby->TopInfos->RefreshTextInfo();
}

// Without a selected shop item the id is 0, which matches no box: no keys are counted for it and
// no effect is shown.
int OpenBoxPanel::BoxId() const { return selectItem ? selectItem->orderId : 0; }

int OpenBoxPanel::KeysOf(int boxId) {
    const ::PropsData* props = PlayerData::PropsData.get();
    if (!props) return 0;
    if (boxId == 1) return props->AriesChestKey;
    if (boxId == 2) return props->BlackChestKey;
    return 0;
}

// Only a gem redraw can be a ten: 10 drawn items with drawType 2 give "2", 9 give "1", and a key
// redraw gives "1" whatever the count.
const char* OpenBoxPanel::SupplyTypeAfter(int drawnCount, int drawType) {
    return drawType == 2 && drawnCount >= 10 ? "2" : "1";
}

// The background and tip may still be visible from the previous opening. The reveal shows them
// after its waits, so without this a redraw would start with both on screen.
void OpenBoxPanel::HideBars() {
    ShowBars(false);
    Show(rewardPanelBG, false);
    Show(tip, false);
}

// An index that matches no effect, such as -1, hides them all.
void OpenBoxPanel::ShowFx(int index) {
    for (std::size_t i = 0; i < Fx_Box.size(); ++i) Show(Fx_Box[i], int(i) == index);
}

void OpenBoxPanel::DestroyCells() {
    if (!rewardItemTrans) return;
    // Runs from the last child to the first, so the remaining indexes hold even if a child leaves
    // the list at once.
    for (int i = rewardItemTrans->ChildCount() - 1; i >= 0; --i) eng::SceneObject::Destroy(rewardItemTrans->Child(i));
}

void OpenBoxPanel::OpenPanel(DrawCardItem& drawCardItem, const eng::List<eng::Shared<Backpack>>& list, int,
                             std::function<void()> action) {
    // Set before anything else is worked out: BoxId, the price and the redraw choice below all
    // read selectItem.
    selectItem = &drawCardItem;
    if (GuideMask::Self) GuideMask::Self->Close();
    type = 1;
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->ShopView) hub->ShopView->SetActive(false);
    HideBars();
    Owner().SetActive(true);
    // A null list counts as an empty draw; the static empty vector gives the reference something
    // lasting to bind to.
    static const std::vector<eng::Shared<Backpack>> kNone;
    const std::vector<eng::Shared<Backpack>>& entries = list ? *list : kNone;
    if (rewardItemTrans) {
        Show(rewardItemTrans, true);
        // The single reveal hides and bounces the container itself, so each opening first makes it
        // visible at full scale again.
        rewardItemTrans->GetTransform().SetLocalScale({1, 1, 1});
        for (const auto& entry : entries) {
            if (!entry) {
                GameDebug::LogError("chest: an empty backpack entry in the draw, skipped");
                continue;
            }
            // Type 1 is a hero; every other type gets an equipment cell.
            if (entry->type == 1) {
                eng::SceneObject* cell = eng::Templates::Instantiate(roleItem, rewardItemTrans.Get());
                RoleItem* role = cell ? cell->GetComp<RoleItem>() : nullptr;
                if (!role) continue;
                role->Init(entry->id, entry->itemId, entry->lv, entry->quality);
                role->setActive = false;
                RoleInfoPanel::OpenOnTap(*role, role->buttonClick);
            } else {
                EquipItem* equip = EquipItem::Make(weaponItem, *rewardItemTrans);
                if (!equip) continue;
                equip->InitData(entry->id, entry->itemId, false, entry->lv, entry->quality, false);
                equip->setActive = false;
                EquipInfoPanel::OpenOnTap(*equip, equip->Btn_click);
            }
        }
        PlaceCells(*rewardItemTrans);
    }
    // Counts the entries received, including empty ones skipped above, so a ten draw with a gap
    // still offers another ten.
    drawnCount_ = int(entries.size());
    const int boxId = BoxId();
    // A bad id is logged but the opening goes on: no effect matches, the single reveal is used and
    // no redraw is offered.
    if (boxId < 1 || boxId > kBoxes) GameDebug::LogError(fmt::format("chest: box id {} out of 1..3", boxId));
    ShowFx(boxId - 1);
    // Box 3 reveals its cells one by one; the other boxes bounce the container as a whole.
    StartRoutine(GetReward(boxId == 3 ? 1 : 0));

    // Box 3 can be redrawn with gems, boxes 1 and 2 with a key. At a price of 300, a balance of
    // 300 gives 2 and 299 leaves 0, which makes PopInAgain keep the button hidden.
    nextDrawType = 0;
    if (boxId == 3 && selectItem && PlayerData::Gem >= selectItem->price)
        nextDrawType = 2;
    else if ((boxId == 1 || boxId == 2) && KeysOf(boxId) > 0)
        nextDrawType = 1;

    // The icon and, below, the amount sit further left for a gem price. Both positions are set on
    // every opening because the one before may have used the other payment.
    if (img_Icon) {
        img_Icon->Owner().GetComp<eng::RectNode>()->SetAnchoredPosition(nextDrawType == 2 ? eng::Vec2{-78.9f, -30}
                                                                                          : eng::Vec2{-38.7f, -31.4f});
        img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder(
            "Sprite/" + std::string(nextDrawType == 1 ? (boxId == 1 ? "key0" : "key1") : "gem"), {56, 56}));
        img_Icon->SetNativeSize();
    }
    if (tex_Value) {
        tex_Value->Owner().GetComp<eng::RectNode>()->SetAnchoredPosition(nextDrawType == 2 ? eng::Vec2{41.5f, -31.4f}
                                                                                           : eng::Vec2{88.13f, -31.4f});
        const int price = selectItem ? selectItem->price : 0;
        // A key redraw shows the keys held against the one it costs, so three keys read "3/1";
        // otherwise it is the gem balance against the item's price.
        tex_Value->SetText(nextDrawType == 1
                               ? fmt::format("{}/1", KeysOf(boxId))
                               : fmt::format("{}/{}", PlayerData::GetValueShowText(PlayerData::Gem), price));
    }
    if (tex_BtnInfo)
        tex_BtnInfo->SetText(
            MultilingualManager::GetValue(nextDrawType != 1 && entries.size() >= 10 ? kTenDraws : kOneDraw));
    if (action) action();
}

// The bundle has no box of its own: it borrows the second box effect, and the number of cells, not
// a box id, picks the reveal. More than one cell are shown in turn.
void OpenBoxPanel::OpenPanel(const Reward& reward, std::function<void()> action) {
    type = 2;
    HideBars();
    Show(button_Again, false);
    Owner().SetActive(true);
    if (rewardItemTrans) {
        Show(rewardItemTrans, true);
        rewardItemTrans->GetTransform().SetLocalScale({1, 1, 1});
        if (LobbyUIController* lobby = LobbyUIController::Instance()) lobby->ShowRewardItem(reward, *rewardItemTrans);
        PlaceCells(*rewardItemTrans);
    }
    drawnCount_ = rewardItemTrans ? rewardItemTrans->ChildCount() : 0;
    ShowFx(1);
    // selectItem may still hold the item of an earlier shop draw, so this 0 is what keeps the
    // redraw button away from a bundle.
    nextDrawType = 0;
    StartRoutine(GetReward(drawnCount_ > 1 ? 1 : 0));
    if (action) action();
}

void OpenBoxPanel::PopInAgain() {
    if (nextDrawType == 0 || !button_Again) return;
    eng::SceneObject& again = button_Again->Owner();
    // Scaled to zero before it is activated, so the button never appears at full size ahead of its
    // 0.2 s growth.
    again.GetTransform().SetLocalScale({0, 0, 0});
    again.SetActive(true);
    eng::TransformTweens::Scale(again.GetTransform(), 1.0f, 0.2f)->Eased(eng::Ease::OutBack);
}

// Closing and redrawing both hide the close button, and a reveal brings it back through here near
// its end. Until then the player cannot use it to destroy cells that are still being revealed.
void OpenBoxPanel::ShowCloseAndTip() {
    Show(button_close, true);
    Show(tip, true);
}

// Timeline for several cells: 0.7 s for the box effect, 0.3 s with the background, then one cell
// every 0.15 s, so ten cells take about 2.5 s. The cells are hidden before the first wait, or they
// would show during the box effect.
eng::Routine OpenBoxPanel::GetReward(int revealType) {
    PlaySound(48);
    // Names left from an earlier opening would get their showcase again.
    roleNames.clear();
    // Held as references, not raw pointers, because a cell can be destroyed during a wait; the
    // loops below test each one again. Cells already marked for destruction are left out, as they
    // belong to an earlier opening.
    std::vector<eng::Ref<eng::SceneObject>> cells;
    if (rewardItemTrans)
        for (eng::SceneObject* cell : rewardItemTrans->Children())
            if (!cell->DestroyPending()) cells.emplace_back(cell);
    // Equipment cells have no RoleItem and are passed over. Names are added in cell order, which
    // ShowRoles later walks backwards.
    const auto collect = [this](eng::SceneObject& cell) {
        RoleItem* role = cell.GetComp<RoleItem>();
        if (!role) return;
        roleNames.push_back(role->CharId);
        if (!Highlighted(role->CharId)) return;
        role->SetFx(true);
    };
    const eng::Ref<OpenBoxPanel> self(this);
    if (revealType == 1) {
        for (const auto& cell : cells) {
            cell->SetActive(false);
            collect(*cell);
        }
        GameDebug::LogShowy(fmt::format("roleNames.Count2:{}", roleNames.size()));
        co_await eng::WaitForSeconds(0.7);
        Show(rewardPanelBG, true);
        co_await eng::WaitForSeconds(0.3);
        Show(button_skip, true);
        const int last = int(cells.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            // A skip takes effect at the next turn of the loop: every cell from i on appears at
            // once at full scale. Setting Finish then lets the redraw button come in after the
            // loop.
            if (isSkip) {
                for (int j = i; j <= last; ++j)
                    if (cells[std::size_t(j)]) {
                        cells[std::size_t(j)]->SetActive(true);
                        cells[std::size_t(j)]->GetTransform().SetLocalScale({1, 1, 1});
                    }
                Finish = true;
                break;
            }
            if (Finish) break;
            if (!cells[std::size_t(i)]) continue;
            PlaySound(45);
            // Each played cell gets this callback, but only the last one's acts, so the showcases
            // do not cover a reveal still in progress.
            RewardBounce::Play(*cells[std::size_t(i)], nullptr, [self, i, last] {
                if (!self || i != last) return;
                self->Finish = true;
                if (self->roleNames.empty() || self->isSkip) return;
                GameDebug::LogShowy(fmt::format("roleNames.Count4:{}", self->roleNames.size()));
                self->StartRoutine(self->ShowRoles());
            });
            co_await eng::WaitForSeconds(0.15);
        }
        if (Finish) PopInAgain();
        Show(button_skip, false);
        ShowCloseAndTip();
        isSkip = false;
        Finish = false;
        co_return;
    }
    // The single reveal cannot be skipped and looks for a hero in the first cell alone. The
    // container stays hidden for 0.9 s in all, then bounces; the close button, the tip and the
    // showcases wait for that bounce's callback.
    Show(button_skip, false);
    Show(rewardItemTrans, false);
    if (!cells.empty() && cells[0]) collect(*cells[0]);
    co_await eng::WaitForSeconds(0.75);
    Show(rewardPanelBG, true);
    co_await eng::WaitForSeconds(0.15);
    if (!rewardItemTrans) co_return;
    PlaySound(45);
    RewardBounce::Play(*rewardItemTrans, [self] {
        if (!self) return;
        self->ShowCloseAndTip();
        GameDebug::LogShowy(fmt::format("roleNames.Count1:{}", self->roleNames.size()));
        if (!self->roleNames.empty()) self->StartRoutine(self->ShowRoles());
        self->PopInAgain();
    });
}

eng::Routine OpenBoxPanel::ShowRoles() {
    GameDebug::LogShowy(fmt::format("index1:{}", roleNames.size()));
    // Works on a copy, because a new opening clears and refills roleNames while this routine may
    // be waiting. Three names are shown as index 2, 1, 0.
    const std::vector<std::string> names = roleNames;
    for (int index = int(names.size()) - 1; index >= 0; --index) {
        // Looked up again for each hero, since the showcase may have gone during the previous
        // wait.
        CharShowPanel* show = CharShowPanel::Instance.Get();
        if (!show) {
            GameDebug::LogError("chest: no hero showcase in this scene");
            break;
        }
        GameDebug::LogShowy(fmt::format("index2:{}", index));
        GameDebug::LogShowy("roleNames[index]:" + names[std::size_t(index)]);
        // Raised before the showcase opens, so that a clearing made during that call is not
        // overwritten. The wait below lasts until the flag is cleared.
        IsShowRole = true;
        show->OpenPanel(names[std::size_t(index)]);
        // A showcase that goes away without its close ends the wait as well. The
        // wait captures nothing that owns: the compiler may destroy the awaited
        // temporary's captures twice.
        co_await eng::WaitUntil([this] { return !IsShowRole || !CharShowPanel::Instance; });
        GameDebug::LogShowy(fmt::format("index3:{}", index));
    }
    // The wait can also end because the showcase is gone, which leaves the flag raised, so it is
    // lowered here.
    IsShowRole = false;
    co_await eng::NextFrame();
}

// Only leaves a request: GetReward reads the flag at its next cell.
void OpenBoxPanel::OnClickBtnSkip() {
    isSkip = true;
    Show(button_skip, false);
}

// Returns to the view the opening came from: the home view for a bundle, the shop for a draw. The
// cells must go because both OpenPanel overloads only add to the container. AcClose is not
// cleared, so it runs at each close until replaced.
void OpenBoxPanel::OnClickBtnClose() {
    PlaySound(33);
    Owner().SetActive(false);
    Show(button_close, false);
    Show(button_Again, false);
    ShowBars(true);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (type == 2 && hub && hub->LobbyView) hub->LobbyView->Owner().SetActive(true);
    if (type == 1 && hub && hub->ShopView) hub->ShopView->SetActive(true);
    DestroyCells();
    if (AcClose) AcClose();
}

void OpenBoxPanel::OnClickBtnAgain() {
    Show(button_Again, false);
    Show(button_close, false);
    DestroyCells();
    ShowFx(-1);
    // Box and payment are copied now because the reply arrives later and has to be booked for the
    // same choice.
    const int boxId = BoxId();
    const int drawType = nextDrawType;
    if (drawType == 0 || !selectItem) {
        // Nothing to pay with: the panel must still close.
        Show(button_close, true);
        return;
    }
    // Pay type 3 spends a key and 4 spends gems. The server call takes it as text, OnRedrawn as a
    // number.
    const std::string payType = drawType == 1 ? "3" : "4";
    if (LobbyUIController* lobby = LobbyUIController::Instance(); lobby && lobby->LoadingPanel)
        lobby->LoadingPanel->OpenPanel(true);
    const eng::Ref<OpenBoxPanel> self(this);
    AccountManager::Instance()->BuySupply(
        boxId, payType, SupplyTypeAfter(drawnCount_, drawType),
        [self, boxId, drawType] {
            if (self) self->OnRedrawn(boxId, drawType == 1 ? 3 : 4, PlayerData::Gem, KeysOf(boxId));
        },
        [self] {
            // Refused or given up on the tip: the chest is empty, closing is all that is left.
            if (self) Show(self->button_close, true);
        });
}

// Reports a successful redraw to the analytics and then hands over to the shop item, which is
// called last.
void OpenBoxPanel::OnRedrawn(int boxId, int payType, int gemsBefore, int keysBefore) {
    const auto& data = AccountManager::Instance()->SupplyData;
    const Reward* reward = data && data->body && data->body->reward ? data->body->reward.get() : nullptr;
    DrawCardItem* item = selectItem.Get();
    // Any gap in the reply gives a null reward. The cells are already destroyed by then, so the
    // close button is brought back as the way out.
    if (!reward || !item) {
        GameDebug::LogError("chest: the redraw reply holds no reward");
        Show(button_close, true);
        return;
    }
    std::string itemIds;
    const std::size_t n = reward->backpack ? reward->backpack->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = (*reward->backpack)[i];
        // Item ids are collected for box 3 alone: entries A, B and C give "A|B|C", and the text
        // stays empty for the other boxes.
        if (entry && boxId == 3) itemIds += entry->itemId + (i + 1 < n ? "|" : "");
    }
    const Template::static_drawbox_data* row = DrawBoxRow(boxId);
    const bool gems = payType == 4;
    // A missing table row gives an empty cost, and the event is still sent.
    const std::string cost = row ? std::to_string(gems ? row->CostId : row->CostKey) : "";
    AnalysisManager::Instance()->Analysis("drawbox", {{"box_id", std::to_string(boxId)},
                                                      {"level_int", std::to_string(GameData::level_int)},
                                                      {"draw_type", "3"},
                                                      {"draw_cost", cost},
                                                      {"cost_num", gems ? std::to_string(item->price) : "1"},
                                                      {"reward_list", DrawCardItem::RewardList(*reward, boxId == 3)}});
    if (gems) {
        PlayerData::AnalysisGet(*reward, 19);
        // The last value is the balance after payment: 1000 gems at a price of 300 report 700.
        PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20020", itemIds, std::to_string(item->price),
                                   std::to_string(gemsBefore - item->price));
    } else {
        // One key is spent, so 3 keys report 2. In each pair of ids the first belongs to box 1 and
        // the second to box 2.
        PlayerData::AnalysisGet(*reward, boxId == 1 ? 15 : 17);
        PlayerData::UseGetProps("item_consume", "1", boxId == 1 ? "12" : "13", "", "1", std::to_string(keysBefore - 1),
                                boxId == 1 ? "40016" : "40018");
    }
    item->OnClickBtnDraw(payType);
}
