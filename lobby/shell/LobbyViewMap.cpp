#include "lobby/shell/LobbyView.h"

#include "engine/scene/SceneObject.h"

void LobbyView::BuildLevelMap(eng::SceneObject&) {}

void LobbyView::InitLevelMap() {}
