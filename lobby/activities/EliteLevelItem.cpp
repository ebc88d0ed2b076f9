/*
 * Fills and draws the cell of one elite level. Register stores a template that builds the cell's
 * widgets and wires its tap; InitData then looks the level up in the cached elite reply to set
 * isLock and Status, and RefreshView turns those two into what is seen and tappable. A tap plays
 * the animation and opens EliteLevelInfoPanel with the ids InitData stored.
 */
#include "lobby/activities/EliteLevelItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/LevelRecords.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/EliteLevelInfoPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <string>

namespace {

using W = HudWidgets;

// Two steps: the language list turns the key into an order id, and that id fetches the text.
std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void EliteLevelItem::Register() {
    // A second call changes nothing, so the template can be registered from several places.
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta(kSize);
        auto* cell = root.AddComp<EliteLevelItem>();
        eng::Image* bg = W::Picture("btn_Select", &root, {0, 0}, kSize, {0.25f, 0.3f, 0.45f, 1});
        bg->SetRaycastTarget(true);
        cell->btn_Select = bg->Owner().AddComp<eng::Button>();
        cell->img_LevelIcon = W::Picture("img_LevelIcon", &root, {0, 20}, {220, 200});
        cell->img_DifficultyIcon = W::Picture("img_DifficultyIcon", &root, {-100, 100}, {90, 60});
        cell->elite = eng::Sprite::LoadOrPlaceholder("UI/elite_badge", {90, 60});
        cell->crazy = eng::Sprite::LoadOrPlaceholder("UI/crazy_badge", {90, 60});
        cell->obj_Tip = &W::Picture("obj_Tip", &root, {0, 0}, kSize, {0, 0, 0, 0.55f})->Owner();
        cell->img_Got = &W::Picture("img_Got", &root, {0, 20}, {120, 120}, {0.3f, 0.85f, 0.4f, 1})->Owner();
        W::Text("Text", cell->img_Got.Get(), {0, 0}, {120, 120}, 72, "\u2713");
        cell->tex_Condition = W::Text("tex_Condition", &root, {0, -100}, {280, 70}, 28);
        const eng::Ref<EliteLevelItem> self(cell);
        cell->btn_Select->OnClickEvent().AddListener([self] {
            if (self) self->OnClickBtnSeletct();
        });
    });
}

// Only the first "%s" is replaced: "Clear level %s" with level 12 becomes "Clear level 12", the +
// 2 skipping the mark itself. Other difficulties, and texts without the mark, come back unchanged.
std::string EliteLevelItem::ConditionText(const std::string& text, int32_t difficulty, int32_t levelId) {
    if (difficulty != 1) return text;
    const std::size_t mark = text.find("%s");
    if (mark == std::string::npos) return text;
    return text.substr(0, mark) + std::to_string(levelId) + text.substr(mark + 2);
}

void EliteLevelItem::InitData(int32_t orderId, int32_t difficulty, int32_t unLockLevelId, int32_t mapIndex) {
    levelId = unLockLevelId;
    Difficulty = difficulty;
    OrderId = orderId;
    MapIndex = mapIndex;
    // Reset first, so a cell filled again keeps nothing of its former level. Without a reply, or
    // with the level absent from it, the cell stays locked.
    isLock = 0;
    Status = 0;
    const auto* row = Template::static_level_data::Tables.Get(orderId);
    const auto& data = AccountManager::Instance()->EliteData;
    if (row && data && data->body && data->body->LevelData)
        for (const auto& level : *data->body->LevelData)
            if (level && level->level == row->LevelId) {
                isLock = 1;
                Status = level->gameResult;
            }
    // The picture goes by the unlocking main level, so elite levels with the same one share an
    // icon: level 12 loads "MapIcon/12".
    if (img_LevelIcon)
        img_LevelIcon->SetSprite(eng::Sprite::LoadOrPlaceholder("MapIcon/" + std::to_string(levelId), {220, 200}));
    if (tex_Condition && row) tex_Condition->SetText(ConditionText(Localised(row->UnlockDesc), Difficulty, levelId));
    RefreshView();
}

// Gives three looks: locked is shaded with the condition text, open and uncleared (isLock 1,
// Status 0) is unshaded and tappable, cleared is shaded with the tick. It reads only the fields,
// so it must run after they change.
void EliteLevelItem::RefreshView() {
    if (btn_Select) btn_Select->SetInteractable(isLock == 1 && Status == 0);
    Show(tex_Condition ? &tex_Condition->Owner() : nullptr, isLock == 0);
    Show(obj_Tip.Get(), isLock == 0 || Status == 1);
    Show(img_Got.Get(), Status == 1);
    if (img_DifficultyIcon) img_DifficultyIcon->SetSprite(Difficulty == 1 ? elite : crazy);
}

void EliteLevelItem::OnClickBtnSeletct() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    const eng::Ref<EliteLevelItem> self(this);
    // The ids are read when the animation ends, so the panel opens for the level the cell holds at
    // that moment. The animation may outlive the cell, hence the self test.
    hub->ClickAni(Owner().GetTransform(), [self] {
        if (!self) return;
        if (auto* panel = LobbyUIController::FieldComp<EliteLevelInfoPanel>(&LobbyUIController::EliteLevelInfoPanel))
            panel->OpenPanel(self->OrderId, self->levelId, self->MapIndex);
    });
}
