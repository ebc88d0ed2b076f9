/*
 * Maps between screen points, track fractions and anchors for controls that slide along a track.
 * Direction is reduced to an axis index and a reversed flag, so reading a pointer and placing a
 * rectangle mirror in the same way.
 */
#include "engine/ui/TrackAxis.h"

#include "engine/ui/RectNode.h"

#include <algorithm>

namespace eng {

int TrackAxisOf(TrackDirection d) {
    return d == TrackDirection::LeftToRight || d == TrackDirection::RightToLeft ? 0 : 1;
}

bool TrackReversed(TrackDirection d) { return d == TrackDirection::RightToLeft || d == TrackDirection::TopToBottom; }

bool TrackFraction(const RectNode& area, TrackDirection d, Vec2 screen, float& fraction) {
    Vec2 local;
    if (!RectNode::ScreenPointToLocalPoint(area, screen, nullptr, local)) return false;
    UiRect r = area.Rect();
    int axis = TrackAxisOf(d);
    // Avoids dividing by a zero length; fraction is left unwritten on failure.
    if (r.Size()[axis] <= 0) return false;
    float t = std::clamp((local[axis] - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
    fraction = TrackReversed(d) ? 1 - t : t;
    return true;
}

const RectNode* TrackArea(const RectNode* handle, const RectNode* own) {
    return handle && handle->ParentRect() ? handle->ParentRect() : own;
}

void SetTrackAnchors(RectNode& rect, TrackDirection d, float lo, float hi) {
    int axis = TrackAxisOf(d);
    Vec2 amin = rect.AnchorMin(), amax = rect.AnchorMax();
    if (TrackReversed(d)) {
        // Mirroring swaps the ends to keep min <= max: 0.2..0.5 becomes 0.5..0.8. The other axis
        // keeps its anchors.
        amin[axis] = 1 - hi;
        amax[axis] = 1 - lo;
    } else {
        amin[axis] = lo;
        amax[axis] = hi;
    }
    rect.SetAnchors(amin, amax);
}

}  // namespace eng
