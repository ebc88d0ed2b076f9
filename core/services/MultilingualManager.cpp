/*
 * Settles the language at start-up and serves table texts in it. OnCreate takes the stored
 * preference, or derives and stores one from the device culture, then sets LID and CurLanguage to
 * the same value. GetValue reads only LID, so a switch shows on screen once the components ask for
 * their texts again, which RefreshView makes them do.
 */
#include "core/services/MultilingualManager.h"

#include "core/services/GameDebug.h"
#include "core/services/LanguageBase.h"
#include "core/services/LanguageParticleComp.h"
#include "core/services/LanguageSpriteComp.h"
#include "core/services/LanguageTextComp.h"
#include "core/services/LanguageTmpComp.h"
#include "core/tables/Template/static_language_list.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"

#include <clocale>
#include <locale>

void MultilingualManager::OnCreate() {
    ZarnSingleton<MultilingualManager>::OnCreate();
    // Numbers are read and written with a point everywhere ("en-US").
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");

    int32_t language = 0;
    if (eng::Prefs::HasKey("Language")) {
        language = eng::Prefs::GetInt("Language", 0);
    } else {
        // The first run fixes the choice; a later change of the device language has no effect.
        eng::Prefs::SetInt("Language", LanguageOfCulture(eng::App::DeviceLanguage()));
        // Read back from the preferences, so both branches end with the stored value.
        language = eng::Prefs::GetInt("Language", 0);
    }
    LID = language;
    CurLanguage = static_cast<LanguageKind>(language);
    GameDebug::LogShowy("???????????" + LanguageKindName(language));
}

int32_t MultilingualManager::LanguageOfCulture(const std::string& culture) {
    const std::string lower = [&] {
        std::string s = culture;
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    // A bare prefix test on "zh" would also accept longer language codes, so a separator must
    // follow.
    if (lower != "zh" && !lower.starts_with("zh-") && !lower.starts_with("zh_")) return 0;
    // Region or script decides: "zh-Hant-HK" and "zh_TW" give 2, while "zh-CN", "zh-Hans" and
    // plain "zh" give 1.
    const bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                             lower.find("mo") != std::string::npos || lower.find("hant") != std::string::npos;
    return traditional ? 2 : 1;
}

std::string MultilingualManager::GetValue(int32_t id) {
    if (id == 0) return {};
    const auto* row = Template::static_language_list::Tables.Get(id);
    if (!row) return {};  // the table logs the missing row
    if (LID == 2) return row->ZhTW;
    if (LID == 1) return row->Zh;
    // English also serves any LID other than 1 and 2.
    return row->En;
}

void MultilingualManager::SwitchLanguage(LanguageKind kind) {
    CurLanguage = kind;
    eng::Prefs::SetInt("Language", static_cast<int32_t>(kind));
    // LID and CurLanguage have to change together; texts already shown stay as they are until
    // refreshed.
    LID = eng::Prefs::GetInt("Language", 0);
}

namespace {

template <class T>
void RefreshFirst(eng::SceneObject& object) {
    // Only the component GetComp returns is refreshed, once per type; an object with none of that
    // type is passed over.
    if (T* comp = object.GetComp<T>()) comp->RefreshContent();
}

}  // namespace

void MultilingualManager::RefreshView() {
    eng::SceneObject::ForEachLoaded([](eng::SceneObject& object) {
        if (!object.ActiveSelf()) return;  // the object's own flag, not its parents'
        RefreshFirst<LanguageTextComp>(object);
        RefreshFirst<LanguageTmpComp>(object);
        RefreshFirst<LanguageParticleComp>(object);
        RefreshFirst<LanguageSpriteComp>(object);
    });
}
