/*
 * Previews and requests the reset of one hero or one piece of equipment. An OpenPanel overload
 * remembers the cell in openRoleItem or openEquipItem, clears the other, and fills the window with
 * copies of the item and the expected refund. btnDownEvent sends whichever item is remembered, and
 * Replied uses the same two references to choose the hero or the equipment branch for analytics
 * and view refreshes. ClosePanel clears both references and destroys the cells, so that the next
 * opening starts empty.
 */
#include "lobby/gear/DemotionPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_gear_paper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"


#include <string>

namespace {

// The kind of change passed to ItemUpgrade; EquipInfoPanel sends 1 for a single level and 2 for
// its one-click upgrade through the same call.
constexpr int kReset = 3;

LobbyUIController* Hub() { return LobbyUIController::Instance(); }

void Overlay(bool open) { EquipInfoPanel::Overlay(open); }
void Attributes() { EquipInfoPanel::Attributes(); }

// The sum of the cost rows 1..level-1; a missing row is logged and counts 0.
template <class Row>
DemotionPanel::Refund Sum(int32_t level) {
    DemotionPanel::Refund refund;
    // Row n is the price of going from level n to n + 1, so the item's own level isn't counted:
    // level 4 adds rows 3, 2 and 1. At level 1 or below the loop doesn't run and the refund is
    // zero.
    for (int32_t n = level - 1; n >= 1; --n) {
        const Row* row = Row::GetTable(n);
        if (!row) continue;
        refund.materials += row->Amount;
        refund.coins += row->Gold;
    }
    return refund;
}

}  // namespace

DemotionPanel* DemotionPanel::Build(eng::SceneObject& panel) {
    if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
    // Child 0 the shade; child 1 the window that pops up.
    HudWidgets::Picture("Shade", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.7f});
    // Must stay the second child, because Show animates Child(1) and leaves the shade still.
    eng::SceneObject* w =
        &HudWidgets::Picture("Window", &panel, {0, 0}, {900, 820}, {0.12f, 0.15f, 0.22f, 0.98f})->Owner();
    HudWidgets::Text("Title", w, {0, 350}, {800, 60}, 40, "Reset to level 1");
    auto* p = panel.AddComp<DemotionPanel>();
    p->trans_deck = &HudWidgets::Node("trans_deck", w, {0, 170}, {200, 200})->Owner();
    eng::RectNode* root = HudWidgets::Node("trans_root", w, {0, -90}, {820, 200});
    auto* row = root->Owner().AddComp<eng::HorizontalLayout>();
    row->SetSpacing(30);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    p->trans_root = &root->Owner();
    p->btn_close = HudWidgets::Button("btn_close", w, {-180, -320}, {260, 100}, "Close", {0.45f, 0.45f, 0.5f, 1});
    p->btn_down = HudWidgets::Button("btn_down", w, {180, -320}, {260, 100}, "Reset", {0.9f, 0.4f, 0.3f, 1});
    // Bound once, before the panel can first be tapped.
    p->btn_close->OnClickEvent().AddListener([p] { p->ClosePanel(); });
    p->btn_down->OnClickEvent().AddListener([p] { p->btnDownEvent(); });
    return p;
}

DemotionPanel::Refund DemotionPanel::GearRefund(int32_t level) { return Sum<Template::static_gear_paper>(level); }

DemotionPanel::Refund DemotionPanel::HeroRefund(int32_t level) {
    return Sum<Template::static_character_upgrade>(level);
}

// Slot 2 gives item 6 and slot 6 gives item 10. Any other slot falls back to 6, including the 0
// that EquipInfoPanel::CellSlot returns for a cell with no gear row.
int32_t DemotionPanel::DrawingsItemId(int32_t slot) { return slot >= 2 && slot <= 6 ? slot + 4 : 6; }

void DemotionPanel::Show() {
    if (eng::SceneObject* window = Owner().Child(1)) UIConst::PopupAni(window->GetTransform(), nullptr);
    Owner().SetActive(true);
}

void DemotionPanel::AddReward(int32_t itemId, int32_t number) {
    // Reward cells use the patrol panel's template name when that panel is there, and RwardItem's
    // own otherwise. If the root is missing or no cell is made, the reward is left out of the
    // preview.
    const auto* patrol = LobbyUIController::FieldComp<PatrolPanel>(&LobbyUIController::PatrolPanel);
    const std::string pre = patrol ? patrol->rewardIremPre : std::string(RwardItem::kTemplate);
    if (RwardItem* cell = trans_root ? RwardItem::Make(pre, *trans_root) : nullptr) cell->initData(itemId, number, false);
}

