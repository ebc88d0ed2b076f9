/*
 * Turns the elite rows of the static level table into a scrolling list and runs the exit back to
 * the lobby. Build creates the empty shell and registers the templates, and Init later walks the
 * flat list from Plan once, adding a title and a frame at a group's start and putting the cells
 * that follow into that frame. RefreshItem then sizes the content by hand from its children, and
 * SetBarValue brings the list to its top. The templates have to be registered before Init
 * instantiates them, and OnCreate has to register the delayed method under the name OnEnabled
 * uses.
 */
#include "lobby/activities/EliteView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/activities/EliteLevelItem.h"
#include "lobby/activities/EliteLevelTitle.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyCanvas.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/TopInfo.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr int kEliteType = 3;
constexpr float kListHeight = 1560;
constexpr const char* kCoreTalentGuide = "guide_coretalent";

// Templates outlive one view, so a second Build finds the name taken and leaves it alone.
void RegisterFrame() {
    if (eng::Templates::Has(EliteView::kFrameTemplate)) return;
    eng::Templates::Register(EliteView::kFrameTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta({LobbyCanvas::kReferenceWidth, EliteView::kFrameHeight});
        auto* grid = root.AddComp<eng::GridLayout>();
        grid->SetCellSize(EliteLevelItem::kSize);
        grid->SetSpacing({30, 20});
        // Cells wrap after three columns, so a group of four levels takes two grid rows.
        grid->SetConstraint(eng::GridConstraint::FixedColumnCount, 3);
        grid->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    });
}

// A null object or one without a RectNode counts as 0, so RefreshItem can add up children without
// testing them.
float Height(eng::SceneObject* o) {
    const auto* rect = o ? o->GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta().y : 0;
}

}  // namespace

// Flattens the table into title and cell entries. Elite rows 4, 5, 6 and 7 with difficulties 1, 2,
// 3 and 1 give title 4, cells 4, 5 and 6 with map indexes 1 to 3, then title 7 and cell 7 with map
// index 4. The first entry is a title whenever the plan isn't empty, which Init relies on to have
// a frame ready for a cell.
std::vector<EliteView::Entry> EliteView::Plan() {
    std::vector<Entry> plan;
    int32_t mapIndex = 1;
    int32_t groupLevel = 0;
    const auto& table = Template::static_level_data::Tables;
    for (int32_t id = 1; id <= table.Count(); ++id) {
        const auto* row = table.Find(id);
        if (!row || row->Type != kEliteType) continue;
        // The first elite row opens a group whatever its difficulty: a cell needs a frame.
        const bool opens = row->Difficulty == 1 || plan.empty();
        if (row->Difficulty != 1 && plan.empty())
            GameDebug::LogError(fmt::format("elite levels: row {} of difficulty {} comes before any group; it opens one",
                                            id, row->Difficulty));
        if (opens) {
            // The opening row sets the unlock level for its whole group; later rows of the group
            // don't have their own UnlockLevel read. Without a number in the text the level is 0.
            groupLevel = ZarnAlgo::GetNumFromString(row->UnlockLevel).value_or(0);
            plan.push_back({true, id, row->Difficulty, groupLevel, 0});
            // The opening row is listed twice: once as the title and once as the group's first
            // cell. Only the cell carries a map index; the title keeps 0.
            plan.push_back({false, id, row->Difficulty, groupLevel, mapIndex});
        } else {
            plan.push_back({false, id, row->Difficulty, groupLevel, mapIndex});
        }
        // Counts cells across all groups and doesn't restart at a new title.
        ++mapIndex;
    }
    return plan;
}

EliteView* EliteView::Build(eng::SceneObject& view) {
    EliteLevelTitle::Register();
    EliteLevelItem::Register();
    RegisterFrame();
    W::Backdrop(view, {0.12f, 0.1f, 0.2f, 1});
    auto* v = view.AddComp<EliteView>();
    v->eliteLevelItem = EliteLevelItem::kTemplate;
    v->eliteLevelTitle = EliteLevelTitle::kTemplate;
    v->eliteLevelFrame = kFrameTemplate;
    W::Text("Title", &view, {0, 840}, {900, 100}, 64,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_14")));
    v->btn_Exit = W::Button("btn_Exit", &view, {-440, 840}, {140, 110}, "<", {0.45f, 0.45f, 0.5f, 1});

    eng::RectNode* scroll = W::Node("Scroll", &view, {0, -60}, {LobbyCanvas::kReferenceWidth, kListHeight});
    scroll->Owner().AddComp<eng::RectMask>();
    // The content starts with no height and hangs from its top edge, so the height RefreshItem
    // sets later extends it downwards and leaves the top in place.
    eng::RectNode* list = W::Node("content", &scroll->Owner(), {0, 0}, {LobbyCanvas::kReferenceWidth, 0});
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});
    auto* layout = list->Owner().AddComp<eng::VerticalLayout>();
    layout->SetSpacing(kSpacing);
    layout->SetChildAlignment(eng::TextAnchor::UpperCenter);
    v->content = &list->Owner();
    auto* scroller = scroll->Owner().AddComp<eng::ScrollView>();
    scroller->SetContent(list);
    scroller->SetAxes(false, true);
    eng::Image* track =
        W::Picture("bar", &view, {LobbyCanvas::kReferenceWidth / 2 - 14, -60}, {16, kListHeight}, {0.2f, 0.22f, 0.3f, 1});
    v->bar = track->Owner().AddComp<eng::ScrollTrack>();
    // Value 1 is the upper end of the track, which is why SetBarValue writes 1 to show the start
    // of the list.
    v->bar->SetDirection(eng::TrackDirection::BottomToTop);
    eng::RectNode* handle = W::Node("Handle", &track->Owner(), {0, 0}, {16, 160});
    handle->Owner().AddComp<eng::Image>()->SetColor({0.6f, 0.65f, 0.8f, 1});
    v->bar->SetHandleRect(handle);
    scroller->SetVerticalScrollbar(v->bar.Get());
    return v;
}

