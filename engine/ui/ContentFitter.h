// Sizes its own rectangle to its content's min or preferred size on each
// axis (a text that grows with its words, a list that grows with its rows).
#pragma once

#include "engine/scene/Component.h"

namespace eng {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentFitter : public Component {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetFit(FitMode horizontal, FitMode vertical) { fit_[0] = horizontal, fit_[1] = vertical; }
    // Applies the fit on one axis (the layout pass calls it).
    void FitAlong(int axis);

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace eng
