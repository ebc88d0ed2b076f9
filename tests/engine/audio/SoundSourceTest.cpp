/*
 * Plays a generated WAV file through a sound component on a scene object and checks the playing
 * state after play, stop and disabling. The fixture points the resource roots at a temporary
 * folder, so clips are named relative to it and without extension. Playback needs an audio device;
 * without one the playing test is skipped and the failure test checks less.
 */
#include "engine/audio/SoundSource.h"
#include "engine/log/Log.h"
#include "engine/res/Res.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// One second of 16-bit mono silence as a WAV file.
void WriteWav(const fs::path& file) {
    // At two bytes per sample, one second comes to 44100 bytes of data.
    const std::uint32_t rate = 22050, samples = rate, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the number as it lies in memory. WAV fields are little-endian, so this gives a valid
    // file on little-endian machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 44100 of
    // data make 44136.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

class SoundSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qm_audio_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Sounds");
        WriteWav(root_ / "Sounds" / "beep.wav");
        eng::Res::SetRoots({root_});
        eng::Scenes::ResetAll();
    }
    void TearDown() override {
        // Scenes go first, so that sound components are gone before their clip files and the root
        // are removed.
        eng::Scenes::ResetAll();
        eng::Res::ResetRoots();
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(SoundSourceTest, PlaysStopsAndStopsWithItsObject) {
    if (!eng::SoundSource::DeviceReady()) GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
    auto* o = eng::SceneObject::Create("Music");
    auto* source = o->AddComp<eng::SoundSource>();
    source->SetClip("Sounds/beep");
    source->SetLoop(true);
    // Volume is capped at 1, so 2 reads back as 1.
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    ASSERT_TRUE(source->Play());
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Started again so that disabling has something to stop. The clip loops, so the sound cannot
    // have ended by itself in the meantime.
    ASSERT_TRUE(source->Play());
    o->SetActive(false);  // disabling stops the sound
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, MissingClipIsAnErrorNotACrash) {
    auto* source = eng::SceneObject::Create("Fx")->AddComp<eng::SoundSource>();
    EXPECT_FALSE(source->Play());  // no clip at all
    source->SetClip("Sounds/none");
    eng::LogCapture log;
    EXPECT_FALSE(source->Play());
    EXPECT_FALSE(source->IsPlaying());
    // The clip name is expected in the log only with a device present; without one Play still has
    // to return false, but the message may differ.
    if (eng::SoundSource::DeviceReady()) {
        EXPECT_TRUE(log.Contains("Sounds/none"));
    }
}

}  // namespace
