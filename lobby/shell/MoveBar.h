// MoveBar: the record bar under the level map: the best survival of the
// chosen level against three reward boxes at 180, 360 and 540 s. A box is
// locked ("0"), claimable ("1", it glows and takes the tap itself) or claimed
// ("2"); a claim asks the server, marks the box claimed in the login reply's
// record and shows the reward pop-up, whose close gives the button back.
// The home view clones a fresh bar per selected level and slides its boxes in.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class Transform;
}  // namespace eng
class ItemData;
class RwardItem;

class MoveBar : public eng::Component {
public:
    using Action = std::function<void()>;

    // Lays a bar out under `bar` and adds the component.
    static MoveBar* Build(eng::SceneObject& bar);

    eng::Ref<eng::Button> Btn_rewardBox1;
    eng::Ref<eng::Button> Btn_rewardBox2;
    eng::Ref<eng::Button> Btn_rewardBox3;
    eng::Ref<RwardItem> Reward1;
    eng::Ref<RwardItem> Reward2;
    eng::Ref<RwardItem> Reward3;
    eng::Ref<eng::SceneObject> obj_FxReward1;
    eng::Ref<eng::SceneObject> obj_FxReward2;
    eng::Ref<eng::SceneObject> obj_FxReward3;
    eng::Ref<eng::SceneObject> obj_GotReward1;
    eng::Ref<eng::SceneObject> obj_GotReward2;
    eng::Ref<eng::SceneObject> obj_GotReward3;
    eng::Ref<eng::Image> Bar;
    std::shared_ptr<::ItemData> itemData;
    eng::Ref<eng::SceneObject> pos1;
    eng::Ref<eng::SceneObject> pos2;
    eng::Ref<eng::SceneObject> pos3;
    std::vector<int> rewardID;

    const std::shared_ptr<::ItemData>& ItemData() const { return itemData; }

    // The bar's fill for a best survival of `record` seconds and these box
    // states: it holds at a box's mark while that box is locked; above 1 shows full.
    static float Fill(int record, const std::vector<std::string>& box);

    void RefreshBox(int levelId);
    void refreshBoxShown();
    void setRightCur();
    void setLeftCur();
    void DoInForRight();
    void DoInForLeft();
    void DoLeft();
    void DoRight();

    void btnRewardBox1();
    void btnRewardBox2();
    void btnRewardBox3();
    // The claim of box `openBox` of the selected level; `startPoint` is not
    // used. `action` runs when the claim is over (after the pop-up closes);
    // `failure` when the claim cannot go on (a refusal, a given-up request,
    // an unknown state), so a button that disabled itself comes back.
    void getReward(eng::Vec2 startPoint, int openBox, eng::Transform& btnTrans, Action action,
                   Action failure = nullptr);

protected:
    void OnFirstFrame() override;

private:
    std::array<eng::Ref<eng::Button>, 3> Buttons() const { return {Btn_rewardBox1, Btn_rewardBox2, Btn_rewardBox3}; }
    std::array<eng::Ref<eng::SceneObject>, 3> Holders() const;
    std::array<eng::Ref<eng::SceneObject>, 3> Marks() const { return {pos1, pos2, pos3}; }
    void ClickBox(int box);
    // Moves these box holders to `mark`'s local position in 0.5 s.
    void GatherAt(std::initializer_list<std::size_t> boxes, const eng::Ref<eng::SceneObject>& mark) const;
    // Box 3's hero reward starts the hero tutorial once its pop-up closes.
    void StartHeroGuide() const;
};
