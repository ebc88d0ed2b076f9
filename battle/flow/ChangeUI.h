// ChangeUI: the revive window. When the hero falls it offers, for 10 s of real
// time, a revive after a rewarded ad (once a battle), a revive for a revive
// coin (three a battle, the coin taken when the server confirms) or the
// defeat. It also keeps the battle's revive offers: one, two with gear skill
// 2009; once none is left the next fall is a defeat at once.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace eng {
class SceneObject;
class Button;
class Label;
}  // namespace eng

class ChangeUI : public eng::Component {
public:
    // Lays out the window under `panel` (the HUD's revive window, hidden) and
    // adds the behaviour to it.
    static ChangeUI* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> closeBtn, adsBtn, resurrectionBtn;
    eng::Ref<eng::Label> countDownText;
    eng::Ref<eng::Label> resurrectionText;
    eng::Ref<eng::Label> resChanceText;
    eng::MaterialRef mask;
    int32_t count = 10;
    int32_t resChance = 3;
    int32_t resAds = 1;
    int32_t chance = 2;
    bool isOpen = false;
    eng::TweenPtr tween;

    int32_t ResChance() const { return resChance; }
    int32_t ResAds() const { return resAds; }
    int32_t Chance() const { return chance; }

    // True when no revive offer is left.
    bool HasChance() const { return chance == 0; }
    void Init();
    void RefreshView();
    void gameover();
    void OnClickBtnAds();
    void OnClickBtnRes();

private:
    static int32_t Coins();
    void Revive();
    void SetButton(eng::Button* button, bool enabled) const;
    void ShowResChance();
    void ShowCoins();
};
