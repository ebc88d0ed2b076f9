// ShopView: the shop tab, one scrolling page in three sub-tabs: the chest
// (draw boxes), sales (the gift-bag carousel and the six daily goods) and
// primary (gem and gold packs). It builds its cells once, refreshes them on
// every show, keeps the sub-tab and bottom-tab red dots, runs the carousel and
// lets other screens open a sub-tab at a scroll position.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Label;
class RectNode;
class SceneObject;
class ScrollView;
class Sprite;
}  // namespace eng
class DrawCardItem;
class ShopGiftBagItem;
class ShopItem1;
class ShopItem2;
class ShopItem3;

class ShopView : public eng::Component {
public:
    using Action = std::function<void()>;

    // Sub-tab numbers; OpenShopToSpecificPos's type 1 only scrolls.
    static constexpr int kChest = 1;
    static constexpr int kScrollOnly = 1;
    static constexpr int kSalesPage = 2;
    static constexpr int kMainPage = 3;

    static constexpr int kTitleGifts = 700, kTitleDaily = 701, kTitleDraw = 702, kTitleGems = 703, kTitleGold = 704;
    // What a section adds to its children's heights.
    static constexpr float kSectionExtra = 100;
    // An arrow press in changeGift; any other removeId is a bought bag's index.
    static constexpr int kArrowPress = 100;
    static constexpr float kGiftX = 425, kGiftY = 50, kGiftAway = 1500;
    static constexpr float kSlideOut = 0.2f, kSlideIn = 0.3f;
    static constexpr float kRefreshDelay = 1.7f;
    static constexpr float kGuideScroll = 0.21f;

    // Tutorial draw bookkeeping the draw boxes write (Backpack type of the
    // first and second tutorial draws: 1 hero, 2 equipment).
    static inline int GuideDrawType = 0;
    static inline int SecondDrawType = 0;
    static inline bool isFirstDraw = false;

    // Lays the page out under `view` (the hub's "ShopView"), hidden, and adds the behaviour.
    static ShopView* Build(eng::SceneObject& view);

    eng::Ref<eng::ScrollView> scrollRect;
    eng::Ref<eng::RectNode> trans_content;
    eng::Ref<eng::RectNode> shopNew;
    eng::Ref<eng::RectNode> giftTrans;
    eng::Ref<eng::RectNode> shopRandom;
    eng::Ref<eng::RectNode> shopDrawEquip;
    eng::Ref<eng::RectNode> shopDrawCard;
    eng::Ref<eng::RectNode> shopGem;
    eng::Ref<eng::RectNode> shopCoin;
    eng::Ref<eng::RectNode> item1Root;
    eng::Ref<eng::RectNode> item2Root;
    eng::Ref<eng::RectNode> item3Root;
    eng::Ref<eng::RectNode> DrawCarditemRoot;
    eng::Ref<eng::Button> left;
    eng::Ref<eng::Button> right;
    eng::Ref<eng::Button> btn_Sales;
    eng::Ref<eng::Button> btn_Primary;
    eng::Ref<eng::Button> btn_Chest;
    eng::Ref<eng::Label> countdown;
    std::shared_ptr<const eng::Sprite> TitleBG, selectBtn, unSelectBtn;

    bool isFirst = true;
    bool isFirstOpenPanel = true;
    int nowGiftindex = 0;
    bool isFit = false;
    bool isFirstGuide = true;
    bool outside = false;
    int LastClickBtn = 0;
    // The sub-tab last chosen (pressed or asked for), 1..3.
    int page = kMainPage;

    std::vector<eng::Ref<ShopGiftBagItem>> AllGift;
    std::vector<eng::Ref<DrawCardItem>> AllDraw;
    std::vector<eng::Ref<ShopItem1>> AllRandomItem;
    std::vector<eng::Ref<ShopItem3>> AllGoldItem;
    std::vector<eng::Ref<ShopItem2>> AllGemItem;
    std::vector<int32_t> GiftBagOrderId, CoinOrderId, GemOrderId, RandomItemOrderId, DrawCardItemOrderId,
        DrawEquipItemOrderId;

    // The hub's shop view, or null outside the lobby.
    static ShopView* Instance();

    void Init();
    void OnClickBtnChest();
    void OnClickBtnSales(Action act);
    void OnClickBtnPrimary(Action act);
    void HideAndShow(int type, Action act);
    void OpenShopToSpecificPos(int type, float value, bool isFirst);
    void RefreshShopItem();
    // Takes the bought gift bag `OrderId` out of the carousel.
    void RefreshShopItem(int32_t OrderId);
    // RefreshShopItem after 1.7 s (scaled).
    void DelayRefreshShopItem();
    void RefreshBtnRedPoint();
    // Sets `temp`'s height from its children: a section's, or the page
    // content's with the layout's padding and spacing and the sub-tab bar.
    void RefreshSizeDelta(eng::RectNode& temp, bool isContent);
    // type 1 the previous bag, 0 the next; removeId kArrowPress or a bought bag's index.
    void changeGift(int type, int removeId);
    void Clear();
    bool DrawItemHasFree() const;
    bool DailyItemHasFree() const;
    bool GoldItemHasFree() const;

    // Seconds to the next local midnight, as the countdown shows them.
    static int64_t SecondsToMidnight();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void InitGiftBagItem(const std::vector<int32_t>& ids, const std::string& title);
    eng::SceneObject& TitleRow(eng::RectNode& section, int textId, bool highlighted);
    void PressTab(const eng::Ref<eng::Button>& button, int type, Action shown);
    // Both arrows from the carousel's index and size.
    void SetArrows();
    void CollapseGifts();
    void StartScroll(float value);
    void Shown();
    void GuideSteps();
};
