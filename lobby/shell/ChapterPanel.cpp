/*
 * Shows what one record box holds and lets the player claim it. OpenPanel looks up the box's award
 * row, fills root with a cell for each usable reward row and keeps the player's level entry in
 * openItemData. GetRward reads that entry to decide whether a claim may be sent, so it depends on
 * an earlier OpenPanel. A successful claim updates the entry and ends in ClosePanel, which
 * destroys the cells again.
 */
#include "lobby/shell/ChapterPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

}  // namespace

ChapterPanel* ChapterPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0});
    ChapterPanel* chapter = panel.AddComp<ChapterPanel>();
    // Child 0 the shade, child 1 the body that pops up.
    W::Picture("Mask", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.7f});
    eng::SceneObject* body = &W::Picture("BG", &panel, {0, 0}, {860, 700}, {0.15f, 0.19f, 0.3f, 0.98f})->Owner();
    eng::RectNode* row = W::Node("root", body, {0, 60}, {780, 200});
    auto* layout = row->Owner().AddComp<eng::HorizontalLayout>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    chapter->root = &row->Owner();
    chapter->Btn_close = W::Button("Btn_close", body, {370, 290}, {90, 90}, "X", {0.6f, 0.25f, 0.25f, 1});
    chapter->Btn_get = W::Button("Btn_get", body, {0, -250}, {320, 110}, "OK", {0.25f, 0.6f, 0.35f, 1});
    chapter->Btn_close->SetInteractable(false);  // until the first opening's pop-up ends
    panel.SetActive(false);
    return chapter;
}

void ChapterPanel::OnFirstFrame() {
    const eng::Ref<ChapterPanel> self(this);
    if (Btn_close) {
        Btn_close->OnClickEvent().AddListener([self] {
            if (self) self->ClosePanel();
        });
        Btn_close->SetInteractable(false);
    }
    if (Btn_get)
        Btn_get->OnClickEvent().AddListener([self] {
            if (self) self->GetRward();
        });
}

void ChapterPanel::OpenPanel(int levelId, int boxIndex) {
    openlevel = levelId;
    openBox = boxIndex;
    const eng::Ref<ChapterPanel> self(this);
    // The body is taken by position, so a child added before it in Build would make the wrong
    // object pop up.
    if (eng::SceneObject* body = Owner().Child(1))
        UIConst::PopupAni(body->GetTransform(), [self] {
            if (self && self->Btn_close) self->Btn_close->SetInteractable(true);
        });
    Owner().SetActive(true);
    if (Btn_get) Btn_get->SetInteractable(true);

    // An order of 0 or less means there is no award row; the panel still opens, without cells.
    const int order = TabGet::Get_static_award_level_ORDERID(levelId, boxIndex);
    const auto* award = order > 0 ? Template::static_award_level::GetTable(order, false) : nullptr;
    if (!award) GameDebug::LogError(fmt::format("chapter box: no reward row for level {} box {}", levelId, boxIndex));
    if (award && root)
        for (int id : TabGet::Get_static_reward_data_ORDERIDs(award->RewardId)) {
            const auto* row = Template::static_reward_data::GetTable(id, false);
            RwardItem* cell = row ? RwardItem::Make(rewardItemPre, *root) : nullptr;
            if (!cell) continue;
            cell->initData(row->ItemId, row->ItemMaxNum, row->ItemType, row->ItemQuality, false);
            rwardItems.emplace_back(cell);
        }
    // Cleared first, so that a level missing from AllLevelMap does not leave the previous
    // opening's entry to be claimed.
    openItemData = nullptr;
    for (const auto& entry : PlayerData::AllLevelMap)
        if (entry && entry->LevelId == levelId) openItemData = entry;
}

void ChapterPanel::ClosePanel() {
    if (Btn_close) Btn_close->SetInteractable(false);
    Owner().SetActive(false);
    for (const auto& cell : rwardItems)
        if (cell) eng::SceneObject::Destroy(&cell->Owner());
    rwardItems.clear();
}

void ChapterPanel::GetRward() {
    // The states are indexed from 0, so box 2 is read from box[1]. Only "1" lets the claim go out;
    // with any other state the press does nothing.
    if (!openItemData || openBox < 1 || openBox > 3 || openItemData->box[std::size_t(openBox - 1)] != "1") return;
    // Off while the request runs, so a second press sends no second claim; the last callback turns
    // it on again.
    if (Btn_get) Btn_get->SetInteractable(false);
    const eng::Ref<ChapterPanel> self(this);
    // Entry and box number are captured now, because another OpenPanel may change the members
    // before the answer arrives.
    const std::shared_ptr<ItemData> entry = openItemData;
    const int box = openBox;
    // The first callback writes to position 2 * box - 1, which is 1, 3 or 5 for boxes 1, 2 and 3.
    AccountManager::Instance()->ReceiveLevelAward(
        openlevel, openBox,
        [self, entry, box] {
            // The claimed box reads claimed here too, so the bar offers it no more.
            entry->RefreshAccountBoxData(2 * box - 1, "2");
            entry->RefreshData();
            if (self) self->ClosePanel();
        },
        [self] {
            if (self && self->Btn_get) self->Btn_get->SetInteractable(true);
        });
}