void EliteView::OnCreate() {
    RegisterMethod("SetBarValue", [this] { SetBarValue(); });
}

void EliteView::OnFirstFrame() { Init(); }

// Runs at every enabling, so a reopened view goes back to the top although Init builds the list a
// single time. The delay lets the layout settle first.
void EliteView::OnEnabled() { CallLater("SetBarValue", kBarDelay); }

void EliteView::Init() {
    if (built_) return;
    // Set before any building, so a further call can't add a second set of titles and cells or a
    // second exit listener.
    built_ = true;
    if (btn_Exit) {
        const eng::Ref<EliteView> self(this);
        btn_Exit->OnClickEvent().AddListener([self] {
            if (self) self->OnClickBtnExit();
        });
    }
    if (!content) return;
    const float width = LobbyCanvas::kReferenceWidth;
    for (const Entry& entry : Plan()) {
        if (entry.title) {
            eng::SceneObject* title = eng::Templates::Instantiate(eliteLevelTitle, content.Get());
            if (auto* t = title ? title->GetComp<EliteLevelTitle>() : nullptr) t->InitData(entry.orderId);
            // The frame stays in the field across iterations: cell entries carry no parent of
            // their own and go into the frame made last.
            Frame = eng::Templates::Instantiate(eliteLevelFrame, content.Get());
            if (auto* rect = Frame ? Frame->GetComp<eng::RectNode>() : nullptr)
                rect->SetSizeDelta({width, rect->SizeDelta().y});
            continue;
        }
        // If the group's frame couldn't be made, its cells are skipped rather than put under
        // another parent.
        eng::SceneObject* cell = Frame ? eng::Templates::Instantiate(eliteLevelItem, Frame.Get()) : nullptr;
        if (auto* item = cell ? cell->GetComp<EliteLevelItem>() : nullptr)
            item->InitData(entry.orderId, entry.difficulty, entry.unlockLevel, entry.mapIndex);
    }
    RefreshItem();
}

void EliteView::RefreshItem() {
    if (!content) return;
    auto* rect = content->GetComp<eng::RectNode>();
    if (!rect) return;
    float height = 0;
    for (eng::SceneObject* child : content->Children()) height += Height(child);
    // One spacing per child, the last included, leaves a margin of 20 below the list. A title 110
    // high and a frame 300 high come to 110 + 300 + 2 * 20 = 450.
    height += kSpacing * float(content->ChildCount());
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    SetBarValue();
}

void EliteView::RefreshView() { RefreshItem(); }

void EliteView::SetBarValue() {
    if (bar) bar->SetValue(1);
    // The top of the list, also when it is shorter than the view (the scroll
    // view would leave short content where a bar move put it).
    eng::SceneObject* view = content ? content->Parent() : nullptr;
    auto* scroller = view ? view->GetComp<eng::ScrollView>() : nullptr;
    auto* rect = content ? content->GetComp<eng::RectNode>() : nullptr;
    const auto* viewRect = view ? view->GetComp<eng::RectNode>() : nullptr;
    if (!scroller || !rect || !viewRect) return;
    // Content that fits is placed directly, longer content through the scroll position. With
    // groups 450 high and a view of 1560, three groups (1350) take the first branch and four
    // (1800) the second.
    if (rect->SizeDelta().y <= viewRect->SizeDelta().y)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    else
        scroller->SetVerticalNormalizedPosition(1);
}

void EliteView::OnClickBtnExit() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!btn_Exit || !hub) return;
    // Blocks a second click while the press animation runs; the callback turns the button on again
    // for the next opening.
    btn_Exit->SetInteractable(false);
    const eng::Ref<EliteView> self(this);
    hub->ClickAni(btn_Exit->Owner().GetTransform(), [self] {
        // The hub is looked up again because it may have gone during the animation. Restoring the
        // lobby doesn't depend on this view still existing, so it comes before the self test.
        if (LobbyUIController* h = LobbyUIController::Instance()) {
            if (h->TopInfos) h->TopInfos->Owner().SetActive(true);
            if (h->DownBtns) h->DownBtns->Owner().SetActive(true);
            h->OpenView(ViewType::Battle);
        }
        if (!self) return;
        self->Owner().SetActive(false);
        if (self->btn_Exit) self->btn_Exit->SetInteractable(true);
        const auto guide = PlayerData::NoviceGuide.find(kCoreTalentGuide);
        // A missing guide entry counts as done. Only an entry with value 0, together with a Gene
        // amount above 0, starts step 1.
        const bool done = guide == PlayerData::NoviceGuide.end() || guide->second != 0;
        if (!done && PlayerData::PropsData && PlayerData::PropsData->Gene > 0)
            GuideManager::GuideStepAction(kCoreTalentGuide, 1);
    });
}
