// ChallengePanel: the pop-up of the three gold levels (static_level_data rows
// 11 to 13). A level the server lists can be played (a battle of map kind 2)
// and, once cleared, swept for its coins without a battle; each costs one of
// the day's chances, which the server keeps and the client lowers itself
// until the next challenge data.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class ChallengePanel : public eng::Component {
public:
    static constexpr int kLevels = 3;
    static constexpr int kFirstRow = 11;    // static_level_data rows of the gold levels: 11, 12, 13
    static constexpr int kNoChanceText = 368;
    static constexpr int kGoldKind = 2;
    static constexpr int kBattleScene = 3;

    // Lays the panel out under its hidden object, the hub's "ChallengePanel":
    // child 0 the full-screen close button, child 1 the frame that pops up.
    static ChallengePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> btn_close;
    std::vector<eng::Ref<eng::Button>> btn_challenge;
    std::vector<eng::Ref<eng::Button>> btn_sweep;
    std::vector<eng::Ref<eng::Image>> levelMaterial;
    std::vector<eng::Ref<eng::SceneObject>> lockIcon;
    eng::Ref<eng::Label> tex_chance;
    int32_t level1OrderId = kFirstRow, level2OrderId = kFirstRow + 1, level3OrderId = kFirstRow + 2;
    std::vector<int32_t> levelIsLock = std::vector<int32_t>(kLevels, 0);
    std::vector<int32_t> levelSweep = std::vector<int32_t>(kLevels, 0);

    // The kills a gold level's record `box` holds: its first comma-separated
    // piece without the bracket; 0 (logged) for an empty or unreadable record.
    static int32_t KillsOf(const std::string& box);
    // The cached chances left (0 without challenge data).
    static int32_t Chances();
    // Colours and fills a chances text: red for none, green otherwise.
    static void ShowChances(eng::Label* text);
    // The scene change into a lobby-started battle once the server has taken
    // the start: the battle kind, map id and level, then the iris; `beforeLoad`
    // runs when the iris has closed, just before "Loading" loads.
    static void LeaveForBattle(int32_t kind, int32_t mapId, int32_t levelId, std::function<void()> beforeLoad);

    void OpenPanel();
    void Lock(const std::vector<int32_t>& isLock, const std::vector<int32_t>& isSweep);
    void RefreshView();
    void ClosePanel();

    void btnChallengeLevel1Event() { PlayLevel(1); }
    void btnChallengeLevel2Event() { PlayLevel(2); }
    void btnChallengeLevel3Event() { PlayLevel(3); }
    void btnSweepLevel1Event() { SweepLevel(1); }
    void btnSweepLevel2Event() { SweepLevel(2); }
    void btnSweepLevel3Event() { SweepLevel(3); }

    void OnFirstFrame() override;

private:
    // The LevelId of gold level n (1..3), 0 (logged) when its row is missing.
    int32_t LevelIdOf(int n) const;
    void PlayLevel(int n);
    void Play(int n);
    void SweepLevel(int n);
    // With no chance left: tip 368, then level n's sweep or play button usable again; true then.
    bool TipIfNoChance(bool sweep, int n);
    // Level n's button of `row` usable again.
    void Enable(std::vector<eng::Ref<eng::Button>>& row, int n);
};
