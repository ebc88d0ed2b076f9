/*
 * Builds an artifact cell from code and redraws it from a few stored numbers. Build lays out the
 * parts and leaves the cell hidden; InitData binds it to an artifact row, sets the icons and
 * passes a matching cached record to RefreshView. RefreshView copies the record into the fields,
 * derives canUnLock and canUpgrade from them and switches the marks. A tap goes through
 * OnClickBtnSelect to the owner's OnSelected. The owner supplies Pool, Content, ItemBG and
 * ItemLvPos, and Move shows or hides the cell by changing its holder.
 */
#include "lobby/gear/TreasureItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/ReplyCommon.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr float kS = TreasureItem::kSize;
constexpr float kChangeFxTime = 0.4f;

eng::SceneObject* Mark(const char* name, eng::SceneObject* cell, eng::Vec2 at, eng::Vec2 size, eng::Color color) {
    // Marks let taps through to the background, which carries the button, and start hidden until a
    // state turns them on.
    eng::Image* image = W::Picture(name, cell, at, size, color);
    image->SetRaycastTarget(false);
    image->Owner().SetActive(false);
    return &image->Owner();
}

}  // namespace

TreasureItem* TreasureItem::Build(eng::SceneObject& parent) {
    eng::RectNode* rect = W::Node("TreasureItem", &parent, {0, 0}, {kS, kS});
    eng::SceneObject* cell = &rect->Owner();
    auto* item = cell->AddComp<TreasureItem>();
    item->img_BG = W::Picture("img_BG", cell, {0, 0}, {kS, kS}, {0.3f, 0.34f, 0.48f, 1});
    item->img_Icon = W::Picture("img_Icon", cell, {0, 8}, {kS - 50, kS - 50});
    item->img_Icon->SetRaycastTarget(false);
    // With kS at 200 this is (-70, 70), the top left corner; the red dot below sits at (82, 82),
    // the top right.
    item->obj_Match = &W::Node("obj_Match", cell, {-kS / 2 + 30, kS / 2 - 30}, {56, 56})->Owner();
    item->img_Match = W::Picture("img_Match", item->obj_Match.Get(), {0, 0}, {50, 50});
    item->img_Match->SetRaycastTarget(false);
    item->obj_MatchMask = Mark("obj_MatchMask", cell, {0, 0}, {kS, kS}, {0, 0, 0, 0.55f});
    item->obj_Lock = Mark("obj_Lock", cell, {0, 0}, {70, 80}, {0.55f, 0.55f, 0.6f, 1});
    item->obj_UnLock = Mark("obj_UnLock", cell, {0, -kS / 2 + 22}, {kS - 20, 36}, {0.2f, 0.8f, 0.35f, 1});
    // The selection frame is 212 wide, so it shows 6 units beyond the cell on each side; the
    // change effect, at 224, shows 12.
    item->obj_Select = Mark("obj_Select", cell, {0, 0}, {kS + 12, kS + 12}, {1, 0.85f, 0.2f, 0.45f});
    item->obj_ChangeFx = Mark("obj_ChangeFx", cell, {0, 0}, {kS + 24, kS + 24}, {1, 1, 1, 0.6f});
    item->img_RedPonit = W::Picture("img_RedPonit", cell, {kS / 2 - 18, kS / 2 - 18}, {30, 30}, {0.9f, 0.15f, 0.15f, 1});
    item->img_RedPonit->SetRaycastTarget(false);
    item->img_RedPonit->Owner().SetActive(false);
    eng::RectNode* lv = W::Node("LevelBG", cell, {0, -kS / 2 + 22}, {90, 36});
    item->tex_Level = W::Text("tex_Level", &lv->Owner(), {0, 0}, {90, 36}, 26);
    item->tex_Level->SetRich(true);
    item->tex_Level->SetRaycastTarget(false);
    // The button is the background itself: the whole cell takes the tap.
    item->img_BG->SetRaycastTarget(true);
    item->btn_Select = item->img_BG->Owner().AddComp<eng::Button>();
    const eng::Ref<TreasureItem> self(item);
    item->btn_Select->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnSelect();
    });
    // OpenChangeFx schedules the close by this name, so the two strings must stay equal.
    item->RegisterMethod("CloseChangeFx", [self] {
        if (self) self->CloseChangeFx();
    });
    cell->SetActive(false);
    return item;
}

