/*
 * Repeats a scan of three object lists, keeps the nearest off-screen object of each kind and moves
 * that kind's arrow on the HUD. Each pass starts again from kFar, so no choice carries over from
 * the pass before. A position goes from world to screen, where its line to the hero is cut with
 * the screen border, and then to the canvas's local points. The corners set in OnCreate must be
 * there before the first pass.
 */
#include "battle/bosses/TargetIconController.h"

#include "battle/bosses/HeroProximity.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "core/services/GameDebug.h"
#include "core/services/ZarnAlgo.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

eng::Vec3 At(eng::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

TargetIconController::TargetIconController() { RegisterMethod("beginCheck", [this] { beginCheck(); }); }

void TargetIconController::OnCreate() {
    ZarnSingleton::OnCreate();
    // Read once, here. The lower left corner is the origin, so ruP also serves getCrossPoint as
    // the screen's size.
    const eng::Vec2 screen = eng::Camera::ScreenSize();
    lbP = {0, 0};
    rbP = {screen.x, 0};
    luP = {0, screen.y};
    ruP = {screen.x, screen.y};
}

// The 0.002 s period is shorter than a frame at any rate below 500 a second.
void TargetIconController::OnFirstFrame() { CallRepeating("beginCheck", 1.0f, 0.002f); }

bool TargetIconController::IsVisableInCamera(eng::Vec3 pos) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return true;  // no view: nothing can be off it
    const eng::Vec3 v = camera->WorldToViewport(pos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

float TargetIconController::Angle(eng::Vec2 dir, bool flag) {
    // With x before y, atan2 measures from straight up instead of from the right. A direction of
    // (-1, 0) with flag true gives 90; (1, 0) with flag false gives 360 - 90 = 270.
    const float a = std::abs(std::atan2(dir.x, dir.y)) * kDegreesPerRadian;
    return flag ? a : 360 - a;
}

// nearestDist is both limit and result, so the caller has to set it first. The comparison is
// strict: of two objects equally far away, the one earlier in the list stays chosen.
void TargetIconController::findNearest(const Items& list, eng::Ref<eng::SceneObject>& nearest, float& nearestDist) {
    const eng::Vec3 hero = HeroProximity::HeroPos();
    for (const auto& item : list) {
        const eng::SceneObject* o = item.Get();
        if (!o) continue;
        const eng::Vec3 p = o->GetTransform().Position();
        if (IsVisableInCamera(p)) continue;
        const float d = HeroProximity::Distance2D(p, hero);
        if (d < nearestDist) {
            nearest = item;
            nearestDist = d;
        }
    }
}

void TargetIconController::beginCheck() {
    // Without this reset, an object that has since come into view or been taken would keep its
    // arrow, as findNearest only ever replaces a choice with a nearer one.
    nearestMagnet = nearestTreasure = nearestAltar = nullptr;
    nearestMagnetDist = nearestTreasureDist = nearestAltarDist = kFar;
    findNearest(ItemMagnetDatas, nearestMagnet, nearestMagnetDist);
    findNearest(ItemTreasureDatas, nearestTreasure, nearestTreasureDist);
    findNearest(ItemAltarDatas, nearestAltar, nearestAltarDist);
    if (UIManager* ui = UIManager::Instance.Get()) {
        setValue(ui->TargetMagnetRect.Get(), nearestMagnet.Get());
        setValue(ui->TargetTreasureRect.Get(), nearestTreasure.Get());
        setValue(ui->TargetAltarRect.Get(), nearestAltar.Get());
    }
    // Tested last, so the pass that finds the battle over still places the arrows once more.
    if (GameManager::GameStateProxy == GameState::Over) CancelCalls("beginCheck");
}

eng::Vec2 TargetIconController::getCrossPoint(eng::Vec2 q, eng::Vec2 h) const {
    struct Edge {
        bool beyond;
        eng::Vec2 from, to;
    };
    const eng::Vec2 screen = ruP;
    // Left, right, bottom, top. Off a corner two of them are flagged: on a 720 by 1280 screen,
    // with h (360, 640) and q (800, 2000), the line meets x = 720 at about y = 1753, above the
    // screen, and leaves through the top at about x = 567.
    const std::array<Edge, 4> edges{{{q.x < 0, luP, lbP},
                                     {q.x > screen.x, ruP, rbP},
                                     {q.y < 0, lbP, rbP},
                                     {q.y > screen.y, luP, ruP}}};
    bool any = false;
    for (const Edge& edge : edges) {
        if (!edge.beyond) continue;
        any = true;
        const eng::Vec3 c = ZarnAlgo::CalculateCrossPoint(At(q), At(h), At(edge.from), At(edge.to));
        if (c.x != 0 || c.y != 0) return {c.x, c.y};
        // Off a corner the line may leave through the other edge: try it.
    }
    // No flagged edge means that q lies on the screen; findNearest filters such objects out before
    // they get to setValue.
    if (!any) GameDebug::LogError(fmt::format("itemPos:({}, {})", q.x, q.y));
    return {0, 0};
}

void TargetIconController::setValue(eng::RectNode* arrow, eng::SceneObject* target) {
    if (!arrow) return;
    if (!target) {
        arrow->SetAnchoredPosition({kParkedAt, kParkedAt});
        return;
    }
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    const eng::Vec3 heroWorld = HeroProximity::HeroPos();
    const eng::Vec3 itemWorld = target->GetTransform().Position();
    const eng::Vec3 h = camera->WorldToScreen(heroWorld);
    const eng::Vec3 q = camera->WorldToScreen(itemWorld);
    const eng::Vec2 c = getCrossPoint({q.x, q.y}, {h.x, h.y});

    eng::Vec2 v{itemWorld.x - heroWorld.x, itemWorld.y - heroWorld.y};
    const float length = std::hypot(v.x, v.y);
    if (length <= 0) return;  // no direction to show: the arrow stays as it was
    v /= length;
    const float r = Angle(v, itemWorld.x < heroWorld.x);
    // Steps back from the border towards the hero: a crossing at (720, 640) with v (1, 0) puts the
    // arrow at (620, 640).
    const eng::Vec2 p = c - v * backDist;

    const UIManager* ui = UIManager::Instance.Get();
    const eng::RectNode* canvas = ui ? ui->CanvasRect.Get() : nullptr;
    eng::Vec2 local;
    // The HUD canvas is a screen overlay: its points are screen points.
    if (!canvas || !eng::RectNode::ScreenPointToLocalPoint(*canvas, p, nullptr, local)) return;
    arrow->SetAnchoredPosition(local);
    arrow->SetLocalEulerZ(r);
}

// Also sweeps out entries whose object is gone, and drops the object as often as it was listed.
void TargetIconController::Forget(Items& list, const eng::SceneObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(), [object](const eng::Ref<eng::SceneObject>& item) {
                   return !item || item.Get() == object;
               }),
               list.end());
}

// Empties the lists only; the nearest fields and the arrows change at the next beginCheck pass.
void TargetIconController::Clear() {
    ItemMagnetDatas.clear();
    ItemTreasureDatas.clear();
    ItemAltarDatas.clear();
}
