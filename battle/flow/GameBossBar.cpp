/*
 * Drives the level's progress bar in one of three ways, chosen by the map kind: elite maps go by
 * bosses beaten, gold maps by time with a closing number count-down, the others by time with a
 * halt at each boss. OnFirstFrame turns the level's waves into times and places the markers.
 * OnFrame then sets fill and arrow from UIManager's passTime and LevelManager's BossIndex. XOf
 * relies on the total and the gold flag from ReadWaves, so that has to run first. StartAni and
 * StopAni pulse one marker apart from this.
 */
#include "battle/flow/GameBossBar.h"

#include "battle/flow/HudWidgets.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/LogKeeper.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

namespace {

constexpr eng::Color kTrack{0.08f, 0.08f, 0.1f, 0.85f};
constexpr eng::Color kFill{0.95f, 0.55f, 0.15f, 1};
constexpr eng::Color kMarker{0.85f, 0.1f, 0.15f, 1};
constexpr eng::Color kArrow{1, 1, 1, 1};

bool Elite() { return GlabolData::CurMapKind == 3; }
bool Gold() { return GlabolData::CurMapKind == 2; }

// Goes by the kind of object: a UI node gets its anchored position and z is dropped, another gets
// its local position.
void SetLocal(eng::SceneObject* o, eng::Vec3 p) {
    if (!o) return;
    if (auto* rect = o->GetComp<eng::RectNode>())
        rect->SetAnchoredPosition({p.x, p.y});
    else
        o->GetTransform().SetLocalPosition(p);
}

void Show(eng::SceneObject* o, bool show) {
    if (o) o->SetActive(show);
}

template <class T>
void ShowParentOf(const eng::Ref<T>& ref) {
    // Switches on the parent, not the referenced object itself.
    if (ref && ref->Owner().Parent()) ref->Owner().Parent()->SetActive(true);
}

}  // namespace

float GameBossBar::XOf(float t) const {
    // Avoids a division by zero for a level without waves; everything then sits at the left end.
    if (totalTime <= 0) return kLeft;
    const float length = gold_ ? kGoldLength : kLength;
    return length / static_cast<float>(totalTime) * t + kLeft;
}

void GameBossBar::ReadWaves(const std::vector<LogKeeper>& waves, bool goldChallenge) {
    gold_ = goldChallenge;
    totalTime = bossCount = waveCount = 0;
    boss1Time = boss2Time = boss3Time = 0;
    wave1Time = wave2Time = wave3Time = 0;
    for (const LogKeeper& wave : waves) {
        // The time is added before the slots are filled, so a boss is marked at the end of its own
        // wave. Waves of 60, 10 (boss), 50, 20 (boss), 30 and 5 (boss) give boss times 70, 140 and
        // 175 and a total of 175; outside gold maps the last wave's 5 comes off again, leaving 170
        // for both the third boss and the total.
        totalTime += wave.KeepTime;
        if (wave.eventWave > 0) {
            // A slot holding 0 is free; a fourth boss finds none and only raises the count.
            for (int* slot : {&boss1Time, &boss2Time, &boss3Time})
                if (*slot == 0) {
                    *slot = totalTime;
                    break;
                }
            ++bossCount;
        } else if (wave.eventWave == -1) {
            for (int* slot : {&wave1Time, &wave2Time, &wave3Time})
                if (*slot == 0) {
                    *slot = totalTime;
                    break;
                }
            ++waveCount;
        }
    }
    // The bar ends where the last wave starts.
    if (!goldChallenge && !waves.empty()) {
        totalTime -= waves.back().KeepTime;
        boss3Time -= waves.back().KeepTime;
    }
}

eng::SceneObject* GameBossBar::Marker(int bossIndex) const {
    // Any count other than 2 falls to Boss3, the group that elite maps show as well.
    eng::SceneObject* group = (bossCount == 2 ? Boss2 : Boss3).Get();
    return group ? group->Child(bossIndex) : nullptr;
}

void GameBossBar::PlaceArrow(float x) { SetLocal(Arrow.Get(), {x, kArrowY, 0}); }

