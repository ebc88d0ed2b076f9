// LobbyView: the home view: the player card, the two columns of entry buttons,
// the level map with its start button, and what happens on entering the lobby.
// Its code lies in three sources: LobbyView.cpp (the card, buttons, red dots),
// LobbyViewMap.cpp (the level map and the battle start) and LobbyViewEntry.cpp
// (entering the lobby, after a battle or at start-up).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace eng {
class SceneObject;
class Label;
}  // namespace eng

// level map and battle start
class MoveBar;
class ScrollView;
namespace eng {
class Button;
class Image;
class Tween;
}  // namespace eng

class LobbyView : public eng::Component {
public:
    // Lays the view out under `view` and adds the behaviour.
    static LobbyView* Build(eng::SceneObject& view);

    // ---- card, buttons and red dots ----
    eng::Ref<eng::Label> levelName;

    // ---- end of card, buttons and red dots ----

    // ---- level map and battle start ----
    eng::Ref<::ScrollView> scrollView;
    // The record bar shown; while a selection changes, the one sliding in
    // takes its place when the old one has slid out.
    eng::Ref<::MoveBar> MoveBar;
    eng::Ref<eng::SceneObject> BarTra;
    eng::Ref<eng::Image> image_left;
    eng::Ref<eng::Image> image_right;
    eng::Ref<eng::Label> text_NowMap;
    eng::Ref<eng::Label> text_BestTime;
    int NowShownMapIndex = 0;
    // declared by home37 too: the lead keeps one
    eng::Ref<eng::SceneObject> rolesShownTra;
    eng::Ref<eng::Button> Btn_StartGame;

    // Lays the level map out under the view (called by Build).
    void BuildLevelMap(eng::SceneObject& view);
    // Builds the entries, fills the carousel, selects the highest playable level.
    void InitLevelMap();
    // The carousel's selection: the record bar, the texts and the arrows.
    void OnSelectionChanged(int index);
    void RefreshMapLanguageInfo();
    // The start button: energy, trial hero, then StartGame.
    void startGameEvent();
    // Asks the server to start `trueLevel` and leaves for the battle.
    void StartGame(int trueLevel);

private:
    void SlideBars(int levelId, bool fromRight);
    void RefreshArrows();
    void TrialStart(int trueLevel);
    void LeaveForBattle(int trueLevel);
    void EnableStart();
    std::shared_ptr<eng::Tween> barOut_;
    std::shared_ptr<eng::Tween> barIn_;
    eng::Ref<::MoveBar> barComing_;

public:
    // ---- end of level map and battle start ----

    // ---- lobby entry ----
    void InitMapLevel();

    // ---- end of lobby entry ----
};
