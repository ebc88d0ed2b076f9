/*
 * Sets up a strip of cells that snaps to one selected cell and keeps the selection in the shared
 * context. Drags reach UpdateSelection through the scroller, and taps on a cell through
 * SelectCell, which also scrolls there. The listeners hold references, so a late event after the
 * view is gone does nothing.
 */
#include "lobby/shell/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Scroller.h"
#include "lobby/shell/Cell.h"

ScrollView* ScrollView::Build(eng::SceneObject& map) {
    if (!map.GetComp<eng::RectNode>()) map.AddComp<eng::RectNode>();
    // Clear, but it takes the drags across the whole strip.
    if (!map.GetComp<eng::Image>()) map.AddComp<eng::Image>()->SetColor({0, 0, 0, 0});
    auto* view = map.AddComp<ScrollView>();
    view->Cells().SetFactory(::Cell::Make);
    view->SetCellInterval(kCellInterval);
    view->SetScrollOffset(0.5f);
    auto* drive = map.AddComp<eng::Scroller>();
    drive->SetSnap(true);
    // One cell per quarter of the strip dragged.
    drive->SetSensitivity(1 / kCellInterval);
    view->scroller = drive;
    view->BindScroller(*drive);
    drive->OnSelectionChanged().AddListener([ref = eng::Ref<ScrollView>(view)](int index) {
        if (ref) ref->UpdateSelection(index);
    });
    view->GetContext().OnCellClicked = [ref = eng::Ref<ScrollView>(view)](int index, std::function<void()> done) {
        if (ref) ref->SelectCell(index, std::move(done));
    };
    return view;
}

void ScrollView::UpdateData(const std::vector<std::shared_ptr<ItemData>>& items) {
    UpdateContents(items);
    // Only after UpdateContents does ItemCount give the new number.
    if (scroller) scroller->SetTotalCount(ItemCount());
}

void ScrollView::SelectCell(int index, std::function<void()> callback) {
    // A rejected index also drops `callback`. Next on the last cell and previous on the first end
    // here.
    if (index < 0 || index >= ItemCount() || index == GetContext().SelectedIndex) return;
    // Selecting before scrolling means the scroller's own report of this index finds it already
    // selected, so onSelectionChanged fires once.
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(index, kSelectSeconds, eng::Ease::OutCubic, std::move(callback));
}

void ScrollView::SelectNextCell() { SelectCell(GetContext().SelectedIndex + 1); }

void ScrollView::SelectPrevCell() { SelectCell(GetContext().SelectedIndex - 1); }

void ScrollView::UpdateSelection(int index) {
    if (index == GetContext().SelectedIndex) return;
    // Stored before Refresh, so the cells redraw with the new selection.
    GetContext().SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}
