// GrowthFundView: the growth fund. Each fund level (a player level of the
// fund level table) pays on three tracks: tier 1 is free, tiers 2 and 3 are
// bought once with real money through the order road. A cell is claimable once
// the player's level reaches its row and, on a paid track, the tier is bought.
// The server keeps every claim; the view shows the cached fund record.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class ScrollTrack;
}  // namespace eng

// One reward cell of a track.
class GrowthFundItem : public eng::Component {
public:
    static constexpr int kLevelTip = 1104, kLockedTip = 1105;

    // Lays a cell out under `cell` for fund level row `orderId` of tier `payType`.
    static GrowthFundItem* Build(eng::SceneObject& cell, int32_t orderId, int32_t payType);

    eng::Ref<eng::Image> img_bg;
    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::SceneObject> img_lock;
    eng::Ref<eng::SceneObject> img_tipGet;
    eng::Ref<eng::SceneObject> img_Get;
    eng::Ref<eng::Label> text_value;
    eng::Ref<eng::Button> btn_click;
    int32_t orderId = 0;
    int32_t payType = 1;
    int32_t ItemId = 0;
    int32_t Number = 0;
    int32_t status = 0;
    int32_t QualityType = 10;

    void initData(int32_t itemId, int32_t number, int32_t qualityType);
    void RefreshView(int32_t status, bool isUpLevel);
    void btnClickEvent();
    // Whether this cell's tier is bought (tier 1 always).
    bool TierBought() const;
    // The text id a press of a cell in `status` 0 shows (0: none).
    int32_t TipOf() const;
    // The fund level row's Level (0 without a row).
    int32_t Level() const;

private:
    void Start();
};

class GrowthFundView : public eng::Component {
public:
    // Lays the view out under `view` (one row per fund level) and adds the behaviour.
    static GrowthFundView* Build(eng::SceneObject& view);

    eng::Ref<eng::Button> btn_buy1;
    eng::Ref<eng::Button> btn_buy2;
    eng::Ref<eng::Button> btn_exit;
    eng::Ref<eng::Image> img_bar;
    std::vector<eng::Ref<eng::Image>> imgLevels;
    std::vector<eng::Ref<GrowthFundItem>> freeRewards;
    std::vector<eng::Ref<GrowthFundItem>> pay1Rewards;
    std::vector<eng::Ref<GrowthFundItem>> pay2Rewards;
    eng::Ref<eng::ScrollTrack> bar;
    eng::Ref<eng::Label> tex_Price1;
    eng::Ref<eng::Label> tex_Price2;
    eng::SpriteRef lock_Sprite;
    int32_t index = 0;
    bool isFrist = true;

    // The lobby's view (none outside the lobby).
    static GrowthFundView* Instance();
    // The last fund level row, in table order, whose level `playerLevel` reaches (0 for none).
    static int32_t IndexOf(int32_t playerLevel);
    // The bar's fill at `index`.
    static float FillOf(int32_t index) { return float(index - 1) * 0.09f; }

    // Refreshes the cells from the cached fund record (bought tiers only).
    void RefreshReward(bool isUpLevel);
    // Whether a cell of the lobby's view can be claimed now.
    static bool CanGetRewards();
    void SetValue();
    void CloseView();
    void btnBuy1Event();
    void btnBuy2Event();
    int RefreshCount() const { return refreshCount_; }

protected:
    void OnEnabled() override;

private:
    void BuyTier(int32_t tier);
    int refreshCount_ = 0;
};
