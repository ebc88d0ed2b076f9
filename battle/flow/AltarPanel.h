// AltarPanel: the altar the hero touched upgrades its most advanced weapon:
// one level for free, or after a rewarded ad (placement 10) two levels, or one
// level on it and one on the next weapon. Upgrades go through the one card
// rule; the result page shows the upgraded cards, and closing gives the battle
// its time back unless another modal panel is up.
//
// Pages of the panel: "Offer" and "Result" (the one the closing shrinks).
#pragma once

#include "battle/flow/AltarItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng
class CardItem;

class AltarPanel : public eng::Component {
public:
    static eng::Ref<AltarPanel> Instance;

    // Lays the panel out under `panel` (the HUD's altar object, hidden).
    static AltarPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::SceneObject> obj_Button;
    eng::Ref<eng::SceneObject> obj_Tip;
    eng::Ref<eng::SceneObject> obj_Reward;
    std::array<eng::Ref<eng::SceneObject>, 2> obj_RewardItems{};
    eng::Ref<eng::SceneObject> obj_ShowWeapons;
    eng::Ref<eng::Label> tex_Info1;
    eng::Ref<eng::Label> tex_Info2;
    eng::Ref<eng::SceneObject> tex_Close;
    eng::Ref<eng::Button> btn_Free;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Ok;
    eng::Ref<eng::Button> btn_Confirm;
    int Index = 0;
    int RewardNum = 1;
    std::array<int, 2> starIndex{};
    eng::Ref<CardItem> maxItem;
    eng::Ref<CardItem> secondItem;
    eng::Ref<eng::SceneObject> obj_weaponItems;
    std::array<eng::Ref<AltarItem>, 4> weaponItems{};
    std::array<eng::Ref<eng::SceneObject>, 2> obj_add{};
    std::array<eng::SpriteRef, 3> BGs{};

    void OpenAltarPanel();
    void RefreshReward();
    void OnClickBtnFree();
    void OnClickBtnAds();
    void ShowReward(int type);
    void ClosePanel();

    // The preview row's spacing (-160 for one result, -10 for two).
    float previewSpacing = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void AdReward();
    void RevealCell(int i);
    void EnableOffer(bool on);
    CardItem* NewBareCard(const char* name);
    std::shared_ptr<eng::Tween> tipBlink_;
};
