// ChapterPanel: a preview of one record box's rewards, one display-only cell
// per reward row, with a claim button. The hub holds it; no lobby screen
// opens it yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
}  // namespace eng
class ItemData;
class RwardItem;

class ChapterPanel : public eng::Component {
public:
    // Lays the panel out under its (hidden) object and adds the component.
    static ChapterPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> Btn_close;
    eng::Ref<eng::Button> Btn_get;
    std::string rewardItemPre = "UI/RwardItem";  // the cells' template
    eng::Ref<eng::SceneObject> root;
    std::vector<eng::Ref<RwardItem>> rwardItems;
    int openlevel = 0;
    int openBox = 0;
    std::shared_ptr<ItemData> openItemData;

    void OpenPanel(int levelId, int boxIndex);
    void ClosePanel();
    void GetRward();

protected:
    void OnFirstFrame() override;
};
