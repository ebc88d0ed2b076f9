// MultilingualManager: the current language of the player-facing texts. It
// picks the language from the device on the first run, keeps the player's
// choice in the preference "Language", and returns a text by its text id.
#pragma once

#include "core/services/LanguageKind.h"
#include "core/services/ZarnSingleton.h"

#include <cstdint>
#include <string>

class MultilingualManager : public ZarnSingleton<MultilingualManager> {
public:
    // 0 English, 1 Simplified Chinese, 2 Traditional Chinese; English until the service exists.
    static inline int32_t LID = 0;
    LanguageKind CurLanguage = LanguageKind::ENGLLISH;

    // The text of a text id in the current language; no text for 0.
    static std::string GetValue(int32_t id);
    // Stores the choice; the caller refreshes what is on screen with RefreshView.
    void SwitchLanguage(LanguageKind kind);
    // Asks every language component of the loaded scenes whose object is itself active to refresh.
    static void RefreshView();

    // The language id for a device culture ("zh-CN" 1, "zh-TW" 2, anything else 0).
    static int32_t LanguageOfCulture(const std::string& culture);

protected:
    void OnCreate() override;
};
