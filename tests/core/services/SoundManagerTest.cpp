/*
 * Checks which clips SoundManager plays by having the sound source record their paths. Effects go
 * through PlaySE, which obeys the sound preference and, once InitSoundManager has run, a game-time
 * throttle on six ids. Music goes through PlayBGM, which obeys its own preference and sets the
 * clip on one audio source, while SetCurLvBgm picks the battle clip from the current map.
 * Preferences, tables, the recorder and the throttle state are shared statics, so the fixture
 * prepares them before creating the manager.
 */
#include "core/player/GlabolData.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_sfx_table.h"
#include "core/tables/TabManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Res.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TabManager::ThreadLoad(nullptr));
        eng::Scenes::ResetAll();
        prefs_ = std::filesystem::temp_directory_path() / ("qm_sound_" + std::to_string(::getpid()) + ".db");
        eng::Prefs::Open(prefs_);
        // With no keys stored, the sound setting takes its default, which is on, so tests that set
        // nothing still hear effects.
        eng::Prefs::DeleteAll();
        eng::SoundSource::SetRecording(true);
        eng::SoundSource::ClearPlayed();
        SoundManager::singlePass.clear();
        sound = eng::SceneObject::Create("Sound")->AddComp<SoundManager>(
            std::vector<std::string>{"Sounds/bgm0", "Sounds/bgm1", "Sounds/bgm2", "Sounds/bgm3", "Sounds/bgm4",
                                     "Sounds/bgm5", "Sounds/bgm6", "Sounds/bgm7"});
    }
    void TearDown() override {
        eng::SoundSource::SetRecording(false);
        SoundManager::singlePass.clear();
        eng::Scenes::ResetAll();
        eng::Prefs::Close();
        std::filesystem::remove(prefs_);
    }
    int Plays(const std::string& clip) const {
        auto played = eng::SoundSource::Played();
        return int(std::count(played.begin(), played.end(), clip));
    }
    SoundManager* sound = nullptr;
    std::filesystem::path prefs_;
};

TEST_F(SoundTest, ThrottledIdsPlayOncePerTenthOfASecondAfterBattleStart) {
    // Before any battle nothing is throttled.
    sound->PlaySE(11);
    sound->PlaySE(11);
    EXPECT_EQ(Plays("Sounds/sfx_011"), 2);

    sound->InitSoundManager();
    for (int id : {11, 14, 27, 40, 66, 67}) {
        eng::SoundSource::ClearPlayed();
        const std::string clip = SoundManager::ClipOf(id);
        // For 14 and later this first play follows the previous id's last one with no frame
        // between, so the ids must be throttled separately for it to count.
        sound->PlaySE(id);
        sound->PlaySE(id);
        EXPECT_EQ(Plays(clip), 1) << id;
        eng::Loop::RunFrames(7);  // a little over 0.1 s
        sound->PlaySE(id);
        EXPECT_EQ(Plays(clip), 2) << id;
    }
    // An id outside the six is never throttled.
    eng::SoundSource::ClearPlayed();
    sound->PlaySE(12);
    sound->PlaySE(12);
    EXPECT_EQ(Plays("Sounds/sfx_012"), 2);
}

TEST_F(SoundTest, ThrottleHoldsWhileTimeStands) {
    sound->InitSoundManager();
    sound->PlaySE(66);
    // At scale 0 game time stops, so 30 frames add nothing toward the tenth of a second.
    eng::Time::SetScale(0);
    eng::Loop::RunFrames(30);
    sound->PlaySE(66);
    EXPECT_EQ(Plays("Sounds/sfx_066"), 1);
    eng::Time::SetScale(1);
}

TEST_F(SoundTest, SettingsSwitchSoundAndMusicOff) {
    eng::Prefs::SetInt("soundSetting", 0);
    sound->PlaySE(5);
    EXPECT_EQ(Plays("Sounds/sfx_005"), 0);
    eng::Prefs::SetInt("musicSetting", 0);
    sound->PlayBGM(2);
    EXPECT_EQ(sound->audioSource->ClipPath(), "");
    eng::Prefs::SetInt("musicSetting", 1);
    EXPECT_EQ(sound->audioSource->ClipPath(), "");  // nothing until the next PlayBGM
    sound->PlayBGM(2);
    EXPECT_EQ(sound->audioSource->ClipPath(), "Sounds/bgm2");
    // The manager was given 8 clips, 0 to 7, so 99 is out of range and clears bgm2 rather than
    // leaving it on.
    sound->PlayBGM(99);  // no such clip: silent, no crash
    EXPECT_EQ(sound->audioSource->ClipPath(), "");
}

TEST_F(SoundTest, BattleMusicChoice) {
    GlabolData::CurMapID = 1;
    sound->SetCurLvBgm();
    EXPECT_EQ(sound->curLvFightID, 0);
    GlabolData::CurMapID = 2;
    eng::Random::Seed(1);
    std::map<int, int> seen;
    for (int i = 0; i < 500; ++i) {
        sound->SetCurLvBgm();
        ++seen[sound->curLvFightID];
    }
    // Five clips over 500 draws give about 100 each, so 60 leaves room for chance. The size is
    // checked first because seen[clip] would insert a missing key.
    EXPECT_EQ(seen.size(), 5u);
    for (int clip : {0, 4, 5, 6, 7}) EXPECT_GT(seen[clip], 60) << clip;
    GlabolData::CurMapID = 1;
}

TEST_F(SoundTest, UnknownEffectIdPlaysNothing) {
    sound->PlaySE(99999);
    EXPECT_TRUE(eng::SoundSource::Played().empty());
}

TEST_F(SoundTest, EveryEffectOfTheTableHasASound) {
    int rows = 0;
    for (int id : Template::static_sfx_table::Tables.Keys()) {
        // Counting rows keeps an empty table from passing unnoticed.
        ++rows;
        EXPECT_TRUE(eng::Res::Exists(SoundManager::ClipOf(id))) << id;
    }
    EXPECT_GT(rows, 0);
    if (eng::SoundSource::DeviceReady()) {
        EXPECT_NEAR(eng::SoundSource::ClipLength("Sounds/sfx_011"), 0.12f, 0.01f);
    }
}

}  // namespace
