// Where a slider or scroll bar runs: along x or y, and from which end.
#pragma once

#include "engine/scene/Math.h"

namespace eng {

class RectNode;

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

int TrackAxisOf(TrackDirection d);
bool TrackReversed(TrackDirection d);
// The 0..1 position of a screen point along `area`, from the track's start.
// False when the point cannot be mapped (degenerate rectangle).
bool TrackFraction(const RectNode& area, TrackDirection d, Vec2 screen, float& fraction);
// The rectangle a track runs along: the handle's parent, or the control's own.
const RectNode* TrackArea(const RectNode* handle, const RectNode* own);
// Sets `rect`'s anchors on the track's axis to lo..hi (fractions from the start).
void SetTrackAnchors(RectNode& rect, TrackDirection d, float lo, float hi);

}  // namespace eng
