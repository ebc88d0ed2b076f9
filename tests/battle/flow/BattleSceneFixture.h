// A clean run for battle-scene tests: the config tables loaded, a fresh
// preferences store, no default entity world, the scene "Game" registered
// with its templates and systems, and the battle-wide state of a new player
// on main level 1.
#pragma once

#include "tests/fixtures/FreshDir.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/heroes/HeroBase.h"
#include "tests/fixtures/SnapshotFixture.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/tables/TabManager.h"
#include "engine/ecs/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace battletest {

class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaultSystems_ = eng::World::DefaultSystems();
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::App::SetScreenSize(720, 1280);
        // One battle for every run: where the opening stones fall decides
        // whether the hero levels up (and the battle stops) in a test's first seconds.
        eng::Random::Seed(kSeed);
        dir_ = testdirs::Fresh("qm_battle_", ++serial_);
        eng::App::SetUserDataFolder(dir_);
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        GlabolData::GlobalDifficulty = 1.0f;
        GlabolData::RefreshData();
        PlayerData::NowSelectLevel = 1;
        PlayerData::LockLevelCount = 1;
        PlayerData::NowUseTreasure.clear();  // a new player wears no artifact
        GameManager::GameStateProxy = GameState::Playing;
        // A player past the first tutorial step: no guide tip pauses the start.
        PlayerData::NoviceGuide["guide_control"] = 1;
        GameScene::Register();
        // Hero 18 plays on the base behaviour until its own class is registered.
        if (!eng::Templates::Has("Heroes/Hero18"))
            eng::Templates::Register("Heroes/Hero18", [](eng::SceneObject& o) {
                o.AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Placeholder("Hero18", {80, 80}));
                o.AddComp<HeroBase>();
            });
        eng::Scenes::Register("Lobby", 1, [](eng::Scene&) {});
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        // The scene's systems go with it: the next test finds the default world as this one did.
        eng::World::RestoreDefaultSystems(defaultSystems_);
        eng::Settings::Clear();
        PlayerData::NoviceGuide["guide_control"] = 0;
        // Tests of other map kinds set their own; later suites find a main level, as a fresh run has.
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        eng::Time::SetScale(1);
        eng::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    // Loads the battle and runs its first frames (the first-frame steps).
    static void StartBattle(int frames = 2) {
        eng::Scenes::LoadNow(GameScene::kName);
        eng::Loop::RunFrames(frames);
    }
    // A whole snapshot of level 1's third wave holding `cards`.
    static void StoreSnapshot(const std::string& cards) {
        ReconnectionData::Write(snapshottest::ValidSnapshot(2, cards));
    }
    // The process ends with the battle on screen (no teardown, no drop) and a
    // new one opens the same store.
    static void Crash() {
        const auto file = eng::Prefs::File();
        eng::Scenes::ResetAll();
        eng::Tweens::Clear();
        eng::World::DisposeDefault();
        eng::Time::SetScale(1);
        GlabolData::RefreshData();
        GlabolData::CurMapKind = 2;  // a new run's lobby may have played anything
        GlabolData::CurMapID = 3;
        eng::Prefs::Close();
        ASSERT_TRUE(eng::Prefs::Open(file));
    }

private:
    static constexpr std::uint32_t kSeed = 17;
    std::filesystem::path dir_;
    eng::World::DefaultSystemList defaultSystems_;
    static inline int serial_ = 0;
};

}  // namespace battletest
