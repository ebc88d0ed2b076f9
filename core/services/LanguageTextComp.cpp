#include "core/services/LanguageTextComp.h"

#include "core/services/MultilingualManager.h"

void LanguageTextComp::OnCreate() {
    text = GetComp<eng::Label>();
    worldText = GetComp<eng::WorldText>();
}

// Also on every enable, so a label hidden during a switch catches up when shown.
void LanguageTextComp::OnEnabled() { Show(); }

void LanguageTextComp::OnFirstFrame() { RefreshContent(); }

void LanguageTextComp::RefreshContent() {
    if (!text) text = GetComp<eng::Label>();
    if (!text && !worldText) worldText = GetComp<eng::WorldText>();
    Show();
}

void LanguageTextComp::Show() {
    if (text)
        text->SetText(MultilingualManager::GetValue(contentID));
    else if (worldText)
        worldText->SetText(MultilingualManager::GetValue(contentID));
}
