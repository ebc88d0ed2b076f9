// An audio source: a component that plays one clip, named by resource path
// ("Sounds/bgm_lobby"; .wav or .ogg under the resource roots), once or looped,
// at a volume. Built on SDL_mixer; when no audio device opens (no sound card,
// a test without SDL_AUDIODRIVER=dummy) every source is silent and says so
// once on the log. Disabling or destroying the source stops it.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace eng {

class SoundSource : public Component {
public:
    void SetClip(std::string path);
    const std::string& ClipPath() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);  // 0..1
    float Volume() const { return volume_; }

    // Starts the clip from the beginning; false when nothing can be heard
    // (no clip, a clip that does not load, or no device).
    bool Play();
    void Stop();
    bool IsPlaying() const;
    // Plays `path` once on a free channel beside whatever this source plays;
    // nothing tracks or stops it.
    bool PlayOneShot(const std::string& path, float volumeScale = 1);
    // The clip's length in seconds; 0 when it does not load or the game is silent.
    static float ClipLength(const std::string& path);

    // Tests: every Play and PlayOneShot is recorded (clip path), heard or not.
    static void SetRecording(bool on);
    static std::vector<std::string> Played();
    static void ClearPlayed();

    // Opens the device on first use; false when the game is silent.
    static bool DeviceReady();

protected:
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    int channel_ = -1;
    const void* playing_ = nullptr;  // the chunk started on channel_
};

}  // namespace eng
