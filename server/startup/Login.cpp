#include "server/startup/Login.h"

#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_language_list.h"
#include "engine/render/Sprite.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "server/startup/LoadingScenes.h"

#include <fmt/format.h>

namespace {

constexpr float kBarFillSeconds = 0.25f;

// The first descendant of that name, depth first, inactive ones included.
eng::SceneObject* FindDescendant(const eng::SceneObject& root, std::string_view name) {
    for (eng::SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

eng::Image* ImageNamed(const eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = FindDescendant(root, name);
    if (!o) {
        GameDebug::LogError(fmt::format("Login: the first scene has no '{}'", name));
        return nullptr;
    }
    return o->GetComp<eng::Image>();
}

// One reward cell of the update tip: the item's icon and its count, not clickable.
void AddRewardCell(eng::SceneObject& parent, int itemId, int count) {
    eng::RectTransform* cell = eng::RectTransform::Create("RwardItem", &parent);
    cell->SetSizeDelta({120, 120});
    auto* icon = cell->Owner().AddComp<eng::Image>();
    icon->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("Icons/item_{}", itemId), {120, 120}));
    icon->SetRaycastTarget(false);
    eng::RectTransform* num = eng::RectTransform::Create("Num", cell);
    num->SetAnchors({0, 0}, {1, 0});
    num->SetPivot({0.5f, 0});
    num->SetSizeDelta({0, 36});
    auto* label = num->Owner().AddComp<eng::Label>();
    label->SetText(fmt::format("x{}", count));
    label->SetFontSize(26);
    label->SetAlignment(eng::TextAnchor::LowerRight);
    label->SetRaycastTarget(false);
}

}  // namespace

void Login::OnCreate() { s_Instance = this; }

