// LevelUpPanel: the pop-up after the account level rose: the new level in
// digit pictures, a line with the level, and the level reward's cells, which
// bounce in together. Game time stands still while it is open; closing it
// restarts time and flies gems or energy to the top bar when the reward held them.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class LevelUpPanel : public eng::Component {
public:
    static constexpr int kLevelText = 840;
    // Seconds from the start of the reveal until every cell shows.
    static constexpr float kRevealAfter = 0.2f + 0.15f;

    static inline eng::Ref<LevelUpPanel> Instance;

    // Lays the pop-up out under its hidden object `panel` and adds the component.
    static LevelUpPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> trans_reward;
    eng::Ref<eng::SceneObject> trans_BG;
    eng::Ref<eng::SceneObject> Single, Double;
    eng::Ref<eng::Image> img_Num1, img_Num2, img_Num;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Label> tex_Value;
    bool haveGem = false;
    bool haveEnergy = false;

    // `reward` may be null (no reward with the level).
    void OpenPanel(const Reward* reward);
    void RewardAnimation(std::function<void()> action);
    void RewardAnimation(int i, std::function<void()> action);
    void setType(const Reward* reward, int gold);
    void reSet();
    void OnClickBtnClose();

    // The digit picture of one character of the level ("Sprite/7").
    static std::string DigitSprite(char digit) { return std::string("Sprite/") + digit; }

protected:
    void OnCreate() override { Instance = this; }

private:
    static void SetDigit(const eng::Ref<eng::Image>& image, const std::string& text, std::size_t at);
};
