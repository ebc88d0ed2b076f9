// UnLockTipPanel: the tip that announces a newly unlocked system or activity:
// its icon and name; a tap flies the icon to the button that now opens it,
// then the button is refreshed, the feature's tutorial or panel starts, and
// once the panel has hidden the next tip of the same chapter may follow.
// A system tip tells the server about the unlock; an activity tip does not.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class UnLockTipPanel : public eng::Component {
public:
    // Lays the panel out under its hidden object `panel` and adds the component.
    static UnLockTipPanel* Build(eng::SceneObject& panel);

    static constexpr int kIcons = 15;

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::SceneObject> obj_BG;
    eng::Ref<eng::SceneObject> obj_trans;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_AnimationIcon;
    eng::Ref<eng::Label> tex_Info;
    std::vector<eng::SpriteRef> Icons;
    eng::Vec2 endPos{0, 0};
    // Which of a chapter's tips: 0 the first, 1 the second, 2 the third.
    int isUnLock = 0;
    int orderId = 0;
    bool isActivity = false;

    // type 1: the tip due by player level; 2: by chapter; any other shows nothing.
    void OpenPanel(int type, std::function<void()> action);
    void SpecialOpenPanel(int iconIndex, int orderId, eng::Ref<eng::Button> button, bool isActivity,
                          std::function<void()> action);
    void OpenPanelAgain(int type, int temp);
    void OpenPanelAgainByChapter();
    void OpenPanelAgainByChapter2();
    void OpenPanelAgainByLevel();
    void OpenUnLockNoviceTask();
    void OpenUnLockRookie();
    void GetEndPos(int index, eng::Vec3 temp);
    void GetInfo(int orderId, int languageOrderId);
    void IconAnimation();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    // The shared opening once the tip is chosen: icon, flight target and text.
    // False (logged, overlay closed) when the row is missing.
    bool Announce(int iconIndex, int row, const eng::SceneObject* target, bool activity);
    void SendUnlock(std::function<void()> action);
    void Show();
    void OnClickClose();
    void FollowUp();
};