void Login::OnDestroyed() {
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void Login::OnFirstFrame() {
    if (btn_Go) btn_Go->OnClickEvent().AddListener([this] { OnClickBtnGo(); });
    if (btn_Close) btn_Close->OnClickEvent().AddListener([this] { OnClickBtnClose(); });
    RegisterMethod("CloseGoTip", [this] { CloseGoTip(); });
    if (trans_HealthTips) trans_HealthTips->SetActive(true);
    if (tex_ShowVersion) tex_ShowVersion->SetText(eng::App::Version());
    FadeLogo();
}

void Login::FadeLogo() {
    eng::Image* logo = ImageNamed(Owner(), "Logo");
    if (!logo) {
        LoadTables();
        return;
    }
    eng::Ref<eng::Image> ref(logo);
    eng::UiTweens::Fade(*logo, 1, 1.0f)->WhenDone([this, ref] {
        if (!ref) return;
        eng::UiTweens::Fade(*ref, 1, 0.5f)->WhenDone([this, ref] {
            if (!ref) return;
            eng::UiTweens::Fade(*ref, 0, 1.0f)->WhenDone([this] { LoadTables(); });
        });
    });
}

void Login::LoadTables() {
    if (!TabManager::ThreadLoad([] {})) {
        ShowLoadError(TabManager::LoadError());
        return;
    }
    eng::Image* bg = ImageNamed(Owner(), "bg");
    for (const char* name : {"gameLogo", "bg1"})
        if (eng::Image* i = ImageNamed(Owner(), name)) eng::UiTweens::Fade(*i, 1, 2.0f);
    if (image) eng::UiTweens::Fade(*image, 0, 2.0f);
    if (!bg) {
        OnBackdropShown();
        return;
    }
    eng::UiTweens::Fade(*bg, 1, 2.0f)->WhenDone([this] { OnBackdropShown(); });
}

// Without its data the game cannot go on: say so on the first screen and stop
// there, instead of waiting for a server reply that nothing will ask for.
void Login::ShowLoadError(const std::string& error) {
    GameDebug::LogError("Login: the config tables did not load; the start stops here");
    std::string firstLine = error.substr(0, error.find('\n'));
    if (tex_LoadError)
        tex_LoadError->SetText(fmt::format(
            "The game data could not be loaded.\nPlease reinstall the game.\n\n<size=22>{}</size>", firstLine));
    if (obj_LoadError) obj_LoadError->SetActive(true);
    if (trans_HealthTips) trans_HealthTips->SetActive(false);
}

void Login::OnBackdropShown() {
    if (image) image->Owner().SetActive(false);
    // The version check and the login chain follow from here once the game
    // server client is part of the build.
    GameDebug::LogShowy("Login: tables loaded, backdrop shown");
}

void Login::FillBar(float amount, std::function<void()> done) {
    if (!imageBar) {
        if (done) done();
        return;
    }
    eng::Tweens::StopOf(imageBar.Get());
    auto tween = eng::UiTweens::Fill(*imageBar, amount, kBarFillSeconds);
    if (done) tween->WhenDone(std::move(done));
}

void Login::OnFrame() {
    if (!imageBar || !textBar) return;
    if (imageBar->FillAmount() >= 0.98f) imageBar->SetFillAmount(1);
    textBar->SetText(fmt::format("{}%", imageBar->FillAmount() * 100));
}

bool Login::ShowVersionTip(const std::string& newestVersion, int versionType, const std::string& versionDesc,
                           int diamond) {
    if (newestVersion == eng::App::Version()) return false;
    if (versionType != 1 && versionType != 2) return false;
    if (!obj_UpdateTip) return false;

    obj_UpdateTip->SetActive(true);
    if (tex_TipInfo) {
        // The tip always reads the English column, as the release notes are written in it.
        const int row = TabGet::Get_static_language_list_ORDERID(versionDesc);
        const Template::static_language_list* text =
            row != 0 ? Template::static_language_list::GetTable(row, false) : nullptr;
        if (!text)
            GameDebug::LogError(fmt::format("Login: update text '{}' is not in the language table", versionDesc));
        tex_TipInfo->SetText(text ? text->En : std::string());
    }
    if (tex_Version) tex_Version->SetText("v" + newestVersion);
    if (diamond != 0 && trans_Reward) AddRewardCell(*trans_Reward, 2, diamond);
    if (btn_Close) btn_Close->Owner().SetActive(versionType == 2);
    return true;
}

void Login::OnClickBtnGo() {
    if (!obj_UpdateGoTip) return;
    eng::Transform& t = obj_UpdateGoTip->GetTransform();
    t.SetLocalScale({0, 0, 0});
    obj_UpdateGoTip->SetActive(true);
    eng::TransformTweens::Scale(t, 1.0f, 0.2f)->Eased(eng::Ease::OutBack);
    CallLater("CloseGoTip", 2.0f);
}

void Login::CloseGoTip() {
    if (obj_UpdateGoTip) obj_UpdateGoTip->SetActive(false);
}

void Login::OnClickBtnClose() {
    if (obj_UpdateTip) obj_UpdateTip->SetActive(false);
}

void Login::OnQuit() { LoadingScenes::SendRunTime(); }

// --- unlock rules -----------------------------------------------------------------

Login::RowVerdict Login::CheckSystemRow(const Template::static_system_unlock& row, const UnlockFacts& facts) {
    if (row.Chapter != 0) {
        if (facts.lockLevelCount > row.Chapter) return RowVerdict::Unlock;
        if (row.Level != 0 && facts.playerLevel >= row.Level) return RowVerdict::Unlock;
        return RowVerdict::Next;
    }
    if (row.Level != 0) return facts.playerLevel >= row.Level ? RowVerdict::Unlock : RowVerdict::Next;
    switch (row.SystemId) {
        case 1:
            return facts.lockLevelCount >= 2 ? RowVerdict::Unlock : RowVerdict::Next;
        case 9:
            return facts.equipmentEntries >= 1 ? RowVerdict::Unlock : RowVerdict::Next;
        case 10:
            return facts.heroEntries >= 2 ? RowVerdict::Unlock : RowVerdict::Next;
        case 11:
            return RowVerdict::Next;
        default:
            return RowVerdict::NoRule;
    }
}

std::string Login::UnlockLogLine(const Template::static_system_unlock& row) {
    if (row.Chapter == 0 && row.Level == 0) {
        switch (row.SystemId) {
            case 1:
                return "解锁商店";
            case 9:
                return "解锁武器";
            case 10:
                return "解锁角色";
            default:
                return {};
        }
    }
    return "解锁" + row.SystemDESC;
}

std::string Login::GuideKeyOfSystem(int systemId, int gene) {
    switch (systemId) {
        case 1:
            return "guide_shop";
        case 3:
            return "guide_talent";
        case 4:
            return "guide_patrol";
        case 7:
            return "guide_goldchallenge";
        case 9:
            return "guide_equipment";
        case 10:
            return "guide_character";
        case 13:
            return "guide_artifact";
        case 14:
            return gene != 0 ? "guide_elite" : std::string();
        default:
            return {};
    }
}

bool Login::ActivityDue(int activityId, int chapter, int lockLevelCount, int flag) {
    if (activityId != 1 && activityId != 2) return false;
    return lockLevelCount > chapter && flag == 0;
}
