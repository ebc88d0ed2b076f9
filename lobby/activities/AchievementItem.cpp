/*
 * Shows achievement tasks as rows and lets the player claim them. Neighbouring table rows with the
 * same task group form a chain, and AssignChains hands each chain to one item, which InitData
 * fills from the table or the server's task list. A click on a claimable item sends a request; its
 * reply moves the item on through Got, redraws it and places it in the section for its new status.
 * Status 1 can be claimed and 2 is claimed.
 */
#include "lobby/activities/AchievementItem.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "battle/flow/HudWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kHiddenGroup = 401;

bool Shown(const Template::static_mission_data& row) { return row.Type == 3 && row.TaskGroup != kHiddenGroup; }

// Text that does not start with a number gives 0.
int Number(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

AchievementItem* AchievementItem::Build(eng::SceneObject& parent, int index) {
    eng::SceneObject& row = Lay(parent, "AchievementItem" + std::to_string(index), 0);
    auto* item = row.AddComp<AchievementItem>();
    item->Adopt(row);
    item->rewardTrans = &HudWidgets::Node("rewardTrans", &row, {-420, 0}, {100, 100})->Owner();
    return item;
}

int AchievementItem::ChainCount() {
    // Only the previous shown row's group is compared, so a chain's rows must stand together:
    // groups 7, 7, 8 count as 2 chains, but 7, 8, 7 as 3.
    int chains = 0, group = -1;
    const int rows = Template::static_mission_data::Tables.Count();
    for (int r = 1; r <= rows; ++r) {
        const auto* row = Template::static_mission_data::GetTable(r);
        if (!row || !Shown(*row) || row->TaskGroup == group) continue;
        group = row->TaskGroup;
        ++chains;
    }
    return chains;
}

void AchievementItem::AssignChains(const std::vector<eng::Ref<AchievementItem>>& rows) {
    const auto& data = AccountManager::Instance()->TaskData;
    const auto& listed = data && data->body ? data->body->achievement : nullptr;
    const int n = listed ? int(listed->size()) : 0;
    const int count = Template::static_mission_data::Tables.Count();
    std::size_t c = 0;
    bool open = true;  // no row of the current chain matched yet
    auto fill = [&rows, &c](int r, bool finish) {
        // The slot advances even when there is no item for it, so chain and item positions stay in
        // step and surplus chains are passed over.
        if (c < rows.size() && rows[c]) rows[c]->InitData(r, finish);
        ++c;
    };
    for (int r = 1; r <= count; ++r) {
        const auto* row = Template::static_mission_data::GetTable(r);
        if (!row || !Shown(*row)) continue;
        const auto* next = r < count ? Template::static_mission_data::GetTable(r + 1) : nullptr;
        const bool endsChain = !next || next->TaskGroup != row->TaskGroup;
        bool matched = false;
        // For a chain of tasks A, B, C with B listed, B fills the item and closes the chain, so C
        // fills nothing and, as the last row, opens the next chain. With none of them listed, the
        // chain is still open at C, which is then shown as claimed.
        for (int k = 0; k < n; ++k) {
            const auto& entry = (*listed)[std::size_t(k)];
            if (entry && entry->taskId == row->TaskId) {
                fill(r, false);
                open = false;
                matched = true;
            } else if (k == n - 1 && endsChain) {
                if (open && !matched) fill(r, true);
                open = true;
            }
        }
        // With no chain listed at all, every chain shows its last row claimed.
        if (n == 0 && endsChain) fill(r, true);
        // A chain matched by the last entry ends here: the next chain starts open.
        if (matched && endsChain) open = true;
    }
}

void AchievementItem::OnFirstFrame() {
    // InitData calls this each time it fills the item, so the flag keeps a click from being bound
    // twice. Without a button the flag stays unset and a later call can still bind.
    if (bound_ || !buttonClaim) return;
    bound_ = true;
    const eng::Ref<AchievementItem> self(this);
    buttonClaim->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnGo();
    });
}

void AchievementItem::InitData(int orderId, bool Finish) {
    OrderId = orderId;
    const auto* row = Row();
    if (!row) return;
    type = row->Type;
    BindGo();
    if (Finish) {
        status = 2;
        // A finished row has no server entry to read, so the table's target serves as both
        // numbers: "30" shows 30 of 30.
        targetValue = nowValue = Number(row->Target);
    } else {
        ReadServerEntry();
    }
    if (PlayerData* player = GameData::PlayerData.get()) {
        const eng::Ref<AchievementItem> self(this);
        auto& all = player->AllAch;
        // An item can be filled more than once, so it is added only if the list does not hold it
        // yet.
        if (std::find(all.begin(), all.end(), self) == all.end()) all.push_back(self);
    }
    if (isFirst && rewardTrans) {
        // The icon of the first task the row receives; it stays when the row moves on.
        LobbyUIController* hub = LobbyUIController::Instance();
        const auto ids = TabGet::Get_static_reward_data_ORDERIDs(row->Reward);
        if (hub && !ids.empty()) {
            hub->ShowRewardItem(*LobbyUIController::GetItemToReward({row->Reward}), *rewardTrans);
            for (eng::SceneObject* icon : rewardTrans->Children()) icon->GetTransform().SetLocalScale({0.6f, 0.6f, 0});
        }
        isFirst = false;
    }
    OnFirstFrame();
}

