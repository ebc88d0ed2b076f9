// RewardPanel: the reward wheel a treasure chest opens. Ten slots filled from
// the wheel pool (the owned cards that can still go up), a pointer with one to
// three needles spun on real time, and one level for each card a needle lands
// on, through the one card rule. The battle is paused while it is open.
//
// A chest may carry more results than the wheel has needles: they are kept to
// 1..3. A result whose card has reached its top level by its turn (two needles
// on one card) is skipped and the later results are still applied. With no
// card left to upgrade the wheel closes at once and the battle runs on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Transform;
class Image;
class Label;
class Button;
}  // namespace eng

class RewardPanel : public eng::Component {
public:
    static eng::Ref<RewardPanel> Instance;

    // Lays the wheel out under `panel` (the HUD's wheel object, hidden) and
    // adds the panel to it.
    static RewardPanel* Build(eng::SceneObject& panel);

    eng::Transform* trans_Pointer = nullptr;  // lives with the panel
    static constexpr std::array<float, 11> angles{0, 35, 72, 108, 144, 180, 215, 251, 290, 325, 360};
    static constexpr std::array<float, 10> Testangles{0, 325, 290, 251, 215, 180, 144, 108, 72, 35};
    std::array<int, 3> rewardIndexs{0, 3, 7};
    int offset = 0;
    std::array<eng::Ref<eng::SceneObject>, 3> fx_reward{};
    std::array<eng::Ref<eng::SceneObject>, 3> reward{};
    std::array<eng::Ref<eng::Image>, 10> rewardIconImages{};
    eng::Ref<eng::SceneObject> fx_TableRun;
    eng::Ref<eng::SceneObject> fx_TableStop;
    std::vector<std::string> itemList;
    eng::Ref<eng::SceneObject> btnGO;
    eng::Ref<eng::SceneObject> btnSpin;
    eng::Ref<eng::SceneObject> spinGO;
    eng::Ref<eng::SceneObject> rewardGO;
    std::array<eng::Ref<eng::SceneObject>, 3> rewardItems{};
    std::array<int, 3> starIndex{};
    int resultNum = 1;
    std::vector<std::string> finalList;
    eng::Ref<eng::SceneObject> spinBtnGO;
    int iconIndex = 0;

    // The cards the last award raised, one entry per result applied.
    std::vector<std::string> awarded;

    void OpenRewardPanel(int result);
    void OnClickBegin();
    void OnClickExit();
    void openAward();
    // The weapon row to show for a card id with its "A" or "B" suffix; 0 when none.
    static int GetWeaponOrderId(const std::string& idWithSuffix);
    // The slots the three needles land on after a spin of `offset`.
    static std::array<int, 3> ResultSlots(int offset);
    // The slot a result position lands on (positions 10..12 wrap to 0..2).
    static int SlotOf(int rewardIndex) { return rewardIndex > 9 ? rewardIndex - 10 : rewardIndex; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void CheckPointer();
    void IconAnimation(int slot);
    void Reveal(const std::vector<int>& cells);
    void Close();
    std::shared_ptr<eng::Tween> spin_;
    std::shared_ptr<eng::Tween> check_;
};
