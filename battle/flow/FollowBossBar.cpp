/*
 * Keeps a small HP bar above one boss and removes it when the boss is gone. RegisterTemplate
 * describes the object, OnCreate finds its parts, and Init ties it to a boss and looks up the
 * height for that boss id. From then on OnFrame reads position and HP straight from the boss, so
 * nobody has to report changes to the bar.
 */
#include "battle/flow/FollowBossBar.h"

#include "battle/bosses/BossBase.h"
#include "battle/flow/UIManager.h"
#include "core/services/GameDebug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

FollowBossBar::FollowBossBar() {
    for (int id = 1; id <= 4; ++id) Offsets[id] = 166;
    Offsets[5] = 230;
    Offsets[6] = 160;
    Offsets[7] = 180;
    Offsets[8] = 160;
    Offsets[9] = 160;
    Offsets[10] = 250;
    Offsets[11] = 280;
    Offsets[12] = 160;
    Offsets[13] = 288;
    Offsets[14] = 230;
    Offsets[15] = 200;
    Offsets[16] = 185;
    Offsets[17] = 200;
    for (int id = 18; id <= 20; ++id) Offsets[id] = 88;
}

void FollowBossBar::OnCreate() {
    // References that are already set are kept; only missing ones are looked up.
    if (!rectTransform) rectTransform = GetComp<eng::RectNode>();
    if (!bar)
        if (eng::SceneObject* fill = Owner().ChildByName("bar")) bar = fill->GetComp<eng::Image>();
}

float FollowBossBar::OffsetOf(int bossId) const {
    const auto it = Offsets.find(bossId);
    if (it != Offsets.end()) return it->second;
    // An unknown boss still gets its bar, at the height most bosses use.
    GameDebug::LogError(fmt::format("FollowBossBar: 没有Boss {} 的高度, 用 {}", bossId, kDefaultOffset));
    return kDefaultOffset;
}

eng::Vec2 FollowBossBar::FillSize(int curHp, int maxHp) {
    // The division is done in float: 50 of 200 HP gives 320 / 200 * 50 = 80 wide. A maxHp of 0
    // must be kept out by the caller.
    return {kWidth / static_cast<float>(maxHp) * static_cast<float>(curHp), kHeight};
}

void FollowBossBar::Init(BossBase* binding, int bossId) {
    _binding = binding;
    _offSetY = OffsetOf(bossId);
    Owner().SetSiblingIndex(1);
}

void FollowBossBar::SetPos() {
    BossBase* boss = _binding.Get();
    if (!boss || !rectTransform) return;
    const eng::RectNode* parent = rectTransform->ParentRect();
    const eng::Camera* camera = eng::Camera::Main();
    if (!parent || !camera) return;
    const eng::Vec2 at = UIManager::WorldToUGUIPosition(*parent, *camera, boss->Tra().Position());
    // The height is added after the conversion, so it is in the parent's UI units and not in world
    // units.
    rectTransform->SetAnchoredPosition({at.x, at.y + _offSetY});
}

void FollowBossBar::OnFrame() {
    BossBase* boss = _binding.Get();
    if (!boss) {
        eng::SceneObject::Destroy(&Owner());
        return;
    }
    // Comes before the HP test, so the bar follows its boss even while maxHp is still 0.
    SetPos();
    if (boss->maxHp != 0 && bar)
        if (auto* rect = bar->GetComp<eng::RectNode>()) rect->SetSizeDelta(FillSize(boss->curHp, boss->maxHp));
}

void FollowBossBar::RegisterTemplate() {
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        auto* rt = root.AddComp<eng::RectNode>();
        // The 8 extra units leave an edge of 4 on each side; the fill starts at x = 4 and, when
        // full, ends at 324 of 328.
        rt->SetSizeDelta({kWidth + 8, kHeight + 8});
        auto* bg = root.AddComp<eng::Image>();
        bg->SetColor({0.05f, 0.05f, 0.06f, 0.85f});
        bg->SetRaycastTarget(false);
        // The fill grows from the bar's left end.
        eng::RectNode* fill = eng::RectNode::Create("bar", &root);
        fill->SetAnchors({0, 0.5f}, {0, 0.5f});
        fill->SetPivot({0, 0.5f});
        fill->SetAnchoredPosition({4, 0});
        fill->SetSizeDelta({kWidth, kHeight});
        auto* image = fill->Owner().AddComp<eng::Image>();
        image->SetColor({0.9f, 0.12f, 0.16f, 1});
        image->SetRaycastTarget(false);
        // Added last, when the rect and the child named "bar" that OnCreate looks for exist.
        root.AddComp<FollowBossBar>();
    });
}
