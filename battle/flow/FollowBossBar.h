// FollowBossBar: the small HP bar that follows one boss on screen. Each boss
// makes one from the template "UI/bossBarBg" under "Canvas" and binds it with
// Init. Every frame the bar sits over its boss (plus a height per boss id)
// and, once the boss has had its first hit report (maxHp not 0), its fill is
// 320 x 29 scaled by the boss's HP. When the boss is gone the bar destroys
// itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <map>

namespace eng {
class Image;
class RectNode;
class SceneObject;
}  // namespace eng

class BossBase;

class FollowBossBar : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/bossBarBg";
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 29;
    // The height of a boss id the table does not know.
    static constexpr float kDefaultOffset = 166;

    FollowBossBar();

    eng::Ref<eng::Image> bar;
    eng::Ref<eng::RectNode> rectTransform;
    eng::Ref<BossBase> _binding;
    float _offSetY = 0;
    std::map<int, float> Offsets;

    // Binds the bar to its boss; the bar becomes its parent's second child.
    void Init(BossBase* binding, int bossId);
    // Puts the bar over its boss now (boss 13 after a jump).
    void SetPos();

    // The height above a boss of this id; an unknown id is logged and gets
    // kDefaultOffset.
    float OffsetOf(int bossId) const;
    // The fill's size for a boss at curHp of maxHp (maxHp not 0).
    static eng::Vec2 FillSize(int curHp, int maxHp);

    // Registers the template "UI/bossBarBg".
    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
