/*
 * Holds the common layout and drawing of task rows. Lay creates the named parts, Adopt finds them
 * again by those names and keeps handles to them, and Draw shows them according to status, target
 * and current value. Status 0 is in progress, 1 claimable and 2 claimed, and the same numbers
 * index the sections that StackSections arranges on a page.
 */
#include "lobby/activities/TaskRow.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mission_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/MissionPanel.h"

#include <algorithm>

namespace {

using W = HudWidgets;

constexpr eng::Color kRowColor{0.22f, 0.25f, 0.36f, 1};
constexpr eng::Color kClaimColor{0.3f, 0.45f, 0.3f, 1};

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Replaces only the first "%s": "Win %s battles" with 5 gives "Win 5 battles". Without the mark
// the number follows directly, with no space added.
std::string TaskRow::Describe(const std::string& text, int target) {
    const std::size_t at = text.find("%s");
    if (at == std::string::npos) return text + std::to_string(target);
    return text.substr(0, at) + std::to_string(target) + text.substr(at + 2);
}

float TaskRow::Fill(int now, int target, int status) {
    // Keeps a zero or negative target out of the division.
    if (target <= 0) return status == 2 ? 1.f : 0.f;
    // Not limited here: 12 of 10 gives 1.2, which Draw clamps to a full bar.
    return float(now) / float(target);
}

// Looks the row up by OrderId on each call and returns null, after logging, when there is none, so
// callers must test the result.
const Template::static_mission_data* TaskRow::Row() const {
    const auto* row = Template::static_mission_data::GetTable(OrderId);
    if (!row) GameDebug::LogError("missions: no mission row " + std::to_string(OrderId));
    return row;
}

eng::SceneObject& TaskRow::Lay(eng::SceneObject& parent, const std::string& name, float y) {
    eng::Image* bg = W::Picture(name, &parent, {0, y}, {960, 180}, kRowColor);
    eng::SceneObject& row = bg->Owner();
    W::Text("info", &row, {-120, 40}, {640, 60}, 36);
    eng::Image* fill = W::Bar("obj_Bar", "bar", &row, {-120, -40}, {600, 30}, {0.3f, 0.7f, 0.95f, 1}, 0);
    // Placed beside the fill, under the bar's own object, which is where Adopt looks for it.
    W::Text("value", fill->Owner().Parent(), {0, 0}, {600, 40}, 28);
    // The two buttons and the finish text share one place; Draw shows the one that fits the
    // status.
    W::Button("buttonGo", &row, {360, 0}, {200, 100}, "Go");
    W::Button("buttonClaim", &row, {360, 0}, {200, 100}, "Claim", {0.3f, 0.7f, 0.35f, 1});
    W::Text("obj_Finish", &row, {360, 0}, {200, 100}, 40, "OK");
    return row;
}

// The names must match those given in Lay, since the parts found are used without a null test.
void TaskRow::Adopt(eng::SceneObject& row) {
    TaskRow* r = this;
    r->BG = row.GetComp<eng::Image>();
    r->info = row.ChildByName("info")->GetComp<eng::Label>();
    r->obj_Bar = row.ChildByName("obj_Bar");
    r->bar = r->obj_Bar->ChildByName("bar")->GetComp<eng::Image>();
    r->value = r->obj_Bar->ChildByName("value")->GetComp<eng::Label>();
    r->buttonGo = row.ChildByName("buttonGo")->GetComp<eng::Button>();
    r->buttonClaim = row.ChildByName("buttonClaim")->GetComp<eng::Button>();
    r->obj_Finish = row.ChildByName("obj_Finish");
    row.SetActive(false);
}

void TaskRow::Draw(std::string (*showValue)(int)) {
    Show(buttonGo ? &buttonGo->Owner() : nullptr, status == 0);
    Show(buttonClaim ? &buttonClaim->Owner() : nullptr, status == 1);
    // A claimable row hides its progress bar; a claimed one shows it again beside the finish text.
    Show(obj_Bar.Get(), status != 1);
    Show(obj_Finish.Get(), status == 2);
    if (BG) BG->SetColor(status == 1 ? kClaimColor : kRowColor);
    const auto* row = Row();
    // A missing mission row leaves the old description in place, while the numbers and the bar are
    // still updated.
    if (info && row)
        info->SetText(Describe(
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->TaskText)), targetValue));
    if (value) value->SetText(showValue(nowValue) + "/" + showValue(targetValue));
    if (bar) bar->SetFillAmount(std::clamp(Fill(nowValue, targetValue, status), 0.f, 1.f));
}

void TaskRow::BindGo() {
    if (!buttonGo) return;
    // Clears earlier bindings so that a reused row doesn't keep its former target. If the mission
    // row is missing, the button is left with no listener.
    buttonGo->OnClickEvent().RemoveAllListeners();
    if (const auto* row = Row()) MissionPanel::GoTo(row->Goto, *buttonGo, nullptr);
}

float TaskRow::StackSections(const std::array<eng::Ref<eng::SceneObject>, 3>& byStatus) {
    float total = 0;
    // Status values used as indexes: claimable, then in progress, then claimed.
    for (int s : {1, 0, 2}) {
        eng::SceneObject* section = byStatus[std::size_t(s)].Get();
        auto* sectionRect = section ? section->GetComp<eng::RectNode>() : nullptr;
        if (!sectionRect) continue;
        float height = 0;
        for (eng::SceneObject* child : section->Children()) {
            // Hidden rows take no room, so the rows below them close up.
            if (!child->ActiveSelf()) continue;
            auto* rect = child->GetComp<eng::RectNode>();
            if (!rect) continue;
            const float h = rect->SizeDelta().y;
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            // Places the row by its middle, measured down from the section's top. Two rows 180
            // high land at -90 and -277, and the section becomes 374 high, as the 7 is also added
            // after the last row.
            rect->SetAnchoredPosition({0, -height - h / 2});
            height += h + 7;
        }
        sectionRect->SetSizeDelta({sectionRect->SizeDelta().x, height});
        // Starts where the previous sections end; a section with no shown rows has height 0 and
        // moves nothing.
        sectionRect->SetAnchoredPosition({0, -total});
        total += height;
    }
    return total;
}
