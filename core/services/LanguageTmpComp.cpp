/*
 * Shows the text of contentID in the current language on a UI label, filled on the first frame and
 * again on each RefreshContent call.
 */
#include "core/services/LanguageTmpComp.h"

#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"

void LanguageTmpComp::OnCreate() { text = GetComp<eng::Label>(); }

void LanguageTmpComp::OnFirstFrame() { RefreshContent(); }

void LanguageTmpComp::RefreshContent() {
    // Looks again, for a label added after OnCreate.
    if (!text) text = GetComp<eng::Label>();
    if (!text) {
        GameDebug::LogError("LanguageTmpComp on " + Owner().Name() + " has no label");
        return;
    }
    text->SetText(MultilingualManager::GetValue(contentID));
}
