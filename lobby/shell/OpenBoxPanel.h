// OpenBoxPanel: the full-screen chest opening. A shop draw or a reward bundle
// opens it with the items just won: the bars hide, the box effect plays, the
// cells are revealed one by one (or a single one with a bigger bounce), the
// reveal can be skipped, every newly drawn hero gets its showcase (newest
// first), and a redraw of the same box is offered when the player can pay.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <vector>

class DrawCardItem;
namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class OpenBoxPanel : public eng::Component {
public:
    // The hero cell drawn items are shown in (the equipment cell is EquipItem's).
    static constexpr const char* kRoleCell = "UI/OpenBoxRoleCell";
    // Heroes whose cell plays its highlight.
    static constexpr const char* kHighlighted[] = {"C009", "C012"};

    static inline eng::Ref<OpenBoxPanel> Instance;

    // Lays the panel out under its hidden object `panel` and adds the component.
    static OpenBoxPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> button_close, button_skip, button_Again;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Label> tex_Value;
    eng::Ref<eng::Label> tex_BtnInfo;
    std::vector<eng::Ref<eng::SceneObject>> Fx_Box;  // index = box id - 1
    std::string weaponItem, roleItem;                // cell templates
    eng::Ref<eng::SceneObject> rewardItemTrans;
    eng::Ref<eng::SceneObject> rewardPanelBG;
    eng::Ref<eng::SceneObject> tip;
    eng::Ref<DrawCardItem> selectItem;
    bool isSkip = false;
    bool Finish = false;
    int nextDrawType = 0;  // 0 none, 1 with a key, 2 with gems
    int type = 0;          // 1 a shop draw, 2 a reward bundle
    std::function<void()> AcClose;
    bool IsShowRole = false;
    std::vector<std::string> roleNames;

    // A shop draw of `drawCardItem` that brought `list`; `drawType` is not
    // used; `action` runs at the end of the opening.
    void OpenPanel(DrawCardItem& drawCardItem, const eng::List<eng::Shared<Backpack>>& list, int drawType,
                   std::function<void()> action);
    // A reward bundle (mail, the home view's collection).
    void OpenPanel(const Reward& reward, std::function<void()> action);

    void OnClickBtnClose();
    void OnClickBtnSkip();
    void OnClickBtnAgain();

    // The reveal: several cells (type 1) or one (type 0).
    eng::Routine GetReward(int type);
    // The showcases of `roleNames`, last to first, each waiting for its close.
    eng::Routine ShowRoles();

    // The redraw's supply type: "2" (ten) after a draw of ten or more, else "1".
    static const char* SupplyTypeAfter(int drawnCount, int nextDrawType);
    // The key count of box 1 or 2; 0 for other boxes or without the props.
    static int KeysOf(int boxId);

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void WireButtons();
    void HideBars();
    void ShowFx(int index);
    void DestroyCells();
    void PopInAgain();
    void ShowCloseAndTip();
    void Reveal(int revealType);
    void OnRedrawn(int boxId, int payType, int gemsBefore, int keysBefore);
    int BoxId() const;

    int drawnCount_ = 0;  // entries of the draw on screen
};
