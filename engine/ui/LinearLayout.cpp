/*
 * Measures and places children along a main axis, where sizes add up, and a cross axis, where the
 * largest counts. Measuring and placing both read children through ChildSizes, so they agree on
 * what each child needs. Placing on the main axis first sums the preferred sizes, then shares out
 * what is left.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"

#include <algorithm>

namespace eng {

// An uncontrolled axis reports the child's current size as both min and preferred, with no flex,
// so it is never stretched or shrunk.
void LinearLayout::ChildSizes(const RectNode& child, int axis, float& min, float& pref, float& flex) const {
    if (!control_[axis]) {
        min = pref = child.Size()[axis];
        flex = 0;
        return;
    }
    min = Layout::MinSize(child, axis);
    pref = std::max(min, Layout::PreferredSize(child, axis));
    flex = Layout::FlexibleSize(child, axis);
    if (expand_[axis]) flex = std::max(flex, 1.0f);
}

float LinearLayout::Total(int axis, bool preferred) const {
    auto children = Children();
    float total = GetPadding().Along(axis);
    float cross = 0;
    for (const RectNode* c : children) {
        float mn, pf, fx;
        ChildSizes(*c, axis, mn, pf, fx);
        float v = preferred ? pf : mn;
        if (axis == main_)
            total += v;
        else
            cross = std::max(cross, v);
    }
    // The max keeps the unsigned count from wrapping below zero when there are no children.
    if (axis == main_)
        total += spacing_ * float(std::max<std::size_t>(children.size(), 1) - 1);
    else
        total += cross;
    return total;
}

float LinearLayout::MinAlong(int axis) const { return Total(axis, false); }
float LinearLayout::PreferredAlong(int axis) const { return Total(axis, true); }

void LinearLayout::PlaceAlong(int axis) {
    auto children = Children();
    if (children.empty()) return;
    float available = Rect().Rect().Size()[axis];
    float inner = available - GetPadding().Along(axis);

    if (axis != main_) {
        for (RectNode* c : children) {
            float mn, pf, fx;
            ChildSizes(*c, axis, mn, pf, fx);
            // A flexible child fills the inner space; others keep their preferred size within it,
            // but not below their minimum. With a minimum of 20 and 150 preferred, an inner space
            // of 100 gives 100 and one of 10 gives 20. The inner max also keeps clamp's upper
            // bound from falling below its lower one.
            float size = control_[axis] ? (fx > 0 ? std::max(mn, inner) : std::clamp(pf, mn, std::max(mn, inner))) : pf;
            float offset = GetPadding().Start(axis) + (inner - size) * AlignmentOn(axis);
            c->PlaceOnAxisFromStart(axis, offset, size);
        }
        return;
    }

    std::vector<float> sizes, flexes;
    float required = GetPadding().Along(axis) + spacing_ * float(children.size() - 1), flexTotal = 0;
    for (RectNode* c : children) {
        float mn, pf, fx;
        ChildSizes(*c, axis, mn, pf, fx);
        sizes.push_back(pf);
        flexes.push_back(fx);
        required += pf;
        flexTotal += fx;
    }
    float surplus = available - required;
    float pos = StartOffset(axis, required);
    // Shares the surplus by flex weight: 60 left over with flexes 1 and 2 adds 20 and 40. The
    // children then fill the group, so alignment no longer applies and the first starts at the
    // padding. Without a surplus they keep their preferred sizes and may overflow.
    if (control_[axis] && surplus > 0 && flexTotal > 0) {
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] += surplus * flexes[i] / flexTotal;
        pos = GetPadding().Start(axis);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->PlaceOnAxisFromStart(axis, pos, sizes[i]);
        pos += sizes[i] + spacing_;
    }
}

}  // namespace eng