void GameBossBar::OnFirstFrame() {
    Show(Img_Num ? &Img_Num->Owner() : nullptr, false);
    UIManager* ui = UIManager::Instance.Get();
    // Elite maps have fixed marker places and never read the waves, so they leave before the time
    // set-up.
    if (Elite()) {
        Show(Boss3.Get(), true);
        if (Boss3) {
            SetLocal(Boss3->Child(0), {kLeft, 0, 0});
            SetLocal(Boss3->Child(1), {-11, 0, 0});
        }
        if (ui) Show(ui->bossHpGO.Get(), true);
        return;
    }
    const LevelManager* level = LevelManager::Instance.Get();
    ReadWaves(level ? level->logKeepers : std::vector<LogKeeper>{}, Gold());
    if (totalTime <= 0) GameDebug::LogError(fmt::format("进度条: 关卡总时长为 {}", totalTime));
    Show(Boss2.Get(), bossCount == 2);
    Show(Boss3.Get(), bossCount == 3);
    PlaceArrow(kLeft);
    // Only the markers before the last one need a place; Build already put the last at the right
    // end.
    if (bossCount == 2 && Boss2) SetLocal(Boss2->Child(0), {XOf(float(boss1Time)), 0, 0});
    if (bossCount == 3 && Boss3) {
        SetLocal(Boss3->Child(0), {XOf(float(boss1Time)), 0, 0});
        SetLocal(Boss3->Child(1), {XOf(float(boss2Time)), 0, 0});
    }
    // After a reconnect the battle does not start at 0, so the arrow begins at the time already
    // passed.
    if (ReconnectionData::ChooseReconnect() && ui) PlaceArrow(XOf(float(ui->passTime)));
    if (Gold() && Img_Bar)
        if (auto* rect = Img_Bar->GetComp<eng::RectNode>()) rect->SetSizeDelta({598.5f, 25.95f});
    // The second at which the closing count starts: 55 for a total of 60.
    countdown = totalTime - 5;
}

void GameBossBar::OnFrame() {
    if (Elite())
        EliteFrame();
    else if (Gold())
        GoldFrame();
    else
        MainFrame();
}

void GameBossBar::EliteFrame() {
    const int won = LevelManager::Instance ? LevelManager::Instance->BossIndex : 0;
    // The left end, the middle of -300..278 and the right end, for 0, 1 and 2 bosses beaten; the
    // fill goes 0, 0.5 and 1 with them. Other counts leave the bar as it is.
    static constexpr float kRoundX[3] = {kLeft, -11, kRight};
    if (won >= 0 && won < 3) {
        PlaceArrow(kRoundX[won]);
        if (Img_Bar) Img_Bar->SetFillAmount(0.5f * float(won));
    }
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    Show(ui->bossHpGO.Get(), true);
    ShowParentOf(ui->lvText);
    ShowParentOf(ui->expBar);
    if (ui->bossHpGO) {
        const float barY = Owner().GetComp<eng::RectNode>() ? Owner().GetComp<eng::RectNode>()->AnchoredPosition().y
                                                            : Owner().GetTransform().LocalPosition().y;
        SetLocal(ui->bossHpGO.Get(), {-18, barY - 100, 0});
    }
}

void GameBossBar::MainFrame() {
    const LevelManager* level = LevelManager::Instance.Get();
    const int beaten = level ? level->BossIndex : 0;
    const int passTime = UIManager::Instance ? UIManager::Instance->passTime : 0;
    // The clock counts whole seconds, so the bar is worked out again only when the second changes.
    if (passTime != thisTime) {
        thisTime = passTime;
        int t = passTime;
        // Time cannot pass a boss that still stands: with boss1Time 70 and passTime 75 the bar
        // waits at 70 until BossIndex rises.
        if (beaten == 0 && t > boss1Time) t = boss1Time;
        if (beaten == 1 && t > boss2Time) t = boss2Time;
        const float fill = totalTime > 0 ? float(t) / float(totalTime) : 0.0f;
        if (Img_Bar) Img_Bar->SetFillAmount(fill);
        // The last stretch snaps to the right end: of 170 seconds, 169 gives 0.994 and snaps,
        // while 168 gives 0.988 and does not.
        PlaceArrow(fill >= 0.99f ? kRight : XOf(float(t)));
    }
    // Runs after the timed placement and on every frame, so during a fight the arrow stays on the
    // boss's marker whatever the clock says.
    if (level && level->isBossFight) {
        if (beaten == 0)
            PlaceArrow(XOf(float(boss1Time)));
        else if (beaten == 1)
            PlaceArrow(XOf(float(boss2Time)));
        else
            PlaceArrow(kRight);
    }
}