void TreasureItem::InitData(int32_t orderId, int32_t isShow, int32_t type) {
    const auto* row = Template::static_artifact_data::GetTable(orderId);
    if (!row) return;  // the table names the missing row
    OrderId = orderId;
    charId = row->Id;
    // OrderID is the card's row in the weapon or the buff table, while OrderId is the artifact's
    // row. The two differ by case alone and are not interchangeable.
    OrderID = type == 1 ? TabGet::Get_static_Weapon_attribute_ORDERID(charId) : TabGet::Get_static_buff_data_ORDERID(charId);
    IsShow = isShow;
    Type = type;
    const bool weapon = type == 1;
    if (img_Icon)
        img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId + (weapon ? "A" : ""), {kS - 50, kS - 50}));
    if (obj_Match) obj_Match->SetActive(weapon);
    if (img_Match) {
        const auto* card = weapon ? Template::static_weapon_attribute::GetTable(OrderID) : nullptr;
        // A passive card, or a weapon without a row, gets a null sprite, which drops the picture
        // of an earlier binding.
        img_Match->SetSprite(card ? eng::Sprite::LoadOrPlaceholder("Icons/" + card->Formula, {50, 50}) : nullptr);
    }
    const auto& data = AccountManager::Instance()->ArtifactData;
    // The loop does not stop at a match, so with duplicate ids the last record's state is the one
    // that stays.
    if (data && data->body && data->body->artifact)
        for (const auto& record : *data->body->artifact)
            if (record && record->id == charId) RefreshView(record.get());
}

void TreasureItem::RefreshView(const Artifact* art, const std::function<void()>& act) {
    // Without a record the stored fields are redrawn as they are, which suits a change of ItemBG
    // or ItemLvPos.
    if (art) {
        isLock = art->level > 0 ? 1 : 0;
        Level = art->level;
        progress = art->progress;
        target = art->target;
        targetType = art->targetType;
        status = art->status;
    }
    // Progress 3 of 5 allows nothing at any level. At 5 of 5, level 0 can be unlocked, level 4 can
    // be upgraded and level 10 can do neither.
    if (progress < target) {
        canUnLock = canUpgrade = 0;
    } else if (Level > 0) {
        canUnLock = 0;
        canUpgrade = Level == kMaxLevel ? 0 : 1;
    } else {
        canUnLock = 1;
        canUpgrade = 0;
    }
    // isLock is 1 for an owned artifact, so the padlock and shade show when it is neither owned
    // nor ready to unlock. At level 0 with 5 of 5 the green bar shows instead.
    const bool dim = isLock == 0 && canUnLock == 0;
    if (obj_MatchMask) obj_MatchMask->SetActive(dim);
    if (obj_Lock) obj_Lock->SetActive(dim);
    if (obj_UnLock) obj_UnLock->SetActive(canUnLock == 1);
    if (img_RedPonit)
        img_RedPonit->Owner().SetActive(IsShow == 1 && CanUpgradeOrCanUnLock() && Level != kMaxLevel);
    if (tex_Level) {
        tex_Level->SetText(std::to_string(Level));
        // The label's holder is moved, not the label. This replaces the place given in Build, so
        // ItemLvPos has to be set before the first refresh.
        if (eng::SceneObject* holder = tex_Level->Owner().Parent())
            if (auto* rect = holder->GetComp<eng::RectNode>()) rect->SetAnchoredPosition(ItemLvPos);
    }
    if (img_BG && ItemBG) img_BG->SetSprite(ItemBG);
    Owner().SetName(canUnLock == 1 ? "UnLockTreasureItem" : "TreasureItem");
    // Runs last, so the callback sees the new flags and marks.
    if (act) act();
}

void TreasureItem::Move(int32_t type) {
    // Any other type, or a holder that is not set, leaves the cell where it is.
    if (type == 1 && Pool) {
        Owner().SetParent(Pool.Get(), false);
        Owner().SetActive(false);
    } else if (type == 2 && Content) {
        Owner().SetParent(Content.Get(), false);
        Owner().SetAsLastSibling();
        Owner().SetActive(true);
    }
}

void TreasureItem::OpenSelectFx() {
    if (obj_Select) obj_Select->SetActive(true);
}

void TreasureItem::CloseSelectFx() {
    if (obj_Select) obj_Select->SetActive(false);
}

void TreasureItem::CloseBtnEnabled(bool enabled) {
    if (btn_Select) btn_Select->SetInteractable(enabled);
}

void TreasureItem::OpenChangeFx() {
    if (obj_ChangeFx) obj_ChangeFx->SetActive(true);
    CallLater("CloseChangeFx", kChangeFxTime);
}

void TreasureItem::CloseChangeFx() {
    if (obj_ChangeFx) obj_ChangeFx->SetActive(false);
}

void TreasureItem::OnClickBtnSelect() {
    LobbyUIController* hub = LobbyUIController::Instance();
    const eng::Ref<TreasureItem> self(this);
    // The click animation may outlast the cell, so the callback tests the reference, and also
    // OnSelected, before using them.
    auto then = [self] {
        if (self && self->OnSelected) self->OnSelected(*self);
    };
    if (hub && btn_Select) hub->ClickAni(btn_Select->GetTransform(), then);
    else then();
}