namespace {

// One body serves both cell types: the argument's type picks the matching OpenPanel overload.
template <class Cell>
void OpenInLobbyFor(Cell* cell) {
    auto* panel = LobbyUIController::FieldComp<DemotionPanel>(&LobbyUIController::DemotionPanel);
    if (panel && cell)
        panel->OpenPanel(*cell);
    else
        GameDebug::LogError("demotion panel: no panel or no cell to reset");
}

}  // namespace

void DemotionPanel::OpenInLobby(RoleItem* roleItem) { OpenInLobbyFor(roleItem); }
void DemotionPanel::OpenInLobby(EquipItem* equipItem) { OpenInLobbyFor(equipItem); }

void DemotionPanel::OpenPanel(EquipItem& equipItem) {
    Show();
    // At most one of the two references may be set. A hero left over from an earlier opening would
    // win in btnDownEvent, which tests openRoleItem first, and the wrong item would be reset.
    openRoleItem = nullptr;
    openEquipItem = &equipItem;
    ::EquipView* view = Hub() ? Hub()->EquipView.Get() : nullptr;
    const std::string pre = view ? view->equipItemPre : std::string(EquipItem::kTemplate);
    const int32_t level = EquipInfoPanel::CellLevel(equipItem);
    const bool worn = EquipInfoPanel::CellWorn(equipItem);
    // Makes a copy of the item that differs only in its level, once for the present state and once
    // for level 1. A missing parent or a failed Make gives null, and that copy is skipped.
    const auto cellAt = [&](eng::SceneObject* parent, int32_t lv) {
        EquipItem* cell = parent ? EquipItem::Make(pre, *parent) : nullptr;
        if (!cell) return cell;
        cell->InitData(equipItem.ItemId, equipItem.WeaponId, worn, lv, int(equipItem.QualityType), false);
        cell->setBtnClick(false);
        return cell;
    };
    cellAt(trans_deck.Get(), level);
    if (EquipItem* low = cellAt(trans_root.Get(), 1)) low->GetTransform().SetLocalScale(eng::Vec3(0.9f));
    const Refund refund = GearRefund(level);
    coinNumber = refund.coins;
    drawingsNumber = refund.materials;
    AddReward(DrawingsItemId(EquipInfoPanel::CellSlot(equipItem)), drawingsNumber);
    AddReward(3, coinNumber);
}

void DemotionPanel::OpenPanel(RoleItem& roleItem) {
    Show();
    // Cleared so that the references name just this hero.
    openEquipItem = nullptr;
    openRoleItem = &roleItem;
    ::RoleView* view = Hub() ? Hub()->RoleView.Get() : nullptr;
    const std::string pre = view ? view->roleItemPre : std::string("UI/RoleItem");
    // The hero counterpart of the equipment copy: same item, hero and quality, with the level
    // given by the caller.
    const auto cellAt = [&](eng::SceneObject* parent, int32_t lv) {
        RoleItem* cell = parent ? RoleItem::Make(pre, *parent) : nullptr;
        if (cell) cell->Init(roleItem.ItemId, roleItem.CharId, lv, int(roleItem.QualityType));
        return cell;
    };
    cellAt(trans_deck.Get(), roleItem.Level);
    if (RoleItem* low = cellAt(trans_root.Get(), 1)) low->GetTransform().SetLocalScale(eng::Vec3(0.9f));
    const Refund refund = HeroRefund(roleItem.Level);
    expNumber = refund.materials;
    coinNumber = refund.coins;
    // Item 5 stands for the exp bottles and item 3 for the coins; the equipment overload uses 3
    // for its coins too.
    AddReward(5, expNumber);
    AddReward(3, coinNumber);
}

void DemotionPanel::btnDownEvent() {
    if (!btn_down) return;
    // Disabled before the click animation, so that a second tap can't send another reset. Each
    // outcome that leaves the panel in use must enable it again: nothing to reset, a failed
    // request, and the reply.
    btn_down->SetInteractable(false);
    const eng::Ref<DemotionPanel> self(this);
    // The item is read when the animation has finished, not at the tap. If the panel was closed in
    // between, both references are null, the id is 0 and no request goes out.
    const auto send = [self] {
        if (!self) return;
        const int32_t id = self->openRoleItem   ? self->openRoleItem->ItemId
                           : self->openEquipItem ? self->openEquipItem->ItemId
                                                 : 0;
        if (id == 0) {
            GameDebug::LogError("demotion: nothing to reset");
            if (self->btn_down) self->btn_down->SetInteractable(true);
            return;
        }
        Overlay(true);
        // The loading overlay opened just before is closed by both callbacks, in Replied on
        // success and in the failure handler otherwise. A new exit path must close it too.
        AccountManager::Instance()->ItemUpgrade(
            id, kReset,
            [self] {
                if (self) self->Replied();
            },
            [self] {
                Overlay(false);
                if (self && self->btn_down) self->btn_down->SetInteractable(true);
            });
    };
    if (LobbyUIController* hub = Hub())
        hub->ClickAni(btn_down->GetTransform(), send);
    else
        send();
}

