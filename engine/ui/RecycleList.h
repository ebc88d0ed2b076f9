// A recycling list: many items shown through a few reused cells. The list's
// position counts in items (a Scroller drives it); each visible item i gets
// the cell position (i - position) * CellInterval + ScrollOffset, 0 at the
// view's start and 1 at its end, and cells outside 0..1 are hidden. A cell
// keeps its item while it stays in view, so UpdateContent runs only when a
// cell takes a new item (or on Refresh). The game's list derives from it.
#pragma once

#include "engine/ui/RecycleView.h"
#include "engine/ui/Scroller.h"

#include <cmath>

namespace eng {

template <class TItem, class TContext = NoContext>
class RecycleList : public RecycleView<TItem, TContext> {
public:
    // Where cells are made; the list's own object when not set.
    void SetCellContainer(SceneObject* o) { container_ = Ref<SceneObject>(o); }
    float CellInterval() const { return interval_; }
    void SetCellInterval(float i) { interval_ = i > 0.01f ? i : 0.01f; }
    float ScrollOffset() const { return offset_; }
    void SetScrollOffset(float o) { offset_ = o; }
    float CurrentPosition() const { return position_; }

    // Makes the scroller's moves lay out the cells.
    void BindScroller(Scroller& scroller) {
        scroller.OnValueChanged().AddListener([ref = Ref<RecycleList>(this)](float p) {
            if (ref) ref->UpdatePosition(p);
        });
    }

    void UpdatePosition(float position) {
        position_ = position;
        float p = position - offset_ / interval_;
        int first = int(std::ceil(p));
        float firstPos = (float(first) - p) * interval_;
        int needed = int(std::ceil((1 - firstPos) / interval_)) + 1;
        this->EnsureCells(needed, container_ ? *container_.Get() : this->Owner());
        this->BeginPass();
        for (int k = 0; k < needed; ++k) {
            float at = firstPos + float(k) * interval_;
            if (at > 1) break;
            if (auto* cell = this->Show(first + k)) cell->UpdatePosition(at);
        }
        this->EndPass();
    }
    void Relayout() override { UpdatePosition(position_); }

private:
    Ref<SceneObject> container_;
    float interval_ = 0.2f;
    float offset_ = 0.5f;
    float position_ = 0;
};

}  // namespace eng
