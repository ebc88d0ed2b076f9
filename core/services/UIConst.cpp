/*
 * Maps item qualities and equipment types to sprites, colours and texts, works out idle patrol
 * rewards, and opens popups. The sprite getters read lists handed over through InitSprites and
 * return null while those are unset. The reward path goes from the player's level to its map
 * entry, from the entry's boxes to a tier, and from level and tier to the award row whose rate
 * GetTimeNumber multiplies. Failed lookups on that path are logged and end in tier 1, a null row
 * or a reward of 0.
 */
#include "core/services/UIConst.h"

#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"
#include "server/http/ServerTipPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

// Takes channels from 0 to 255 and sets full alpha: 220 becomes about 0.86.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

const eng::Color UIConst::Common = Rgb(220, 220, 220);
const eng::Color UIConst::Superior = Rgb(171, 250, 104);
const eng::Color UIConst::Excellent = Rgb(101, 222, 255);
const eng::Color UIConst::Outstanding = Rgb(244, 159, 255);
const eng::Color UIConst::Epic = Rgb(255, 239, 115);
const eng::Color UIConst::Legend = Rgb(255, 107, 73);

// Takes over all six lists at once; their order matters, because the getters pick sprites by fixed
// index.
void UIConst::InitSprites(Sprites qualityBg, Sprites equipTypeIcon, Sprites equipTypeIconBg, Sprites qualityDot,
                          Sprites qualityLock, Sprites drawings) {
    spriteQualityBg = std::move(qualityBg);
    spriteEquipTypeIcon = std::move(equipTypeIcon);
    spriteEquipTypeIconBg = std::move(equipTypeIconBg);
    QualityDot = std::move(qualityDot);
    QualityLock = std::move(qualityLock);
    Drawings = std::move(drawings);
}

void UIConst::ClearSprites() {
    spriteQualityBg.reset();
    spriteEquipTypeIcon.reset();
    spriteEquipTypeIconBg.reset();
    QualityDot.reset();
    QualityLock.reset();
    Drawings.reset();
}

// The one bounds check for the sprite lists. It also turns an index of -1, used for "no sprite",
// into null.
eng::SpriteRef UIConst::At(const std::optional<Sprites>& sprites, int index) {
    if (!sprites || index < 0 || index >= int(sprites->size())) return nullptr;
    return (*sprites)[index];
}

eng::SpriteRef UIConst::GetQualityTypeSpriteBg(int type, int q) {
    // Quality, its item cell background, its slot background and its +1/+2 mark (-1: none).
    struct Row {
        int quality, cell, slot, mark;
    };
    // For quality 41, type 1 gives background 6, type 2 gives slot background 3, and any other
    // type gives mark 9, which sits in the same list as the cell backgrounds. Quality 40 has no
    // mark, so it gives null there.
    static constexpr Row kRows[] = {{10, 0, 0, -1}, {20, 1, 1, -1}, {30, 2, 2, -1}, {40, 3, 3, -1},
                                    {41, 6, 3, 9},  {42, 6, 3, 9},  {50, 4, 4, -1}, {51, 7, 4, 10},
                                    {52, 7, 4, 10}, {60, 5, 5, -1}, {61, 8, 5, 11}, {62, 8, 5, 11}};
    for (const Row& row : kRows) {
        if (row.quality != q) continue;
        if (type == 1) return At(spriteQualityBg, row.cell);
        if (type == 2) return At(spriteEquipTypeIconBg, row.slot);
        return At(spriteQualityBg, row.mark);
    }
    // Unlike the colour and the text, an unlisted quality has no fallback sprite.
    return nullptr;
}

eng::Color UIConst::GetQualityColor(int q) {
    if (q == 20) return Superior;
    if (q == 30) return Excellent;
    // The +1 and +2 steps share their base quality's colour: 40, 41 and 42 are one group.
    if (q >= 40 && q <= 42) return Outstanding;
    if (q >= 50 && q <= 52) return Epic;
    if (q >= 60 && q <= 62) return Legend;
    return Common;
}

