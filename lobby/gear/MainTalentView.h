// MainTalentView: the core-talent page reached from the talent tab, nine
// placeholder cells for now; MainTalentItemTest is one cell.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class RectNode;
class SceneObject;
}  // namespace eng

class MainTalentItemTest : public eng::Component {
public:
    eng::Ref<eng::Button> btn_Select;
    std::vector<eng::Ref<eng::Image>> img_StarBGs, img_Stars;
    eng::Ref<eng::Label> tex_Name;
    eng::SpriteRef Lock, UnLock;
    int isLock = 0;
    int starNum = 0;
    int level = 0;

    void InitData(int orderId);
    void RefreshView();
};

class MainTalentView : public eng::Component {
public:
    // Nine cells in three columns make three full rows; change this together with kColumns, or the
    // last row comes out short.
    static constexpr int kCells = 9;
    static constexpr int kColumns = 3;
    // Three cells of 260 with two gaps of 40 come to 3 * 260 + 2 * 40 = 860.
    static constexpr float kCell = 260, kSpacing = 40;

    static MainTalentView* Build(eng::SceneObject& view);

    eng::Ref<eng::RectNode> content;
    eng::Ref<eng::SceneObject> mainTalentItem;
    eng::Ref<eng::Button> btn_Close;
    std::vector<eng::Ref<MainTalentItemTest>> cells;

    void RefreItem();
    // Adds nothing of its own: both names lead to RefreItem, so a change there reaches callers of
    // either.
    void RefreView() { RefreItem(); }
    void OnClickBtnClose();

protected:
    void OnFirstFrame() override;
};
