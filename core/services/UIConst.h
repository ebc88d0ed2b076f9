// UIConst: UI look-ups shared by the lobby and the server tip: quality and
// slot sprites, colours and names, the pop-up animation, and the server tip.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

#include <functional>

namespace eng {
class RectNode;
}
namespace Template {
struct static_award_level;
}
#include <optional>
#include <string>
#include <vector>

class UIConst {
public:
    using Sprites = std::vector<eng::SpriteRef>;

    static const eng::Color Common;
    static const eng::Color Superior;
    static const eng::Color Excellent;
    static const eng::Color Outstanding;
    static const eng::Color Epic;
    static const eng::Color Legend;

    // Absent until InitSprites runs.
    static inline std::optional<Sprites> spriteQualityBg;
    static inline std::optional<Sprites> spriteEquipTypeIcon;
    static inline std::optional<Sprites> spriteEquipTypeIconBg;
    static inline std::optional<Sprites> QualityDot;
    static inline std::optional<Sprites> QualityLock;
    static inline std::optional<Sprites> Drawings;

    static void InitSprites(Sprites qualityBg, Sprites equipTypeIcon, Sprites equipTypeIconBg, Sprites qualityDot,
                            Sprites qualityLock, Sprites drawings);
    // Clears the six arrays (a new scene set, tests).
    static void ClearSprites();

    // type 1: item cell background, 2: slot icon background, other: the +1/+2 mark.
    static eng::SpriteRef GetQualityTypeSpriteBg(int type, int _qualityType);
    static eng::Color GetQualityColor(int qualityType);
    static std::string GetRichTextForQua(int qualityType);
    // Nothing outside slots 1 to 6.
    static std::optional<std::string> GetEquipTypeName(int equipType);
    static eng::SpriteRef GetEquipTypeIconSprite(int equipType);
    static eng::SpriteRef GetDrawingsSprite(int equipType);
    static eng::SpriteRef GetRomanNumeral(int number);
    // `s` with the character at `num` replaced by `repla`; unchanged when `num` is no index.
    static std::string ReplaceString(const std::string& s, int num, const std::string& repla);

    // The point in the lobby canvas's local space under a screen point (zero without a lobby).
    static eng::Vec2 GetScreenPointToLocalPoint(eng::Vec2 screenPos);
    // `target`'s world position seen by the main camera, in `rectTransform`'s local space.
    static eng::Vec2 ScreenPointToLocalPointInRectanglePos(const eng::RectNode& rectTransform,
                                                           const eng::Transform& target);
    // The idle reward for `time` minutes: coins for getType 1, else experience (0 when
    // the level map or the reward row is missing).
    static int GetTimeNumber(int time, int getType);
    // The patrol tier of the highest playable level by its record boxes: 1
    // while box 1 or 2 is not reached, 2 while only box 3 is not, else 3.
    // A missing entry, or a record whose box text holds no states ("", "[]"),
    // is logged and reads as no box reached.
    static int GetPatrolTier();
    static int PatrolTier(const std::vector<std::string>& box);
    // The idle income row (`LockLevelCount`, tier); null, logged, when the table has none.
    static const Template::static_award_level* GetPatrolAward();

    // Scale from 0 to 1 over 0.15 s, a 0.05 punch over 0.15 s, then `action`;
    // on unscaled time, so it plays while the game is paused.
    static void PopupAni(eng::Transform& trans, std::function<void()> action);
    // A punch of `trans`'s scale by `amount` over `duration` (vibrato 1,
    // elasticity 1) on unscaled time, then `action`: the end of the pop-up
    // and the whole of a button's press.
    static void PunchThen(eng::Transform& trans, eng::Vec3 amount, float duration, std::function<void()> action);

    // A new server tip under the scene object "Canvas". `actionExit` runs when
    // Exit only closes the tip (so a waiting caller can give up).
    static void ShowServerTip(const std::string& tips, int exitType, std::function<void()> actionRetry,
                              std::function<void()> actionExit = nullptr);

private:
    static eng::SpriteRef At(const std::optional<Sprites>& sprites, int index);
};