// Groups qualities as GetQualityColor does, so the two must change together; an unlisted quality
// gets text 1116.
std::string UIConst::GetRichTextForQua(int q) {
    int id = 1116;
    if (q == 20)
        id = 1117;
    else if (q == 30)
        id = 1118;
    else if (q >= 40 && q <= 42)
        id = 1119;
    else if (q >= 50 && q <= 52)
        id = 1122;
    else if (q >= 60 && q <= 62)
        id = 1125;
    return MultilingualManager::GetValue(id);
}

std::optional<std::string> UIConst::GetEquipTypeName(int equipType) {
    static constexpr int kIds[] = {1133, 1128, 1129, 1130, 1131, 1132};
    if (equipType < 1 || equipType > 6) return std::nullopt;
    // Types start at 1: type 1 reads id 1133 and type 2 reads 1128.
    return MultilingualManager::GetValue(kIds[equipType - 1]);
}

eng::SpriteRef UIConst::GetEquipTypeIconSprite(int equipType) {
    // Types 3 to 6 use sprites 2 to 5; every other type shares sprite 1.
    return At(spriteEquipTypeIcon, equipType >= 3 && equipType <= 6 ? equipType - 1 : 1);
}

eng::SpriteRef UIConst::GetDrawingsSprite(int equipType) {
    // Here the offset is 2: types 3 to 6 use sprites 1 to 4, and every other type sprite 0.
    return At(Drawings, equipType >= 3 && equipType <= 6 ? equipType - 2 : 0);
}

eng::SpriteRef UIConst::GetRomanNumeral(int number) {
    return eng::Sprite::Load(number == 1 ? "Sprite/higherlv_1" : "Sprite/higherlv_2");
}

// num counts bytes from 0, and repla may have any length: "a#c" with 1 and "10" gives "a10c". An
// index outside the text returns it unchanged.
std::string UIConst::ReplaceString(const std::string& s, int num, const std::string& repla) {
    if (num < 0 || num >= int(s.size())) return s;
    std::string out = s;
    out.replace(std::size_t(num), 1, repla);
    return out;
}

eng::Vec2 UIConst::GetScreenPointToLocalPoint(eng::Vec2 screenPos) {
    LobbyUIController* lobby = LobbyUIController::Instance();
    eng::RectNode* rect = lobby && lobby->canvas ? lobby->canvas->GetComp<eng::RectNode>() : nullptr;
    eng::Vec2 local(0);
    // Without a lobby, a canvas or its RectNode the result stays (0, 0). The null camera treats
    // the canvas as a screen overlay.
    if (rect) eng::RectNode::ScreenPointToLocalPoint(*rect, screenPos, nullptr, local);
    return local;
}

eng::Vec2 UIConst::ScreenPointToLocalPointInRectanglePos(const eng::RectNode& rectTransform,
                                                         const eng::Transform& target) {
    const eng::Camera* camera = eng::Camera::Main();
    // Goes through screen space, and both steps must use the same camera for the point to land
    // where target is seen.
    const eng::Vec2 screen = eng::RectNode::WorldToScreenPoint(camera, target.Position());
    eng::Vec2 local(0);
    eng::RectNode::ScreenPointToLocalPoint(rectTransform, screen, camera, local);
    return local;
}

int UIConst::PatrolTier(const std::vector<std::string>& box) {
    // A box missing from a short list counts as not reached.
    const auto reached = [&box](std::size_t i) { return i < box.size() && box[i] != "0"; };
    // Tiers build up in order: {"1","0","1"} is tier 1, {"1","1","0"} tier 2 and {"1","1","1"}
    // tier 3. The third box counts only after the first two.
    if (!reached(0) || !reached(1)) return 1;
    return reached(2) ? 3 : 2;
}

