#include "lobby/shell/MoveBar.h"

#include "engine/scene/SceneObject.h"

MoveBar* MoveBar::Build(eng::SceneObject& bar) { return bar.AddComp<MoveBar>(); }

void MoveBar::RefreshBox(int) {}
void MoveBar::setRightCur() {}
void MoveBar::setLeftCur() {}
void MoveBar::DoInForRight() {}
