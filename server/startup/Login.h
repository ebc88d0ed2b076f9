// The component of the first scene: shows the version and the maker's logo,
// loads every config table, checks the version with the server, waits for the
// channel login, logs the player in and fetches the player's data while the
// progress bar fills, then hands over to the game entry and unlock checks,
// which end in the lobby or, for a new player, in the first battle.
#pragma once

#include "core/player/PlayerData.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class Login : public eng::Component {
public:
    // References the first scene's builder sets.
    eng::Ref<eng::Image> image;  // behind the maker's logo
    eng::Ref<eng::Image> imageBarBg;
    eng::Ref<eng::Image> imageBar;
    eng::Ref<eng::Label> textBar;
    eng::Ref<eng::SceneObject> trans_Reward;
    eng::Ref<eng::SceneObject> obj_UpdateTip;
    eng::Ref<eng::SceneObject> obj_UpdateGoTip;
    eng::Ref<eng::Label> tex_TipInfo;
    eng::Ref<eng::Label> tex_Version;
    eng::Ref<eng::Button> btn_Go;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::SceneObject> trans_HealthTips;
    eng::Ref<eng::Label> tex_ShowVersion;
    // Shown instead of everything else when the game data cannot be read;
    // its Retry shows only where asking the server again can help.
    eng::Ref<eng::SceneObject> obj_LoadError;
    eng::Ref<eng::Label> tex_LoadError;
    eng::Ref<eng::Button> btn_LoadRetry;

    // Cursors of the two unlock walks; they only grow.
    int systemIndex = 1;
    int ActiveIndex = 1;

    static Login* Instance() { return s_Instance.Get(); }

    // The last steps (game entry and unlock checks); each runs `action` when done.
    void ChackSystem(std::function<void()> action);
    void ChackActiveSystem(std::function<void()> action);
    void ChackGuide(std::function<void()> action);
    // Into the lobby, or, before the first tutorial is done, into the first battle.
    void Go();

    // Stops any fill on the bar and fills it to `amount` over 0.25 s (the
    // image keeps its fill within 0..1); `done` runs when the fill ends.
    void FillBar(float amount, std::function<void()> done = nullptr);

    // The version test: a server version other than ours shows the update
    // tip, with its Close button for an optional update (type 2) and without
    // for a required one (type 1). Returns whether the tip is up.
    bool ShowVersionTip(const std::string& newestVersion, int versionType, const std::string& versionDesc, int diamond);

    void OnClickBtnGo();
    void OnClickBtnClose();
    void CloseGoTip();

    // --- unlock rules (the walks call these per row) ----------------------------
    struct UnlockFacts {
        int lockLevelCount = 0;
        int playerLevel = 0;
        int equipmentEntries = 0;  // backpack entries of type 2
        int heroEntries = 0;       // backpack entries of type 1
    };
    enum class RowVerdict { Unlock, Next, NoRule };
    static RowVerdict CheckSystemRow(const Template::static_system_unlock& row, const UnlockFacts& facts);
    // The line logged after a row's unlock.
    static std::string UnlockLogLine(const Template::static_system_unlock& row);
    // The tutorial an unlocked system marks done; empty for none.
    static std::string GuideKeyOfSystem(int systemId, int gene);
    // Whether an activity row opens now: 1 novice sign-in, 2 novice seven-day
    // tasks, each once its chapter is passed and while its flag is 0.
    static bool ActivityDue(int activityId, int chapter, int lockLevelCount, int flag);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;  // the scene's start
    void OnFrame() override;       // the bar's label
    void OnQuit() override;
    void OnDestroyed() override;

private:
    void FadeLogo();
    void LoadTables();
    void ShowLoadError(const std::string& error);
    void ShowEntryError(PlayerData::InitResult why);
    void ShowErrorScreen(const std::string& text, bool offerRetry);
    void StartDataChain();
    void OnBackdropShown();
    eng::Routine IEInit();
    eng::Routine WaitChannelLogin();
    void OfferChannelLoginRetry(bool failed);
    void BeginLogin();
    void SendPlatformLogin();
    void SendChainStep(int step);
    void HandOver();
    void RunUnlockChecks();

    bool retryChannelLogin_ = false;
    static inline eng::Ref<Login> s_Instance;
};
