#include "battle/world/BattleTemplates.h"

#include "battle/bosses/FieldTemplates.h"
#include "battle/world/AniFinishComponent.h"
#include "battle/world/AniTag.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/CoinTag.h"
#include "battle/world/ComponentAuthoring.h"
#include "battle/world/CritTag.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/ExpFxTag.h"
#include "battle/world/ExpTagAuthoring.h"
#include "battle/world/FenceTag.h"
#include "battle/world/FollowTag.h"
#include "battle/world/HeroTag.h"
#include "battle/world/ItemKind.h"
#include "battle/world/ItemTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/MoveForward.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/SpawnerAuthoring_DeadAni.h"
#include "battle/world/SpawnerAuthoring_Exp.h"
#include "battle/world/SpawnerAuthoring_SpawnAndRemove.h"
#include "battle/world/SpawnerAuthoring_Text.h"
#include "battle/world/TextTag.h"
#include "battle/world/TrapTag.h"
#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Res.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <functional>

namespace {

using Build = std::function<void(eng::SceneObject&)>;

template <class T>
void AddValue(eng::SceneObject& o, const T& value = T{}) {
    o.AddComp<ComponentAuthoring<T>>()->value = value;
}

template <class A>
void AddRef(eng::SceneObject& o, const std::string& path) {
    o.AddComp<A>()->prefab = path;
}

// An entity template: the sprite record from res/<path>.json (when the file
// describes one), then the converters `build` adds.
void Entity(const std::string& path, Build build = nullptr) {
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [path, build](eng::SceneObject& root) {
        if (auto look = BattleTemplates::SpriteLook(path)) AddValue(root, *look);
        if (build) build(root);
    });
}

float NumberAt(const nlohmann::json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return (it != j.end() && it->is_number()) ? it->get<float>() : fallback;
}

bool PairAt(const nlohmann::json& j, const char* key, float& a, float& b) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    a = (*it)[0].get<float>();
    b = (*it)[1].get<float>();
    return true;
}

void RegisterEnemies() {
    Entity("Entities/Hero", [](eng::SceneObject& o) { AddValue<HeroTag>(o); });
    Entity("Entities/Enemy", [](eng::SceneObject& o) {
        AddValue<EnemyTag>(o);
        EnemyComponent enemy;
        enemy.attackArea = 0.3f;
        AddValue(o, enemy);
        AddValue<EnemyFxComponent>(o);
        AddValue<MoveForward>(o);
        eng::BoxCollider box;
        box.size = {0.3f, 0.3f};
        AddValue(o, box);
        AddRef<SpawnerAuthoring_Text>(o, "Entities/Text");
        AddRef<SpawnerAuthoring_DeadAni>(o, "Entities/DeadAni");
        AddRef<SpawnerAuthoring_Exp>(o, "Entities/ExpStone1");
        AddRef<SpawnerAuthoring_SpawnAndRemove>(o, "Entities/EnemyBullet1");
    });
    Entity("Entities/Elite", [](eng::SceneObject& o) {
        AddValue<EnemyTag>(o);
        EnemyComponent enemy;
        enemy.isElite = true;
        enemy.attackArea = 0.6f;
        AddValue(o, enemy);
        AddValue<EnemyFxComponent>(o);
        AddRef<SpawnerAuthoring_Text>(o, "Entities/Text");
        AddRef<SpawnerAuthoring_DeadAni>(o, "Entities/DeadAni");
    });
    Entity("Entities/Boss", [](eng::SceneObject& o) {
        AddValue<EnemyTag>(o);
        AddValue<BossComponent>(o);
        AddValue<EnemyFxComponent>(o);
        AddRef<SpawnerAuthoring_Text>(o, "Entities/Text");
    });
    Entity("Entities/Fence", [](eng::SceneObject& o) {
        AddValue<EnemyTag>(o);
        AddValue<FenceTag>(o);
        EnemyComponent fence;
        fence.IsFence = true;
        AddValue(o, fence);
        // Without it the hit test never sees the post, and the post never hurts.
        AddValue<EnemyFxComponent>(o);
    });
    for (int i = 1; i <= 3; ++i)
        Entity(fmt::format("Entities/Trap{}", i), [](eng::SceneObject& o) { AddValue<TrapTag>(o); });
    for (int i = 1; i <= 3; ++i)
        Entity(fmt::format("Entities/EnemyBullet{}", i), [](eng::SceneObject& o) {
            AddValue<BulletComponent>(o);
            AddValue<BulletEnemyTag>(o);
        });
    // Boss 10's blades and boss 11's beams move and hurt through their own
    // systems; as bullets they would also drift toward the hero.
    for (const char* id : {"10", "11"}) Entity(fmt::format("Entities/BossBullet{}", id));
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "7b", "9", "14", "15", "16", "17"})
        Entity(fmt::format("Entities/BossBullet{}", id), [id = std::string(id)](eng::SceneObject& o) {
            AddValue<BossBulletTag>(o);
            // Boss 7's petrifying bullets end on their own unless the maker says otherwise.
            if (id == "7b") AddValue(o, Lifetime{6});
            // A strike at a point (boss 4's landing, boss 6's charge and wave, boss
            // 16's blast) hurts while its effect shows, then goes; without an end it
            // would stay, or fly on toward the hero, for the rest of the fight. Boss
            // 13 and 14 set shorter ones on the shared template.
            if (id == "4" || id == "6" || id == "16") AddValue(o, Lifetime{0.5f});
        });
}

