// TapAwayDialog: the layout the lobby's closable dialogs share: a shade, a
// full-screen button under the frame (a tap beside the dialog closes it) with
// its blinking hint, and the frame that pops up (child 1 of the panel).
#pragma once

#include "engine/scene/Math.h"

#include <string>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng

class TapAwayDialog {
public:
    struct Parts {
        eng::Button* close = nullptr;
        eng::SceneObject* closeTip = nullptr;
        eng::SceneObject* frame = nullptr;
    };
    // Names the close button `closeName` and its hint `tipName`.
    static Parts Build(eng::SceneObject& panel, const std::string& closeName, const std::string& tipName,
                       eng::Vec2 frameAt, eng::Vec2 frameSize);
};
