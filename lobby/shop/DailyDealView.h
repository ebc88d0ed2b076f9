// DailyDealView: the deals view, three tabs (daily, weekly, monthly) of deal
// packs (DailyDealItem) from the product table's deal rows. The first pack of
// a tab is claimed by watching an ad, the others are bought with real money
// through the order road. Under the daily tab a seven-step track counts the
// days on which a paid daily deal was bought; each step pays once. The server
// keeps every counter; the view shows the cached deals reply and writes what a
// claim or purchase changed back into it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DailyDealView;
class RwardItem;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

// One deal pack.
class DailyDealItem : public eng::Component {
public:
    static constexpr int kRewardCells = 3;

    // Lays a cell out under `cell` and adds the behaviour.
    static DailyDealItem* Build(eng::SceneObject& cell);

    eng::Ref<eng::SceneObject> obj_RedPoint;
    eng::Ref<eng::SceneObject> obj_Got;
    eng::Ref<eng::SceneObject> obj_Ads;
    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Label> tex_Tip;
    eng::Ref<eng::Label> tex_Price;
    std::vector<eng::Ref<RwardItem>> rewards;

    int32_t OrderId = 0;
    int32_t Index = 0;
    int32_t Type = 0;  // 1 daily, 2 weekly, 3 monthly
    int32_t Ads = 0;
    int32_t Free = 0;
    int32_t currencyPay = 0;

    // With `test` the server's counters are left as they are.
    void InitData(int32_t orderId, int32_t type, int32_t index, bool test);
    void RefreshView();
    bool HasFree() const { return Ads != 0; }
    void OnClickBtnSelect();

    // The counters of this cell's cached server entry (all null without one).
    struct Counters {
        int32_t* totallyFree = nullptr;
        int32_t* watchAds = nullptr;
        int32_t* currencyPay = nullptr;
    };
    Counters Entry() const;

private:
    void Claim();
    void Enable();
};

class DailyDealView : public eng::Component {
public:
    static constexpr int kSteps = 7;
    static constexpr int kTrackRow = 4;  // static_mission_reward
    static constexpr int kAdPlacement = 11;

    // Lays the view out under `view` (one cell per deal row of each tab) and adds the behaviour.
    static DailyDealView* Build(eng::SceneObject& view);

    eng::Ref<eng::SceneObject> DailyRoot;
    eng::Ref<eng::SceneObject> WeeklyRoot;
    eng::Ref<eng::SceneObject> MonthlyRoot;
    eng::Ref<eng::SceneObject> Reward;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Button> btn_Daily;
    eng::Ref<eng::Button> btn_Weekly;
    eng::Ref<eng::Button> btn_Monthly;
    std::array<eng::Ref<eng::Button>, kSteps> btn_Reward;
    eng::Ref<eng::Label> tex_Total;
    eng::Ref<eng::Label> tex_Title;
    eng::Ref<eng::Label> tex_Time;
    eng::Ref<eng::Image> img_Bar;
    eng::SpriteRef select;
    eng::SpriteRef unSelect;
    std::vector<eng::Ref<DailyDealItem>> DailyItems;
    std::vector<eng::Ref<DailyDealItem>> WeeklyItems;
    std::vector<eng::Ref<DailyDealItem>> MonthlyItems;
    int32_t buyCount = 0;
    std::vector<int32_t> rewardGet;
    std::array<float, kSteps> rewardbarValue{0.125f, 0.25f, 0.42f, 0.55f, 0.71f, 0.85f, 1.0f};

    // The lobby's view (none outside the lobby).
    static DailyDealView* Instance();
    // Fills the lobby view's cells and track from the cached reply, then runs `callback`.
    static void Init(const std::function<void()>& callback);
    // Whether the first pack of a tab still has an ad claim.
    static bool HasFree();

    // Cells and track from the cached reply (also after a delivery that carried the deals).
    void Fill();
    void RefreshView();
    void RefreshBuyCount(int32_t value);
    void HideAndShow(int32_t type);
    void OnClickBtnReward(int i);
    void OnClickBtnExit();

    // The track's fill with `bought` purchase days, targets `points` and step fills `values`.
    static float BarFill(const std::vector<int32_t>& points, int32_t bought, const std::array<float, kSteps>& values);
    // Seconds from `now` (s since 1970) to the next local midnight, the next
    // Monday and the first day of the next month.
    static int64_t DailyCountDown(int64_t now);
    static int64_t WeeklyCountDown(int64_t now);
    static int64_t MonthlyCountDown(int64_t now);
    // The step targets of the track row, as numbers.
    static std::vector<int32_t> Points();

protected:
    void OnEnabled() override;

private:
    std::vector<eng::Ref<DailyDealItem>>* Items(int32_t type);
};
