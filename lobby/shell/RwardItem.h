// RwardItem: the lobby's one reward icon cell: a quality frame with an icon
// and an "x" count, used wherever the lobby lists rewards, by the battle's
// result panels and by the start-up's update tip. It is filled by a typed id
// (an item, a piece of equipment or a hero) or by a numeric item id with an
// amount; a tappable cell opens the item tooltip or the detail panel of its
// equipment or hero, and stays disabled until that panel reports its close.
// Made from the template "UI/RwardItem".
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng
class RoleItem;
class EquipItem;

class RwardItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/RwardItem";
    // Registers the cell's template (once is enough; again is harmless).
    static void Register();
    // A new cell from the template at `path` under `parent`, or null.
    static RwardItem* Make(std::string_view path, eng::SceneObject& parent);

    eng::Ref<eng::Image> img_bg;
    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::Label> text_value;
    eng::Ref<eng::Button> btn_click;
    eng::Ref<eng::Image> img_equipTypeIcon;
    eng::Ref<eng::Image> img_equipTypeBg;
    eng::Ref<eng::Image> trans_quaImg;
    eng::Ref<eng::Image> img_quaUp;
    eng::Ref<eng::Image> img_S;
    eng::Ref<RoleItem> roleItem;
    int32_t ItemId = 0;
    int32_t Number = 0;
    int32_t QualityType = 10;

    // itemType 1 item (itemId its number as text), 2 equipment (the gear's
    // weapon id), 3 hero ("C009"). A missing table row or a slot outside the
    // table is logged, and the cell keeps what it showed.
    void initData(const std::string& itemId, int32_t number, int32_t itemType, int32_t qualityType, bool isClickBtn);
    // By item id; for 23 and 24 `number` counts hours of patrol income, and
    // `Number` holds the coins or experience they bring.
    void initData(int32_t itemId, int32_t number, bool isClickBtn);
    void CloseChackInPut();
    // false: background and icon in the grey locked look.
    void RewardIsLock(bool isLock);
    void changNumber(int32_t value) { Number += value; }
    // Hides the count, the special-hero badge, the slot background and the step overlay.
    void setAc();

    // The grey look of RewardIsLock(false): the hub's LOCK_material in the lobby.
    static eng::MaterialRef LockMaterial();

private:
    void ListenTap(std::function<void()> tap);
    // The count and the dark strip it is read on.
    void ShowCount(bool on);
    void OpenItemTip();
    // The detached equipment data the equipment detail panel is opened with.
    eng::Ref<EquipItem> equipItem_;
    eng::Ref<eng::Image> countStrip_;
};