void AchievementItem::ReadServerEntry() {
    const auto* row = Row();
    const auto& data = AccountManager::Instance()->TaskData;
    // Without a task list the fields keep their earlier values.
    if (!row || !data || !data->body || !data->body->achievement) return;
    const auto& list = *data->body->achievement;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k] && list[k]->taskId == row->TaskId) {
            status = list[k]->status;
            targetValue = list[k]->target;
            nowValue = list[k]->progress;
            // Got uses this position to find the item's entry in the claim reply, so it has to
            // come from the list read last. The loop does not stop at a match: of duplicate
            // entries the last one counts.
            index = int(k);
        }
}

void AchievementItem::RefreshView(int refreshType) {
    // Type 1 reads the server's list again, except for claimed rows, which keep what they have.
    // After a claim the caller passes 2, so the values Got has just set are not overwritten from
    // the list.
    if (refreshType == 1 && status != 2) ReadServerEntry();
    Draw([](int v) { return std::to_string(v); });
}

void AchievementItem::Got() {
    const auto& reply = AccountManager::Instance()->GetTaskAwardData;
    if (!reply || !reply->body || !reply->body->achievement) return;
    const auto& list = *reply->body->achievement;
    if (index < 0 || index >= int(list.size()) || !list[std::size_t(index)]) {
        GameDebug::LogError("achievements: the claim reply lists no entry " + std::to_string(index));
        return;
    }
    const auto& entry = *list[std::size_t(index)];
    const int count = Template::static_mission_data::Tables.Count();
    // Searches from the current row onwards, as the reply may name a later task of the chain: from
    // row 12, an entry for row 13's task moves the item to 13. If no row fits, the item keeps its
    // row and values.
    for (int i = OrderId; i <= count; ++i) {
        const auto* row = Template::static_mission_data::GetTable(i);
        if (!row || row->TaskId != entry.taskId) continue;
        OrderId = i;
        status = entry.status;
        targetValue = entry.target;
        nowValue = entry.progress;
    }
}

void AchievementItem::MoveToPool() {
    MissionPanel* panel = MissionPanel::Instance();
    if (panel && panel->achPool) Owner().SetParent(panel->achPool.Get(), false);
    Owner().SetActive(false);
}

void AchievementItem::MoveToTrans() {
    MissionPanel* panel = MissionPanel::Instance();
    // The status picks the section, so this has to run after the status has changed. Table rows
    // count from 1, which leaves 0 for an item without a task.
    eng::SceneObject* section = panel && OrderId ? panel->GetTrans(status, type) : nullptr;
    if (!section) return;  // a row no chain was given stays parked
    Owner().SetParent(section, false);
    Owner().SetActive(true);
}

void AchievementItem::OnClickBtnGo() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
    if (!buttonClaim) return;
    // Locked before the request so that a second tap cannot send a second claim.
    buttonClaim->SetInteractable(false);
    const eng::Ref<eng::Button> button = buttonClaim;
    // Holds the button rather than the item, and tests it, because the reply may come after either
    // has gone.
    auto enable = [button] {
        if (button) button->SetInteractable(true);
    };
    const auto* row = Row();
    if (status != 1 || !row) {
        enable();
        return;
    }
    // Taken before the request, because Got may move the item to the next task while the analysis
    // must name the one claimed.
    const int taskId = row->TaskId;
    const eng::Ref<AchievementItem> self(this);
    AccountManager::Instance()->GetTaskAward(
        std::to_string(type), std::to_string(taskId),
        [self, taskId, enable] {
            // Comes before the test of the item, so the task list is fetched again even if the
            // item is gone.
            AccountManager::Instance()->GetTaskData(nullptr);
            if (!self) return;
            // Set before Got, which may return early; the item then shows as claimed. Otherwise
            // Got replaces it with the status of the entry it finds.
            self->status = 2;
            self->Got();
            self->RefreshView(2);
            self->MoveToTrans();
            MissionPanel* panel = MissionPanel::Instance();
            if (panel) panel->RefreshItem();
            const auto& reply = AccountManager::Instance()->GetTaskAwardData;
            // A reply without a reward gives an empty one, so the steps below still run and the
            // button is released.
            const Reward reward = reply && reply->body && reply->body->reward ? *reply->body->reward : Reward{};
            PlayerData::AnalysisGet(reward, 9);
            // Goes to the popup as its callback, or runs at once when there is none; on this path
            // it is what frees the button again.
            auto close = [enable] {
                if (MissionPanel* p = MissionPanel::Instance()) p->RefreshRedPoint(3);
                enable();
            };
            LobbyUIController* hub = LobbyUIController::Instance();
            auto* popup = hub && hub->RewardOnLobbyPanel ? hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>() : nullptr;
            if (popup)
                popup->OpenPanel(reward, 1, close);
            else
                close();
            AnalysisManager::Instance()->Analysis("mission", {{"level_int", std::to_string(GameData::level_int)},
                                                              {"mission_id", std::to_string(taskId)},
                                                              {"mission_type", "3"}});
        },
        // Refused or given up: the row stays claimable and its button usable.
        enable);
}

void AchievementItem::OnDestroyed() {
    if (PlayerData* player = GameData::PlayerData.get()) player->Clear();
}
