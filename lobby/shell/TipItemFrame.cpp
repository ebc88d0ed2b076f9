/*
 * Shows an item's name and description in a bubble whose tail points at a given position. Build
 * creates three bubbles that share one pair of labels; OpenFrame picks one through shownType,
 * moves the frame, starts the popup and fills in the texts from the item table. IsLOCK is set from
 * the start of an opening until its popup ends, and requests in between are dropped. OnFrame hides
 * the tooltip at the next pointer press.
 */
#include "lobby/shell/TipItemFrame.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_item_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <cmath>

namespace {

// How near an edge (canvas units from it) the bubble turns its tail.
constexpr float kEdge = 194;
// Used twice with opposite signs: OpenFrame moves the bubble this far away from the edge and Build
// sets the tail this far back, so the tail still points at the cell. A change in just one place
// would make it miss.
constexpr float kShift = 135;

// Goes in two steps, from the key to its id in the language table and from there to the text in
// the current language.
std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

}  // namespace

TipItemFrame* TipItemFrame::Build(eng::SceneObject& frame) {
    if (!frame.GetComp<eng::RectNode>()) frame.AddComp<eng::RectNode>()->SetSizeDelta({400, 180});
    const eng::Color bubble{0.1f, 0.12f, 0.18f, 0.95f};
    // The three bubbles differ by where their tail points: at the cell, or
    // back from the left or the right edge.
    eng::SceneObject* centre = &HudWidgets::Picture("CenterRoot", &frame, {0, 0}, {400, 180}, bubble)->Owner();
    HudWidgets::Picture("Tail", centre, {0, -100}, {30, 20}, bubble);
    eng::SceneObject* left = &HudWidgets::Picture("LeftRoot", &frame, {0, 0}, {400, 180}, bubble)->Owner();
    HudWidgets::Picture("Tail", left, {-kShift, -100}, {30, 20}, bubble);
    eng::SceneObject* right = &HudWidgets::Picture("RigthRoot", &frame, {0, 0}, {400, 180}, bubble)->Owner();
    HudWidgets::Picture("Tail", right, {kShift, -100}, {30, 20}, bubble);
    // The labels belong to the frame and not to one bubble, so one pair serves all three layouts.
    // They are created after the bubbles to lie on top of them.
    eng::Label* name = HudWidgets::Text("Name", &frame, {0, 50}, {370, 50}, 30);
    eng::Label* des = HudWidgets::Text("Des", &frame, {0, -20}, {370, 100}, 24);
    name->SetAlignment(eng::TextAnchor::MiddleCenter);
    des->SetAlignment(eng::TextAnchor::UpperCenter);
    auto* tip = frame.AddComp<TipItemFrame>();
    tip->trans_CenterRoot = centre;
    tip->trans_LeftRoot = left;
    tip->trans_RigthRoot = right;
    tip->text_name = name;
    tip->text_des = des;
    return tip;
}

float TipItemFrame::CanvasHalfWidth() {
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    const eng::RectNode* rect = canvas ? canvas->GetComp<eng::RectNode>() : nullptr;
    // 540 is half of a 1080 wide canvas.
    return rect ? rect->Size().x * 0.5f : 540;
}

int TipItemFrame::shownType(eng::Vec2 showPos) const {
    // The distance is taken to the nearer side edge. On a half width of 540 the side layouts start
    // beyond 346: x = 400 leaves 140, less than 194, and gives 3, while x = -400 gives 2.
    if (CanvasHalfWidth() - std::abs(showPos.x) < kEdge) return showPos.x < 0 ? 2 : 3;
    return 1;
}

void TipItemFrame::OpenFrame(int32_t itemid, eng::Vec2 showPos) {
    if (IsLOCK) return;
    IsLOCK = true;
    Owner().SetActive(true);
    // Chosen from the cell's own position, before the shift below changes it.
    const int type = shownType(showPos);
    if (trans_CenterRoot) trans_CenterRoot->SetActive(type == 1);
    if (trans_LeftRoot) trans_LeftRoot->SetActive(type == 2);
    if (trans_RigthRoot) trans_RigthRoot->SetActive(type == 3);
    if (type == 2) showPos.x += kShift;
    // With x = 400 the frame goes to 265, and the right bubble's tail at +135 is back at 400. The
    // bubble then ends at 465 instead of 600, within a half width of 540.
    if (type == 3) showPos.x -= kShift;
    GetTransform().SetLocalPosition({showPos.x, showPos.y, 0});
    eng::Ref<TipItemFrame> self(this);
    UIConst::PopupAni(GetTransform(), [self] {
        if (self) self->IsLOCK = false;
    });
    const auto* row = Template::static_item_data::Tables.Get(itemid);
    // An unknown item id still opens the bubble, with both texts empty, so nothing stays from the
    // item shown before.
    if (text_name) text_name->SetText(row ? Localised(row->ItemName) : "");
    if (text_des) text_des->SetText(row ? Localised(row->ItemDesc) : "");
}

void TipItemFrame::CloseFrame() { Owner().SetActive(false); }

void TipItemFrame::OnFrame() {
    if (eng::InputHub::AnyPointerDown()) CloseFrame();
}