void RegisterDrops() {
    for (int i = 1; i <= 4; ++i)
        Entity(fmt::format("Entities/ExpStone{}", i),
               [](eng::SceneObject& o) { o.AddComp<ExpTagAuthoring>()->expFxEntity = "Entities/ExpFx"; });
    const auto item = [](ItemKind kind) {
        return [kind](eng::SceneObject& o) {
            ItemTag tag;
            tag.Kind = static_cast<int>(kind);
            AddValue(o, tag);
        };
    };
    Entity("Entities/Magnet", item(ItemKind::Magnet));
    Entity("Entities/Meat", item(ItemKind::Meat));
    Entity("Entities/TreasureItem", item(ItemKind::Treasure));
    Entity("Entities/Item4", item(ItemKind::Meat));
    Entity("Entities/Text", [](eng::SceneObject& o) { AddValue<TextTag>(o); });
    Entity("Entities/Crit", [](eng::SceneObject& o) { AddValue<CritTag>(o); });
    Entity("Entities/Poison", [](eng::SceneObject& o) { AddValue<PoisonTag>(o); });
    // The coin burst stays where the enemy fell; the spinning coin after it
    // flies to the hero and is collected.
    Entity("Entities/Coin");
    Entity("Entities/CoinFx", [](eng::SceneObject& o) { AddValue<CoinTag>(o); });
    Entity("Entities/ExpFx", [](eng::SceneObject& o) { AddValue<ExpFxTag>(o); });
    Entity("Entities/DeadAni", [](eng::SceneObject& o) { AddValue<AniTag>(o); });
    for (const char* plain : {"Entities/Bomb", "Entities/Blood", "Entities/Empty", "Entities/Stone", "Entities/Pickle"})
        Entity(plain);
    // Gear skill 8's halo hurts round the hero wherever the hero goes.
    Entity("Entities/Halo", [](eng::SceneObject& o) { AddValue<FollowTag>(o); });
}

void RegisterWeapons() {
    for (const char* card : {"W001", "W003", "W004", "W006", "W007", "W0077", "W007FireRoad", "W008Slow", "W009",
                             "W0015", "W0015Inner", "W0016"})
        Entity(fmt::format("Entities/{}", card));
    // The aura rides on the hero, as its ring does.
    Entity("Entities/W002", [](eng::SceneObject& o) { AddValue<FollowTag>(o); });
    // A flower's hit lands once and goes.
    Entity("Entities/W008", [](eng::SceneObject& o) { AddValue(o, Lifetime{0.1f}); });
    // The heroes' hit templates. No hero code ends its shots: each lives as
    // long as its template's lifetime (0 = none; the hero or a touch ends it).
    // The hero's hit and heal flashes (HeroHitFx, HeroHealFx) last a second.
    struct Shot {
        const char* name;
        float lifetime;
    };
    for (const Shot& shot : {Shot{"Hero1Bullet", 3}, Shot{"Hero1BulletB", 3}, Shot{"Hero1Range", 0.25f},
                             Shot{"Hero2Bullet", 4}, Shot{"EmptyBullet", 0.15f}, Shot{"Hero5Pellet", 2},
                             Shot{"Hero5Bottle", 0}, Shot{"Hero5Fire", 1}, Shot{"Hero5PelletNew", 0.5f},
                             Shot{"Hero6Bullet1", 0}, Shot{"Hero6Bullet2", 0.1f}, Shot{"HeroHitFx", 1},
                             Shot{"HeroHealFx", 1}, Shot{"WalkBomb", 0}, Shot{"Hero4Range", 0.15f},
                             Shot{"Hero10Range", 0.15f}, Shot{"Hero7Bullet", 0}, Shot{"Hero12Sword", 0},
                             Shot{"Hero12SkillSword", 0}, Shot{"Hero14Bullet", 2}, Shot{"Hero14Range", 0}}) {
        const std::string name = shot.name;
        const float life = shot.lifetime;
        Entity("Entities/" + name, [name, life](eng::SceneObject& o) {
            if (life > 0) AddValue(o, Lifetime{life});
            // The blast's hit circle opens when its sheet shows frame 2.
            if (name == "Hero1Range") AddValue(o, AniFinishComponent{1});
        });
    }
}

