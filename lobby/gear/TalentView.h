// TalentView: the talent tab. A vertical tree of general talents, one row per
// player level (coins), with the core talents (gene) beside their levels;
// both kinds are unlocked one at a time in sequence through the server. The
// view also gives the talent tab's red dot.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class RectNode;
class SceneObject;
class ScrollView;
}  // namespace eng

class TalentView : public eng::Component {
public:
    static constexpr int kMainCounterStart = 261;
    static constexpr int kNotEnoughCoins = 1019;
    static constexpr int kNotEnoughGene = 1035;

    static TalentView* Build(eng::SceneObject& view);

    eng::Ref<eng::RectNode> talentContent, AllTalentTrans;
    eng::Ref<eng::SceneObject> talentPool;
    eng::Ref<eng::ScrollView> scrollRect;
    eng::Ref<eng::SceneObject> trans_unLockInfo, trans_lockInfo;
    eng::Ref<eng::Button> button_closeInfo, button_unLock, button_mainTalent;
    eng::SpriteRef gold, dna;

    std::vector<eng::Ref<eng::SceneObject>> AllFarme;
    int mainTalentOrderId = kMainCounterStart;
    int talentOrderId = 0;
    int MainTalentOrderId = 0;
    int orderIdIndex = 0;
    int talentIndex = 0;
    int TalentGold = 0;
    int isGuide = 0;

    // The tree, built once (the first time the view starts).
    void BuildTree();
    bool Built() const { return built_; }
    void ShowUnLockInfo(int orderId, eng::Button* button, std::function<void()> act);
    void ShowLockInfo(int orderId, eng::Button* button, std::function<void()> act);
    void OnClickBtnUnLock();
    void OnClickBtnMain();
    void OnClickBtnClose();
    // Type 0: the bonus as text (empty for none); type 2: adds it to the player's totals.
    static std::string GetTalentInfo(int orderId, int type);
    static bool ShowRedPoint();
    // The login talent record's fields (0 without one).
    static int General();
    static int Core();
    // Bonus kind of a row: 0 attack, 1 HP, 2 damage reduction, 3 healing, -1 none.
    static int BonusKind(int orderId);
    // What an unlock reply runs (after AccountManager has updated the login record).
    void GeneralDone();
    void CoreDone();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowInfo(eng::SceneObject& panel, int orderId, eng::Button* button, bool unlockPanel,
                  std::function<void()> act);
    void InputOn();
    void SetScroll(bool on);
    bool built_ = false;
};
