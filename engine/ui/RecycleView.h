// What the recycling list and grid share: the items, the context handed to
// every cell, and the pool of reused cells. A cell slot is given an item
// index; it is refilled (UpdateContent) only when its index changes or on
// Refresh, and slots no index needs are hidden.
#pragma once

#include "engine/ui/CellSource.h"
#include "engine/ui/RecycleCell.h"

#include <vector>

namespace eng {

template <class TItem, class TContext = NoContext>
class RecycleView : public Component {
public:
    using Cell = RecycleCell<TItem, TContext>;

    CellSource& Cells() { return source_; }
    TContext& GetContext() { return context_; }
    const std::vector<TItem>& Items() const { return items_; }
    int ItemCount() const { return int(items_.size()); }

    void UpdateContents(std::vector<TItem> items) {
        items_ = std::move(items);
        Refresh();
    }
    // Fills every visible cell again.
    void Refresh() {
        refresh_ = true;
        Relayout();
    }
    virtual void Relayout() = 0;

protected:
    int CellCount() const { return int(cells_.size()); }
    // Makes cells under `parent` until there are `count`; false when none can be made.
    bool EnsureCells(int count, SceneObject& parent) {
        while (int(cells_.size()) < count) {
            Cell* cell = source_.MakeCell<Cell>(parent, &context_);
            if (!cell) return false;
            cells_.push_back(Ref<Cell>(cell));
        }
        return true;
    }
    // The pass over the slots: Begin, then Show each index in view, then End.
    void BeginPass() { used_.assign(cells_.size(), false); }
    // The cell that shows `index`, shown and filled; null when there is none.
    Cell* Show(int index) {
        int n = int(cells_.size());
        if (n == 0 || index < 0 || index >= ItemCount()) return nullptr;
        int slot = ((index % n) + n) % n;
        Cell* cell = cells_[slot].Get();
        if (!cell) return nullptr;
        used_[slot] = true;
        if (!cell->IsVisible()) cell->SetVisible(true);
        if (cell->Index != index || refresh_) {
            cell->Index = index;
            cell->UpdateContent(items_[index]);
        }
        return cell;
    }
    void EndPass() {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (Cell* cell = cells_[i].Get(); cell && !used_[i] && cell->IsVisible()) cell->SetVisible(false);
        refresh_ = false;
    }

private:
    CellSource source_;
    TContext context_{};
    std::vector<TItem> items_;
    std::vector<Ref<Cell>> cells_;
    std::vector<bool> used_;
    bool refresh_ = false;
};

}  // namespace eng
