/*
 * Draws the heading of a group of elite levels. InitData compares the player's level count with
 * the group's unlocking main level, then writes either that level's number and name or the unlock
 * condition, and RefreshView shades the heading while the group is locked.
 */
#include "lobby/activities/EliteLevelTitle.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyCanvas.h"

namespace {

using W = HudWidgets;

std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

}  // namespace

void EliteLevelTitle::Register() {
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta({LobbyCanvas::kReferenceWidth, kHeight});
        W::Picture("Bg", &root, {0, 0}, {LobbyCanvas::kReferenceWidth - 60, kHeight - 10}, {0.3f, 0.22f, 0.4f, 1});
        auto* title = root.AddComp<EliteLevelTitle>();
        title->tex_Info = W::Text("tex_Info", &root, {0, 0}, {900, 80}, 44);
        title->obj_LockBG = &W::Picture("obj_LockBG", &root, {0, 0}, {LobbyCanvas::kReferenceWidth - 60, kHeight - 10},
                                        {0, 0, 0, 0.55f})
                                 ->Owner();
        title->obj_LockBG->SetActive(false);
    });
}

// A text without the mark is returned whole, since find then gives npos and substr takes
// everything. "Clear level %s first" gives "Clear level ".
std::string EliteLevelTitle::BeforeMark(const std::string& text) { return text.substr(0, text.find("%s")); }

void EliteLevelTitle::InitData(int32_t orderId) {
    // Only the width is set again; the height the rect already has is kept.
    if (auto* rect = Owner().GetComp<eng::RectNode>())
        rect->SetSizeDelta({LobbyCanvas::kReferenceWidth, rect->SizeDelta().y});
    OrderId = orderId;
    const auto* row = Template::static_level_data::Tables.Get(orderId);
    if (!row) return;
    // UnlockLevel is text in the table; when no number can be read from it, 0 is used.
    const int32_t unlock = ZarnAlgo::GetNumFromString(row->UnlockLevel).value_or(0);
    // isLock is 1 for an open group. The count must pass the level, not just reach it: with unlock
    // 10, a count of 10 is still locked and 11 opens the group.
    isLock = PlayerData::LockLevelCount > unlock ? 1 : 0;
    std::string text;
    if (isLock == 1) {
        const auto* level = Template::static_level_info::GetTable(unlock, false);
        // A missing main level is only logged; the title then shows the number with an empty name,
        // such as "10. ".
        if (!level) GameDebug::LogError("elite levels: no main level " + row->UnlockLevel + " for a group title");
        text = row->UnlockLevel + ". " + (level ? Localised(level->Name) : std::string());
    } else {
        // The number is put at the end of the cut text, so words after the mark are dropped:
        // "Clear level %s first" with 10 reads "Clear level 10".
        text = BeforeMark(Localised(row->UnlockDesc)) + row->UnlockLevel;
    }
    if (tex_Info) tex_Info->SetText(text);
    RefreshView();
}

void EliteLevelTitle::RefreshView() {
    if (obj_LockBG) obj_LockBG->SetActive(isLock == 0);
}