int UIConst::GetPatrolTier() {
    const int level = PlayerData::LockLevelCount;
    // Levels count from 1, the map from 0.
    const int index = level - 1;
    if (index < 0 || index >= int(PlayerData::AllLevelMap.size()) || !PlayerData::AllLevelMap[index]) {
        GameDebug::LogError("patrol: no level-map entry for level " + std::to_string(level) + "; tier 1");
        return 1;
    }
    // The map entry reads a short text as boxes not reached; say so, it is the server's fault.
    const AccountManager* account = AccountManager::Instance();
    const auto* game = account && account->LoginData && account->LoginData->body
                           ? account->LoginData->body->gameData.get()
                           : nullptr;
    // This only reports; the tier below comes from the map entry either way.
    if (game && game->levelData)
        for (const auto& record : *game->levelData)
            if (record && record->level == level && record->box.size() < 7)
                GameDebug::LogError(fmt::format("patrol: level {}'s record boxes \"{}\" hold no states; none reached",
                                                level, record->box));
    return PatrolTier(PlayerData::AllLevelMap[index]->box);
}

const Template::static_award_level* UIConst::GetPatrolAward() {
    const int tier = GetPatrolTier();
    const auto* row = Template::static_award_level::Tables.Get(
        TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount, tier));
    if (!row)
        GameDebug::LogError(
            fmt::format("patrol: no static_award_level row for level {} tier {}", PlayerData::LockLevelCount, tier));
    return row;
}

int UIConst::GetTimeNumber(int time, int getType) {
    const int index = PlayerData::LockLevelCount - 1;
    // Checked here as well, because GetPatrolTier would fall back to tier 1 and a reward could
    // still be paid for a level without an entry.
    if (index < 0 || index >= int(PlayerData::AllLevelMap.size()) || !PlayerData::AllLevelMap[index]) {
        GameDebug::LogError("idle reward: no level-map entry for level " + std::to_string(PlayerData::LockLevelCount));
        return 0;
    }
    const auto* row = GetPatrolAward();
    if (!row) return 0;
    // Multiplied in 64 bits, then clamped: 100000 at a rate of 30000 is 3000000000, which becomes
    // 2147483647 instead of overflowing. A getType of 1 means gold, anything else experience.
    const int64_t total = int64_t(time) * (getType == 1 ? row->GoldPerMin : row->ExpPerMin);
    return int(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void UIConst::PopupAni(eng::Transform& trans, std::function<void()> action) {
    trans.SetLocalScale(eng::Vec3(0));
    eng::Transform* target = &trans;
    auto grow = eng::TransformTweens::Scale(trans, eng::Vec3(1), 0.15f);
    grow->Unscaled();
    // The punch starts only once the growth has ended, so action runs after both, about 0.3 s in.
    grow->WhenDone([target, action = std::move(action)] { PunchThen(*target, eng::Vec3(0.05f), 0.15f, action); });
}

void UIConst::PunchThen(eng::Transform& trans, eng::Vec3 amount, float duration, std::function<void()> action) {
    auto punch = eng::TransformTweens::PunchScale(trans, amount, duration, 1, 1);
    punch->Unscaled();
    if (action) punch->WhenDone(std::move(action));
}

void UIConst::ShowServerTip(const std::string& tips, int exitType, std::function<void()> actionRetry,
                            std::function<void()> actionExit) {
    // The template has to be there before the panel is made from it.
    ServerTipPanel::EnsureTemplate();
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    if (!canvas) GameDebug::LogError("server tip: no scene object \"Canvas\"");
    // A missing canvas is logged but doesn't stop the panel, which is then made with a null
    // parent.
    eng::SceneObject* panel = eng::Templates::Instantiate("UI/ServerTipPanel", canvas);
    ServerTipPanel* tip = panel ? panel->GetComp<ServerTipPanel>() : nullptr;
    if (!tip) {
        GameDebug::LogError("server tip: the template made no ServerTipPanel");
        // Neither callback is called on this path, so a caller waiting for retry or exit hears
        // nothing.
        return;
    }
    tip->OpenPanel(tips, exitType, std::move(actionRetry), std::move(actionExit));
}
