/*
 * Turns a boss's table row into the two things a fight needs: a scene object from a template, and
 * a hit entity with scaled figures. The two paths are separate, so a caller that wants both must
 * ask for both. The entity path reads the row, computes the figures and passes them to the
 * spawner, which must exist by then.
 */
#include "battle/flow/BossFactory.h"

#include "battle/flow/LevelManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace {

std::string TemplateOrNone(const std::string& path) {
    if (eng::Templates::Has(path)) return path;
    GameDebug::LogError(fmt::format("BossFactory: no template {}", path));
    return {};
}

eng::Entity Make(int id, eng::Vec3 pos, float strength, bool rush) {
    const Template::static_boss_attribute* row = BossFactory::Row(id);
    if (!row) return eng::kNullEntity;
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) {
        GameDebug::LogError(fmt::format("BossFactory: no spawner for boss {}", id));
        return eng::kNullEntity;
    }
    const LevelManager* level = LevelManager::Instance.Get();
    // -1 tells FiguresOf to leave the wave terms out. Without a level manager the wave counts as
    // 0, which gives the row's base figures too.
    const int wave = rush ? -1 : (level ? level->curIndex : 0);
    const BossFactory::Figures f = BossFactory::FiguresOf(*row, wave, strength, GlabolData::GlobalDifficulty);
    return spawner->SpawnBoss(pos, f.hp, f.dmg, f.spd, f.hp, id);
}

}  // namespace

const Template::static_boss_attribute* BossFactory::Row(int _id) {
    using Row = Template::static_boss_attribute;
    // The table is loaded on first use, so callers need no set-up call.
    if (!Row::Tables.Loaded()) StaticDataManager::Init<Row>();
    const Row* row = Row::Tables.Find(_id);
    if (!row) GameDebug::LogError(fmt::format("BossFactory: no boss {} in static_boss_attribute", _id));
    return row;
}

float BossFactory::SpeedOf(const Template::static_boss_attribute& row) {
    char* end = nullptr;
    const float v = std::strtof(row.Ms1.c_str(), &end);
    // strtof reads only a leading number: "1.5a" gives 1.5, while "abc" leaves end at the start
    // and counts as a failure. Infinity and NaN are turned down as well.
    if (row.Ms1.empty() || end == row.Ms1.c_str() || !std::isfinite(v)) {
        GameDebug::LogError(fmt::format("boss {}: Ms1 \"{}\" is not a number", row.OrderId, row.Ms1));
        return 0;
    }
    return v;
}

BossFactory::Figures BossFactory::FiguresOf(const Template::static_boss_attribute& row, int wave, float strength,
                                            float difficulty) {
    const float i = wave < 0 ? 0.0f : float(wave);
    const float hpBase = wave < 0 ? float(row.Hp) : float(row.Hp) + i * float(row.HpAdd);
    const float dmgBase = wave < 0 ? float(row.Dph) : float(row.Dph) + i * float(row.DphAdd);
    Figures f;
    // With Hp 100, HpAdd 20, wave 3, strength 1.5 and difficulty 2, the base is 160 and the HP
    // 480; in a rush it is 300. Damage takes only half the strength: Dph 10 and DphAdd 2 give 16 *
    // 0.75 * 2 = 24.
    f.hp = BattleMath::Trunc(difficulty * (hpBase * strength));
    f.dmg = BattleMath::Trunc(((strength * 0.5f) * dmgBase) * difficulty);
    f.spd = SpeedOf(row);
    return f;
}

std::string BossFactory::InsBoss(int _id) {
    // An id without a row stops here, even if a template for it exists. The overload by name has
    // no such check.
    if (!Row(_id)) return {};
    return TemplateOrNone(fmt::format("Boss/Boss{}", _id));
}

std::string BossFactory::InsBoss(std::string_view _name) { return TemplateOrNone(fmt::format("Boss/{}", _name)); }

eng::Entity BossFactory::InsEntityBoss(int _id, eng::Vec3 pos, float monsterStrength) {
    return Make(_id, pos, monsterStrength, false);
}

eng::Entity BossFactory::InsEntityBossForRush(int _id, eng::Vec3 pos, float monsterStrength) {
    return Make(_id, pos, monsterStrength, true);
}

eng::SceneObject* BossFactory::Instantiate(int _id, eng::Vec3 pos) {
    const std::string path = InsBoss(_id);
    if (path.empty()) return nullptr;
    return eng::Templates::Instantiate(path, eng::InstantiateAt{pos, 0});
}
