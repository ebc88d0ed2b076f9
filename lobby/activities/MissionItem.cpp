/*
 * Drives one row of the mission list, from its table data and server progress through to
 * collecting its reward. InitData ties the row to a table entry, ReadServerEntry copies the
 * server's numbers over it, and MoveToTrans parents it under the panel section that matches its
 * status. A press on the claim button sends the award request, then a task data request, and
 * Claimed finishes the job once both succeed. The status field steers all of this: 1 means
 * claimable and 2 claimed, so it has to be current before MoveToTrans runs.
 */
#include "lobby/activities/MissionItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_mission_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "server/http/AccountManager.h"

#include <algorithm>

namespace {

void Sound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void CloseOverlay() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
}

}  // namespace

MissionItem* MissionItem::Build(eng::SceneObject& parent, int index) {
    eng::SceneObject& row = Lay(parent, "MissionItem" + std::to_string(index), 0);
    HudWidgets::Text("medalValue", &row, {-420, -40}, {100, 40}, 30);
    auto* item = row.AddComp<MissionItem>();
    item->Adopt(row);
    item->medalValue = row.ChildByName("medalValue")->GetComp<eng::Label>();
    return item;
}

// InitData calls this directly and runs again on each panel refresh, so bound_ keeps a second
// listener, and with it a second claim per press, from being added.
void MissionItem::OnFirstFrame() {
    if (bound_ || !buttonClaim) return;
    bound_ = true;
    const eng::Ref<MissionItem> self(this);
    buttonClaim->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnGo();
    });
}

void MissionItem::InitData(int orderId) {
    OrderId = orderId;
    // Without a table row only OrderId changes; type, lock and button keep what they had.
    const auto* row = Row();
    if (!row) return;
    type = row->Type;
    // With UnlockLevel 5 this gives unLockType 1 and unLockLevel 5, so Locked() holds while
    // LockLevelCount is 4 or less.
    unLockType = row->UnlockLevel != 0 || row->UnlockDay != 0 ? 1 : 0;
    unLockLevel = row->UnlockLevel != 0 ? row->UnlockLevel : 0;
    BindGo();
    ReadServerEntry();
    if (PlayerData* player = GameData::PlayerData.get()) {
        const eng::Ref<MissionItem> self(this);
        auto& all = player->AllTask;
        // The same row comes through here on later refreshes, so the search keeps AllTask free of
        // duplicates.
        if (std::find(all.begin(), all.end(), self) == all.end()) all.push_back(self);
    }
    OnFirstFrame();
}

// Leaves status, targetValue and nowValue untouched when there is no reply, no track or no entry
// with this TaskId.
void MissionItem::ReadServerEntry() {
    const auto* row = Row();
    const auto& data = AccountManager::Instance()->TaskData;
    if (!row || !data || !data->body) return;
    auto read = [this, row](const auto& track) {
        if (!track || !track->task) return;
        for (const auto& entry : *track->task)
            if (entry && entry->taskId == row->TaskId) {
                status = entry->status;
                targetValue = entry->target;
                nowValue = entry->progress;
            }
    };
    if (type == 1)
        read(data->body->dailyTask);
    else
        read(data->body->weeklyTask);
}

void MissionItem::RefreshView(int refreshType) {
    if (refreshType == 1) ReadServerEntry();
    const auto* row = Row();
    point = !row ? 0 : type == 1 ? row->DailyPoint : row->WeeklyPoint;
    if (medalValue) medalValue->SetText(std::to_string(point));
    Draw([](int v) { return PlayerData::GetValueShowText(v); });
}

bool MissionItem::Locked() const { return unLockType == 1 && PlayerData::LockLevelCount < unLockLevel; }

bool MissionItem::CanClaim() const { return !Locked() && status == 1; }

// A status outside 0 to 2 yields no section, so such a row is hidden just like a locked one.
void MissionItem::MoveToTrans() {
    MissionPanel* panel = MissionPanel::Instance();
    eng::SceneObject* section = panel ? panel->GetTrans(status, type) : nullptr;
    if (Locked() || !section) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetParent(section, false);
    Owner().SetActive(true);
}

void MissionItem::OnClickBtnGo() {
    Sound(32);
    if (!buttonClaim) return;
    // Disabled before the animation and the requests so that a second tap cannot start another
    // claim; the early exits, failed and landed switch it back on.
    buttonClaim->SetInteractable(false);
    const eng::Ref<MissionItem> self(this);
    auto claim = [self] {
        if (!self) return;
        auto enable = [self] {
            if (self && self->buttonClaim) self->buttonClaim->SetInteractable(true);
        };
        if (self->status != 1) {
            enable();
            return;
        }
        const auto* row = self->Row();
        if (!row) {
            enable();
            return;
        }
        LobbyUIController* hub = LobbyUIController::Instance();
        if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
        // Shared by both requests, so whichever fails takes the overlay down and frees the button.
        auto failed = [enable] {
            CloseOverlay();
            enable();
        };
        const int taskId = row->TaskId;
        AccountManager::Instance()->GetTaskAward(
            std::to_string(self->type), std::to_string(taskId),
            [self, taskId, failed] {
                // The award reply alone does not finish the claim: Claimed waits for the fresh
                // task data, while the analytics event goes out without waiting.
                AccountManager::Instance()->GetTaskData(
                    [self] {
                        if (self) self->Claimed();
                    },
                    failed);
                AnalysisManager::Instance()->Analysis("mission", {{"level_int", std::to_string(GameData::level_int)},
                                                                  {"mission_id", std::to_string(taskId)},
                                                                  {"mission_type", "3"}});
            },
            failed);
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(buttonClaim->GetTransform(), claim);
    else
        claim();
}

void MissionItem::Claimed() {
    status = 2;
    // Passing 2 draws without reading the server entry, so the status set above stands.
    RefreshView(2);
    MissionPanel* panel = MissionPanel::Instance();
    // Updates the totals only; the counter on screen changes when landed calls RefreshView.
    if (panel) panel->RefreshPoint(type);
    MoveToTrans();
    Sound(9);
    const eng::Ref<MissionItem> self(this);
    auto landed = [self] {
        // Closed ahead of the self check, otherwise a row destroyed in the meantime would leave
        // the overlay up.
        CloseOverlay();
        if (!self) return;
        if (MissionPanel* p = MissionPanel::Instance()) {
            p->RefreshView();
            p->RefreshRedPoint(self->type);
        }
        if (self->buttonClaim) self->buttonClaim->SetInteractable(true);
    };
    LobbyUIController* hub = LobbyUIController::Instance();
    auto* flock = hub && hub->UIFX_ItemFlock ? hub->UIFX_ItemFlock->GetComp<UIFX_ItemFlock>() : nullptr;
    eng::Vec2 end{0, 0};
    if (panel && panel->tex_MedalValue[0] && panel->tex_MedalValue[0]->Owner().Parent())
        end = UIFX_ItemFlock::CounterPoint(panel->tex_MedalValue[0].Get());
    if (panel) panel->RefreshItem();
    if (!flock) {
        landed();
        return;
    }
    flock->SpawnItem1Flock(20, {0, 0, 0}, {end.x, end.y, 0}, 4, nullptr);
    RegisterMethod("Landed", landed);
    CallLater("Landed", 0.5f);
}

void MissionItem::OnDestroyed() {
    if (PlayerData* player = GameData::PlayerData.get()) player->Clear();
}
