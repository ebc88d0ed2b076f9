// SoundManager: the scene's music and sound effects. Effects are rows of
// static_sfx_table whose SfxId names a clip under "Sounds/". Six ids are
// throttled to one play per 0.1 s of game time once a battle has started;
// long skill sounds loop for a given time. "musicSetting" and "soundSetting"
// (preferences, default 1) switch them off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class SoundSource;
}

struct LoopSeData {
    float clipTime = 0;
    float keepTime = 0;
    std::string loopClip;
    eng::Ref<eng::SoundSource> loopAudioSource;  // absent when the clip failed to load
};

class SoundManager : public eng::Component {
public:
    static eng::Ref<SoundManager> Instance;
    static std::map<int, bool> singlePass;

    explicit SoundManager(std::vector<std::string> bgm = {}) : bgmClips(std::move(bgm)) {}

    std::vector<std::string> bgmClips;  // clip paths, set in the scene
    eng::Ref<eng::SoundSource> audioSource;
    int curLvFightID = 0;
    std::vector<LoopSeData> loopSeDatas;

    void InitSoundManager();
    void PlaySE(int seIndex);
    void PlayBGM(int bgmIndex);
    void SetCurLvBgm();
    void PlayFightBGM();
    void PlayLoopSE(int seIndex, float keepTime);

    // The clip path of an effect id; empty (with the lookup's error line) when
    // the table has no such row.
    static std::string ClipOf(int seIndex);

protected:
    void OnCreate() override;
    void OnFrame() override;
};