void GameBossBar::GoldFrame() {
    const int passTime = UIManager::Instance ? UIManager::Instance->passTime : 0;
    // A full bar ends the work; the frame that fills it still runs to the end and so hides the
    // number.
    if (passTime == thisTime || (Img_Bar && Img_Bar->FillAmount() >= 1)) return;
    thisTime = passTime;
    if (Img_Bar) Img_Bar->SetFillAmount(totalTime > 0 ? float(passTime) / float(totalTime) : 0.0f);
    PlaceArrow(XOf(float(passTime)));
    if (!Img_Num) return;
    // With a total of 60, second 55 gives index 0 and second 59 gives index 4; 60 gives 5, which
    // is out of range and hides the picture.
    const int digit = thisTime - countdown;
    const bool shown = digit >= 0 && digit <= 4 && std::size_t(digit) < numSprites.size();
    if (shown) Img_Num->SetSprite(numSprites[std::size_t(digit)]);
    Img_Num->Owner().SetActive(shown);
}

void GameBossBar::StartAni(int bossIndex) {
    // An index of -1 leaves a running pulse as it is.
    if (bossIndex == -1) return;
    // The old pulse has to end first, so that its marker is back at scale 1 and the new punch
    // starts from there.
    StopAni();
    eng::SceneObject* marker = Marker(bossIndex);
    if (!marker) {
        GameDebug::LogError(fmt::format("进度条: 没有第 {} 个Boss标记 (共 {} 个)", bossIndex, bossCount));
        return;
    }
    getTra = marker;
    tweener = eng::TransformTweens::PunchScale(marker->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.2f, 1, 1);
    tweener->Unscaled().Looped(-1, eng::LoopMode::Yoyo);
}

void GameBossBar::StopAni() {
    if (tweener && tweener->Playing()) tweener->Stop();
    tweener.reset();
    // A tween stopped midway leaves the marker at an odd size.
    if (getTra) getTra->GetTransform().SetLocalScale({1, 1, 1});
}

GameBossBar* GameBossBar::Build(eng::SceneObject& node) {
    auto* bar = node.AddComp<GameBossBar>();
    eng::SceneObject* o = &node;
    // The track spans -300..278; the fill grows from its left end.
    HudWidgets::Picture("Bg", o, {-11, 0}, {kLength, 20}, kTrack);
    eng::Image* fill = HudWidgets::Picture("Img_Bar", o, {kLeft, 0}, {kLength, 20}, kFill);
    fill->GetComp<eng::RectNode>()->SetPivot({0, 0.5f});
    // Set again after the pivot moved to the left edge, so that this edge lies at kLeft.
    fill->GetComp<eng::RectNode>()->SetAnchoredPosition({kLeft, 0});
    fill->SetType(eng::ImageType::Filled);
    fill->SetFillAmount(0);
    bar->Img_Bar = fill;
    for (int count : {2, 3}) {
        eng::RectNode* group = HudWidgets::Node(count == 2 ? "Boss2" : "Boss3", o, {0, 0}, {kLength, 40});
        // The last marker goes to the right end and the others wait at the left until OnFirstFrame
        // places them. Their order matters, since markers are later found by child index.
        for (int i = 0; i < count; ++i)
            HudWidgets::Picture(fmt::format("Boss{}", i + 1), &group->Owner(), {i + 1 == count ? kRight : kLeft, 0},
                    {30, 30}, kMarker);
        group->Owner().SetActive(false);
        (count == 2 ? bar->Boss2 : bar->Boss3) = &group->Owner();
    }
    bar->Arrow = &HudWidgets::Picture("Arrow", o, {kLeft, kArrowY}, {18, 18}, kArrow)->Owner();
    bar->Img_ManaIcon = HudWidgets::Picture("Img_ManaIcon", o, {kLeft - 40, 0}, {48, 48}, {1, 1, 1, 1});
    bar->Img_Num = HudWidgets::Picture("Img_Num", o, {0, -90}, {90, 120}, {1, 1, 1, 1});
    bar->Img_Num->Owner().SetActive(false);
    // Stored from 5 down to 1, so index 0 is the picture for five seconds left.
    for (int digit = 5; digit >= 1; --digit)
        bar->numSprites.push_back(eng::Sprite::LoadOrPlaceholder(fmt::format("Sprite/CountDown{}", digit), {90, 120}));
    return bar;
}
