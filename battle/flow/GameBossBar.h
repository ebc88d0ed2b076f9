// GameBossBar: the level progress bar. It spans the level's wave time with a
// marker at the end of each boss wave, an arrow at the battle clock and, in
// gold challenges, the last five seconds counted down in digits. In elite
// levels it shows the rounds won instead. The marker of the boss being fought
// pulses from its entrance to its death.
//
// The bar is 578 units long, local x -300 to 278 (600 in gold challenges).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <vector>

class LogKeeper;

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

class GameBossBar : public eng::Component {
public:
    static constexpr float kLeft = -300;
    static constexpr float kRight = 278;
    static constexpr float kLength = 578;
    static constexpr float kGoldLength = 600;
    static constexpr float kArrowY = 25;

    eng::Ref<eng::SceneObject> Boss2;
    eng::Ref<eng::SceneObject> Boss3;
    eng::Ref<eng::SceneObject> Arrow;
    eng::Ref<eng::Image> Img_ManaIcon;
    eng::Ref<eng::Image> Img_Bar;
    eng::Ref<eng::Image> Img_Num;
    std::vector<eng::SpriteRef> numSprites;
    int totalTime = 0;
    int bossCount = 0;
    int countdown = 0;
    int boss1Time = 0, boss2Time = 0, boss3Time = 0;
    int waveCount = 0, wave1Time = 0, wave2Time = 0, wave3Time = 0;
    int thisTime = 0;
    eng::Ref<eng::SceneObject> getTra;
    eng::TweenPtr tweener;

    // Pulses the marker of boss `bossIndex` (0-based); nothing for -1.
    void StartAni(int bossIndex);
    void StopAni();

    // Reads the wave list into the totals and boss times (steps 3 and 4 of
    // the layout); gold challenges keep their last wave.
    void ReadWaves(const std::vector<LogKeeper>& waves, bool goldChallenge);
    // The bar's local x of battle second t.
    float XOf(float t) const;

    // Adds the bar and its parts (track, fill, marks, arrow, icon, digit) to
    // the HUD's "GameBossBar" node and returns it.
    static GameBossBar* Build(eng::SceneObject& node);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EliteFrame();
    void MainFrame();
    void GoldFrame();
    void PlaceArrow(float x);
    eng::SceneObject* Marker(int bossIndex) const;
    bool gold_ = false;  // the bar is 600 long
};
