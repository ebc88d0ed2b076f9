// GuideMask: the tutorial mask over the lobby canvas. So far the least the
// hub's start-up and the tutorial steps call: Init (prepares it hidden) and
// Close (hides it).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GuideMask : public eng::Component {
public:
    static inline eng::Ref<GuideMask> Self;

    void Init();
    void Close();
};
