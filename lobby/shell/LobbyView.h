// LobbyView: the home view: the player card, the two columns of entry buttons,
// the level map with its start button, and what happens on entering the lobby.
// Its code lies in three sources: LobbyView.cpp (the card, buttons, red dots),
// LobbyViewMap.cpp (the level map and the battle start) and LobbyViewEntry.cpp
// (entering the lobby, after a battle or at start-up).
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace eng {
class SceneObject;
class Label;
class Button;
class Image;
class UiSkeleton;
}  // namespace eng

class LobbyView : public eng::Component {
public:
    // Lays the view out under `view` and adds the behaviour.
    static LobbyView* Build(eng::SceneObject& view);

    // ---- card, buttons and red dots ----
    eng::Ref<eng::Label> levelName;

    // ---- end of card, buttons and red dots ----

    // ---- level map and battle start ----
    // Lays the level map out under the view (called by Build).
    void BuildLevelMap(eng::SceneObject& view);
    // Builds the entries, fills the carousel, selects the highest playable level.
    void InitLevelMap();

    // ---- end of level map and battle start ----

    // ---- lobby entry ----
    // Runs once when the lobby scene starts: the overlay, 0.1 s, then
    // DelayInitMapLevel. Settles the last battle, builds the level map, then
    // the unlock tips, the patrol button, the auto-opened panels and the
    // resume prompt, in that order.
    void InitMapLevel();
    void DelayInitMapLevel();
    // After a battle that reached a new level: the map, its unlock tips and
    // the one-time artifact reveal, with the overlay still up.
    eng::Routine GoToUnlockMap();
    // Started by the level bar on each level-up; every wait is tested once a
    // frame. A refused or abandoned request ends it with no level-up panel.
    eng::Routine IEReceiveLvReward();
    // Claims the record boxes of the last cleared level in order, then shows
    // what they gave in the chest panel. Nothing in the lobby starts it.
    eng::Routine AtoGetReward();
    void GetReward(int indexBox);

    // How the patrol button looks after `elapsed` seconds of patrol.
    struct PatrolLook {
        bool redDot = false;
        float imageAlpha = 1;
        bool skeleton = false;
        const char* animation = nullptr;  // null: none started
        int track = 0;
    };
    static PatrolLook PatrolLookAt(int elapsed);
    void RefreshPatrolButton(int elapsed);
    // The artifact a new-map unlock reveals: the first completed, unlevelled
    // one not revealed before; null when none.
    static const Artifact* ArtifactToReveal();

    std::vector<eng::Shared<Reward>> _allRewards;
    bool getFinish = false;
    bool IsAtoGetRewards = false;

    // declared by home37 too: the lead keeps one
    eng::Ref<eng::Button> Btn_Patrol;
    // declared by home37 too: the lead keeps one
    eng::Ref<eng::SceneObject> Btn_PatrolRedDot;
    // declared by home37 too: the lead keeps one
    eng::Ref<eng::UiSkeleton> Btn_PatrolSkeleton;
    // declared by home37 too: the lead keeps one
    eng::Ref<eng::Image> image_PlayerxpBar1;
    // declared by home37 too: the lead keeps one
    bool isUnLockNewLevel = false;

    // ---- end of lobby entry ----
};
