// LanguageTextComp: a label that shows the text of its text id: a UI label, or
// a text in the world when its object has no UI label.
#pragma once

#include "core/services/LanguageBase.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

class LanguageTextComp : public LanguageBase {
public:
    eng::Ref<eng::Label> text;
    eng::Ref<eng::WorldText> worldText;
    void RefreshContent() override;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void Show();
};