// Field objects with a behaviour (elites, the chest, the altar, flowers, the
// level-1 map with its flowers, the tutorial board); then the traps' two
// looks and the other map backgrounds.
void RegisterFieldObjects() {
    FieldTemplates::Register();
    for (int n = 0; n <= 3; ++n) {
        BattleTemplates::Placeholder(fmt::format("Traps/Trap{}", n), 0.8f);
        BattleTemplates::Placeholder(fmt::format("Traps/Trap{0}_{0}", n), 0.8f);
    }
    // The backgrounds the tables name: 1 to 4 for the main levels, 6 to 11
    // for the elite levels, 11 to 13 for the gold challenges.
    for (int map = 1; map <= 13; ++map) BattleTemplates::Placeholder(fmt::format("Maps/{}", map), 5.12f);
}

void RegisterVisuals() {
    // The hero's hit and heal flashes are the heroes' own (they end themselves).
    for (const char* fx : {"Fx/Buff_shuailao", "Fx/Buff_zhiliao", "Fx/FX_medbox", "Fx/FX_magnet"})
        BattleTemplates::Placeholder(fx, 0.6f);
}

}  // namespace

void BattleTemplates::Register() {
    RegisterEnemies();
    RegisterDrops();
    RegisterWeapons();
    RegisterFieldObjects();
    RegisterVisuals();
}

std::optional<SpriteSheetAnimation_Data> BattleTemplates::SpriteLook(std::string_view path) {
    const std::optional<std::string> text = eng::Res::Text(path);
    if (!text) return std::nullopt;
    return SpriteLookFromText(*text, path);
}

std::optional<SpriteSheetAnimation_Data> BattleTemplates::SpriteLookFromText(std::string_view text,
                                                                          std::string_view what) {
    const auto doc = eng::JsonDocument::Parse(text);
    const auto bad = [&](const char* why) {
        eng::Log::Error(fmt::format("template {}: {}", what, why));
        return std::nullopt;
    };
    if (!doc || !doc->Root().is_object()) return bad("not a JSON object");
    const auto it = doc->Root().find("sprite");
    if (it == doc->Root().end()) return std::nullopt;
    const nlohmann::json& s = *it;
    if (!s.is_object()) return bad("\"sprite\" is not an object");

    SpriteSheetAnimation_Data d;
    float gx = 1, gy = 1, cx = 0, cy = 0, sx = 1, sy = 1;
    if (!PairAt(s, "grid", gx, gy) || !PairAt(s, "cell", cx, cy) || !PairAt(s, "scale", sx, sy))
        return bad("grid, cell and scale take two numbers");
    d.UvGrid_X = static_cast<int>(gx);
    d.UvGrid_Y = static_cast<int>(gy);
    d.beginXIndex = static_cast<int>(cx);
    d.beginYIndex = static_cast<int>(cy);
    d.scaleX = sx;
    d.scaleY = sy;
    d.matIndex = static_cast<int>(NumberAt(s, "mat", 0));
    d.frameCount = static_cast<int>(NumberAt(s, "frames", 1));
    d.frameTimerCD = NumberAt(s, "frameTime", 10);
    d.frameTimer2 = d.frameTimerCD;
    d.isOneTime = s.value("oneTime", false);
    d.readAll = s.value("readAll", false);
    d.ignoreFacePlayer = s.value("ignoreFacePlayer", true);
    d.flip = 1;
    d.color = eng::Color{1, 1, 1, 1};
    if (const auto c = s.find("color"); c != s.end()) {
        if (!c->is_array() || c->size() != 4) return bad("color takes four numbers");
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*c)[i].is_number()) return bad("color takes four numbers");
            d.color[static_cast<int>(i)] = (*c)[i].get<float>();
        }
    }
    if (d.UvGrid_X < 1 || d.UvGrid_Y < 1 || d.frameCount < 1 || d.frameTimerCD <= 0 || d.matIndex < 0 ||
        d.beginXIndex < 0 || d.beginXIndex >= d.UvGrid_X || d.beginYIndex < 0 || d.beginYIndex >= d.UvGrid_Y)
        return bad("grid, cell, frames, frameTime or mat out of range");
    return d;
}

void BattleTemplates::Placeholder(const std::string& path, float size) {
    if (eng::Templates::Has(path)) return;
    eng::Templates::Register(path, [path, size](eng::SceneObject& root) {
        auto* sprite = root.AddComp<eng::SpriteRenderer>();
        const float pixels = size * eng::Sprite::kPixelsPerUnit;
        sprite->SetSprite(eng::Sprite::Picture(path, {pixels, pixels}));
    });
}
