// DrawCardItem: one draw box of the shop's chest page (box id 1 to 3, the
// static_drawbox_data row). Boxes 1 and 2 open with a chest key of their own
// kind, box 3 for gems (one or ten); any box may offer a free or an ad draw
// when the store says so. Each draw is one "purchaseSupplyCrate" request; its
// reply's items go to the chest opening, and only then is the price taken
// locally. A refused or failed draw takes nothing and gives the button back.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class DrawCardItem : public eng::Component {
public:
    static constexpr int kBoxes = 3;
    // Texts of the cell.
    static constexpr int kOneCaption = 92, kTenCaption = 93, kRateUp = 842;
    static constexpr int kGuaranteeWhite = 341, kGuaranteeBlack = 342, kGuaranteeHero = 841;
    static constexpr int kNoAd = 367, kNoKeys = 1019;
    // Ad placements: box 1, box 2, any other box.
    static constexpr int kAdWhite = 3, kAdBlack = 4, kAdOther = 0;
    static constexpr eng::Color kShort{1, 0, 0, 1};

    eng::Ref<eng::SceneObject> trans;
    eng::Ref<eng::Button> button_Ads, button_Free, button_Key, button_Gem, button_Ten, button_Detailed;
    eng::Ref<eng::Label> text_name, text_info1, text_guaranteed, text_Equipguaranteed, text_Up;
    eng::Ref<eng::Label> text_btnOneInfo, text_btnTenInfo, text_keyValue, text_chance;
    eng::Ref<eng::Image> image_box, image_BG;
    eng::Ref<eng::SceneObject> obj_RedPointFree, obj_RedPointAds, obj_RedPointKey;
    eng::SpriteRef box1, box2, box3, BG1, BG2, BG3, Key1, Key2;
    eng::Ref<eng::SceneObject> CharC;

    int32_t orderId = 0;  // the box id
    int32_t Key = 0;      // white keys held
    int32_t GoldKey = 0;  // black keys held
    int32_t Free = 0;     // free draws the store offered when the cell was built
    int32_t Ads = 0;      // ad draws likewise
    int32_t whiteGuarantee = 0, blackGuarantee = 0, roleGuarantee = 0, equipGuarantee = 0;
    int32_t price = 0;  // gems of the last gem draw chosen on this box
    int32_t DrawIndex = 0;
    std::vector<eng::Shared<Backpack>> temp;

    int32_t Price() const { return price; }

    // Lays the cell out under `cell` and adds the behaviour.
    static DrawCardItem* Build(eng::SceneObject& cell);
    // Fills the cell for box `id` from the table and the cached store reply.
    void InitData(int32_t id, bool isRefresh);
    void RefreshView();
    // Whether the chest page's dot should show for this box: a free or ad draw,
    // or a key of either kind held.
    bool hasFree() const;

    // After a successful draw of this box paid by `payType` (1 free, 2 ad,
    // 3 a key, 4 gems): the tutorial's bookkeeping, the cost taken locally, one
    // purchase counted, then the chest with the draw reply's items.
    void OnClickBtnDraw(int payType);
    // The last draw reply's guarantee counters, into this box's.
    void RefreshGuaranteed();

    void OnClickBtnFree();
    void OnClickBtnAds();
    void OnClickBtnKey();
    void OnClickBtnGem();
    void OnClickBtnTen();
    void OnClickBtnDetailed();

    // Row of the first localised text whose key is `nameId`; 0 for none.
    static int GetBoxNameOrderID(const std::string& nameId);
    // "type,itemId,quality" of each drawn item one after another, with "|"
    // after every quality but the last when `joined`.
    static std::string RewardList(const Reward& reward, bool joined);
    // The items of the last draw reply; empty without one.
    static const std::vector<eng::Shared<Backpack>>& Drawn();

protected:
    void OnEnabled() override;

private:
    void WireButtons();
    void WriteCaptions();
    // The request of one draw; `pressed` comes back on a refusal or failure.
    void Draw(const char* payType, const char* supplyType, eng::Ref<eng::Button> pressed, int drawType);
    void OnDrawn(int drawType, bool ten);
    void GemDraw(int cost, const char* supplyType, eng::Ref<eng::Button> pressed);
};
