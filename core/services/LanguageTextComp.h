// LanguageTextComp: a label that shows the text of its text id.
#pragma once

#include "core/services/LanguageBase.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

class LanguageTextComp : public LanguageBase {
public:
    eng::Ref<eng::Label> text;
    void RefreshContent() override;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
};
