// LanguageBase: a component that shows the text (or image) of one text id in
// the current language and refreshes when asked.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

class LanguageBase : public eng::Component {
public:
    int32_t contentID = 0;
    virtual void RefreshContent() {}
};
