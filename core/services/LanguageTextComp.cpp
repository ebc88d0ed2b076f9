#include "core/services/LanguageTextComp.h"

#include "core/services/MultilingualManager.h"

void LanguageTextComp::OnCreate() { text = GetComp<eng::Label>(); }

// Also on every enable, so a label hidden during a switch catches up when shown.
void LanguageTextComp::OnEnabled() {
    if (text) text->SetText(MultilingualManager::GetValue(contentID));
}

void LanguageTextComp::OnFirstFrame() { RefreshContent(); }

void LanguageTextComp::RefreshContent() {
    if (!text) text = GetComp<eng::Label>();
    if (text) text->SetText(MultilingualManager::GetValue(contentID));
}
