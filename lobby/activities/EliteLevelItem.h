// EliteLevelItem: the cell of one elite level (a static_level_data row of
// Type 3): its map icon and difficulty badge, tappable while the server
// lists it as open and it is not cleared; the unlock condition otherwise.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class EliteLevelItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EliteLevelItem";
    static constexpr eng::Vec2 kSize{300, 280};

    static void Register();

    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Label> tex_Condition;
    eng::Ref<eng::Image> img_LevelIcon;
    eng::Ref<eng::SceneObject> img_Got;
    eng::Ref<eng::Image> img_DifficultyIcon;
    eng::SpriteRef elite, crazy;
    eng::Ref<eng::SceneObject> obj_Tip;
    int32_t Difficulty = 0;
    int32_t OrderId = 0;
    int32_t levelId = 0;   // the group's unlocking main level
    int32_t MapIndex = 0;  // the level's place among the elite rows, from 1: the battle's map id
    int32_t isLock = 0;    // 1 when the server lists the level as open
    int32_t Status = 0;    // its gameResult (1 cleared), 0 when not open

    // The condition text of a cell: a difficulty-1 text with its "%s" replaced by the level.
    static std::string ConditionText(const std::string& text, int32_t difficulty, int32_t levelId);

    void InitData(int32_t orderId, int32_t difficulty, int32_t unLockLevelId, int32_t mapIndex);
    void RefreshView();
    void OnClickBtnSeletct();
};
