// Every picture the battle and the lobby name has a file, generated or
// shipped: the sprites of every template's objects, the figure of every
// skeleton, the card and portrait icons the tables name, and the lobby's item,
// gear, digit, quality and slot pictures. A name with none would show as a
// labelled placeholder.
#include "BattleSceneFixture.h"

#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <set>

namespace {

using battletest::BattleSceneTest;

std::string Missing(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += "\n  " + n;
    return out;
}

TEST_F(BattleSceneTest, EveryTemplateSkeletonAndTableNamesAPicture) {
    StartBattle(2);
    std::set<std::string> missing;
    std::set<std::string> skeletons;
    const std::vector<std::string> paths = eng::Templates::Paths();
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        // Templates a test registered for itself ship with nothing to draw.
        if (path.rfind("Tests/", 0) == 0) continue;
        eng::SceneObject* o = eng::Templates::Instantiate(path);
        ASSERT_NE(o, nullptr) << path;
        for (const auto* r : o->GetCompsInChildren<eng::SpriteRenderer>(true))
            if (r->GetSprite() && r->GetSprite()->IsPlaceholder()) missing.insert(path + ": " + r->GetSprite()->Path());
        for (const auto* s : o->GetCompsInChildren<eng::Skeleton>(true))
            if (s->State().Data()) skeletons.insert(s->State().Data()->Name());
        eng::SceneObject::DestroyNow(o);
    }
    // Skeletons on the shelf that no template plays yet get a figure too.
    for (const auto& f : std::filesystem::directory_iterator(eng::Res::Roots().back() / "Skeletons"))
        skeletons.insert(f.path().stem().string());
    for (const std::string& name : skeletons)
        if (!eng::Sprite::Resolve("Figures/" + name)) missing.insert("skeleton " + name);

    std::set<std::string> icons;
    for (const auto& row : Template::static_weapon_attribute::Tables.Rows())
        for (const char* suffix : {"A", "B"}) icons.insert("Icons/" + row.WeaponId + suffix);
    for (const auto& row : Template::static_buff_data::Tables.Rows()) icons.insert("Icons/" + row.WeaponId);
    for (const auto& row : Template::static_character_attribute::Tables) icons.insert("Icons/" + row.CharacterId);
    for (const auto& row : Template::static_item_data::Tables.Rows()) icons.insert("Sprite/" + row.Pic);
    for (const auto& row : Template::static_gear_data::Tables.Rows()) icons.insert("Icons/" + row.ImageId);
    for (int i = 0; i <= 9; ++i) icons.insert("Sprite/" + std::to_string(i));
    for (int i = 0; i <= 11; ++i) icons.insert("Sprite/quality_bg_" + std::to_string(i));
    for (int i = 0; i <= 5; ++i)
        for (const char* slot : {"Sprite/equip_type_", "Sprite/equip_type_bg_"}) icons.insert(slot + std::to_string(i));
    ASSERT_GT(icons.size(), 120u);
    for (const std::string& icon : icons)
        if (!eng::Sprite::Resolve(icon)) missing.insert(icon);

    EXPECT_TRUE(missing.empty()) << missing.size() << " names without a picture:" << Missing(missing);
}

// The picture patterns: the first that matches wins, an exact file beats
// them all, and a name no pattern matches has none.
TEST_F(BattleSceneTest, PicturePatternsResolveInTableOrder) {
    const struct {
        const char* path;
        const char* file;  // empty: none
    } cases[] = {
        {"Art/FX_hit", "Art/Patterns/"},     // a pattern's file
        {"Art/FX_flower", "Art/FX_flower"},  // its own file
        {"Figures/Hero1", "Figures/Hero1"}, {"Icons/W001A", "Art/Patterns/"},
        {"Art/NoSuchThingAnywhere", ""},    {"Sprite/NoSuchSprite", ""},
    };
    for (const auto& c : cases) {
        const auto file = eng::Sprite::Resolve(c.path);
        if (!*c.file) {
            EXPECT_FALSE(file) << c.path << " -> " << file.value_or("");
            continue;
        }
        ASSERT_TRUE(file) << c.path;
        EXPECT_EQ(file->rfind(c.file, 0), 0u) << c.path << " -> " << *file;
    }
    // A picture keeps the size its caller draws it at; a missing one is a placeholder.
    const auto hit = eng::Sprite::Picture("Fx/FX_hit", {40, 30});
    EXPECT_FALSE(hit->IsPlaceholder());
    EXPECT_EQ(hit->Size(), eng::Vec2(40, 30));
    EXPECT_TRUE(eng::Sprite::Picture("NoSuchThingAnywhere", {10, 10})->IsPlaceholder());

    // Each path that falls back to a placeholder is logged once.
    eng::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(eng::Sprite::LoadOrPlaceholder("Sprite/NeverDrawnBefore")->IsPlaceholder());
        EXPECT_TRUE(eng::Sprite::Picture("Fx/NeverDrawnEither", {10, 10})->IsPlaceholder());
    }
    int lines = 0;
    for (const std::string& line : log.Lines())
        lines += line.find("NeverDrawn") != std::string::npos && line.find("no picture for") != std::string::npos;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(log.Contains("no picture for 'Art/NeverDrawnEither'"));
}

}  // namespace
