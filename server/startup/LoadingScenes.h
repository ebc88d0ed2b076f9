// The component of the "Loading" scene: on its start it loads the scene that
// LoadingLevelMap names in the background; it shows only its own content
// until the target replaces it.
#pragma once

#include "engine/scene/Component.h"

class LoadingScenes : public eng::Component {
public:
    // "Event_GameRunTime" with the whole seconds since the start; the first
    // scene sends the same event.
    static void SendRunTime();

protected:
    void OnFirstFrame() override;
    void OnQuit() override { SendRunTime(); }
};
