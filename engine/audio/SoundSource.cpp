/*
 * Plays sound files through SDL_mixer, with one device and one clip cache shared by all sources.
 * Play and PlayOneShot note the path if recording is on, open the device on first need, fetch the
 * clip through LoadClip and take a free channel. Play remembers its channel so that Stop,
 * SetVolume and IsPlaying can act on it; a one-shot is let go once started. Recording works
 * without a device too.
 */
#include "engine/audio/SoundSource.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace eng {
namespace {

struct Device {
    bool tried = false;
    bool ready = false;
    bool recording = false;
    std::vector<std::string> played;
    std::map<std::string, Mix_Chunk*, std::less<>> clips;  // kept for the run; null: failed to load
};

// Never destroyed: the mixer thread may still play its clips while the
// process exits, and the clips stay reachable for the leak check.
Device& D() {
    static Device* d = new Device;
    return *d;
}

Mix_Chunk* LoadClip(const std::string& path) {
    Device& d = D();
    if (auto it = d.clips.find(path); it != d.clips.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = Res::Find(path)) {
        chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk) Log::Error(fmt::format("audio: cannot load '{}': {}", path, Mix_GetError()));
    } else {
        Log::Error(fmt::format("audio: no sound at '{}'", path));
    }
    // A failed load is stored as null, so a bad path is tried and logged only once.
    d.clips.emplace(path, chunk);
    return chunk;
}

// Rounds to the nearest mixer step: 0.3 of 128 is 38.4, giving 38, and 0.7 is 89.6, giving 90.
int MixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

void Record(const std::string& path) {
    if (D().recording) D().played.push_back(path);
}

}  // namespace

bool SoundSource::DeviceReady() {
    Device& d = D();
    if (d.tried) return d.ready;
    // Set before the attempt, so a failure is final and its warning appears once.
    d.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn(fmt::format("audio: no device ({}); the game is silent", SDL_GetError()));
        return false;
    }
    Mix_AllocateChannels(32);
    d.ready = true;
    return true;
}

void SoundSource::SetClip(std::string path) {
    // Setting the same path again leaves the sound running.
    if (path != clip_) Stop();
    clip_ = std::move(path);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying()) Mix_Volume(channel_, MixVolume(volume_));
}

bool SoundSource::Play() {
    Stop();
    if (!clip_.empty()) Record(clip_);
    if (clip_.empty() || !DeviceReady()) return false;
    Mix_Chunk* chunk = LoadClip(clip_);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
    if (channel < 0) {
        Log::Warn(fmt::format("audio: no free channel for '{}'", clip_));
        return false;
    }
    // A mixer channel keeps the volume of its last sound, so it is set for each new one.
    Mix_Volume(channel, MixVolume(volume_));
    channel_ = channel;
    playing_ = chunk;
    return true;
}

void SoundSource::Stop() {
    if (IsPlaying()) Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = nullptr;
}

bool SoundSource::IsPlaying() const {
    // The channel may have finished and been handed to another source since.
    return channel_ >= 0 && D().ready && Mix_Playing(channel_) && Mix_GetChunk(channel_) == playing_;
}

bool SoundSource::PlayOneShot(const std::string& path, float volumeScale) {
    Record(path);
    if (path.empty() || !DeviceReady()) return false;
    Mix_Chunk* chunk = LoadClip(path);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return false;
    // The product is clamped: volume 0.5 with scale 3 plays at full.
    Mix_Volume(channel, MixVolume(volume_ * volumeScale));
    return true;
}

float SoundSource::ClipLength(const std::string& path) {
    if (!DeviceReady()) return 0;
    Mix_Chunk* chunk = LoadClip(path);
    if (!chunk) return 0;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerSample = (format & 0xFF) / 8;
    // The loaded clip is in the device's format, so its bytes are divided by the device's byte
    // rate: 48000 Hz, 2 channels and 2 bytes make 192000 a second, and 384000 bytes last 2 s.
    return float(chunk->alen) / float(frequency * channels * bytesPerSample);
}

void SoundSource::SetRecording(bool on) { D().recording = on; }
std::vector<std::string> SoundSource::Played() { return D().played; }
void SoundSource::ClearPlayed() { D().played.clear(); }

}  // namespace eng
