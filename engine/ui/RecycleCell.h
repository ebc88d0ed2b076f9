// A reused cell of a recycling list or grid: the view shows a few cells and
// gives each the item at its index as it scrolls. A game cell derives from
// it, fills itself in UpdateContent and places itself in UpdatePosition (the
// list's 0..1 position across the view) or takes the grid's placement.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

namespace eng {

// The context of views that share none.
struct NoContext {};

template <class TItem, class TContext = NoContext>
class RecycleCell : public Component {
public:
    // The item index the cell shows (-1 before the first).
    int Index = -1;

    virtual bool IsVisible() const { return Owner().ActiveSelf(); }
    virtual void SetContext(TContext* context) { context_ = context; }
    // Once, after the view made the cell and gave it its context.
    virtual void Initialize() {}
    virtual void SetVisible(bool visible) { Owner().SetActive(visible); }
    virtual void UpdateContent(const TItem& item) = 0;
    // The list's position of the cell: 0 at the view's start, 1 at its end.
    virtual void UpdatePosition(float) {}
    // After the grid placed the cell: its 0..1 position along the scroll and
    // its top-left corner's offset in the content (x right, y down).
    virtual void UpdateGridPosition(Vec2, Vec2) {}

protected:
    TContext* Context() const { return context_; }

private:
    TContext* context_ = nullptr;
};

}  // namespace eng
