/*
 * Plays one-shot effects and music through one shared source, and gives each looping effect a
 * source of its own. PlaySE consults the static singlePass map, where an id that is present is
 * throttled and true means blocked for now; a routine lifts the block. Looping effects are queued
 * by PlayLoopSE and then restarted, muted and removed by OnFrame. SetCurLvBgm picks the battle
 * track, which PlayFightBGM can start again later.
 */
#include "core/services/SoundManager.h"

#include "core/player/GlabolData.h"
#include "core/tables/Template/static_sfx_table.h"
#include "engine/audio/SoundSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

eng::Ref<SoundManager> SoundManager::Instance;
std::map<int, bool> SoundManager::singlePass;

namespace {

constexpr int kThrottled[] = {11, 14, 27, 40, 66, 67};

bool SoundOn() { return eng::Prefs::GetInt("soundSetting", 1) != 0; }
bool MusicOn() { return eng::Prefs::GetInt("musicSetting", 1) != 0; }

// Runs beside the caller: PlaySE sets the block, and this clears it after the wait.
eng::Routine Unblock(int seIndex) {
    co_await eng::WaitForSeconds(0.1);
    SoundManager::singlePass[seIndex] = false;
}

}  // namespace

void SoundManager::OnCreate() {
    Instance = this;
    audioSource = GetComp<eng::SoundSource>();
    if (!audioSource) audioSource = Owner().AddComp<eng::SoundSource>();
}

std::string SoundManager::ClipOf(int seIndex) {
    const Template::static_sfx_table* row = Template::static_sfx_table::GetTable(seIndex);
    return row ? "Sounds/" + row->SfxId : std::string();
}

void SoundManager::InitSoundManager() {
    singlePass.clear();
    // Only ids entered here are throttled, since PlaySE lets an id that is missing from the map
    // straight through.
    for (int id : kThrottled) singlePass[id] = false;
}

void SoundManager::PlaySE(int seIndex) {
    if (!SoundOn()) return;
    if (auto it = singlePass.find(seIndex); it != singlePass.end()) {
        if (it->second) return;
        // Blocked before the clip is looked up, so the first request in the interval counts even
        // if it finds no clip.
        it->second = true;
        StartRoutine(Unblock(seIndex));
    }
    const std::string clip = ClipOf(seIndex);
    if (clip.empty()) return;
    if (eng::SoundSource* src = audioSource.Get()) src->PlayOneShot(clip);
}

void SoundManager::PlayBGM(int bgmIndex) {
    eng::SoundSource* src = audioSource.Get();
    if (!src) return;
    if (!MusicOn()) {
        src->SetClip("");
        return;
    }
    if (bgmIndex < 0 || bgmIndex >= static_cast<int>(bgmClips.size())) {
        // A scene without that clip plays nothing rather than indexing past its list.
        src->SetClip("");
        return;
    }
    src->SetClip(bgmClips[static_cast<size_t>(bgmIndex)]);
    src->Play();
}

void SoundManager::SetCurLvBgm() {
    if (GlabolData::CurMapID == 1) {
        curLvFightID = 0;
    } else {
        const int r = eng::Random::Range(0, 5);
        // Skips tracks 1 to 3: a draw of 0 stays 0, 1 gives 4 and 2 gives 5. PlayBGM checks the
        // index against the scene's list.
        curLvFightID = r == 0 ? 0 : r + 3;
    }
    PlayBGM(curLvFightID);
}

void SoundManager::PlayFightBGM() { PlayBGM(curLvFightID); }

void SoundManager::PlayLoopSE(int seIndex, float keepTime) {
    if (!SoundOn()) return;
    LoopSeData data;
    data.keepTime = keepTime;
    data.loopClip = ClipOf(seIndex);
    const float length = data.loopClip.empty() ? 0 : eng::SoundSource::ClipLength(data.loopClip);
    // A source is added only for a clip with a known length, because OnFrame times the restarts by
    // it.
    if (length > 0) {
        eng::SoundSource* src = Owner().AddComp<eng::SoundSource>();
        src->SetClip(data.loopClip);
        data.clipTime = length;
        src->Play();
        data.loopAudioSource = src;
    }
    loopSeDatas.push_back(std::move(data));
}

void SoundManager::OnFrame() {
    const float dt = eng::Time::Delta();
    for (size_t i = 0; i < loopSeDatas.size();) {
        LoopSeData& d = loopSeDatas[i];
        eng::SoundSource* src = d.loopAudioSource.Get();
        if (!src) {
            ++i;
            continue;
        }
        // keepTime is the total time to sound, clipTime what is left of the current pass. A 2 s
        // clip kept for 5 s starts at about 0, 2 and 4 s.
        if (d.keepTime > 0) {
            d.keepTime -= dt;
            if (d.clipTime > 0) {
                d.clipTime -= dt;
            } else {
                d.clipTime = eng::SoundSource::ClipLength(d.loopClip);
                src->Play();
            }
            ++i;
            continue;
        }
        d.clipTime = 0;
        // Time is up: the last pass runs out silently, and the source is removed once it stops.
        src->SetVolume(0);
        if (!src->IsPlaying()) {
            eng::SceneObject::Destroy(src);
            loopSeDatas.erase(loopSeDatas.begin() + static_cast<long>(i));
            // The erase moved the next entry into slot i, so i must not advance, and d no longer
            // refers to this entry.
            continue;
        }
        ++i;
    }
}