void DemotionPanel::Replied() {
    if (btn_down) btn_down->SetInteractable(true);
    Overlay(false);
    Attributes();
    // The detail panels may still be showing the item with its old level, so an open one is closed
    // here.
    if (auto* info = LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel))
        if (info->Owner().ActiveSelf()) info->ClosePanel();
    if (auto* info = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel))
        if (info->Owner().ActiveSelf()) info->ClosePanel();

    // The reply or its body may be null. The refund is then taken as 0 coins and no items, and the
    // refreshes below still run.
    const auto& reply = AccountManager::Instance()->ItemUpgradeData;
    const auto body = reply ? reply->body : nullptr;
    const int32_t gold = body ? body->gold : 0;
    const std::string level = std::to_string(GameData::level_int);
    LobbyUIController* hub = Hub();
    // Everything that isn't a hero takes the equipment branch, so the cell itself is checked again
    // further down before it is read.
    if (!openRoleItem) {
        PlayerData::UseGetGameCoin("gt_get_res", "coin", "10035", "3", std::to_string(gold),
                                   std::to_string(PlayerData::Coin));
        if (body) PlayerData::AnalysisGet(body->backpack, 35);
        if (EquipItem* item = openEquipItem.Get()) {
            AnalysisManager::Instance()->Analysis(
                "equipment_upgrade", {{"equipment_id", item->WeaponId},
                                      {"level_int", level},
                                      {"upgrade_type", "3"},
                                      {"after_level", std::to_string(EquipInfoPanel::CellLevel(*item))},
                                      {"after_quality", std::to_string(int(item->QualityType))},
                                      {"is_use", EquipInfoPanel::CellWorn(*item) ? "1" : "0"}});
        }
        if (hub && hub->EquipView) hub->EquipView->RefreshEquipItems(hub->EquipView->sortIndex, nullptr);
    } else {
        PlayerData::UseGetGameCoin("gt_get_res", "coin", "10029", "3", std::to_string(gold),
                                   std::to_string(PlayerData::Coin));
        if (body) PlayerData::AnalysisGet(body->backpack, 29);
        RoleItem* hero = openRoleItem.Get();
        AnalysisManager::Instance()->Analysis(
            "character_upgrade", {{"character_id", hero->CharId},
                                  {"level_int", level},
                                  {"upgrade_type", "3"},
                                  {"after_level", std::to_string(hero->Level)},
                                  {"after_quality", std::to_string(int(hero->QualityType))},
                                  {"is_use", PlayerData::NowUseRoleItem.Get() == hero ? "1" : "0"}});
        if (hub && hub->RoleView) {
            hub->RoleView->RefreshRoleItems(hub->RoleView->sortIndex, nullptr);
            hub->RoleView->RefreshRoleInfos();
        }
    }
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    // Copied out of the reply, so a missing backpack list becomes an empty one and the pop-up can
    // still be given the coins.
    std::vector<eng::Shared<Backpack>> entries;
    if (body && body->backpack) entries = *body->backpack;
    if (pop)
        pop->OpenPanel(entries, gold, [] {
            if (LobbyUIController* h = Hub()) h->RefreshEquipRedDot();
        });
    else
        ClosePanel();
}

// Cleans up for the next opening, which adds its cells to the same two parents without emptying
// them first.
void DemotionPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    openRoleItem = nullptr;
    openEquipItem = nullptr;
    Owner().SetActive(false);
    for (const auto& parent : {trans_root, trans_deck}) {
        if (!parent) continue;
        // Goes from the last child to the first, because destroying a child at once shifts the
        // ones after it; counting upwards would skip every second cell.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) eng::SceneObject::DestroyNow(parent->Child(i));
    }
    if (LobbyUIController* hub = Hub(); hub && hub->RoleView) hub->RoleView->RefreshRoleInfos();
    Attributes();
}
