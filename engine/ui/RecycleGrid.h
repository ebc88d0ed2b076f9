// A recycling grid: items in rows of StartAxisCellCount equal cells inside
// a vertical scroll rect, drawn with only as many reused cells as fit in the
// view plus a row. It sizes the scroll rect's content to all the rows, and
// as the content scrolls it moves cells to the rows coming into view and
// gives each its new item (UpdateContent). The game's grid derives from it.
#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycleView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace eng {

template <class TItem, class TContext = NoContext>
class RecycleGrid : public RecycleView<TItem, TContext> {
public:
    int StartAxisCellCount() const { return perRow_; }
    void SetStartAxisCellCount(int n) { perRow_ = std::max(n, 1), dirty_ = true; }
    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 s) { cell_ = s, dirty_ = true; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s, dirty_ = true; }
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p, dirty_ = true; }

    int RowCount() const { return (this->ItemCount() + perRow_ - 1) / perRow_; }

    // Scrolls so that the row of `index` is at the top (as far as it can).
    void JumpTo(int index) {
        ScrollView* scroll = this->template GetComp<ScrollView>();
        if (!scroll || !scroll->Content()) return;
        float y = padding_.top + float(std::max(index, 0) / perRow_) * (cell_.y + spacing_.y);
        float hidden = std::max(0.0f, scroll->Content()->Size().y - ViewHeight());
        scroll->SetVerticalNormalizedPosition(hidden > 0 ? 1 - std::min(y, hidden) / hidden : 1);
        Relayout();
    }

    // Lays out the cells for the current scroll (also once a frame).
    void Relayout() override {
        ScrollView* scroll = this->template GetComp<ScrollView>();
        RectNode* content = scroll ? scroll->Content() : nullptr;
        if (!content) return;
        float step = cell_.y + spacing_.y;
        int rows = RowCount();
        float height =
            padding_.top + padding_.bottom + float(rows) * cell_.y + float(std::max(rows - 1, 0)) * spacing_.y;
        if (content->AnchorMin() != Vec2(0, 1) || content->AnchorMax() != Vec2(1, 1)) {
            // The content spans the view's width and hangs from its top.
            content->SetAnchors({0, 1}, {1, 1});
            content->SetSizeDelta({0, content->SizeDelta().y});
            content->SetAnchoredPosition({0, 0});
        }
        if (content->Pivot().y != 1) content->SetPivot({content->Pivot().x, 1});
        if (content->Size().y != height) content->SetSizeOnAxis(1, height);

        float top = content->AnchoredPosition().y;  // how far the content is scrolled up
        float view = ViewHeight();
        int visibleRows = step > 0 ? int(std::ceil(view / step)) + 1 : 1;
        int firstRow = step > 0 ? std::max(0, int(std::floor((top - padding_.top) / step))) : 0;
        int firstIndex = firstRow * perRow_;
        int needed = visibleRows * perRow_;
        this->EnsureCells(needed, content->Owner());
        float hidden = std::max(0.0f, height - view);
        this->BeginPass();
        for (int i = firstIndex; i < firstIndex + needed; ++i) {
            auto* cell = this->Show(i);
            if (!cell) continue;
            Vec2 at{padding_.left + float(i % perRow_) * (cell_.x + spacing_.x),
                    padding_.top + float(i / perRow_) * step};
            if (RectNode* rt = cell->template GetComp<RectNode>()) rt->PlaceFromTopLeft(at, cell_);
            cell->UpdateGridPosition({0, hidden > 0 ? std::clamp(at.y / hidden, 0.0f, 1.0f) : 0}, at);
        }
        this->EndPass();
        dirty_ = false;
        lastTop_ = top;
    }

protected:
    void OnLateFrame() override {
        ScrollView* scroll = this->template GetComp<ScrollView>();
        if (dirty_ || (scroll && scroll->Content() && scroll->Content()->AnchoredPosition().y != lastTop_)) Relayout();
    }

private:
    float ViewHeight() const {
        ScrollView* scroll = this->template GetComp<ScrollView>();
        RectNode* v = scroll ? scroll->Viewport() : nullptr;
        return v ? v->Size().y : 0;
    }
    int perRow_ = 4;
    Vec2 cell_{150, 150};
    Vec2 spacing_{10, 10};
    Padding padding_;
    bool dirty_ = true;
    float lastTop_ = 0;
};

}  // namespace eng
